#include "leaguecommands.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/transferlimit.h"
#include "platform/zipfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace {

QString tr(Database& db, const char* key)
{
    return translate(db, QString::fromUtf8(key));
}

QString ftpFolder(Database& db)
{
    const QString dir = QDir(db.dbpad).filePath(QStringLiteral("ftp"));
    QDir().mkpath(dir);
    return dir;
}

// Runs one step of a multi-step change; an error is kept for the end and the next step runs.
template <typename F>
void step(std::exception_ptr& first, F&& f)
{
    try {
        f();
    } catch (...) {
        if (!first)
            first = std::current_exception();
    }
}

// Whether a row's `competitie` is `id`: told from the stored bytes when they are in the usual
// right-aligned form (`expected`), decoded otherwise.
bool ofLeague(const dbf::Row& r, int field, const QByteArray& expected, int id)
{
    const QByteArrayView b = r.raw(field);
    if (b == QByteArrayView(expected))
        return true;
    qsizetype i = 0;
    while (i < b.size() && b[i] == ' ')
        ++i;
    const bool usual = i < b.size() && b[i] >= '1' && b[i] <= '9'
                       && std::all_of(b.begin() + i, b.end(), [](char c) { return c >= '0' && c <= '9'; });
    return usual ? false : int(r.num(field)) == id;
}

// Marks the rows of league `id` in an open table deleted; true when there were any.
bool markLeagueRows(dbf::Table& t, int id)
{
    const int field = t.fieldIndex(QStringLiteral("competitie"));
    if (field < 0)
        return false;
    const QByteArray expected = dbf::numKey(id, t.fields().at(field).width).toLatin1();
    std::vector<int> recs;
    for (int rec = 1, n = t.recCount(); rec <= n; ++rec) {
        const dbf::Row r = t.row(rec);
        if (!r.isDeleted() && ofLeague(r, field, expected, id))
            recs.push_back(rec);
    }
    t.deleteRecords(recs);
    return !recs.empty();
}

// Compacts open tables side by side (they are separate files), each from the rows it holds in
// memory and written once. A table keeps its tags, order and filter; the tags that are not its
// order are built again at their next use. The first error is thrown when all are done.
void compactSideBySide(const std::vector<dbf::Table*>& tables)
{
    std::vector<std::exception_ptr> errors(tables.size());
    std::vector<std::thread> workers;
    workers.reserve(tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        workers.emplace_back([&, i] {
            try {
                tables[i]->pack();
            } catch (...) {
                errors[i] = std::current_exception();
            }
        });
    for (std::thread& w : workers)
        w.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

}  // namespace

// --- New league -----------------------------------------------------------------------------

void newLeague(Database& db, const NewLeagueSteps& steps)
{
    if (db.competities().recCount() >= kMaxLeagues) {
        if (db.prompter)
            db.prompter->message(tr(db, "This program can contain a maximum of 100000000 leagues!"), QString(),
                                 Prompter::Icon::Stop);
        return;
    }
    db.noShutdown = true;
    db.newcomp = false;
    if (steps.openDialog)
        steps.openDialog();
    if (steps.bindCombo)
        steps.bindCombo();
    if (steps.setRedraw)
        steps.setRedraw(false);
    std::exception_ptr error;
    step(error, [&] {
        if (steps.runBuilders)
            steps.runBuilders();
        if (db.newcomp) {
            if (db.goLeagueRow(db.currentLeagueId()) && db.initfile().integer(QStringLiteral("schema")) == 1)
                schemastart(db);
        }
    });
    db.noShutdown = false;
    if (steps.refresh)
        steps.refresh();
    if (steps.setRedraw)
        steps.setRedraw(true);
    if (error)
        std::rethrow_exception(error);
}

// --- Delete league --------------------------------------------------------------------------

bool deleteCurrentLeague(Database& db)
{
    dbf::Table& list = db.competities();
    if (list.eof() || list.recNo() <= 0 || list.isDeleted())
        return false;
    const int listRec = list.recNo();
    const int id = db.currentLeagueId();
    const QString name = list.str(QStringLiteral("cNaam")).trimmed();

    if (db.prompter && db.prompter->ask(tr(db, "Would you like to export the league for backup?"), tr(db, "Delete league")))
        exportLeague(db);  // a cancelled save dialog writes nothing; the deletion goes on
    if (!db.prompter ||
        !db.prompter->ask(tr(db, "Delete league") + QLatin1Char(' ') + name + QLatin1Char('?'), tr(db, "Delete"), true))
        return false;

    std::exception_ptr error;
    // The league's team table.
    step(error, [&] {
        db.closeTable(tabledefs::kLeagueOpenName);
        const QString file = tablestore::findFile(db.dbpad, QString::number(id) + QStringLiteral(".dbf"));
        if (!file.isEmpty() && !QFile::remove(file))
            throw dbf::Error(file, QStringLiteral("The file cannot be deleted."));
    });
    // Its rows of the match tables, its settings row and its row of the open list: marked in the
    // open tables, which are then compacted side by side.
    std::vector<dbf::Table*> changed;
    for (const tabledefs::TableDef* def : {&tabledefs::details(), &tabledefs::dreg(), &tabledefs::detailsspe(),
                                           &tabledefs::media(), &tabledefs::handmatig(), &tabledefs::extra(),
                                           &tabledefs::initfile()})
        step(error, [&] {
            dbf::Table& t = db.table(def->openName);
            if (markLeagueRows(t, id) || t.hasDeleted())
                changed.push_back(&t);
        });
    step(error, [&] {
        if (listRec <= list.recCount() && list.row(listRec).integer(QStringLiteral("nId")) == id)
            list.deleteRecord(listRec);
        changed.push_back(&list);
    });
    step(error, [&] { compactSideBySide(changed); });
    step(error, [&] { db.competities().goTop(); });
    step(error, [&] {
        if (db.rebuild)
            db.rebuild();
    });
    if (error)
        std::rethrow_exception(error);
    return true;
}

// --- League files by FTP --------------------------------------------------------------------

QString leagueExchangeStem(const QString& cNaam)
{
    QString stem = leagueFileName(cNaam);
    if (stem.endsWith(QStringLiteral(".c_1")))
        stem.chop(4);
    return stem;
}

FtpResult exportFileByFtp(Database& db)
{
    dbf::Table& list = db.competities();
    if (list.eof() || list.recNo() <= 0)
        return {};
    const QString stem = leagueExchangeStem(list.str(QStringLiteral("cNaam")));
    const QString dir = ftpFolder(db);
    const QString leaguePath = QDir(dir).filePath(stem + QStringLiteral(".c_1"));
    const QString zipPath = QDir(dir).filePath(stem + QStringLiteral(".zip"));

    QFile::remove(leaguePath);
    QFile::remove(zipPath);  // never send an archive of an earlier export
    exportLeague(db, 2, dir);
    if (!QFileInfo(leaguePath).isFile() || !zipfile::pack(leaguePath, zipPath)) {
        if (db.prompter)
            db.prompter->message(tr(db, "The zip file could not be written."), tr(db, "Error"), Prompter::Icon::Stop);
        return {};
    }
    db.aBestanden = QStringList{zipPath};
    db.updir = ftpdir(db);
    return ftpuphtml(db);
}

bool importExportfileByFtp(Database& db)
{
    dbf::Table& list = db.competities();
    if (list.eof() || list.recNo() <= 0)
        return false;
    const QString stem = leagueExchangeStem(list.str(QStringLiteral("cNaam")));
    const QString dir = ftpFolder(db);
    const QString zipName = stem + QStringLiteral(".zip");
    const QString leagueName = stem + QStringLiteral(".c_1");
    const QString leaguePath = QDir(dir).filePath(leagueName);
    // Only what this download brings counts: no file of an earlier download is imported.
    QFile::remove(QDir(dir).filePath(zipName));
    QFile::remove(leaguePath);

    db.updir = ftpdir(db);
    db.listpat = zipName;
    db.delfile = 0;
    const FtpResult got = ftpdownftp(db);

    bool unpacked = false;
    for (const QString& path : got.files) {
        if (QFileInfo(path).fileName().compare(zipName, Qt::CaseInsensitive) != 0)
            continue;
        unpacked = zipfile::unpackEntry(path, leagueName, leaguePath, kMaxTransferBytes) == zipfile::UnpackResult::Ok;
        if (unpacked)
            break;
    }
    if (!unpacked) {
        if (db.prompter)
            db.prompter->message(tr(db, "No league file was received."), tr(db, "FTP Message"),
                                 Prompter::Icon::Information);
        return false;
    }
    return importLeague(db, 2, leaguePath);
}
