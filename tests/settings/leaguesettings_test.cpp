/*
 * Drives the settings page of the current league and compares what its controls show with what the
 * tables hold. The usual path is to make a league with league(), build a page, call refill() to
 * load the controls, operate them, and read the result back through leagueValue(), the team table
 * or rounds(). Questions and error messages go through t.prompter: its answers are set before the
 * click and its messages are checked after it. Folder choices come from `chooser` in the same way.
 * The schedule tests also compare the rounds of the matches before and after, because a change of
 * schedule overwrites them.
 */
#include "mainwindow/settings/leaguesettings.h"
#include "mainwindow/settings/leaguesettingspage.h"

#include "settingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

class LeagueSettings : public SettingsTest {
protected:
    // Looks a control up by type and object name. ASSERT can't be used in a function that returns
    // a value, so a missing control is reported by name and null goes back to the caller.
    template <class W>
    W* child(LeagueSettingsPage& page, const char* name)
    {
        W* w = page.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types a value into a spinner and confirms it with Enter.
    static void type(QSpinBox* s, const QString& text)
    {
        // Selecting everything first makes the typed text replace the old value instead of being
        // added to it.
        s->selectAll();
        QTest::keyClicks(s, text);
        QTest::keyClick(s, Qt::Key_Return);
    }
    QStringList items(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

}  // namespace

// Seven is odd, so the smallest schedule that fits is the one for 8 teams. With number 0 stored,
// refill() doesn't just show that choice but also writes it to the league.
TEST_F(LeagueSettings, SevenTeamsWithoutScheduleNumberGetEightAndOnlySchedulesThatFit)
{
    league(7, {{"schemanr", 0}});
    LeagueSettingsPage page(t.db);
    page.refill();
    EXPECT_EQ(leagueValue("schemanr").toInt(), 8);
    auto* list = child<QComboBox>(page, "schemanr");
    EXPECT_EQ(items(list), (QStringList{"KNVB (8)", "KNVB (10)", "KNVB (12)", "KNVB (14)", "KNVB (16)",
                                        "KNVB (18)", "KNVB (20)", "KNVB (22)", "KNVB (24)"}));
    // The number of a schedule is the item's data; the text is only its caption.
    EXPECT_EQ(list->currentData().toInt(), 8);
}

// A schedule for 6 can't hold 7 teams, so it is not in the list and nothing is selected. Unlike a
// stored 0, the 6 is left as it is and not replaced by a default.
TEST_F(LeagueSettings, AStoredScheduleThatNoLongerFitsLeavesTheListWithoutChoice)
{
    league(7, {{"schemanr", 6}});
    LeagueSettingsPage page(t.db);
    page.refill();
    EXPECT_EQ(child<QComboBox>(page, "schemanr")->currentIndex(), -1);
    EXPECT_EQ(leagueValue("schemanr").toInt(), 6);
}

TEST_F(LeagueSettings, ShowsOneRowPerTeamAndHidesTheRest)
{
    // The smallest and the largest case for the page's 24 rows: with 2 teams rows 3 to 24 are
    // hidden, with 24 teams none.
    for (int n : {2, 24}) {
        // Each size gets its own database, so this test doesn't use the one of the fixture.
        testdb::TestDb fresh;
        QStringList teams;
        for (int i = 1; i <= n; ++i)
            teams << QStringLiteral("Club %1").arg(i);
        const int id = testdb::createLeague(fresh.db, "L", teams);
        testdb::openLeague(fresh.db, id);
        // replace() writes to the current record, so go(2) has to come first. Team 2 exists in
        // both sizes.
        fresh.db.sfile().go(2);
        fresh.db.sfile().replace({{"myteam", 1}, {"mindering", -3}});
        LeagueSettingsPage page(fresh.db);
        page.refill();
        for (int i = 1; i <= 24; ++i) {
            auto* box = page.findChild<QCheckBox*>(QStringLiteral("myteam%1").arg(i));
            auto* spin = page.findChild<QSpinBox*>(QStringLiteral("mindering%1").arg(i));
            // isHidden() tells whether the row itself was hidden. It works although the page is
            // never shown, when isVisible() would be false for every row.
            EXPECT_EQ(box->isHidden(), i > n) << n << " teams, row " << i;
            EXPECT_EQ(spin->isHidden(), i > n) << n << " teams, row " << i;
            if (i <= n) {
                EXPECT_EQ(box->text(), QStringLiteral("Club %1").arg(i));
            }
        }
        EXPECT_TRUE(page.findChild<QCheckBox*>("myteam2")->isChecked());
        EXPECT_EQ(page.findChild<QSpinBox*>("mindering2")->value(), -3);
        EXPECT_FALSE(page.findChild<QCheckBox*>("myteam1")->isChecked());
    }
}

TEST_F(LeagueSettings, SpinnersStoreAtOnceAndRefuseValuesOutOfRange)
{
    league(4);
    LeagueSettingsPage page(t.db);
    page.refill();
    struct Case {
        const char* spinner;
        const char* field;
        int team;  // 0: the settings row, else the team record
        const char* typed;
        int expected;  // stored afterwards
    };
    // The order of the rows matters, since they all run on one page and a refused value must leave
    // the one stored before it. After 20, typing 21 keeps 20. After 999, typing 4 keeps 999, where
    // clamping to the lowest value would have given 5.
    const Case cases[] = {
        {"puntwin", "puntwin", 0, "2", 2},        {"puntwin", "puntwin", 0, "10", 2},
        {"puntgel", "puntgel", 0, "9", 9},        {"puntver", "puntver", 0, "1", 1},
        {"kampioen", "kampioen", 0, "20", 20},    {"kampioen", "kampioen", 0, "21", 20},
        {"promotie", "promotie", 0, "3", 3},      {"nacomp", "nacomp", 0, "0", 0},
        {"degradatie", "degradatie", 0, "2", 2},  {"speeltijd", "speeltijd", 0, "999", 999},
        {"speeltijd", "speeltijd", 0, "1000", 999}, {"speeltijd", "speeltijd", 0, "4", 999},
        {"speeltijd", "speeltijd", 0, "5", 5},
        {"mindering3", "mindering", 3, "-99", -99}, {"mindering3", "mindering", 3, "-100", -99},
        {"mindering3", "mindering", 3, "99", 99},   {"mindering3", "mindering", 3, "100", 99},
    };
    for (const Case& c : cases) {
        auto* s = child<QSpinBox>(page, c.spinner);
        type(s, QString::fromLatin1(c.typed));
        // Team 0 reads the field from the settings row of the league, another number from that
        // team's record.
        const int stored = c.team == 0 ? leagueValue(c.field).toInt()
                                       : t.db.sfile().row(c.team).integer(c.field);
        EXPECT_EQ(stored, c.expected) << c.spinner << " typed " << c.typed;
        // The spinner must also go back to the stored value after a refusal, so that the page
        // doesn't show something that was not saved.
        EXPECT_EQ(s->value(), c.expected) << c.spinner << " typed " << c.typed;
    }
    // The other teams keep their corrections.
    EXPECT_EQ(t.db.sfile().row(2).integer("mindering"), 0);
}

TEST_F(LeagueSettings, ListsOptionsAndBoxesStoreAtOnce)
{
    // The stored numbers of the two lists start at 1 and their indexes at 0, so 2 must select
    // index 1 and 4 must select index 3.
    league(4, {{"punten", 1}, {"textschema", 2}, {"halfdubbel", 4}, {"inclextmat", 0}});
    LeagueSettingsPage page(t.db);
    // The spy is connected before refill(), so a request sent while the page is only being filled
    // would be counted too and fail the check for 0 below.
    QSignalSpy firstPart(&page, &LeagueSettingsPage::firstPartRequested);
    page.refill();
    EXPECT_EQ(child<QComboBox>(page, "textschema")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(page, "halfdubbel")->currentIndex(), 3);
    EXPECT_TRUE(child<QRadioButton>(page, "fixedpoints")->isChecked());

    child<QRadioButton>(page, "pointpergoal")->click();
    EXPECT_EQ(leagueValue("punten").toInt(), 2);

    auto* notPlayed = child<QComboBox>(page, "textschema");
    notPlayed->setCurrentIndex(4);
    // setCurrentIndex() doesn't send activated(), which Qt reserves for a choice by the user, so
    // the test sends it. Index 4 is stored as 5.
    emit notPlayed->activated(4);
    EXPECT_EQ(leagueValue("textschema").toInt(), 5);

    auto* type = child<QComboBox>(page, "halfdubbel");
    type->setCurrentIndex(2);
    emit type->activated(2);
    EXPECT_EQ(leagueValue("halfdubbel").toInt(), 3);
    // Storing 3 must not ask for the first part; only the change to 2 further down does, once.
    EXPECT_EQ(firstPart.count(), 0);
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_EQ(leagueValue("halfdubbel").toInt(), 2);
    EXPECT_EQ(firstPart.count(), 1);

    child<QCheckBox>(page, "inclextmat")->click();
    EXPECT_EQ(leagueValue("inclextmat").toInt(), 1);

    // The number in the control's name is the record number in the team table, so row 3 writes to
    // team 3. The second click shows that unticking is stored as well.
    child<QCheckBox>(page, "myteam3")->click();
    EXPECT_EQ(t.db.sfile().row(3).integer("myteam"), 1);
    child<QCheckBox>(page, "myteam3")->click();
    EXPECT_EQ(t.db.sfile().row(3).integer("myteam"), 0);
}

TEST_F(LeagueSettings, WritesGoToTheCurrentLeaguesRowOnly)
{
    // The second league is the current one; the first is there to show whether a write ends up in
    // the wrong row.
    const int other = league(4);
    league(6);
    LeagueSettingsPage page(t.db);
    page.refill();
    // Something else moves initfile in between, as the league tables do.
    t.db.initfile().seek("initidx", tabledefs::initKey(other));
    // With initfile standing on the other league, the page has to find its own row again before it
    // writes. Writing to the current record would change the wrong league.
    type(child<QSpinBox>(page, "puntwin"), "5");
    EXPECT_EQ(leagueValue("puntwin").toInt(), 5);
    // The write may have moved initfile, so the other league is looked up again before its value
    // is read. Both that league and the program row must still have 3.
    t.db.initfile().seek("initidx", tabledefs::initKey(other));
    EXPECT_EQ(t.db.initfile().integer("puntwin"), 3);
    EXPECT_EQ(programValue("puntwin").toInt(), 3);
}

// --- The schedule questions -----------------------------------------------------------------

TEST_F(LeagueSettings, TurningTheScheduleOnAsksAndAppliesItOnYes)
{
    // Each answer gets a new league and a new page, so the refusal can't influence the run with
    // yes.
    for (bool yes : {false, true}) {
        league(4, {{"schema", 0}, {"schemanr", 4}});
        LeagueSettingsPage page(t.db);
        page.refill();
        t.prompter.messages.clear();
        t.prompter.answers = {yes};
        auto* use = child<QCheckBox>(page, "schema");
        ASSERT_FALSE(use->isChecked());
        use->click();
        ASSERT_EQ(t.prompter.messages.size(), 1);
        EXPECT_EQ(t.prompter.messages[0].text, "Turn on schedule?\nThe schedule will be overwritten!");
        EXPECT_EQ(t.prompter.messages[0].title, "Schedule is turned off");
        // The click has already ticked the box before the question comes, so after a no the page
        // must untick it again.
        EXPECT_EQ(use->isChecked(), yes);
        EXPECT_EQ(leagueValue("schema").toInt(), yes ? 1 : 0);
        const QMap<QString, int> r = rounds();
        if (yes) {
            // Every match of the four meetings gets its round, three rounds per meeting.
            EXPECT_EQ(r.size(), 4 * 3 * 2);
            // The count above doesn't show how the matches are spread. The set does: 4 meetings of
            // 3 rounds must use each of the rounds 1 to 12.
            QSet<int> seen;
            for (int round : r)
                seen.insert(round);
            EXPECT_EQ(seen, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        } else {
            // After a no, none of the matches may have been given a round.
            EXPECT_TRUE(r.isEmpty());
        }
    }
}

TEST_F(LeagueSettings, TurningTheScheduleOffAsksAndKeepsTheRounds)
{
    for (bool yes : {false, true}) {
        league(4, {{"schema", 0}, {"schemanr", 4}});
        // The rounds have to exist before the test can show that they are kept, so the schedule is
        // first turned on with a yes.
        t.prompter.answers = {true};
        ASSERT_TRUE(leaguesettings::turnScheduleOn(t.db));
        const QMap<QString, int> before = rounds();
        ASSERT_FALSE(before.isEmpty());

        LeagueSettingsPage page(t.db);
        page.refill();
        // Removes the question asked by the preparation, so that the count below covers the click
        // alone.
        t.prompter.messages.clear();
        t.prompter.answers = {yes};
        auto* use = child<QCheckBox>(page, "schema");
        ASSERT_TRUE(use->isChecked());
        use->click();
        ASSERT_EQ(t.prompter.messages.size(), 1);
        EXPECT_EQ(t.prompter.messages[0].text,
                  "Turn off schedule?\nWhen turning back on the schedule will be overwritten!");
        EXPECT_EQ(t.prompter.messages[0].title, "Attention");
        // Yes leaves the box unticked; no must put the tick back that the click took away.
        EXPECT_EQ(use->isChecked(), !yes);
        EXPECT_EQ(leagueValue("schema").toInt(), yes ? 0 : 1);
        // The rounds stay with either answer. They are overwritten when the schedule is turned on
        // again, which is what the question warns about.
        EXPECT_EQ(rounds(), before);
    }
}

TEST_F(LeagueSettings, ChoosingAScheduleAsksOnlyWhileTheScheduleIsOn)
{
    struct Case {
        int schema;
        bool answer;
        bool asked;
        bool applied;
    };
    // Schedule on and no: asked, nothing changes. On and yes: asked, schedule 6 is applied. Off:
    // applied at once without a question, so the answer given there is not used.
    for (const Case c : {Case{1, false, true, false}, Case{1, true, true, true}, Case{0, false, false, true}}) {
        league(4, {{"schema", 0}, {"schemanr", 4}});
        t.prompter.answers = {true};
        ASSERT_TRUE(leaguesettings::turnScheduleOn(t.db));
        // Stores the field directly, which bypasses the page's question about turning off and
        // keeps the rounds that were just made.
        if (c.schema == 0)
            leaguesettings::store(t.db, "schema", 0);
        const QMap<QString, int> before = rounds();

        LeagueSettingsPage page(t.db);
        page.refill();
        t.prompter.messages.clear();
        t.prompter.answers = {c.answer};
        auto* list = child<QComboBox>(page, "schemanr");
        // Finds the schedule for 6 teams by its number and not by its place in the list. It fits,
        // since 4 teams need at least the schedule for 4.
        const int six = list->findData(6);
        ASSERT_GE(six, 0);
        list->setCurrentIndex(six);
        emit list->activated(six);

        EXPECT_EQ(t.prompter.messages.size(), c.asked ? 1 : 0) << c.schema << c.answer;
        if (c.asked) {
            EXPECT_EQ(t.prompter.messages[0].text, "The schedule will change.\nContinue?");
            EXPECT_EQ(t.prompter.messages[0].title, "Attention");
        }
        EXPECT_EQ(leagueValue("schemanr").toInt(), c.applied ? 6 : 4);
        // After a no the list must return to 4, in step with the stored number.
        EXPECT_EQ(list->currentData().toInt(), c.applied ? 6 : 4);
        // The rounds have to differ in just the cases where the schedule was applied, also with
        // the schedule off.
        EXPECT_EQ(rounds() != before, c.applied) << c.schema << c.answer;
        // Choosing another schedule doesn't turn the schedule on or off.
        EXPECT_EQ(leagueValue("schema").toInt(), c.schema);
    }
}

// --- Photo folder ---------------------------------------------------------------------------

TEST_F(LeagueSettings, PhotoFolderIsStoredRelativeUpToOneHundredCharacters)
{
    league(4);
    LeagueSettingsPage page(t.db);
    page.refill();
    const QString sep = QDir::separator();
    // A sibling of the start folder: "../" + name + "/" in its stored form.
    const QString name100 = QString(96, QLatin1Char('p'));
    // The stored form adds 4 characters to the name: two dots, a separator, and one more at the
    // end. 96 + 4 = 100 is still accepted, 97 + 4 = 101 is refused.
    const QString name101 = QString(97, QLatin1Char('q'));
    const QString parent = QFileInfo(t.startDir).absolutePath();

    // The long folder comes first, while nothing is stored yet, so that an empty field proves the
    // refusal wrote nothing, not even a shortened path.
    chooser.folders = {parent + "/" + name101};
    child<QToolButton>(page, "choosefolder")->click();
    EXPECT_EQ(leagueValue("fotopad").toString().trimmed(), QString());
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "The path is too long.\nChoose another folder.");
    EXPECT_EQ(t.prompter.messages[0].title, "Error");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);

    chooser.folders = {parent + "/" + name100};
    child<QToolButton>(page, "choosefolder")->click();
    const QString stored = leagueValue("fotopad").toString().trimmed();
    // The table holds the path relative to the start folder, while the edit box shows the full
    // path.
    EXPECT_EQ(stored, ".." + sep + name100 + sep);
    EXPECT_EQ(stored.size(), 100);
    EXPECT_EQ(child<QLineEdit>(page, "fotopad")->text(), QDir::toNativeSeparators(parent + "/" + name100 + "/"));

    // A cancelled dialog changes nothing.
    chooser.folders = {QString()};
    child<QToolButton>(page, "choosefolder")->click();
    EXPECT_EQ(leagueValue("fotopad").toString().trimmed(), stored);
    // Still the one message from the refusal: cancelling gives none of its own.
    EXPECT_EQ(t.prompter.messages.size(), 1);
}

TEST_F(LeagueSettings, DefaultFolderIsTheDataFolderUnderTheSameRule)
{
    league(4);
    LeagueSettingsPage page(t.db);
    page.refill();
    const QString sep = QDir::separator();
    child<QToolButton>(page, "defaultfolder")->click();
    // The data folder is a sibling of the start folder.
    EXPECT_EQ(leagueValue("fotopad").toString().trimmed(), ".." + sep + "data" + sep);
    EXPECT_EQ(child<QLineEdit>(page, "fotopad")->text(), QDir::toNativeSeparators(t.dataDir + "/"));
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    // A data folder whose relative form is too long is refused with the folder message.
    const QString dbpad = t.db.dbpad;
    // With a name of 100 characters the relative form is 104 long, over the limit. The real folder
    // is put back right after the click, before anything else uses the database.
    t.db.dbpad = QFileInfo(t.startDir).absolutePath() + "/" + QString(100, QLatin1Char('d'));
    child<QToolButton>(page, "defaultfolder")->click();
    t.db.dbpad = dbpad;
    // The refusal leaves the folder stored by the first click in place.
    EXPECT_EQ(leagueValue("fotopad").toString().trimmed(), ".." + sep + "data" + sep);
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "The path is too long.\nChoose another folder.");
}

TEST_F(LeagueSettings, AnEmptyLeagueListShowsNoTeamsAndStoresNothing)
{
    ASSERT_EQ(t.db.competities().count(), 0);
    LeagueSettingsPage page(t.db);
    page.refill();
    for (int i = 1; i <= 24; ++i)
        EXPECT_TRUE(page.findChild<QCheckBox*>(QStringLiteral("myteam%1").arg(i))->isHidden());
    // Without a current league there is no row to write to, and store() reports that by returning
    // false.
    EXPECT_FALSE(leaguesettings::store(t.db, "puntwin", 5));
    // The same attempt through the page. The program row must keep its 3, so the value may not end
    // up there for want of a league.
    type(child<QSpinBox>(page, "puntwin"), "5");
    EXPECT_EQ(programValue("puntwin").toInt(), 3);
}
