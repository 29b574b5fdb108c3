/*
 * Ranks players by how often a kind of event is recorded for them and writes the ranking as an
 * HTML table. histstat runs the whole: the list number picks the event kinds, compute adds them up
 * per player in tenths, and title and body supply the name and the lines for output. An unknown
 * number gives no rows and an empty title.
 */
#include "histstat.h"

#include "base/blanks.h"
#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "matchdetail/eventkinds.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reportframe;

namespace histrank {

QString Row::curaantc() const
{
    // Whole counts lose their decimal: 30 tenths print as 3, while 35 go through tenthsText.
    return caant10 % 10 == 0 ? whole(caant10 / 10) : tenthsText(caant10);
}

// An event of kind F counts in list 1 as well as in list 5. An empty result tells compute that
// there is nothing to count.
Counted countedKinds(int nLijst)
{
    switch (nLijst) {
    case 1: return {{u"A"_s, u"F"_s}, {}};
    case 2: return {{u"B"_s}, {}};
    case 3: return {{u"C"_s}, u"Halve gele kaart"_s};
    case 4: return {{u"E"_s}, {}};
    case 5: return {{u"F"_s}, {}};
    case 6: return {{u"D"_s}, {}};
    case 7: return {{u"G"_s}, {}};
    case 8: return {{u"H"_s}, {}};
    default: return {};
    }
}

std::vector<Row> compute(Database& db, int nLijst, const Filters& filters, ProgressRun* progress)
{
    std::vector<Row> rows;
    const Counted counted = countedKinds(nLijst);
    if (counted.whole.isEmpty())
        return rows;
    // The kinds as the table stores them (plain ASCII letters and the Dutch text).
    std::vector<QByteArray> wholeKinds;
    for (const QString& k : counted.whole)
        wholeKinds.push_back(k.toLatin1());
    const QByteArray halfKind = counted.half.toLatin1();

    dbf::Table& dreg = db.dreg();
    // A filter left on the table is dropped, and not put back afterwards.
    dreg.clearFilter();
    const int fLeague = dreg.fieldIndex(u"competitie"_s), fTeam1 = dreg.fieldIndex(u"team1"_s),
              fTeam2 = dreg.fieldIndex(u"team2"_s), fSide = dreg.fieldIndex(u"thuisuit"_s),
              fSoort = dreg.fieldIndex(u"soort"_s), fSpeler = dreg.fieldIndex(u"speler"_s);
    RowFilter filter(db, filters);
    // Maps a player to a position in rows, not to an address, because push_back may move the rows.
    // The name alone is the key, so equal names share one count.
    QHash<QString, size_t> at;
    const int n = dreg.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        // True at each 1024th record, which keeps progress updates rare.
        if (progress && (rec & 1023) == 0)
            progress->step(rec, n);
        const dbf::Row r = dreg.row(rec);
        if (r.isDeleted())
            continue;
        const QByteArrayView kind = trimBlanks(r.raw(fSoort));
        int add10 = 0;
        // Without the test for an empty half kind, a record with a blank kind would match it and
        // count. In list 3, two full cards and a half one give 10 + 10 + 5 = 25, or 2.5.
        if (!halfKind.isEmpty() && kind == halfKind)
            add10 = 5;
        else if (std::any_of(wholeKinds.begin(), wholeKinds.end(), [&](const QByteArray& k) { return kind == k; }))
            add10 = 10;
        if (add10 == 0)
            continue;
        const int team2 = int(r.num(fTeam2));
        if (team2 == 0)
            continue;  // an extra match
        if (!filter.passes(int(r.num(fLeague)), int(r.num(fTeam1)), team2, int(r.num(fSide))))
            continue;
        const QString player = r.str(fSpeler);
        auto it = at.constFind(player);
        if (it == at.constEnd()) {
            // The curteam field holds the player's name in this report.
            rows.push_back({player, 0});
            it = at.insert(player, rows.size() - 1);
        }
        rows[it.value()].caant10 += add10;
    }
    if (progress)
        progress->update(100);
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.caant10 != b.caant10)
            return a.caant10 > b.caant10;
        return a.curteam < b.curteam;
    });
    return rows;
}

QString title(Database& db, int nLijst)
{
    // Guards the index below, where list 1 is element 0.
    if (nLijst < 1 || nLijst > eventkinds::kKinds)
        return {};
    return eventkinds::readKinds(db)[size_t(nLijst - 1)].srtomsmv.trimmed();
}

QStringList body(Database& db, const std::vector<Row>& rows)
{
    const HtmlEntities h;
    QStringList out;
    out << u"<table class='tabel'>"_s;
    out << u"<tr class='tabelkop'><td style='text-align:left;'>"_s + h.Encode(translate(db, "Player"))
               + u"</td><td style='text-align:center;'>"_s + h.Encode(translate(db, "Number")) + u"</td></tr>"_s;
    for (const Row& r : rows)
        out << u"<tr><td class='hdel'>"_s + h.Encode(r.curteam) + u"</td><td class='hdek'>"_s + r.curaantc()
                   + u"</td></tr>"_s;
    out << u"</table><br>"_s;
    return out;
}

}  // namespace histrank

QString histstat(Database& db, int nLijst, const Filters& filters, Output out)
{
    std::vector<histrank::Row> rows;
    {
        ProgressRun progress(db, translate(db, "Calculating..."));
        // The guard spans the scan and is restored before the progress run is reported done.
        leaguewalk::ListGuard guard(db);
        rows = histrank::compute(db, nLijst, filters, &progress);
        guard.restore();
        progress.done();
    }
    const QString t = histrank::title(db, nLijst);
    return output(db, {t, t, t}, rows.empty(), rows.empty() ? QStringList() : histrank::body(db, rows), out);
}
