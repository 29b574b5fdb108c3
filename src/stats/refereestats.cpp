/*
 * Adds up a league's matches and match events per referee and stores the result in a temporary,
 * sortable table. compute() first counts events per match, then gathers the matches under the
 * referee's name, and last goes through the registered referees to pick up their sums.
 * buildCurarb() runs it for the current league, writes the rows into the cursor and hands that to
 * the database. The tag numbers returned by tagOf() must agree with the tags created there.
 */
#include "refereestats.h"

#include "base/blanks.h"
#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QHash>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace refereestats {

namespace {

// What the matches of one referee add up to.
struct Sums {
    // The rating sum and the number of ratings are kept apart from the match count, because a
    // match without a rating counts as a match but must not lower the average.
    int matches = 0;
    int penalties = 0, kindG = 0, yellow = 0, red = 0, kindH = 0;
    double ratingSum = 0;
    int rated = 0;
};

}  // namespace

// The numbers do not run along with the columns: column 3 (red cards) gives "curidx5" and column 4
// (yellow cards) "curidx4". A column out of range gives an empty string.
QString tagOf(int column)
{
    // The tags keep their numbers: 3 penalties, 4 yellow, 5 red, 6 kind G, 7 kind H, 8 rating.
    static constexpr int numbers[kColumns] = {1, 2, 3, 5, 4, 8, 6, 7};
    return column >= 0 && column < kColumns ? u"curidx"_s + QString::number(numbers[column]) : QString();
}

std::vector<Row> compute(Database& db, int leagueId)
{
    std::vector<Row> out;
    if (leagueId == 0)
        return out;
    // The league number as key text of width 8; both tags searched below are expected to begin
    // with it.
    const QString leagueKey = dbf::numKey(leagueId, 8);

    // The events of the league's matches, counted by kind per match.
    struct Counts {
        int penalties = 0, kindG = 0, yellow = 0, red = 0, kindH = 0;
    };
    // The order of the teams matters: 12 against 34 gives 12034, the return match 34012. Keys stay
    // distinct as long as team2 lies between 0 and 999.
    QHash<qint64, Counts> perMatch;  // team1 * 1000 + team2
    {
        const dbf::Table& dreg = db.dreg();
        const int fTeam1 = dreg.fieldIndex(u"team1"_s);
        const int fTeam2 = dreg.fieldIndex(u"team2"_s);
        const int fSoort = dreg.fieldIndex(u"soort"_s);
        for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, leagueKey)) {
            const dbf::Row r = dreg.row(rec);
            const QString soort = trimBlanks(r.str(fSoort));
            // A blank or longer code is passed over before an entry for the match is made.
            if (soort.size() != 1)
                continue;
            Counts& c = perMatch[qint64(r.num(fTeam1)) * 1000 + qint64(r.num(fTeam2))];
            switch (soort[0].unicode()) {
            // Both codes add to one figure: two F and one D in a match make 3 penalties.
            case u'F':
            case u'D': ++c.penalties; break;
            case u'G': ++c.kindG; break;
            case u'C': ++c.yellow; break;
            case u'E': ++c.red; break;
            case u'H': ++c.kindH; break;
            default: break;
            }
        }
    }

    // The league's matches by their referee's name (exact, trailing blanks ignored).
    QHash<QString, Sums> byReferee;
    {
        const dbf::Table& details = db.details();
        const int fTeam1 = details.fieldIndex(u"team1"_s);
        const int fTeam2 = details.fieldIndex(u"team2"_s);
        const int fScheids = details.fieldIndex(u"scheids"_s);
        const int fCijfer = details.fieldIndex(u"arbcijfer"_s);
        for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
            const dbf::Row r = details.row(rec);
            Sums& s = byReferee[trimTrailingBlanks(r.str(fScheids))];
            // Counted before the events are looked up, so a match without any still counts for its
            // referee.
            ++s.matches;
            // A table without the rating field counts as having no ratings.
            const double rating = fCijfer >= 0 ? r.num(fCijfer) : 0.0;
            s.ratingSum += rating;
            if (rating > 0)
                ++s.rated;
            // constFind leaves the hash alone when the match has no events, where operator[] would
            // add an entry.
            const auto c = perMatch.constFind(qint64(r.num(fTeam1)) * 1000 + qint64(r.num(fTeam2)));
            if (c == perMatch.constEnd())
                continue;
            s.penalties += c->penalties;
            s.kindG += c->kindG;
            s.yellow += c->yellow;
            s.red += c->red;
            s.kindH += c->kindH;
        }
    }

    // Every registered referee, active or not, whatever filter the register shows.
    const dbf::Table& arbiters = db.table(u"arbiters"_s);
    const int fNaam = arbiters.fieldIndex(u"naam"_s);
    std::vector<int> records;
    {
        // With an order set, the empty prefix matches every key and the records come in that
        // order. Without one they come by record number, and deleted ones must be left out by
        // hand.
        const QString order = arbiters.order();
        if (!order.isEmpty()) {
            for (int rec : arbiters.recordsWithKeyPrefix(order, QString()))
                records.push_back(rec);
        } else {
            for (int rec = 1; rec <= arbiters.recCount(); ++rec)
                if (!arbiters.row(rec).isDeleted())
                    records.push_back(rec);
        }
    }
    for (int rec : records) {
        const QString naam = arbiters.row(rec).str(fNaam);
        // The name is the only link between register and matches. A referee named in a match but
        // not registered gets no row, and two registered under the same name each get the full
        // sums.
        const auto s = byReferee.constFind(trimTrailingBlanks(naam));
        if (s == byReferee.constEnd() || s->matches == 0)
            continue;
        Row row;
        row.cursch = naam;
        row.curaw = s->matches;
        row.curstr = s->penalties;
        row.curhal = s->kindG;
        row.curgeel = s->yellow;
        row.currood = s->red;
        row.curext = s->kindH;
        // Ratings 7, 8 and 0 give 15 / 2 = 7.5. Without a rating above 0 the sum itself is taken,
        // which avoids a division by zero.
        const double average = s->rated > 0 ? s->ratingSum / s->rated : s->ratingSum;
        // One decimal, as the cursor's field holds: 20 / 3 becomes 6.7.
        row.curcijfer = std::round(average * 10.0) / 10.0;
        out.push_back(std::move(row));
    }
    return out;
}

// The returned rows keep the order of the register; only the cursor is put in name order.
std::vector<Row> buildCurarb(Database& db)
{
    const int leagueId = db.currentLeagueId();
    if (leagueId == 0)
        return {};
    std::vector<Row> rows = compute(db, leagueId);

    using dbf::FieldDef;
    using dbf::KeyPart;
    // The count fields are three digits wide, which matches the width used in the descending keys
    // below.
    auto cursor = dbf::Table::createTemporary(
        {FieldDef::C(u"cursch"_s, 30), FieldDef::N(u"curaw"_s, 3), FieldDef::N(u"curstr"_s, 3),
         FieldDef::N(u"curhal"_s, 3), FieldDef::N(u"curgeel"_s, 3), FieldDef::N(u"currood"_s, 3),
         FieldDef::N(u"curext"_s, 3), FieldDef::N(u"curcijfer"_s, 4, 1)});
    // Counts highest first (999 minus the count), ties by name.
    auto byCount = [](const QString& field) {
        // A count of 12 gives the key 987 and a count of 5 gives 994, so the larger count sorts
        // first.
        return QList<KeyPart>{KeyPart::descending(field, 3), KeyPart::asIs(u"cursch"_s)};
    };
    cursor->addTag({u"curidx1"_s, {KeyPart::asIs(u"cursch"_s)}});
    cursor->addTag({u"curidx2"_s, byCount(u"curaw"_s)});
    cursor->addTag({u"curidx3"_s, byCount(u"curstr"_s)});
    cursor->addTag({u"curidx4"_s, byCount(u"curgeel"_s)});
    cursor->addTag({u"curidx5"_s, byCount(u"currood"_s)});
    cursor->addTag({u"curidx6"_s, byCount(u"curhal"_s)});
    cursor->addTag({u"curidx7"_s, byCount(u"curext"_s)});
    // Same width and decimals as the field, so that ratings compare by value; equal ratings fall
    // back on the name.
    cursor->addTag({u"curidx8"_s, {KeyPart::descending(u"curcijfer"_s, 4, 1), KeyPart::asIs(u"cursch"_s)}});
    for (const Row& r : rows)
        cursor->append({{u"cursch"_s, r.cursch},
                        {u"curaw"_s, r.curaw},
                        {u"curstr"_s, r.curstr},
                        {u"curhal"_s, r.curhal},
                        {u"curgeel"_s, r.curgeel},
                        {u"currood"_s, r.currood},
                        {u"curext"_s, r.curext},
                        {u"curcijfer"_s, r.curcijfer}});
    // Order and position must be set while the cursor is still owned here, since the move below
    // leaves the local pointer empty.
    cursor->setOrder(tagOf(Name));
    cursor->goTop();
    db.putTable(QString::fromLatin1(kCursor), std::move(cursor));
    return rows;
}

}  // namespace refereestats
