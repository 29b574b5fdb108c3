// Real seasons: a whole season written into a league, exported, imported into another data
// folder and exported again comes back unchanged, row for row and byte for byte.
#include "data/leaguefile.h"

#include "data/tablestore.h"
#include "exchangetest.h"
#include "seasonbuilder.h"
#include "testutil.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace exchangetest;

// The parameter is the name of a season file in the football folder of the fixtures.
class RealSeason : public ::testing::TestWithParam<const char*> {};

TEST_P(RealSeason, ExportedAndImportedUnchanged)
{
    ExchangeDb source;
    const int id = 1;
    source.db.goProgramRow();
    // The id is written by hand, as the season is added under this fixed number and not under one
    // given out by newLeagueId.
    source.db.initfile().replace("idnr", id);
    const int n = seasonbuilder::addSeason(source.db, testutil::fixturesDir() + "/football/" + GetParam(), id);
    // Guards the comparisons below, which would also succeed on two empty leagues.
    ASSERT_GE(n, 18);
    testdb::openLeague(source.db, id);
    const QString out = source.tmp.filePath("out");
    QDir().mkpath(out);
    exportLeague(source.db, 2, out);
    const QStringList written = QDir(out).entryList(QDir::Files);
    // The folder is new and holds nothing else, so its one file is the export and the test need
    // not know how it is named.
    ASSERT_EQ(written.size(), 1);
    const QString file = out + "/" + written[0];

    ExchangeDb t;
    ASSERT_TRUE(importLeague(t.db, 2, file)) << t.prompter.lastText().toStdString();
    // The later checks look up the rows by this id and the team table by the name "1" in both
    // databases, so a different id must end the test here.
    ASSERT_EQ(currentId(t.db), id);
    EXPECT_EQ(t.db.competities().str("cNaam"), source.db.competities().str("cNaam"));
    EXPECT_EQ(t.db.nAantalTeams, n);

    EXPECT_EQ(diff(teamRows(t.db.tablePath("1")), teamRows(source.db.tablePath("1"))), QStringList());
    for (const char* table : {"details", "dreg", "detailsspe"}) {
        const QList<Row> rows = leagueRows(source.db.table(table), id);
        EXPECT_GT(rows.size(), 0) << table;
        EXPECT_EQ(diff(leagueRows(t.db.table(table), id), rows), QStringList()) << table;
    }
    const QList<Row> extras = leagueRows(source.db.table("extra"), id, {}, {"teller"});
    // Only the season with play-offs has extra matches, five of them; the other two must give
    // none.
    EXPECT_EQ(extras.size(), QString(GetParam()) == "2023-24_en.2.json" ? 5 : 0);
    EXPECT_EQ(diff(leagueRows(t.db.table("extra"), id, {}, {"teller"}), extras), QStringList());
    EXPECT_EQ(diff(leagueRows(t.db.initfile(), id, {}, {}), leagueRows(source.db.initfile(), id, {}, {})), QStringList());

    // The second export must choose the same file name as the first, because the result is read
    // back under that name.
    exportLeague(t.db, 2, t.tmp.path());
    EXPECT_EQ(readFile(t.tmp.filePath(written[0])), readFile(file));
}

INSTANTIATE_TEST_SUITE_P(Football, RealSeason,
                         ::testing::Values("2023-24_en.2.json",  // 24 teams, play-offs as extra matches
                                           "2023-24_nl.1.json", "2019-20_en.1.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "2023-24_en.2.json" becomes "2023_24_en_2". Names must stay
                             // distinct after this change.
                             std::string s = info.param;
                             s = s.substr(0, s.find(".json"));
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can have.
                             for (char& c : s)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return s;
                         });
