/*
 * Lists either the leader of each league or the own teams, and writes the list as an HTML report.
 * Control runs from report to compute, which walks the leagues, takes rows from their tables and
 * sorts them; body then turns the rows into HTML lines. The kind steers the row choice, the
 * columns and the titles alike.
 */
#include "champions.h"

#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reportframe;

namespace champions {

std::vector<Row> compute(Database& db, Kind kind, const Filters& filters, Order order, ProgressRun* progress)
{
    std::vector<Row> rows;
    walk(db, filters.league, [&](const leaguewalk::League& league, const dbf::Table& teams) {
        const LeagueTableResult table = leagueTable(db, league, teams);
        for (const StandingRow& s : table.rows) {
            if (kind == Kind::MyTeams && s.myteam != 1)
                continue;
            // The name with its whole mark: the table's display name may have cut it at 30.
            const QString shown = s.marked ? s.plainName + QLatin1StringView(kCorrectionMark) : s.plainName;
            if (filters.team.passes(shown)) {
                Row r;
                r.curcomp = league.name;
                r.curteam = shown;
                r.curaant = s.played;
                r.curwin = s.won;
                r.curgel = s.drawn;
                r.curver = s.lost;
                // The table keeps these figures in tenths: 25 stands for 2.5 points and becomes 3
                // here.
                r.curpun = roundTenths(s.points10);
                r.curvoo = roundTenths(s.goalsFor10);
                r.curteg = roundTenths(s.goalsAgainst10);
                // Taken from the rounded figures so that the printed columns add up: 20 and 5
                // tenths give 2 - 1 = 1, though the exact 1.5 would round to 2.
                r.cursaldo = r.curvoo - r.curteg;
                r.curpos = s.position;
                rows.push_back(r);
            }
            // Runs whether or not the leader passed the team filter, so a filtered-out leader is
            // not replaced by the runner-up.
            if (kind == Kind::Champions)
                break;  // the leader only
        }
    }, progress);

    db.goProgramRow();  // the settings table back on its program-wide row
    // The sort is stable, so several own teams of one league stay in table order.
    if (order == Order::League)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.curcomp < b.curcomp; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            // Equal points go to the team with fewer matches: 30 points from 12 matches comes
            // before 30 from 14. Goal difference, goals scored and the name without regard to case
            // decide after that.
            if (a.curpun != b.curpun)
                return a.curpun > b.curpun;
            if (a.curaant != b.curaant)
                return a.curaant < b.curaant;
            if (a.cursaldo != b.cursaldo)
                return a.cursaldo > b.cursaldo;
            if (a.curvoo != b.curvoo)
                return a.curvoo > b.curvoo;
            return a.curteam.toLower() < b.curteam.toLower();
        });
    return rows;
}

QStringList body(Database& db, Kind kind, const std::vector<Row>& rows)
{
    const HtmlEntities h;
    auto tr = [&](const char* key) { return h.Encode(translate(db, key)); };
    // Inserts the value as it stands, so text must be encoded by the caller; the figures need no
    // encoding.
    auto cell = [](const char* cls, const QString& v) {
        return u"<td class='"_s + QLatin1StringView(cls) + u"'>"_s + v + u"</td>"_s;
    };
    QStringList out;
    out << u"<table class='tabel'>"_s;
    QString head = u"<tr class='tabelkop'>"_s;
    if (kind == Kind::MyTeams)
        head += u"<td>"_s + tr("Pos") + u"</td>"_s;
    head += u"<td>"_s + tr("Team") + u"</td>"_s;
    // These eight headings must keep the order of the figure cells written per row below.
    for (const char* key : {"PL", "WI", "DR", "LO", "PO", "GS", "GA", "GB"})
        head += u"<td style='text-align:center;'>"_s + tr(key) + u"</td>"_s;
    head += u"<td>"_s + tr("League") + u"</td></tr>"_s;
    out << head;
    for (const Row& r : rows) {
        QString line = u"<tr>"_s;
        if (kind == Kind::MyTeams)
            line += cell("hrak", whole(r.curpos));
        line += cell("hrat", h.Encode(r.curteam.trimmed())) + cell("hrak", whole(r.curaant))
                + cell("hrak", whole(r.curwin)) + cell("hrak", whole(r.curgel)) + cell("hrak", whole(r.curver))
                + cell("hrap", whole(r.curpun)) + cell("hrak", whole(r.curvoo)) + cell("hrak", whole(r.curteg))
                + cell("hrak", whole(r.cursaldo)) + cell("hrat", h.Encode(r.curcomp.trimmed())) + u"</tr>"_s;
        out << line;
    }
    out << u"</table><br>"_s;
    return out;
}

ReportNames names(Database& db, Kind kind)
{
    if (kind == Kind::Champions)
        return {translate(db, "Champions"), translate(db, "Champions"), translate(db, "Champions")};
    return {translate(db, "MyTeams"), translate(db, "My Teams"), translate(db, "My teams")};
}

QString report(Database& db, Kind kind, const Filters& filters, Order order, Output out)
{
    std::vector<Row> rows;
    {
        // The inner block ends the progress run before output starts.
        ProgressRun progress(db, translate(db, "Calculating..."));
        rows = compute(db, kind, filters, order, &progress);
        progress.done();
    }
    return output(db, names(db, kind), rows.empty(), rows.empty() ? QStringList() : body(db, kind, rows), out);
}

}  // namespace champions
