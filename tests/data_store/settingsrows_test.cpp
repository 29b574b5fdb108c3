// The settings rows of `initfile`: the program-wide row and a league's row, each found by its
// key whatever row is current; the program-wide row made again at start when it is missing.
#include "common/ftptransfer.h"
#include "base/globalsettings.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "mainwindow/settings/programsettings.h"
#include "storetest.h"
#include "testdb.h"

#include <gtest/gtest.h>

using namespace tabledefs;
using storetest::Start;

namespace {

// Checks that settings reach the right row of `initfile`, where the program-wide row (competitie
// 0) and the league rows share one table and one pointer. The start-up tests write a table of
// league rows, run the start so that the program row is added, then put a league's row under the
// pointer before a store and compare the league rows afterwards. The remaining tests look rows up
// by id, with and without moving the pointer, and read the current league and day from the
// database.
struct LeagueRow {
    int competitie;
    int kolom;
    int datumvorm;
    QString bespad;
};

// A settings table holding league rows only: 12 first in record order, 7 first in key order.
const LeagueRow kLeagues[] = {{12, 30, 2, "leagues/twelve"}, {7, 31, 3, "leagues/seven"}};

// Has to run before Start::run(), so that the start finds an existing table lacking just the row
// with competitie 0. League 12 becomes record 1 and league 7 record 2, which is why the tests
// expect the added program row as record 3.
void writeLeagueRowsOnly(const QString& dataDir)
{
    auto t = dbf::Table::create(dataDir + "/initfile.dbf", initfile().fields);
    for (const LeagueRow& l : kLeagues)
        t->append({{"competitie", l.competitie}, {"kolom", l.kolom}, {"datumvorm", l.datumvorm},
                   {"bespad", l.bespad}});
}

// Moves the pointer and leaves it on league 7's row, so a caller that wants the program row
// afterwards has to go there again. A failed ASSERT here ends this helper, not the test that
// called it.
void expectLeagueRowsUnchanged(Database& db)
{
    for (const LeagueRow& l : kLeagues) {
        SCOPED_TRACE(l.competitie);
        ASSERT_TRUE(db.goLeagueRow(l.competitie));
        const dbf::Table& t = db.initfile();
        EXPECT_EQ(t.integer("competitie"), l.competitie);
        EXPECT_EQ(t.integer("kolom"), l.kolom);
        EXPECT_EQ(t.integer("datumvorm"), l.datumvorm);
        EXPECT_EQ(t.str("bespad").trimmed(), l.bespad);
    }
}

// Every filled field of every league row, as text ("12 kolom=30 ...", a line a row).
std::string leagueRowValues(Database& db)
{
    const dbf::Table& t = db.initfile();
    QString out;
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        // The program row is left out because the stores under test are meant to change it; the
        // rest must stay equal.
        if (t.row(rec).integer("competitie") == 0)
            continue;
        out += t.row(rec).str("competitie");
        // Blank fields and plain zeros are dropped, which keeps the text short when a comparison
        // fails. A value that leaks into an empty field still shows, since the field then appears
        // in the text.
        for (int f = 0; f < t.fields().size(); ++f)
            if (const QString v = t.row(rec).str(f).trimmed(); !v.isEmpty() && v != "0")
                out += ' ' + t.fields().at(f).name + '=' + v;
        out += '\n';
    }
    return out.toStdString();
}

int rowsWithId(Database& db, int competitie)
{
    return db.initfile().countIf([&](const dbf::Row& r) { return r.integer("competitie") == competitie; });
}

}  // namespace

TEST(SettingsRows, AMissingProgramRowIsMadeAtStartAndTakesTheProgramSettingsWhileALeagueRowIsCurrent)
{
    Start s;
    writeLeagueRowsOnly(s.useDataFolder());
    ASSERT_TRUE(s.run()) << s.messages().toStdString();

    // The row is made with its defaults, not taken from a league's row.
    ASSERT_TRUE(s.db.goProgramRow());
    dbf::Table& init = s.db.initfile();
    // Two league rows were there already, so the new row is appended behind them.
    EXPECT_EQ(init.recNo(), 3);
    EXPECT_EQ(init.integer("competitie"), 0);
    EXPECT_EQ(init.integer("kolom"), 28);
    EXPECT_EQ(init.integer("datumvorm"), 1);
    EXPECT_EQ(init.integer("puntwin"), 3);
    EXPECT_EQ(init.str("extensie").trimmed(), "html");

    // A league's row is current when the program settings are stored.
    ASSERT_TRUE(s.db.goLeagueRow(12));
    programsettings::storeDateFormat(s.db, 3);
    // The store above may have left the pointer on the program row. Without this step the second
    // store could succeed merely because the right row was already current.
    ASSERT_TRUE(s.db.goLeagueRow(12));
    programsettings::store(s.db, "bespad", QString("exports/web"));

    ASSERT_TRUE(s.db.goProgramRow());
    EXPECT_EQ(init.integer("datumvorm"), 3);
    EXPECT_EQ(init.str("bespad").trimmed(), "exports/web");
    expectLeagueRowsUnchanged(s.db);

    // The next start finds the row and adds no second one.
    ASSERT_TRUE(s.run());
    // run() closes all tables before it opens them again, so `init` from the first run is no
    // longer used here and the table is asked for anew.
    EXPECT_EQ(rowsWithId(s.db, 0), 1);
    EXPECT_EQ(s.db.initfile().recCount(), 3);
    EXPECT_EQ(s.db.dateFormat, "MM/dd/yyyy");
}

TEST(SettingsRows, EveryProgramSettingWriterTakesTheProgramRowWhileALeagueRowIsCurrent)
{
    Start s;
    writeLeagueRowsOnly(s.useDataFolder());
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    Database& db = s.db;
    // Taken once, before the first store. Each case is compared with this same text, so a change
    // to a league row by one case also fails the cases after it.
    const std::string leagues = leagueRowValues(db);
    const programsettings::ColourSetting& first = programsettings::colourSettings().front();
    struct Case {
        const char* what;
        std::function<void()> store;
        const char* field;
        QString expected;
    };
    // Each case names the field its writer should fill in the program row and the text expected
    // there. The reset handles a whole list of colours, of which the first one's field is looked
    // at.
    const Case cases[] = {
        {"a colour", [&] { programsettings::storeColour(db, "kleurkop", QColor(1, 2, 3)); }, "kleurkop",
         QString::number(numberFromColor(QColor(1, 2, 3)))},
        {"the colours reset", [&] { programsettings::resetColours(db, programsettings::colourSettings()); }, first.field,
         QString::number(numberFromColor(first.reset))},
        {"a switch", [&] { programsettings::store(db, "kolom", 41); }, "kolom", "41"},
        {"the FTP encryption", [&] { setFtpRequireTls(db, true); }, "ftptls", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wrong row is made current on purpose: a writer that trusted the pointer would write
        // into league 12.
        ASSERT_TRUE(db.goLeagueRow(12));
        c.store();
        EXPECT_EQ(leagueRowValues(db), leagues);
        ASSERT_TRUE(db.goProgramRow());
        EXPECT_EQ(db.initfile().str(c.field).trimmed().toStdString(), c.expected.toStdString());
    }
}

TEST(SettingsRows, AProgramRowLostDuringARunTakesNoSettingIntoALeagueRow)
{
    Start s;
    writeLeagueRowsOnly(s.useDataFolder());
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    dbf::Table& init = s.db.initfile();
    const int programRec = s.db.programRecNo();
    ASSERT_EQ(programRec, 3);
    // Takes the program row away while the database stays open, so the writers below meet a table
    // in which the row they need can't be found.
    init.deleteRecord(programRec);

    ASSERT_TRUE(s.db.goLeagueRow(12));
    EXPECT_FALSE(s.db.goProgramRow());
    EXPECT_EQ(s.db.programRecNo(), 0);
    // With no program row the store has to throw before it writes. Falling back on the current row
    // would put "exports/web" into league 12's bespad. The second store is tried from league 7, so
    // each league row has once been the one at risk.
    EXPECT_THROW(programsettings::store(s.db, "bespad", QString("exports/web")), dbf::Error);
    ASSERT_TRUE(s.db.goLeagueRow(7));
    EXPECT_THROW(programsettings::storeDateFormat(s.db, 2), dbf::Error);
    expectLeagueRowsUnchanged(s.db);

    // The next start makes it again, with its defaults.
    ASSERT_TRUE(s.run());
    ASSERT_TRUE(s.db.goProgramRow());
    EXPECT_EQ(s.db.initfile().integer("datumvorm"), 1);
    EXPECT_EQ(rowsWithId(s.db, 0), 1);
    expectLeagueRowsUnchanged(s.db);
}

// Ids 4, 40 and 400 begin with the same digit, so a search that accepted a partial key would
// return the wrong league. Id 0 belongs to the program row and must not count as a league,
// although a row with that number exists.
TEST(SettingsRows, ALeagueRowIsFoundByItsExactIdAndNeverStandsInForAnother)
{
    testdb::TestDb t;
    dbf::Table& init = t.db.initfile();
    init.append({{"competitie", 40}, {"kolom", 33}});
    init.append({{"competitie", 4}, {"kolom", 34}});
    struct Case {
        int id;
        bool found;
        int kolom;
    } cases[] = {{4, true, 34}, {40, true, 33}, {0, false, 0}, {-4, false, 0}, {400, false, 0}, {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case starts from the program row, so a match can't be left over from the case
        // before. The kolom of 0 in the cases not found is a filler that is not compared.
        ASSERT_TRUE(t.db.goProgramRow());
        EXPECT_EQ(t.db.goLeagueRow(c.id), c.found);
        if (c.found) {
            EXPECT_EQ(init.integer("competitie"), c.id);
            EXPECT_EQ(init.integer("kolom"), c.kolom);
        }
    }
}

// leagueRecNo answers with a record number, or 0 when there is no such league, and must leave both
// the pointer and the active order as they were. Code standing on one row can therefore ask about
// another without having to find its way back.
TEST(SettingsRows, ALeagueRowsRecordNumberIsFoundWithoutMovingTheTable)
{
    testdb::TestDb t;
    dbf::Table& init = t.db.initfile();
    const int forty = init.append({{"competitie", 40}, {"kolom", 33}});
    const int four = init.append({{"competitie", 4}, {"kolom", 34}});
    const int program = t.db.programRecNo();
    ASSERT_NE(program, 0);
    struct Case {
        int id;
        int rec;
    } const cases[] = {{4, four}, {40, forty}, {0, 0}, {-4, 0}, {400, 0}, {5, 0}};
    // Standing on another league's row, and on the program-wide row in record order.
    for (const int standOn : {four, program}) {
        // From the program row the table is in plain record order, from league 4's row in
        // "initidx". The lookup has to give the same answers in both, so it can't rely on the
        // index being the active order.
        init.setOrder(standOn == program ? "" : "initidx");
        init.go(standOn);
        const QString order = init.order();
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("id %1 from record %2").arg(c.id).arg(standOn).toStdString());
            EXPECT_EQ(t.db.leagueRecNo(c.id), c.rec);
            EXPECT_EQ(init.recNo(), standOn);
            EXPECT_EQ(init.order(), order);
        }
    }
}

TEST(SettingsRows, TheCurrentLeagueIsTheRowUnderTheListsPointer)
{
    testdb::TestDb t;
    EXPECT_EQ(t.db.currentLeagueId(), 0);  // the list is empty
    const int first = testdb::createLeague(t.db, "Eerste Divisie", {"Volendam", "Emmen"});
    const int second = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV"});
    ASSERT_NE(first, second);
    dbf::Table& list = t.db.competities();
    // Creating leagues may leave the pointer on another row, so the walk starts from the top
    // explicitly.
    list.goTop();
    EXPECT_EQ(t.db.currentLeagueId(), first);
    list.skip();
    EXPECT_EQ(t.db.currentLeagueId(), second);
    // Past the last row there is no current league, and the answer is 0, as for an empty list.
    // Once the list is closed below it is 0 as well, and `list` may no longer be used.
    list.skip();
    EXPECT_TRUE(list.eof());
    EXPECT_EQ(t.db.currentLeagueId(), 0);
    t.db.closeTable("competities");
    EXPECT_EQ(t.db.currentLeagueId(), 0);
}

TEST(SettingsRows, TodayIsTheClocksDay)
{
    // now() is built on today(), so the two can't disagree about the day.
    struct FixedClock : Clock {
        QDate today() const override { return QDate(2031, 2, 28); }
        QDateTime now() const override { return QDateTime(today(), QTime(9, 15)); }
    } clock;
    Database db;
    // The database gets a pointer to a local object. `clock` is declared before `db` and so is
    // destroyed after it.
    db.clock = &clock;
    EXPECT_EQ(db.today(), QDate(2031, 2, 28));
}
