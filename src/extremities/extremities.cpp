/*
 * Gathers league, match and player counts in one pass over the leagues, then picks the highest and
 * lowest of them for the page. compute drives this: Reader fills three working tables, the
 * averages follow once the leagues are read, and Lister turns the chosen records into rows. The
 * flags decide first what is gathered and then what is listed. The order of reading shows on the
 * page, because tied rows follow it or its reverse.
 */
#include "extremities.h"

#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "history/reportframe.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace extremities {

namespace {

constexpr int kGoals = 1;

// A whole number stored from a sum in tenths.
int whole(int tenths)
{
    // Sums stay in tenths until they get here, so fractions add up first: two scores of 2.5 make
    // 50 tenths and give 5, which rounding each score could not.
    return int(reportframe::roundTenths(tenths));
}

// The kind position of an event letter; 0 for none. A penalty (F) is also a goal of its player.
int positionOfLetter(QChar letter)
{
    // The positions do not follow the alphabet: F is 3, D 4, C 5 and E 6. Counts, labels and
    // record numbers are all built on them.
    switch (letter.toUpper().unicode()) {
    case 'A': return kGoals;
    case 'B': return 2;
    case 'F': return 3;
    case 'D': return 4;
    case 'C': return 5;
    case 'E': return 6;
    case 'G': return 7;
    case 'H': return 8;
    default: return 0;
    }
}

bool anyOn(const extremenini::Flags& flags, int from, int to)
{
    for (int n = from; n <= to; ++n)
        if (flags[n - 1])
            return true;
    return false;
}

double twoDecimals(double v)
{
    // 25 goals in 9 matches, 2.777..., become 2.78. Rounding before any comparison makes leagues
    // that print the same average tie.
    return std::round(v * 100.0) / 100.0;
}

QString decimalText(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A team test asked once per name.
class TeamTest {
public:
    explicit TeamTest(const std::function<bool(const QString&)>& test) : m_test(test) {}
    bool active() const { return bool(m_test); }
    bool operator()(const QString& name)
    {
        const auto it = m_known.constFind(name);
        if (it != m_known.constEnd())
            return *it;
        const bool passes = m_test(name);
        m_known.insert(name, passes);
        return passes;
    }

private:
    // Refers to the function in the caller's Filters, which must outlive this object and stay
    // unchanged, since earlier answers are kept in m_known.
    const std::function<bool(const QString&)>& m_test;
    QHash<QString, bool> m_known;
};

// The leagues in the report's order: the active list, then the archive.
std::vector<leaguewalk::League> leaguesToRead(Database& db, bool archiveOnly)
{
    // Two passes over one list put the active leagues first and keep the given order within each
    // part.
    std::vector<leaguewalk::League> all = leaguewalk::leagues(db);
    std::vector<leaguewalk::League> out;
    if (!archiveOnly)
        for (const leaguewalk::League& l : all)
            if (!l.archived)
                out.push_back(l);
    for (const leaguewalk::League& l : all)
        if (l.archived)
            out.push_back(l);
    return out;
}

// Collects the working tables for one compute call. db must stay declared before dreg, and dreg
// before the field indexes: members are initialised in that order and these initialisers read the
// earlier ones.
struct Reader {
    Database& db;
    const extremenini::Flags& flags;
    TeamTest teamTest;
    bool events = false;
    bool matches = false;
    Report report;
    // Holds indexes rather than pointers, because hisspel may move its rows when it grows.
    QHash<QString, int> players;  // lower-case player and league name -> hisspel row

    const dbf::Table& dreg = db.dreg();
    const int fSoort = dreg.fieldIndex(u"soort"_s);
    const int fSpeler = dreg.fieldIndex(u"speler"_s);
    const int fSide = dreg.fieldIndex(u"thuisuit"_s);

    Reader(Database& d, const extremenini::Flags& f, const Filters& filters)
        : db(d), flags(f), teamTest(filters.team), events(countsEvents(f)), matches(collectsMatches(f))
    {
    }

    // The returned reference holds only until the next call, which may add a row and move the
    // vector. A player has a separate row for each league name.
    Hisspel& player(const QString& naam, const QString& compnaam)
    {
        // The separator keeps "ab" with "c" apart from "a" with "bc". Case and outer spaces do not
        // count; the first spelling met is the one shown.
        const QString key = naam.trimmed().toLower() + QChar(0x1f) + compnaam.trimmed().toLower();
        auto it = players.find(key);
        if (it == players.end()) {
            it = players.insert(key, int(report.hisspel.size()));
            report.hisspel.push_back({naam.trimmed(), compnaam, {}});
        }
        return report.hisspel[*it];
    }

    // Fills goals and matches only. Such a league adds no match or player rows and keeps 0 for
    // kinds 2 to 8, so those records pass it over.
    void handEntered(const leaguewalk::League& league, Hiscomp& comp)
    {
        const dbf::Table& hand = db.table(tabledefs::handmatig().openName);
        const int fTeam = hand.fieldIndex(u"team"_s), fWed = hand.fieldIndex(u"wedstrijd"_s),
                  fVoor = hand.fieldIndex(u"voor"_s);
        int goals = 0, played = 0;
        for (int rec : hand.recordsWithKeyPrefix(u"handidx"_s, dbf::numKey(league.id, 8))) {
            const dbf::Row r = hand.row(rec);
            if (teamTest.active() && !teamTest(r.str(fTeam).trimmed()))
                continue;
            goals += int(r.num(fVoor));
            played += int(r.num(fWed));
        }
        // Goals are taken as summed, but matches are halved without a filter: 18 played gives 18 *
        // 5 = 90 tenths, so 9.
        comp.count[kGoals - 1] = goals;
        // Without a team filter every match stands in the rows of both its teams; with one, the
        // passing teams' own matches are counted.
        comp.wed = teamTest.active() ? played : whole(played * 5);
    }

    // Walks the score pairs of the league's table, where row i is the home team and the columns go
    // by opponent. Under a team filter the figures cover that team's matches, goals and events
    // alone.
    void teamTable(const leaguewalk::League& league, const dbf::Table& teams, Hiscomp& comp)
    {
        const int n = teams.recCount();
        const int fTeam = teams.fieldIndex(u"Team"_s);
        std::vector<QString> names(n + 1);
        for (int i = 1; i <= n; ++i)
            names[i] = fTeam >= 0 ? teams.row(i).str(fTeam).trimmed() : QString();

        int team = 0;  // the filtered team's record
        // Only the first record whose name passes is followed. When none does, the league keeps
        // its zeros and no record lists it.
        if (teamTest.active()) {
            for (int i = 1; i <= n && team == 0; ++i)
                if (teamTest(names[i]))
                    team = i;
            if (team == 0)
                return;
        }

        int goalTenths = 0;
        for (int i = 1; i <= n; ++i) {
            const dbf::Row home = teams.row(i);
            // With 10 teams, j = 13 is the second score pair against team 3, and its events are
            // keyed under 3 + 25 = 28.
            for (int j = 1; j <= 2 * n; ++j) {
                const bool second = j > n;
                const int opp = second ? j - n : j;
                if (team && i != team && opp != team)
                    continue;
                const auto fields = tabledefs::scoreFields(opp, second);
                const int fh = teams.fieldIndex(fields.first), fa = teams.fieldIndex(fields.second);
                if (fh < 0 || fa < 0)
                    continue;
                const QString hs = home.str(fh), as = home.str(fa);
                // Must come before the match is counted, or matches without a full score would
                // lower the averages.
                if (scoretext::isBlank(hs) || scoretext::isBlank(as))
                    continue;
                // With a filter one side's goals count: a 3-1 match adds 3 when the team is at
                // home and 1 when it is away. Without a filter it adds 4.
                const bool teamHome = !team || i == team;
                const bool teamAway = !team || opp == team;
                const int ht = scoretext::tenths(hs), at = scoretext::tenths(as);
                ++comp.wed;
                if (teamHome)
                    goalTenths += ht;
                if (teamAway)
                    goalTenths += at;

                Counts matchCount{};
                if (events) {
                    // Matches the event's thuisuit: 1 for the home side, 2 for the away side,
                    // while 0 takes both.
                    const int side = !team ? 0 : (i == team ? 1 : 2);
                    const QString key = tabledefs::matchKey(league.id, i, second ? opp + 25 : opp);
                    for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, key)) {
                        const dbf::Row e = dreg.row(rec);
                        if (side && int(e.num(fSide)) != side)
                            continue;
                        const QString letter = e.str(fSoort).trimmed();
                        const int pos = letter.size() == 1 ? positionOfLetter(letter.at(0)) : 0;
                        if (pos == 0)
                            continue;
                        Hisspel& p = player(e.str(fSpeler), league.name);
                        // Goal events credit the player alone; the goals of league and match come
                        // from the scores.
                        if (pos == kGoals) {
                            ++p.count[0];
                            continue;
                        }
                        // A penalty adds 1 to the player's kinds 3 and 1, but only kind 3 rises
                        // for the league and the match.
                        ++p.count[pos - 1];
                        if (pos == 3)
                            ++p.count[0];  // a penalty is a goal of its player
                        ++comp.count[pos - 1];
                        ++matchCount[pos - 1];
                    }
                }
                if (matches) {
                    Hiswed w;
                    w.compnaam = league.name;
                    w.team1 = names[i];
                    w.team2 = names[opp];
                    w.doelv = whole(ht);
                    w.doelt = whole(at);
                    // Total and margin come from the tenths, not from the rounded scores above, so
                    // they need not agree with those.
                    w.doelvpt = whole(ht + at);
                    w.doelvmt = whole(std::abs(ht - at));
                    w.count = matchCount;
                    report.hiswed.push_back(std::move(w));
                }
            }
        }
        comp.count[kGoals - 1] = whole(goalTenths);
    }
};

// --- Listing ------------------------------------------------------------------------------------

QString cut(const QString& s, int width)
{
    return s.left(width);
}

// Writes rows straight into the report through `out`, so the report must stay in place while
// listing. `group` has to be set before add, which stamps it on the row.
struct Lister {
    Database& db;
    const extremenini::Flags& flags;
    std::array<QString, extremenini::kKinds> kinds;
    std::vector<Hisover>& out;
    QString group;

    bool on(int record) const { return flags[record - 1]; }
    // An empty name hides only kinds 7 and 8, even when their flags are on.
    bool shown(int position) const { return position < extremenini::kKindG || !kinds[position - 1].isEmpty(); }
    QString label(int position, const char* key) const
    {
        return kinds[position - 1] + u" ("_s + translate(db, key) + u")"_s;
    }
    void add(const QString& wat, const QString& wie, const QString& aantal)
    {
        out.push_back({cut(group, 30), cut(wat, 50), cut(wie, 80), cut(aantal, 10)});
    }
};

QString matchWho(const Hiswed& w)
{
    return w.compnaam.trimmed() + u": "_s + w.team1.trimmed() + u" - "_s + w.team2.trimmed() + u" ("_s
        + QString::number(w.doelv) + u"-"_s + QString::number(w.doelt) + u")"_s;
}

// Finds the best value in one pass and lists every league that ties with it in a second. Zero is
// never a record, not even for "Least".
void listLeagues(Lister& l, const std::vector<Hiscomp>& comps)
{
    l.group = translate(l.db, "League");
    for (int k = 1; k <= extremenini::kKinds; ++k) {
        if (!l.shown(k))
            continue;
        for (int part = 0; part < 4; ++part) {
            // Kind 5 gives records 5, 13, 21 and 29 for its four parts.
            const int record = k + 8 * part;
            if (!l.on(record))
                continue;
            static const char* const kKeys[] = {"Most", "Least", "Most per match", "Least per match"};
            const bool perMatch = part >= 2;
            const bool lowest = part % 2 == 1;
            auto value = [&](const Hiscomp& c) { return perMatch ? c.average[k - 1] : double(c.count[k - 1]); };
            auto text = [&](const Hiscomp& c) {
                return perMatch ? decimalText(c.average[k - 1]) : QString::number(c.count[k - 1]);
            };
            const QString wat = l.label(k, kKeys[part]);
            if (lowest) {
                double best = 0;
                bool found = false;
                // The first value other than 0 must replace the starting best of 0, which no
                // positive value could undercut; `found` sees to that.
                for (const Hiscomp& c : comps)
                    if (value(c) != 0 && (!found || value(c) < best)) {
                        best = value(c);
                        found = true;
                    }
                if (!found)
                    continue;
                // Exact comparison of doubles works because best is a copy of one of these values.
                // Lowest ties follow the reading order, highest ties its reverse.
                for (const Hiscomp& c : comps)
                    if (value(c) == best)
                        l.add(wat, c.compnaam.trimmed(), text(c));
            } else {
                double best = 0;
                for (const Hiscomp& c : comps)
                    best = std::max(best, value(c));
                if (best == 0)
                    continue;
                for (auto it = comps.rbegin(); it != comps.rend(); ++it)
                    if (value(*it) == best)
                        l.add(wat, it->compnaam.trimmed(), text(*it));
            }
        }
    }
}

// The matches of `rows` that `take` lets through with the highest value, provided it is not 0,
// from the match read last to the match read first.
void listHighest(Lister& l, const std::vector<Hiswed>& rows, const QString& wat,
                 const std::function<bool(const Hiswed&)>& take, const std::function<int(const Hiswed&)>& value)
{
    int best = 0;
    for (const Hiswed& w : rows)
        if (take(w))
            best = std::max(best, value(w));
    if (best == 0)
        return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (take(*it) && value(*it) == best)
            l.add(wat, matchWho(*it), QString::number(best));
}

// Without a team filter, records 43, 44 and 46 are not listed even when chosen, as goals against
// and losses need a team's point of view. The order of the tests is the order on the page.
void listMatches(Lister& l, const std::vector<Hiswed>& rows, TeamTest& teamTest)
{
    l.group = translate(l.db, "Match");
    const auto all = [](const Hiswed&) { return true; };
    const auto home = [](const Hiswed& w) { return w.doelv; };
    const auto away = [](const Hiswed& w) { return w.doelt; };
    const auto sum = [](const Hiswed& w) { return w.doelvpt; };
    const auto margin = [](const Hiswed& w) { return w.doelvmt; };
    if (!teamTest.active()) {
        if (l.on(41))
            listHighest(l, rows, l.label(kGoals, "Most scored home"), all, home);
        if (l.on(42))
            listHighest(l, rows, l.label(kGoals, "Most scored away"), all, away);
        if (l.on(33))
            listHighest(l, rows, l.label(kGoals, "Most per match"), all, sum);
        if (l.on(45))
            listHighest(l, rows, translate(l.db, "Biggest win"), all, margin);
    } else {
        std::vector<char> atHome(rows.size()), awayTeam(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            atHome[r] = teamTest(rows[r].team1.trimmed());
            awayTeam[r] = teamTest(rows[r].team2.trimmed());
        }
        const Hiswed* first = rows.data();
        // The row number comes from the element's address, so these tests work only on references
        // into `rows`, never on a copy of a match.
        const auto isHome = [&](const Hiswed& w) { return bool(atHome[&w - first]); };
        const auto isAway = [&](const Hiswed& w) { return bool(awayTeam[&w - first]); };
        if (l.on(41))
            listHighest(l, rows, l.label(kGoals, "Most scored home"), isHome, home);
        if (l.on(43))
            listHighest(l, rows, l.label(kGoals, "Most against home"), isHome, away);
        if (l.on(42))
            listHighest(l, rows, l.label(kGoals, "Most scored away"), isAway, away);
        if (l.on(44))
            listHighest(l, rows, l.label(kGoals, "Most against away"), isAway, home);
        if (l.on(33))
            listHighest(l, rows, l.label(kGoals, "Most per match"),
                        [&](const Hiswed& w) { return isHome(w) || isAway(w); }, sum);
        if (l.on(45))
            listHighest(l, rows, translate(l.db, "Biggest win"),
                        [&](const Hiswed& w) {
                            // A 1-4 match is a win by 3 if the away team passes and, for record
                            // 46, a loss by 3 if the home team passes; equal scores are neither.
                            return (isHome(w) && w.doelv > w.doelt) || (isAway(w) && w.doelt > w.doelv);
                        },
                        margin);
        if (l.on(46))
            listHighest(l, rows, translate(l.db, "Biggest loss"),
                        [&](const Hiswed& w) {
                            return (isHome(w) && w.doelv < w.doelt) || (isAway(w) && w.doelt < w.doelv);
                        },
                        margin);
    }
    // Starts at 2 because goals have record 33 above; kind 5 uses record 37. Under a team filter
    // the counts already hold that team's events alone.
    for (int k = 2; k <= extremenini::kKinds; ++k)
        if (l.shown(k) && l.on(32 + k))
            listHighest(l, rows, l.label(k, "Most"), all, [k](const Hiswed& w) { return w.count[k - 1]; });
}

// A row is one player in one league, so counts from different leagues are not added up. Kind 1
// uses record 47, kind 8 record 54.
void listPlayers(Lister& l, const std::vector<Hisspel>& rows)
{
    l.group = translate(l.db, "Player");
    for (int k = 1; k <= extremenini::kKinds; ++k) {
        if (!l.shown(k) || !l.on(46 + k))
            continue;
        int best = 0;
        for (const Hisspel& p : rows)
            best = std::max(best, p.count[k - 1]);
        if (best == 0)
            continue;
        const QString wat = l.label(k, "Most per season");
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (it->count[k - 1] == best)
                l.add(wat, it->compnaam.trimmed() + u": "_s + it->naam.trimmed(), QString::number(best));
    }
}

}  // namespace

bool countsEvents(const extremenini::Flags& flags)
{
    // Left out are 1, 9, 17, 25, 33 and 41 to 46, which need only the scores. Record 47 is in
    // because a player's goals come from events.
    return anyOn(flags, 2, 8) || anyOn(flags, 10, 16) || anyOn(flags, 18, 24) || anyOn(flags, 26, 32)
        || anyOn(flags, 34, 40) || anyOn(flags, 47, 54);
}

bool collectsMatches(const extremenini::Flags& flags)
{
    return anyOn(flags, 33, 46);
}

Report compute(Database& db, const extremenini::Flags& flags, const Filters& filters)
{
    reportframe::ProgressRun progress(db, translate(db, "Calculating extremities..."));
    std::array<QString, extremenini::kKinds> kinds;
    for (int k = 1; k <= extremenini::kKinds; ++k)
        kinds[k - 1] = extremenini::kindName(db, k);

    Reader reader(db, flags, filters);
    {
        const leaguewalk::ListGuard guard(db);
        const std::vector<leaguewalk::League> leagues = leaguesToRead(db, filters.archiveOnly);
        const int total = int(leagues.size());
        int read = 0;
        for (const leaguewalk::League& league : leagues) {
            progress.step(++read, total);
            if (filters.league && !filters.league(league.name))
                continue;
            const std::unique_ptr<dbf::Table> teams = leaguewalk::openLeagueTable(db, league.id);
            if (!teams)
                continue;
            Hiscomp comp;
            comp.compnaam = league.name;
            const int settings = db.leagueRecNo(league.id);
            // A league without a settings row is read from its score table, like one whose
            // soortcomp is not 2.
            const bool hand = settings > 0 && db.initfile().row(settings).integer(u"soortcomp"_s) == 2;
            if (hand)
                reader.handEntered(league, comp);
            else
                reader.teamTable(league, *teams, comp);
            reader.report.hiscomp.push_back(std::move(comp));
        }
    }
    db.goProgramRow();

    // A league without matches keeps averages of 0 and so stays out of the per-match records;
    // dividing by its 0 matches is avoided.
    for (Hiscomp& c : reader.report.hiscomp)
        if (c.wed != 0)
            for (int k = 0; k < extremenini::kKinds; ++k)
                c.average[k] = twoDecimals(double(c.count[k]) / c.wed);
    progress.done();

    Lister lister{db, flags, kinds, reader.report.hisover, {}};
    // These calls fix the order of the groups, and body relies on the rows of a group standing
    // together.
    listLeagues(lister, reader.report.hiscomp);
    listMatches(lister, reader.report.hiswed, reader.teamTest);
    listPlayers(lister, reader.report.hisspel);
    // A member is not moved implicitly on return; without std::move the four vectors would be
    // copied.
    return std::move(reader.report);
}

QStringList body(const std::vector<Hisover>& rows)
{
    const HtmlEntities html;
    QStringList lines;
    lines << u"<table class='tabel'>"_s;
    QString group;
    bool first = true;
    for (const Hisover& r : rows) {
        // A heading is due when the group changes; `first` forces one for the opening row even if
        // its group name is empty like the starting value.
        if (first || r.soort != group)
            lines << u"<tr class='tabelkop'><td colspan=3>"_s + html.Encode(r.soort.trimmed()) + u"</td></tr>"_s;
        first = false;
        group = r.soort;
        lines << u"<tr><td class='hexl'>"_s + html.Encode(r.wat.trimmed()) + u"</td>"_s + u"<td class='hexl'>"_s
                + html.Encode(r.wie.trimmed()) + u"</td>"_s + u"<td class='hexk'>"_s + html.Encode(r.aantal.trimmed())
                + u"</td></tr>"_s;
    }
    lines << u"</table><br>"_s;
    return lines;
}

QString extremitiesReport(Database& db, const reportframe::Filters& filters, bool archiveOnly,
                          reportframe::Output out)
{
    const QString title = translate(db, "Extremities");
    const std::optional<extremenini::Flags> stored = extremenini::readFile(db);
    // Only a file that was read and holds no choice stops the report; with no file `stored` is
    // empty and every record runs.
    if (stored && std::none_of(stored->begin(), stored->end(), [](bool on) { return on; })) {
        if (db.prompter)
            db.prompter->message(translate(db, "No selection is made."), title, Prompter::Icon::Exclamation);
        return {};
    }
    // The tests below capture `aliases` and `filters` by reference, so both must live until
    // compute returns.
    const reportframe::Aliases aliases(db);
    Filters f;
    f.archiveOnly = archiveOnly;
    f.league = [&](const QString& name) { return filters.league.passes(name); };
    // Without a team f.team stays empty, which turns TeamTest off; a function that passed every
    // name would still count as a filter and change the figures.
    if (!filters.team.isEmpty())
        f.team = [&](const QString& name) { return reportframe::teamTest(aliases, filters.team, name); };
    const Report r = compute(db, stored ? *stored : extremenini::selection(db), f);
    return reportframe::output(db, {title, title, title}, r.hisover.empty(), body(r.hisover), out);
}

}  // namespace extremities
