/*
 * Collects the results of one fixture from the score fields of each league and turns them into
 * figures and texts. maakhistorie() first widens both team names to alias lists, then walks the
 * leagues and reads up to two meetings per league from the home team's record. A match key leads
 * from each meeting to its date and its events. Meetings and events are kept in two lists joined
 * by hisid, which stays valid when the meetings are sorted at the end.
 */
#include "headtohead.h"

#include "base/datetext.h"
#include "base/scoretext.h"
#include "data/database.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace headtohead {

namespace {

constexpr int kAliasNames = 5;

// The first team, in team-number order, whose name is one of `names`; 0 when none is.
int firstTeam(const dbf::Table& teams, int fTeam, const QStringList& names)
{
    // Records count from 1, which leaves 0 free to mean that no team was found.
    for (int rec = 1; rec <= teams.recCount(); ++rec) {
        const dbf::Row r = teams.row(rec);
        if (r.isDeleted())
            continue;
        const QString name = r.str(fTeam);
        // An alias row can hold empty names, so without the first test a team record with no name
        // would match.
        if (!name.isEmpty() && names.contains(name))
            return rec;
    }
    return 0;
}

QString minuteText(int minuut, int minuutbles)
{
    // The padding makes text order follow the minutes: "  9" comes before " 45", and " 45+2" falls
    // between " 45" and " 46". eventsOf() relies on this.
    QString s = QString::number(minuut).rightJustified(3, QLatin1Char(' '));
    if (minuutbles > 0)
        s += QLatin1Char('+') + QString::number(minuutbles);
    return s;
}

QString sortKey(const Meeting& m)
{
    // The date leads, so the league name decides only between meetings on the same date.
    return dbf::dateKey(m.hisdatum) + dbf::padKey(m.hiscomp, 60);
}

}  // namespace

std::vector<Event> History::eventsOf(int hisid) const
{
    // Copies the matching events, so curhisreg keeps its own order and an unknown hisid gives an
    // empty list.
    std::vector<Event> out;
    for (const Event& e : curhisreg)
        if (e.hisid == hisid)
            out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) { return a.minuut < b.minuut; });
    return out;
}

QStringList aliasSet(Database& db, const QString& team)
{
    const QString name = team.trimmed();
    // Starting with five copies gives a team without an alias row a list of the same length as one
    // with a row.
    QStringList set;
    for (int k = 0; k < kAliasNames; ++k)
        set << name;
    const dbf::Table& aliases = db.table(tabledefs::aliassen().openName);
    int fields[kAliasNames];
    for (int k = 0; k < kAliasNames; ++k)
        fields[k] = aliases.fieldIndex(u"naam"_s + QString::number(k + 1));
    // The empty prefix visits the records in tag order, and each match replaces the one before it.
    for (int rec : aliases.recordsWithKeyPrefix(u"aliasidx"_s, QString())) {
        const dbf::Row r = aliases.row(rec);
        QStringList row;
        // A field the table lacks adds an empty name, so the list always has five places.
        for (int f : fields)
            row << (f >= 0 ? r.str(f) : QString());
        if (!name.isEmpty() && row.contains(name))
            set = row;
    }
    return set;
}

History maakhistorie(Database& db, const QString& home, const QString& away)
{
    History h;
    const QStringList homeNames = aliasSet(db, home);
    const QStringList awayNames = aliasSet(db, away);
    const dbf::Table& details = db.details();
    const dbf::Table& dreg = db.dreg();
    const int fDatum = details.fieldIndex(u"datum"_s);
    const int fMin = dreg.fieldIndex(u"minuut"_s), fBles = dreg.fieldIndex(u"minuutbles"_s),
              fSoort = dreg.fieldIndex(u"soort"_s), fSpeler = dreg.fieldIndex(u"speler"_s),
              fSide = dreg.fieldIndex(u"thuisuit"_s);

    leaguewalk::walk(db, [&](const leaguewalk::League& league, const dbf::Table& teams) {
        const int fTeam = teams.fieldIndex(u"Team"_s);
        if (fTeam < 0)
            return true;
        // Both teams must occur in the same league; the home team is looked up only when the away
        // team is there.
        const int a = firstTeam(teams, fTeam, awayNames);
        const int t = a > 0 ? firstTeam(teams, fTeam, homeNames) : 0;
        if (a == 0 || t == 0)
            return true;
        // A result is stored with the home team, in fields chosen by the away team's number, so
        // the return fixture is not counted here.
        const dbf::Row homeRecord = teams.row(t);
        for (const bool second : {false, true}) {
            // The second meeting has its own number, 25 higher: away team 3 gives 3 and 28. The
            // match key uses it, which keeps the dates and events of the two meetings apart.
            const int p = second ? a + 25 : a;
            const auto fields = tabledefs::scoreFields(a, second);
            const int f1 = teams.fieldIndex(fields.first), f2 = teams.fieldIndex(fields.second);
            if (f1 < 0 || f2 < 0)
                continue;
            const QString s1 = homeRecord.str(f1).trimmed(), s2 = homeRecord.str(f2).trimmed();
            if (s1.isEmpty() || s2.isEmpty())
                continue;  // not played
            const double v1 = scoretext::value(s1), v2 = scoretext::value(s2);
            ++h.matches;
            h.goals1 += v1;
            h.goals2 += v2;
            if (v1 > v2)
                ++h.wins1;
            else if (v1 == v2)
                ++h.draws;
            else
                ++h.wins2;
            // The start values give margins of -1998 and 1998, so the first meeting replaces both.
            // The comparison is strict, so of equal margins the first found stays: 3-1 is not
            // replaced by 2-0.
            if (v1 - v2 > h.best1.home - h.best1.away)
                h.best1 = {v1, v2};
            if (v1 - v2 < h.best2.home - h.best2.away)
                h.best2 = {v1, v2};

            const QString key = tabledefs::matchKey(league.id, t, p);
            const int detailsRec = details.find(u"detidx"_s, key);
            // A meeting without a details row or a date still counts in the figures and the list,
            // but cannot become a last win.
            const QDate date = detailsRec > 0 ? details.row(detailsRec).date(fDatum) : QDate();
            if (date.isValid()) {
                if (v1 > v2 && date > h.lastWin1)
                    h.lastWin1 = date;
                if (v1 < v2 && date > h.lastWin2)
                    h.lastWin2 = date;
            }
            // Taken before the meeting is added, so the first gets 1. The events below carry the
            // same number.
            const int hisid = int(h.curhis.size()) + 1;
            h.curhis.push_back({date, league.name, s1 + u" - "_s + s2, hisid});
            for (int rec : dreg.recordsWithKeyPrefix(u"regidx"_s, key)) {
                const dbf::Row e = dreg.row(rec);
                h.curhisreg.push_back({minuteText(int(e.num(fMin)), int(e.num(fBles))), e.str(fSoort).trimmed(),
                                       e.str(fSpeler).trimmed(), hisid, int(e.num(fSide))});
            }
        }
        return true;
    });

    std::stable_sort(h.curhis.begin(), h.curhis.end(),
                     [](const Meeting& x, const Meeting& y) { return sortKey(x) > sortKey(y); });
    return h;
}

QString wholeNumber(double v)
{
    // Halves round away from zero, so 2.5 becomes "3".
    return QString::number(qint64(std::llround(v)));
}

QString bestText(const History& h, const Result& r)
{
    // Without a meeting the results still hold their start values of 999 and -999, which must not
    // be shown.
    if (h.matches == 0)
        return {};
    return wholeNumber(r.home) + QLatin1Char('-') + wholeNumber(r.away);
}

QString lastWinText(Database& db, const QDate& d)
{
    // This date must stay equal to the start value of lastWin1 and lastWin2 in History.
    if (!d.isValid() || d == QDate(1900, 1, 1))
        return {};
    return datetext::longText(db, d);
}

}  // namespace headtohead
