/*
 * Builds the head-to-head report of two teams in two steps: compute gathers the figures and rows,
 * body turns them into HTML lines. The league walk looks up both teams in a league's table, by any
 * alias, and reads their scores from the home team's record. A second pass with the roles switched
 * adds the return fixtures when asked for. Scores are turned to team A's side as they are read, so
 * the code after that needs no knowledge of who played at home. The meeting number set in compute
 * ties event rows to their meeting, and body relies on the sort to keep those rows adjacent.
 */
#include "meetings.h"

#include "base/datetext.h"
#include "base/scoretext.h"
#include "base/translate.h"
#include "common/htmlentities.h"
#include "data/database.h"
#include "data/logo.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/settingspaths.h"
#include "matchdetail/eventkinds.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reportframe;

namespace meetings {

namespace {

// The first record whose name equals one of the names exactly (an empty name matches nothing).
int firstRecord(const QStringList& teams, const AliasRow& names)
{
    // The outer loop runs over the teams, so the order of the table decides and not the order of
    // the aliases. With aliases {X, Y} and a table holding Y in record 2 and X in record 5, the
    // result is 2.
    for (qsizetype k = 0; k < teams.size(); ++k) {
        const QString& t = teams.at(k);
        if (t.isEmpty())
            continue;
        for (const QString& n : names) {
            // Trailing blanks are cut from the alias only. Case and leading blanks still count,
            // unlike in the lookup that found the alias row.
            QString name = n;
            while (name.endsWith(QLatin1Char(' ')))
                name.chop(1);
            if (name == t)
                return int(k) + 1;
        }
    }
    // Records are numbered from 1, which leaves 0 free to mean that the team does not play in this
    // league.
    return 0;
}

// Minute 5 gives "  5" and minute 90 with 3 added gives " 90+3". The added part is read back by
// addedMinutes for the sort, so both must agree on the "+".
QString minuteText(int minute, int added)
{
    QString s = QString::number(minute).rightJustified(3, QLatin1Char(' '));
    if (added > 0)
        s += QLatin1Char('+') + QString::number(added);
    return s;
}

// The added minutes of a minute text ("90+10"), 0 without.
int addedMinutes(const QString& minuut)
{
    const qsizetype plus = minuut.indexOf(QLatin1Char('+'));
    return plus < 0 ? 0 : minuut.mid(plus + 1).toInt();
}

// The symbol of a kind: its code, "G"/"H" for the default pictures, or its own picture's path.
struct KindInfo {
    QString name;    // singular
    QString symbol;
};

// Maps a kind's letter to its name and symbol. A kind with a blank name is left out, so compute
// treats its events as unknown; of two kinds with the same letter the first named one stays.
QHash<QString, KindInfo> namedKinds(Database& db)
{
    QHash<QString, KindInfo> kinds;
    const auto all = eventkinds::readKinds(db);
    for (int k = 0; k < eventkinds::kKinds; ++k) {
        const eventkinds::Kind& kind = all[size_t(k)];
        if (kind.srtoms.trimmed().isEmpty() || kinds.contains(kind.letter))
            continue;
        QString symbol = kind.letter;
        // The letter stays the symbol when no picture is set or its file is not found. A picture
        // named extra1.bmp or extra2.bmp becomes "G" or "H", which symbolPicture turns into the
        // matching gif; any other keeps its full path.
        if (!kind.srtpic.isEmpty()) {
            const QString found = settingspaths::findPicture(
                settingspaths::expand(settingspaths::workingFolder(db), kind.srtpic));
            if (!found.isEmpty()) {
                const QString file = QFileInfo(found).fileName();
                if (file.compare(u"extra1.bmp"_s, Qt::CaseInsensitive) == 0)
                    symbol = u"G"_s;
                else if (file.compare(u"extra2.bmp"_s, Qt::CaseInsensitive) == 0)
                    symbol = u"H"_s;
                else
                    symbol = found;
            }
        }
        kinds.insert(kind.letter, {kind.srtoms, symbol});
    }
    return kinds;
}

// Goals are summed in tenths and rounded only here, for display: 25 tenths are shown as 3, 24 as
// 2.
QString wholeOf(qint64 tenths)
{
    return whole(roundTenths(tenths));
}

// A team's logo as a page refers to it ("teams/..."), for an attribute rather than a script
// string; empty when it has none.
QString webLogo(Database& db, const QString& team)
{
    return getLogo(db, team, 0, 1).replace(u"\\'"_s, u"'"_s);
}

QString symbolPicture(const QString& pic)
{
    // The keys are the symbols that namedKinds and compute hand out; the table is built once, on
    // the first call.
    static const QHash<QString, QString> pictures = {
        {u"A"_s, u"goal.png"_s},          {u"B"_s, u"owngoal.png"_s}, {u"C"_s, u"yellowcard.png"_s},
        {u"D"_s, u"penaltymissed.png"_s}, {u"E"_s, u"redcard.png"_s}, {u"F"_s, u"penalty.png"_s},
        {u"G"_s, u"extra1.gif"_s},        {u"H"_s, u"extra2.gif"_s}};
    if (pic.isEmpty())
        return {};
    const auto it = pictures.constFind(pic);
    if (it != pictures.constEnd())
        return it.value();
    // Either kind of slash may separate the folders, so the later of the two counts. Without a
    // slash both searches give -1 and the text comes back whole, since the cut then starts at 0.
    const qsizetype cut = std::max(pic.lastIndexOf(QLatin1Char('\\')), pic.lastIndexOf(QLatin1Char('/')));
    return pic.mid(cut + 1);
}

}  // namespace

// Both compute and report test this first. The names are compared exactly, before any alias is
// looked up.
bool valid(const Options& o)
{
    return !o.teamA.isEmpty() && !o.teamB.isEmpty() && o.teamA != o.teamB;
}

// Each played meeting adds to the summary at once and leaves one or more rows in `rows`, which are
// sorted only after all passes. The summary therefore does not depend on whether details are
// wanted.
Result compute(Database& db, const Options& o, ProgressRun* progress)
{
    Result res;
    if (!valid(o))
        return res;
    Summary& s = res.summary;
    const Aliases aliases(db);
    // Kinds, aliases and logos are read once up front, since the loops below need them for each
    // event or pass.
    const QHash<QString, KindInfo> kinds = namedKinds(db);
    const QString noDetails = translate(db, "No details");
    const QString logoA = o.useSymbols ? webLogo(db, o.teamA) : QString();
    const QString logoB = o.useSymbols ? webLogo(db, o.teamB) : QString();

    dbf::Table& details = db.details();
    dbf::Table& dreg = db.dreg();
    const int fDatum = details.fieldIndex(u"datum"_s);
    const int fMin = dreg.fieldIndex(u"minuut"_s), fBles = dreg.fieldIndex(u"minuutbles"_s),
              fSoort = dreg.fieldIndex(u"soort"_s), fSpeler = dreg.fieldIndex(u"speler"_s),
              fSide = dreg.fieldIndex(u"thuisuit"_s), fGoal = dreg.fieldIndex(u"doelpunt"_s);
    // The counter runs on through both passes, so no two meetings share a number. Body needs that
    // to tell two meetings apart when date and league are equal.
    int hisid = 0;
    std::vector<Row> rows;

    // Pass 1 looks for A at home against B, pass 2 for B at home against A. With two passes the
    // bar gets 0 to 50 and 50 to 100, with one pass 0 to 100.
    const int passes = o.combine ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass) {
        const bool reverse = pass == 2;
        const AliasRow homeNames = aliases.set(reverse ? o.teamB : o.teamA);
        const AliasRow awayNames = aliases.set(reverse ? o.teamA : o.teamB);
        const ProgressSpan span{(pass - 1) * 100 / passes, pass * 100 / passes};
        walk(db, o.league, [&](const leaguewalk::League& league, const dbf::Table& teams) {
            const QStringList names = teamNames(teams);
            const int away = firstRecord(names, awayNames);
            // Leaving the callback skips only this league; the walk goes on with the next one.
            if (away == 0)
                return;
            const int home = firstRecord(names, homeNames);
            if (home == 0)
                return;
            const dbf::Row homeRecord = teams.row(home);
            for (const bool second : {false, true}) {
                // The second meeting of the same pair at the same ground is numbered 25 higher:
                // for away record 3, j is 3 and then 28. The number becomes part of the match key.
                const int j = away + (second ? 25 : 0);
                const auto fields = tabledefs::scoreFields(away, second);
                const int f1 = teams.fieldIndex(fields.first), f2 = teams.fieldIndex(fields.second);
                // A table without the fields of one round loses only that round, as the loop goes
                // on with the other.
                if (f1 < 0 || f2 < 0)
                    continue;
                const QString hs = homeRecord.str(f1), as = homeRecord.str(f2);
                // A blank on either side means there is no result, so the meeting is not counted
                // and gets no row. It must be tested on the text, because a real score of 0 has to
                // count.
                if (hs.trimmed().isEmpty() || as.trimmed().isEmpty())
                    continue;
                // In pass 2 the stored score has team B first. A stored "1" and "3" then become
                // a10 = 30 and b10 = 10, a win for A, and the score text is turned in the same
                // way.
                const qint64 a10 = scoretext::tenths(reverse ? as : hs), b10 = scoretext::tenths(reverse ? hs : as);
                ++s.matches;
                if (a10 == b10)
                    ++s.draws;
                else if (a10 > b10)
                    ++s.winsA;
                else
                    ++s.winsB;
                s.goalsA10 += a10;
                s.goalsB10 += b10;
                // The best result is the largest goal difference for a team, not necessarily a
                // win. After a single 1 - 2 both teams have 1 - 2 as their best. The comparison is
                // strict, so of equal differences the first one found stays: 3 - 1 is not replaced
                // by a later 2 - 0.
                if (!s.bestA || a10 - b10 > s.bestA->a10 - s.bestA->b10)
                    s.bestA = Score{a10, b10};
                if (!s.bestB || a10 - b10 < s.bestB->a10 - s.bestB->b10)
                    s.bestB = Score{a10, b10};

                const QString key = tabledefs::matchKey(league.id, home, j);
                // The date comes from the match's `details` record. Without one the meeting still
                // counts in all figures, but it cannot become a last win and is sorted behind the
                // dated ones.
                const int detailsRec = details.find(u"detidx"_s, key);
                const QDate date = detailsRec > 0 ? details.row(detailsRec).date(fDatum) : QDate();
                if (date.isValid()) {
                    if (a10 > b10 && (!s.lastWinA.isValid() || date > s.lastWinA))
                        s.lastWinA = date;
                    if (b10 > a10 && (!s.lastWinB.isValid() || date > s.lastWinB))
                        s.lastWinB = date;
                }
                ++hisid;
                Row m;
                m.hisdatum = date;
                m.hiscomp = league.name.left(30);
                m.uitslag = (reverse ? as : hs) + u" - "_s + (reverse ? hs : as);
                m.hisid = hisid;
                // Without details a meeting is exactly one row; with details it is one row per
                // event, or a single row with the "No details" text.
                if (!o.includeDetails) {
                    rows.push_back(m);
                    continue;
                }
                const std::vector<int> events = dreg.recordsWithKeyPrefix(u"regidx"_s, key);
                if (events.empty()) {
                    m.speler = noDetails;
                    rows.push_back(m);
                    continue;
                }
                // An event stores its side as 1 for home and 2 for away. Team A is the away team
                // in pass 2, so its logo then belongs to side 2.
                const int sideOfA = reverse ? 2 : 1;
                for (int rec : events) {
                    const dbf::Row e = dreg.row(rec);
                    // Starting from a copy of the meeting's row gives each event the same date,
                    // league, score and number. Those fields are the first sort keys and keep the
                    // events of a meeting together.
                    Row ev = m;
                    ev.nminuut = int(e.num(fMin));
                    ev.minuut = minuteText(ev.nminuut, int(e.num(fBles)));
                    ev.speler = e.str(fSpeler);
                    ev.thuisuit = int(e.num(fSide));
                    ev.doelpunt = e.str(fGoal);
                    const QString code = e.str(fSoort).trimmed();
                    const auto kind = kinds.constFind(code);
                    if (o.useSymbols) {
                        // With symbols an unknown kind keeps its bare code; without symbols it
                        // gets a fixed text. Only one of `pic` and `soort` is filled, and body
                        // reads the one that fits the same option.
                        ev.pic = kind != kinds.constEnd() ? kind.value().symbol : code;
                        ev.pic2 = ev.thuisuit == sideOfA ? logoA : logoB;
                    } else {
                        ev.soort = kind != kinds.constEnd() ? kind.value().name : u"[Niet gebruikt]"_s;
                    }
                    rows.push_back(ev);
                }
            }
        }, progress, span);
    }

    // The meeting number is compared before the minute, so a meeting's rows end up adjacent. The
    // sort has to be stable because events of the same minute compare as equal and should keep the
    // order in which the index gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        if (x.hisdatum.isValid() != y.hisdatum.isValid())
            return x.hisdatum.isValid();
        if (x.hisdatum != y.hisdatum)
            return x.hisdatum > y.hisdatum;
        if (x.hiscomp != y.hiscomp)
            return x.hiscomp > y.hiscomp;
        if (x.hisid != y.hisid)
            return x.hisid > y.hisid;
        if (x.nminuut != y.nminuut)
            return x.nminuut < y.nminuut;
        // Compared as numbers, 90+2 comes before 90+10; as text it would be the other way round.
        return addedMinutes(x.minuut) < addedMinutes(y.minuut);
    });
    res.curhis1 = std::move(rows);
    return res;
}

// The result must come from compute with the same options: `includeDetails` and `useSymbols`
// decide which row fields are filled.
QStringList body(Database& db, const Options& o, const Result& r)
{
    const HtmlEntities h;
    const Summary& s = r.summary;
    auto tr = [&](const char* key) { return h.Encode(translate(db, key)); };
    auto logoCell = [&](const QString& team) {
        const QString logo = webLogo(db, team);
        return u"<td class='horl' rowspan='6'>"_s
               + (logo.isEmpty() ? u"&nbsp;"_s
                                 : u"<img src='"_s + h.Encode(logo) + u"' width='50' height='50' title='' alt=''>"_s)
               + u"</td>"_s;
    };
    // An empty value gets a non-breaking space and its own class. `extra` is pasted in right after
    // the class attribute, so it must begin with a blank.
    auto value = [&](const QString& v, const char* extra = "") {
        if (v.isEmpty())
            return u"<td class='hore'"_s + QLatin1StringView(extra) + u">&nbsp;</td>"_s;
        return u"<td class='hork'"_s + QLatin1StringView(extra) + u">"_s + h.Encode(v) + u"</td>"_s;
    };
    auto best = [&](const std::optional<Score>& b) {
        return b ? wholeOf(b->a10) + u" - "_s + wholeOf(b->b10) : QString();
    };
    auto date = [&](const QDate& d) { return d.isValid() ? datetext::longText(db, d) : QString(); };
    const char* centred = " style='text-align:center;'";

    QStringList out;
    out << u"<table class='tabel'>"_s;
    out << u"<tr><td class='hort' colspan='3' style='text-align:right;'>"_s + h.Encode(o.teamA)
               + u"</td><td>&nbsp;</td><td class='hort' colspan='3' style='text-align:left;'>"_s + h.Encode(o.teamB)
               + u"</td></tr>"_s;
    struct Line {
        const char* label;
        QString left, middle, right;
    };
    // Figures shared by both teams stand in the middle, figures per team left and right. The six
    // lines must match the rowspan of 6 in the logo cells, so a new line means changing both.
    const Line lines[] = {
        {"Matches", {}, whole(s.matches), {}},
        {"Win", whole(s.winsA), {}, whole(s.winsB)},
        {"Draw", {}, whole(s.draws), {}},
        {"Goals", wholeOf(s.goalsA10), {}, wholeOf(s.goalsB10)},
        {"Best result", best(s.bestA), {}, best(s.bestB)},
        {"Last win", date(s.lastWinA), {}, date(s.lastWinB)},
    };
    bool first = true;
    for (const Line& l : lines) {
        QString line = u"<tr>"_s;
        // The logo cells span all lines and are therefore written in the first one only, which
        // also sets the column widths.
        if (first)
            line += logoCell(o.teamA);
        line += u"<td class='horw'>"_s + tr(l.label) + u"</td>"_s;
        if (first) {
            line += value(l.left, " style='width:80px;'") + value(l.middle, " style='width:30px;'")
                    + value(l.right, " style='width:80px;'");
        } else {
            line += value(l.left, centred) + value(l.middle, centred) + value(l.right, centred);
        }
        line += u"<td class='horw'>&nbsp;</td>"_s;
        if (first)
            line += logoCell(o.teamB);
        out << line + u"</tr>"_s;
        first = false;
    }
    out << u"</table><br>"_s;

    // One block per meeting, its rows standing together in the row order.
    const std::vector<Row>& rows = r.curhis1;
    for (size_t i = 0; i < rows.size();) {
        // `end` moves to the first row of the next meeting. The header comes from row i, as all
        // rows of the block carry the same meeting fields.
        size_t end = i;
        while (end < rows.size() && rows[end].hisid == rows[i].hisid)
            ++end;
        const Row& m = rows[i];
        out << u"<table class='tabel'>"_s;
        out << u"<tr><td class='hord'>"_s + (m.hisdatum.isValid() ? h.Encode(date(m.hisdatum)) : u"&nbsp;"_s)
                   + u"</td><td class='horc'>"_s + h.Encode(m.hiscomp) + u"</td><td class='horu'>"_s
                   + h.Encode(m.uitslag) + u"</td></tr>"_s;
        if (o.includeDetails) {
            out << u"<tr><td colspan='3' style='text-align:center;'><table class='tabel' style='width:100%;'>"_s;
            for (size_t k = i; k < end; ++k) {
                const Row& e = rows[k];
                const QString minute = e.minuut.trimmed();
                // Minute 0 is shown as an empty cell, as is the row of a meeting without events.
                // "0+2" is not equal to "0" and is shown.
                QString line = u"<tr><td class='horm'>"_s
                               + (minute.isEmpty() || minute == u"0"_s ? u"&nbsp;"_s : h.Encode(e.minuut))
                               + u"</td>"_s;
                if (o.useSymbols) {
                    const QString pic = symbolPicture(e.pic);
                    line += u"<td class='horm'>"_s
                            + (pic.isEmpty() ? u"&nbsp;"_s
                                             : u"<img src='"_s + h.Encode(pic) + u"' title='' alt=''>"_s)
                            + u"</td><td class='horm'>"_s
                            + (e.pic2.isEmpty() ? u"&nbsp;"_s
                                                : u"<img src='"_s + h.Encode(e.pic2)
                                                      + u"' width='16' height='16' title='' alt=''>"_s)
                            + u"</td>"_s;
                } else {
                    line += u"<td class='hors'>"_s + h.Encode(e.soort) + u"</td>"_s;
                }
                line += u"<td class='hors'>"_s + h.Encode(e.speler) + u"</td><td class='horm'>"_s
                        + h.Encode(e.doelpunt) + u"</td></tr>"_s;
                out << line;
            }
            out << u"</table></td></tr>"_s;
        }
        // The line break stands between blocks only, not after the last.
        out << (end < rows.size() ? u"</table><br>"_s : u"</table>"_s);
        i = end;
    }
    return out;
}

QString report(Database& db, const Options& o, Output out)
{
    if (!valid(o))
        return {};
    Result r;
    {
        // The inner block ends the progress display and gives the league list back before output
        // can show a message or ask for a file name.
        ProgressRun progress(db, translate(db, "Calculating results..."));
        leaguewalk::ListGuard guard(db);
        r = compute(db, o, &progress);
        guard.restore();
        db.dreg().clearFilter();
        progress.done();
    }
    const QString name = translate(db, "Results");
    // With no meeting counted the body is not built; output then shows its message and returns an
    // empty path.
    return output(db, {name, name, name}, r.summary.matches == 0, r.summary.matches == 0 ? QStringList() : body(db, o, r), out);
}

}  // namespace meetings
