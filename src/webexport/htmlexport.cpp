// The driver of the league web pages: which leagues, which files, the placing table, and the
// upload with the league's zip file.
#include "htmlexport.h"

#include "base/blanks.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/freeselection.h"
#include "common/ftptransfer.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/leaguefile.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "mainwindow/leaguecommands.h"
#include "platform/zipfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace htmlexport {

namespace {

void cannotCreate(Database& db, const QString& path)
{
    if (db.prompter)
        db.prompter->message(translate(db, u"Can't create output file."_s) + u'\n'
                                 + translate(db, u"Check your write permissions in:"_s) + u'\n'
                                 + QDir::toNativeSeparators(path),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
}

// A page and, with pop-ups, its script file, written whole when committed.
struct PageOut {
    // Both files are written through QSaveFile, so a target on disk is replaced only by a
    // successful commit. A PageOut destroyed before that, as when the loop in putout breaks early,
    // leaves an existing page untouched.
    std::unique_ptr<QSaveFile> page;
    std::unique_ptr<QSaveFile> js;
    QString path;
    QString jsPath;

    // Gives false after telling the user which path failed. With pop-ups the pair succeeds or
    // fails together: if the script can't be opened, the page is cancelled too, since its header
    // would refer to a script that isn't there.
    bool open(Database& db, const QString& pagePath, bool popup)
    {
        path = pagePath;
        page = std::make_unique<QSaveFile>(path);
        if (!page->open(QIODevice::WriteOnly)) {
            cannotCreate(db, path);
            page.reset();
            return false;
        }
        db.aBestanden << path;
        if (popup) {
            jsPath = pagewriter::lowerFileName(path + u".js"_s);
            js = std::make_unique<QSaveFile>(jsPath);
            if (!js->open(QIODevice::WriteOnly)) {
                cannotCreate(db, jsPath);
                page->cancelWriting();
                page.reset();
                js.reset();
                return false;
            }
            db.aBestanden << jsPath;
        }
        return true;
    }
    // Borrowed pointers: they hold only until commit or until this object is destroyed. The script
    // pointer is null without pop-ups.
    PageFiles files() const { return PageFiles{page.get(), js.get()}; }
    // Tries both files even when the page fails, so each failure gets its own message. It then
    // resets both pointers, so the footer must be written before this call and PageFiles taken
    // earlier must not be used after it.
    bool commit(Database& db)
    {
        bool ok = true;
        if (page && !page->commit()) {
            cannotCreate(db, path);
            ok = false;
        }
        if (js && !js->commit()) {
            cannotCreate(db, jsPath);
            ok = false;
        }
        page.reset();
        js.reset();
        return ok;
    }
};

// Makes the league current and opens its own table, named after its number, in the league slot.
// The number of teams is that table's record count.
void openLeague(Database& db, int id)
{
    db.goLeagueRow(id);
    const dbf::Table& t =
        db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, QString::number(id)), tabledefs::kSlotLeague);
    db.nAantalTeams = t.recCount();
}

}  // namespace

// Works in one of two ways: all leagues as cells of a placing table in one page, or one page per
// league, opened, finished and committed inside the loop. Both share the Run, whose output files
// and league fields are switched as the loop goes.
Outcome putout(Database& db, const HtmlOptions& o, const QStringList& atmparray, int voorbeeld, bool uploading)
{
    Outcome out;
    // Files of an earlier run are never sent again.
    db.aBestanden = QStringList{u"qwerty"_s};
    if (!db.goProgramRow() || !anySection(o))
        return out;
    const QString ext = pagewriter::extension(db);
    const QString bespad = trimBlanks(db.initfile().str(u"bespad"_s));
    leaguewalk::ListGuard guard(db);
    if (!db.isOpen(u"competities"_s))
        return out;
    // Taken before the loop moves through the leagues: the record goes to the choice of leagues,
    // and the number later decides which league gets the zip link.
    const int currentRec = db.competities().recNo();
    const int currentId = db.currentLeagueId();

    Run r(db, o);
    PageOut one;
    if (!o.seperateFiles) {
        const QString path = pagewriter::choosePath(db, u"league"_s);
        db.aBestanden = QStringList{path};  // a cancelled dialog leaves an empty name
        if (path.isEmpty())
            return out;
        db.aBestanden.clear();
        if (!one.open(db, path, o.popup))
            return out;
        r.files = one.files();
        printheader(db, r.files, 0, o.popup ? one.jsPath : QString());
        if (o.tabs)
            jstabheader(db, r.files);
        r.line(u"<table style='border:none;'><!-- start table for placing leagues -->"_s);
    } else {
        db.aBestanden = QStringList{u"qwerty"_s};
    }
    // Leagues per table row; a layout outside 1 to 4 counts as 1.
    const int perRow = o.layout >= 1 && o.layout <= 4 ? o.layout : 1;

    // Cells in the row now open; 0 means that the next league must open a row first.
    int cells = 0;
    bool complete = true;
    const QList<ChosenLeague> leagues = chooseLeagues(db, o.keuze, o.woorden, o.enOf, atmparray, currentRec);
    for (const ChosenLeague& l : leagues) {
        // A league without a table is passed over before any output, so it takes no cell and makes
        // no file.
        if (!tablestore::tableExists(db, QString::number(l.nId)))
            continue;
        db.goProgramRow();
        PageOut own;
        if (o.seperateFiles) {
            QString path = fixedtext::joinPath(bespad, leagueStem(l.cNaam) + u'.' + ext);
            if (!o.automatic) {
                path = db.chooser ? db.chooser->saveFile(translate(db, u"HTML file:"_s), path, u"*."_s + ext) : QString();
                // Cancelling one dialog ends the whole run, not just this league. Pages committed
                // before it stay on disk and in the result, but the run is not reported as
                // written.
                if (path.trimmed().isEmpty()) {
                    complete = false;
                    break;
                }
            }
            path = pagewriter::lowerFileName(path);
            if (!own.open(db, path, o.popup)) {
                complete = false;
                break;
            }
            r.files = own.files();
            printheader(db, r.files, 0, o.popup ? own.jsPath : QString());
            jstabheader(db, r.files);
            r.line(u"<table style='border:none;'><!-- Start table -->"_s);
            cells = 0;
        }
        if (cells == 0)
            r.line(u"<tr>"_s);
        r.line(u"<td style=\"vertical-align:top;\">"_s);
        db.competities().go(l.rec);
        openLeague(db, l.nId);
        r.leagueId = l.nId;
        r.leagueName = l.cNaam;
        // The Run is reused for each league, so what was gathered for the one before must be
        // cleared here.
        r.ranked.reset();
        // Only the current league can have the link, because upload packs that league alone.
        r.zipLink = uploading && l.nId == currentId;
        r.perarray.clear();
        r.teltabs = 0;
        if (o.filter == kFilterAllPeriods || (o.filter >= kFilterPeriod1 && o.filter <= kFilterCount)) {
            r.perarray = leaguePeriods(db, l.nId);
            // A league without periods still gets one entry, 0, so the list is not empty under
            // these filters.
            if (r.perarray.empty())
                r.perarray.push_back(0);
        }
        writeLeague(r);
        r.line(u"</td>"_s);
        ++cells;
        // A page of its own holds a single cell, so its row closes at once whatever the layout.
        if (o.seperateFiles || cells == perRow) {
            r.line(u"</tr>"_s);
            cells = 0;
        }
        if (o.seperateFiles) {
            r.line(u"</table><!-- End table league -->"_s);
            printfooter(db, r.files, 0);
            const QString path = own.path;
            if (!own.commit(db)) {
                complete = false;
                break;
            }
            out.pages << path;
            if (voorbeeld == 1 && db.shell)
                db.shell->open(QFileInfo(path).absoluteFilePath());
        }
    }
    // The list is put back before the footer of the shared page is written and before that page is
    // committed.
    guard.restore();

    if (!o.seperateFiles) {
        // A full last row was already closed in the loop. With two per row and three leagues, one
        // cell is left here and the row still needs closing.
        if (cells > 0) {
            for (int c = cells; c < 4; ++c)
                r.line(u"<td>&nbsp;</td>"_s);
            r.line(u"</tr>"_s);
        }
        r.line(u"</table><!-- End table for placing league -->"_s);
        printfooter(db, r.files, 0);
        const QString path = one.path;
        if (!one.commit(db))
            return out;
        out.pages << path;
        if (voorbeeld == 1 && db.shell)
            db.shell->open(QFileInfo(path).absoluteFilePath());
    }
    // False only when the loop stopped early over a cancelled dialog or a file that failed;
    // skipped leagues don't count against it.
    out.written = complete;
    return out;
}

// Adds the zip to the file list that putout left, so putout has to run first. A zip that can't be
// made is reported but doesn't stop the transfer, and the return value tells only how the transfer
// went.
bool upload(Database& db, const HtmlOptions& o)
{
    if (o.uploadZip && db.isOpen(u"competities"_s) && db.currentLeagueId() > 0) {
        const leaguewalk::ListGuard guard(db);
        const QString stem = leagueExchangeStem(db.competities().str(u"cNaam"_s));
        const QString dir = QDir(db.dbpad).filePath(u"ftp"_s);
        QDir().mkpath(dir);
        const QString leaguePath = QDir(dir).filePath(stem + u".c_1"_s);
        const QString zipPath = QDir(dir).filePath(stem + u".zip"_s);
        // With the old file gone, finding one after the export shows that this export wrote it.
        QFile::remove(leaguePath);
        QFile::remove(zipPath);  // never send the archive of an earlier export
        exportLeague(db, 2, dir);
        if (QFileInfo(leaguePath).isFile() && zipfile::pack(leaguePath, zipPath))
            db.aBestanden << zipPath;
        else if (db.prompter)
            db.prompter->message(translate(db, u"The zip file could not be written."_s), translate(db, u"Error"_s),
                                 Prompter::Icon::Stop);
    }
    db.updir = ftpdir(db);
    return ftpuphtml(db).ok;
}

}  // namespace htmlexport
