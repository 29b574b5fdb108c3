/*
 * Works out everything the page shows about one team and stores it in cursors that grids and the
 * web page can read. `compute` goes through the league's events, player details, score table and
 * match details and returns a `Result`; `vulstats` calls it and writes the players, candidates and
 * last and next matches into temporary tables of the database. Matches are identified by two
 * numbers, the home team and an away code that also tells the part of the season, and the helpers
 * in `compute` that take these numbers rely on `inRange` having accepted them. Players are matched
 * by their exact name after trailing blanks are cut. The order of the steps matters: candidates
 * are fixed before anything is counted, and the line for own goals is added only after the row
 * numbers are no longer needed.
 */
#include "teamstats.h"

#include "base/blanks.h"
#include "base/roundlimit.h"
#include "base/scoretext.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace teamstats {

namespace {

// Code 28 means team 3 in the second part. The scheme keeps the two parts apart for leagues of up
// to 25 teams.
constexpr int kSecondPart = 25;  // away code of a second-part match: team number + 25

// One event of the league, as far as the team statistics read it.
struct Event {
    // `side` is 1 for the home team and 2 for the away team; in an extra match `team2` is 0 and
    // `team1` holds the match's number.
    int team1 = 0, team2 = 0, minute = 0, side = 0;
    char16_t kind = 0;  // A..H; 0 for any other text
    QString player;     // trailing blanks cut
};

// The position is the column number. The tag must be one that `makeCurspel` adds and has to sort
// by the field beside it, or a button would order by another column than its own.
struct ColumnDef {
    const char* field;
    const char* tag;
};
// The fields and tags of the grid's columns, in column order.
const ColumnDef kColumnDefs[kColumns] = {
    {"curspe", "cursidx1"},   {"curaw", "cursidx9"},    {"curawf", "cursidx12"}, {"curad", "cursidx2"},
    {"cured", "cursidx3"},    {"curstr", "cursidx4"},   {"cursm", "cursidx5"},   {"currood", "cursidx7"},
    {"curgeel", "cursidx6"},  {"curhal", "cursidx8"},   {"curext", "cursidx14"}, {"curstraf", "cursidx10"},
    {"curcijf", "cursidx11"}, {"curmin", "cursidx13"},
};

QString decimalComma(double v, int decimals)
{
    // `QString::number` writes a point whatever the system's language is, so replacing the point
    // is enough.
    return QString::number(v, 'f', decimals).replace(u'.', u',');
}

QString signedText(int v)
{
    // A minus comes from the number itself; 3 becomes "+3" and -3 stays "-3".
    return v > 0 ? u"+"_s + QString::number(v) : QString::number(v);
}

double round1(double v)
{
    // Halves go away from zero: 6.25 becomes 62.5, then 63, then 6.3.
    return std::round(v * 10.0) / 10.0;
}

// The running best of a list of records: a strictly better candidate empties the list, an equal
// one is added. `largest` lists start at 0 and admit 0 only when `zeroCounts`.
class Best {
public:
    // Writes straight into the caller's list, which therefore has to outlive this object.
    Best(QStringList& entries, bool largest, bool zeroCounts)
        : m_entries(entries), m_largest(largest), m_zeroCounts(zeroCounts)
    {
    }
    void offer(int value, const QString& entry)
    {
        if (m_largest) {
            // Offered 2, 3, 3 and 1, the list ends with the two entries of 3. As the best starts
            // at 0, a negative margin never gets in: a lost match is no candidate for the biggest
            // win.
            if (value > m_best) {
                m_best = value;
                m_entries = QStringList{entry};
            } else if (value == m_best && (value > 0 || m_zeroCounts)) {
                m_entries << entry;
            }
            return;
        }
        // The first candidate is taken whatever its value, because a start value of 0 could never
        // be beaten by a smaller count.
        if (!m_started || value < m_best) {
            m_started = true;
            m_best = value;
            m_entries = QStringList{entry};
        } else if (value == m_best) {
            m_entries << entry;
        }
    }

private:
    QStringList& m_entries;
    bool m_largest;
    bool m_zeroCounts;
    bool m_started = false;
    int m_best = 0;
};

}  // namespace

// An unknown column gives an empty text instead of reading past the table.
QString fieldOf(int column)
{
    return column >= 0 && column < kColumns ? QString::fromLatin1(kColumnDefs[column].field) : QString();
}

QString tagOf(int column)
{
    return column >= 0 && column < kColumns ? QString::fromLatin1(kColumnDefs[column].tag) : QString();
}

QString listCaption(int list)
{
    // Keys of the translation table, in the order of the list numbers used for `out.lists`; the
    // caller translates them.
    static const char* const captions[kLists] = {"Biggest win",       "Biggest loss",       "Most goals scored",
                                                 "Most goals against", "Least goals scored", "Least goals against",
                                                 "Fastest goal",      "Points penalty"};
    return list >= 0 && list < kLists ? QString::fromLatin1(captions[list]) : QString();
}

QString ratingText(double rating)
{
    return decimalComma(rating, 1);
}

QString tenthsText(int tenths, bool halfPoints)
{
    // 125 becomes "12,5" with half points. Without them it is rounded to a whole number, 30 to
    // "3".
    return halfPoints ? decimalComma(tenths / 10.0, 1) : QString::number(int(std::lround(tenths / 10.0)));
}

// Changes no table's contents and makes no cursor. Each early return leaves `found` false, which
// `vulstats` and the page check before they use the rest.
Result compute(Database& db, const QString& team, const LeagueTableResult& table)
{
    Result out;
    const int leagueId = db.currentLeagueId();
    if (leagueId == 0 || !db.isOpen(tabledefs::kLeagueOpenName))
        return out;
    const dbf::Table& sfile = db.sfile();
    const int n = sfile.recCount();
    const int fTeam = sfile.fieldIndex(u"Team"_s);
    if (fTeam < 0)
        return out;

    // The team names by number; the chosen team is the first of its name.
    const QString chosen = trimTrailingBlanks(team);
    // Sized one larger so that team numbers, which start at 1, can be used as the index; entry 0
    // stays empty.
    std::vector<QString> names(size_t(n) + 1);
    std::vector<QString> shown(size_t(n) + 1);  // trimmed, as entries join them
    int t = 0;
    for (int i = 1; i <= n; ++i) {
        names[size_t(i)] = trimTrailingBlanks(sfile.row(i).str(fTeam));
        shown[size_t(i)] = trimBlanks(names[size_t(i)]);
        // Where two teams carry the same name, `t` is the first, and it alone decides which
        // matches belong to the team.
        if (t == 0 && names[size_t(i)] == chosen)
            t = i;
    }
    if (t == 0)
        return out;
    out.found = true;
    out.team = t;
    out.name = chosen;

    // The league's rules.
    int inclextmat = 0, uitslagen = 1, schema = 0, schemanr = 0, halfdubbel = 1;
    // `goLeagueRow` puts `initfile` on the league's record, from which the fields are then read.
    // If there is none, the values set above stand.
    if (db.goLeagueRow(leagueId)) {
        const dbf::Table& init = db.initfile();
        inclextmat = init.integer(u"inclextmat"_s);
        uitslagen = init.integer(u"uitslagen"_s);
        schema = init.integer(u"schema"_s);
        schemanr = init.integer(u"schemanr"_s);
        halfdubbel = init.integer(u"halfdubbel"_s);
    }
    out.halfPoints = scoretext::halfPoints(uitslagen);
    // The number at its index width of 8; as a key prefix it selects the records of this league
    // only.
    const QString leagueKey = dbf::numKey(leagueId, 8);

    // A scheduled match's numbers are in range for the league; an extra match has team2 0.
    auto inRange = [n](int team1, int team2) {
        // With 18 teams, away codes 1 to 18 and 26 to 43 pass, while 20 and 44 don't. An extra
        // match needs only a positive number.
        if (team2 == 0)
            return team1 > 0;
        const bool away = (team2 >= 1 && team2 <= n) || (team2 > kSecondPart && team2 <= kSecondPart + n);
        return away && team1 >= 1 && team1 <= n;
    };
    // Correct only for codes that `inRange` accepted: there, anything above the number of teams
    // belongs to the second part and so lies above 25.
    auto awayOf = [n](int team2) { return team2 > n ? team2 - kSecondPart : team2; };
    auto playsIn = [t](int team1, int team2) {
        // False for extra matches, whose `team1` is a match number and could equal `t` by chance.
        return team2 > 0 && (team1 == t || team2 == t || team2 == t + kSecondPart);
    };

    // The extra matches' team texts by their number (only read when they count).
    QHash<int, std::pair<QString, QString>> extras;
    if (inclextmat == 1 && db.isOpen(u"extra"_s)) {
        const dbf::Table& extra = db.table(u"extra"_s);
        const int fT1 = extra.fieldIndex(u"team1"_s), fT2 = extra.fieldIndex(u"team2"_s);
        const int fTeller = extra.fieldIndex(u"teller"_s);
        for (int rec : extra.recordsWithKeyPrefix(u"extratel"_s, leagueKey)) {
            const dbf::Row r = extra.row(rec);
            const int teller = int(r.num(fTeller));
            // The first record of a number wins; later ones with the same number are ignored.
            if (!extras.contains(teller))
                extras.insert(teller, {trimTrailingBlanks(r.str(fT1)), trimTrailingBlanks(r.str(fT2))});
        }
    }
    // Whether the side of a match is the chosen team: a scheduled match by the team's name, an
    // extra match (when extra matches count) by its text for that side.
    std::vector<char> isChosen(size_t(n) + 1, 0);
    // Marks all teams that bear the chosen name, unlike `t`, which is only the first of them.
    for (int i = 1; i <= n; ++i)
        isChosen[size_t(i)] = names[size_t(i)] == chosen ? 1 : 0;
    // Expects numbers that `inRange` has accepted, as it uses them directly as an index. For an
    // extra match `team1` is looked up among the texts read above; an unknown number belongs to
    // nobody.
    auto sideIsChosen = [&](int team1, int team2, int side) {
        if (team2 > 0) {
            if (side == 1)
                return isChosen[size_t(team1)] != 0;
            if (side == 2)
                return isChosen[size_t(awayOf(team2))] != 0;
            return false;
        }
        if (inclextmat != 1)
            return false;
        const auto e = extras.constFind(team1);
        if (e == extras.constEnd())
            return false;
        return (side == 1 ? e->first : e->second) == chosen;
    };

    // The league's events in the standing order of `dreg`, those out of range left out.
    std::vector<Event> events;
    {
        const dbf::Table& dreg = db.dreg();
        const int fT1 = dreg.fieldIndex(u"team1"_s), fT2 = dreg.fieldIndex(u"team2"_s);
        const int fMin = dreg.fieldIndex(u"minuut"_s), fSoort = dreg.fieldIndex(u"soort"_s);
        const int fSpeler = dreg.fieldIndex(u"speler"_s), fSide = dreg.fieldIndex(u"thuisuit"_s);
        for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, leagueKey)) {
            const dbf::Row r = dreg.row(rec);
            Event e;
            e.team1 = int(r.num(fT1));
            e.team2 = int(r.num(fT2));
            // Scheduled matches of other teams are dropped here. Events of extra matches stay,
            // since their teams are known only by text; `sideIsChosen` decides on them later.
            if (!inRange(e.team1, e.team2) || (e.team2 > 0 && !playsIn(e.team1, e.team2)))
                continue;
            e.minute = int(r.num(fMin));
            e.side = int(r.num(fSide));
            const QString soort = trimBlanks(r.str(fSoort));
            // Other texts leave the kind at 0. Such an event is counted nowhere but still makes
            // its player a candidate below.
            if (soort.size() == 1 && soort[0] >= u'A' && soort[0] <= u'H')
                e.kind = soort[0].unicode();
            e.player = trimTrailingBlanks(r.str(fSpeler));
            events.push_back(std::move(e));
        }
    }

    // The candidate players: of the team's events on its own side, and its active registered players.
    QSet<QString> candidateSet;
    // The side tells whose player it is, so opponents in the team's matches are left out. Extra
    // matches add no candidates: a player seen only there gets a row if he is registered and
    // active.
    for (const Event& e : events) {
        if (e.team2 == 0)
            continue;
        if ((e.side == 1 && e.team1 == t) || (e.side == 2 && (e.team2 == t || e.team2 == t + kSecondPart)))
            candidateSet.insert(e.player);
    }
    if (db.isOpen(u"spelers"_s)) {
        const dbf::Table& spelers = db.table(u"spelers"_s);
        const int fClub = spelers.fieldIndex(u"club"_s), fNaam = spelers.fieldIndex(u"naam"_s);
        const int fActief = spelers.fieldIndex(u"actief"_s);
        auto take = [&](int rec) {
            const dbf::Row r = spelers.row(rec);
            // Also does the exact comparison for the indexed path, whose key ignores upper and
            // lower case and may return clubs that differ only in that.
            if (r.isDeleted() || int(r.num(fActief)) != 1 || trimTrailingBlanks(r.str(fClub)) != chosen)
                return;
            candidateSet.insert(trimTrailingBlanks(r.str(fNaam)));
        };
        if (spelers.hasTag(u"spelidx"_s)) {
            // The club's rows by the lower-cased club, compared exactly after.
            for (int rec : spelers.recordsWithKeyPrefix(u"spelidx"_s, dbf::padKey(chosen.toLower(), 30)))
                take(rec);
        } else {
            for (int rec = 1; rec <= spelers.recCount(); ++rec)
                take(rec);
        }
    }
    out.candidates.assign(candidateSet.begin(), candidateSet.end());
    // The set has no fixed order; sorting gives players and candidates the same sequence on each
    // run.
    std::sort(out.candidates.begin(), out.candidates.end());

    // The counts of each candidate.
    QHash<QString, size_t> rowOf;
    // One row per candidate, in the same order. `rowOf` holds positions in `out.players`, so rows
    // may be neither moved nor inserted until the counting is done.
    out.players.resize(out.candidates.size());
    for (size_t k = 0; k < out.candidates.size(); ++k) {
        out.players[k].curspe = out.candidates[k];
        rowOf.insert(out.candidates[k], k);
    }
    int ownGoalsFor = 0;
    for (const Event& e : events) {
        if (e.kind == u'B' && e.team2 > 0) {
            // Credited to the other side than the scorer's.
            if ((e.side == 1 && isChosen[size_t(awayOf(e.team2))]) || (e.side == 2 && isChosen[size_t(e.team1)]))
                ++ownGoalsFor;
        }
        // The opponents' events end here, even when one of their players has the same name as a
        // candidate.
        if (e.kind == 0 || !sideIsChosen(e.team1, e.team2, e.side))
            continue;
        const auto at = rowOf.constFind(e.player);
        if (at == rowOf.constEnd())
            continue;
        Player& p = out.players[*at];
        switch (e.kind) {
        case u'A': ++p.curad; break;
        // A scored penalty counts twice: as a goal and in the penalties column. A missed one (D)
        // has only its own column.
        case u'F': ++p.curad; ++p.curstr; break;
        case u'B': ++p.cured; break;
        case u'D': ++p.cursm; break;
        case u'C': ++p.curgeel; break;
        case u'E': ++p.currood; break;
        case u'G': ++p.curhal; break;
        case u'H': ++p.curext; break;
        default: break;
        }
    }
    // Kept beside the players until all matches are read, because the average can be taken only
    // when the number of matches is known.
    std::vector<double> ratingSums(out.players.size(), 0.0);
    if (db.isOpen(u"detailsspe"_s)) {
        const dbf::Table& spe = db.table(u"detailsspe"_s);
        const int fT1 = spe.fieldIndex(u"team1"_s), fT2 = spe.fieldIndex(u"team2"_s);
        const int fSide = spe.fieldIndex(u"thuisuit"_s), fSpeler = spe.fieldIndex(u"speler"_s);
        const int fVan = spe.fieldIndex(u"vanmin"_s), fTot = spe.fieldIndex(u"totmin"_s);
        const int fStraf = spe.fieldIndex(u"strafmin"_s), fCijfer = spe.fieldIndex(u"cijfer"_s);
        for (int rec : spe.recordsWithKeyPrefix(u"speidx"_s, leagueKey)) {
            const dbf::Row r = spe.row(rec);
            const int team1 = int(r.num(fT1)), team2 = int(r.num(fT2));
            if (!inRange(team1, team2) || !sideIsChosen(team1, team2, int(r.num(fSide))))
                continue;
            const auto at = rowOf.constFind(trimTrailingBlanks(r.str(fSpeler)));
            if (at == rowOf.constEnd())
                continue;
            Player& p = out.players[*at];
            const int van = int(r.num(fVan)), tot = int(r.num(fTot));
            // No first and no last minute means that the player didn't play. Minute 0 to 90 is a
            // match played with 90 minutes.
            if (van == 0 && tot == 0) {
                ++p.curawf;
            } else {
                ++p.curaw;
                ratingSums[*at] += r.num(fCijfer);
                // A last minute that isn't above the first adds no minutes, so the sum can't go
                // down; the match and its rating still count.
                if (tot > van)
                    p.curmin += tot - van;
            }
            // Outside the choice above: penalty minutes count for matches not played as well.
            p.curstraf += int(r.num(fStraf));
        }
    }
    for (size_t k = 0; k < out.players.size(); ++k) {
        Player& p = out.players[k];
        // Ratings of 7, 6 and 7 give 20 / 3, shown as 6,7. The test on the matches played also
        // prevents a division by zero.
        p.curcijf = p.curaw > 0 && ratingSums[k] > 0 ? round1(ratingSums[k] / p.curaw) : 0.0;
    }
    // Must come after the last use of `rowOf` and `ratingSums`, since the extra row and the sort
    // move the players. The row carries goals only and takes its alphabetical place under its
    // translated name.
    if (ownGoalsFor > 0) {
        Player own;
        own.curspe = translate(db, u"Own goal opponent"_s);
        own.curad = ownGoalsFor;
        out.players.push_back(own);
        std::stable_sort(out.players.begin(), out.players.end(),
                         [](const Player& a, const Player& b) { return a.curspe < b.curspe; });
    }

    // The totals.
    {
        double ratings = 0;
        int rated = 0;
        // Includes the row for opponents' own goals, so the total of goals covers those the team
        // got that way.
        for (const Player& p : out.players) {
            auto& s = out.totals.sums;
            s[Played] += p.curaw;
            s[NotPlayed] += p.curawf;
            s[Goals] += p.curad;
            s[OwnGoals] += p.cured;
            s[Penalties] += p.curstr;
            s[PenaltiesMissed] += p.cursm;
            s[RedCards] += p.currood;
            s[YellowCards] += p.curgeel;
            s[KindG] += p.curhal;
            s[KindH] += p.curext;
            s[PenaltyMinutes] += p.curstraf;
            // Players without a rating are left out instead of pulling the average down. Each
            // rated player weighs the same: 6,0 from one match and 8,0 from nine give 7,0.
            if (p.curcijf != 0) {
                ratings += p.curcijf;
                ++rated;
            }
        }
        out.totals.rating = rated > 0 ? round1(ratings / rated) : 0.0;
    }

    // The place and the standings row, by the team's plain name.
    for (size_t k = 0; k < table.rows.size(); ++k) {
        // The rows come in the order of the standings, so the index plus one is the place. The
        // first row with the name is taken.
        const StandingRow& s = table.rows[k];
        if (trimTrailingBlanks(s.plainName) != chosen)
            continue;
        out.hasStanding = true;
        out.standing = s;
        out.place = int(k) + 1;
        // Goals are in tenths: 170 from 10 matches is 17 goals, "1,70". With no match played the
        // text stays as `Result` has it, and nothing is divided by zero.
        if (s.played > 0)
            out.goalsAverage = decimalComma(s.goalsFor10 / 10.0 / s.played, 2);
        break;
    }

    // --- The team's records and corrections, in the visiting order of the matches. -------------
    const dbf::Table& details = db.details();
    QHash<int, int> detailsOf;  // team1 * 100 + team2 -> the first match row of that key
    for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
        const dbf::Row r = details.row(rec);
        // Team 3 at home to team 7 in the second part gives 3 * 100 + 32 = 332. An away code is at
        // most 50 with 25 teams, so two matches in range can't share a key.
        const int key = r.integer(u"team1"_s) * 100 + r.integer(u"team2"_s);
        if (!detailsOf.contains(key))
            detailsOf.insert(key, rec);
    }
    const int fMinder1 = details.fieldIndex(u"minder1"_s), fMinder2 = details.fieldIndex(u"minder2"_s);
    // Score fields of each opponent in each part: [part][j] -> (home, away).
    std::array<std::vector<std::pair<int, int>>, 2> scoreField;
    for (int part = 0; part < 2; ++part) {
        // The field positions are looked up once per opponent and part rather than for each match.
        // -1 marks a field that doesn't exist.
        scoreField[size_t(part)].assign(size_t(n) + 1, {-1, -1});
        for (int j = 1; j <= n; ++j) {
            const auto f = tabledefs::scoreFields(j, part == 1);
            scoreField[size_t(part)][size_t(j)] = {sfile.fieldIndex(f.first), sfile.fieldIndex(f.second)};
        }
    }
    // The stored scores of match (i, code), trimmed.
    auto scoresOf = [&](int i, int code) {
        // A result is stored in the home team's row, under the fields of the opponent. Match (3,
        // 32) is row 3, second-part fields of team 7.
        const bool second = code > kSecondPart;
        const auto [fh, fa] = scoreField[second ? 1 : 0][size_t(second ? code - kSecondPart : code)];
        const dbf::Row r = sfile.row(i);
        return std::pair<QString, QString>{fh >= 0 ? trimBlanks(r.str(fh)) : QString(),
                                           fa >= 0 ? trimBlanks(r.str(fa)) : QString()};
    };
    auto goalsText = [&](const QString& score) { return tenthsText(scoretext::tenths(score), out.halfPoints); };

    QStringList& penalties = out.lists[PointsPenalty];
    // A margin of 0 isn't admitted, so draws appear in neither list. For goals in a match 0 is
    // allowed: while the team hasn't scored, all its counted matches are listed under most goals
    // scored.
    Best biggestWin(out.lists[BiggestWin], true, false), biggestLoss(out.lists[BiggestLoss], true, false);
    Best mostScored(out.lists[MostScored], true, true), mostAgainst(out.lists[MostAgainst], true, true);
    Best leastScored(out.lists[LeastScored], false, false), leastAgainst(out.lists[LeastAgainst], false, false);
    const int fMindering = sfile.fieldIndex(u"mindering"_s);
    // Handles one match of the chosen team, which is either the home team `i` or the one behind
    // `code`; the loop below passes no other matches.
    auto visit = [&](int i, int code) {
        const int j = code > kSecondPart ? code - kSecondPart : code;
        const bool home = i == t;
        const auto [hs, as] = scoresOf(i, code);
        const QString names2 = shown[size_t(i)] + u" - "_s + shown[size_t(j)];
        // Both scores must be filled in; a match with only one of them is treated as not played.
        const bool counted = !scoretext::isBlank(hs) && !scoretext::isBlank(as);
        QString entry;
        if (counted) {
            ++out.counted;
            entry = names2 + u" ("_s + goalsText(hs) + u'-' + goalsText(as) + u')';
            const int h = scoretext::tenths(hs), a = scoretext::tenths(as);
            // Turns the score to the team's view. An away match that ended 1-3 gives own 30 and
            // other 10 in tenths: a win by 20, and -20 offered as a loss, which that list refuses.
            const int own = home ? h : a, other = home ? a : h;
            biggestWin.offer(own - other, entry);
            biggestLoss.offer(other - own, entry);
            mostScored.offer(own, entry);
            mostAgainst.offer(other, entry);
            leastScored.offer(own, entry);
            leastAgainst.offer(other, entry);
        }
        // Corrections are read for matches without a score too, so this part lies outside the test
        // above.
        const auto d = detailsOf.constFind(i * 100 + code);
        if (d == detailsOf.constEnd())
            return;
        // `minder1` belongs to the home team, `minder2` to the away team.
        const int field = home ? fMinder1 : fMinder2;
        const int correction = field >= 0 ? int(details.row(*d).num(field)) : 0;
        if (correction == 0)
            return;
        // A played match gives "A - B (2-1) -3", one without a score "A - B ( - ) -3".
        penalties << (counted ? entry + u' ' + signedText(correction)
                              : names2 + u" ("_s + u" - "_s + u") "_s + signedText(correction));
    };
    // Goes through the teams by number. At the team's own number come its home matches, first part
    // before second; at any other number the two matches at that opponent. Equal records are
    // listed in this order.
    for (int i = 1; i <= n; ++i) {
        if (i == t) {
            // The correction that belongs to no match stands in the team's own row and is listed
            // ahead of those of its home matches.
            const int m = fMindering >= 0 ? int(sfile.row(t).num(fMindering)) : 0;
            if (m != 0)
                penalties << translate(db, u"General"_s) + u" ("_s + signedText(m) + u')';
            for (int part = 0; part < 2; ++part)
                for (int j = 1; j <= n; ++j)
                    if (j != t)
                        visit(t, j + part * kSecondPart);
        } else {
            visit(i, t);
            visit(i, t + kSecondPart);
        }
    }

    // The fastest goal among the goals of the team's candidates in its matches.
    {
        Best fastest(out.lists[FastestGoal], false, false);
        for (const Event& e : events) {
            // Minute 0 is left out because it would beat any real goal as the fastest. Ordinary
            // goals, own goals and penalties count.
            if (e.team2 == 0 || e.minute == 0 || (e.kind != u'A' && e.kind != u'B' && e.kind != u'F'))
                continue;
            if (!candidateSet.contains(e.player))
                continue;
            fastest.offer(e.minute, shown[size_t(e.team1)] + u" - "_s + shown[size_t(awayOf(e.team2))] + u" ("_s
                                        + QString::number(e.minute) + u") "_s + trimBlanks(e.player));
        }
    }

    // --- The last and next matches and the home attendance. ------------------------------------
    const QDate today = db.today();
    // Rounds above this limit are left out of the next matches. The schedule's number is passed on
    // only when the league uses one (`schema` is 1), otherwise 0.
    const int rounds = roundlimit::ofLeague(db, n, schema == 1 ? schemanr : 0, halfdubbel);
    const int fDatum = details.fieldIndex(u"datum"_s), fRonde = details.fieldIndex(u"speelronde"_s);
    const int fToeschouw = details.fieldIndex(u"toeschouw"_s), fAanvang = details.fieldIndex(u"aanvang"_s);
    const int fD1 = details.fieldIndex(u"team1"_s), fD2 = details.fieldIndex(u"team2"_s);
    qint64 spectators = 0;
    int homeMatches = 0;
    for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
        const dbf::Row r = details.row(rec);
        const int team1 = int(r.num(fD1)), team2 = int(r.num(fD2));
        // Also makes the numbers fit for `awayOf` and `scoresOf`, which index by them without a
        // check.
        if (team2 <= 0 || !inRange(team1, team2) || !playsIn(team1, team2))
            continue;
        const QDate datum = r.date(fDatum);
        // A match without a date can't be placed before or after today and counts in neither list,
        // nor for the attendance.
        if (!datum.isValid())
            continue;
        const bool home = team1 == t;
        const int j = awayOf(team2);
        // Goes by the date alone, today included: a home match counts for the average whether its
        // score has been entered or not.
        if (home && datum <= today) {
            spectators += qint64(r.num(fToeschouw));
            ++homeMatches;
        }
        const auto [hs, as] = scoresOf(team1, team2);
        // Both conditions are needed for the last matches. A match without a score whose date has
        // passed falls through and, as the earliest, can head the next matches.
        if (!scoretext::isBlank(hs) && !scoretext::isBlank(as) && datum <= today) {
            Last l;
            l.cwedstrijd = shown[size_t(team1)] + u" - "_s + shown[size_t(j)];
            l.cuitslag = hs + u'-' + as;
            l.cdatum = datum;
            const int h = scoretext::tenths(hs), a = scoretext::tenths(as);
            const int own = home ? h : a, other = home ? a : h;
            // 1 is a win, 2 a loss and 3 a draw, seen from the chosen team; the page colours the
            // row by it.
            l.toto = own > other ? 1 : own == other ? 3 : 2;
            out.laatste.push_back(l);
            continue;
        }
        const int round = int(r.num(fRonde));
        // A round of 0 means that none was entered; such a match passes here and is looked at by
        // the next test.
        if (round > 0 && round > rounds)
            continue;
        // Without a round, a second-part match is recognised by its code above 25 and left out for
        // these two values of `halfdubbel`.
        if (round == 0 && team2 > kSecondPart && (halfdubbel == 1 || halfdubbel == 2))
            continue;
        Next e;
        // Names only the opponent and adds where the match is played, whereas the last matches
        // name both teams.
        e.cwedstrijd = home ? shown[size_t(j)] + u" ("_s + translate(db, u"home"_s) + u')'
                            : shown[size_t(team1)] + u" ("_s + translate(db, u"away"_s) + u')';
        e.caanvang = fAanvang >= 0 ? r.str(fAanvang) : QString();
        e.cdatum = datum;
        e.ntu = home ? 1 : 2;
        out.eerste.push_back(e);
    }
    // Sorted before the cut, so that the five kept are the latest; matches on the same day keep
    // their index order.
    std::stable_sort(out.laatste.begin(), out.laatste.end(),
                     [](const Last& a, const Last& b) { return a.cdatum > b.cdatum; });
    std::stable_sort(out.eerste.begin(), out.eerste.end(),
                     [](const Next& a, const Next& b) { return a.cdatum < b.cdatum; });
    if (out.laatste.size() > 5)
        out.laatste.resize(5);
    if (out.eerste.size() > 5)
        out.eerste.resize(5);
    // Rounded to a whole number: 250 and 301 spectators give 275.5, shown as 276. No home match up
    // to today gives 0.
    out.attendance = homeMatches > 0 ? int(std::llround(double(spectators) / homeMatches)) : 0;
    return out;
}

// Puts a new, empty table in the place of the previous one. Whoever still points at the old
// `curspel` has to let go of it before this call.
void makeCurspel(Database& db)
{
    using dbf::FieldDef;
    using dbf::KeyPart;
    auto cursor = dbf::Table::createTemporary(
        {FieldDef::C(u"curspe"_s, 30), FieldDef::N(u"curad"_s, 4), FieldDef::N(u"cured"_s, 4),
         FieldDef::N(u"curstr"_s, 4), FieldDef::N(u"cursm"_s, 4), FieldDef::N(u"curhal"_s, 4),
         FieldDef::N(u"curgeel"_s, 4), FieldDef::N(u"currood"_s, 4), FieldDef::N(u"curaw"_s, 3),
         FieldDef::N(u"curstraf"_s, 4), FieldDef::N(u"curcijf"_s, 4, 1), FieldDef::N(u"curawf"_s, 3),
         FieldDef::N(u"curmin"_s, 5), FieldDef::N(u"curext"_s, 4)});
    // Each count highest first (the complement in the field's digits), ties by name.
    auto byCount = [](const QString& field, int width, int decimals = 0) {
        // 12 goals come before 3, and two players with 12 in the order of their names. Width and
        // decimals must be those of the field's definition above, as the key is built from its
        // digits.
        return QList<KeyPart>{KeyPart::descending(field, width, decimals), KeyPart::asIs(u"curspe"_s)};
    };
    cursor->addTag({u"cursidx1"_s, {KeyPart::asIs(u"curspe"_s)}});
    // The numbers of the tags don't follow the columns; `kColumnDefs` holds the pairing, so a
    // change here has to be made there as well.
    cursor->addTag({u"cursidx2"_s, byCount(u"curad"_s, 4)});
    cursor->addTag({u"cursidx3"_s, byCount(u"cured"_s, 4)});
    cursor->addTag({u"cursidx4"_s, byCount(u"curstr"_s, 4)});
    cursor->addTag({u"cursidx5"_s, byCount(u"cursm"_s, 4)});
    cursor->addTag({u"cursidx6"_s, byCount(u"curgeel"_s, 4)});
    cursor->addTag({u"cursidx7"_s, byCount(u"currood"_s, 4)});
    cursor->addTag({u"cursidx8"_s, byCount(u"curhal"_s, 4)});
    cursor->addTag({u"cursidx9"_s, byCount(u"curaw"_s, 3)});
    cursor->addTag({u"cursidx10"_s, byCount(u"curstraf"_s, 4)});
    cursor->addTag({u"cursidx11"_s, byCount(u"curcijf"_s, 4, 1)});
    cursor->addTag({u"cursidx12"_s, byCount(u"curawf"_s, 3)});
    cursor->addTag({u"cursidx13"_s, byCount(u"curmin"_s, 5)});
    cursor->addTag({u"cursidx14"_s, byCount(u"curext"_s, 4)});
    // A new cursor starts in the order of the names, so choosing another team drops the order
    // picked with a sort button.
    cursor->setOrder(u"cursidx1"_s);
    db.putTable(QString::fromLatin1(kCursor), std::move(cursor));
}

// Computes first and only then replaces the cursors. It must be called with no grid bound to them,
// as the page does.
Result vulstats(Database& db, const QString& team, const LeagueTableResult& table)
{
    Result r = compute(db, team, table);
    makeCurspel(db);
    dbf::Table& cursor = db.table(QString::fromLatin1(kCursor));
    QList<QList<QPair<QString, QVariant>>> rows;
    for (const Player& p : r.players)
        rows.append({{u"curspe"_s, p.curspe},
                     {u"curad"_s, p.curad},
                     {u"cured"_s, p.cured},
                     {u"curstr"_s, p.curstr},
                     {u"cursm"_s, p.cursm},
                     {u"curhal"_s, p.curhal},
                     {u"curgeel"_s, p.curgeel},
                     {u"currood"_s, p.currood},
                     {u"curaw"_s, p.curaw},
                     {u"curstraf"_s, p.curstraf},
                     {u"curcijf"_s, p.curcijf},
                     {u"curawf"_s, p.curawf},
                     {u"curmin"_s, p.curmin},
                     {u"curext"_s, p.curext}});
    // All players go in with one call; the order shown comes from the active tag, not from the
    // sequence of the rows.
    cursor.appendRows(rows);
    cursor.goTop();
    // `curspel` exists even for an unknown team, only empty, so a grid can still be bound to it.
    if (!r.found)
        return r;

    using dbf::FieldDef;
    auto candidates = dbf::Table::createTemporary({FieldDef::C(u"naam"_s, 30)});
    candidates->addTag({u"naam"_s, {dbf::KeyPart::asIs(u"naam"_s)}});
    QList<QList<QPair<QString, QVariant>>> names;
    for (const QString& c : r.candidates)
        names.append({{u"naam"_s, c}});
    candidates->appendRows(names);
    candidates->setOrder(u"naam"_s);
    // The database takes over the table here; the local pointer is empty afterwards and must not
    // be used again.
    db.putTable(u"curspel2"_s, std::move(candidates));

    // Written in their order: latest first, earliest first.
    auto last = dbf::Table::createTemporary({FieldDef::C(u"cwedstrijd"_s, 60), FieldDef::C(u"cuitslag"_s, 9),
                                             FieldDef::D(u"cdatum"_s), FieldDef::N(u"toto"_s, 1)});
    // This table has no tag, so reading follows the order of writing, the latest match first.
    for (const Last& l : r.laatste)
        last->append({{u"cwedstrijd"_s, l.cwedstrijd}, {u"cuitslag"_s, l.cuitslag}, {u"cdatum"_s, l.cdatum},
                      {u"toto"_s, l.toto}});
    last->goTop();
    db.putTable(u"laatste"_s, std::move(last));
    auto next = dbf::Table::createTemporary({FieldDef::C(u"cwedstrijd"_s, 60), FieldDef::C(u"caanvang"_s, 5),
                                             FieldDef::D(u"cdatum"_s), FieldDef::N(u"ntu"_s, 1)});
    next->addTag({u"eersteidx"_s, {dbf::KeyPart::date(u"cdatum"_s)}});
    for (const Next& e : r.eerste)
        next->append({{u"cwedstrijd"_s, e.cwedstrijd}, {u"caanvang"_s, e.caanvang}, {u"cdatum"_s, e.cdatum},
                      {u"ntu"_s, e.ntu}});
    // The date order repeats the one in which the rows were written, now held by the table itself.
    next->setOrder(u"eersteidx"_s);
    next->goTop();
    db.putTable(u"eerste"_s, std::move(next));
    return r;
}

}  // namespace teamstats
