#include "rankings.h"

#include "base/blanks.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace rankings {

namespace {

// Away codes above this one are the second part of the schedule (opponent + 25).
constexpr int kSecondPart = 25;

// The cursors' letters, in the order of the kinds.
constexpr char kLetters[kKinds] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};

// The byte of a character in the tables' code page ('?' for one it has not).
inline int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const int b = cp1252::fromUnicode(u);
    return b < 0 ? '?' : b;
}

// Orders two texts as a text tag orders them: by their Windows-1252 bytes, the shorter padded
// with blanks. Below 0, 0 or above 0.
int compareStored(QStringView a, QStringView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = i < a.size() ? byteOf(a[i]) : ' ';
        const int y = i < b.size() ? byteOf(b[i]) : ' ';
        if (x != y)
            return x - y;
    }
    return 0;
}

// A label or team text as a C(90) field keeps it.
QString cut(const QString& s)
{
    return trimTrailingBlanks(s.left(kLabelWidth));
}

// Whether `team` is one of the items of a cumulative team list, case ignored.
bool listHolds(const QStringList& teams, const QString& team)
{
    for (const QString& t : teams)
        if (t.compare(team, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The bytes of a text field without its leading and trailing blanks.
QByteArrayView trimmedBytes(QByteArrayView b)
{
    qsizetype from = 0, to = b.size();
    while (from < to && b[from] == ' ')
        ++from;
    while (to > from && b[to - 1] == ' ')
        --to;
    return b.sliced(from, to - from);
}

// The rankings an event's kind counts in, with the count it adds in halves.
struct Target {
    int kind;
    int halves;
};
int targetsOf(QByteArrayView soort, Target out[2])
{
    if (soort.size() == 1) {
        switch (soort[0]) {
        case 'A': out[0] = {Goals, 2}; return 1;
        case 'F': out[0] = {Goals, 2}; out[1] = {Penalties, 2}; return 2;
        case 'C': out[0] = {YellowCards, 2}; return 1;
        case 'E': out[0] = {RedCards, 2}; return 1;
        case 'B': out[0] = {OwnGoals, 2}; return 1;
        case 'D': out[0] = {MissedPenalties, 2}; return 1;
        case 'G': out[0] = {KindG, 2}; return 1;
        case 'H': out[0] = {KindH, 2}; return 1;
        default: return 0;
        }
    }
    if (soort == QByteArrayView("Halve gele kaart")) {
        out[0] = {YellowCards, 1};
        return 1;
    }
    return 0;
}

// The rankings whose score text carries the event's running score.
bool withRunningScore(int kind)
{
    return kind == Goals || kind == OwnGoals || kind == Penalties;
}

// What the events of one match share: its teams, score text and date.
struct MatchInfo {
    bool hasTeams = false;  // a scheduled match in range, or an extra match with its row
    int homeId = 0, awayId = 0;  // the teams' numbers among the names met (0: none)
    QString home, away;     // the team names (extra match: its texts)
    QString score;          // "2 - 1"; " - " unplayed or without its row
    QDate datum;
    int rank = 0;           // its place in the order of date, home and away
};

// A row while counting.
struct Counting {
    QString label;
    int halves = 0;
    QStringList teams;        // the teams met, in order
    std::vector<int> teamIds; // the numbers of the names met that are among them
    int uid = 0;
};

struct PendingEvent {
    int uid;
    int match;       // index into the matches met
    int minute;      // key into the minute texts: (minuut + 1000) * 1000 + minuutbles
    int thuisuit;
    QString uitslag; // empty: the match's score as it is
};

}  // namespace

int srtdetRecord(int kind)
{
    // Records 1..8 are the kinds A, B, C, E, F, D, G, H.
    static constexpr int records[kKinds] = {1, 3, 4, 2, 5, 6, 7, 8};
    return kind >= 0 && kind < kKinds ? records[kind] : 0;
}

QString pictureName(int kind)
{
    static const char* const names[kKinds] = {"doelpunt.bmp",   "gelekaart.bmp",     "rodekaart.bmp",
                                              "eigendoelpunt.bmp", "strafschop.bmp", "strafschopmis.bmp",
                                              "extra1.bmp",     "extra2.bmp"};
    return kind >= 0 && kind < kKinds ? QString::fromLatin1(names[kind]) : QString();
}

QString countText(int halves)
{
    const int whole = halves / 2;
    if (halves % 2 == 0)
        return QString::number(whole);
    return (halves < 0 && whole == 0 ? u"-"_s : QString()) + QString::number(whole) + u",5"_s;
}

QString minuteText(int minuut, int minuutbles)
{
    QString s = QString::number(minuut).rightJustified(3, u' ');
    if (minuutbles > 0)
        s += u'+' + QString::number(minuutbles);
    return s;
}

QString cursorName(int kind)
{
    return u"cursor5"_s + QLatin1Char(kLetters[kind]);
}

QString labelTag(int kind)
{
    return u"cur5"_s + QLatin1Char(kLetters[kind]) + u"asort"_s;
}

QString displayTag(int kind)
{
    return u"cur5"_s + QLatin1Char(kLetters[kind]) + u"bsort"_s;
}

Result computeRankings(Database& db, const Options& options)
{
    Result out;
    const int leagueId = db.currentLeagueId();
    if (leagueId == 0)
        return out;
    out.built = true;

    // The league's rule on extra matches, read without moving `initfile`.
    bool extraCounts = false;
    if (const int rec = db.leagueRecNo(leagueId))
        extraCounts = db.initfile().row(rec).integer(u"inclextmat"_s) == 1;

    // The team table: names, and the score fields read once per match met.
    const dbf::Table& sfile = db.sfile();
    const int teams = sfile.recCount();
    const int fTeam = sfile.fieldIndex(u"Team"_s);
    std::vector<QString> teamNames(size_t(teams) + 1);
    for (int t = 1; t <= teams; ++t)
        teamNames[size_t(t)] = fTeam >= 0 ? trimBlanks(sfile.row(t).str(fTeam)) : QString();

    // The league's match rows and extra matches, each read once.
    const QString leagueKey = dbf::numKey(leagueId, 8);
    const dbf::Table& details = db.details();
    QHash<int, QDate> dates;  // team1 * 100 + team2
    {
        const int fTeam1 = details.fieldIndex(u"team1"_s);
        const int fTeam2 = details.fieldIndex(u"team2"_s);
        const int fDatum = details.fieldIndex(u"datum"_s);
        for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
            const dbf::Row r = details.row(rec);
            const int key = int(r.num(fTeam1)) * 100 + int(r.num(fTeam2));
            if (!dates.contains(key))
                dates.insert(key, r.date(fDatum));
        }
    }
    struct ExtraRow {
        QString team1, team2, score;
    };
    QHash<int, ExtraRow> extras;  // by teller
    if (extraCounts) {
        const dbf::Table& extra = db.table(u"extra"_s);
        for (int rec : extra.recordsWithKeyPrefix(u"extratel"_s, leagueKey)) {
            const dbf::Row r = extra.row(rec);
            const int teller = r.integer(u"teller"_s);
            if (extras.contains(teller))
                continue;
            extras.insert(teller, {trimBlanks(r.str(u"team1"_s)), trimBlanks(r.str(u"team2"_s)),
                                   trimBlanks(r.str(u"uitslag1"_s)) + u" - "_s + trimBlanks(r.str(u"uitslag2"_s))});
        }
    }

    // Team names met, numbered from 1: the league's teams by their numbers, then the names of
    // extra matches.
    std::vector<QString> names(teamNames.begin(), teamNames.end());
    QHash<QString, int> extraNames;
    auto nameId = [&](const QString& name) {
        const auto it = extraNames.constFind(name);
        if (it != extraNames.constEnd())
            return *it;
        names.push_back(name);
        const int id = int(names.size()) - 1;
        extraNames.insert(name, id);
        return id;
    };

    std::vector<MatchInfo> matches;
    QHash<int, int> matchIndex;  // team1 * 100 + team2 -> index into matches
    auto matchOf = [&](int team1, int team2) -> int {
        const int key = team1 * 100 + team2;
        const auto found = matchIndex.constFind(key);
        if (found != matchIndex.constEnd())
            return *found;
        MatchInfo m;
        m.datum = dates.value(key);
        if (team2 == 0) {
            const auto e = extras.constFind(team1);
            if (e != extras.constEnd()) {
                m.hasTeams = true;
                m.home = e->team1;
                m.away = e->team2;
                m.homeId = nameId(m.home);
                m.awayId = nameId(m.away);
                m.score = e->score;
            } else {
                m.score = u" - "_s;
            }
        } else {
            const int away = team2 > kSecondPart ? team2 - kSecondPart : team2;
            m.hasTeams = true;
            m.homeId = team1;
            m.awayId = away;
            m.home = teamNames[size_t(team1)];
            m.away = teamNames[size_t(away)];
            const dbf::Row r = sfile.row(team1);
            auto score = [&](int field) {
                const int f = sfile.fieldIndex(tabledefs::resultField(field));
                return f >= 0 ? trimBlanks(r.str(f)) : QString();
            };
            m.score = score(2 * team2 - 1) + u" - "_s + score(2 * team2);
        }
        // As the events cursor keeps them.
        m.home.truncate(30);
        m.away.truncate(30);
        matches.push_back(std::move(m));
        matchIndex.insert(key, int(matches.size()) - 1);
        return int(matches.size()) - 1;
    };

    // One pass over the league's events in the standing order of `dreg`. A ranking finds an
    // event's row by its player's bytes and its team's number, else by its label; so labels
    // are made once per row.
    std::array<std::vector<Counting>, kKinds> counting;
    std::array<QHash<QString, int>, kKinds> byLabel;
    std::array<std::vector<QHash<QByteArray, int>>, kKinds> byPlayer;  // [kind][team number]
    std::vector<PendingEvent> pending;
    QHash<int, QString> minuteTexts;
    int nextUid = 1;
    const dbf::Table& dreg = db.dreg();
    const int fTeam1 = dreg.fieldIndex(u"team1"_s);
    const int fTeam2 = dreg.fieldIndex(u"team2"_s);
    const int fSoort = dreg.fieldIndex(u"soort"_s);
    const int fSpeler = dreg.fieldIndex(u"speler"_s);
    const int fThuisuit = dreg.fieldIndex(u"thuisuit"_s);
    const int fDoelpunt = dreg.fieldIndex(u"doelpunt"_s);
    const int fMinuut = dreg.fieldIndex(u"minuut"_s);
    const int fBles = dreg.fieldIndex(u"minuutbles"_s);
    for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, leagueKey)) {
        const dbf::Row r = dreg.row(rec);
        Target targets[2];
        const int nTargets = targetsOf(trimmedBytes(r.raw(fSoort)), targets);
        if (nTargets == 0)
            continue;
        const int team1 = int(r.num(fTeam1));
        const int team2 = int(r.num(fTeam2));
        if (team2 < 0 || (team2 == 0 && !extraCounts))
            continue;
        // An event whose team numbers lie outside the league's team table counts nowhere.
        if (team2 > 0) {
            const int away = team2 > kSecondPart ? team2 - kSecondPart : team2;
            if (team1 < 1 || team1 > teams || away < 1 || away > teams)
                continue;
        }
        const int m = matchOf(team1, team2);
        const MatchInfo& match = matches[size_t(m)];
        const int thuisuit = int(r.num(fThuisuit));
        // A scheduled match's away side is side 2; an extra match's home side is side 1.
        const bool homeSide = team2 > 0 ? thuisuit != 2 : thuisuit == 1;
        const int teamId = match.hasTeams ? (homeSide ? match.homeId : match.awayId) : 0;
        const QString& team = names[size_t(teamId)];
        // The row's key: the player, and in the mode with teams in the labels, the team.
        const int keyTeam = options.cumulative ? 0 : teamId;
        const QByteArrayView playerBytes = trimmedBytes(r.raw(fSpeler));
        const QByteArray playerKey = QByteArray::fromRawData(playerBytes.data(), playerBytes.size());
        // Added minutes of 0 or below write nothing, so they share a text.
        const int minute = (int(r.num(fMinuut)) + 1000) * 1000 + std::max(0, int(r.num(fBles)));
        if (!minuteTexts.contains(minute))
            minuteTexts.insert(minute, minuteText(minute / 1000 - 1000, minute % 1000));
        QString running;
        for (int i = 0; i < nTargets; ++i) {
            if (withRunningScore(targets[i].kind)) {
                running = trimBlanks(r.str(fDoelpunt));
                break;
            }
        }

        for (int i = 0; i < nTargets; ++i) {
            const Target& t = targets[i];
            std::vector<Counting>& rows = counting[size_t(t.kind)];
            std::vector<QHash<QByteArray, int>>& players = byPlayer[size_t(t.kind)];
            if (players.size() <= size_t(keyTeam))
                players.resize(size_t(keyTeam) + 1);
            int index = players[size_t(keyTeam)].value(playerKey, -1);
            if (index < 0) {
                const QString player = trimBlanks(r.str(fSpeler));
                const QString label = cut(!options.cumulative && match.hasTeams ? player + u" ("_s + team + u')'
                                                                                 : player);
                index = byLabel[size_t(t.kind)].value(label, -1);
                if (index < 0) {
                    Counting c;
                    c.label = label;
                    c.uid = nextUid++;
                    index = int(rows.size());
                    byLabel[size_t(t.kind)].insert(label, index);
                    rows.push_back(std::move(c));
                }
                players[size_t(keyTeam)].insert(QByteArray(playerBytes.data(), playerBytes.size()), index);
            }
            Counting& c = rows[size_t(index)];
            c.halves += t.halves;
            // The teams met: a name is one of them when it equals one, case ignored.
            if ((options.cumulative || c.teams.isEmpty()) && teamId != 0 && !team.isEmpty()
                && std::find(c.teamIds.begin(), c.teamIds.end(), teamId) == c.teamIds.end()) {
                c.teamIds.push_back(teamId);
                if (!listHolds(c.teams, team))
                    c.teams.append(team);
            }
            QString uitslag;
            if (withRunningScore(t.kind) && !running.isEmpty())
                uitslag = match.score + u" ("_s + running + u')';
            pending.push_back({c.uid, m, minute, thuisuit, uitslag});
        }
    }

    // The rows as shown: in cumulative mode with their teams, filtered, in display order.
    const QString filterTeam = trimBlanks(options.team);
    for (int k = 0; k < kKinds; ++k) {
        Ranking& ranking = out.lists[size_t(k)];
        ranking.rows.reserve(counting[size_t(k)].size());
        for (Counting& c : counting[size_t(k)]) {
            Row row;
            row.team = cut(c.teams.join(u", "_s));
            row.label = options.cumulative ? cut(trimBlanks(c.label) + u" ("_s + trimBlanks(row.team) + u')')
                                           : c.label;
            row.halves = c.halves;
            row.uid = c.uid;
            row.shown = filterTeam.isEmpty() || row.team.contains(filterTeam, Qt::CaseInsensitive);
            if (row.shown)
                ranking.shownHalves += row.halves;
            ranking.rows.push_back(std::move(row));
        }
        std::stable_sort(ranking.rows.begin(), ranking.rows.end(), [](const Row& a, const Row& b) {
            if (a.halves != b.halves)
                return a.halves > b.halves;
            return compareStored(a.label, b.label) < 0;
        });
    }

    // The events, ordered by row, date (undated first), home team, away team and minute text:
    // the matches ranked once by date and names, then the events by row, match and minute.
    {
        std::vector<int> order(matches.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            const MatchInfo& a = matches[size_t(x)];
            const MatchInfo& b = matches[size_t(y)];
            const qint64 da = a.datum.isValid() ? a.datum.toJulianDay() : std::numeric_limits<qint64>::min();
            const qint64 db = b.datum.isValid() ? b.datum.toJulianDay() : std::numeric_limits<qint64>::min();
            if (da != db)
                return da < db;
            if (const int c = compareStored(a.home, b.home))
                return c < 0;
            return compareStored(a.away, b.away) < 0;
        });
        // Matches with equal dates and names share a rank.
        for (size_t i = 0; i < order.size(); ++i) {
            int rank = int(i);
            if (i > 0) {
                const MatchInfo& a = matches[size_t(order[i - 1])];
                const MatchInfo& b = matches[size_t(order[i])];
                if (a.datum == b.datum && compareStored(a.home, b.home) == 0 && compareStored(a.away, b.away) == 0)
                    rank = matches[size_t(order[i - 1])].rank;
            }
            matches[size_t(order[i])].rank = rank;
        }
    }
    // By row first (a counting sort that keeps the events' order), then within a row, whose
    // events are few, by match and minute.
    std::vector<int> eventOrder(pending.size());
    {
        std::vector<int> start(size_t(nextUid) + 1, 0);
        for (const PendingEvent& p : pending)
            ++start[size_t(p.uid) + 1];
        for (size_t u = 1; u < start.size(); ++u)
            start[u] += start[u - 1];
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (size_t i = 0; i < pending.size(); ++i)
            eventOrder[size_t(fill[size_t(pending[i].uid)]++)] = int(i);
        auto before = [&](int x, int y) {
            const PendingEvent& a = pending[size_t(x)];
            const PendingEvent& b = pending[size_t(y)];
            const int ra = matches[size_t(a.match)].rank;
            const int rb = matches[size_t(b.match)].rank;
            if (ra != rb)
                return ra < rb;
            if (a.minute == b.minute)
                return false;
            return compareStored(minuteTexts.value(a.minute), minuteTexts.value(b.minute)) < 0;
        };
        for (int u = 1; u < nextUid; ++u)
            std::stable_sort(eventOrder.begin() + start[size_t(u)], eventOrder.begin() + start[size_t(u) + 1], before);
    }
    out.events.reserve(pending.size());
    for (int i : eventOrder) {
        const PendingEvent& p = pending[size_t(i)];
        const MatchInfo& match = matches[size_t(p.match)];
        out.events.push_back({p.uid, match.datum, match.home, match.away,
                              (p.uitslag.isEmpty() ? match.score : p.uitslag).left(21),
                              minuteTexts.value(p.minute), p.thuisuit});
    }
    return out;
}

}  // namespace rankings

namespace {

using namespace rankings;

dbf::Schema rankingSchema(int kind)
{
    return {dbf::FieldDef::C(u"cspel"_s, kLabelWidth),
            kind == YellowCards ? dbf::FieldDef::N(u"caant"_s, 6, 1) : dbf::FieldDef::N(u"caant"_s, 4),
            dbf::FieldDef::C(u"cteam"_s, kLabelWidth), dbf::FieldDef::N(u"uid"_s, 8)};
}

dbf::Schema eventsSchema()
{
    return {dbf::FieldDef::N(u"uid"_s, 8),      dbf::FieldDef::D(u"datum"_s),   dbf::FieldDef::C(u"team1"_s, 30),
            dbf::FieldDef::C(u"team2"_s, 30),   dbf::FieldDef::C(u"uitslag"_s, 21), dbf::FieldDef::C(u"minuut"_s, 6),
            dbf::FieldDef::N(u"thuisuit"_s, 1)};
}

}  // namespace

rankings::Result maakcursor5(Database& db, const rankings::Options& options)
{
    Result out = computeRankings(db, options);
    if (!out.built)
        return out;

    using dbf::KeyPart;
    const QString filterTeam = trimBlanks(options.team);
    for (int k = 0; k < kKinds; ++k) {
        auto cursor = dbf::Table::createTemporary(rankingSchema(k));
        cursor->addTag({labelTag(k), {KeyPart::asIs(u"cspel"_s)}});
        // 9999 minus the count, then the label; the yellow cards by their exact count.
        cursor->addTag({displayTag(k),
                        {k == YellowCards ? KeyPart::descending(u"caant"_s, 5, 1) : KeyPart::descending(u"caant"_s, 4),
                         KeyPart::asIs(u"cspel"_s)}});
        const int fSpel = cursor->fieldIndex(u"cspel"_s);
        const int fAant = cursor->fieldIndex(u"caant"_s);
        const int fTeam = cursor->fieldIndex(u"cteam"_s);
        const int fUid = cursor->fieldIndex(u"uid"_s);
        // Written in display order, so that the record order is that of the tag, which is built
        // only when a reader moves through it.
        const std::vector<Row>& listed = out.lists[size_t(k)].rows;
        const auto shown = std::find_if(listed.begin(), listed.end(), [](const Row& r) { return r.shown; });
        const int firstShown = shown == listed.end() ? -1 : int(shown - listed.begin());
        const int firstRec = cursor->appendRecords(int(listed.size()), [&](int i, dbf::RecordValues& v) {
            const Row& r = listed[size_t(i)];
            v.setText(fSpel, r.label);
            v.setNumber(fAant, r.halves / 2.0);
            v.setText(fTeam, r.team);
            v.setNumber(fUid, r.uid);
        });
        const int first = firstShown >= 0 ? firstRec + firstShown : 0;
        if (!filterTeam.isEmpty()) {
            cursor->setFilter([fTeam, filterTeam](const dbf::Row& row) {
                return row.str(fTeam).contains(filterTeam, Qt::CaseInsensitive);
            });
        }
        cursor->setOrder(displayTag(k));
        if (first > 0)
            cursor->go(first);
        else
            cursor->goTop();  // no row is shown: at the end
        db.putTable(cursorName(k), std::move(cursor));
    }

    auto events = dbf::Table::createTemporary(eventsSchema());
    events->addTag({QString::fromLatin1(kEventsTag),
                    {KeyPart::num(u"uid"_s, 8), KeyPart::date(u"datum"_s), KeyPart::asIs(u"team1"_s),
                     KeyPart::asIs(u"team2"_s), KeyPart::asIs(u"minuut"_s)}});
    const int fUid = events->fieldIndex(u"uid"_s);
    const int fDatum = events->fieldIndex(u"datum"_s);
    const int fTeam1 = events->fieldIndex(u"team1"_s);
    const int fTeam2 = events->fieldIndex(u"team2"_s);
    const int fUitslag = events->fieldIndex(u"uitslag"_s);
    const int fMinuut = events->fieldIndex(u"minuut"_s);
    const int fThuisuit = events->fieldIndex(u"thuisuit"_s);
    events->appendRecords(int(out.events.size()), [&](int i, dbf::RecordValues& v) {
        const Event& e = out.events[size_t(i)];
        v.setNumber(fUid, e.uid);
        v.setDate(fDatum, e.datum);
        v.setText(fTeam1, e.team1);
        v.setText(fTeam2, e.team2);
        v.setText(fUitslag, e.uitslag);
        v.setText(fMinuut, e.minuut);
        v.setNumber(fThuisuit, e.thuisuit);
    });
    events->setOrder(QString::fromLatin1(kEventsTag));
    if (events->recCount() > 0)
        events->go(1);
    else
        events->goTop();
    db.putTable(QString::fromLatin1(kEventsCursor), std::move(events));
    return out;
}
