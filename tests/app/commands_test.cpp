/*
 * Runs `secret`, which counts a league's events by kind, and `updatetest`, which opens a web
 * address, and checks what the user would see. Each test fills temporary tables, moves them into a
 * Database of its own and then calls the code under test. Where that code talks to the user or the
 * desktop, a recording prompter or shell is set first and its list is read afterwards.
 */
#include "common/programcommands.h"

#include "data/database.h"
#include "scriptedprompter.h"
#include "fakes.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<dbf::Table> leagueList(const QList<int>& ids)
{
    auto t = dbf::Table::createTemporary({dbf::FieldDef::C("cNaam", 60), dbf::FieldDef::N("nId", 8)});
    for (int id : ids)
        t->append({{"cNaam", QStringLiteral("League %1").arg(id)}, {"nId", id}});
    // Makes the first league current, so that a test's `skip(1)` lands on the second.
    t->goTop();
    return t;
}

std::unique_ptr<dbf::Table> events()
{
    return dbf::Table::createTemporary({dbf::FieldDef::N("competitie", 8), dbf::FieldDef::N("team1", 2),
                                        dbf::FieldDef::N("team2", 2), dbf::FieldDef::N("minuut", 3),
                                        dbf::FieldDef::C("soort", 20), dbf::FieldDef::C("speler", 30),
                                        dbf::FieldDef::N("thuisuit", 1), dbf::FieldDef::C("doelpunt", 9),
                                        dbf::FieldDef::N("minuutbles", 2)});
}

void addEvent(dbf::Table& t, int league, const char* soort)
{
    t.append({{"competitie", league}, {"team1", 1}, {"team2", 2}, {"soort", QString::fromLatin1(soort)}});
}

}  // namespace

TEST(Secret, CountsEveryEventKindOfTheCurrentLeague)
{
    Database db;
    ScriptedPrompter prompter;
    db.prompter = &prompter;
    db.putTable(QStringLiteral("competities"), leagueList({5, 9}), 1);
    auto dreg = events();
    for (const char* s : {"A", "A", "B", "H", "A"})
        addEvent(*dreg, 9, s);
    addEvent(*dreg, 5, "A");  // another league
    // The C is deleted as the record just appended, so the two calls must stay together; the
    // expected C:0 depends on it.
    addEvent(*dreg, 9, "C");
    dreg->deleteRecord();     // deleted: not counted
    addEvent(*dreg, 9, "D");
    // A screen's filter and position on the table stay as they were, and do not narrow the count.
    dreg->setFilter([](const dbf::Row& r) { return r.str(QStringLiteral("soort")) == QLatin1String("A"); });
    dreg->goTop();
    dreg->skip(1);
    // Read before the table is moved into the database, as the local pointer is not to be used
    // after that.
    const int pos = dreg->recNo();
    db.putTable(QStringLiteral("dreg"), std::move(dreg), 5);
    db.competities().skip(1);  // league 9

    secret(db);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("League number: 9\nA:3\nB:1\nC:0\nD:1\nE:0\nF:0\nG:0\nH:1\n"));
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("League info"));
    EXPECT_EQ(prompter.messages[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(db.dreg().recNo(), pos);
    EXPECT_TRUE(db.dreg().hasFilter());
    // Four A events pass the filter, three of league 9 and one of league 5; a lost filter or an
    // added league condition would change this number.
    EXPECT_EQ(db.dreg().count(), 4);
    EXPECT_EQ(db.competities().integer(QStringLiteral("nId")), 9);
}

TEST(Secret, AnEmptyListShowsLeagueZeroAndNoEvents)
{
    Database db;
    db.putTable(QStringLiteral("competities"), leagueList({}), 1);
    auto dreg = events();
    addEvent(*dreg, 0, "A");  // a stray event without a league is not the empty list's
    db.putTable(QStringLiteral("dreg"), std::move(dreg), 5);
    // The stray event carries 0, the very number shown for an empty list, yet A stays 0: the count
    // is not a plain search for that number.
    EXPECT_EQ(secretText(db), QStringLiteral("League number: 0\nA:0\nB:0\nC:0\nD:0\nE:0\nF:0\nG:0\nH:0\n"));
}

TEST(UpdateTest, OpensTheMakersTestUpdateInTheBrowser)
{
    Database db;
    RecordingShell shell;
    db.shell = &shell;
    updatetest(db);
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(shell.opened[0].startsWith(QStringLiteral("https://"))) << shell.opened[0].toStdString();
    EXPECT_EQ(shell.opened[0], testUpdateAddress());
    EXPECT_TRUE(shell.opened[0].contains(QStringLiteral("test")));
}
