/*
 * Computes the results matrix as data: maakcursor opens the league's team table, reads the
 * league's settings and fills cursor1 with one row per home team and one text per opponent. Stored
 * scores decide a cell's text first; `details` is searched just for a match without scores, and
 * cellText turns what was found into the text. cellLook then derives the colours from that text
 * and the selected row and column, without reading a table. unplayedText runs the same search and
 * rules for one match, so that a single cell can be renewed without a rebuild.
 */
#include "resultsmatrix.h"

#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/services.h"
#include "base/globalsettings.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"


namespace matrix {

namespace {

int intOf(const dbf::Row& row, const char* field)
{
    return row.integer(QLatin1String(field));
}

}  // namespace

// Values are copied as stored, a 0 included: columnWidth() and fontSize() turn a 0 in kolom or
// lettersize into 30 and 8. The defaults of the struct hold as long as no row has been read.
LeagueSettings LeagueSettings::fromRow(const dbf::Row& row)
{
    LeagueSettings s;
    s.schemanr = intOf(row, "schemanr");
    s.halfdubbel = intOf(row, "halfdubbel");
    s.textschema = intOf(row, "textschema");
    s.schema = intOf(row, "schema");
    s.soortcomp = intOf(row, "soortcomp");
    s.uitslagen = intOf(row, "uitslagen");
    s.kolom = intOf(row, "kolom");
    s.lettersize = intOf(row, "lettersize");
    return s;
}

Colours Colours::fromRow(const dbf::Row& g)
{
    Colours c;
    c.kop = colorFromNumber(g.num(QStringLiteral("kleurkop")));
    c.sel = colorFromNumber(g.num(QStringLiteral("kleursel")));
    c.acht = colorFromNumber(g.num(QStringLiteral("kleuracht")));
    c.degradatie = colorFromNumber(g.num(QStringLiteral("degradatie")));
    return c;
}

Colours Colours::newRow()
{
    const tabledefs::ProgramColours& n = tabledefs::kNewRowColours;
    Colours c;
    c.kop = colorFromNumber(n.kleurkop);
    c.sel = colorFromNumber(n.kleursel);
    c.acht = colorFromNumber(n.kleuracht);
    c.degradatie = colorFromNumber(n.degradatie);
    return c;
}

Colours Colours::ofProgram(const Database& db)
{
    // current() is the program-wide row only because goProgramRow() has just moved there. Code
    // that needs the league's row afterwards has to go to it again.
    return db.goProgramRow() ? fromRow(db.initfile().current()) : newRow();
}

// One filled score is enough to count as a result: "3" and "" give "3-". Without scores the later
// steps overwrite the earlier ones: "-", then "!", then "***", then the code or the date.
QString cellText(const QString& home, const QString& away, const MatchInfo* match, const CellRules& rules)
{
    const QString h = home.trimmed();
    const QString a = away.trimmed();
    if (!h.isEmpty() || !a.isEmpty())
        return h + QLatin1Char('-') + a;

    QString text = QStringLiteral("-");
    if (!match)
        return text;
    // A match dated today already gets the mark; one without a valid date keeps "-".
    if (match->datum.isValid() && match->datum <= rules.today)
        text = QStringLiteral("!");
    if (rules.textschema > 1) {
        if (match->speelronde > rules.roundLimit && rules.schemaOn)
            text = QStringLiteral("***");
        const QString code = match->bijzonder.trimmed();
        const QString date = datetext::shortText(match->datum, rules.datumvorm);
        QString found;
        switch (rules.textschema) {
        case 2:
            found = code;
            break;
        case 3:
            found = date;
            break;
        case 4:
            found = !code.isEmpty() ? code : date;
            break;
        case 5:
            found = !date.isEmpty() ? date : code;
            break;
        default:
            break;
        }
        // Finding nothing leaves the mark standing: with textschema 2 a match of yesterday without
        // a code still shows "!", while one with the code "X" shows "X".
        if (!found.isEmpty())
            text = found;
    }
    return text.trimmed();
}

QString scoreField(int xCol, int part, bool home, bool halftime)
{
    const QPair<QString, QString> f = tabledefs::scoreFields(xCol, part == 2, halftime);
    return home ? f.first : f.second;
}

// The offset keeps two matches with the same home and away team apart in the key: team 3 is 3 in
// part 1 and 28 in part 2. This holds for team numbers up to 25, as 26 in part 1 would equal team
// 1 in part 2.
int matchAway(int xCol, int part)
{
    return part == 2 ? xCol + 25 : xCol;
}

QString caption(const QString& leagueName, bool archive, const QString& archiveWord)
{
    QString c = QStringLiteral(":: Korvel Tabulon ::");
    const QString name = leagueName.trimmed();
    const QString mark = archive ? QStringLiteral("[") + archiveWord + QStringLiteral("]") : QString();
    if (name.isEmpty()) {
        if (archive)
            c += QLatin1Char(' ') + mark + QStringLiteral(" ::");
        return c;
    }
    c += QLatin1Char(' ') + name;
    if (archive)
        c += QLatin1Char(' ') + mark;
    return c + QStringLiteral(" ::");
}

// The first rule that fits wins: name column, selected column, empty cell, "!", selected row,
// white. So an overdue cell keeps its colour in the selected row but loses it in the selected
// column, and an empty cell keeps `acht` in both.
CellLook cellLook(const QString& text, int row, int column, int xRow, int xCol, const Colours& c)
{
    CellLook look;
    look.foreground = Qt::black;
    if (column == 0) {
        look.background = row == xRow ? c.sel : c.kop;
        return look;
    }
    if (xCol > 0 && column == xCol) {
        look.background = text.isEmpty() ? c.acht : c.sel;
    } else if (text.isEmpty()) {
        look.background = c.acht;
    } else if (text == QLatin1String("!")) {
        look.background = c.degradatie;
    } else if (row == xRow) {
        look.background = c.sel;
    } else {
        look.background = Qt::white;
    }
    // Text that starts with an unaccented letter or holds a slash is drawn in red; "3-1", "-", "!"
    // and "***" stay black. An empty text gives a null character, which is no letter.
    const QChar first = text.isEmpty() ? QChar() : text.at(0);
    const bool letter = (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
                        || (first >= QLatin1Char('a') && first <= QLatin1Char('z'));
    if (letter || text.contains(QLatin1Char('/')))
        look.foreground = QColor(172, 44, 45);
    return look;
}

QColor headerColour(int column, int xCol, const Colours& c)
{
    // The test on xCol matters here: with nothing selected it is 0, and the name column, section
    // 0, would otherwise take the selection colour.
    return (xCol > 0 && column == xCol) ? c.sel : c.kop;
}

QString matchKey(int leagueId, int team1, int team2)
{
    return tabledefs::matchKey(leagueId, team1, team2);
}

// The field's number counts from 0 and its name from 1: team 3 is field number 3, after curteam,
// and is called "v4".
QString cursorField(int j)
{
    return QStringLiteral("v") + QString::number(j + 1);
}

namespace {

// The order of the fields is relied on: maakcursor writes by number, 0 for curteam, j for team j
// and n + 1 for myteam, and the page reads cells by column number. Seven characters just hold
// "200-200".
std::unique_ptr<dbf::Table> newCursor1(int n)
{
    dbf::Schema schema;
    schema << dbf::FieldDef::C(QStringLiteral("curteam"), 30);
    for (int j = 1; j <= n; ++j)
        schema << dbf::FieldDef::C(cursorField(j), 7);
    schema << dbf::FieldDef::N(QStringLiteral("myteam"), 1, 0);
    return dbf::Table::createTemporary(schema);
}

// On a miss `info` is left untouched, so the return value decides whether it may be used.
bool lookupMatch(dbf::Table& details, int leagueId, int home, int away, MatchInfo* info)
{
    if (!details.seek(QStringLiteral("detidx"), matchKey(leagueId, home, away)))
        return false;
    info->datum = details.date(QStringLiteral("datum"));
    info->speelronde = details.integer(QStringLiteral("speelronde"));
    info->bijzonder = details.str(QStringLiteral("bijzonder"));
    return true;
}

}  // namespace

Matrix maakcursor(Database& db, int& ndeelschema)
{
    Matrix m;
    dbf::Table& list = db.competities();
    if (list.eof() && list.count() > 0)
        list.goTop();
    const int datumvorm = datetext::programFormat(db);

    // With an empty list the placeholder and a cursor1 without rows still stand under their usual
    // names, so code that asks for either finds a table.
    if (list.count() == 0) {
        db.nAantalTeams = 0;
        db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, tabledefs::dummy().file),
                     tabledefs::kSlotLeague);
        db.putTable(QStringLiteral("cursor1"), newCursor1(0));
        m.rules.datumvorm = datumvorm;
        return m;
    }

    m.hasLeague = true;
    m.name = list.str(QStringLiteral("cNaam")).trimmed();
    m.leagueId = db.currentLeagueId();

    m.settingsRowFound = db.goLeagueRow(m.leagueId);
    if (m.settingsRowFound)
        m.settings = LeagueSettings::fromRow(db.initfile().current());

    dbf::Table& sfile = db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, QString::number(m.leagueId)),
                                     tabledefs::kSlotLeague);
    m.lastUpdate = sfile.lastUpdate();
    // The record number of a team is its number in the matrix, so the record count is also the
    // number of columns.
    m.n = sfile.recCount();
    db.nAantalTeams = m.n;

    const LeagueSettings& s = m.settings;
    m.rules.textschema = s.textschema;
    m.rules.roundLimit = roundlimit::ofLeague(db, m.n, s.schemanr, s.halfdubbel);
    m.rules.schemaOn = s.schema == 1;
    m.rules.datumvorm = datumvorm;
    m.rules.today = db.today();

    // A part 2 left over from another league is reset for the caller too. For a league with two
    // parts, a value other than 2 is shown as part 1 but stays as it is.
    if (s.halfdubbel < 3)
        ndeelschema = 1;
    const int part = (ndeelschema == 2 && s.halfdubbel >= 3) ? 2 : 1;

    // Field numbers of the result fields, found once by name.
    std::vector<int> homeField(m.n + 1, -1), awayField(m.n + 1, -1);
    // Looking names up per column instead of per cell takes 36 searches for 18 teams, not 612. A
    // field the table lacks gives a negative number and reads as empty below.
    for (int j = 1; j <= m.n; ++j) {
        homeField[j] = sfile.fieldIndex(scoreField(j, part, true));
        awayField[j] = sfile.fieldIndex(scoreField(j, part, false));
    }
    const int teamField = sfile.fieldIndex(QStringLiteral("Team"));
    const int myteamField = sfile.fieldIndex(QStringLiteral("myteam"));

    auto cursor = newCursor1(m.n);
    dbf::Table& details = db.details();
    for (int r = 1; r <= m.n; ++r) {
        const dbf::Row team = sfile.row(r);
        QList<QPair<int, QVariant>> values;
        values.reserve(m.n + 2);
        values.append({0, team.str(teamField).trimmed()});
        for (int j = 1; j <= m.n; ++j) {
            QString text;
            // The diagonal keeps its empty text, which cellLook draws in `acht`.
            if (j != r) {
                const QString h = homeField[j] >= 0 ? team.str(homeField[j]) : QString();
                const QString a = awayField[j] >= 0 ? team.str(awayField[j]) : QString();
                MatchInfo info;
                const bool blank = h.trimmed().isEmpty() && a.trimmed().isEmpty();
                const bool has = blank && lookupMatch(details, m.leagueId, r, matchAway(j, part), &info);
                text = cellText(h, a, has ? &info : nullptr, m.rules);
            }
            values.append({j, text});
        }
        values.append({m.n + 1, myteamField >= 0 ? team.num(myteamField) : 0.0});
        const int rec = cursor->appendBlank();
        cursor->setValues(rec, values);
    }
    cursor->goTop();
    db.putTable(QStringLiteral("cursor1"), std::move(cursor));
    return m;
}

QString unplayedText(Database& db, const Matrix& m, int home, int away, int part)
{
    if (home == away)
        return {};
    MatchInfo info;
    const bool has = lookupMatch(db.details(), m.leagueId, home, matchAway(away, part), &info);
    // The rules are copied to renew the date: the matrix may have been built on an earlier day,
    // and a match that has fallen due since then must get its "!".
    CellRules rules = m.rules;
    rules.today = db.today();
    return cellText(QString(), QString(), has ? &info : nullptr, rules);
}

}  // namespace matrix
