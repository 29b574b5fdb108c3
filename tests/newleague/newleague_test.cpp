/*
 * Creates leagues through NewLeague and through its dialog, then reads the written tables back.
 * addTeam() and the public members collect the teams, the name and the options; confirm() checks
 * them, writes the rows and gives the id that names the league's own team table. A refusal shows
 * as a return value plus a message in the prompter of the TestDb, which also hands out the answers
 * queued for questions. Each test has a TestDb of its own, so ids and lists start afresh.
 */
#include "league/newleague.h"
#include "league/newleaguedialog.h"

#include "data/database.h"
#include "testdb.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList fieldNames(const dbf::Table& t)
{
    QStringList names;
    for (const dbf::FieldDef& f : t.fields())
        names << f.name;
    return names;
}

// EXPECT instead of ASSERT, since an ASSERT needs a void function; a refused team is reported here
// and the league is still returned.
NewLeague filled(Database& db, const QString& name, const QStringList& teams)
{
    NewLeague nl(db);
    nl.ccnaam = name;
    for (const QString& t : teams)
        EXPECT_EQ(nl.addTeam(t, QString()), NewLeague::AddResult::Added) << t.toStdString();
    return nl;
}

}  // namespace

TEST(NewLeague, TeamTableFieldsInOrderFor2And24Teams)
{
    for (int n : {2, 24}) {
        testdb::TestDb t;
        QStringList teams;
        for (int i = 1; i <= n; ++i)
            teams << QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0'));
        NewLeague nl = filled(t.db, QStringLiteral("L%1").arg(n), teams);
        ASSERT_TRUE(nl.confirm());
        auto table = dbf::Table::open(t.db.tablePath(QString::number(nl.newId())));
        const QStringList names = fieldNames(*table);
        // Two fields in front, five in the middle and two blocks of 2 * n column pairs: 7 + 8 * 2
        // = 23 fields for two teams, 7 + 8 * 24 = 199 for 24. An ASSERT, because the loop below
        // indexes names by the size of expected.
        ASSERT_EQ(names.size(), 7 + 8 * n);
        QStringList expected{"Team", "Sortteam"};
        for (int k = 1; k <= 2 * n; ++k)
            expected << QStringLiteral("T%1").arg(k) << QStringLiteral("T%1R").arg(k);
        expected << "logo" << "mindering" << "schemanr" << "myteam" << "aanvang";
        // The second block starts at T51 whatever the number of teams: two teams use T1 to T4 and
        // T51 to T54, and even 24 teams end their first block at T48.
        for (int k = 51; k <= 50 + 2 * n; ++k)
            expected << QStringLiteral("T%1").arg(k) << QStringLiteral("T%1R").arg(k);
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(names[i].toLower(), expected[i].toLower()) << "field " << i + 1;
        EXPECT_EQ(table->recCount(), n);
        if (n == 24) {
            EXPECT_EQ(names.last().toUpper(), QStringLiteral("T98R"));
        }
    }
}

TEST(NewLeague, RowsAndValuesWritten)
{
    testdb::TestDb t;
    NewLeague nl(t.db);
    nl.ccnaam = QStringLiteral("  Eerste klasse");
    ASSERT_EQ(nl.addTeam(QStringLiteral("Zwolle"), QStringLiteral("zwo")), NewLeague::AddResult::Added);
    // Blanks around a team name are dropped, and without a short name the first three letters are
    // taken: the checks below find Ajax and Aja.
    ASSERT_EQ(nl.addTeam(QStringLiteral(" Ajax "), QString()), NewLeague::AddResult::Added);
    ASSERT_EQ(nl.addTeam(QStringLiteral("Breda"), QStringLiteral("NAC")), NewLeague::AddResult::Added);
    nl.resultMode = 2;
    nl.scheduleOn = false;
    ASSERT_TRUE(nl.confirm());
    EXPECT_TRUE(t.db.newcomp);

    dbf::Table& list = t.db.competities();
    EXPECT_EQ(list.str("cNaam"), QStringLiteral("  Eerste klasse"));  // leading blanks kept
    EXPECT_EQ(list.integer("nId"), nl.newId());
    EXPECT_EQ(list.recNo(), list.recCount());

    // Sorted by short name (case ignored); slots keep the list position.
    auto teams = dbf::Table::open(t.db.tablePath(QString::number(nl.newId())));
    const QStringList order{"Ajax", "Breda", "Zwolle"};
    // The slot is the place at which the team was entered: Ajax came second, Breda third and
    // Zwolle first, so the records sorted as Aja, NAC, zwo carry 2, 3, 1.
    const QList<int> slotNos{2, 3, 1};
    for (int rec = 1; rec <= 3; ++rec) {
        EXPECT_EQ(teams->row(rec).str("Team"), order[rec - 1]);
        EXPECT_EQ(teams->row(rec).integer("schemanr"), slotNos[rec - 1]);
    }
    EXPECT_EQ(teams->row(1).str("Sortteam"), QStringLiteral("Aja"));
    EXPECT_EQ(teams->row(3).str("Sortteam"), QStringLiteral("zwo"));

    dbf::Table& init = t.db.initfile();
    // The first row of this table remembers the last id given out; the league has another row,
    // found by its id as a key of width 8.
    init.goTop();
    EXPECT_EQ(init.integer("idnr"), nl.newId());
    ASSERT_TRUE(init.seek(dbf::numKey(nl.newId(), 8)));
    const QList<QPair<const char*, int>> values{
        {"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}, {"kleuracht", 0}, {"kleursel", 0}, {"kleurkop", 0},
        {"idnr", 0}, {"uitslagen", 2}, {"kolom", 30}, {"punten", 1}, {"kampioen", 1}, {"promotie", 0},
        {"nacomp", 0}, {"degradatie", 1}, {"mijnteam", 0}, {"soortcomp", 1}, {"textschema", 2},
        {"halfdubbel", 2}, {"schema", 0}, {"lettersize", 0}, {"speeltijd", 0}};
    for (const auto& [field, v] : values)
        EXPECT_EQ(init.integer(QString::fromLatin1(field)), v) << field;
}

TEST(NewLeague, UnsortedKeepsListOrder)
{
    testdb::TestDb t;
    NewLeague nl = filled(t.db, QStringLiteral("X"), {QStringLiteral("Zwolle"), QStringLiteral("Ajax")});
    // Has to be set before confirm(), which fixes the record order. Zwolle then stays record 1
    // with slot 1, where sorting would have put Ajax first.
    nl.orderByShortName = false;
    ASSERT_TRUE(nl.confirm());
    auto teams = dbf::Table::open(t.db.tablePath(QString::number(nl.newId())));
    EXPECT_EQ(teams->row(1).str("Team"), QStringLiteral("Zwolle"));
    EXPECT_EQ(teams->row(1).integer("schemanr"), 1);
}

TEST(NewLeague, IdSkipsExistingTableFiles)
{
    testdb::TestDb t;
    dbf::Table& init = t.db.initfile();
    init.goTop();
    init.replace("idnr", 7);
    // Empty files are enough to occupy an id. Counting goes on from 7, finds 8 and 9 taken and
    // ends at 10, so no existing team table is overwritten.
    for (int id : {8, 9}) {
        QFile f(t.db.tablePath(QString::number(id)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NewLeague nl = filled(t.db, QStringLiteral("Y"), {QStringLiteral("A1"), QStringLiteral("B1")});
    ASSERT_TRUE(nl.confirm());
    EXPECT_EQ(nl.newId(), 10);
    init.goTop();
    EXPECT_EQ(init.integer("idnr"), 10);
}

TEST(NewLeague, Refusals)
{
    testdb::TestDb t;
    testdb::createLeague(t.db, QStringLiteral("Archived"), {QStringLiteral("A"), QStringLiteral("B")}, true);
    testdb::createLeague(t.db, QStringLiteral("Active"), {QStringLiteral("A"), QStringLiteral("B")});
    const int before = t.db.competities().recCount();

    struct Case {
        QString league;
        bool refused;
    };
    // A name of either list is refused; a name differing only in case is another league.
    for (const Case& c : {Case{"Archived", true}, Case{"Active  ", true}, Case{"active", false}}) {
        // The blanks behind Active do not make it another name, whereas the lower-case a does; so
        // just the third case adds a row, which the count after the loop confirms.
        NewLeague nl = filled(t.db, c.league, {QStringLiteral("Aa"), QStringLiteral("Bb")});
        t.prompter.messages.clear();
        EXPECT_EQ(nl.confirm(), !c.refused) << c.league.toStdString();
        if (c.refused) {
            EXPECT_EQ(t.prompter.lastText(), QStringLiteral("This league already exists!"));
        }
    }
    EXPECT_EQ(t.db.competities().recCount(), before + 1);

    NewLeague nl(t.db);
    ASSERT_EQ(nl.addTeam(QStringLiteral("Ajax"), QString()), NewLeague::AddResult::Added);
    // Compared without outer blanks and without regard to case, and a different short name does
    // not help: AJAX is still Ajax.
    EXPECT_EQ(nl.addTeam(QStringLiteral(" AJAX "), QStringLiteral("xyz")), NewLeague::AddResult::Refused);
    EXPECT_EQ(t.prompter.lastText(), QStringLiteral("This team already exists!"));
    EXPECT_EQ(nl.addTeam(QStringLiteral("Say \"hi\""), QString()), NewLeague::AddResult::Refused);
    EXPECT_EQ(t.prompter.lastText(), QStringLiteral("You are not allowed to use double quotes (\")!"));
    EXPECT_EQ(nl.addTeam(QStringLiteral("   "), QString()), NewLeague::AddResult::Ignored);
    // Same short name: asked; No refuses, Yes adds.
    t.prompter.answers = {false, true};
    EXPECT_EQ(nl.addTeam(QStringLiteral("Ajacied"), QStringLiteral("aja")), NewLeague::AddResult::Refused);
    EXPECT_EQ(nl.addTeam(QStringLiteral("Ajacied"), QStringLiteral("aja")), NewLeague::AddResult::Added);
    EXPECT_EQ(nl.count(), 2);

    NewLeague empty(t.db);
    empty.ccnaam = QStringLiteral("Fine");
    EXPECT_FALSE(empty.confirm());
    EXPECT_EQ(t.prompter.lastText(), QStringLiteral("A league should contain at least 2 teams!"));
    // Now both the name and the number of teams are wrong, and the message is about the name: that
    // check comes first.
    empty.ccnaam = QStringLiteral("  ");
    EXPECT_FALSE(empty.confirm());
    EXPECT_EQ(t.prompter.lastText(), QStringLiteral("League name is empty!"));

    NewLeague full(t.db);
    // Short names 0 to 23 all differ, so no question about an equal short name comes up on the way
    // to the limit.
    for (int i = 0; i < 24; ++i)
        ASSERT_EQ(full.addTeam(QStringLiteral("T%1").arg(i), QStringLiteral("%1").arg(i)), NewLeague::AddResult::Added);
    EXPECT_EQ(full.addTeam(QStringLiteral("T25"), QString()), NewLeague::AddResult::Refused);
    EXPECT_EQ(t.prompter.lastText(), QStringLiteral("Maximum of 24 teams!"));
}

TEST(NewLeague, DialogAddsDeletesAndConfirms)
{
    testdb::TestDb t;
    NewLeagueDialog dlg(t.db);
    EXPECT_FALSE(dlg.okButton()->isEnabled());
    EXPECT_FALSE(dlg.takeOverButton()->isEnabled());
    dlg.leagueBox()->setText(QStringLiteral("Dialog league"));
    for (const char* team : {"Vitesse", "Ajax", "Heracles"}) {
        // Typed with key events as a user would. The check on the short name also needs Add to
        // have emptied the box: left-over text would give VitesseAjax and Vit in the second turn.
        QTest::keyClicks(dlg.teamBox(), QString::fromLatin1(team));
        EXPECT_EQ(dlg.shortBox()->text(), QString::fromLatin1(team).left(3));
        dlg.addButton()->click();
    }
    EXPECT_TRUE(dlg.okButton()->isEnabled());
    ASSERT_EQ(dlg.teamList()->count(), 3);
    // The shown list is sorted by short name, so index 0 is Ajax although Vitesse was entered
    // first; that is the entry deleted below.
    EXPECT_EQ(dlg.teamList()->item(0)->text(), QStringLiteral("Aja Ajax"));
    t.prompter.answers = {true};
    dlg.deleteShownEntry(0);
    EXPECT_EQ(dlg.teamList()->count(), 2);
    dlg.okButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(t.db.newcomp);
    auto teams = dbf::Table::open(t.db.tablePath(QString::number(dlg.state().newId())));
    EXPECT_EQ(teams->recCount(), 2);
    EXPECT_EQ(teams->row(1).str("Team"), QStringLiteral("Heracles"));
}

TEST(NewLeague, DialogTextsFollowTheLanguage)
{
    testdb::Options o;
    o.translations = true;
    testdb::TestDb t(o);
    for (int lang : {0, 1}) {
        t.db.mijntaal = lang;
        NewLeagueDialog dlg(t.db);
        EXPECT_EQ(dlg.windowTitle(), lang ? QStringLiteral("Nieuwe competitie") : QStringLiteral("New league"));
        EXPECT_EQ(dlg.orderBox()->text(), lang ? QStringLiteral("Sorteren op korte naam") : QStringLiteral("Order by short name"));
        // Optional: with the variable set to a folder, a filled dialog is saved there per
        // language. Nothing is checked in this part.
        if (const QString dir = qEnvironmentVariable("TABULON_SCREENSHOTS"); !dir.isEmpty()) {
            dlg.leagueBox()->setText(QStringLiteral("Eredivisie"));
            for (const char* team : {"Ajax", "PSV", "Feyenoord"}) {
                QTest::keyClicks(dlg.teamBox(), QString::fromLatin1(team));
                dlg.addButton()->click();
            }
            dlg.show();
            dlg.grab().save(dir + QStringLiteral("/newleague_%1.png").arg(lang ? "nl" : "en"));
        }
    }
}
