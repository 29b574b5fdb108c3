// Storing and clearing a scheduled match's result in a league's team table, and the matrix cell
// that follows it, over a real data folder.
#include "mainwindow/results/resultentry.h"
#include "mainwindow/results/resultsmatrix.h"
#include "fakes.h"
#include "testdb.h"

#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"

#include <gtest/gtest.h>

namespace {

class ResultEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        t.db.clock = &clock;
    }
    int league(const tabledefs::Values& settings = {})
    {
        id = testdb::createLeague(t.db, QStringLiteral("Test league"), {"Ajax", "PSV", "Feyenoord", "AZ"}, false,
                                  settings);
        testdb::openLeague(t.db, id);
        return id;
    }
    matrix::Matrix build()
    {
        int part = ndeelschema;
        return matrix::maakcursor(t.db, part);
    }
    // The stored text of field `name` of record `rec`, read from the file again.
    QString onDisk(int rec, const QString& name) const
    {
        auto file = dbf::Table::open(tablestore::tableFile(t.db, QString::number(id)));
        return file->row(rec).str(name);
    }
    QString field(int rec, const QString& name) const { return t.db.sfile().row(rec).str(name); }
    QString cell(int home, int away) const { return t.db.table("cursor1").row(home).str(matrix::cursorField(away)); }
    // Every result field of every record, to show that a refused write changed nothing.
    QStringList everyField() const
    {
        QStringList all;
        const dbf::Table& s = t.db.sfile();
        for (int r = 1; r <= s.recCount(); ++r)
            for (int f = 0; f < s.fields().size(); ++f)
                all << s.row(r).str(f);
        return all;
    }

    testdb::TestDb t;
    FixedClock clock;
    int id = 0;
    int ndeelschema = 1;
};

}  // namespace

TEST_F(ResultEntryTest, WholeGoalsGoIntoTheHomeTeamsRecord)
{
    league({{"uitslagen", 1}});
    const auto s = resultentry::storeResult(t.db.sfile(), 1, 3, 1, 2, 1, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (resultentry::Scores{"2", "1"}));
    // Home team 1 against team 3: T5 home, T6 away, written through to the file.
    EXPECT_EQ(onDisk(1, "T5"), QStringLiteral("2"));
    EXPECT_EQ(onDisk(1, "T6"), QStringLiteral("1"));
    // The return match (team 3 at home against team 1) is another match.
    EXPECT_EQ(onDisk(3, "T1").trimmed(), QString());
    EXPECT_EQ(onDisk(3, "T2").trimmed(), QString());
    // 0-0 and the top of the range are results too; 200 is stored without blanks.
    ASSERT_TRUE(resultentry::storeResult(t.db.sfile(), 4, 2, 1, 0, 200, 1));
    EXPECT_EQ(field(4, "T3"), QStringLiteral("0"));
    EXPECT_EQ(field(4, "T4"), QStringLiteral("200"));
}

TEST_F(ResultEntryTest, HalfPointsAreStoredWithADecimalComma)
{
    league({{"uitslagen", 2}});
    struct Case { double home, away; const char* h; const char* a; };
    const Case cases[] = {{4.5, 2, "4,5", "2"}, {4.0, 0.5, "4", "0,5"}, {0, 9, "0", "9"}, {8.5, 3.5, "8,5", "3,5"}};
    for (const Case& c : cases) {
        const auto s = resultentry::storeResult(t.db.sfile(), 2, 1, 1, c.home, c.away, 2);
        ASSERT_TRUE(s) << c.h << "-" << c.a;
        EXPECT_EQ(onDisk(2, "T1"), QString::fromLatin1(c.h));
        EXPECT_EQ(onDisk(2, "T2"), QString::fromLatin1(c.a));
    }
}

TEST_F(ResultEntryTest, SecondPartWritesFromT51OnAndLeavesTheFirstPartAlone)
{
    league({{"halfdubbel", 4}});
    ASSERT_TRUE(resultentry::storeResult(t.db.sfile(), 1, 2, 1, 0, 3, 1));
    ASSERT_TRUE(resultentry::storeResult(t.db.sfile(), 1, 2, 2, 2, 1, 1));
    // Team 2 in part 2: T(2j+49) = T53 and T(2j+50) = T54.
    EXPECT_EQ(onDisk(1, "T53"), QStringLiteral("2"));
    EXPECT_EQ(onDisk(1, "T54"), QStringLiteral("1"));
    EXPECT_EQ(onDisk(1, "T3"), QStringLiteral("0"));
    EXPECT_EQ(onDisk(1, "T4"), QStringLiteral("3"));

    ASSERT_TRUE(resultentry::clearResult(t.db.sfile(), 1, 2, 2));
    EXPECT_EQ(onDisk(1, "T53").trimmed(), QString());
    EXPECT_EQ(onDisk(1, "T54").trimmed(), QString());
    EXPECT_EQ(onDisk(1, "T3"), QStringLiteral("0"));
    EXPECT_EQ(onDisk(1, "T4"), QStringLiteral("3"));
}

TEST_F(ResultEntryTest, HalfTimeScoreStaysThroughConfirmAndDelete)
{
    league();
    const auto ht = tabledefs::scoreFields(4, false, true);  // T7R, T8R
    t.db.sfile().setValues(3, {{t.db.sfile().fieldIndex(ht.first), QStringLiteral("1")},
                               {t.db.sfile().fieldIndex(ht.second), QStringLiteral("0")}});
    ASSERT_TRUE(resultentry::storeResult(t.db.sfile(), 3, 4, 1, 2, 1, 1));
    EXPECT_EQ(onDisk(3, "T7"), QStringLiteral("2"));
    EXPECT_EQ(onDisk(3, ht.first), QStringLiteral("1"));
    EXPECT_EQ(onDisk(3, ht.second), QStringLiteral("0"));
    ASSERT_TRUE(resultentry::clearResult(t.db.sfile(), 3, 4, 1));
    EXPECT_EQ(onDisk(3, "T7").trimmed(), QString());
    EXPECT_EQ(onDisk(3, "T8").trimmed(), QString());
    EXPECT_EQ(onDisk(3, ht.first), QStringLiteral("1"));
    EXPECT_EQ(onDisk(3, ht.second), QStringLiteral("0"));
}

TEST_F(ResultEntryTest, AWriteOutsideTheLeagueOrTheModeChangesNothing)
{
    league();
    ASSERT_TRUE(resultentry::storeResult(t.db.sfile(), 1, 2, 1, 2, 1, 1));
    const QStringList before = everyField();
    struct Case { int home, away, part; double h, a; int mode; bool noMatch; };
    const Case cases[] = {
        {2, 2, 1, 2, 1, 1, true},      // a team against itself
        {0, 2, 1, 2, 1, 1, true},      // no such home team
        {1, 5, 1, 2, 1, 1, true},      // no such away team in a league of four
        {1, 2, 3, 2, 1, 1, true},      // no third part
        {1, 2, 1, 201, 1, 1, false},   // beyond the whole-goal range
        {1, 2, 1, 2, -1, 1, false},    // negative
        {1, 2, 1, 9.5, 1, 2, false},   // beyond the half-point range
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(resultentry::storeResult(t.db.sfile(), c.home, c.away, c.part, c.h, c.a, c.mode))
            << c.home << " " << c.away << " " << c.part << " " << c.h << " " << c.a;
        if (c.noMatch) {
            EXPECT_FALSE(resultentry::clearResult(t.db.sfile(), c.home, c.away, c.part));
        }
    }
    EXPECT_EQ(everyField(), before);
}

TEST_F(ResultEntryTest, MatrixCellFollowsTheStoreAsTheNextBuildWould)
{
    league({{"uitslagen", 2}, {"textschema", 5}});
    t.db.details().append({{"competitie", id}, {"team1", 2}, {"team2", 1}, {"datum", QDate(2024, 3, 7)},
                           {"speelronde", 1}, {"bijzonder", "STA"}});
    matrix::Matrix m = build();
    EXPECT_EQ(cell(2, 1), QStringLiteral("07/03"));

    EXPECT_EQ(resultentry::confirmInMatrix(t.db, m, 2, 1, 1, 4.5, 2), QStringLiteral("4,5-2"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("4,5-2"));
    EXPECT_EQ(field(2, "T1"), QStringLiteral("4,5"));
    // The confirm leaves `initfile` on the league's row.
    EXPECT_EQ(t.db.initfile().integer("competitie"), id);
    m = build();
    EXPECT_EQ(cell(2, 1), QStringLiteral("4,5-2"));

    // Deleting gives the cell the unplayed text of the display mode: the date before the code.
    EXPECT_EQ(resultentry::deleteInMatrix(t.db, m, 2, 1, 1), QStringLiteral("07/03"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("07/03"));
    EXPECT_EQ(field(2, "T1").trimmed(), QString());
    build();
    EXPECT_EQ(cell(2, 1), QStringLiteral("07/03"));

    // The result mode comes from the league's settings row, not from what the caller passes.
    EXPECT_EQ(resultentry::resultMode(t.db, m), 2);
    EXPECT_FALSE(resultentry::confirmInMatrix(t.db, m, 2, 1, 1, 10, 2));  // 10 is no half-point score
    EXPECT_EQ(field(2, "T1").trimmed(), QString());
    EXPECT_EQ(cell(2, 1), QStringLiteral("07/03"));
}
