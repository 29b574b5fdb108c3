/*
 * Fills a test database with one league of fixed contents, and reads records back in a form that
 * two sides can be compared in. leagueRows and teamRows turn each record into a map from
 * lower-case field name to text, both through text(), and diff sets two such lists side by side by
 * position. Rows of a league therefore have to be read with the same skipped fields and the same
 * sort fields on both sides. snapshot takes the coarser state of a database (record counts, idnr,
 * file names), so that two moments can be compared.
 */
#include "exchangetest.h"

#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace exchangetest {

QString testData(const QString& name) { return QStringLiteral(TABULON_TEST_DATA) + "/exchange/" + name; }

// An unreadable file and an empty one both give an empty array, so a caller that must tell them
// apart has to check for itself.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates an existing file on opening, so its old content is gone even when false comes back for
// a short write.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

int buildGoldenLeague(Database& db)
{
    // Goes first, since the replace below writes to the record the table stands on.
    db.goProgramRow();
    db.initfile().replace("idnr", 6);
    const QString name = "Eredivisie Test League Season 2023/24 (golden)";
    const int id = testdb::createLeague(
        db, name, {"Ajax", "Feyenoord", "PSV"}, false,
        {{"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}, {"uitslagen", 1}, {"punten", 1}, {"kampioen", 1},
         {"promotie", 12}, {"nacomp", 2}, {"degradatie", 1}, {"mijnteam", 2}, {"kolom", 28}, {"soortcomp", 2},
         {"lettersize", 9}, {"schema", 1}, {"textschema", 3}, {"halfdubbel", 4}, {"speeltijd", 90}, {"schemanr", 4},
         {"stylesheet", "Promoted from the Eerste Divisie.\r\nTwo rounds."}});
    testdb::openLeague(db, id);

    dbf::Table& srtdet = db.table("srtdet");
    srtdet.setValues(7, {{srtdet.fieldIndex("srtoms"), "Assist"}, {srtdet.fieldIndex("srtomsmv"), "Assists"}});

    dbf::Table& teams = db.sfile();
    // Team records stand in the order of the names given to createLeague: 1 is Ajax, 2 Feyenoord,
    // 3 PSV. The matches below use these numbers.
    teams.go(1);
    teams.replace({{"Sortteam", "AJA"}, {"logo", "teams\\ajax.png"}, {"mindering", -3}, {"schemanr", 1}, {"myteam", 0},
                   {"aanvang", "1430"}, {"T3", "2"}, {"T4", "1"}, {"T5", "0"}, {"T6", "0"}, {"T55", "4"}, {"T56", "0"},
                   {"T3R", "1"}, {"T4R", "0"}});
    teams.go(2);
    teams.replace({{"Sortteam", "FEY"}, {"schemanr", 2}, {"myteam", 1}, {"aanvang", "2000"}, {"T1", "1"}, {"T2", "1"},
                   {"T5", "3"}, {"T6", "2"}, {"T1R", "0"}, {"T2R", "1"}});
    teams.go(3);
    teams.replace({{"Sortteam", "PSV"}, {"logo", "teams/psv.gif"}, {"mindering", 2}, {"schemanr", 3}, {"T3", "0"},
                   {"T4", "5"}, {"T51", "1"}, {"T52", "2"}});

    dbf::Table& details = db.details();
    // An invalid date adds no datum value at all, which is how the match 1-3 comes to have none.
    // The numbers 28, 26, 7 and 0 used below are not records of the three teams, so code reading
    // these matches can't look up every number there.
    auto match = [&](int t1, int t2, QDate d, const tabledefs::Values& more) {
        tabledefs::Values v{{"competitie", id}, {"team1", t1}, {"team2", t2}};
        if (d.isValid())
            v.append({"datum", d});
        details.append(v + more);
    };
    match(1, 2, QDate(2023, 8, 12),
          {{"scheids", "Björn Kuipers"}, {"periode", 1}, {"speelronde", 1}, {"aanvang", "1430"}, {"wnummer", "NL-0001"},
           {"trainer1", "John van 't Schip"}, {"trainer2", "Arne Slot"}, {"toeschouw", 54000},
           {"tekst", "Ajax started strongly.\r\nFeyenoord came back.\r\nA hard-fought win."}});
    match(1, 3, QDate(), {{"speelronde", 2}, {"minder1", -2}});
    match(1, 28, QDate(2024, 5, 1), {{"speelronde", 6}, {"bijzonder", "ABD"}});
    match(2, 1, QDate(2023, 12, 3), {{"speelronde", 3}, {"tekst", "First line\r\n$2 stays in the report"}});
    match(2, 3, QDate(2024, 1, 14), {{"speelronde", 4}, {"periode", 2}});
    match(3, 26, QDate(2024, 4, 1), {{"speelronde", 5}});
    match(7, 0, QDate(2023, 7, 20), {{"tekst", "Friendly report"}});

    dbf::Table& dreg = db.dreg();
    auto event = [&](int t1, int t2, int minute, const char* kind, const char* player, int side, const char* score) {
        dreg.append({{"competitie", id}, {"team1", t1}, {"team2", t2}, {"minuut", minute}, {"soort", kind},
                     {"speler", QString::fromUtf8(player)}, {"thuisuit", side}, {"doelpunt", score}});
    };
    event(1, 2, 10, "A", "Brian Brobbey", 1, "1 - 0");
    event(1, 2, 55, "B", "Steven Berghuis", 1, "1 - 1");
    event(1, 2, 70, "C", "Santiago Giménez", 2, "");
    // Minute 0 with an empty score, appended after minute 70: record order is not minute order
    // here.
    event(1, 2, 0, "A", "Steven Berghuis", 1, "");
    event(1, 2, 80, "G", "Steven Berghuis", 1, "");
    event(1, 2, 85, "F", "Brian Brobbey", 1, "2 - 1");
    event(2, 1, 33, "A", "Santiago Giménez", 1, "1 - 0");
    event(7, 0, 5, "A", "Steven Bergwijn", 1, "1 - 0");

    dbf::Table& spe = db.table("detailsspe");
    auto lineup = [&](int t1, int t2, int side, const char* player, int from, int to, int penalty, double rating) {
        spe.append({{"competitie", id}, {"team1", t1}, {"team2", t2}, {"thuisuit", side}, {"speler", QString::fromUtf8(player)},
                    {"vanmin", from}, {"totmin", to}, {"strafmin", penalty}, {"cijfer", rating}});
    };
    lineup(1, 2, 1, "Brian Brobbey", 0, 90, 0, 7.5);
    lineup(1, 2, 2, "Santiago Giménez", 0, 75, 5, 6.0);
    lineup(2, 1, 1, "Calvin Stengs", 46, 90, 0, 0.0);

    dbf::Table& hand = db.table("handmatig");
    // The figures agree with the league's points of 3, 1 and 0: PSV has 8 * 3 + 1 * 1 = 25 from 8
    // + 1 + 1 = 10 matches. Keep both sums right when changing a row.
    auto manual = [&](const char* team, int p, int w, int d, int l, int pts, int f, int a) {
        hand.append({{"competitie", id}, {"team", team}, {"wedstrijd", p}, {"winst", w}, {"gelijk", d}, {"verlies", l},
                     {"punten", pts}, {"voor", f}, {"tegen", a}});
    };
    manual("Ajax", 2, 1, 1, 0, 4, 3, 1);
    manual("Feyenoord", 2, 0, 1, 1, 1, 2, 5);
    manual("PSV", 10, 8, 1, 1, 25, 30, 10);

    dbf::Table& extra = db.table("extra");
    // Teams are given by name here, not by number, and scores are text padded on the left to three
    // characters.
    extra.append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Celtic FC"}, {"uitslag1", "  2"}, {"uitslag2", "  1"},
                  {"datum", QDate(2023, 7, 20)}, {"soort", "Friendly"}, {"rust1", "  1"}, {"rust2", "  0"}, {"teller", 7},
                  {"vrijveld", "Pre-season\r\nin Amsterdam"}});
    extra.append({{"competitie", id}, {"team1", "Feyenoord"}, {"team2", "Heracles"}, {"teller", 8}});
    return id;
}

// A field as text; a blank number reads as 0, as every reader takes it.
static QString text(const dbf::Row& r, const dbf::FieldDef& f)
{
    // Going through the number keeps differences in padding out of the comparison.
    if (f.type == dbf::FieldType::Numeric)
        return QString::number(r.num(f.name));
    return r.str(f.name);
}

int currentId(Database& db)
{
    dbf::Table& list = db.competities();
    // With no current record there is nothing to read nId from, and 0 stands for no league.
    if (list.eof() || list.recNo() < 1)
        return 0;
    return list.integer("nId");
}

// Names in skip and sortFields must be lower case, as they are matched against lowered field
// names. The league's own number is left out of the rows, so the same league stored under another
// number compares equal.
QList<Row> leagueRows(const dbf::Table& t, int id, const QStringList& skip, const QStringList& sortFields)
{
    QList<Row> rows;
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        // recCount takes in deleted records, so they are passed over here.
        if (r.isDeleted() || r.integer("competitie") != id)
            continue;
        Row row;
        for (const dbf::FieldDef& f : t.fields()) {
            const QString name = f.name.toLower();
            if (name == "competitie" || skip.contains(name))
                continue;
            row[name] = text(r, f);
        }
        rows << row;
    }
    // Compares as numbers, so minute 9 comes before 10, which text order would reverse. Text that
    // is no number, or an absent field, counts as 0; rows equal in every sort field keep their
    // record order.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        for (const QString& f : sortFields) {
            const double x = a.value(f).toDouble(), y = b.value(f).toDouble();
            if (x != y)
                return x < y;
        }
        return false;
    });
    return rows;
}

// Takes every record without a filter, deleted ones too, so entry i is always record i + 1.
QList<Row> teamRows(const QString& tablePath)
{
    QList<Row> rows;
    const auto t = dbf::Table::open(tablePath);
    for (int rec = 1; rec <= t->recCount(); ++rec) {
        Row row;
        for (const dbf::FieldDef& f : t->fields())
            row[f.name.toLower()] = text(t->row(rec), f);
        rows << row;
    }
    return rows;
}

// An empty result means equal. Rows pair up by position: with 3 against 2, the count is reported
// and the first two pairs are still compared, so one row missing at the front can make all later
// pairs differ.
QStringList diff(const QList<Row>& a, const QList<Row>& b)
{
    QStringList out;
    if (a.size() != b.size())
        out << QString("%1 rows against %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Keys of both sides, so a field that only one has is seen too. It reads as empty on the
        // other side and is reported only if it holds text.
        QStringList keys = a[i].keys() + b[i].keys();
        keys.removeDuplicates();
        for (const QString& k : keys)
            if (a[i].value(k) != b[i].value(k))
                out << QString("row %1 %2: '%3' against '%4'").arg(i + 1).arg(k, a[i].value(k), b[i].value(k));
    }
    return out;
}

// Moves initfile to the program row as a side effect. Counts include deleted records, and files
// are compared by name only, not by content.
Snapshot snapshot(Database& db)
{
    Snapshot s;
    for (const char* t : {"competities", "initfile", "details", "dreg", "detailsspe", "handmatig", "extra"})
        s.counts[t] = db.table(t).recCount();
    db.goProgramRow();
    s.idnr = db.initfile().integer("idnr");
    s.files = QDir(db.dbpad).entryList(QDir::Files, QDir::Name);
    return s;
}

}  // namespace exchangetest
