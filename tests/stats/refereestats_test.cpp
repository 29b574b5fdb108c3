// The referee statistics of a league and their sort orders.
#include "statsfixture.h"

#include "stats/refereestats.h"

namespace {

using namespace refereestats;

class RefereeStatsTest : public statsfixture::StatsTest {};

TEST_F(RefereeStatsTest, CountsPerRegisteredReferee)
{
    event(1, 3, 75, 0, "G", "Jan", 1);
    event(5, 0, 80, 0, "H", "Ghost", 1);
    const std::vector<Row> rows = buildCurarb(t.db);
    // Listed in the register's order; "Smit" has no match, "Unknown" is not registered, and
    // "de vries" is not "De Vries".
    ASSERT_EQ(rows.size(), 2u);
    const Row& devries = rows[0];
    EXPECT_EQ(devries.cursch, QStringLiteral("De Vries"));
    EXPECT_EQ(devries.curaw, 2);      // a match not yet played counts
    EXPECT_EQ(devries.curstr, 2);     // a penalty scored and one missed
    EXPECT_EQ(devries.curgeel, 3);    // the half card of older data counts nowhere
    EXPECT_EQ(devries.currood, 0);
    EXPECT_EQ(devries.curhal, 1);
    EXPECT_EQ(devries.curext, 0);
    EXPECT_DOUBLE_EQ(devries.curcijfer, 8.0);  // ratings 8 and 0: only the 8 counts
    const Row& jansen = rows[1];
    EXPECT_EQ(jansen.cursch, QStringLiteral("Jansen"));
    EXPECT_EQ(jansen.curaw, 1);  // the extra match
    EXPECT_EQ(jansen.currood, 1);
    EXPECT_EQ(jansen.curext, 1);
    EXPECT_DOUBLE_EQ(jansen.curcijfer, 7.5);
}

TEST_F(RefereeStatsTest, AveragesAndSortOrders)
{
    // Four more referees with one match each (a rating of 0 only gives 0,0).
    const struct {
        const char* name;
        double rating;
        int yellow;
    } more[] = {{"Bakker", 8.4, 1}, {"Claes", 7.6, 2}, {"Dekker", 7.5, 2}, {"Evers", 0, 0}};
    int home = 10;
    for (const auto& m : more) {
        t.db.table("arbiters").append({{"naam", m.name}});
        match(home, 0, QDate(2024, 6, 1), m.name, m.rating);
        for (int i = 0; i < m.yellow; ++i)
            event(home, 0, 10 + i, 0, "C", "X", 1);
        ++home;
    }
    buildCurarb(t.db);
    dbf::Table& c = t.db.table(kCursor);
    auto names = [&c](int column) {
        c.setOrder(tagOf(column));
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.str("cursch") + u'=' + c.str(column == Rating ? "curcijfer" : "curgeel");
        return out;
    };
    EXPECT_EQ(names(Rating), (QStringList{"Bakker=8.4", "De Vries=8.0", "Claes=7.6", "Dekker=7.5", "Jansen=7.5",
                                          "Evers=0.0"}));
    EXPECT_EQ(names(YellowCards), (QStringList{"De Vries=3", "Claes=2", "Dekker=2", "Bakker=1", "Evers=0",
                                               "Jansen=0"}));
    EXPECT_EQ(names(Name).first(), QStringLiteral("Bakker=1"));
}

TEST(DescendingKeys, LargerValuesFirst)
{
    EXPECT_EQ(dbf::descendingKey(7, 4), QStringLiteral("9992"));
    EXPECT_EQ(dbf::descendingKey(1.5, 5, 1), QStringLiteral("99984"));
    EXPECT_EQ(dbf::descendingKey(0, 3), QStringLiteral("999"));
    EXPECT_EQ(dbf::descendingKey(5000, 3), QStringLiteral("000"));  // held at the end of its range
    auto t = dbf::Table::createTemporary({dbf::FieldDef::N("n", 6, 1), dbf::FieldDef::C("s", 5)});
    t->addTag({"d", {dbf::KeyPart::descending("n", 5, 1), dbf::KeyPart::asIs("s")}});
    for (auto [n, s] : {std::pair{1.0, "b"}, {1.5, "c"}, {2.0, "d"}, {1.0, "a"}, {0.5, "e"}})
        t->append({{"n", n}, {"s", QString::fromLatin1(s)}});
    t->setOrder("d");
    QString order;
    for (t->goTop(); !t->eof(); t->skip())
        order += t->str("s");
    EXPECT_EQ(order, QStringLiteral("dcabe"));
}

}  // namespace
