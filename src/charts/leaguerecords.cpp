/*
 * Builds the record texts and averages of the season from four sources, one after the other.
 * compute walks the score texts of `sfile` team by team, then the standings rows it is given, then
 * the goal events in `dreg`, then the rows of `details`, and copies each finished RecordList into
 * its slot of Records. The half-point setting is read once at the start and decides how scores and
 * goal totals are written in the entries. A source that is not open leaves its own results at
 * their defaults while the others still count.
 */
#include "leaguerecords.h"

#include "base/scoretext.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "platform/dbf/dbf.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace leaguerecords {

namespace {

constexpr int kSecondPart = 25;

// A number of the records: one decimal with the decimal comma in a half-point league, else whole.
QString number(double v, bool half)
{
    if (half)
        return QLocale(QLocale::Dutch).toString(v, 'f', 1);
    return QString::number(qint64(std::llround(v)));
}

// Goals in the standings are counted in tenths: 25 gives "2,5" in a half-point league and 30 gives
// "3" in any other. The divisor is 10.0 because an integer division would drop the half.
QString tenthsText(int tenths, bool half)
{
    return number(tenths / 10.0, half);
}

// The match entry "home - away (h-a)".
QString matchEntry(const QString& home, const QString& away, const QString& score)
{
    return (home + u" - "_s + away + u" ("_s + score + u')').trimmed();
}

}  // namespace

QString caption(Record r)
{
    // The texts are indexed by the Record value, so their order must follow the enum, and a new
    // record needs its text at the same place.
    static const char* const texts[kRecords] = {"Biggest win",        "Most goals in a match", "Fastest goal",
                                                "Most goals scored",  "Least goals scored",    "Most goals against",
                                                "Least goals against", "Best goal balance",    "Worst goal balance"};
    return QLatin1String(texts[r]);
}

// With a start value, a candidate equal to it is appended even while the list is empty, and a
// worse one never enters. Without one, the first candidate is always taken.
void RecordList::offer(double value, const QString& entry)
{
    if (!m_best || (m_higher ? value > *m_best : value < *m_best)) {
        m_best = value;
        m_entries = QStringList{entry};
    } else if (value == *m_best) {
        m_entries.append(entry);
    }
}

Records compute(Database& db, const std::vector<StandingRow>& rows)
{
    Records out;
    const int id = db.currentLeagueId();
    const dbf::Table& init = db.initfile();
    const int uitslagen = init.eof() ? 1 : init.integer(u"uitslagen"_s);
    const bool half = scoretext::halfPoints(uitslagen);
    // Without an open league table n stays 0 and fTeam -1, which skips the match loop and makes
    // nameOf return empty names.
    const dbf::Table* sfile = db.isOpen(tabledefs::kLeagueOpenName) ? &db.sfile() : nullptr;
    const int n = sfile ? sfile->recCount() : 0;
    const int fTeam = sfile ? sfile->fieldIndex(u"Team"_s) : -1;
    auto nameOf = [&](int team) {
        return fTeam >= 0 && team >= 1 && team <= n ? sfile->row(team).str(fTeam).trimmed() : QString();
    };

    // The counted matches, by home team, first part before second, by away team.
    RecordList biggestWin(true, 0);
    RecordList mostGoals(true, 0);
    double goals = 0;
    if (fTeam >= 0) {
        for (int i = 1; i <= n; ++i) {
            const dbf::Row r = sfile->row(i);
            if (r.isDeleted())
                continue;
            // The columns run through the opponents twice, once for each part of the season. With
            // 18 teams, j = 20 is the second-part match against team 2.
            for (int j = 1; j <= 2 * n; ++j) {
                const bool second = j > n;
                const int opponent = second ? j - n : j;
                const auto f = tabledefs::scoreFields(opponent, second);
                const int fh = sfile->fieldIndex(f.first), fa = sfile->fieldIndex(f.second);
                // A table without score fields for this opponent and part simply adds no matches.
                if (fh < 0 || fa < 0)
                    continue;
                const QString h = r.str(fh), a = r.str(fa);
                // A blank on either side means there is no result. Reading it as 0 would count the
                // match and lower the goals average.
                if (scoretext::isBlank(h) || scoretext::isBlank(a))
                    continue;
                const double hv = scoretext::value(h), av = scoretext::value(a);
                ++out.countedMatches;
                goals += hv + av;
                const QString entry =
                    matchEntry(nameOf(i), nameOf(opponent), number(hv, half) + u'-' + number(av, half));
                const double diff = std::fabs(hv - av);
                // A draw has to be kept out here: its difference of 0 equals the list's start
                // value and would be appended as a biggest win.
                if (diff > 0)
                    biggestWin.offer(diff, entry);
                // A 0-0 match equals the start value, so goalless matches are listed until the
                // first match with a goal clears them.
                mostGoals.offer(hv + av, entry);
            }
        }
    }
    out.lists[BiggestWin] = biggestWin.entries();
    out.lists[MostGoalsInMatch] = mostGoals.entries();
    if (out.countedMatches > 0)
        out.goalsAverage = QLocale(QLocale::Dutch).toString(goals / out.countedMatches, 'f', 2);

    // The six team lists from the total table, teams with matches only.
    RecordList mostFor(true), leastFor(false), mostAgainst(true), leastAgainst(false);
    // Starting from 0 keeps a negative balance out of the best list and a positive one out of the
    // worst. With balances of +4, 0 and -3, the 0 may enter either list first but is replaced by
    // the +4 and the -3.
    RecordList best(true, 0), worst(false, 0);
    for (const StandingRow& s : rows) {
        // A team that has not played has no goals for or against and would otherwise win both
        // "least" lists.
        if (s.played <= 0)
            continue;
        const QString name = s.team.trimmed();
        auto teamEntry = [&](int tenths) { return name + u" ("_s + tenthsText(tenths, half) + u')'; };
        mostFor.offer(s.goalsFor10, teamEntry(s.goalsFor10));
        leastFor.offer(s.goalsFor10, teamEntry(s.goalsFor10));
        mostAgainst.offer(s.goalsAgainst10, teamEntry(s.goalsAgainst10));
        leastAgainst.offer(s.goalsAgainst10, teamEntry(s.goalsAgainst10));
        const QString goalsText = tenthsText(s.goalsFor10, half) + u'-' + tenthsText(s.goalsAgainst10, half);
        const int balance = s.goalDiff10();
        best.offer(balance, name + u" (+"_s + tenthsText(balance, half) + u") "_s + goalsText);
        worst.offer(balance, name + u" ("_s + tenthsText(balance, half) + u") "_s + goalsText);
    }
    out.lists[MostScored] = mostFor.entries();
    out.lists[LeastScored] = leastFor.entries();
    out.lists[MostAgainst] = mostAgainst.entries();
    out.lists[LeastAgainst] = leastAgainst.entries();
    out.lists[BestBalance] = best.entries();
    out.lists[WorstBalance] = worst.entries();

    // The fastest goal: every goal, own goal and penalty of the league at a minute other than 0.
    RecordList fastest(false);
    if (db.isOpen(u"dreg"_s) && id > 0) {
        const dbf::Table& dreg = db.dreg();
        const int fTeam1 = dreg.fieldIndex(u"team1"_s);
        const int fTeam2 = dreg.fieldIndex(u"team2"_s);
        const int fSoort = dreg.fieldIndex(u"soort"_s);
        const int fMinuut = dreg.fieldIndex(u"minuut"_s);
        const int fSpeler = dreg.fieldIndex(u"speler"_s);
        const dbf::Table* extra = db.isOpen(u"extra"_s) ? &db.table(u"extra"_s) : nullptr;
        // The key is built with both teams 0 and cut to its first eight characters, so that the
        // scan is not tied to one pair of teams.
        const QString prefix = tabledefs::matchKey(id, 0, 0).left(8);
        for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, prefix)) {
            const dbf::Row e = dreg.row(rec);
            const QString kind = e.str(fSoort).trimmed();
            if (kind != u"A"_s && kind != u"B"_s && kind != u"F"_s)
                continue;
            const int minute = int(e.num(fMinuut));
            // Minute 0 would beat every real minute, as the lowest value wins here.
            if (minute == 0)
                continue;
            const int team1 = int(e.num(fTeam1)), team2 = int(e.num(fTeam2));
            QString home, away;
            // With team2 at 0, team1 is not a position in the league table but the number by which
            // the row in `extra` is looked up.
            if (team2 == 0) {
                // An extra match: its own team texts; "?" when its row is missing.
                home = away = u"?"_s;
                if (extra) {
                    if (const int x = tabledefs::extraMatchRecord(*extra, id, team1); x > 0) {
                        home = extra->row(x).str(u"team1"_s).trimmed();
                        away = extra->row(x).str(u"team2"_s).trimmed();
                    }
                }
            } else {
                // An away number above the team count belongs to the second part. With 18 teams,
                // 27 becomes 2, while 20 becomes -5 and is dropped by the range check below.
                const int awayTeam = team2 > n ? team2 - kSecondPart : team2;
                // A row of a team the league does not have is passed over.
                if (team1 < 1 || team1 > n || awayTeam < 1 || awayTeam > n)
                    continue;
                home = nameOf(team1);
                away = nameOf(awayTeam);
            }
            fastest.offer(minute, home + u" - "_s + away + u" ("_s + QString::number(minute) + u") "_s
                                      + e.str(fSpeler).trimmed());
        }
    }
    out.lists[FastestGoal] = fastest.entries();

    // The spectators of every match row of the league, played or not.
    if (db.isOpen(u"details"_s) && id > 0) {
        const dbf::Table& details = db.details();
        const int fLeague = details.fieldIndex(u"competitie"_s);
        const int fToeschouw = details.fieldIndex(u"toeschouw"_s);
        qint64 total = 0;
        int matches = 0;
        const QString prefix = tabledefs::matchKey(id, 0, 0).left(8);
        for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, prefix)) {
            const dbf::Row r = details.row(rec);
            // The league number in the row is compared as well, so a row that shares the key
            // prefix but names another league adds to neither the total nor the match count.
            if (int(r.num(fLeague)) != id)
                continue;
            total += qint64(r.num(fToeschouw));
            ++matches;
        }
        // A match with 0 spectators still counts in the divisor: 300 and 0 give 150. The division
        // is done in double and then rounded, so 301 over 2 matches gives 151.
        out.spectatorsAverage = matches > 0 ? int(std::llround(double(total) / matches)) : 0;
    }
    return out;
}

}  // namespace leaguerecords
