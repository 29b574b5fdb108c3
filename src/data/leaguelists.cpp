/*
 * Repairs the two league lists against the team tables on disk, switches between them and moves
 * leagues across. The open list goes by one name and slot whichever file is behind it, so
 * db.bArchief has to change together with the file. Rows are marked deleted first and packed under
 * an exclusive opening, after which the list is reopened shared. When a switch or move fails
 * early, the former list is opened again before the error goes on to the caller.
 */
#include "leaguelists.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

using namespace tabledefs;

// With idnr at 41 and a table 42 on disk, the loop passes over 42 and gives 43 if no table 43
// exists. The number is stored before the caller has created its table, so a second call in
// between still gets a different id.
int newLeagueId(Database& db)
{
    dbf::Table& init = db.programRow();
    int id = init.integer(QStringLiteral("idnr")) + 1;
    while (tablestore::tableExists(db, QString::number(id)))
        ++id;
    init.replace(QStringLiteral("idnr"), id);
    return id;
}

namespace leaguelists {

namespace {

const QString kListName = kLeagueListOpenName;

void report(Database& db, const std::exception& e)
{
    if (db.prompter)
        db.prompter->message(translate(db, QStringLiteral("A table could not be opened or repaired:"))
                                 + QLatin1Char('\n') + QString::fromUtf8(e.what()),
                             translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
}

// Creates an empty list when the file does not exist yet, so callers can open the path without
// checking. The new table is closed at once, leaving the caller free to open it in the mode it
// needs, exclusive included.
QString listFile(Database& db, const TableDef& def)
{
    const QString path = tablestore::tableFile(db, def.file);
    if (!QFileInfo::exists(path))
        dbf::Table::create(path, def.fields)->close();
    return path;
}

// Marks deleted every row whose league team table does not exist.
void dropRowsWithoutTable(Database& db, dbf::Table& list)
{
    // Rows are only marked here; the caller packs the list, which it has opened exclusively for
    // that purpose.
    for (int rec : list.records())
        if (!tablestore::tableExists(db, QString::number(list.row(rec).integer(QStringLiteral("nId")))))
            list.deleteRecord(rec);
}

// Besides answering, this moves initfile to the league's row when there is one. repairList reads
// soortcomp from that row straight afterwards.
bool hasSettingsRow(Database& db, int id)
{
    return db.goLeagueRow(id);
}

// Numbers the team slots 1..n in record order when any of them is 0.
void numberSlots(Database& db, int id)
{
    dbf::Table& t = db.openTable(kLeagueOpenName, tablestore::tableFile(db, QString::number(id)), kSlotLeague,
                                 dbf::OpenMode::Exclusive);
    const int f = t.fieldIndex(QStringLiteral("schemanr"));
    const std::vector<int> recs = t.records();
    bool missing = false;
    for (int rec : recs)
        missing = missing || int(t.row(rec).num(f)) == 0;
    // One 0 renumbers the whole table: slots 3, 0, 1 become 1, 2, 3. A table without a 0 keeps its
    // numbers as they are, gaps and duplicates included.
    if (missing)
        for (size_t k = 0; k < recs.size(); ++k)
            t.setValue(recs[k], f, int(k + 1));
    db.closeTable(kLeagueOpenName);
}

// Opens a list exclusively as "competities", repairs it, compacts it and reopens it shared.
void repairList(Database& db, const TableDef& def, const ProgramValues& values, bool active)
{
    const QString path = listFile(db, def);
    {
        dbf::Table& list = db.openTable(active ? kListName : def.openName, path, kSlotLeagueList,
                                        dbf::OpenMode::Exclusive);
        // Without initfile the pass still drops rows whose team table is missing, but leaves
        // settings and slots alone.
        const bool haveSettings = db.isOpen(QStringLiteral("initfile"));
        for (int rec : list.records()) {
            const int id = list.row(rec).integer(QStringLiteral("nId"));
            if (!tablestore::tableExists(db, QString::number(id))) {
                list.deleteRecord(rec);
                continue;
            }
            if (!haveSettings)
                continue;
            // Each league has its own try block, so one damaged team table is reported and the
            // loop goes on with the next league.
            try {
                const bool settings = hasSettingsRow(db, id);
                // soortcomp may be read only once the settings row is found, because initfile then
                // stands on it. Leagues of kind 3 keep their slots unnumbered, and so does an
                // archived league that gets its settings row only in this pass.
                if (!active && settings && db.initfile().integer(QStringLiteral("soortcomp")) != 3)
                    numberSlots(db, id);
                if (!settings)
                    db.initfile().append(newLeagueSettingsRow(id, values, active));
            } catch (const std::exception& e) {
                // numberSlots may have thrown with the team table still open exclusively, so it is
                // closed here before the next league uses the same name.
                db.closeTable(kLeagueOpenName);
                report(db, e);
            }
        }
        if (list.hasDeleted())
            list.pack();
        list.goTop();
    }
    if (active) {
        // The shared opening takes the place of the exclusive one used for packing. bArchief is
        // cleared after it, so the flag does not change when the opening throws.
        db.openTable(kListName, path, kSlotLeagueList, dbf::OpenMode::Shared).goTop();
        db.bArchief = false;
    }
}

}  // namespace

// competitie carries the league id, while idnr stays 0: the counter that newLeagueId raises is the
// one on the program-wide row.
Values newLeagueSettingsRow(int id, const ProgramValues& v, bool scheduleOn)
{
    return {{u"puntwin"_s, v.puntwin},  {u"puntgel"_s, v.puntgel},  {u"puntver"_s, v.puntver},
            {u"uitslagen"_s, v.uitslagen}, {u"punten"_s, v.punten},
            {u"kleuracht"_s, 0},        {u"kleursel"_s, 0},         {u"kleurkop"_s, 0},
            {u"idnr"_s, 0},             {u"competitie"_s, id},      {u"kampioen"_s, 1},
            {u"promotie"_s, 0},         {u"nacomp"_s, 0},           {u"degradatie"_s, 1},
            {u"mijnteam"_s, 0},         {u"kolom"_s, 28},           {u"soortcomp"_s, 1},
            {u"lettersize"_s, 9},       {u"kleurperio"_s, 0},       {u"schema"_s, scheduleOn ? 1 : 0},
            {u"textschema"_s, 2},       {u"halfdubbel"_s, 2}};
}

// The archive goes first so that the active list is the one left open. An archive failure is
// reported and the start goes on; a failure of the active list is passed to the caller, even when
// the shared fallback opening worked.
void repairAtStart(Database& db, const ProgramValues& values)
{
    try {
        repairList(db, archief(), values, false);
    } catch (const std::exception& e) {
        db.closeTable(archief().openName);
        report(db, e);
    }
    try {
        repairList(db, competities(), values, true);
    } catch (...) {
        // Held by another program, say: the list is still opened shared, as found.
        try {
            db.openTable(kListName, tablestore::tableFile(db, competities().file), kSlotLeagueList).goTop();
            db.bArchief = false;
        } catch (...) {
        }
        throw;
    }
}

QString backgroundPicture(Database& db)
{
    const bool archive = db.bArchief;
    QString own;
    if (db.isOpen(QStringLiteral("initfile")) && db.goProgramRow())
        own = db.initfile().str(archive ? QStringLiteral("mybackgrn2") : QStringLiteral("mybackgrn1")).trimmed();
    if (!own.isEmpty()) {
        // Backslashes become slashes, then a relative name is resolved against the start folder:
        // pics\a.jpg is looked for as pics/a.jpg below it. An absolute path is kept as it is.
        own.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = QDir(db.startDir).absoluteFilePath(own);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(db.startDir).filePath(archive ? QStringLiteral("images/background16.jpg")
                                              : QStringLiteral("images/background15.jpg"));
}

QPair<QString, QString> archiveMenuTexts(bool archiveOpen)
{
    if (archiveOpen)
        return {QStringLiteral("Close archive"), QStringLiteral("League out of archive")};
    return {QStringLiteral("Open archive"), QStringLiteral("League to archive")};
}

}  // namespace leaguelists

using namespace leaguelists;

void openarchief(Database& db)
{
    const bool toArchive = !db.bArchief;
    const TableDef& target = toArchive ? archief() : competities();
    const TableDef& former = toArchive ? competities() : archief();
    db.closeTable(kListName);
    try {
        const QString path = listFile(db, target);
        {
            dbf::Table& list = db.openTable(kListName, path, kSlotLeagueList, dbf::OpenMode::Exclusive);
            dropRowsWithoutTable(db, list);
            if (list.hasDeleted())
                list.pack();
        }
        db.openTable(kListName, path, kSlotLeagueList, dbf::OpenMode::Shared).goTop();
    } catch (...) {
        // A second failure here is swallowed, so the caller receives the error that stopped the
        // switch.
        try {
            db.openTable(kListName, tablestore::tableFile(db, former.file), kSlotLeagueList).goTop();
        } catch (...) {
        }
        throw;
    }
    // Set only after the new list is open, so a failed switch leaves the flag describing the
    // former list. It must precede the rebuild, since backgroundPicture chooses by it.
    db.bArchief = toArchive;
    if (db.rebuild)
        db.rebuild();
}

void naararchief(Database& db)
{
    dbf::Table& open = db.competities();
    if (open.count() == 0 || open.eof() || open.bof() || open.isDeleted())
        return;
    // Everything needed from the row is copied out now, because the openings below reuse the name
    // this table is open under.
    const int rec = open.recNo();
    const QString name = open.str(QStringLiteral("cNaam"));
    const int id = open.integer(QStringLiteral("nId"));
    const QString openPath = open.path();
    const QString otherPath = listFile(db, db.bArchief ? competities() : archief());

    // The row is written into the other list first, then taken out of this one.
    int appended = 0;
    try {
        // The new record's number is kept so that this copy can be deleted again if the row cannot
        // be taken out of the first list.
        appended = db.openTable(kListName, otherPath, kSlotLeagueList).append({{u"cNaam"_s, name}, {u"nId"_s, id}});
    } catch (...) {
        try {
            db.openTable(kListName, openPath, kSlotLeagueList).go(rec);
        } catch (...) {
        }
        throw;
    }

    bool removed = false;
    try {
        dbf::Table& list = db.openTable(kListName, openPath, kSlotLeagueList, dbf::OpenMode::Exclusive);
        list.deleteRecord(rec);
        // Separates two failures. Before this point the league is still in the old list and the
        // copy must go; after it the move is complete and a failing pack is tolerated without an
        // error.
        removed = true;
        list.pack();
    } catch (...) {
        if (!removed) {
            // Take the copy out of the other list again, so the league stays listed once.
            try {
                db.openTable(kListName, otherPath, kSlotLeagueList).deleteRecord(appended);
            } catch (...) {
            }
            try {
                db.openTable(kListName, openPath, kSlotLeagueList).go(rec);
            } catch (...) {
            }
            throw;
        }
        // The row is marked deleted, so it is hidden; the next start compacts the list.
    }
    // The list that was open at the start is opened again, so unlike in openarchief the flag needs
    // no change.
    db.openTable(kListName, openPath, kSlotLeagueList).goTop();
    if (db.rebuild)
        db.rebuild();
}
