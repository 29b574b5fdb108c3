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

#include <exception>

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

// Deletes the rows of league `id` from one shared table: opened exclusively, rows deleted,
// compacted, opened shared again with its tags, order and filter.
void deleteLeagueRows(Database& db, const tabledefs::TableDef& def, int id)
{
    db.closeTable(def.openName);
    const QString path = tablestore::tableFile(db, def.file);
    try {
        auto x = dbf::Table::open(path, dbf::OpenMode::Exclusive);
        for (int rec : x->records())
            if (x->row(rec).integer(QStringLiteral("competitie")) == id)
                x->deleteRecord(rec);
        x->pack();
    } catch (...) {
        tablestore::openAtStart(db, def, {.compact = false});
        throw;
    }
    tablestore::openAtStart(db, def, {.compact = false});
}

QString globalFtpdir(Database& db)
{
    const int rec = db.programRecNo();
    if (rec == 0)
        return {};
    db.initfile().go(rec);
    return db.initfile().row(rec).str(QStringLiteral("ftpdir")).trimmed();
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
    // Its rows of the match tables.
    for (const tabledefs::TableDef* def : {&tabledefs::details(), &tabledefs::dreg(), &tabledefs::detailsspe(),
                                           &tabledefs::media(), &tabledefs::handmatig(), &tabledefs::extra()})
        step(error, [&] { deleteLeagueRows(db, *def, id); });
    // Its settings row.
    step(error, [&] { deleteLeagueRows(db, tabledefs::initfile(), id); });
    // Its row of the open list.
    step(error, [&] {
        const tabledefs::TableDef& def = db.bArchief ? tabledefs::archief() : tabledefs::competities();
        const QString path = tablestore::tableFile(db, def.file);
        db.closeTable(tabledefs::kLeagueListOpenName);
        try {
            auto x = dbf::Table::open(path, dbf::OpenMode::Exclusive);
            if (listRec <= x->recCount() && x->row(listRec).integer(QStringLiteral("nId")) == id)
                x->deleteRecord(listRec);
            x->pack();
        } catch (...) {
            db.openTable(tabledefs::kLeagueListOpenName, path, tabledefs::kSlotLeagueList).goTop();
            throw;
        }
        db.openTable(tabledefs::kLeagueListOpenName, path, tabledefs::kSlotLeagueList).goTop();
    });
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
    db.updir = globalFtpdir(db);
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

    db.updir = globalFtpdir(db);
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
