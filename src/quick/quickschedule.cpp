/*
 * Gathers the matches of the chosen leagues between two dates and writes them as one HTML table.
 * The functions keep no state of their own; the caller carries results from one to the next.
 * firstDay and lastDay give the dates of a Request, vulgrid turns that Request into sorted Row
 * values, and uitvoer passes the rows to body, frames the lines and writes the page. The window's
 * settings travel separately: laden2 reads quick.ini into Settings and writeQuickIni writes it, so
 * the two must agree on what each line number holds.
 */
#include "quickschedule.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "clubs/clublist.h"
#include "common/freeselection.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/leaguewalk.h"
#include "data/logo.h"
#include "data/tabledefs.h"
#include "webexport/htmloptions.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace quickschedule {

// --- The window of dates -------------------------------------------------------------------

QStringList periodEntries()
{
    return {u"1 Week"_s, u"2 Weeks"_s, u"3 Weeks"_s, u"4 Weeks"_s, u"5 Weeks"_s, u"9 Weeks"_s, u"13 Weeks"_s};
}

int periodDays(int period)
{
    // Each entry is seven times the weeks at the same place in periodEntries, less one because
    // both end days count: 9 weeks give 9 * 7 - 1 = 62. The two lists must keep the same order and
    // length.
    static constexpr int days[kPeriods] = {6, 13, 20, 27, 34, 62, 90};
    return period >= 1 && period <= kPeriods ? days[period - 1] : days[0];
}

// The + 7 keeps the remainder from going negative on a Monday: (1 - 2 + 7) % 7 = 6 days back,
// while a Tuesday gives 0 and stays where it is.
QDate firstDay(const QDate& today)
{
    // dayOfWeek: Monday 1 .. Sunday 7; Tuesday is 2.
    return today.addDays(-((today.dayOfWeek() - Qt::Tuesday + 7) % 7));
}

// The result itself belongs to the window, since vulgrid drops only later dates. Period 1 from a
// Tuesday ends on the Monday six days later.
QDate lastDay(const QDate& first, int period)
{
    return first.addDays(periodDays(period));
}

// --- League choice -------------------------------------------------------------------------

void laden(const QString& path, LeagueChoice& choice)
{
    // The export's own reader, so that lines 1, 42 and 71 are read by one rule.
    htmloptions::HtmlOptions o;
    // The reader starts from the caller's choice instead of the HtmlOptions defaults, so a value
    // it leaves alone comes back as it was.
    o.keuze = choice.keuze;
    o.woorden = choice.woorden;
    o.enOf = choice.enOf;
    if (!htmloptions::laden(path, o))
        return;
    choice.keuze = o.keuze;
    choice.woorden = o.woorden;
    choice.enOf = o.enOf;
}

QStringList settingSets(const Database& db)
{
    return htmloptions::optionSets(db.dbpad);
}

QString settingSetPath(const Database& db, const QString& entry)
{
    return htmloptions::optionSetPath(db.dbpad, entry);
}

// Callers pass these ids on as Request::atmparray, which vulgrid hands to chooseLeagues.
QStringList haalcomps(Database& db)
{
    return readFreeSelection(freeSelectionPath(db));
}

// --- cursnel ----------------------------------------------------------------------------------

namespace {

QString dayText(Database& db, const QDate& d)
{
    // Qt numbers Sunday 7, so the remainder 0 puts it at the front of the table; Monday 1 to
    // Saturday 6 index it directly.
    static const char* const days[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    return translate(db, days[d.dayOfWeek() % 7]) + u' ' + datetext::longText(db, d);
}

QString resultText(const QString& home, const QString& away, const QString& bijzonder)
{
    // The code shows only while there is no home score: "2" and "1" give "2 - 1" whatever the code
    // says. With neither scores nor code the text is " - ".
    if (home.isEmpty() && !bijzonder.isEmpty())
        return bijzonder;
    return home + u" - "_s + away;
}

}  // namespace

// Walks the match rows of one chosen league after another, resolves the team numbers against that
// league's own table, and sorts once at the end. A match that can't be resolved is left out
// without a message.
QList<Row> vulgrid(Database& db, const Request& r)
{
    QList<Row> rows;
    if (!db.isOpen(tabledefs::kLeagueListOpenName))
        return rows;
    // Each league's table is read beside the current one, so the open list, its pointer and
    // `sfile` are never moved.
    const QList<ChosenLeague> leagues = chooseLeagues(db, r.choice.keuze, r.choice.woorden, r.choice.enOf,
                                                      r.atmparray, db.competities().recNo());

    const dbf::Table& details = db.details();
    const int fTeam1 = details.fieldIndex(u"team1"_s);
    const int fTeam2 = details.fieldIndex(u"team2"_s);
    const int fDatum = details.fieldIndex(u"datum"_s);
    const int fAanvang = details.fieldIndex(u"aanvang"_s);
    const int fBijzonder = details.fieldIndex(u"bijzonder"_s);
    const dbf::Table& extra = db.table(tabledefs::extra().openName);

    for (const ChosenLeague& l : leagues) {
        // A league whose table can't be opened is passed over; the others are still listed.
        const std::unique_ptr<dbf::Table> teams = leaguewalk::openLeagueTable(db, l.nId);
        if (!teams)
            continue;
        const int n = teams->recCount();
        const int fName = teams->fieldIndex(u"Team"_s);
        const int fShort = teams->fieldIndex(u"Sortteam"_s);
        const int fMy = teams->fieldIndex(u"myteam"_s);
        // Without the field `myteam` a league has no own teams, so "My teams only" then lists
        // nothing of it.
        auto own = [&](int rec) { return fMy >= 0 && teams->row(rec).num(fMy) == 1; };

        const QString leagueKey = dbf::numKey(l.nId, 8);
        for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
            const dbf::Row d = details.row(rec);
            const QDate datum = d.date(fDatum);
            // Both ends of the window count. A match without a date is never listed.
            if (!datum.isValid() || datum < r.from || datum > r.to)
                continue;
            const int home = int(d.num(fTeam1));
            const int team2 = int(d.num(fTeam2));
            Row row;
            QString homeScore;
            QString awayScore;
            // With `team2` 0 the row stands for an extra match: names and scores come from the
            // extra table, and `team1` is the number to find it by, not a team.
            if (team2 == 0) {
                if (!r.extra)
                    continue;
                const int e = tabledefs::extraMatchRecord(extra, l.nId, home);
                if (e == 0)
                    continue;  // its extra match is gone
                const dbf::Row x = extra.row(e);
                row.curthuis = x.str(u"team1"_s).trimmed();
                row.curuit = x.str(u"team2"_s).trimmed();
                homeScore = x.str(u"uitslag1"_s).trimmed();
                awayScore = x.str(u"uitslag2"_s).trimmed();
                // An own team by its name in the league's table, home first.
                for (const QString& side : {row.curthuis, row.curuit}) {
                    for (int t = 1; t <= n && row.cmt == 0; ++t)
                        if (own(t) && teams->row(t).str(fName) == side)
                            row.cmt = 1;
                    if (row.cmt == 1)
                        break;
                }
            } else {
                // Values above 24 are the away team plus 25, with `second` set: 30 is team 5, 26
                // is team 1. 25 itself gives 0 and drops out in the range check below.
                const bool second = team2 > 24;
                const int away = second ? team2 - 25 : team2;
                if (home < 1 || home > n || away < 1 || away > n)
                    continue;
                const dbf::Row h = teams->row(home);
                const dbf::Row a = teams->row(away);
                row.curthuis = h.str(fName);
                row.curthuis2 = fShort >= 0 ? h.str(fShort) : QString();
                row.curuit = a.str(fName);
                row.curuit2 = fShort >= 0 ? a.str(fShort) : QString();
                // Both scores sit in the home team's row; the away team and `second` choose the
                // pair of columns.
                const auto fields = tabledefs::scoreFields(away, second);
                homeScore = h.str(fields.first).trimmed();
                awayScore = h.str(fields.second).trimmed();
                row.cmt = own(home) || own(away) ? 1 : 0;
            }
            // Tested only here because the two kinds of match above work out `cmt` in different
            // ways.
            if (r.mijnTeams && row.cmt != 1)
                continue;
            row.datum = datum;
            row.ctijd = d.str(fAanvang);
            row.cdatum = dayText(db, datum);
            row.cuitslag = resultText(homeScore, awayScore, d.str(fBijzonder).trimmed());
            rows << row;
        }
    }
    // By date, then kick-off text (none first); equal ones keep their league's list order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // Comparing the times as text works for four-digit hhmm: "0930" comes before "1430".
        return a.datum != b.datum ? a.datum < b.datum : a.ctijd < b.ctijd;
    });
    return rows;
}

QString timeText(const QString& ctijd)
{
    if (ctijd.trimmed().isEmpty())
        return {};
    // "1430" gives "14:30" and " 930" gives "9:30", as the blank is trimmed off the hour.
    return ctijd.left(2).trimmed() + u':' + ctijd.mid(2, 2);
}

// --- The page ---------------------------------------------------------------------------------

QStringList body(Database& db, const QList<Row>& rows, const PageSwitches& s)
{
    const HtmlEntities entities;
    QStringList out{u"<table class='tabel'>"_s};
    QString lastHeading;
    // Without this flag a first row with an empty day text would equal the initial lastHeading and
    // get no heading.
    bool headed = false;
    // Each team's shirt is looked up in the folder once per page.
    QHash<QString, QString> shirts;
    // The address is encoded before it is stored and returned by value, so a later insertion may
    // rearrange the hash without touching a result already handed out.
    auto shirt = [&db, &entities, &shirts](const QString& team) {
        auto it = shirts.find(team);
        if (it == shirts.end())
            it = shirts.insert(team, entities.Encode(getLogo(db, team, 1, 1)));
        return *it;
    };
    for (const Row& r : rows) {
        const QString day = r.cdatum.trimmed();
        // A heading appears whenever the day text changes, so the rows must come sorted by date or
        // a day would be headed twice. Grouping with "Date" off shows neither heading nor date.
        if (s.groepeer && s.datum && (!headed || day != lastHeading)) {
            // The span equals the cells of a match row: home, result and away, plus the time when
            // shown. Grouping leaves out the date cell.
            out << u"<tr class='pwh'><td colspan="_s + (s.tijd ? u"4"_s : u"3"_s) + u" style='text-align:center;'>"_s +
                       entities.Encode(day) + u"</td></tr>"_s;
            lastHeading = day;
            headed = true;
        }
        QString line = u"<tr"_s + (r.cmt == 1 ? u" class='pwm'"_s : QString()) + u'>';
        if (s.tijd)
            line += u"<td class='pwk'>"_s + entities.Encode(timeText(r.ctijd)) + u"</td>"_s;
        if (s.datum && !s.groepeer)
            line += u"<td class='pwd'>"_s + entities.Encode(day) + u"</td>"_s;
        QString homeStyle = u"text-align:right;"_s;
        QString awayStyle = u"text-align:left;"_s;
        // Shirts are looked up by the full name, also when the cells show the short one. The
        // padding keeps the name clear of the picture, which stands at the right edge for home and
        // the left for away.
        if (s.shirts) {
            homeStyle += u"background-image:url(&quot;"_s + shirt(r.curthuis) +
                         u"&quot;);background-repeat:no-repeat;height:32px;padding-right:34px;background-position:right;"_s;
            awayStyle += u"background-image:url(&quot;"_s + shirt(r.curuit) +
                         u"&quot;);background-repeat:no-repeat;height:32px;padding-left:34px;"_s;
        }
        line += u"<td class='pwl' style=\""_s + homeStyle + u"\">"_s +
                entities.Encode(s.korteNamen ? r.curthuis2 : r.curthuis) + u"</td>"_s;
        line += u"<td class='pwk' style='text-align:center;'>"_s + entities.Encode(r.cuitslag.trimmed()) + u"</td>"_s;
        line += u"<td class='pwl' style=\""_s + awayStyle + u"\">"_s +
                entities.Encode(s.korteNamen ? r.curuit2 : r.curuit) + u"</td>"_s;
        out << line + u"</tr>"_s;
    }
    out << u"</table>"_s;
    return out;
}

// Nothing is recorded or opened until the page is written: without a path, or when the write
// fails, aBestanden stays as it was.
QString uitvoer(Database& db, const QList<Row>& rows, const PageSwitches& s, int printhtml)
{
    const QString path = pagewriter::choosePath(db, u"schedule"_s);
    if (path.isEmpty())
        return {};
    if (!pagewriter::write(db, path, pageframe::framed(db, body(db, rows, s))))
        return {};
    if (printhtml == pagewriter::kWriteOnly) {
        // Only the first entry is replaced; later ones stay in the list.
        if (db.aBestanden.isEmpty())
            db.aBestanden << path;
        else
            db.aBestanden[0] = path;
    }
    // Without a shell the page is still written and its path returned.
    if (printhtml == pagewriter::kOpenInBrowser && db.shell)
        db.shell->open(QFileInfo(path).absoluteFilePath());
    return path;
}

// --- quick.ini --------------------------------------------------------------------------------

QString quickIniPath(const Database& db)
{
    return QDir(db.dbpad).filePath(u"quick.ini"_s);
}

namespace {

// A file that can't be opened counts as absent. A line end at the close of the file adds one empty
// last line, which lineNumber reads as 0.
QStringList readLines(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

// A number read from the start of a line: leading blanks passed over, 0 without digits.
int lineNumber(const QStringList& lines, int line)
{
    // Lines count from 1; asking past the end of a short file gives 0 too.
    if (line < 1 || line > lines.size())
        return 0;
    const QString l = lines.at(line - 1).trimmed();
    // Reading stops at the first character that is no digit: "12 weeks" gives 12, "-3" gives 0. A
    // number too large for an int also becomes 0, through toInt.
    qsizetype n = 0;
    while (n < l.size() && l.at(n).isDigit())
        ++n;
    return l.left(n).toInt();
}

}  // namespace

bool laden2(const QString& path, Settings& s)
{
    bool exists = false;
    const QStringList lines = readLines(path, &exists);
    if (!exists)
        return false;
    // Zero means missing or unreadable here, so the value in `s` stays. No upper limit is checked:
    // a period of 9 is kept, and periodDays answers 6 for it.
    if (const int p = lineNumber(lines, 1); p > 0)
        s.period = p;
    if (const int p = lineNumber(lines, 2); p > 0)
        s.setPosition = p;
    // Only a 1 turns a switch on. A short file therefore turns off even switches that start as
    // true, such as `tijd`.
    s.mijnTeams = lineNumber(lines, 3) == 1;
    s.page.tijd = lineNumber(lines, 4) == 1;
    s.page.shirts = lineNumber(lines, 5) == 1;
    s.page.datum = lineNumber(lines, 6) == 1;
    s.page.groepeer = lineNumber(lines, 7) == 1;
    s.page.korteNamen = lineNumber(lines, 8) == 1;
    s.extra = lineNumber(lines, 9) == 1;
    return true;
}

bool writeQuickIni(Database& db, const QString& path, const Settings& s)
{
    auto flag = [](bool b) { return b ? u"1"_s : u"0"_s; };
    // The order is the file format, because laden2 reads by position. A value inserted in the
    // middle would shift the meaning of the lines in files already stored.
    return pagewriter::write(db, path,
                             {QString::number(s.period), QString::number(s.setPosition), flag(s.mijnTeams),
                              flag(s.page.tijd), flag(s.page.shirts), flag(s.page.datum), flag(s.page.groepeer),
                              flag(s.page.korteNamen), flag(s.extra)});
}

}  // namespace quickschedule
