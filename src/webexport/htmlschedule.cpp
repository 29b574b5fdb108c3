// The schedule section of a league web page: the league's matches as schedule tables, each
// played match with its details inline or in a pop-up window whose data goes into the page's
// script file.
#include "htmlexport.h"

#include "base/blanks.h"
#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/translate.h"
#include "data/clubfind.h"
#include "data/database.h"
#include "data/logo.h"
#include "matchdetail/matchdetail.h"
#include "matchdetail/matchevents.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace htmlexport {

namespace {

const QDate kUndated(2049, 12, 30);
const QDate kFreeTeam(2049, 12, 31);

// The defaults here stand when the league's row can't be reached: no template number, a single set
// of matches and plain score texts.
struct LeagueRules {
    int textschema = 1;
    int schema = 0;
    int schemanr = 0;
    int halfdubbel = 1;
};

// Reads the fields of the row that goLeagueRow makes current in the init file. The values are
// copied out, so later moves of that current row don't disturb them.
LeagueRules rulesOf(Run& r)
{
    LeagueRules l;
    if (r.db.goLeagueRow(r.leagueId)) {
        const dbf::Table& i = r.db.initfile();
        l.textschema = i.integer(u"textschema"_s);
        l.schema = i.integer(u"schema"_s);
        l.schemanr = i.integer(u"schemanr"_s);
        // An empty or zero value counts as 1, so the round limit is worked out from at least one
        // set.
        l.halfdubbel = std::max(1, i.integer(u"halfdubbel"_s));
    }
    return l;
}

// Turns the one-based weather code into a fixed English word: 4 gives "rain", while 0 or 9 gives
// an empty string. The word is also the stem of the picture's file name in the inline details
// ("rain.gif"), so it must not be translated here.
QString weatherName(int code)
{
    static const char16_t* const names[] = {u"sunny", u"partly_cloudy", u"cloudy", u"rain",
                                            u"changeable", u"fog", u"thunderstorm", u"snow"};
    return code >= 1 && code <= 8 ? QString::fromUtf16(names[code - 1]) : QString();
}

// The group text of a match from its parts.
QString groupText(Run& r, int period, int round, const QDate& date)
{
    // A zero period or round and an invalid date are left out even when grouping by them is on.
    // maakhtml2 starts a new table whenever this text changes, so the choice of parts also decides
    // where tables split.
    QStringList parts;
    if (r.o.groupPeriod && period != 0)
        parts << r.tr(u"period"_s) + u' ' + QString::number(period);
    if (r.o.groupRound && round != 0)
        parts << r.tr(u"round"_s) + u' ' + QString::number(round);
    if (r.o.groupDate && date.isValid())
        parts << datetext::longText(r.db, date);
    const QString joined = parts.join(u" - "_s);
    // With separate files the result may be empty. Otherwise the league name leads, as in "League
    // (period 2 - round 14)", or stands alone when there are no parts.
    if (r.o.seperateFiles)
        return joined;
    return joined.isEmpty() ? r.leagueName : r.leagueName + u" ("_s + joined + u")"_s;
}

// Formats a stored time to exactly five characters, so that comparing the texts also sorts the
// times: "930" becomes " 930" and then " 9:30", which sorts before "14:00" because a blank
// precedes the digits.
QString kickOff(Run& r, const QString& aanvang)
{
    // hhmm as stored in four characters (hours may be written with a leading blank).
    const QString a = trimBlanks(aanvang).rightJustified(4, u' ');
    // Text longer than four characters survives rightJustified unchanged and is rejected by the
    // size test. The single blank returned here sorts before any formatted time.
    if (!r.o.time || a.trimmed().isEmpty() || a.size() != 4)
        return u" "_s;
    return (a.left(2).trimmed() + u':' + a.right(2)).rightJustified(5, u' ');
}

// A date from a date box: an empty or unreadable box counts as the earliest date.
qint64 dayKey(const QDate& d)
{
    // Match dates go through here too. A match without a valid date gets the lowest key, so it
    // passes the lower bound only when that bound is the lowest key as well.
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

// Looks up the club's telephone number by team name. A closed clubs table or a team without a club
// record gives an empty string, which the schedule shows as a blank cell.
QString phoneOf(Run& r, const QString& team)
{
    if (!r.db.isOpen(u"clubs"_s))
        return {};
    const int rec = club::find(r.db, team, club::Shorter::Always);
    return rec > 0 ? trimBlanks(r.db.table(u"clubs"_s).row(rec).str(u"telefoon"_s)) : QString();
}

}  // namespace

// Escapes text for use inside a quoted JavaScript string; the caller adds the quotes. Besides
// quotes, backslashes and line ends it breaks up "</", so that a closing tag in the text can't end
// a script block. For that pair it writes the "<" and a backslash, and the next pass adds the
// slash; JavaScript reads the result as the same two characters.
QString jsString(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\\')
            out += u"\\\\"_s;
        else if (c == u'"')
            out += u"\\\""_s;
        else if (c == u'\'')
            out += u"\\'"_s;
        else if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            out += u"\\r"_s;
        else if (c == u'<' && i + 1 < s.size() && s.at(i + 1) == u'/')
            out += u"<\\"_s;
        else
            out += c;
    }
    return out;
}

// Gathers the rows in three passes: league matches that survive the selection, then teams that are
// free in a round, then extra matches. Finally everything is sorted as one list. maakhtml2 relies
// on that order, since it compares the group text of neighbouring rows.
std::vector<ScheduleRow> buildSchedule(Run& r)
{
    std::vector<ScheduleRow> rows;
    Database& db = r.db;
    const LeagueRules l = rulesOf(r);
    const int n = db.nAantalTeams;
    // Highest round the league plays; matches stored with a later round are left out further down.
    const int last = roundlimit::ofLeague(db, n, l.schemanr, l.halfdubbel);
    const dbf::Table& s = db.sfile();
    // Index 0 stays unused, so a team number from the data can serve directly as the index.
    std::vector<QString> names(n + 1);
    std::vector<bool> mine(n + 1, false);
    std::vector<int> teamSlots(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const dbf::Row row = s.row(i);
        names[i] = trimBlanks(row.str(u"Team"_s));
        mine[i] = row.integer(u"myteam"_s) == 1;
        teamSlots[i] = row.integer(u"schemanr"_s);
    }
    // Both bounds are parsed once before the loop. They count only when the range option is set to
    // dates.
    const qint64 from = dayKey(datetext::parse(db, r.o.dateFrom.trimmed()));
    const qint64 to = dayKey(datetext::parse(db, r.o.dateTo.trimmed()));
    int seq = 0;

    const dbf::Table& details = db.details();
    // The index key starts with the league number in eight positions, so the prefix picks out this
    // league's records alone. The order of the index becomes the order of seq.
    for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, dbf::numKey(r.leagueId, 8))) {
        const dbf::Row d = details.row(rec);
        const int t1 = d.integer(u"team1"_s);
        const int t2 = d.integer(u"team2"_s);
        // Records with team2 equal to 0 hold the details of extra matches. The last pass finds
        // them by their own key, so they must not be taken for league matches here.
        if (t2 <= 0)
            continue;
        // Codes above 24 mean a match of the second set against the same opponent: 27 stands for
        // team 2. Code 25 yields 0 and is dropped by the range test that follows.
        const int j = t2 > 24 ? t2 - 25 : t2;
        if (t1 < 1 || t1 > n || j < 1 || j > n)
            continue;
        const dbf::Row home = s.row(t1);
        // The field number comes from the stored code t2, not from the opponent's number j.
        // Opponent 2 has its scores in T3 and T4, and in T53 and T54 for the second set, where t2
        // is 27.
        const QString h = trimBlanks(home.str(u"T"_s + QString::number(2 * t2 - 1)));
        const QString a = trimBlanks(home.str(u"T"_s + QString::number(2 * t2)));
        const QString hr = trimBlanks(home.str(u"T"_s + QString::number(2 * t2 - 1) + u"R"_s));
        const QString ar = trimBlanks(home.str(u"T"_s + QString::number(2 * t2) + u"R"_s));
        const QDate date = d.date(u"datum"_s);
        const int period = d.integer(u"periode"_s);
        const int round = d.integer(u"speelronde"_s);
        if (r.o.myTeamsOnly && !mine[t1] && !mine[j])
            continue;
        // Whether a match was played depends on the home score alone. The test comes before a
        // particularity code can take the place of an empty score, so a match with just a code
        // still counts as unplayed.
        if ((r.o.which == kPlayed && h.isEmpty()) || (r.o.which == kUnplayed && !h.isEmpty()))
            continue;
        if (r.o.range == kRangeDate && (dayKey(date) < from || dayKey(date) > to))
            continue;
        if (r.o.range == kRangePeriod && (period < r.o.periodFrom || period > r.o.periodTo))
            continue;
        if (r.o.range == kRangeRound && (round < r.o.roundFrom || round > r.o.roundTo))
            continue;
        // Second-set matches count only if the league has at least three sets, the same limit at
        // which writeMatrix adds its second part.
        if (round > last || (t2 > 24 && l.halfdubbel < 3))
            continue;
        ScheduleRow m;
        m.curcom = r.leagueName;
        m.curteam1 = names[t1];
        m.curteam2 = names[j];
        m.curthuis = h;
        m.curuit = a;
        const QString code = trimBlanks(d.str(u"bijzonder"_s));
        // A match without a score can show its particularity code in the score's place. From here
        // on maakhtml2 treats it like a result, as it looks only at whether curthuis is filled.
        if (h.isEmpty() && a.isEmpty() && l.textschema > 1 && !code.isEmpty())
            m.curthuis = code;
        // The placeholder goes only into the sort and display date. The group text and kick-off
        // time below still use the real, possibly invalid, date.
        m.curdatum = date.isValid() ? date : kUndated;
        m.curronde = round;
        m.curper = period;
        m.currep = groupText(r, period, round, date);
        m.curtijd = date.isValid() ? kickOff(r, d.str(u"aanvang"_s)) : QString();
        m.cmteam1 = mine[t1];
        m.cmteam2 = mine[j];
        // The phone number is that of the home team. Either kind of text is cut to 11 characters.
        if (r.o.extraColumn)
            m.wnr = (r.o.extraKind == kPhoneNumber ? phoneOf(r, names[t1]) : trimBlanks(d.str(u"wnummer"_s))).left(11);
        if (r.o.referee)
            m.curarb = trimBlanks(d.str(u"scheids"_s));
        m.curverslag = d.str(u"tekst"_s);
        m.team1 = t1;
        // The raw code is kept, including the offset for the second set, because the anchor in the
        // schedule and the link from the results matrix are both built from it.
        m.team2 = t2;
        m.curcomnr = r.leagueId;
        m.weer = d.integer(u"weer"_s);
        m.temperatuu = d.integer(u"temperatuu"_s);
        m.windkracht = d.integer(u"windkracht"_s);
        if (!hr.isEmpty())
            m.ruststand = u"("_s + hr + u'-' + ar + u")"_s;
        m.seq = seq++;
        rows.push_back(m);
    }

    // Teams without a match in a round.
    const int templateTeams = roundlimit::templateTeams(db, l.schemanr);
    // An odd number of teams is rounded up to get a slot that stands for being free. With 7 teams
    // and no template number there are 8 slots, and template 8 is used. A chosen template with a
    // known size brings its own number of slots.
    const int evenCount = n % 2 ? n + 1 : n;
    const int slotCount = l.schemanr != 0 && templateTeams > 0 ? templateTeams : evenCount;
    if (r.o.freeTeams && freeTeamsEnabled(r.o) && l.schema == 1 && (n % 2 == 1 || n < slotCount)
        && db.isOpen(u"schema"_s)) {
        const int templ = l.schemanr != 0 ? l.schemanr : slotCount;
        // Slots taken by a team. A slot missing from this set has no team, so whoever is drawn
        // against it has no match that day.
        QSet<int> used(teamSlots.begin() + 1, teamSlots.end());
        // Filled from the last team down to the first, and insert replaces an earlier value, so if
        // two teams share a slot the lowest team number is kept.
        QHash<int, int> teamOfSlot;
        for (int i = n; i >= 1; --i)
            teamOfSlot.insert(teamSlots[i], i);
        // The template's rows of each day.
        std::map<int, std::vector<std::pair<int, int>>> days;
        const dbf::Table& schema = db.table(u"schema"_s);
        for (int rec = 1; rec <= schema.recCount(); ++rec) {
            const dbf::Row row = schema.row(rec);
            if (row.isDeleted() || row.integer(u"nSchema"_s) != templ)
                continue;
            days[row.integer(u"nDag"_s)].push_back({row.integer(u"nThuis"_s), row.integer(u"nUit"_s)});
        }
        // The copy is needed because rows grows inside the loop. Searching rows itself would leave
        // the iterator first dangling after a push_back, and could also find free-team rows
        // instead of real matches.
        const std::vector<ScheduleRow> matches = rows;
        for (int round = 1; round <= last; ++round) {
            if (r.o.range == kRangeRound && (round < r.o.roundFrom || round > r.o.roundTo))
                continue;
            // A round without any selected match gets no free-team rows. The first match found
            // also supplies the period for the rows added in this round.
            const auto first = std::find_if(matches.begin(), matches.end(),
                                            [round](const ScheduleRow& m) { return m.curronde == round; });
            if (first == matches.end())
                continue;
            // The template covers one less day than there are slots and then starts over. With 8
            // slots round 7 uses day 7, round 8 uses day 1 and round 9 uses day 2. The test on
            // slotCount prevents an endless loop when the step would be 0.
            int day = round;
            while (slotCount > 1 && day >= slotCount)
                day -= slotCount - 1;
            for (int slot = 1; slot <= slotCount; ++slot) {
                if (used.contains(slot))
                    continue;
                int other = 0;
                // Finds the slot drawn against the empty one, whichever side of the pairing it is
                // on. A day the template doesn't know gives an empty list, and other stays 0.
                for (const auto& [th, ui] : days[day]) {
                    if (th == slot)
                        other = ui;
                    else if (ui == slot)
                        other = th;
                    if (other)
                        break;
                }
                // If the opposing slot has no team either, the lookup gives 0 and no row is added.
                const int team = other ? teamOfSlot.value(other, 0) : 0;
                if (team == 0 || (r.o.myTeamsOnly && !mine[team]))
                    continue;
                ScheduleRow f;
                f.curcom = r.leagueName;
                f.curteam1 = names[team];
                f.curteam2 = r.tr(u"Free"_s);
                // In round order this late date puts the free teams behind the matches of their
                // round.
                f.curdatum = kFreeTeam;
                f.curronde = round;
                f.curper = first->curper;
                f.currep = groupText(r, f.curper, round, QDate());
                f.cmteam1 = mine[team];
                f.curcomnr = r.leagueId;
                f.seq = seq++;
                rows.push_back(f);
            }
        }
    }

    // Extra matches, whatever the selection.
    if (r.o.extraMatches && db.isOpen(u"extra"_s)) {
        const dbf::Table& extra = db.table(u"extra"_s);
        for (int rec : extra.recordsWithKeyPrefix(u"extraidx"_s, dbf::numKey(r.leagueId, 8))) {
            const dbf::Row e = extra.row(rec);
            ScheduleRow m;
            m.curcom = r.leagueName;
            m.curteam1 = trimBlanks(e.str(u"team1"_s));
            m.curteam2 = trimBlanks(e.str(u"team2"_s));
            m.curthuis = trimBlanks(e.str(u"uitslag1"_s));
            m.curuit = trimBlanks(e.str(u"uitslag2"_s));
            const QString hr = trimBlanks(e.str(u"rust1"_s));
            if (!hr.isEmpty())
                m.ruststand = u"("_s + hr + u'-' + trimBlanks(e.str(u"rust2"_s)) + u")"_s;
            // Extra matches store team names instead of numbers, so own teams are recognised by an
            // exact comparison of names. Once a flag is set, later teams can't clear it.
            for (int i = 1; i <= n; ++i) {
                m.cmteam1 = m.cmteam1 || (mine[i] && names[i] == m.curteam1);
                m.cmteam2 = m.cmteam2 || (mine[i] && names[i] == m.curteam2);
            }
            const QString kindText = trimBlanks(e.str(u"soort"_s));
            m.currep = r.o.seperateFiles ? (kindText.isEmpty() ? r.tr(u"Extra matches"_s) : kindText)
                                         : r.leagueName + u" ("_s
                                               + (kindText.isEmpty() ? r.tr(u"extra matches"_s) : kindText) + u")"_s;
            const int teller = e.integer(u"teller"_s);
            QDate date = e.date(u"datum"_s);
            // Details of an extra match sit in the same table as those of league matches, under
            // the league number, the match's counter as team1 and 0 as team2.
            const int drec = details.find(u"detidx"_s, dbf::numKey(r.leagueId, 8) + dbf::numKey(teller, 2) + dbf::numKey(0, 2));
            m.curtijd = u" "_s;
            if (drec > 0) {
                const dbf::Row d = details.row(drec);
                m.curverslag = d.str(u"tekst"_s);
                // Once a details record exists its date replaces the one from the extra match,
                // even if it is invalid.
                date = d.date(u"datum"_s);
                if (r.o.referee)
                    m.curarb = trimBlanks(d.str(u"scheids"_s));
                m.weer = d.integer(u"weer"_s);
                m.temperatuu = d.integer(u"temperatuu"_s);
                m.windkracht = d.integer(u"windkracht"_s);
                m.curtijd = date.isValid() ? kickOff(r, d.str(u"aanvang"_s)) : QString();
                const QString code = trimBlanks(d.str(u"bijzonder"_s));
                if (m.curthuis.isEmpty() && m.curuit.isEmpty() && l.textschema > 1 && !code.isEmpty())
                    m.curthuis = code;
                if (r.o.groupDate && date.isValid())
                    m.currep += u' ' + datetext::longText(db, date);
            }
            m.curdatum = date;
            // A high round number places extra matches after the league's rounds when sorting by
            // round.
            m.curronde = 99;
            m.curper = 0;
            // The counter and 0 repeat the key of the details record, so eventLines can find the
            // events of an extra match in the same way as those of a league match.
            m.team1 = teller;
            m.team2 = 0;
            m.curcomnr = r.leagueId;
            m.seq = seq++;
            rows.push_back(m);
        }
    }

    auto dateKey = [](const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); };
    // Both sorts are stable, so rows with equal keys keep the order in which they were gathered.
    // Times are compared as text, which works because kickOff pads them to equal width.
    if (r.o.orderBy == kOrderDate)
        std::stable_sort(rows.begin(), rows.end(), [&](const ScheduleRow& x, const ScheduleRow& y) {
            return std::tuple(dateKey(x.curdatum), x.curtijd, x.curronde, x.curper)
                   < std::tuple(dateKey(y.curdatum), y.curtijd, y.curronde, y.curper);
        });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](const ScheduleRow& x, const ScheduleRow& y) {
            return std::tuple(x.curronde, dateKey(x.curdatum), x.curtijd, x.curper)
                   < std::tuple(y.curronde, dateKey(y.curdatum), y.curtijd, y.curper);
        });
    // Reversing the finished list also turns around rows with equal keys.
    if (r.o.reversed)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

namespace {

// One line of match details ready for output, either a single event with its minute or a player's
// total for one kind of event.
struct EventLine {
    QString player;
    QString minute;   // "(12)", "(90+2)", "(2x)" or empty
    QString picture;
    QString kindName;
    int side = 1;     // shown side
};

// The kind letter of an event: A..H, or empty.
QChar letterOf(const QString& soort)
{
    // Lower case is accepted. Longer text or another letter gives a null character, for which
    // kindOf returns no picture and no name.
    const QString t = soort.trimmed().toUpper();
    return t.size() == 1 && t.at(0) >= u'A' && t.at(0) <= u'H' ? t.at(0) : QChar();
}

// Gives the picture and name for an event letter. The first six kinds have fixed pictures; G and H
// take theirs from the table, like all the names. The letter must come from letterOf, since it
// indexes the arrays without a further check.
void kindOf(Run& r, QChar letter, QString& picture, QString& name)
{
    static const char16_t* const pictures[] = {u"goal.png", u"owngoal.png", u"yellowcard.png", u"penaltymissed.png",
                                               u"redcard.png", u"penalty.png"};
    // The table's records don't follow the order of the letters: D is missed penalty and stands in
    // record 6, while E, the red card, stands in record 4. The pictures array above does go by
    // letter.
    static const int records[] = {1, 2, 3, 6, 4, 5, 7, 8};  // A..H
    picture.clear();
    name.clear();
    if (letter.isNull())
        return;
    const int k = letter.unicode() - u'A';
    const int rec = records[k];
    if (!r.db.isOpen(u"srtdet"_s))
        return;
    const dbf::Table& t = r.db.table(u"srtdet"_s);
    if (rec > t.recCount())
        return;
    const dbf::Row row = t.row(rec);
    name = trimBlanks(row.str(u"srtoms"_s));
    if (k < 6) {
        picture = QString::fromUtf16(pictures[k]);
    } else {
        const QString p = trimBlanks(row.str(u"srtpic"_s));
        // Keeps just the file name, whichever slash the stored path uses. Without a slash both
        // searches give -1, so the text is taken from position 0 and stays whole.
        picture = p.mid(std::max(p.lastIndexOf(u'\\'), p.lastIndexOf(u'/')) + 1);
    }
}

// Returns either one line per event in time order or, in cumulative mode, one line per player,
// kind and side. A closed event table gives an empty list, which maakhtml2 reads as no details.
std::vector<EventLine> eventLines(Run& r, const ScheduleRow& m)
{
    std::vector<EventLine> out;
    if (!r.db.isOpen(u"dreg"_s))
        return out;
    // The match's events in time order (minute, added minutes, then as entered).
    matchdetail::Match match;
    match.comp = r.leagueId;
    match.xRow = m.team1;
    match.xColB = m.team2;
    struct Raw {
        int minuut, bles;
        QString player;
        QChar letter;
        int side;
    };
    std::vector<Raw> raw;
    for (const matchevents::Event& e : matchevents::events(r.db, match)) {
        const QChar letter = letterOf(e.soort);
        int side = e.thuisuit == 2 ? 2 : 1;
        if (letter == u'B')
            side = 3 - side;  // an own goal stands with the team it counts for
        raw.push_back({e.minuut, e.minuutbles, e.speler, letter, side});
    }
    if (!r.o.cumulative) {
        for (const Raw& e : raw) {
            EventLine l;
            l.player = e.player;
            // Minute 0 means that no minute was entered, so nothing is shown. Minute 90 with 2
            // added gives "(90+2)".
            if (e.minuut > 0)
                l.minute = u"("_s + QString::number(e.minuut) + (e.bles > 0 ? u"+"_s + QString::number(e.bles) : QString())
                           + u")"_s;
            kindOf(r, e.letter, l.picture, l.kindName);
            l.side = e.side;
            out.push_back(l);
        }
        return out;
    }
    struct Count {
        QString player;
        QChar letter;
        int side;
        int count;
    };
    std::vector<Count> counts;
    // Totals are kept apart by kind and by side. Names that differ only in case are counted
    // together, and the spelling met first is the one shown.
    for (const Raw& e : raw) {
        auto it = std::find_if(counts.begin(), counts.end(), [&e](const Count& c) {
            return c.letter == e.letter && c.side == e.side && c.player.compare(e.player, Qt::CaseInsensitive) == 0;
        });
        if (it == counts.end())
            counts.push_back({e.player, e.letter, e.side, 1});
        else
            ++it->count;
    }
    // Orders by kind, then highest total first, then name regardless of case.
    std::stable_sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) {
        if (a.letter != b.letter)
            return a.letter < b.letter;
        if (a.count != b.count)
            return a.count > b.count;
        return a.player.toLower() < b.player.toLower();
    });
    for (const Count& c : counts) {
        EventLine l;
        l.player = c.player;
        // A single event shows no number; three goals by one player give "(3x)".
        if (c.count > 1)
            l.minute = u"("_s + QString::number(c.count) + u"x)"_s;
        kindOf(r, c.letter, l.picture, l.kindName);
        l.side = c.side;
        out.push_back(l);
    }
    return out;
}

// Splits a report into lines with trailing line ends removed. Empty text still gives one empty
// line, so callers must test for a report themselves and not go by the size of this list.
QStringList reportLines(const QString& memo)
{
    QString t = memo;
    // The pair has to be replaced before the lone carriage return, or every Windows line end would
    // turn into two line breaks.
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    while (t.endsWith(u'\n'))
        t.chop(1);
    QStringList lines = t.split(u'\n');
    for (QString& l : lines)
        l = l.left(8192);
    return lines;
}

QString quoted(const QString& s)
{
    return u"\""_s + jsString(s) + u"\""_s;
}

// The pop-up reads its data by position, so without shirts an empty string still fills the place.
// An escaped apostrophe in the path is turned back first, since jsString adds its own escape and
// would otherwise double the backslash.
QString popupShirt(Run& r, const QString& team)
{
    if (!r.o.scheduleShirts)
        return quoted(QString());
    QString p = getLogo(r.db, team, 1, 1);
    p.replace(u"\\'"_s, u"'"_s);
    return quoted(r.enc(p));
}

}  // namespace

// Writes the rows that buildSchedule left in r.cursory, so maakhtml must have run with tabblad 5
// first. The tables go to the page, while pop-up data goes to the script file in the same pass,
// which keeps the variable names in both in step.
void maakhtml2(Run& r)
{
    if (r.cursory.empty())
        return;
    const HtmlOptions& o = r.o;
    // Descriptions by particularity code. If a code occurs more than once, the first undeleted
    // record counts.
    const QHash<QString, QString> codes = [&r] {
        QHash<QString, QString> out;
        if (r.db.isOpen(u"bijzonder"_s)) {
            const dbf::Table& t = r.db.table(u"bijzonder"_s);
            for (int rec = 1; rec <= t.recCount(); ++rec)
                if (!t.row(rec).isDeleted()) {
                    const QString c = trimBlanks(t.row(rec).str(u"heden"_s));
                    if (!c.isEmpty() && !out.contains(c))
                        out.insert(c, trimBlanks(t.row(rec).str(u"omschrijv"_s)));
                }
        }
        return out;
    }();
    // A column is dropped when the group heading already gives its content. For period and round
    // that takes both to be in the heading.
    const bool dateCol = o.dateColumn && !o.groupDate;
    const bool prCol = o.periodRound && !(o.groupPeriod && o.groupRound);
    // Here kol1 is the column of the home team, kol2 that of the away team and cells the full
    // width. With date, time and dash shown but no further options these are 3, 5 and 6. Any
    // column added to the row below must be counted here too, or the colspans of the details no
    // longer fit.
    const int kol1 = 1 + (dateCol ? 1 : 0) + (o.time ? 1 : 0);
    const int kol2 = kol1 + 1 + (o.dash ? 1 : 0);
    const int cells = kol2 + 1 + (o.extraColumn ? 1 : 0) + (prCol ? 1 : 0) + (o.referee ? 1 : 0);
    const QString span = QString::number(cells);

    r.line(r.anchor(u"matches"_s));
    if (o.headerAbove) {
        r.line(u"<span class='kop'>"_s + r.enc(r.tr(u"Match schedule"_s)) + u"</span><br>"_s);
        r.line(u"<span class='kopschema'>"_s + r.enc(r.cursory.front().currep) + u"</span><br>"_s);
    }
    r.line(u"<table class='tabel'><!-- Start table schedule -->"_s);
    // Points into r.cursory, which must therefore not change during the loop.
    const QString* prev = nullptr;
    for (const ScheduleRow& m : r.cursory) {
        if (prev && *prev != m.currep) {
            r.line(u"</table><!-- End table schedule -->"_s);
            if (o.headerAbove) {
                r.line(u"<br>"_s + r.html_tags);
                r.line(u"<span class='kopschema'>"_s + r.enc(m.currep) + u"</span><br>"_s);
            }
            r.line(u"<table class='tabel'><!-- Start table schedule -->"_s);
        }
        prev = &m.currep;
        const QString id = QString::number(m.curcomnr);
        // This anchor must be spelled exactly like the link target in writeMatrix: league, home
        // team and away code joined by hyphens.
        const QString key = id + u'-' + QString::number(m.team1) + u'-' + QString::number(m.team2);

        // Score text, events, details.
        QString score;
        // With only the first half filled, as for a particularity code, the text stands alone
        // without a dash.
        if (!m.curthuis.isEmpty()) {
            score = r.enc(m.curthuis);
            if (!m.curuit.isEmpty())
                score += (o.halftime && !m.ruststand.isEmpty() ? u"-"_s : u" - "_s) + r.enc(m.curuit);
        }
        // The pop-up gets the score without the tooltip and link that are wrapped around the one
        // in the table.
        QString plainScore = score;
        if (o.halftime && !m.curthuis.isEmpty())
            plainScore += u' ' + r.enc(m.ruststand);
        const std::vector<EventLine> events =
            (o.matchDetails && m.isMatch()) ? eventLines(r, m) : std::vector<EventLine>();
        // Decides whether the score becomes a link or is followed by detail rows. A report of
        // nothing but blanks doesn't count.
        const bool hasDetails = !m.curthuis.isEmpty()
                                && ((o.matchDetails && !events.empty()) || (o.matchReport && !trimBlanks(m.curverslag).isEmpty())
                                    || (o.weather && m.weer > 0));
        QString result;
        if (m.curthuis.isEmpty()) {
            result = u"&nbsp;"_s;
        } else {
            result = score;
            const auto c = codes.constFind(m.curthuis);
            if (c != codes.constEnd())
                result = u"<span title='"_s + r.enc(*c) + u"'>"_s + result + u"</span>"_s;
            if (o.halftime)
                result += u' ' + r.enc(m.ruststand);
            // The link passes a script variable whose name is built in the same way as in the
            // pop-up data below. It uses underscores because a hyphen can't be part of a
            // JavaScript name.
            if (o.popup && hasDetails)
                result = u"<a class='apop' href='javascript:details(d"_s + id + u'_' + QString::number(m.team1) + u'_'
                         + QString::number(m.team2) + u")'>"_s + result + u"</a>"_s;
        }

        QString row = u"<tr>"_s;
        if (dateCol)
            row += u"<td class='wd'>"_s
                   + (m.curdatum.isValid() && m.curdatum < kUndated ? datetext::longText(r.db, m.curdatum) : u"&nbsp;"_s)
                   + u"</td>"_s;
        if (o.time)
            row += u"<td class='wk'>"_s + (m.curtijd.trimmed().isEmpty() ? u"&nbsp;"_s : m.curtijd.trimmed()) + u"</td>"_s;
        row += (m.cmteam1 ? u"<td class='wlm'"_s : u"<td class='wl'"_s)
               + (o.scheduleShirts ? shirtStyle(r, m.curteam1) : QString()) + u">"_s;
        if (o.matchDetails && m.isMatch())
            row += u"<a id='"_s + key + u"'></a>"_s;
        row += (o.scheduleHyperlinks ? clubLink(r, m.curteam1, m.cmteam1) : r.enc(m.curteam1)) + u"</td>"_s;
        if (o.dash)
            row += u"<td class='ws'>-</td>"_s;
        // A row that isn't a match holds the word for "free" here, so it gets no club link and no
        // team name is used to look up a shirt.
        row += (m.cmteam2 ? u"<td class='wlm'"_s : u"<td class='wl'"_s)
               + (o.scheduleShirts ? shirtStyle(r, m.isMatch() ? m.curteam2 : QString()) : QString())
               + u">"_s + (o.scheduleHyperlinks && m.isMatch() ? clubLink(r, m.curteam2, m.cmteam2) : r.enc(m.curteam2))
               + u"</td>"_s;
        row += u"<td class='wk'>"_s + result + u"</td>"_s;
        if (o.extraColumn)
            row += u"<td class='wl'>"_s + (m.wnr.isEmpty() ? u"&nbsp;"_s : r.enc(m.wnr)) + u"</td>"_s;
        if (prCol) {
            // Joins both numbers, as in "P2R14", and leaves out a part that is zero.
            QString pr;
            if (m.curper != 0)
                pr += u"P"_s + QString::number(m.curper);
            if (m.curronde != 0)
                pr += u"R"_s + QString::number(m.curronde);
            row += u"<td class='wk'>"_s + (pr.isEmpty() ? u"&nbsp;"_s : pr) + u"</td>"_s;
        }
        if (o.referee)
            row += u"<td class='wl'>"_s + (m.curarb.isEmpty() ? u"&nbsp;"_s : r.enc(m.curarb)) + u"</td>"_s;
        r.line(row + u"</tr>"_s);

        auto img = [&r](const EventLine& e) {
            return u"<img src='"_s + r.enc(e.picture) + u"' title='"_s + r.enc(e.kindName) + u"' alt='' style='border:none;'>"_s;
        };
        const QStringList report = reportLines(m.curverslag);
        const bool hasReport = o.matchReport && !trimBlanks(m.curverslag).isEmpty();

        // Pop-up data.
        if (o.popup && !m.curthuis.isEmpty()) {
            // Each played match becomes an array of arrays whose first number tells the kind: 0
            // for the teams and score, 1 for weather, 2 for an event, 3 for the report. The kind 0
            // entry comes first unconditionally, so the others can each start with a comma.
            QIODevice* js = r.files.gnExpFile2;
            writeLine(js, u"d"_s + id + u'_' + QString::number(m.team1) + u'_' + QString::number(m.team2) + u" = new Array("_s);
            writeLine(js, u"new Array(0,"_s + quoted(r.enc(m.curteam1)) + u',' + quoted(r.enc(m.curteam2)) + u','
                              + quoted(plainScore) + u',' + popupShirt(r, m.curteam1) + u',' + popupShirt(r, m.curteam2)
                              + u',' + (o.cumulative ? u"1"_s : u"0"_s) + u")"_s);
            if (o.weather && m.weer > 0)
                writeLine(js, u",new Array(1,"_s + quoted(weatherName(m.weer)) + u',' + QString::number(m.temperatuu) + u','
                                  + QString::number(m.windkracht) + u")"_s);
            for (const EventLine& e : events) {
                // Text mirrors around the middle of the pop-up: "Name (12)" for the home side and
                // "(12) Name" for the away side.
                const QString text = e.side == 1 ? e.player + u' ' + e.minute
                                                 : e.minute + (e.minute.isEmpty() ? QString() : u" "_s) + e.player;
                writeLine(js, u",new Array(2,"_s + quoted(r.enc(text)) + u',' + quoted(QString::number(e.side)) + u','
                                  + quoted(r.enc(e.picture)) + u',' + quoted(r.enc(e.kindName)) + u")"_s);
            }
            if (hasReport) {
                // The break tags are added after r.enc has handled the line, so they stay tags.
                QString lines;
                for (const QString& l : report)
                    lines += r.enc(l) + u"<br>"_s;
                writeLine(js, u",new Array(3,"_s + quoted(lines) + u',' + quoted(u"3"_s) + u',' + quoted(QString()) + u")"_s);
            }
            writeLine(js, u");"_s);
        }

        // Inline details.
        if (!o.popup && hasDetails) {
            if (o.weather && m.weer > 0)
                r.line(u"<tr><td style='text-align:right;' colspan="_s + span + u">"_s + u"<img src='"_s + weatherName(m.weer)
                       + u".gif' title='' alt=''>&nbsp;"_s + QString::number(m.temperatuu)
                       + u"&#176;C&nbsp;<img src='windsock.gif' title='' alt=''>&nbsp;"_s + QString::number(m.windkracht)
                       + u"Bft"_s + u"</td></tr>"_s);
            if (o.matchDetails && !events.empty()) {
                // Fills the columns in front of the home team, and is left out when there are
                // none. In the example with widths 3, 5 and 6 the lead spans two columns and the
                // trail one. The trail can't be zero, as the score column is a fixed part of the
                // row.
                const QString lead = kol1 > 1 ? u"<td colspan="_s + QString::number(kol1 - 1) + u">&nbsp;</td>"_s : QString();
                const QString blank = o.dash ? u"<td>&nbsp;</td>"_s : QString();
                const QString trail = u"<td colspan="_s + QString::number(cells - kol2) + u">&nbsp;</td>"_s;
                const QString homeOpen = u"<td class='wwd' style='text-align:right;vertical-align:top;'>"_s;
                const QString awayOpen = u"<td class='wwd' style='text-align:left;vertical-align:top;'>"_s;
                if (!o.cumulative) {
                    for (const EventLine& e : events) {
                        const QString homeCell = e.side == 1 ? r.enc(e.player) + u' ' + e.minute + u' ' + img(e) : u"&nbsp;"_s;
                        const QString awayCell = e.side == 2 ? img(e) + u' ' + e.minute + u' ' + r.enc(e.player) : u"&nbsp;"_s;
                        r.line(u"<tr>"_s + lead + homeOpen + homeCell + u"</td>"_s + blank + awayOpen + awayCell + u"</td>"_s
                               + trail + u"</tr>"_s);
                    }
                } else {
                    // Cumulative totals share one table row with a stacked list on each side,
                    // while single events above get a row each so that they stay in time order.
                    QString homeCell, awayCell;
                    for (const EventLine& e : events) {
                        if (e.side == 1)
                            homeCell += r.enc(e.player) + u' ' + e.minute + u' ' + img(e) + u"<br>"_s;
                        else
                            awayCell += img(e) + u' ' + e.minute + u' ' + r.enc(e.player) + u"<br>"_s;
                    }
                    r.line(u"<tr>"_s + lead + homeOpen + (homeCell.isEmpty() ? u"&nbsp;"_s : homeCell) + u"</td>"_s + blank
                           + awayOpen + (awayCell.isEmpty() ? u"&nbsp;"_s : awayCell) + u"</td>"_s + trail + u"</tr>"_s);
                }
            }
            if (hasReport) {
                QString t = u"<tr><td class='wv' colspan="_s + span + u">"_s;
                for (const QString& l : report)
                    t += r.enc(l) + u"<br>"_s;
                r.line(t + u"</td></tr>"_s);
            }
        }
    }
    // Closes the table that is still open; earlier ones were closed when the group text changed.
    r.line(u"</table><!-- End table schedule -->"_s);
    if (o.headerAbove)
        r.line(u"<br>"_s + r.html_tags);
}

}  // namespace htmlexport
