/*
 * Builds a player's career in two stages. The first reads the events through an index and the
 * line-up table in full, adds up the figures and leaves leagues and teams as number texts. The
 * second copies those rows, resolves their names and results, sorts them and totals them per
 * league, so it needs a career that the first has filled. A league's events are then picked from
 * the sorted rows by league id.
 */
#include "careers.h"

#include "base/blanks.h"
#include "careers/careerrows.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"
#include "stats/rankings.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;
using careerrows::Code;

namespace careers {

namespace {

QString minuteOf(const dbf::Row& r, int fMin, int fBles)
{
    return rankings::minuteText(int(r.num(fMin)), int(r.num(fBles)));
}

}  // namespace

// Positions follow the tool tips, not the event codes: kindH stands before redCards although its
// code is the higher one.
std::array<QString, kFigures> figureTexts(const Figures& f)
{
    auto n = [](int v) { return QString::number(v); };
    return {n(f.played) + u'/' + n(f.lineUps), n(f.goals),       n(f.ownGoals),
            n(f.penalties),                    n(f.penaltiesMissed), n(f.yellowCards),
            n(f.kindG),                        n(f.kindH),       n(f.redCards),
            n(f.timePenalties),                careerrows::tenthsText(f.averageTenths)};
}

Career statistics(Database& db, const QString& naam)
{
    Career c;
    c.naam = trimTrailingBlanks(naam);
    // Read before the return for an empty name, so `initfile` is placed on the settings row in
    // that case too.
    const bool extraCount = careerrows::extraMatchesCount(db);
    if (c.naam.isEmpty())
        return c;
    Figures& f = c.figures;

    // The events, through the tag on the lower-cased name.
    const dbf::Table& dreg = db.dreg();
    const dbf::Table& details = db.details();
    const int fComp = dreg.fieldIndex(u"competitie"_s), fT1 = dreg.fieldIndex(u"team1"_s),
              fT2 = dreg.fieldIndex(u"team2"_s), fMin = dreg.fieldIndex(u"minuut"_s),
              fBles = dreg.fieldIndex(u"minuutbles"_s), fSoort = dreg.fieldIndex(u"soort"_s),
              fSpeler = dreg.fieldIndex(u"speler"_s), fSide = dreg.fieldIndex(u"thuisuit"_s),
              fGoal = dreg.fieldIndex(u"doelpunt"_s);
    const int fDatum = details.fieldIndex(u"datum"_s);
    // Events of one match share a key, so `details` is searched once per match. A match without
    // details is remembered too, as an invalid date.
    QHash<QString, QDate> dates;
    for (int rec : dreg.recordsWithKeyPrefix(u"dregspeidx"_s, c.naam.toLower())) {
        const dbf::Row r = dreg.row(rec);
        // The tag ignores capitals and a key prefix also finds longer names. For "Jan" this
        // comparison drops the rows of "jan" and "Jansen".
        if (r.str(fSpeler) != c.naam)
            continue;
        const int team2 = int(r.num(fT2));
        if (team2 == 0 && !extraCount)
            continue;
        const int code = careerrows::eventCode(r.str(fSoort));
        // A scored penalty raises both goals and penalties, so penalties are a part of the goals
        // and must not be added to them. A row with an unknown kind raises no figure but is still
        // kept in `curstat`.
        switch (code) {
        case Code::Goal: ++f.goals; break;
        case Code::PenaltyScored: ++f.goals; ++f.penalties; break;
        case Code::OwnGoal: ++f.ownGoals; break;
        case Code::PenaltyMissed: ++f.penaltiesMissed; break;
        case Code::YellowCard: ++f.yellowCards; break;
        case Code::KindG: ++f.kindG; break;
        case Code::RedCard: ++f.redCards; break;
        case Code::KindH: ++f.kindH; break;
        default: break;
        }
        Row row;
        row.aWed = int(r.num(fComp));
        row.team1 = int(r.num(fT1));
        row.team2 = team2;
        const QString key = tabledefs::matchKey(row.aWed, row.team1, row.team2);
        auto d = dates.constFind(key);
        if (d == dates.constEnd()) {
            const std::vector<int> m = details.recordsWithKeyPrefix(u"detidx"_s, key);
            d = dates.insert(key, m.empty() ? QDate() : details.row(m.front()).date(fDatum));
        }
        row.datum = d.value();
        row.minuut = minuteOf(r, fMin, fBles);
        row.thuisuit = int(r.num(fSide));
        row.soort = code;
        row.uitslag = r.str(fGoal);
        c.curstat.push_back(std::move(row));
    }

    // The line-up entries: the whole table, record by record.
    const dbf::Table& spe = db.table(tabledefs::detailsspe().openName);
    const int sComp = spe.fieldIndex(u"competitie"_s), sT1 = spe.fieldIndex(u"team1"_s),
              sT2 = spe.fieldIndex(u"team2"_s), sSide = spe.fieldIndex(u"thuisuit"_s),
              sSpeler = spe.fieldIndex(u"speler"_s), sVan = spe.fieldIndex(u"vanmin"_s),
              sTot = spe.fieldIndex(u"totmin"_s), sStraf = spe.fieldIndex(u"strafmin"_s),
              sCijfer = spe.fieldIndex(u"cijfer"_s);
    const careerrows::NameBytes bytes(c.naam);
    qint64 ratingSum = 0;
    const int n = spe.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        const dbf::Row r = spe.row(rec);
        // The byte test comes first because the loop visits every record, deleted ones included.
        // The text comparison still decides, since a name with a character outside ASCII was
        // tested on its prefix only.
        if (!bytes.mayHold(r.raw(sSpeler)) || r.isDeleted() || r.str(sSpeler) != c.naam)
            continue;
        const int team2 = int(r.num(sT2));
        if (team2 == 0 && !extraCount)
            continue;
        Row row;
        row.aWed = int(r.num(sComp));
        row.team1 = int(r.num(sT1));
        row.team2 = team2;
        row.thuisuit = int(r.num(sSide));
        row.lineUp = true;
        row.played = int(r.num(sVan)) != 0 || int(r.num(sTot)) != 0;
        row.strafmin = int(r.num(sStraf));
        row.cijfer = careerrows::tenthsOf(r.num(sCijfer));
        ++f.lineUps;
        // A match played without a rating adds 0 to the sum but 1 to the count: ratings of 7.0 and
        // none give 70 / 2 = 35 tenths, shown as "3,5".
        if (row.played) {
            ++f.played;
            ratingSum += row.cijfer;
        }
        f.timePenalties += row.strafmin;
        c.curstat.push_back(std::move(row));
    }
    f.averageTenths = careerrows::averageTenths(ratingSum, f.played);

    // These number texts are more than a stopgap: spelstat replaces the team texts only for a
    // match it finds, so an unresolved match still shows its numbers.
    for (Row& row : c.curstat) {
        row.compnaam = careerrows::idText(row.aWed);
        row.thuis = careerrows::idText(row.team1);
        row.uit = careerrows::idText(row.team2);
    }
    return c;
}

// The pointers lead into this object's `curstat` and hold only while that list exists unchanged.
// An index past the last league gives an empty list.
std::vector<const Row*> History::eventsOf(size_t league) const
{
    std::vector<const Row*> out;
    if (league >= curstat2.size())
        return out;
    const int id = curstat2[league].aWed;
    for (const Row& r : curstat)
        if (r.aWed == id && !r.lineUp && r.soort > 0)
            out.push_back(&r);
    return out;
}

// The order of the steps matters. Names are resolved first because the sort uses the league name
// and the team lists use the team names; sorting comes before totalling because the teams are
// listed in the order in which the rows are met.
History spelstat(Database& db, const Career& career)
{
    History h;
    h.curstat = career.curstat;
    {
        // The inner block ends the resolver, and with it the guard on the open league list, as
        // soon as the names are copied into the rows.
        careerrows::Resolver resolver(db);
        for (Row& r : h.curstat) {
            const careerrows::Match& m = resolver.match(r.aWed, r.team1, r.team2);
            if (m.found) {
                r.thuis = m.thuis;
                r.uit = m.uit;
                const QString running = r.uitslag.trimmed();
                // With a result of 3 - 1 and a running score of 2-1 this gives "3 - 1 (2-1)". A
                // line-up entry has no running score and gets the result alone.
                r.uitslag = running.isEmpty() ? m.resultText() : m.resultText() + u" ("_s + running + u')';
            }
            r.compnaam = resolver.leagueName(r.aWed);
        }
    }

    // The order of curs1idx: league name (then id, so that two leagues of one name stay apart),
    // date (none first), minute text.
    auto key = [](const Row& r) {
        return dbf::padKey(r.compnaam, 60) + dbf::numKey(r.aWed, 8) + dbf::dateKey(r.datum) + dbf::padKey(r.minuut, 6);
    };
    // Each key is built once and paired with its row's index, so the sort moves these small pairs
    // and not whole rows.
    std::vector<std::pair<QString, size_t>> order;
    order.reserve(h.curstat.size());
    for (size_t i = 0; i < h.curstat.size(); ++i)
        order.emplace_back(key(h.curstat[i]), i);
    // Stable, so rows with equal keys stay in career order. Line-up entries of one league all
    // share a key, having neither date nor minute, and keep the order of their table.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> sorted;
    sorted.reserve(h.curstat.size());
    // Each index occurs once in `order`, so no row is moved from twice.
    for (const auto& o : order)
        sorted.push_back(std::move(h.curstat[o.second]));
    h.curstat = std::move(sorted);

    // The line-up totals of each league.
    struct LineUps {
        int played = 0;
        qint64 ratings = 0;
        int straf = 0;
    };
    // Gathered in a pass of its own because a league's average is set when its first row is met,
    // before the later rows have been seen.
    QHash<int, LineUps> lineUps;
    for (const Row& r : h.curstat) {
        if (!r.lineUp)
            continue;
        LineUps& l = lineUps[r.aWed];
        if (r.played) {
            ++l.played;
            l.ratings += r.cijfer;
        }
        l.straf += r.strafmin;
    }

    // Holds positions in `curstat2` and not pointers, because push_back may move the leagues
    // already there.
    QHash<int, size_t> at;
    for (const Row& r : h.curstat) {
        auto it = at.constFind(r.aWed);
        if (it == at.constEnd()) {
            League l;
            l.aWed = r.aWed;
            l.compnaam = r.compnaam;
            // A league with events but no line-up entries gets zeros here, and averageTenths turns
            // a count of 0 into 0.
            const LineUps u = lineUps.value(r.aWed);
            l.awed = u.played;
            l.cijfer = careerrows::averageTenths(u.ratings, u.played);
            l.straf = u.straf;
            h.curstat2.push_back(std::move(l));
            it = at.insert(r.aWed, h.curstat2.size() - 1);
        }
        League& l = h.curstat2[it.value()];
        // Line-up entries carry code 0 and change no total here, but they go on to add their team
        // below.
        switch (r.soort) {
        case Code::Goal: ++l.doelpunt; break;
        case Code::OwnGoal: ++l.eigendp; break;
        case Code::PenaltyScored: ++l.doelpunt; ++l.strafschop; break;
        case Code::PenaltyMissed: ++l.ssmis; break;
        case Code::YellowCard: ++l.geel; break;
        case Code::KindG: ++l.halfgeel; break;
        case Code::RedCard: ++l.rood; break;
        case Code::KindH: ++l.extrakol; break;
        default: break;
        }
        // Every side other than 1 is taken as away. Undated rows sort first within a league, so
        // teams from line-up entries are listed ahead of those met only in dated events.
        const QString team = (r.thuisuit == 1 ? r.thuis : r.uit).trimmed();
        if (!team.isEmpty() && !l.teamList.contains(team))
            l.teamList << team;
    }
    // Done after the loop, when each team list is complete. The cut at 90 can take off the closing
    // bracket. The sort of the leagues must also wait until here, as it changes the positions kept
    // in `at`.
    for (League& l : h.curstat2)
        l.teams = (l.compnaam.trimmed() + u" ("_s + l.teamList.join(u", "_s) + u')').left(90);
    // The order of cstat2idx: the league name (then id).
    std::stable_sort(h.curstat2.begin(), h.curstat2.end(), [](const League& a, const League& b) {
        const QString ka = dbf::padKey(a.compnaam, 60), kb = dbf::padKey(b.compnaam, 60);
        return ka != kb ? ka < kb : a.aWed < b.aWed;
    });
    return h;
}

}  // namespace careers
