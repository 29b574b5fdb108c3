/*
 * Adds up line-up records per player name and writes the totals as an HTML table. Compute reads
 * the whole line-up table once, drops records that fail the filters, and keeps one running row per
 * name. Only after the last record are the summed ratings turned into averages and the rows
 * sorted, since both need the final totals. Report runs this inside a progress display and hands
 * the finished lines to the shared page output.
 */
#include "playersreport.h"

#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace reportframe;

namespace playersreport {

std::vector<Row> compute(Database& db, const Filters& filters, Order order, ProgressRun* progress)
{
    std::vector<Row> rows;
    dbf::Table& spe = db.table(tabledefs::detailsspe().openName);
    spe.clearFilter();
    const int fLeague = spe.fieldIndex(u"competitie"_s), fTeam1 = spe.fieldIndex(u"team1"_s),
              fTeam2 = spe.fieldIndex(u"team2"_s), fSide = spe.fieldIndex(u"thuisuit"_s),
              fSpeler = spe.fieldIndex(u"speler"_s), fVan = spe.fieldIndex(u"vanmin"_s),
              fTot = spe.fieldIndex(u"totmin"_s), fStraf = spe.fieldIndex(u"strafmin"_s),
              fCijfer = spe.fieldIndex(u"cijfer"_s);
    RowFilter filter(db, filters);
    const bool filtered = !filters.isEmpty();
    // Holds positions in `rows`, not pointers, because the vector may move its elements when it
    // grows. The name is compared exactly, so two spellings make two players.
    QHash<QString, size_t> at;
    const int n = spe.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        // The bar is asked to move once per 1024 records, to keep the loop cheap.
        if (progress && (rec & 1023) == 0)
            progress->step(rec, n);
        const dbf::Row r = spe.row(rec);
        if (r.isDeleted())
            continue;
        if (filtered) {
            const int league = int(r.num(fLeague)), team1 = int(r.num(fTeam1)), team2 = int(r.num(fTeam2)),
                      side = int(r.num(fSide));
            // A line-up of an extra match: its team is the extra match's team of that side.
            if (!(team2 == 0 ? filter.passesExtra(league, team1, side) : filter.passes(league, team1, team2, side)))
                continue;
        }
        const QString player = r.str(fSpeler);
        auto it = at.constFind(player);
        if (it == at.constEnd()) {
            rows.push_back({player});
            it = at.insert(player, rows.size() - 1);
        }
        Row& p = rows[it.value()];
        const qint64 van = qint64(r.num(fVan)), tot = qint64(r.num(fTot));
        // A record with both minutes 0 is a match not played. Otherwise the minutes are the
        // difference: from 46 to 90 adds 44.
        if (van != 0 || tot != 0) {
            ++p.nwed;
            p.nmin += tot - van;
        } else {
            ++p.nform;
        }
        p.nstraf += qint64(r.num(fStraf));
        // Each rating is rounded to whole tenths before it is added, so 6.5 adds 65 and no
        // floating-point error builds up over many matches.
        p.ncijf10 += std::llround(r.num(fCijfer) * 10);
    }
    if (progress)
        progress->update(100);

    // Ratings 6.5, 7.0 and 7.0 sum to 205 over 3 matches: (410 + 3) / 6 = 68, shown as 6,8.
    // Players without a played match are skipped, which avoids a division by zero.
    for (Row& p : rows)
        if (p.nwed != 0) {
            // sum / matches in tenths, halves away from zero
            const qint64 num = p.ncijf10 * 2, den = p.nwed * 2;
            p.ncijf10 = num >= 0 ? (num + p.nwed) / den : -((-num + p.nwed) / den);
        }

    auto key = [order](const Row& p) {
        switch (order) {
        case Order::Played: return p.nwed;
        case Order::NotPlayed: return p.nform;
        case Order::Minutes: return p.nmin;
        case Order::PenaltyMinutes: return p.nstraf;
        case Order::Valuation: return p.ncijf10;
        }
        return p.nwed;
    };
    // Highest value first. Names are unique here, so the name settles each tie and the order is
    // fully determined.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const qint64 ka = key(a), kb = key(b);
        if (ka != kb)
            return ka > kb;
        return a.curteam < b.curteam;
    });
    return rows;
}

QStringList body(Database& db, const std::vector<Row>& rows)
{
    const HtmlEntities h;
    auto tr = [&](const char* key) { return h.Encode(translate(db, key)); };
    QStringList out;
    out << u"<table class='tabel'>"_s;
    QString head = u"<tr class='tabelkop'><td style='text-align:left;'>"_s + tr("Player") + u"</td>"_s;
    for (const char* k : {"Matches", "Not played", "Minutes played", "Penalty minutes", "Valuation"})
        head += u"<td style='text-align:center;'>"_s + tr(k) + u"</td>"_s;
    out << head + u"</tr>"_s;
    // The text is not encoded here, so pass only numbers or ready HTML.
    auto cell = [](const QString& v) { return u"<td class='hspk'>"_s + v + u"</td>"_s; };
    for (const Row& p : rows)
        out << u"<tr><td class='hspl' style='text-align:left;'>"_s + h.Encode(p.curteam) + u"</td>"_s
                   + cell(whole(p.nwed)) + cell(whole(p.nform)) + cell(whole(p.nmin)) + cell(whole(p.nstraf))
                   + cell(tenthsText(p.ncijf10)) + u"</tr>"_s;
    out << u"</table><br>"_s;
    return out;
}

QString report(Database& db, const Filters& filters, Order order, Output out)
{
    std::vector<Row> rows;
    {
        ProgressRun progress(db, translate(db, "Calculating..."));
        leaguewalk::ListGuard guard(db);
        rows = compute(db, filters, order, &progress);
        guard.restore();
        progress.done();
    }
    return output(db, {translate(db, "players"), translate(db, "Players"), translate(db, "Players")}, rows.empty(),
                  rows.empty() ? QStringList() : body(db, rows), out);
}

}  // namespace playersreport
