/*
 * Checks storing new league and team names and sorting the list of leagues. The name tests read
 * the current names with teamnames::current, alter a copy and pass it to teamnames::store, then
 * look at the tables for what changed or stayed. The order test compares the sorted entries first
 * and then applies a sort through the dialog, checking that the current league stays current.
 * Lists are compared in order, so a row in the wrong place fails as well.
 */
#include "data/database.h"
#include "league/leagueorder.h"
#include "league/leagueorderdialog.h"
#include "league/teamnames.h"
#include "testdb.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QStringList column(Database& db, const QString& table, const QString& field, int league = 0)
{
    QStringList out;
    dbf::Table& t = db.table(table);
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        // League 0 takes the rows of the whole table; the test for it comes first, so competitie
        // is not read from a table that is listed without a league.
        if (!r.isDeleted() && (league == 0 || r.integer("competitie") == league))
            out << r.str(field);
    }
    return out;
}

QStringList listNames(Database& db)
{
    QStringList out;
    db.competities().scan([&](const dbf::Row& r) { out << r.str("cNaam"); });
    return out;
}

}  // namespace

TEST(TeamNames, ChecksInTheirOrderAndNothingStoredOnARefusal)
{
    testdb::TestDb t;
    // The last argument puts this league in the archive; its name still counts as taken below.
    testdb::createLeague(t.db, "Jupiler League", {"Go Ahead", "Volendam"}, true);
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "AZ"});
    testdb::openLeague(t.db, id);
    const teamnames::Names ok = teamnames::current(t.db);
    ASSERT_EQ(ok.teams, QList<QString>({"Ajax", "PSV", "AZ"}));

    struct Refusal {
        const char* what;
        std::function<void(teamnames::Names&)> change;
        QString message;
    };
    // Where a case holds two faults, the message shows which check comes first. Teams are looked
    // at in order: a blank second team wins over a quote in the third, and a quote in the first
    // wins over a blank third. Capitals and trailing blanks are ignored in comparing team names,
    // but a leading blank makes " PSV" a different name, so that case gets as far as the league
    // name.
    const QList<Refusal> refusals{
        // The league name is looked at first, even with a blank team.
        {"blank league", [](auto& n) { n.league = "  "; n.teams[0] = ""; }, "League name is empty!"},
        {"blank team", [](auto& n) { n.teams[1] = " "; n.teams[2] = "A\"Z"; }, "All fields must be filled!"},
        {"blank short name", [](auto& n) { n.shorts[0] = ""; }, "All fields must be filled!"},
        {"double quote before a later blank", [](auto& n) { n.teams[0] = "Aj\"ax"; n.teams[2] = ""; },
         "You are not allowed to use double quotes (\")!"},
        {"same name in other capitals", [](auto& n) { n.teams[2] = "aJAX  "; }, "Ajax exists twice!"},
        {"leading blanks count", [](auto& n) { n.teams[0] = " PSV"; n.league = "Jupiler League"; },
         "This league already exists!"},
        {"name of an archived league", [](auto& n) { n.league = "Jupiler League  "; }, "This league already exists!"},
        {"too long", [](auto& n) { n.teams[0] = QString(31, 'a'); }, "The name is too long!"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        teamnames::Names n = ok;
        r.change(n);
        t.prompter.messages.clear();
        EXPECT_FALSE(teamnames::store(t.db, n));
        EXPECT_EQ(t.prompter.lastText(), r.message);
        // Read again from the database, so a store that wrote some names before refusing would
        // fail here.
        EXPECT_EQ(teamnames::current(t.db).teams, ok.teams);
        EXPECT_EQ(t.db.competities().str("cNaam"), "Eredivisie");
    }
    // Keeping the league's own name is allowed; a new name shows in the list row.
    EXPECT_TRUE(teamnames::store(t.db, ok));
    teamnames::Names renamed = ok;
    renamed.league = "Eredivisie 2";
    EXPECT_TRUE(teamnames::store(t.db, renamed));
    EXPECT_EQ(t.db.competities().str("cNaam"), "Eredivisie 2");
}

TEST(TeamNames, SwapMovesPlayersAndManualRowsOnceAndLeavesOtherCapitals)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "AZ"});
    const int other = testdb::createLeague(t.db, "Beker", {"Ajax", "PSV"});
    testdb::openLeague(t.db, id);
    dbf::Table& manual = t.db.table("handmatig");
    for (const QString& team : {"Ajax", "PSV", "AZ"})
        manual.append({{"competitie", id}, {"team", team}});
    manual.append({{"competitie", other}, {"team", "Ajax"}});
    dbf::Table& players = t.db.table("spelers");
    players.append({{"club", "Ajax"}, {"naam", "Klaassen"}});
    players.append({{"club", "PSV"}, {"naam", "De Jong"}});
    // Differs from Ajax in capitals alone and keeps its club in the checks below.
    players.append({{"club", "AJAX"}, {"naam", "Cruijff"}});
    players.append({{"club", "AZ"}, {"naam", "Pavlidis"}});

    teamnames::Names n = teamnames::current(t.db);
    // Ajax and PSV trade names in one store. Renaming one after the other would turn Ajax into PSV
    // and then both into Ajax, so a row may be renamed just once.
    n.teams = {"PSV", "Ajax", " Alkmaar"};
    n.shorts = {"PSV", "AJA", "AZ"};
    n.players = true;
    ASSERT_TRUE(teamnames::store(t.db, n)) << t.prompter.lastText().toStdString();
    EXPECT_EQ(teamnames::current(t.db).teams, QList<QString>({"PSV", "Ajax", " Alkmaar"}));
    EXPECT_EQ(teamnames::current(t.db).shorts, QList<QString>({"PSV", "AJA", "AZ"}));
    EXPECT_EQ(column(t.db, "handmatig", "team", id), QStringList({"PSV", "Ajax", " Alkmaar"}));
    EXPECT_EQ(column(t.db, "handmatig", "team", other), QStringList({"Ajax"}));
    EXPECT_EQ(column(t.db, "spelers", "club"), QStringList({"PSV", "Ajax", "AJAX", " Alkmaar"}));

    // Unticked, the players keep their clubs; a league without manual rows gets none.
    testdb::openLeague(t.db, other);
    teamnames::Names b = teamnames::current(t.db);
    b.teams = {"Ajax Amsterdam", "PSV"};
    ASSERT_TRUE(teamnames::store(t.db, b));
    EXPECT_EQ(column(t.db, "spelers", "club"), QStringList({"PSV", "Ajax", "AJAX", " Alkmaar"}));
    // The one manual row follows its team; PSV had none in this league and gets none.
    EXPECT_EQ(column(t.db, "handmatig", "team", other), QStringList({"Ajax Amsterdam"}));
}

TEST(LeagueOrder, SortsByCharacterCodeAndKeepsTheCurrentLeague)
{
    testdb::TestDb t;
    for (const QString& name : {"eerste divisie", "Eredivisie", "Zeta", "Beker", "alpha"})
        testdb::createLeague(t.db, name, {"A", "B"});
    testdb::createLeague(t.db, "Archived", {"A", "B"}, true);
    const QList<leagueorder::Entry> e = leagueorder::entries(t.db);
    QStringList up, down;
    for (const auto& x : leagueorder::ascending(e))
        up << x.name;
    for (const auto& x : leagueorder::descending(e))
        down << x.name;
    // Capitals have lower character codes than small letters, so Zeta (Z is 90) stands before
    // alpha (a is 97).
    EXPECT_EQ(up, QStringList({"Beker", "Eredivisie", "Zeta", "alpha", "eerste divisie"}));
    EXPECT_EQ(down, QStringList({"eerste divisie", "alpha", "Zeta", "Eredivisie", "Beker"}));
    // The text is 90 characters longer than the id's digits: an id of 1 gives 91.
    EXPECT_EQ(e.first().text().size(), 90 + QString::number(e.first().id).size());

    // Through the dialog: "Z -> A" and Confirm with "Zeta" current.
    testdb::openLeague(t.db, e[2].id);
    {
        LeagueOrderDialog dlg(t.db);
        dlg.descendingButton()->click();
        dlg.confirmButton()->click();
    }
    EXPECT_EQ(listNames(t.db), down);
    EXPECT_EQ(t.db.competities().str("cNaam"), "Zeta");
    // Zeta is third in the descending order, and the current record must be on it after Confirm.
    EXPECT_EQ(t.db.competities().recNo(), 3);
    // The ids went with their names.
    for (const auto& x : leagueorder::entries(t.db))
        EXPECT_EQ(x.id, e[e.indexOf(x)].id);
    // Closing without Confirm keeps the order and the current league.
    {
        LeagueOrderDialog dlg(t.db);
        dlg.ascendingButton()->click();
        // Sorted in the dialog but not confirmed, so nothing may reach the table.
        dlg.reject();
    }
    EXPECT_EQ(listNames(t.db), down);
    EXPECT_EQ(t.db.competities().str("cNaam"), "Zeta");
    // The archive is a list of its own, untouched.
    auto archive = dbf::Table::open(t.db.tablePath("archief"));
    EXPECT_EQ(archive->recCount(), 1);
    EXPECT_EQ(archive->row(1).str("cNaam"), "Archived");
}
