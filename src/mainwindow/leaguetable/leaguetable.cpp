/*
 * Works out a league's standings and can hand them on as an ordered temporary table.
 * computeLeagueTable() reads the rules from `initfile`, takes the rows from the hand-typed table
 * or adds them up from scores and match rows, and ranks them; buildLeagueTable() writes that
 * result into a cursor for the database. Points and goals are carried in tenths, so half points
 * stay whole numbers. The tables are shared: the pointer of `details` is put back afterwards, that
 * of `initfile` stays where the last lookup left it. Further functions give names, zones and
 * colours for showing the table.
 */
#include "leaguetable.h"

#include "base/scoretext.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "base/globalsettings.h"
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kCompetities = QStringLiteral("competities");
const QString kSfile = QStringLiteral("sfile");
const QString kDetails = QStringLiteral("details");
const QString kHandmatig = QStringLiteral("handmatig");

// Keeps a shared table's order and pointer as they were.
class PointerGuard {
public:
    explicit PointerGuard(dbf::Table& t) : m_t(t), m_order(t.order()), m_rec(t.recNo()) {}
    ~PointerGuard()
    {
        // An exception leaving a destructor would end the program, so a failed restore is
        // swallowed.
        try {
            // Order first, then the record, so the pointer ends on the saved record under the
            // saved order.
            if (m_t.order() != m_order)
                m_t.setOrder(m_order);
            // A number past the last record means that the pointer stood at the end of the table;
            // stepping past the bottom brings that state back.
            if (m_rec >= 1 && m_rec <= m_t.recCount())
                m_t.go(m_rec);
            else if (m_rec > m_t.recCount())
                m_t.goBottom(), m_t.skip(1);
        } catch (...) {
        }
    }
private:
    dbf::Table& m_t;
    QString m_order;
    int m_rec;
};

// What the computation needs of one match row.
struct MatchRow {
    QDate datum;
    int speelronde = 0;
    int periode = 0;
    int minder1 = 0;
    int minder2 = 0;
};

bool passes(const LeagueFilter& f, const MatchRow& m)
{
    switch (f.mode) {
    case LeagueFilter::Mode::All:
        return true;
    case LeagueFilter::Mode::UpToDate:
        // An empty date is earlier than every date.
        if (!m.datum.isValid())
            return true;
        return f.date.isValid() && m.datum <= f.date;
    case LeagueFilter::Mode::UpToRound:
        return m.speelronde <= f.round;
    case LeagueFilter::Mode::Period:
        return m.periode == f.period;
    }
    return true;
}

// Away code of the match row: opponent j in the first part, j + 25 in the second.
constexpr int kSecondPart = 25;

// The league's match rows by home team and away code, read by one seek per scheduled match.
class MatchRows {
public:
    MatchRows(dbf::Table& details, int leagueId, int teams)
        : m_teams(teams), m_rows(size_t(teams + 1) * 2 * size_t(teams + 1))
    {
        if (details.recCount() == 0)
            return;
        PointerGuard guard(details);
        const QString tag = QStringLiteral("detidx");
        // The seeks below need the match-key order; the guard, set up before the change, brings
        // the old one back.
        if (details.order().compare(tag, Qt::CaseInsensitive) != 0)
            details.setOrder(tag);
        const int fDatum = details.fieldIndex(QStringLiteral("datum"));
        const int fRonde = details.fieldIndex(QStringLiteral("speelronde"));
        const int fPeriode = details.fieldIndex(QStringLiteral("periode"));
        const int fMinder1 = details.fieldIndex(QStringLiteral("minder1"));
        const int fMinder2 = details.fieldIndex(QStringLiteral("minder2"));
        // One key text, its two team numbers written in place for each match.
        QString key = tabledefs::matchKey(leagueId, 0, 0);
        // The key has 8 characters for the league, 2 for the home team and 2 for the away code. A
        // key of another length is not patched but built anew for each seek.
        const bool patch = key.size() == 12;
        // Numbers under 10 get a leading blank, as in 7 -> " 7" and 32 -> "32"; two digits is the
        // limit.
        auto put2 = [&key](int at, int v) {
            key[at] = v >= 10 ? QChar(u'0' + v / 10) : QChar(u' ');
            key[at + 1] = QChar(u'0' + v % 10);
        };
        for (int h = 1; h <= teams; ++h) {
            if (patch)
                put2(8, h);
            for (int part = 0; part < 2; ++part) {
                for (int a = 1; a <= teams; ++a) {
                    // Opponent 7 is code 7 in the first part and 7 + 25 = 32 in the second.
                    const int code = a + part * kSecondPart;
                    if (patch)
                        put2(10, code);
                    if (!details.seek(patch ? key : tabledefs::matchKey(leagueId, h, code)))
                        continue;
                    const dbf::Row r = details.current();
                    MatchRow m;
                    m.datum = r.date(fDatum);
                    m.speelronde = int(r.num(fRonde));
                    m.periode = int(r.num(fPeriode));
                    m.minder1 = int(r.num(fMinder1));
                    m.minder2 = int(r.num(fMinder2));
                    m_rows[index(h, part, a)] = m;
                }
            }
        }
    }
    const std::optional<MatchRow>& at(int home, int part, int away) const { return m_rows[index(home, part, away)]; }

private:
    // Numbers start at 1, so the slots for team 0 stay unused: 18 teams take 19 x 2 x 19 = 722
    // slots, and the last one, (18, 1, 18), is (18 x 2 + 1) x 19 + 18 = 721. A slot without a
    // match row stays empty.
    size_t index(int h, int part, int a) const { return (size_t(h) * 2 + size_t(part)) * size_t(m_teams + 1) + size_t(a); }
    int m_teams;
    std::vector<std::optional<MatchRow>> m_rows;
};

// A league's settings row, read once.
struct LeagueRules {
    int uitslagen = 1;
    int punten = 1;
    int puntwin = 3;
    int puntgel = 1;
    int puntver = 0;
    int soortcomp = 1;
};

LeagueRules readRules(const dbf::Table& initfile)
{
    LeagueRules r;
    if (initfile.eof())
        return r;
    r.uitslagen = initfile.integer(QStringLiteral("uitslagen"));
    r.punten = initfile.integer(QStringLiteral("punten"));
    r.puntwin = initfile.integer(QStringLiteral("puntwin"));
    r.puntgel = initfile.integer(QStringLiteral("puntgel"));
    r.puntver = initfile.integer(QStringLiteral("puntver"));
    r.soortcomp = initfile.integer(QStringLiteral("soortcomp"));
    return r;
}

// standingsBefore() ends on the record number, so no two rows tie and places run from 1 without
// sharing: teams with equal figures still get, say, 4 and 5.
void rankRows(std::vector<StandingRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), standingsBefore);
    int pos = 0;
    for (StandingRow& r : rows)
        r.position = ++pos;
}

void computeFromHandmatig(Database& db, int leagueId, const dbf::Table& sfile, LeagueTableResult& out)
{
    if (!db.isOpen(kHandmatig))
        return;
    dbf::Table& hand = db.table(kHandmatig);
    QHash<QString, int> own;
    if (sfile.hasField(QStringLiteral("Team"))) {
        const int fTeam = sfile.fieldIndex(QStringLiteral("Team"));
        const int fMy = sfile.fieldIndex(QStringLiteral("myteam"));
        // Read backwards, because a later insert replaces an earlier one under the same name.
        for (int rec = sfile.recCount(); rec >= 1; --rec) {
            const dbf::Row r = sfile.row(rec);
            if (!r.isDeleted())
                own.insert(r.str(fTeam), fMy >= 0 ? int(r.num(fMy)) : 0);  // the first namesake wins
        }
    }
    const int fLeague = hand.fieldIndex(QStringLiteral("competitie"));
    const int fTeam = hand.fieldIndex(QStringLiteral("team"));
    const int fPlayed = hand.fieldIndex(QStringLiteral("wedstrijd"));
    const int fWon = hand.fieldIndex(QStringLiteral("winst"));
    const int fDrawn = hand.fieldIndex(QStringLiteral("gelijk"));
    const int fLost = hand.fieldIndex(QStringLiteral("verlies"));
    const int fPoints = hand.fieldIndex(QStringLiteral("punten"));
    const int fFor = hand.fieldIndex(QStringLiteral("voor"));
    const int fAgainst = hand.fieldIndex(QStringLiteral("tegen"));
    // The league's rows in the order they were added.
    int place = 0;
    for (int rec = 1; rec <= hand.recCount(); ++rec) {
        const dbf::Row r = hand.row(rec);
        if (r.isDeleted() || int(r.num(fLeague)) != leagueId)
            continue;
        StandingRow s;
        // Counts the league's rows and not the records of `handmatig`: buildLeagueTable() needs
        // numbers from 1 without gaps.
        s.rec = ++place;
        s.team = r.str(fTeam);
        s.plainName = s.team;
        s.played = int(r.num(fPlayed));
        s.won = int(r.num(fWon));
        s.drawn = int(r.num(fDrawn));
        s.lost = int(r.num(fLost));
        s.points10 = int(r.num(fPoints)) * 10;
        s.goalsFor10 = int(r.num(fFor)) * 10;
        s.goalsAgainst10 = int(r.num(fAgainst)) * 10;
        s.myteam = own.value(s.team, 0);
        out.rows.push_back(s);
    }
}

void computeFromResults(Database& db, LeagueTableKind kind, const LeagueFilter& filter,
                        const LeagueRules& rules, int leagueId, const dbf::Table& sfile, LeagueTableResult& out)
{
    const int n = sfile.recCount();
    if (n <= 0 || !sfile.hasField(QStringLiteral("Team")))
        return;
    const int fTeam = sfile.fieldIndex(QStringLiteral("Team"));
    const int fMinder = sfile.fieldIndex(QStringLiteral("mindering"));
    const int fMy = sfile.fieldIndex(QStringLiteral("myteam"));

    // Result fields of each record: [part][opponent] -> (host score field, guest score field).
    std::vector<std::array<int, 2>> fields(size_t(2) * size_t(n + 1), {-1, -1});
    // With 18 teams, opponent 3 in the second part has slot 19 + 3 = 22; -1 marks a field the
    // table lacks. Looking the fields up once spares a search by name for each match.
    for (int part = 0; part < 2; ++part)
        for (int a = 1; a <= n; ++a) {
            const auto [hostField, guestField] = tabledefs::scoreFields(a, part == 1);
            fields[size_t(part) * size_t(n + 1) + size_t(a)] = {sfile.fieldIndex(hostField),
                                                                sfile.fieldIndex(guestField)};
        }

    const MatchRows matches(db.details(), leagueId, n);
    const bool home = kind != LeagueTableKind::Away;
    const bool away = kind != LeagueTableKind::Home;
    const int win10 = rules.puntwin * 10, draw10 = rules.puntgel * 10, loss10 = rules.puntver * 10;

    std::vector<StandingRow> rows(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const dbf::Row r = sfile.row(i);
        StandingRow& s = rows[size_t(i - 1)];
        s.rec = i;
        s.team = r.str(fTeam);
        s.plainName = s.team;
        s.myteam = fMy >= 0 ? int(r.num(fMy)) : 0;
        // The correction of the team itself belongs to no match, so it counts in the total table
        // alone and under every filter. It is added with its sign: -3 takes 30 tenths off.
        if (kind == LeagueTableKind::Total && fMinder >= 0) {
            const int m = int(r.num(fMinder));
            if (m != 0) {
                s.points10 += m * 10;
                s.corrections += m;
                // Kept apart from the sum, since +3 and -3 give 0 and the team still has
                // corrections to note.
                s.marked = true;
            }
        }
    }

    // Takes one match from one team's side. A 2.5 to 1.5 win arrives as 25 and 15 and adds 30
    // tenths at 3 points per win; when `punten` is 2 it adds the 25 scored instead, through the
    // separate step below.
    auto count = [&](StandingRow& s, int own10, int other10) {
        ++s.played;
        if (own10 > other10) {
            ++s.won;
            s.points10 += rules.punten == 2 ? 0 : win10;
        } else if (own10 == other10) {
            ++s.drawn;
            s.points10 += rules.punten == 2 ? 0 : draw10;
        } else {
            ++s.lost;
            s.points10 += rules.punten == 2 ? 0 : loss10;
        }
        if (rules.punten == 2)
            s.points10 += own10;
        s.goalsFor10 += own10;
        s.goalsAgainst10 += other10;
    };

    // Every scheduled match once: host h, opponent a, in either part of the schedule. The
    // host's row takes its home side, the opponent's row its away side.
    for (int h = 1; h <= n; ++h) {
        const dbf::Row r = sfile.row(h);
        for (int part = 0; part < 2; ++part)
            for (int a = 1; a <= n; ++a) {
                const std::optional<MatchRow>& m = matches.at(h, part, a);
                // The filter works on the match row. A score without one cannot be tested and
                // counts under every filter.
                if (m && !passes(filter, *m))
                    continue;
                StandingRow& host = rows[size_t(h - 1)];
                StandingRow& guest = rows[size_t(a - 1)];
                // Match corrections come before the look at the score, so they also count for a
                // match not played yet.
                if (m) {
                    if (home && m->minder1 != 0) {
                        host.points10 += m->minder1 * 10;
                        host.corrections += m->minder1;
                        host.marked = true;
                    }
                    if (away && m->minder2 != 0) {
                        guest.points10 += m->minder2 * 10;
                        guest.corrections += m->minder2;
                        guest.marked = true;
                    }
                }
                const std::array<int, 2>& f = fields[size_t(part) * size_t(n + 1) + size_t(a)];
                if (f[0] < 0)
                    continue;
                const QString hostScore = r.str(f[0]);
                // A blank host score means that the match has no result; a score of 0 is text and
                // counts.
                if (hostScore.trimmed().isEmpty())
                    continue;
                const int hs = scoretext::tenths(hostScore);
                const int gs = f[1] >= 0 ? scoretext::tenths(r.str(f[1])) : 0;
                if (home)
                    count(host, hs, gs);
                // The guest's row gets the same scores the other way round, so in the total table
                // the matches won and lost balance over all teams.
                if (away)
                    count(guest, gs, hs);
            }
    }

    // Marked at the end, so plainName keeps the bare name; the ranking that follows does compare
    // the marked one.
    for (StandingRow& s : rows)
        if (s.marked) {
            s.team = markedName(s.team);
            out.footnote = true;
        }
    out.rows = std::move(rows);
}

dbf::Schema cursorSchema(LeagueTableKind kind, bool half)
{
    using dbf::FieldDef;
    dbf::Schema s;
    // Half points need a decimal, so the fields for points, goals and goal difference grow by a
    // character and get one decimal place.
    s << FieldDef::C(QStringLiteral("curteam"), 30) << FieldDef::N(QStringLiteral("curaant"), 2)
      << FieldDef::N(QStringLiteral("curwin"), 2) << FieldDef::N(QStringLiteral("curgel"), 2)
      << FieldDef::N(QStringLiteral("curver"), 2)
      << FieldDef::N(QStringLiteral("curpun"), half ? 4 : 3, half ? 1 : 0)
      << FieldDef::N(QStringLiteral("curvoo"), half ? 5 : 4, half ? 1 : 0)
      << FieldDef::N(QStringLiteral("curteg"), half ? 5 : 4, half ? 1 : 0)
      << FieldDef::N(QStringLiteral("curpos"), 2);
    if (kind == LeagueTableKind::Total)
        s << FieldDef::N(QStringLiteral("curpwin"), 1);
    s << FieldDef::N(QStringLiteral("cursaldo"), half ? 8 : 7, half ? 1 : 0)
      << FieldDef::N(QStringLiteral("myteam"), 1) << FieldDef::N(QStringLiteral("curstraf"), 3)
      << FieldDef::C(QStringLiteral("curplain"), 30);
    return s;
}

QVariant figure(int tenths, bool half)
{
    // 25 tenths become 2.5 with halves and 2 without, as the whole division drops the rest.
    if (half)
        return double(tenths) / 10.0;
    return tenths / 10;
}

}  // namespace

LeagueFilter LeagueFilter::fromList(int position, int period, const QDate& date, int round)
{
    switch (position) {
    case 0:
    case 1:
        return all();
    case 2:
        return upToDate(date);
    case 3:
        return upToRound(round);
    // Whatever is not 0 to 3 asks for a period, so any number of periods can follow the fixed
    // entries.
    default:
        return ofPeriod(period);
    }
}

bool standingsBefore(const StandingRow& a, const StandingRow& b)
{
    // Of two teams with 30 points the one with 14 matches stands above the one with 15; after that
    // goal difference, goals scored and name decide.
    if (a.points10 != b.points10)
        return a.points10 > b.points10;
    if (a.played != b.played)
        return a.played < b.played;
    if (a.goalDiff10() != b.goalDiff10())
        return a.goalDiff10() > b.goalDiff10();
    if (a.goalsFor10 != b.goalsFor10)
        return a.goalsFor10 > b.goalsFor10;
    const int byName = cp1252::compareLower(a.team, b.team);
    if (byName != 0)
        return byName < 0;
    // Namesakes with equal figures fall back on their order in the table, which keeps the sort
    // repeatable.
    return a.rec < b.rec;
}

QString markedName(const QString& team)
{
    QString t = team;
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    // 30 characters is the width of `curteam`; a long name loses the end of the mark rather than
    // its own.
    t = (t + QLatin1String(kCorrectionMark)).left(30);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

QString withoutMark(const QString& name)
{
    const int at = name.indexOf(QLatin1String(kCorrectionMark));
    QString t = at >= 0 ? name.left(at) : name;
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

QString cursorName(LeagueTableKind kind)
{
    switch (kind) {
    case LeagueTableKind::Total: return QStringLiteral("cursor2");
    case LeagueTableKind::Home: return QStringLiteral("cursor3");
    case LeagueTableKind::Away: return QStringLiteral("cursor4");
    }
    return {};
}

QString cursorTag(LeagueTableKind kind)
{
    switch (kind) {
    case LeagueTableKind::Total: return QStringLiteral("cur2sort");
    case LeagueTableKind::Home: return QStringLiteral("cur3sort");
    case LeagueTableKind::Away: return QStringLiteral("cur4sort");
    }
    return {};
}




std::vector<int> leaguePeriods(Database& db, int leagueId)
{
    std::vector<int> periods;
    if (!db.isOpen(kDetails))
        return periods;
    dbf::Table& details = db.details();
    if (details.recCount() == 0)
        return periods;
    PointerGuard guard(details);
    const QString tag = QStringLiteral("detidx");
    const int fLeague = details.fieldIndex(QStringLiteral("competitie"));
    const int fPeriode = details.fieldIndex(QStringLiteral("periode"));
    // Periods 0 to 9 are ticked off here, others go to the list after a search. Rows with 2, 12, 2
    // and 1 leave 12 in the list and 1 and 2 ticked, and the sort gives 1, 2, 12, each once.
    std::array<bool, 10> seen{};
    auto note = [&](const dbf::Row& r) {
        const int p = int(r.num(fPeriode));
        if (p >= 0 && p < int(seen.size()))
            seen[size_t(p)] = true;
        else if (std::find(periods.begin(), periods.end(), p) == periods.end())
            periods.push_back(p);
    };
    if (details.hasTag(tag)) {
        // The league's rows lie together in the match-key order: find the first by its league
        // id and read on while the id holds.
        if (details.order().compare(tag, Qt::CaseInsensitive) != 0)
            details.setOrder(tag);
        // The binary search below relies on these records being in key order, so the order must be
        // set before they are fetched.
        const std::vector<int> recs = details.records();
        // The league id is the first 8 characters of the match key.
        const QString prefix = tabledefs::matchKey(leagueId, 0, 0).left(8);
        // Compares the first 8 characters of a record's key with the league's prefix, which finds
        // the league's first record without reading the others one by one.
        auto first = std::lower_bound(recs.begin(), recs.end(), prefix, [&](int rec, const QString& p) {
            return QStringView(details.keyOf(tag, rec)).left(p.size()) < QStringView(p);
        });
        for (auto it = first; it != recs.end(); ++it) {
            const dbf::Row r = details.row(*it);
            // The first row of another league ends the run; when the league has no rows this
            // happens at once.
            if (int(r.num(fLeague)) != leagueId)
                break;
            note(r);
        }
    } else {
        for (int rec = 1; rec <= details.recCount(); ++rec) {
            const dbf::Row r = details.row(rec);
            if (!r.isDeleted() && int(r.num(fLeague)) == leagueId)
                note(r);
        }
    }
    for (int p = 0; p < int(seen.size()); ++p)
        if (seen[size_t(p)])
            periods.push_back(p);
    std::sort(periods.begin(), periods.end());
    return periods;
}

LeagueTableResult computeLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter)
{
    const int leagueId = db.currentLeagueId();
    // Without a current league an empty result goes back, in which `built` was not set to true.
    if (leagueId == 0)
        return {};
    return computeLeagueTable(db, kind, filter, leagueId, db.sfile());
}

LeagueTableResult computeLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter,
                                     int leagueId, const dbf::Table& teams)
{
    LeagueTableResult out;
    if (leagueId <= 0)
        return out;
    out.built = true;
    out.leagueId = leagueId;

    dbf::Table& init = db.initfile();
    // The program's and the league's settings are rows of the same table with one pointer, so the
    // footnote has to be read before goLeagueRow() moves on.
    if (db.goProgramRow())
        out.footnoteText = init.str(QStringLiteral("bonustekst"));
    LeagueRules rules;
    if (db.goLeagueRow(leagueId))
        rules = readRules(init);
    out.uitslagen = rules.uitslagen;
    out.soortcomp = rules.soortcomp;

    // Hand-typed figures serve the total table alone. Home and away tables are added up from
    // results for such a league too, and the filter has no effect on typed figures.
    if (kind == LeagueTableKind::Total && rules.soortcomp == 2)
        computeFromHandmatig(db, leagueId, teams, out);
    else
        computeFromResults(db, kind, filter, rules, leagueId, teams, out);
    rankRows(out.rows);
    return out;
}

LeagueTableResult buildLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter)
{
    LeagueTableResult out = computeLeagueTable(db, kind, filter);
    if (!out.built)
        return out;
    const bool half = out.uitslagen == 2;
    auto cursor = dbf::Table::createTemporary(cursorSchema(kind, half));
    // The order tag ranks by the position the computation gave, so the cursor's order is the
    // standings order however large the figures grow.
    cursor->addTag({cursorTag(kind), {dbf::KeyPart::num(QStringLiteral("curpos"), 2)}});

    const int fTeam = cursor->fieldIndex(QStringLiteral("curteam"));
    const int fAant = cursor->fieldIndex(QStringLiteral("curaant"));
    const int fWin = cursor->fieldIndex(QStringLiteral("curwin"));
    const int fGel = cursor->fieldIndex(QStringLiteral("curgel"));
    const int fVer = cursor->fieldIndex(QStringLiteral("curver"));
    const int fPun = cursor->fieldIndex(QStringLiteral("curpun"));
    const int fVoo = cursor->fieldIndex(QStringLiteral("curvoo"));
    const int fTeg = cursor->fieldIndex(QStringLiteral("curteg"));
    const int fPos = cursor->fieldIndex(QStringLiteral("curpos"));
    const int fPwin = cursor->fieldIndex(QStringLiteral("curpwin"));
    const int fSaldo = cursor->fieldIndex(QStringLiteral("cursaldo"));
    const int fMy = cursor->fieldIndex(QStringLiteral("myteam"));
    const int fStraf = cursor->fieldIndex(QStringLiteral("curstraf"));
    const int fPlain = cursor->fieldIndex(QStringLiteral("curplain"));

    // Record k of the cursor is row k of the computation (team k, or the k-th hand-typed row).
    std::vector<const StandingRow*> byRec(out.rows.size());
    // The rows come in ranking order; this puts them back in team order. It needs each number from
    // 1 to the row count exactly once, or a pointer stays null and the next loop fails. If team 5
    // leads, record 5 holds `curpos` 1 and comes first through the tag.
    for (const StandingRow& r : out.rows)
        byRec[size_t(r.rec - 1)] = &r;
    for (const StandingRow* r : byRec) {
        const int rec = cursor->appendBlank();
        QList<QPair<int, QVariant>> v{
            {fTeam, r->team},
            {fAant, r->played},
            {fWin, r->won},
            {fGel, r->drawn},
            {fVer, r->lost},
            {fPun, figure(r->points10, half)},
            {fVoo, figure(r->goalsFor10, half)},
            {fTeg, figure(r->goalsAgainst10, half)},
            {fPos, r->position},
            {fSaldo, figure(r->goalDiff10(), half)},
            {fMy, r->myteam},
            {fStraf, r->corrections},
            {fPlain, r->plainName},
        };
        // `curpwin` is a field of the total cursor alone; it starts at 0 here.
        if (fPwin >= 0)
            v.append({fPwin, 0});
        cursor->setValues(rec, v);
    }
    cursor->setOrder(cursorTag(kind));
    cursor->goTop();
    db.putTable(cursorName(kind), std::move(cursor));
    return out;
}

ZonePlaces ZonePlaces::fromRow(const dbf::Row& row)
{
    return {row.integer(u"kampioen"_s), row.integer(u"promotie"_s), row.integer(u"nacomp"_s),
            row.integer(u"degradatie"_s)};
}

Zone zoneOf(int q, int n, const ZonePlaces& p)
{
    // The order of the tests settles overlaps. With 18 teams and 1, 2, 3 and 2 places for
    // champion, promotion, play-off and relegation, place 1 is champion, 2 and 3 promotion, 14 to
    // 16 play-off, 17 and 18 relegation. With 3 teams and 1, 2, 0 and 1 places, place 3 fits both
    // promotion and relegation, and relegation wins as it is tested first.
    if (q <= p.kampioen)
        return Zone::Champion;
    if (q > n - p.degradatie)
        return Zone::Relegation;
    if (q <= p.kampioen + p.promotie)
        return Zone::Promotion;
    if (q > n - p.degradatie - p.nacomp)
        return Zone::PlayOff;
    return Zone::None;
}

// The row passed here must be the program row: fields such as `kampioen` and `promotie` hold
// colours in it, while ZonePlaces::fromRow() reads fields of the same names as numbers of places.
TableColours TableColours::fromRow(const dbf::Row& g)
{
    auto colour = [&g](const QString& field) { return colorFromNumber(g.num(field)); };
    TableColours c;
    c.header = colour(u"kleurkop"_s);
    c.points = colour(u"kleuracht"_s);
    c.periodWinner = colour(u"kleurperio"_s);
    c.champion = colour(u"kampioen"_s);
    c.promotion = colour(u"promotie"_s);
    c.playOff = colour(u"nacomp"_s);
    c.relegation = colour(u"degradatie"_s);
    c.back1 = colour(u"graphback1"_s);
    c.back2 = colour(u"graphback2"_s);
    return c;
}

TableColours TableColours::newRow()
{
    const tabledefs::ProgramColours& n = tabledefs::kNewRowColours;
    TableColours c;
    c.header = colorFromNumber(n.kleurkop);
    c.points = colorFromNumber(n.kleuracht);
    c.periodWinner = colorFromNumber(n.kleurperio);
    c.champion = colorFromNumber(n.kampioen);
    c.promotion = colorFromNumber(n.promotie);
    c.playOff = colorFromNumber(n.nacomp);
    c.relegation = colorFromNumber(n.degradatie);
    c.back1 = colorFromNumber(tabledefs::kDefaultGraphback1);
    c.back2 = colorFromNumber(tabledefs::kDefaultGraphback2);
    return c;
}

TableColours TableColours::ofProgram(const Database& db)
{
    // Moves the pointer of `initfile` despite the const parameter, so a caller that reads the
    // league's row afterwards has to go back to it.
    return db.goProgramRow() ? fromRow(db.initfile().current()) : newRow();
}

QColor TableColours::zone(Zone z) const
{
    switch (z) {
    case Zone::Champion: return champion;
    case Zone::Promotion: return promotion;
    case Zone::PlayOff: return playOff;
    case Zone::Relegation: return relegation;
    case Zone::None: break;
    }
    return Qt::white;
}
