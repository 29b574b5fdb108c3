/*
 * Builds the all-time table and writes it as a page. compute adds up the standings of each league
 * per plain team name, lets fold merge the aliases, and only then sets points, order and
 * positions, since all three depend on the merged sums. Goals and points are carried in tenths so
 * that halves stay exact, and figure turns them into text at the end. report runs these steps and
 * passes the finished body to output.
 */
#include "alltime.h"

#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reportframe;

namespace alltime {

namespace {

// A running sum in tenths, rounded to a whole number after each league in "Full points".
void add(qint64& sum10, qint64 figure10, Precision p)
{
    // Rounding at each step makes the result depend on the separate leagues: 2.5 goals in each of
    // two leagues go 25 to 30, then 55 to 60, which is 6 and not 5.
    sum10 += figure10;
    if (p == Precision::Full)
        sum10 = roundTenths(sum10) * 10;
}

// Points and position are left out on purpose: compute sets both after the folding, so a value
// added here would be overwritten.
void addRow(Row& to, const Row& from)
{
    to.curaant += from.curaant;
    to.curwin += from.curwin;
    to.curgel += from.curgel;
    to.curver += from.curver;
    to.curvoo10 += from.curvoo10;
    to.curteg10 += from.curteg10;
}

// Ranks by points, then fewer matches played, goal difference, goals scored and finally the name.
// With 30 points each, a team with 12 matches comes before one with 15, whatever their goals.
bool before(const Row& a, const Row& b)
{
    if (a.curpun10 != b.curpun10)
        return a.curpun10 > b.curpun10;
    if (a.curaant != b.curaant)
        return a.curaant < b.curaant;
    if (a.cursaldo10() != b.cursaldo10())
        return a.cursaldo10() > b.cursaldo10();
    if (a.curvoo10 != b.curvoo10)
        return a.curvoo10 > b.curvoo10;
    return a.curteam.toLower() < b.curteam.toLower();
}

QString figure(qint64 tenths, Precision p)
{
    return p == Precision::Full ? whole(roundTenths(tenths)) : tenthsText(tenths);
}

}  // namespace

void fold(std::vector<Row>& rows, const Aliases& aliases)
{
    // The first name an alias row folds a name into, or empty.
    auto target = [&](const QString& name) -> QString {
        const QString key = aliasKey(name);
        if (key.isEmpty())
            return {};
        // A row whose first name is this very name is skipped, so a name repeated among its own
        // aliases does not fold into itself. The search then goes on with the later rows.
        for (const AliasRow& r : aliases.rows()) {
            if (aliasKey(r[0]) == key)
                continue;
            for (int k = 1; k < kAliasNames; ++k)
                if (aliasKey(r[size_t(k)]) == key)
                    return r[0];
        }
        return {};
    };
    auto finalTarget = [&](const QString& name) -> QString {
        // The starting name counts as seen, so a loop of aliases cannot run forever. With A
        // folding into B and B into C, A ends at C; an empty result means the row stays where it
        // is.
        QSet<QString> seen{aliasKey(name)};
        QString at;
        for (QString t = target(name); !t.isEmpty() && !seen.contains(aliasKey(t)); t = target(t)) {
            seen.insert(aliasKey(t));
            at = t;
        }
        return at;
    };

    // Rows that stay are separated first, so a moved row finds its target even when that target
    // comes later in the input.
    std::vector<Row> kept;
    std::vector<std::pair<QString, Row>> moved;
    for (const Row& r : rows) {
        const QString t = finalTarget(r.curteam);
        if (t.isEmpty())
            kept.push_back(r);
        else
            moved.emplace_back(t, r);
    }
    // Holds indexes and not pointers, because kept may grow and reallocate while the moved rows
    // are added.
    QHash<QString, size_t> at;
    for (size_t i = 0; i < kept.size(); ++i)
        at.insert(kept[i].curteam, i);
    for (const auto& [name, r] : moved) {
        auto it = at.constFind(name);
        if (it == at.constEnd()) {
            Row n;
            n.curteam = name;
            kept.push_back(n);
            it = at.insert(name, kept.size() - 1);
        }
        addRow(kept[it.value()], r);
    }
    rows = std::move(kept);
}

std::vector<Row> compute(Database& db, const Options& o, ProgressRun* progress)
{
    std::vector<Row> rows;
    QHash<QString, size_t> at;
    // The walk applies the league filter, and the team filter is applied here to the plain name,
    // before any folding. An alias is therefore tested under its own name and not under the name
    // it folds into.
    walk(db, o.filters.league, [&](const leaguewalk::League& league, const dbf::Table& teams) {
        const LeagueTableResult table = leagueTable(db, league, teams);
        for (const StandingRow& s : table.rows) {
            // The plain name: without the correction mark, whose points are not taken over.
            const QString name = s.plainName;
            if (!o.filters.team.passes(name))
                continue;
            auto it = at.constFind(name);
            if (it == at.constEnd()) {
                Row n;
                n.curteam = name;
                rows.push_back(n);
                it = at.insert(name, rows.size() - 1);
            }
            Row& r = rows[it.value()];
            r.curaant += s.played;
            r.curwin += s.won;
            r.curgel += s.drawn;
            r.curver += s.lost;
            add(r.curvoo10, s.goalsFor10, o.precision);
            add(r.curteg10, s.goalsAgainst10, o.precision);
        }
    }, progress);

    fold(rows, Aliases(db));

    // The sums are multiplied by 10 to match the goals, which are already in tenths: 2 wins, 1
    // draw and 1 loss at 3, 1 and 0 give 70, shown as 7.
    for (Row& r : rows)
        r.curpun10 = o.rule == PointRule::PerGoal
                         ? r.curvoo10
                         : (r.curwin * o.win + r.curgel * o.draw + r.curver * o.loss) * 10;
    db.goProgramRow();  // the settings table back on its program-wide row
    std::stable_sort(rows.begin(), rows.end(), before);
    // Positions simply count up, so teams level on points still get different numbers.
    int pos = 0;
    for (Row& r : rows)
        r.curpos = ++pos;
    return rows;
}

QStringList body(Database& db, const std::vector<Row>& rows, Precision p)
{
    const HtmlEntities h;
    // Headings and team names are encoded for HTML; the figures are numbers made here and go in as
    // they are.
    auto tr = [&](const char* key) { return h.Encode(translate(db, key)); };
    QStringList out;
    out << u"<table class='tabel'>"_s;
    QString head = u"<tr class='tabelkop'><td>&nbsp;</td><td>"_s + tr("Team") + u"</td>"_s;
    for (const char* key : {"PL", "WI", "DR", "LO", "PO", "GS", "GA", "GB"})
        head += u"<td style='text-align:center;'>"_s + tr(key) + u"</td>"_s;
    out << head + u"</tr>"_s;
    auto cell = [](const char* cls, const QString& v) {
        return u"<td class='"_s + QLatin1StringView(cls) + u"'>"_s + v + u"</td>"_s;
    };
    for (const Row& r : rows) {
        out << u"<tr>"_s + cell("hrak", whole(r.curpos)) + cell("hrat", h.Encode(r.curteam))
                   + cell("hrak", whole(r.curaant)) + cell("hrak", whole(r.curwin)) + cell("hrak", whole(r.curgel))
                   + cell("hrak", whole(r.curver)) + cell("hrap", figure(r.curpun10, p))
                   + cell("hrak", figure(r.curvoo10, p)) + cell("hrak", figure(r.curteg10, p))
                   + cell("hrak", figure(r.cursaldo10(), p)) + u"</tr>"_s;
    }
    out << u"</table><br>"_s;
    return out;
}

QString report(Database& db, const Options& o, Output out)
{
    std::vector<Row> rows;
    {
        // The inner block ends the progress run before the page is written.
        ProgressRun progress(db, translate(db, "Calculating standings..."));
        rows = compute(db, o, &progress);
        progress.done();
    }
    return output(db, {translate(db, "Standings"), translate(db, "All-time standings"), translate(db, "Standings")},
                  rows.empty(), rows.empty() ? QStringList() : body(db, rows, o.precision), out);
}

}  // namespace alltime
