/*
 * Counts the results, match rows and events of the current league into the table and labels of a
 * drawing. build picks the builder by subject: maaklijn walks the matches that gfx1 collected and
 * sorted, while maaklijn2 and maaklijn3 hand a counting function to periodDrawing. Each builder
 * ends in finish, which adds texts, team names and series colours. The caller must have the
 * league's table open and its rows current in competities and initfile. Random row colours are
 * drawn before those of the series, so a repeatable ColourSource gives the same drawing only while
 * that order stays.
 */
#include "chartseries.h"

#include "base/roundlimit.h"
#include "base/scoretext.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/leaguefile.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace chartseries {

namespace {

class SystemColours : public ColourSource {
public:
    // bounded leaves out its upper end, so hi + 1 is passed; the 64-bit type keeps that sum from
    // overflowing when hi is the largest int.
    int between(int lo, int hi) override { return int(QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1)); }
};

// The away code of a second-part match.
constexpr int kSecondPart = 25;
// The highest colour number drawn for a series without a club colour: RGB(100,175,213).
constexpr int kSeriesColourMax = tabledefs::rgb(100, 175, 213);
constexpr int kRowColourMin = 255;
constexpr int kRowColourMax = 16700000;

struct SubjectDef {
    const char* entry;
    const char* subtitle;
    const char* axis;
};
constexpr SubjectDef kSubjectDefs[kSubjects] = {
    {"Win/Loss", "Wins/Losses", "Matches"},
    {"Points", "Points", "Matches"},
    {"Total wins", "Total wins", "Teams"},
    {"Total draws", "Total draws", "Teams"},
    {"Total losses", "Total losses", "Teams"},
    {"Goals scored/period", "Goals scored", "Periods"},
    {"Goals against/period", "Goals against", "Periods"},
    {"Match won/period", "Match won", "Periods"},
};

const SubjectDef& subjectDef(int s)
{
    // A subject outside 1..8 takes the nearest entry: 0 reads as 1 and 9 as 8.
    return kSubjectDefs[std::clamp(s, 1, kSubjects) - 1];
}

// The league's team table with the field numbers of its scores.
struct TeamTable {
    const dbf::Table* sfile = nullptr;
    int n = 0;
    int uitslagen = 1;
    // [part][opponent]: the home and away score fields in a home team's record; -1 where absent.
    std::vector<std::array<int, 2>> fields;

    explicit TeamTable(Database& db)
    {
        // Without an open league table n stays 0 and sfile null. Callers compare their team number
        // with n first, which keeps scores() from being reached in that state.
        if (!db.isOpen(tabledefs::kLeagueOpenName))
            return;
        sfile = &db.sfile();
        n = sfile->recCount();
        fields.assign(size_t(2) * size_t(n + 1), {-1, -1});
        for (int part = 0; part < 2; ++part)
            for (int a = 1; a <= n; ++a) {
                const auto f = tabledefs::scoreFields(a, part == 1);
                fields[index(part, a)] = {sfile->fieldIndex(f.first), sfile->fieldIndex(f.second)};
            }
        if (!db.initfile().eof())
            uitslagen = db.initfile().integer(u"uitslagen"_s);
    }
    // Each part has n + 1 slots, so team numbers serve as indexes and slot 0 stays unused. With 18
    // teams, part 1 and opponent 3 give 19 + 3 = 22.
    size_t index(int part, int a) const { return size_t(part) * size_t(n + 1) + size_t(a); }
    // The two score texts of home team h against a in `part`; false when the table lacks them.
    bool scores(int h, int part, int a, QString& home, QString& away) const
    {
        const auto& f = fields[index(part, a)];
        if (f[0] < 0 || f[1] < 0)
            return false;
        const dbf::Row r = sfile->row(h);
        if (r.isDeleted())
            return false;
        home = r.str(f[0]);
        away = r.str(f[1]);
        return true;
    }
};

int leagueId(Database& db)
{
    return db.currentLeagueId();
}

// The running score "h - a" of an event; false when it holds none.
bool runningScore(const QString& doelpunt, double& home, double& away)
{
    // Splits at the first dash: "2 - 1" gives 2 and 1. The outputs are left alone when either side
    // is empty, so they hold a score only after true.
    const qsizetype dash = doelpunt.indexOf(u'-');
    if (dash < 0)
        return false;
    const QString h = doelpunt.left(dash).trimmed();
    const QString a = doelpunt.mid(dash + 1).trimmed();
    if (h.isEmpty() || a.isEmpty())
        return false;
    home = scoretext::value(h);
    away = scoretext::value(a);
    return true;
}

// A team of the league by its number in a match key: 1..n, an away code also 26..25+n.
bool inRange(int code, int n, bool away)
{
    // With 18 teams an away code of 26 to 43 is a second-part match; 19 to 25 are rejected on
    // either side.
    if (code >= 1 && code <= n)
        return true;
    return away && code > kSecondPart && code <= kSecondPart + n;
}

// Takes one random number per row, in row order. Legends count from 1, so the row at index 0 reads
// as number 1; a negative count gives no rows.
std::vector<SeriesRow> emptyRows(int count, const QString& legendWord, ColourSource& random)
{
    std::vector<SeriesRow> rows(size_t(std::max(count, 0)));
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].legend = legendWord + u' ' + QString::number(i + 1);
        rows[i].color = random.between(kRowColourMin, kRowColourMax);
    }
    return rows;
}

QString teamName(Database& db, int t)
{
    if (!db.isOpen(tabledefs::kLeagueOpenName))
        return {};
    const dbf::Table& sfile = db.sfile();
    // Team 0, a box without a team, ends here with an empty name.
    if (t < 1 || t > sfile.recCount())
        return {};
    return sfile.row(t).str(u"Team"_s);
}

// The texts, names and colours every builder gives its drawing.
void finish(Database& db, Drawing& d, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random)
{
    d.title = db.competities().recCount() > 0 && !db.competities().eof()
                  ? db.competities().str(u"cNaam"_s).trimmed()
                  : QString();
    const SubjectDef& s = subjectDef(c.subject);
    d.subtitle = translate(db, s.subtitle);
    d.xAxis = translate(db, s.axis);
    d.yAxis = translate(db, u"Number"_s);
    d.subtitleColour = QColor(255, 0, 0);
    for (int i = 0; i < kSeries; ++i) {
        // Series 1 keeps its name whatever its tick says; a hidden series 2 or 3 gets an empty
        // one.
        const bool named = i == 0 || c.shown[size_t(i)];
        d.names[size_t(i)] = named ? teamName(db, c.teams[size_t(i)]) : QString();
        // A negative club colour means none. A random number is taken only then, so the number of
        // draws depends on kleur.
        d.colours[size_t(i)] = kleur[size_t(i)] >= 0 ? kleur[size_t(i)] : random.between(0, kSeriesColourMax);
    }
}

}  // namespace

std::unique_ptr<ColourSource> systemColours()
{
    return std::make_unique<SystemColours>();
}

QColor colourOf(int number)
{
    // Red is in the lowest byte: 14004068 is 100 + 256 * 175 + 65536 * 213 and gives
    // RGB(100,175,213).
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

QString subjectText(int s) { return QLatin1String(subjectDef(s).entry); }
QString subjectSubtitle(int s) { return QLatin1String(subjectDef(s).subtitle); }
QString subjectAxis(int s) { return QLatin1String(subjectDef(s).axis); }

QString kindText(int kind)
{
    static const char* const texts[] = {"Lines", "Area", "Bars", "Multi Bars", "Stacked Bars", "Stacked Areas",
                                        "3D Bars", "Horiz. Bars", "Horiz. Multibars", "Horiz. Stacked Bars"};
    return kind >= 5 && kind <= 14 ? QLatin1String(texts[kind - 5]) : QString();
}

std::vector<int> kindsOf(int subject)
{
    // The numbers are those of kindText. Subjects 3 to 5 fill a single row of the table and are
    // offered bar kinds only.
    switch (subject) {
    case 1:
        return {5};
    case 2:
        return {5, 6};
    case 3:
    case 4:
    case 5:
        return {8, 9, 11, 13, 14};
    default:
        return {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    }
}

int keptKind(const std::vector<int>& newKinds, const QString& shownText, const std::function<QString(int)>& textOf)
{
    // Kinds are matched by their visible text, so textOf must give texts in the same language as
    // shownText. An empty list falls back to kind 5.
    for (int k : newKinds)
        if (textOf(k) == shownText)
            return k;
    return newKinds.empty() ? 5 : newKinds.front();
}

// --- Bounds --------------------------------------------------------------------------------

std::array<int, kBounds> defaultBounds(int speeltijd)
{
    // A sixth of the match, rounded, and its multiples: 13, 26, 39, 52, 65 for 80 minutes.
    const int sixth = int(std::lround(speeltijd / 6.0));
    // A length of 45 gives 7.5, rounded to 8, and so 8, 16, 24, 32, 40. Below 3 minutes the sixth
    // rounds to 0 and all bounds become 0.
    std::array<int, kBounds> b{};
    for (int k = 1; k <= kBounds; ++k)
        b[size_t(k - 1)] = k * sixth;
    return b;
}

int periodOf(int m, const std::array<int, kBounds>& bounds)
{
    // A bound is the first minute of the next period: with 15 and 30 as the first two, minute 14
    // is in period 1 and minute 15 in period 2. The first bound above m wins, so the bounds must
    // ascend.
    for (int k = 0; k < kBounds; ++k)
        if (m < bounds[size_t(k)])
            return k + 1;
    return kPeriods;
}

// --- Team boxes ------------------------------------------------------------------------------

std::array<int, kSeries> defaultTeams(const std::vector<int>& myteam)
{
    const int n = int(myteam.size());
    std::array<int, kSeries> box{};
    // Own teams fill the boxes first, in team order; the steps below fill what is left with other
    // teams. Flags 0, 1, 0, 1 give boxes 2 and 4, after which box 3 gets team 1.
    size_t own = 0;
    for (int k = 1; k <= n && own < kSeries; ++k)
        if (myteam[size_t(k - 1)] == 1)
            box[own++] = k;
    if (box[0] == 0 && n >= 1)
        box[0] = 1;
    // Box 2 is empty only with at most one own team, so avoiding box 1 is enough: own team 2 alone
    // gives 2, 1.
    if (box[1] == 0 && n >= 2)
        box[1] = box[0] == 2 ? 1 : 2;
    if (box[2] == 0 && n > 2)
        for (int k = 1; k <= n; ++k)
            if (k != box[0] && k != box[1]) {
                box[2] = k;
                break;
            }
    return box;
}

// --- Series ----------------------------------------------------------------------------------

int rounds(Database& db)
{
    const dbf::Table& init = db.initfile();
    const int schemanr = init.eof() ? 0 : init.integer(u"schemanr"_s);
    const int halfdubbel = init.eof() ? 1 : init.integer(u"halfdubbel"_s);
    return roundlimit::ofLeague(db, db.nAantalTeams, schemanr, halfdubbel);
}

// Collects home matches from t's own record and away matches from the records of the home teams,
// then sorts them by date. Matches with a blank score on either side are left out. The running
// subjects depend on this order, the totals only on the results.
std::vector<Gfx1Row> gfx1(Database& db, int t)
{
    std::vector<Gfx1Row> rows;
    const TeamTable tt(db);
    if (t < 1 || t > tt.n)
        return rows;
    const int id = leagueId(db);
    const dbf::Table& details = db.details();
    const QDate today = db.today();
    // Takes t's score first, so the away loop below passes the two scores swapped and a win is 2
    // in both cases.
    auto add = [&](int home, int awayCode, const QString& own, const QString& other) {
        const double a = scoretext::value(own), b = scoretext::value(other);
        Gfx1Row r;
        r.curuitslag = a > b ? 2 : a == b ? 1 : 0;
        const int rec = details.find(u"detidx"_s, tabledefs::matchKey(id, home, awayCode));
        if (rec > 0) {
            const dbf::Row m = details.row(rec);
            r.curronde = m.integer(u"speelronde"_s);
            r.curdatum = m.date(u"datum"_s);
        }
        // A match without a row in details, or with an invalid date there, counts as played today
        // and so sorts behind those with earlier dates. Without a row its round stays 1.
        if (!r.curdatum.isValid())
            r.curdatum = today;
        rows.push_back(r);
    };
    QString h, a;
    // At home: the first part of the schedule, then the second.
    for (int part = 0; part < 2; ++part)
        for (int j = 1; j <= tt.n; ++j)
            if (tt.scores(t, part, j, h, a) && !scoretext::isBlank(h) && !scoretext::isBlank(a))
                add(t, j + part * kSecondPart, h, a);
    // Away: in every record, its first-part match against t, then its second-part one.
    for (int r = 1; r <= tt.n; ++r)
        for (int part = 0; part < 2; ++part)
            if (tt.scores(r, part, t, h, a) && !scoretext::isBlank(h) && !scoretext::isBlank(a))
                add(r, t + part * kSecondPart, a, h);
    // The sort must be stable: matches equal in date, round and result keep the order in which
    // they were collected.
    std::stable_sort(rows.begin(), rows.end(), [](const Gfx1Row& x, const Gfx1Row& y) {
        if (x.curdatum != y.curdatum)
            return x.curdatum < y.curdatum;
        if (x.curronde != y.curronde)
            return x.curronde < y.curronde;
        return x.curuitslag < y.curuitslag;
    });
    return rows;
}

Gfx2Row goalsPerPeriod(Database& db, int t, bool against, const std::array<int, kBounds>& bounds)
{
    Gfx2Row counts{};
    const int n = db.isOpen(tabledefs::kLeagueOpenName) ? db.sfile().recCount() : 0;
    if (t < 1 || t > n)
        return counts;
    const dbf::Table& dreg = db.dreg();
    const int fTeam1 = dreg.fieldIndex(u"team1"_s);
    const int fTeam2 = dreg.fieldIndex(u"team2"_s);
    const int fSoort = dreg.fieldIndex(u"soort"_s);
    const int fSide = dreg.fieldIndex(u"thuisuit"_s);
    const int fMinuut = dreg.fieldIndex(u"minuut"_s);
    // The loop does not check the league itself; it relies on these first 8 characters of the key
    // to select the league's events.
    const QString prefix = tabledefs::matchKey(leagueId(db), 0, 0).left(8);
    for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, prefix)) {
        const dbf::Row r = dreg.row(rec);
        const int team1 = int(r.num(fTeam1));
        const int team2 = int(r.num(fTeam2));
        // An extra match (team2 0) never counts; nor a row of a team the league does not have.
        if (team2 == 0 || !inRange(team1, n, false) || !inRange(team2, n, true))
            continue;
        // Uses the coding of thuisuit, 1 for home and 2 for away, so the two can be compared
        // directly below.
        int side = 0;
        if (team1 == t)
            side = 1;
        else if (team2 == t || team2 == t + kSecondPart)
            side = 2;
        else
            continue;
        const QString kind = r.str(fSoort).trimmed();
        const bool goal = kind == u"A"_s || kind == u"F"_s;
        const bool ownGoal = kind == u"B"_s;
        if (!goal && !ownGoal)
            continue;
        const bool ownSide = int(r.num(fSide)) == side;
        // Kinds A and F count for the side in the row, kind B for the other side. A B row with the
        // opponent's side is therefore a goal for t.
        const bool forT = goal ? ownSide : !ownSide;
        // With against false the goals for t pass, with against true the others. The period
        // follows from minuut alone; minuutbles is not added here, unlike in wonPerPeriod.
        if (forT != against)
            ++counts[size_t(periodOf(int(r.num(fMinuut)), bounds) - 1)];
    }
    return counts;
}

// Puts each won match in the period in which the winner's running score reached one more than the
// loser's final score. A win without a usable event is counted in no period, so the six counters
// can add up to less than the number of wins.
Gfx2Row wonPerPeriod(Database& db, int t, const std::array<int, kBounds>& bounds)
{
    Gfx2Row counts{};
    const TeamTable tt(db);
    if (t < 1 || t > tt.n)
        return counts;
    const int id = leagueId(db);
    const dbf::Table& dreg = db.dreg();
    const int fMinuut = dreg.fieldIndex(u"minuut"_s);
    const int fBles = dreg.fieldIndex(u"minuutbles"_s);
    const int fDoelpunt = dreg.fieldIndex(u"doelpunt"_s);
    // The won match (home, awayCode), the winner's and the loser's score, the winner at home.
    auto count = [&](int home, int awayCode, double loser, bool homeWon) {
        // -1 means that no deciding event has been found yet.
        int best = -1;
        for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, tabledefs::matchKey(id, home, awayCode))) {
            const dbf::Row r = dreg.row(rec);
            if (r.num(fMinuut) <= 0)
                continue;
            double h = 0, a = 0;
            if (!runningScore(r.str(fDoelpunt), h, a))
                continue;
            // After a final score of 3 - 1 the winner must stand at 2. Events at 2 - 0 in minute
            // 30 and 2 - 1 in minute 50 both qualify, which is why the earliest time is kept:
            // minute 30.
            if ((homeWon ? h : a) != loser + 1)
                continue;
            const int time = int(r.num(fMinuut)) + int(r.num(fBles));
            if (best < 0 || time < best)
                best = time;
        }
        if (best >= 0)
            ++counts[size_t(periodOf(best, bounds) - 1)];
    };
    QString h, a;
    for (int j = 1; j <= tt.n; ++j)
        for (int part = 0; part < 2; ++part)
            if (tt.scores(t, part, j, h, a) && scoretext::value(h) > scoretext::value(a))
                count(t, j + part * kSecondPart, scoretext::value(a), true);
    for (int r = 1; r <= tt.n; ++r) {
        // The first loop has already read t's own record.
        if (r == t)
            continue;
        for (int part = 0; part < 2; ++part)
            if (tt.scores(r, part, t, h, a) && scoretext::value(h) < scoretext::value(a))
                count(r, t + part * kSecondPart, scoretext::value(h), false);
    }
    return counts;
}


Drawing build(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random)
{
    if (c.subject <= 5)
        return ::maaklijn(db, c, kleur, random);
    if (c.subject <= 7)
        return ::maaklijn2(db, c, kleur, random);
    return ::maaklijn3(db, c, kleur, random);
}

QString proposedPicture(const QString& bespad, const QString& cNaam, int subject)
{
    // The league file's name is the league name cleaned by the same rule, with its extension.
    QString base = leagueFileName(cNaam);
    // Cuts off the extension, which must be four characters with its dot. Subject 2 then ends the
    // name in "_2.png".
    base.chop(4);
    return fixedtext::joinPath(bespad.trimmed(), (base + u'_' + QString::number(subject) + u".png"_s).toLower());
}

}  // namespace chartseries

using namespace chartseries;

namespace {

// Calls count once for each series that is built, with its team number. A hidden series is not
// computed and its column stays 0; team 0 also gives zeros, since both counting functions reject
// it.
Drawing periodDrawing(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random,
                      const std::function<Gfx2Row(int)>& count)
{
    Drawing d;
    d.rows = emptyRows(kPeriods, translate(db, u"Period"_s), random);
    d.built = {true, c.shown[1], c.box3Enabled && c.shown[2]};
    for (size_t s = 0; s < kSeries; ++s) {
        if (!d.built[s])
            continue;
        const Gfx2Row g = count(c.teams[s]);
        for (size_t p = 0; p < kPeriods; ++p)
            d.rows[p].chart[s] = g[p];
    }
    finish(db, d, c, kleur, random);
    return d;
}

}  // namespace

void spinnerz(Bounds& b)
{
    auto& v = b.value;
    // The order of the passes matters: cap, push up, then derive enabled and lower from the final
    // values. A bound above 999 comes back to 999 once its predecessor is below 999. If bounds 4
    // and 5 stand at 999 and 1000 and bound 4 is lowered to 600, bound 5 becomes 999, gets its
    // upper limit and is enabled again.
    for (size_t k = 1; k < kBounds; ++k)
        if (v[k - 1] < kBoundLimit && v[k] > kBoundLimit) {
            v[k] = kBoundLimit;
            b.upper[k] = kBoundLimit;
        }
    // One pass is enough because each bound is compared with a predecessor already corrected: 50,
    // 30, 45, 60, 75 becomes 50, 51, 52, 60, 75. Behind 999 this gives 1000, which the next pass
    // disables.
    for (size_t k = 1; k < kBounds; ++k)
        if (v[k - 1] >= v[k])
            v[k] = v[k - 1] + 1;
    for (size_t k = 1; k < kBounds; ++k)
        b.enabled[k] = v[k] <= kBoundLimit;
    for (size_t k = 1; k < kBounds; ++k)
        b.lower[k] = v[k - 1] + 1;
}

Drawing maaklijn(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random)
{
    Drawing d;
    const bool running = c.subject <= 2;
    const int R = rounds(db);
    // The running subjects have an extra row 0 that stays 0 as the starting point, so match k
    // lands in row k. The totals need one row.
    d.rows = emptyRows(running ? R + 1 : 1, translate(db, u"Matches"_s), random);
    const dbf::Table& init = db.initfile();
    const int puntwin = init.eof() ? 3 : init.integer(u"puntwin"_s);
    const int puntgel = init.eof() ? 1 : init.integer(u"puntgel"_s);
    const int puntver = init.eof() ? 0 : init.integer(u"puntver"_s);
    const auto& box = c.teams;
    d.built[0] = true;
    // Three equal boxes build series 1 alone. Series 3 also needs a team that differs from both
    // others.
    d.built[1] = !(box[0] == box[1] && box[1] == box[2]);
    d.built[2] = d.built[1] && c.box3Enabled && box[2] != box[0] && box[2] != box[1];
    for (size_t s = 0; s < kSeries; ++s) {
        if (!d.built[s])
            continue;
        int v = 0;
        size_t k = 0;
        for (const Gfx1Row& m : gfx1(db, box[s])) {
            switch (c.subject) {
            // The balance goes up by 1 for a win and down by 1 for a loss: win, draw, loss gives
            // 1, 1, 0.
            case 1: v += m.curuitslag == 2 ? 1 : m.curuitslag == 1 ? 0 : -1; break;
            case 2: v += m.curuitslag == 2 ? puntwin : m.curuitslag == 1 ? puntgel : puntver; break;
            case 3: v += m.curuitslag == 2 ? 1 : 0; break;
            case 4: v += m.curuitslag == 1 ? 1 : 0; break;
            default: v += m.curuitslag == 0 ? 1 : 0; break;
            }
            ++k;
            // Matches beyond the number of rounds have no row; the check keeps them from being
            // written past the end of the table.
            if (running && k < d.rows.size())
                d.rows[k].chart[s] = v;
        }
        if (running)
            for (size_t r = k + 1; r < d.rows.size(); ++r)
                d.rows[r].chart[s] = v;
        else
            d.rows[0].chart[s] = v;
    }
    // Hidden series are computed first and cleared here, so built can be true for a column of
    // zeros.
    for (size_t s = 1; s < kSeries; ++s)
        if (!c.shown[s])
            for (SeriesRow& r : d.rows)
                r.chart[s] = 0;
    finish(db, d, c, kleur, random);
    return d;
}

Drawing maaklijn2(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random)
{
    Choices own = c;
    // Replaces the caller's box3Enabled by the league's own team count; maaklijn uses the flag as
    // given.
    own.box3Enabled = db.nAantalTeams > 2;
    return periodDrawing(db, own, kleur, random,
                         [&](int t) { return goalsPerPeriod(db, t, c.subject == 7, c.bounds); });
}

Drawing maaklijn3(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random)
{
    Choices own = c;
    own.box3Enabled = db.nAantalTeams > 2;
    return periodDrawing(db, own, kleur, random, [&](int t) { return wonPerPeriod(db, t, c.bounds); });
}

