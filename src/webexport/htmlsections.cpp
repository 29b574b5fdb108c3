// The results matrix, the league tables with their panes and tabs, and the statistics lists of
// a league web page.
#include "htmlexport.h"

#include "base/blanks.h"
#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/logo.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingspaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace htmlexport {

// --- Shared pieces --------------------------------------------------------------------------

Run::Run(Database& d, const HtmlOptions& opts) : db(d), o(opts), filter(opts.filter)
{
    // Without a program row html_tags stays as it was initialised. Note that reading it leaves the
    // program row current in the init file, so code that needs the league's fields has to call
    // goLeagueRow first.
    if (db.goProgramRow())
        html_tags = db.initfile().str(u"htmltags"_s);
    columns = tableColumns(db, o);
}

QString Run::tr(const QString& key) const
{
    return translate(db, key);
}

QString Run::anchor(const QString& name) const
{
    // When leagues share one page the league number keeps the ids apart, as in "standings-12".
    // With separate files the plain name is enough.
    const QString a = o.seperateFiles ? name : name + u'-' + QString::number(leagueId);
    return u"<a id='"_s + a + u"'></a>"_s;
}

// Returns a whole style attribute with a leading blank. It has to be placed inside a cell's
// opening tag, before the closing bracket, as the callers do.
QString shirtStyle(Run& r, const QString& team)
{
    return u" style=\"background-image:url("_s + r.enc(getLogo(r.db, team, 1, 1))
           + u");background-repeat:no-repeat;height:32px;padding-left:34px;\""_s;
}

// Gives the name as a link to the club's address, or just the encoded name when no address is
// known. Callers can therefore put the result in a cell without checking.
QString clubLink(Run& r, const QString& team, bool ownTeam)
{
    const QString name = r.enc(team);
    const QString address = hyper(r.db, team);
    if (address.isEmpty())
        return name;
    return u"<a "_s + (ownTeam ? u"class='am' "_s : QString()) + u"href='"_s + r.enc(address)
           + u"' target='_blank'>"_s + name + u"</a>"_s;
}

QString leagueStem(const QString& cNaam)
{
    return leagueExchangeStem(cNaam);
}

QString kolommenPath(const Database& db)
{
    return QDir(db.dbpad).filePath(u"kolommen.ini"_s);
}

// Expects one number per line, in the order of the column indexes, where anything other than 0
// switches the column on. A missing file gives the defaults of Columns, and a short file leaves
// the remaining columns at theirs.
Columns readKolommen(const QString& path)
{
    Columns c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    // Cutting to nine characters keeps the number within the range of an int. Text that isn't a
    // number converts to 0 and switches the column off.
    for (int k = 0; k < kColumns && !f.atEnd(); ++k)
        c.on[k] = QString::fromLatin1(f.readLine()).trimmed().left(9).toInt() != 0;
    return c;
}

// Stores the column choice in the form that readKolommen expects and tells whether that worked. On
// failure the user gets a message naming the path, provided a prompter is set.
bool writeKolommen(Database& db, const QString& path, const Columns& c)
{
    QByteArray data;
    for (bool on : c.on)
        data += on ? "1\r\n" : "0\r\n";
    // The extra empty line does no harm on reading, because readKolommen stops after kColumns
    // lines.
    data += "\r\n";
    // QSaveFile replaces the target only on a successful commit, so an earlier file survives a
    // failed write.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit())
        return true;
    if (db.prompter)
        db.prompter->message(translate(db, u"Can't create output file."_s) + u'\n'
                                 + translate(db, u"Check your write permissions in:"_s) + u'\n' + u'"'
                                 + QDir::toNativeSeparators(path) + u'"',
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
    return false;
}

// The user's own column choice applies to compressed tables only. Otherwise every column is on
// except corrections and short names.
Columns tableColumns(Database& db, const HtmlOptions& o)
{
    if (o.compressed)
        return readKolommen(kolommenPath(db));
    Columns c;
    for (int k = 0; k < kColumns; ++k)
        c.on[k] = k != Corrections && k != ShortNames;
    return c;
}

namespace {

// A copy of the league's settings. It is needed because photoPath moves the init file to the
// program row while the statistics are being written.
struct LeagueRow {
    int textschema = 1;
    int schema = 0;
    int schemanr = 0;
    int halfdubbel = 1;
    // The value 2 makes the tables print points and goals with one decimal.
    int uitslagen = 1;
    QString fotopad;
    QString stylesheet;  // the league information
};

// If the league's row can't be found the defaults are returned, so callers need no error handling
// of their own.
LeagueRow leagueRow(Run& r)
{
    LeagueRow l;
    if (!r.db.goLeagueRow(r.leagueId))
        return l;
    const dbf::Table& i = r.db.initfile();
    l.textschema = i.integer(u"textschema"_s);
    l.schema = i.integer(u"schema"_s);
    l.schemanr = i.integer(u"schemanr"_s);
    l.halfdubbel = std::max(1, i.integer(u"halfdubbel"_s));
    l.uitslagen = i.integer(u"uitslagen"_s);
    l.fotopad = trimBlanks(i.str(u"fotopad"_s));
    l.stylesheet = i.str(u"stylesheet"_s);
    return l;
}

int lastRound(Run& r, const LeagueRow& l)
{
    return roundlimit::ofLeague(r.db, r.db.nAantalTeams, l.schemanr, l.halfdubbel);
}

// The heading suffix of the tables' filter.
QString suffix(Run& r)
{
    // The period filters lie in one run of numbers. The total without a filter ends in the empty
    // return, so its heading gets no addition.
    if (r.filter >= kFilterPeriod1 && r.filter <= kFilterCount)
        return u" ("_s + r.tr(filterEntry(r.filter)) + u")"_s;
    if (r.filter == kFilterUpToDate)
        return u" ("_s + r.tr(u"up to"_s) + u' ' + r.o.date + u")"_s;
    if (r.filter == kFilterUpToRound)
        return u" ("_s + r.tr(u"up to round"_s) + u' ' + QString::number(r.o.round) + u")"_s;
    return {};
}

// Particularity codes and their descriptions.
QHash<QString, QString> particularities(Run& r)
{
    // Later records with the same code are ignored, so the first undeleted description is the one
    // shown as tooltip.
    QHash<QString, QString> out;
    if (!r.db.isOpen(u"bijzonder"_s))
        return out;
    const dbf::Table& t = r.db.table(u"bijzonder"_s);
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row row = t.row(rec);
        if (row.isDeleted())
            continue;
        const QString code = trimBlanks(row.str(u"heden"_s));
        if (!code.isEmpty() && !out.contains(code))
            out.insert(code, trimBlanks(row.str(u"omschrijv"_s)));
    }
    return out;
}

// The match rows of the league by key (home, away code).
QHash<int, int> matchRows(Run& r)
{
    // Key and record number of every match in one pass, so the matrix needs no index search per
    // cell. Home team 3 against away code 27 gives 327.
    QHash<int, int> out;
    const dbf::Table& d = r.db.details();
    for (int rec : d.recordsWithKeyPrefix(u"detidx"_s, dbf::numKey(r.leagueId, 8))) {
        const dbf::Row row = d.row(rec);
        // Extra matches have 0 as team2 and so get keys that are multiples of 100. The matrix
        // doesn't ask for those, since its away codes start at 1.
        const int key = row.integer(u"team1"_s) * 100 + row.integer(u"team2"_s);
        if (!out.contains(key))
            out.insert(key, rec);
    }
    return out;
}

// Team rows hold scores in numbered fields: T5 is a score and T5R the half-time score that goes
// with it.
QString field(const dbf::Row& row, int number, bool halftime = false)
{
    return trimBlanks(row.str(u"T"_s + QString::number(number) + (halftime ? u"R"_s : QString())));
}

// Closes the placing table's cell and opens the next beside it (one league's parts side by side).
void columnBreak(Run& r)
{
    if (r.o.layout == kLayoutSideBySide)
        r.line(u"</td><td style=\"vertical-align:top;\">"_s);
}

// --- Results matrix -------------------------------------------------------------------------

void writeMatrix(Run& r, const LeagueRow& l)
{
    // Rows are the home teams and columns the away teams. Scores come from the team rows; the
    // match details are consulted only for cells without a score.
    const dbf::Table& s = r.db.sfile();
    const int n = r.db.nAantalTeams;
    const int last = lastRound(r, l);
    const QHash<QString, QString> codes = particularities(r);
    const QHash<int, int> matches = matchRows(r);
    const dbf::Table& details = r.db.details();
    const int datumvorm = datetext::programFormat(r.db);
    // From three sets up, the second pair of matches between the same teams needs a matrix of its
    // own.
    const int parts = l.halfdubbel > 2 ? 2 : 1;

    std::vector<QString> names(n + 1), shorts(n + 1);
    std::vector<bool> mine(n + 1, false);
    for (int i = 1; i <= n; ++i) {
        const dbf::Row row = s.row(i);
        names[i] = trimBlanks(row.str(u"Team"_s));
        shorts[i] = trimBlanks(row.str(u"Sortteam"_s));
        mine[i] = row.integer(u"myteam"_s) == 1;
    }

    r.line(r.anchor(u"results"_s));
    r.line(u"<span class='kop'>"_s + r.enc(r.tr(u"Results"_s))
           + (r.o.seperateFiles ? QString() : u" "_s + r.enc(r.leagueName)) + u"</span><br>"_s);

    // Adds a tooltip when the raw text is a known particularity code and otherwise returns the
    // inner text unchanged. The text must be passed unencoded, because that is how the codes are
    // stored in the hash.
    auto codeSpan = [&](const QString& text, const QString& inner) {
        const auto it = codes.constFind(text);
        if (it == codes.constEnd())
            return inner;
        return u"<span title='"_s + r.enc(*it) + u"'>"_s + inner + u"</span>"_s;
    };

    for (int p = 1; p <= parts; ++p) {
        r.line(u"<!-- Start table results -->"_s);
        r.line(u"<table class='tabel'>"_s);
        // Header row.
        QString h = u"<tr class='tabelkop'><td"_s;
        h += parts == 2 ? u">"_s + r.enc(u"Deel "_s + QString::number(p)) + u"</td>"_s : u">&nbsp;</td>"_s;
        for (int j = 1; j <= n; ++j)
            h += u"<td>"_s + codeSpan(shorts[j], r.enc(shorts[j])) + u"</td>"_s;
        r.line(h + u"</tr>"_s);
        for (int i = 1; i <= n; ++i) {
            const dbf::Row row = s.row(i);
            QString t = u"<tr>"_s + (mine[i] ? u"<td class='ulm'"_s : u"<td class='ul'"_s);
            if (names[i].isEmpty())
                t += u">&nbsp;</td>"_s;
            else
                t += (r.o.resultsShirts ? shirtStyle(r, names[i]) : QString()) + u">"_s
                     + (r.o.resultsHyperlinks ? clubLink(r, names[i], mine[i]) : r.enc(names[i])) + u"</td>"_s;
            for (int j = 1; j <= n; ++j) {
                // A team doesn't play itself, so the diagonal gets its own style and no lookup.
                if (j == i) {
                    t += u"<td class='ukl'>&nbsp;</td>"_s;
                    continue;
                }
                // In the second part both the away code and the field numbers shift. For opponent
                // 3 the first part uses code 3 with T5 and T6, the second part code 28 with T55
                // and T56. These numbers must agree with those in buildSchedule.
                const int away = p == 1 ? j : j + 25;
                const int base = p == 1 ? 2 * j - 1 : 2 * j + 49;
                const QString home = field(row, base);
                const QString awayScore = field(row, base + 1);
                QString cell = home + u'-' + awayScore;
                // Fixture information appears only if both scores are empty. A cell with one score
                // filled is shown as it is.
                if (home.isEmpty() && awayScore.isEmpty()) {
                    cell = u"-"_s;
                    const auto m = matches.constFind(i * 100 + away);
                    if (l.textschema > 1 && m != matches.constEnd()) {
                        const dbf::Row d = details.row(*m);
                        const QString code = trimBlanks(d.str(u"bijzonder"_s));
                        const QDate date = d.date(u"datum"_s);
                        const QString dateText = date.isValid() ? datetext::shortText(date, datumvorm) : QString();
                        // Marks a match planned beyond the league's last round. This has to come
                        // first, because a code or date found below may still replace the mark.
                        if (d.integer(u"speelronde"_s) > last && l.schema == 1)
                            cell = u"***"_s;
                        // Setting 2 shows the code and 3 the date. Settings 4 and 5 show whichever
                        // is present and differ in which one wins when both are: the code for 4,
                        // the date for 5.
                        if (l.textschema == 2 && !code.isEmpty())
                            cell = code;
                        if (l.textschema == 3 && !dateText.isEmpty())
                            cell = dateText;
                        if (l.textschema == 4 && (!code.isEmpty() || !dateText.isEmpty()))
                            cell = code.isEmpty() ? dateText : code;
                        if (l.textschema == 5 && (!code.isEmpty() || !dateText.isEmpty()))
                            cell = dateText.isEmpty() ? code : dateText;
                    }
                }
                const bool own = mine[i] || mine[j];
                t += own ? u"<td class='ukm'>"_s : u"<td class='uk'>"_s;
                QString inner = r.enc(cell);
                // Leads to the anchor that maakhtml2 writes for the match, which exists only when
                // match details are on. If the schedule is limited to own teams, other matches
                // have no row there and so get no link.
                if (cell != u"-"_s && cell != u"***"_s && r.o.matchDetails && (!r.o.myTeamsOnly || own))
                    inner = u"<a "_s + (own ? u"class='am' "_s : QString()) + u"href='#"_s + QString::number(r.leagueId)
                            + u'-' + QString::number(i) + u'-' + QString::number(away) + u"'>"_s + inner + u"</a>"_s;
                // The tooltip goes around the link and is looked up by the bare cell text, not by
                // the markup.
                t += codeSpan(cell, inner) + u"</td>"_s;
            }
            r.line(t + u"</tr>"_s);
        }
        r.line(u"</table><!-- End table results --><br>"_s);
        r.line(r.html_tags);
    }
}

// --- League tables --------------------------------------------------------------------------

LeagueFilter currentFilter(Run& r)
{
    // Translates the export's filter number into the one the table calculation takes. Period
    // filters are renumbered from 1, so kFilterPeriod1 becomes period 1. Whatever matches no case
    // counts all matches.
    if (r.filter == kFilterUpToDate)
        return LeagueFilter::upToDate(datetext::parse(r.db, r.o.date.trimmed()));
    if (r.filter == kFilterUpToRound)
        return LeagueFilter::upToRound(r.o.round);
    if (r.filter >= kFilterPeriod1 && r.filter <= kFilterCount)
        return LeagueFilter::ofPeriod(r.filter - kFilterPeriod1 + 1);
    return LeagueFilter::all();
}

// Prints a value held in tenths: 75 gives "7,5" with decimals and 7 without.
QString tenths(int v10, bool half)
{
    if (!half)
        return QString::number(v10 / 10);
    // The sign is written separately because -5 divided by 10 is 0 in whole numbers, and "-0,5"
    // would lose its minus.
    return (v10 < 0 ? u"-"_s : QString()) + QString::number(std::abs(v10) / 10) + u',' + QString::number(std::abs(v10) % 10);
}

// Writes one table for the current r.tabblad and r.filter, which periodes sets before each call.
// The tabblad must be 2, 3 or 4, for total, home and away, as it also picks the texts from the
// arrays below.
void writeTable(Run& r, const LeagueRow& l)
{
    const LeagueTableKind kind = r.tabblad == 2 ? LeagueTableKind::Total
                                 : r.tabblad == 3 ? LeagueTableKind::Home
                                                  : LeagueTableKind::Away;
    static const char16_t* const anchors[] = {u"standings", u"standingshome", u"standingsaway"};
    static const char16_t* const headings[] = {u"League Table", u"League Table home", u"League Table away"};
    static const char16_t* const comments[] = {u"league table", u"League table home", u"League table away"};
    const int k = r.tabblad - 2;
    const Columns& c = r.columns;
    const bool half = l.uitslagen == 2;

    const LeagueTableResult t = computeLeagueTable(r.db, kind, currentFilter(r));
    // Makes the league's row current again after the calculation, so later reads of the init file
    // don't depend on where that left it.
    r.db.goLeagueRow(r.leagueId);
    bool footnote = false;
    // A footnote is needed as soon as one team name carries the correction mark.
    for (const StandingRow& s : t.rows)
        footnote = footnote || s.team.contains(QLatin1StringView(kCorrectionMark));

    // Short names by plain team name.
    QHash<QString, QString> shortNames;
    if (c.on[ShortNames]) {
        const dbf::Table& s = r.db.sfile();
        for (int i = 1; i <= s.recCount(); ++i)
            shortNames.insert(trimBlanks(s.row(i).str(u"Team"_s)), trimBlanks(s.row(i).str(u"Sortteam"_s)));
    }

    r.line(r.anchor(QString::fromUtf16(anchors[k])));
    if (c.on[Header]) {
        const QString heading = r.enc(r.tr(QString::fromUtf16(headings[k])));
        const QString league = r.o.seperateFiles ? QString() : u" "_s + r.enc(r.leagueName);
        // Without a filter the heading comes first and the league name after it. With a filter the
        // league name leads, and the heading is followed by the filter's description.
        r.line(u"<span class='kop'>"_s
               + (r.filter == kFilterAll ? heading + league : league + u" "_s + heading + r.enc(suffix(r)))
               + u"</span><br>"_s);
    }
    r.line(u"<table class='tabel'><!-- Start table "_s + QString::fromUtf16(comments[k]) + u" -->"_s);
    if (c.on[Header]) {
        QString h = u"<tr class='tabelkop'>"_s;
        if (c.on[Position])
            h += u"<td>&nbsp;</td>"_s;
        h += u"<td>Team</td>"_s;
        // Captions are added under the same conditions and in the same order as the cells of the
        // rows further down. A column changed in one place must be changed in the other, or the
        // headings shift.
        auto cap = [&](const char16_t* key) {
            h += u"<td style='text-align:center;'>"_s + r.enc(r.tr(QString::fromUtf16(key))) + u"</td>"_s;
        };
        cap(u"PL");
        if (c.on[Won]) cap(u"WI");
        if (c.on[Drawn]) cap(u"DR");
        if (c.on[Lost]) cap(u"LO");
        cap(u"PO");
        if (c.on[GoalsFor]) cap(u"GS");
        if (c.on[GoalsAgainst]) cap(u"GA");
        if (c.on[GoalDiff]) cap(u"GB");
        if (c.on[Corrections]) cap(u"PB");
        r.line(h + u"</tr>"_s);
    }
    for (const StandingRow& s : t.rows) {
        const bool own = s.myteam == 1;
        const QString num = own ? u"<td class='skm'>"_s : u"<td class='sk'>"_s;
        const QString pts = own ? u"<td class='skm'>"_s : u"<td class='skp'>"_s;
        QString row = u"<tr>"_s;
        // The value is inserted without encoding, so it should be used for numbers only.
        auto cell = [&](const QString& open, const QString& v) { row += open + v + u"</td>"_s; };
        if (c.on[Position])
            cell(num, QString::number(s.position));
        QString shown = s.team;
        // A team missing from the short name list falls back to its full name without the
        // correction mark.
        if (c.on[ShortNames])
            shown = shortNames.value(s.plainName, withoutMark(s.team));
        // Shirt and address are looked up by the plain name, since the shown name may be shortened
        // or carry a mark.
        row += (own ? u"<td class='slm'"_s : u"<td class='sl'"_s)
               + (r.o.tableShirts ? shirtStyle(r, s.plainName) : QString()) + u">"_s;
        if (r.o.tableHyperlinks) {
            const QString address = hyper(r.db, s.plainName);
            row += address.isEmpty() ? r.enc(shown)
                                     : u"<a "_s + (own ? u"class='am' "_s : QString()) + u"href='"_s + r.enc(address)
                                           + u"' target='_blank'>"_s + r.enc(shown) + u"</a>"_s;
        } else {
            row += r.enc(shown);
        }
        row += u"</td>"_s;
        cell(num, QString::number(s.played));
        if (c.on[Won]) cell(num, QString::number(s.won));
        if (c.on[Drawn]) cell(num, QString::number(s.drawn));
        if (c.on[Lost]) cell(num, QString::number(s.lost));
        cell(pts, tenths(s.points10, half));
        if (c.on[GoalsFor]) cell(num, tenths(s.goalsFor10, half));
        if (c.on[GoalsAgainst]) cell(num, tenths(s.goalsAgainst10, half));
        // A plus sign is added for positive differences only. The minus comes from the number
        // itself, and zero has no sign.
        if (c.on[GoalDiff]) cell(num, (s.goalDiff10() > 0 ? u"+"_s : QString()) + tenths(s.goalDiff10(), half));
        if (c.on[Corrections]) cell(num, QString::number(s.corrections));
        r.line(row + u"</tr>"_s);
    }
    r.line(u"</table><!-- End table "_s + QString::fromUtf16(comments[k]) + u" --><br>"_s);
    if (footnote) {
        const QString text = r.enc(t.footnoteText.trimmed());
        if (kind == LeagueTableKind::Away)
            r.line(u"<font size=1>"_s + text + u"</font><br>"_s);
        else
            r.line(u"<span style='font-size:8px;'>"_s + text + u"</span><br>"_s);
    }
    // With tabs on, writeLeague writes these tags once after the last pane, so they don't end up
    // inside a pane that may be hidden.
    if (!r.o.tabs)
        r.line(r.html_tags);
}

// --- Statistics -----------------------------------------------------------------------------

// Section codes 6..13 in ranking order and the `srtdet` record of their names.
constexpr int kCodeKind[kStatLists] = {rankings::Goals,     rankings::OwnGoals,        rankings::RedCards,
                                       rankings::YellowCards, rankings::Penalties, rankings::MissedPenalties,
                                       rankings::KindG,     rankings::KindH};

// Takes the name in the plural from the record with this number. A closed table or a number
// outside the table gives an empty heading instead of an error.
QString pluralName(Run& r, int record)
{
    if (!r.db.isOpen(u"srtdet"_s))
        return {};
    const dbf::Table& t = r.db.table(u"srtdet"_s);
    return record >= 1 && record <= t.recCount() ? trimBlanks(t.row(record).str(u"srtomsmv"_s)) : QString();
}

// The web path of a player's photo: the found file's path below the export folder when it lies
// there, else "teams/<club>/<name>.jpg". A local path never reaches the page.
QString photoPath(Run& r, const LeagueRow& l, const QString& name, const QString& club, const QString& foto)
{
    const QString work = settingspaths::workingFolder(r.db);
    QString found;
    // The photo named in the player's own record is tried first. Only if that gives nothing is the
    // league's photo folder searched, by club folder and player name.
    if (!foto.isEmpty())
        found = settingspaths::findPicture(settingspaths::expand(work, foto));
    if (found.isEmpty() && !l.fotopad.isEmpty())
        found = settingspaths::findPicture(
            QDir(settingspaths::expand(work, l.fotopad)).filePath(clubFolder(club) + u'/' + name + u".jpg"_s));
    // Reads the export folder from the program row, which moves the init file's current row; the
    // next line moves it back to the league.
    const QString bespad = r.db.goProgramRow() ? trimBlanks(r.db.initfile().str(u"bespad"_s)) : QString();
    r.db.goLeagueRow(r.leagueId);
    if (!found.isEmpty() && !bespad.isEmpty()) {
        // A result starting with ".." lies outside the export folder. QDir returns an absolute
        // path when both are on different Windows drives, so that case is tested as well.
        const QString rel = QDir(bespad).relativeFilePath(QFileInfo(found).absoluteFilePath());
        if (!rel.startsWith(u".."_s) && !QDir::isAbsolutePath(rel))
            return rel;  // as the file is named: a web server tells case apart
    }
    return u"teams/"_s + clubFolder(club) + u'/' + name + u".jpg"_s;
}

// Writes one ranking for tabblad 6 to 13, which becomes an index from 0 to 7 into the kinds. The
// selection comes first and the cut to the top list after it, so a top 10 of own teams holds up to
// ten of their players.
void writeStatistics(Run& r, const LeagueRow& l)
{
    const int k = r.tabblad - 6;
    const int kind = kCodeKind[k];
    // The calculation yields the lists of all kinds at once and is kept in the run, so further
    // statistics sections can reuse it.
    if (!r.ranked)
        r.ranked = computeRankings(r.db, rankings::Options{QString(), r.o.statsCumulative});
    r.db.goLeagueRow(r.leagueId);

    QStringList own;
    const dbf::Table& s = r.db.sfile();
    for (int i = 1; i <= s.recCount(); ++i)
        if (s.row(i).integer(u"myteam"_s) == 1)
            own << trimBlanks(s.row(i).str(u"Team"_s));
    // A row counts as own when its team text contains the name of an own team, regardless of case.
    // Empty names are skipped because every text contains the empty string, which would make each
    // row an own one.
    auto isOwn = [&own](const QString& team) {
        return std::any_of(own.begin(), own.end(), [&team](const QString& o) {
            return !o.isEmpty() && team.contains(o, Qt::CaseInsensitive);
        });
    };

    struct Entry {
        QString text;
        QString team;
        QString count;
    };
    std::vector<Entry> entries;
    for (const rankings::Row& row : r.ranked->lists[kind].rows) {
        if (r.o.statsMyTeams && !isOwn(row.team))
            continue;
        // A label such as "Name (Club)" is cut at the first bracket when team names are switched
        // off.
        QString text = row.label.trimmed();
        if (!r.o.teamNames && text.contains(u'('))
            text = text.left(text.indexOf(u'(')).trimmed();
        entries.push_back({text, row.team, rankings::countText(row.halves)});
    }
    QString heading = pluralName(r, rankings::srtdetRecord(kind));
    if (r.o.top) {
        // Shortens the list only. With fewer entries than asked for, resize would add empty ones.
        // The heading still names the number asked for.
        if (int(entries.size()) > r.o.topCount)
            entries.resize(r.o.topCount);
        heading += u" Top "_s + QString::number(r.o.topCount);
    }
    r.line(r.anchor(u"details"_s + QString::number(k + 1)));
    r.line(u"<span class='kop'>"_s + r.enc(heading) + (r.o.seperateFiles ? QString() : u" "_s + r.enc(r.leagueName))
           + u"</span><br>"_s);
    r.line(u"<table class='tabel'><!-- Start table statistics -->"_s);
    if (r.o.picture && !entries.empty() && r.db.isOpen(u"spelers"_s)) {
        const rankings::Row* first = nullptr;
        // Applies the same selection as the entries above, so the row found is the one behind the
        // first entry and the photo matches the name printed below it.
        for (const rankings::Row& row : r.ranked->lists[kind].rows)
            if (!r.o.statsMyTeams || isOwn(row.team)) {
                first = &row;
                break;
            }
        const QString label = first ? first->label : QString();
        // The name without the team part serves as the search key in lower case. It is taken from
        // the ranking's label, since the entry's text may or may not have been cut.
        const QString player = label.left(label.contains(u'(') ? label.indexOf(u'(') : label.size()).trimmed();
        const dbf::Table& sp = r.db.table(u"spelers"_s);
        const int rec = sp.find(u"spelnaam"_s, player.toLower());
        if (rec > 0 && !player.isEmpty()) {
            const dbf::Row pr = sp.row(rec);
            const QString path = photoPath(r, l, trimBlanks(pr.str(u"naam"_s)), trimBlanks(pr.str(u"club"_s)),
                                           trimBlanks(pr.str(u"foto"_s)));
            r.line(u"<tr><td colspan=2 style='text-align:center;'><img src='"_s + r.enc(path)
                   + u"' style='height:83px;width:75px;' title='' alt=''><br>"_s + r.enc(entries.front().text)
                   + u"</td></tr>"_s);
        }
    }
    r.line(u"<tr class='tabelkop'><td>"_s + r.enc(r.tr(u"Player"_s)) + u"</td><td>"_s + r.enc(r.tr(u"Number"_s))
           + u"</td></tr>"_s);
    for (const Entry& e : entries) {
        // Appends the letter that turns the normal cell styles into those for own teams: "stl"
        // becomes "stlm" and "stk" becomes "stkm".
        const QString m = isOwn(e.team) ? u"m"_s : QString();
        r.line(u"<tr><td class='stl"_s + m + u"'"_s + (r.o.statsShirts ? shirtStyle(r, e.team) : QString()) + u">"_s
               + r.enc(e.text) + u"</td><td class='stk"_s + m + u"'>"_s + e.count + u"</td></tr>"_s);
    }
    r.line(u"</table><!-- End table statistics --><br>"_s);
    r.line(r.html_tags);
}

// The panes one table kind gets: the filter of each, in order (empty: nothing for this kind).
struct Pane {
    int filter;
    bool hidden;  // a period pane of "Total + all periods"
};
// Lists the panes for one kind of table. Both maaktabs and periodes use it, which is what keeps
// the tabs and their contents equal in number and order.
std::vector<Pane> panesOf(Run& r, int tabblad)
{
    std::vector<Pane> out;
    const int f = r.o.filter;
    if (f == kFilterAllPeriods) {
        out.push_back({kFilterAll, false});
        // Separate period panes go to the total table, and to the home and away tables only if
        // that option is on. A league with a single period gets none, as they would repeat the
        // total.
        const bool periods = tabblad == 2 || r.o.periodHomeAway;
        if (periods && r.perarray.size() > 1)
            for (int p : r.perarray)
                if (p >= 1 && p <= 6)
                    out.push_back({kFilterPeriod1 + p - 1, true});
    } else if (f >= kFilterPeriod1 && f <= kFilterCount) {
        // If the league doesn't have the chosen period, or has just one period, the list stays
        // empty and no table is written for this kind.
        const int n = f - kFilterPeriod1 + 1;
        if (r.perarray.size() > 1 && std::find(r.perarray.begin(), r.perarray.end(), n) != r.perarray.end())
            out.push_back({f, false});
    } else {
        out.push_back({f, false});
    }
    return out;
}

bool kindTicked(const HtmlOptions& o, int tabblad)
{
    return tabblad == 2 ? o.table : tabblad == 3 ? o.tableHome : o.tableAway;
}

}  // namespace

// Writes the section named by r.tabblad, with r.filter already set for the tables. An unknown
// number writes nothing except a possible column break.
void maakhtml(Run& r)
{
    const LeagueRow l = leagueRow(r);
    switch (r.tabblad) {
    case 1:
        writeMatrix(r, l);
        break;
    case 2:
    case 3:
    case 4:
        writeTable(r, l);
        break;
    case 5:
        // Only collects the rows; maakhtml2 has to be called afterwards to write them. In the
        // side-by-side layout the column break below thus comes before the schedule itself.
        r.cursory = buildSchedule(r);
        break;
    default:
        if (r.tabblad >= 6 && r.tabblad <= 13)
            writeStatistics(r, l);
        break;
    }
    columnBreak(r);
}

// Writes all panes of the current kind of table, setting r.filter for each and restoring the
// chosen filter at the end so that later sections don't inherit a pane's filter.
void periodes(Run& r)
{
    for (const Pane& p : panesOf(r, r.tabblad)) {
        r.filter = p.filter;
        // Counts on through all three kinds of table, so that pane 3 of league 12 gets the id
        // "tab12_3_data", belonging to the tab "tab12_3" from maaktabs. It must not be reset
        // between the kinds.
        ++r.teltabs;
        // Only the first pane starts out visible, matching the one tab that maaktabs marks as
        // active.
        if (r.o.tabs)
            r.line(u"<div id='tab"_s + QString::number(r.leagueId) + u'_' + QString::number(r.teltabs) + u"_data'"_s
                   + (r.teltabs > 1 || p.hidden ? u" style='display:none'"_s : QString()) + u">"_s);
        maakhtml(r);
        if (r.o.tabs)
            r.line(u"</div>"_s);
    }
    r.filter = r.o.filter;
}

// Writes the strip of tabs and opens the table that will hold the panes. The caller must write the
// panes next, in the order 2 to 4, and then close the table.
void maaktabs(Run& r)
{
    // Nothing is opened if no kind of table is chosen. In that case writeLeague closes nothing
    // either, because its flag any stays false.
    if (!r.o.table && !r.o.tableHome && !r.o.tableAway)
        return;
    const QString id = QString::number(r.leagueId);
    r.line(u"<script>"_s);
    // Gives the page's script the first tab as the last one shown. The variable has the league
    // number in its name, so several leagues can have tabs on one page.
    r.line(u"last_tab"_s + id + u" = 'tab"_s + id + u"_1';"_s);
    r.line(u"</script>"_s);
    QString strip = u"<!-- Start table tabs --><table class='tabs_table' style='border:none;border-spacing:0;'><tr>"_s;
    static const char16_t* const captions[] = {u"League Table", u"Home", u"Away"};
    int k = 0;
    for (int tabblad = 2; tabblad <= 4; ++tabblad) {
        if (!kindTicked(r.o, tabblad))
            continue;
        for (const Pane& p : panesOf(r, tabblad)) {
            ++k;
            const QString tab = u"tab"_s + id + u'_' + QString::number(k);
            const QString args = u"("_s + id + u",'"_s + tab + u"')"_s;
            // A period pane is named after its period; the other panes take the caption of their
            // kind of table.
            const QString caption = p.hidden ? r.tr(u"Period"_s) + u' ' + QString::number(p.filter - kFilterPeriod1 + 1)
                                             : r.tr(QString::fromUtf16(captions[tabblad - 2]));
            strip += u"<td id='"_s + tab + u"' class='tab"_s + (k == 1 ? u"_active"_s : QString()) + u"' onclick=\"show_next"_s
                     + args + u"\" onmouseover=\"show_hover"_s + args + u"\" onmouseout=\"show_orig"_s + args + u"\">"_s
                     + r.enc(caption) + u"</td>"_s;
        }
    }
    r.line(strip + u"</tr></table><!-- End table 1 tab -->"_s);
    r.line(u"<table class='data_table'><tr><td style='vertical-align:top;width:100%;'>"_s);
    // Starts the count afresh for this league, so that the first pane written by periodes gets
    // number 1.
    r.teltabs = 0;
}

// Writes the chosen sections in the order of the digits from sectionOrder. The sections share the
// run's state: each sets r.tabblad before calling maakhtml.
void writeLeague(Run& r)
{
    const QString order = sectionOrder(r.o.volgorde);
    for (const QChar digit : order) {
        switch (digit.unicode()) {
        case u'1':
            // The link appears only if uploading the zip file and linking to it are both on and
            // the run has zipLink set.
            if (r.o.uploadZip && r.o.zipHyperlink && r.zipLink) {
                r.line(u"<a class='zip' href='"_s + relativeAddress(leagueStem(r.leagueName) + u".zip"_s) + u"' title='"_s
                       + r.enc(r.tr(u"Download this league as exportfile for Tabulon"_s)) + u"'>"_s
                       + r.enc(r.tr(u"Download league"_s)) + u"</a><br><br>"_s);
            }
            break;
        case u'2':
            if (r.o.leagueInfo) {
                const LeagueRow l = leagueRow(r);
                if (!trimBlanks(l.stylesheet).isEmpty()) {
                    QString text = l.stylesheet;
                    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
                    QStringList lines = text.split(u'\n');
                    // Drops the one empty piece left by a final line end. Further empty lines at
                    // the end are kept, unlike in the match reports.
                    if (lines.size() > 1 && lines.last().isEmpty())
                        lines.removeLast();
                    QString out = u"<!--  Start table league information --><table class='tabel'><tr><td class='ci'>"_s;
                    for (const QString& ln : lines)
                        out += r.enc(ln.left(8192)) + u"<br>"_s;
                    r.line(out + u"</td></tr></table><!--  End table league information --><br>"_s);
                    r.line(r.html_tags);
                }
            }
            break;
        case u'3':
            if (r.o.results) {
                r.tabblad = 1;
                maakhtml(r);
            }
            break;
        case u'4': {
            if (r.o.tabs)
                maaktabs(r);
            bool any = false;
            for (int tabblad = 2; tabblad <= 4; ++tabblad) {
                if (!kindTicked(r.o, tabblad))
                    continue;
                any = true;
                r.tabblad = tabblad;
                periodes(r);
            }
            // Closes the cell and table that maaktabs opened, and writes the tags that writeTable
            // left out because tabs are on.
            if (r.o.tabs && any) {
                r.line(u"</td></tr></table><!-- End table tabs -->"_s);
                r.line(r.html_tags);
            }
            break;
        }
        case u'5':
            if (r.o.schedule) {
                r.tabblad = 5;
                maakhtml(r);
                // Has to follow maakhtml, which fills the rows this call writes. An empty schedule
                // writes nothing here.
                maakhtml2(r);
            }
            break;
        case u'6':
            for (int k = 0; k < kStatLists; ++k) {
                if (!r.o.stats[k])
                    continue;
                // The position of the option decides the section: the first statistic is tabblad 6
                // and the eighth is 13.
                r.tabblad = 6 + k;
                maakhtml(r);
            }
            break;
        default:
            break;
        }
    }
}

}  // namespace htmlexport
