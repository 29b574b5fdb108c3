/*
 * Builds the history of one referee or manager in memory. compute collects the person's match
 * rows, turns each into a Match with its events and counts, then groups the matches into leagues
 * and adds up their totals. A league refers to its matches by index into curstat2, so that vector
 * is complete before the grouping starts and is not reordered later; only the index lists and the
 * leagues are sorted. refereePhoto stands apart: it moves the register's current row for the photo
 * rule and then puts it back.
 */
#include "personhistory.h"

#include "base/blanks.h"
#include "base/scoretext.h"
#include "careers/careerrows.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "persons/persons.h"
#include "platform/dbf/dbf.h"
#include "stats/rankings.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;
using careerrows::Code;

namespace personhistory {

namespace {

// The person's matches: record numbers of `details`, in record order.
std::vector<int> matchesOf(const dbf::Table& details, Person who, const QString& name)
{
    std::vector<int> out;
    if (who == Person::Referee) {
        const int f = details.fieldIndex(u"scheids"_s);
        // The lower-cased prefix also finds longer names and other capitals, so the exact
        // comparison decides.
        for (int rec : details.recordsWithKeyPrefix(u"detarb"_s, name.toLower()))
            if (details.row(rec).str(f) == name)
                out.push_back(rec);
        // The index gives its hits in key order, while the result is promised in record order.
        std::sort(out.begin(), out.end());
        return out;
    }
    const int f1 = details.fieldIndex(u"trainer1"_s), f2 = details.fieldIndex(u"trainer2"_s);
    // A manager may stand in either of two fields, so the whole table is read. The test on the raw
    // bytes only rules rows out; a row that passes is still compared on its text. Someone named in
    // both fields gives one entry, not two.
    const careerrows::NameBytes bytes(name);
    const int n = details.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        const dbf::Row r = details.row(rec);
        const bool may1 = bytes.mayHold(r.raw(f1)), may2 = bytes.mayHold(r.raw(f2));
        if ((!may1 && !may2) || r.isDeleted())
            continue;
        if ((may1 && r.str(f1) == name) || (may2 && r.str(f2) == name))
            out.push_back(rec);
    }
    return out;
}

void countEvent(int code, int& strafschop, int& geel, int& halfgeel, int& rood, int& extrakol)
{
    // Scored and missed penalties share one count. An event with another code changes no count but
    // still appears in the match's event list.
    switch (code) {
    case Code::PenaltyScored:
    case Code::PenaltyMissed: ++strafschop; break;
    case Code::YellowCard: ++geel; break;
    case Code::KindG: ++halfgeel; break;
    case Code::RedCard: ++rood; break;
    case Code::KindH: ++extrakol; break;
    default: break;
    }
}

}  // namespace

History arbstat(Database& db, const QString& name)
{
    return compute(db, Person::Referee, name);
}

History trastat(Database& db, const QString& name)
{
    return compute(db, Person::Manager, name);
}

History compute(Database& db, Person who, const QString& person)
{
    History h;
    const QString name = trimTrailingBlanks(person);
    const bool extraCount = careerrows::extraMatchesCount(db);
    if (name.isEmpty())
        return h;
    const dbf::Table& details = db.details();
    const dbf::Table& dreg = db.dreg();
    const int fComp = details.fieldIndex(u"competitie"_s), fT1 = details.fieldIndex(u"team1"_s),
              fT2 = details.fieldIndex(u"team2"_s), fDatum = details.fieldIndex(u"datum"_s),
              fCijfer = details.fieldIndex(u"arbcijfer"_s), fTr2 = details.fieldIndex(u"trainer2"_s);
    const int eMin = dreg.fieldIndex(u"minuut"_s), eBles = dreg.fieldIndex(u"minuutbles"_s),
              eSoort = dreg.fieldIndex(u"soort"_s), eSpeler = dreg.fieldIndex(u"speler"_s),
              eSide = dreg.fieldIndex(u"thuisuit"_s);

    careerrows::Resolver resolver(db);
    for (int rec : matchesOf(details, who, name)) {
        const dbf::Row r = details.row(rec);
        Match m;
        m.aWed = int(r.num(fComp));
        m.team1 = int(r.num(fT1));
        m.team2 = int(r.num(fT2));
        // A zero second team number marks an extra match; skipping it here keeps it out of the
        // league totals as well.
        if (m.team2 == 0 && !extraCount)
            continue;
        m.datum = r.date(fDatum);
        if (who == Person::Referee)
            m.cijfer = careerrows::tenthsOf(r.num(fCijfer));
        else
            m.thuisuit = r.str(fTr2) == name ? 2 : 1;
        m.compnaam = resolver.leagueName(m.aWed);

        const careerrows::Match& found = resolver.match(m.aWed, m.team1, m.team2);
        if (found.found) {
            m.thuis = found.thuis;
            m.uit = found.uit;
            m.uitslag = found.resultText();
            if (found.hasResult()) {
                const double v1 = scoretext::value(found.score1), v2 = scoretext::value(found.score2);
                // Values 3 against 1 give 1, 1 against 1 give 3, and 0 against 2 give 2. Without a
                // result toto stays 0.
                m.toto = v1 > v2 ? 1 : v1 == v2 ? 3 : 2;
            }
        } else {
            m.thuis = careerrows::idText(m.team1);
            m.uit = careerrows::idText(m.team2);
        }

        for (int e : dreg.recordsWithKeyPrefix(u"regidx"_s, tabledefs::matchKey(m.aWed, m.team1, m.team2))) {
            const dbf::Row er = dreg.row(e);
            Event ev;
            ev.minuut = rankings::minuteText(int(er.num(eMin)), int(er.num(eBles)));
            ev.thuisuit = int(er.num(eSide));
            ev.soort = careerrows::eventCode(er.str(eSoort));
            // The team names must be filled in by now, since the side picks one of them; a side
            // other than 1 gets the away team.
            ev.speler = er.str(eSpeler).trimmed() + u" ("_s + (ev.thuisuit == 1 ? m.thuis : m.uit).trimmed() + u')';
            countEvent(ev.soort, m.strafschop, m.geel, m.halfgeel, m.rood, m.extrakol);
            m.events.push_back(std::move(ev));
        }
        // Minutes compare as text: " 45" comes before " 90", and " 90" before " 90+3" because it
        // is the shorter prefix.
        std::stable_sort(m.events.begin(), m.events.end(),
                         [](const Event& a, const Event& b) { return a.minuut < b.minuut; });
        h.curstat2.push_back(std::move(m));
    }

    // The leagues, by id in the order met, then in the order of their names.
    QHash<int, size_t> at;
    // The hash holds positions, not pointers, because push_back may move the leagues. Matches with
    // league ids 7, 3, 7 give two leagues, the first with indexes 0 and 2, the second with index
    // 1.
    for (size_t i = 0; i < h.curstat2.size(); ++i) {
        const Match& m = h.curstat2[i];
        auto it = at.constFind(m.aWed);
        if (it == at.constEnd()) {
            League l;
            l.aWed = m.aWed;
            l.compnaam = m.compnaam;
            h.curstat3.push_back(std::move(l));
            it = at.insert(m.aWed, h.curstat3.size() - 1);
        }
        h.curstat3[it.value()].matches.push_back(i);
    }
    for (League& l : h.curstat3) {
        qint64 ratings = 0;
        int rated = 0;
        l.wedstr = int(l.matches.size());
        for (size_t i : l.matches) {
            const Match& m = h.curstat2[i];
            l.strafschop += m.strafschop;
            l.geel += m.geel;
            l.halfgeel += m.halfgeel;
            l.rood += m.rood;
            l.extrakol += m.extrakol;
            // A rating of 0 means unrated and must not pull the average down: 70, 0 and 60 hand
            // averageTenths a sum of 130 over 2 matches, not 3.
            if (m.cijfer > 0) {
                ratings += m.cijfer;
                ++rated;
            }
            if (who != Person::Manager)
                continue;
            // The manager wins when his side equals toto, for instance side 2 with an away win. A
            // match without a result adds to wedstr only, so won, drawn and lost together can be
            // fewer than the matches.
            if ((m.thuisuit == 1 && m.toto == 1) || (m.thuisuit == 2 && m.toto == 2))
                ++l.win;
            else if ((m.thuisuit == 1 && m.toto == 2) || (m.thuisuit == 2 && m.toto == 1))
                ++l.ver;
            else if (m.toto == 3)
                ++l.gel;
        }
        if (who == Person::Referee)
            l.cijfer = careerrows::averageTenths(ratings, rated);
        std::stable_sort(l.matches.begin(), l.matches.end(), [&h](size_t a, size_t b) {
            return dbf::dateKey(h.curstat2[a].datum) < dbf::dateKey(h.curstat2[b].datum);
        });
    }
    std::stable_sort(h.curstat3.begin(), h.curstat3.end(), [](const League& a, const League& b) {
        // Both names are brought to the same key width before comparing; leagues with equal names
        // fall back on their id, which keeps the order fixed.
        const QString ka = dbf::padKey(a.compnaam, 60), kb = dbf::padKey(b.compnaam, 60);
        return ka != kb ? ka < kb : a.aWed < b.aWed;
    });
    // This search has to follow the sort, because current is a position in the final order. It
    // stays 0 when the person has no match in the current league.
    const int currentId = db.currentLeagueId();
    for (size_t i = 0; i < h.curstat3.size(); ++i)
        if (h.curstat3[i].aWed == currentId) {
            h.current = int(i);
            break;
        }
    return h;
}

QString refereePhoto(Database& db, const QString& name)
{
    dbf::Table& t = persons::table(db, persons::Register::Referees);
    const QString lower = trimTrailingBlanks(name).toLower();
    // Record numbers start at 1, so 0 can stand for not found.
    int found = 0;
    for (int rec : t.recordsWithKeyPrefix(u"arbnr"_s, lower))
        if (t.row(rec).str(u"naam"_s).toLower() == lower) {
            found = rec;
            break;
        }
    if (found == 0)
        return persons::placeholderPhoto(db);
    // The photo rule reads the register's current row: stand on the referee for a moment.
    const int was = t.recNo();
    // Being past the last row is remembered separately, because the record number alone would not
    // bring that state back.
    const bool atEnd = t.recCount() > 0 && t.eof();
    t.go(found);
    QString photo;
    // An exception must not escape here, or the register would be left standing on the referee.
    try {
        photo = persons::photo(db, persons::Register::Referees);
    } catch (...) {
        photo = persons::placeholderPhoto(db);
    }
    if (atEnd) {
        // Past the end is reached again by going to the last row and skipping one further, unless
        // goBottom already ends there.
        t.goBottom();
        if (!t.eof())
            t.skip();
    } else if (was >= 1 && was <= t.recCount()) {
        t.go(was);
    }
    return photo;
}

}  // namespace personhistory
