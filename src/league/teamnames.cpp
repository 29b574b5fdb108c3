/*
 * Reads the names of the current league and its teams and stores an edited set of them. `current`
 * delivers the names in record order, and `store` expects them back in that order, one entry per
 * team record. All checks run before the first write, so a refusal leaves the tables untouched.
 * The names held before the change are collected first, because the manual table and the players
 * refer to a team by its name and are matched against them.
 */
#include "teamnames.h"

#include "base/blanks.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace teamnames {

namespace {

void stop(Database& db, const QString& text)
{
    db.prompter->message(text, translate(db, u"Error"_s), Prompter::Icon::Stop);
}

// Whether another league of either list bears `name` (case counting, trailing blanks ignored):
// the other list first, then the open one without the current league's own row. The open
// list's pointer does not move.
bool leagueNameTaken(Database& db, const QString& name)
{
    const QString wanted = trimTrailingBlanks(name);
    // With `bArchief` set the open list is the archive, so the file read here is competities.dbf;
    // otherwise it is archief.dbf. If the file is not found, the open list alone is searched.
    const QString other = tablestore::findFile(db.dbpad, (db.bArchief ? u"competities"_s : u"archief"_s) + u".dbf"_s);
    bool taken = false;
    if (!other.isEmpty()) {
        auto list = dbf::Table::open(other);
        list->scan([&](const dbf::Row& r) { taken = taken || r.str(u"cNaam"_s) == wanted; });
        if (taken)
            return true;
    }
    dbf::Table& open = db.competities();
    // Leaving out the league's own row lets a confirmation with an unchanged league name pass.
    const int own = open.recNo();
    open.scan([&](const dbf::Row& r) { taken = taken || (r.recNo() != own && r.str(u"cNaam"_s) == wanted); });
    return taken;
}

}  // namespace

Names current(Database& db)
{
    Names n;
    dbf::Table& list = db.competities();
    if (!list.eof())
        n.league = list.str(u"cNaam"_s);
    dbf::Table& sfile = db.sfile();
    if (!sfile.hasField(u"Team"_s))
        return n;
    for (int rec = 1; rec <= sfile.recCount(); ++rec) {
        n.teams.append(sfile.row(rec).str(u"Team"_s));
        n.shorts.append(sfile.row(rec).str(u"Sortteam"_s));
    }
    return n;
}

bool store(Database& db, const Names& names)
{
    if (names.league.trimmed().isEmpty()) {
        stop(db, translate(db, u"League name is empty!"_s));
        return false;
    }
    const int n = int(names.teams.size());
    for (int i = 0; i < n; ++i) {
        // `value(i)` gives an empty string past the end, so a list of short names that is too
        // short is refused here, before `shorts[i]` is indexed further down.
        if (names.teams[i].trimmed().isEmpty() || names.shorts.value(i).trimmed().isEmpty()) {
            stop(db, translate(db, u"All fields must be filled!"_s));
            return false;
        }
        if (names.teams[i].contains(u'"')) {
            stop(db, translate(db, u"You are not allowed to use double quotes (\")!"_s));
            return false;
        }
        // Comparing with later teams is enough, as earlier pairs were checked in earlier rounds.
        // "Rovers" and "ROVERS " count as the same name. All checks of one team come before those
        // of the next: if teams 1 and 3 are equal and team 2 is blank, the duplicate is reported.
        for (int j = i + 1; j < n; ++j)
            if (trimTrailingBlanks(names.teams[i]).compare(trimTrailingBlanks(names.teams[j]), Qt::CaseInsensitive) == 0) {
                stop(db, names.teams[i].trimmed() + u' ' + translate(db, u"exists twice!"_s));
                return false;
            }
    }
    // Nothing is stored cut.
    bool tooLong = names.league.size() > 60;
    // Lengths count the text as typed, trailing blanks included; the limits match those of the
    // boxes in the dialog.
    for (int i = 0; i < n; ++i)
        tooLong = tooLong || names.teams[i].size() > 30 || names.shorts[i].size() > 3;
    if (tooLong) {
        stop(db, translate(db, u"The name is too long!"_s));
        return false;
    }
    if (leagueNameTaken(db, names.league)) {
        stop(db, translate(db, u"This league already exists!"_s));
        return false;
    }

    dbf::Table& list = db.competities();
    // The list must still stand on the current league here: the name goes into that row, and its
    // nId then selects the league's rows in the manual table.
    list.replace(u"cNaam"_s, names.league);
    const int league = list.integer(u"nId"_s);
    dbf::Table& sfile = db.sfile();
    const int fTeam = sfile.fieldIndex(u"Team"_s);
    const int fShort = sfile.fieldIndex(u"Sortteam"_s);
    QList<QString> old;
    for (int rec = 1; rec <= n; ++rec)
        old.append(sfile.row(rec).str(fTeam));

    // Rows of the manual table and players, each given to the first team whose old name it bore.
    QList<QPair<int, int>> manualRows;  // record, team index
    const QString manualName = tabledefs::handmatig().openName;
    if (db.isOpen(manualName)) {
        dbf::Table& manual = db.table(manualName);
        const int fLeague = manual.fieldIndex(u"competitie"_s);
        const int fName = manual.fieldIndex(u"team"_s);
        QSet<int> taken;
        for (int i = 0; i < n; ++i)
            for (int rec = 1; rec <= manual.recCount(); ++rec) {
                const dbf::Row r = manual.row(rec);
                // A team takes the first free row with its old name. If two teams bore the same
                // old name, `taken` sends the second one on to the next such row.
                if (!r.isDeleted() && !taken.contains(rec) && r.num(fLeague) == double(league) && r.str(fName) == old[i]) {
                    manualRows.append({rec, i});
                    taken.insert(rec);
                    break;
                }
            }
        const int fTeamName = manual.fieldIndex(u"team"_s);
        // Writing waits until all rows are matched. If teams 1 and 2 swap the names A and B,
        // writing at once would turn the row of team 1 into B, and team 2 would then find it as
        // its own.
        for (const auto& [rec, i] : std::as_const(manualRows))
            manual.setValues(rec, {{fTeamName, names.teams[i]}});
    }
    const QString playersName = tabledefs::spelers().openName;
    if (names.players && db.isOpen(playersName)) {
        dbf::Table& players = db.table(playersName);
        const int fClub = players.fieldIndex(u"club"_s);
        QHash<QString, int> teamOf;
        // Filled from the last team to the first because `insert` replaces an existing key: if
        // teams 2 and 5 shared an old name, the entry of team 2 remains.
        for (int i = n - 1; i >= 0; --i)
            teamOf.insert(old[i], i);
        QList<QPair<int, int>> rows;
        for (int rec = 1; rec <= players.recCount(); ++rec) {
            const dbf::Row r = players.row(rec);
            const auto it = teamOf.constFind(r.str(fClub));
            if (!r.isDeleted() && it != teamOf.constEnd())
                rows.append({rec, *it});
        }
        // Any number of players can belong to one team, so every matching row is changed, again
        // after the matching is finished.
        for (const auto& [rec, i] : std::as_const(rows))
            players.setValues(rec, {{fClub, names.teams[i]}});
    }
    for (int i = 0; i < n; ++i)
        sfile.setValues(i + 1, {{fTeam, names.teams[i]}, {fShort, names.shorts[i]}});
    return true;
}

}  // namespace teamnames
