/*
 * Keeps the rules of the current league in its `initfile` row and the per-team values in `sfile`.
 * The row is looked up by league id before it is read or written, because the tables are shared
 * and work on whichever record is current. Schedule changes go through a fixed order: the
 * question, the store, then schemastart. Folder changes come together in storePhotoFolder, which
 * turns the folder into its stored form and tests its length before storing it.
 */
#include "leaguesettings.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/settingspaths.h"

#include <algorithm>

namespace leaguesettings {

namespace {

// Gives 0 when the league has no row, so chooseSchedule then takes the schedule as off and skips
// its question.
int storedInt(Database& db, const QString& field)
{
    return db.goLeagueRow(db.currentLeagueId()) ? db.initfile().integer(field) : 0;
}

// Without a prompter the answer counts as No, so a change that needs consent is not made.
bool ask(Database& db, const char* line1, const char* line2, const char* title)
{
    if (!db.prompter)
        return false;
    const QString text = translate(db, QString::fromLatin1(line1)) + QLatin1Char('\n')
                         + translate(db, QString::fromLatin1(line2));
    return db.prompter->ask(text, translate(db, QString::fromLatin1(title)), false);
}

}  // namespace



bool store(Database& db, const QString& field, const QVariant& value)
{
    if (!db.goLeagueRow(db.currentLeagueId()))
        return false;
    db.initfile().replace(field, value);
    return true;
}

int teamCount(Database& db)
{
    if (!db.isOpen(tabledefs::kLeagueOpenName))
        return 0;
    dbf::Table& t = db.sfile();
    // A table without a `Team` field counts as having no teams.
    if (!t.hasField(QStringLiteral("Team")))
        return 0;
    return std::min(t.recCount(), tabledefs::kMaxTeams);
}

void storeTeam(Database& db, int team, const QString& field, const QVariant& value)
{
    // Records count from 1. A team outside 1..teamCount is ignored silently, and with no league
    // table open the count is 0, so every number is refused before `sfile` is touched.
    if (team < 1 || team > teamCount(db))
        return;
    dbf::Table& t = db.sfile();
    t.setValue(team, t.fieldIndex(field), value);
}

// 11 teams give 12, 12 stay 12, and 0 stays 0.
int defaultScheduleNumber(int teams)
{
    return teams % 2 == 0 ? teams : teams + 1;
}

QList<ScheduleItem> scheduleItems(Database& db, int teams)
{
    QList<ScheduleItem> items;
    db.table(QStringLiteral("schemas")).scan([&](const dbf::Row& r) {
        const int nSlots = r.integer(QStringLiteral("aantalteam"));
        // Spare slots are allowed: 11 teams may use a schedule of 12 or 14 slots, but not one of
        // 10.
        if (nSlots >= teams)
            items.append({r.integer(QStringLiteral("nSchema")),
                          r.str(QStringLiteral("schemanaam")).trimmed() + QStringLiteral(" (")
                              + QString::number(nSlots) + QLatin1Char(')')});
    });
    // Stable, so schedules with equal numbers keep their table order.
    std::stable_sort(items.begin(), items.end(),
                     [](const ScheduleItem& a, const ScheduleItem& b) { return a.nSchema < b.nSchema; });
    return items;
}

bool turnScheduleOn(Database& db)
{
    if (!ask(db, "Turn on schedule?", "The schedule will be overwritten!", "Schedule is turned off"))
        return false;
    // schemastart receives nothing but the database, so the switch is stored before it is called.
    if (!store(db, QStringLiteral("schema"), 1))
        return false;
    schemastart(db);
    return true;
}

bool turnScheduleOff(Database& db)
{
    if (!ask(db, "Turn off schedule?", "When turning back on the schedule will be overwritten!", "Attention"))
        return false;
    return store(db, QStringLiteral("schema"), 0);
}

bool chooseSchedule(Database& db, int nSchema)
{
    // While the schedule is off the number changes without a question.
    if (storedInt(db, QStringLiteral("schema")) == 1
        && !ask(db, "The schedule will change.", "Continue?", "Attention"))
        return false;
    if (!store(db, QStringLiteral("schemanr"), nSchema))
        return false;
    schemastart(db);
    return true;
}

FolderResult storePhotoFolder(Database& db, const QString& folder)
{
    const QString stored = settingspaths::storedFolder(settingspaths::workingFolder(db), folder);
    if (!settingspaths::storedPathFits(db, stored, "Choose another folder."))
        return FolderResult::TooLong;
    store(db, QStringLiteral("fotopad"), stored);
    return FolderResult::Stored;
}

FolderResult choosePhotoFolder(Database& db)
{
    if (!db.chooser)
        return FolderResult::Cancelled;
    const QString start = shownPhotoFolder(db);
    // The dialog opens at the present photo folder, or at the data folder when there is none to
    // show. An empty answer means it was cancelled.
    const QString folder = db.chooser->folder(translate(db, QStringLiteral("Choose a folder")),
                                              start.isEmpty() ? db.dbpad : start);
    if (folder.isEmpty())
        return FolderResult::Cancelled;
    return storePhotoFolder(db, folder);
}

FolderResult defaultPhotoFolder(Database& db)
{
    return storePhotoFolder(db, db.dbpad);
}

QString shownPhotoFolder(Database& db)
{
    if (!db.goLeagueRow(db.currentLeagueId()))
        return {};
    return settingspaths::lowerFileName(
        settingspaths::expand(settingspaths::workingFolder(db), db.initfile().str(QStringLiteral("fotopad"))));
}

}  // namespace leaguesettings
