// The main window's menus, hot keys, layouts, picture links and language switch, headless.
#include "mainwindow/settings/ftpsettingspage.h"
#include "mainwindow/settings/leaguesettingspage.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/settings/programsettingspage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/makerpages.h"
#include "testdb.h"
#include "fakes.h"

#include "common/aboutdialog.h"
#include "common/databasecheckdialog.h"
#include "common/programcommands.h"
#include "common/updatecheck.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/os.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

using C = MainWindow::Command;

// An event filter that watches one widget and notes the keys arriving there. It keeps a reference
// to the caller's list, so that list has to be declared before the recorder and outlive it.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(QList<int>& keys)
        : m_keys(keys)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Zero stands for every event that isn't a key press, so one test below drops releases,
        // focus changes and the like. Shortcut override events have a type of their own and don't
        // count either, even though they carry a key.
        const int key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->key() : 0;
        // QTest sends a press of the modifier itself before a combined key: Alt+C arrives as
        // Key_Alt and then Key_C. Without this test a bare Key_Alt would land in the list even if
        // the window had taken the C.
        if (key && key != Qt::Key_Alt && key != Qt::Key_Control && key != Qt::Key_Shift)
            m_keys << key;
        // Returning false passes the event on, so recording doesn't change what the watched field
        // receives.
        return false;
    }

private:
    QList<int>& m_keys;
};

// Every command that a menu offers.
const C kMenuCommands[] = {
    C::NewLeague, C::DeleteLeague, C::Html, C::Ftp, C::ExportLeague, C::ExportAllLeagues, C::ImportLeague,
    C::CloneLeague, C::EditTeamnames, C::AddTeam, C::DeleteTeam, C::Close, C::Archive, C::LeagueToArchive,
    C::ApplySchedule, C::InputResults, C::MatchSchedules, C::SearchMatches, C::OrderLeagues, C::EditDates,
    C::CheckDatabase, C::TeamAlias, C::Translations, C::ExportPlayers, C::ExportReferees, C::ExportManagers,
    C::ExportClubinfo, C::OnlineHelp, C::Website, C::CheckForUpdates, C::About,
};

// Common ground of the tests: a test database, a shell that records what would be opened, and a
// window that exists once open() is called. A test first creates its leagues, then calls open(),
// then works on the window and the tables side by side.
class MenusTest : public ::testing::Test {
protected:
    // The flag goes straight into the database options. Its default lets gtest build the fixture
    // without arguments, while DutchMenusTest passes true to get the translations.
    explicit MenusTest(bool translations = false)
        : t(testdb::Options{translations})
    {
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a database that didn't open. TearDown still runs then, and resetting the empty pointer
        // does nothing.
        ASSERT_TRUE(t.ok);
        // Set before any window exists, so pages opened from the menus or pictures end up in
        // `shell.opened` instead of a browser.
        t.db.shell = &shell;
    }
    // The window goes first, while the database, the shell and `ran` are still there. The handlers
    // of recordAll() write to `ran`, which member order alone would destroy before the window.
    void TearDown() override { w.reset(); }

    // Creates a league whose teams are named "Team 1" up to the given count. The value returned is
    // the league's number, which the tests use to link rows in other tables to it.
    int league(const QString& name, int teams)
    {
        QStringList names;
        for (int i = 1; i <= teams; ++i)
            names << QStringLiteral("Team %1").arg(i);
        return testdb::createLeague(t.db, name, names);
    }
    void open()
    {
        // Puts the list on its first league, so the window starts there whichever league was
        // created last. An empty list has no record to go to and is left alone.
        if (t.db.competities().count() > 0)
            t.db.competities().goTop();
        w = std::make_unique<MainWindow>(t.db);
        w->show();
        // Handles the events that show() has queued, so the tests find a window that is laid out
        // and painted.
        QApplication::processEvents();
    }
    // Gives every menu command a handler that records its runs (Close and the Help links
    // included), so that only the entries' conditions decide.
    void recordAll()
    {
        // The command is captured by value, as the loop variable is gone by the time a handler
        // runs. These handlers take the place of the window's own, so a test that needs the real
        // action of an entry mustn't call recordAll().
        for (C c : kMenuCommands)
            w->setCommand(c, [this, c] { ran << int(c); });
    }
    QSet<C> enabledEntries()
    {
        // Entries keep their last state until they are evaluated again, so this has to come before
        // the loop. Otherwise the set would reflect the tables as they were at an earlier moment.
        w->updateMenuStates();
        QSet<C> on;
        for (C c : kMenuCommands)
            if (w->menuEntry(c) && w->menuEntry(c)->isEnabled())
                on << c;
        return on;
    }
    QString entryText(C c) const { return w->menuEntry(c)->text(); }

    testdb::TestDb t;
    RecordingShell shell;
    std::unique_ptr<MainWindow> w;
    QList<int> ran;
};

// The same fixture with translations loaded, for the tests that switch the window to Dutch.
class DutchMenusTest : public MenusTest {
protected:
    DutchMenusTest()
        : MenusTest(true)
    {
    }
};

// Lets the event loop run until `done` holds (at most a second); whether it does.
bool waitFor(const std::function<bool()>& done)
{
    // Fifty rounds of 20 ms make the second. The condition is tested before each wait, so one that
    // already holds costs no time, and the call after the loop catches one that came true during
    // the last wait.
    for (int i = 0; i < 50 && !done(); ++i)
        QTest::qWait(20);
    return done();
}

// The entries that need a league, a team count or a filled persons table.
const QSet<C> kAlwaysOn = {C::NewLeague, C::ImportLeague, C::Close, C::Archive, C::MatchSchedules,
                           C::SearchMatches, C::CheckDatabase, C::TeamAlias, C::Translations,
                           C::OnlineHelp, C::Website, C::CheckForUpdates, C::About};

}  // namespace

TEST_F(MenusTest, EntriesWithTheirCaptionsAndKeyTexts)
{
    league("Eredivisie", 4);
    open();
    // Fatal on purpose, since the checks further down index the pads directly.
    ASSERT_EQ(w->menuPads().size(), 5);
    QStringList pads;
    for (QMenu* m : w->menuPads())
        pads << m->title();
    EXPECT_EQ(pads, (QStringList{"&League", "&Archive", "&Match schedule", "&Other", "&Help"}));

    // Caption, " ..." and the key text after the tab; entries without a key text show none.
    const std::pair<C, const char*> texts[] = {
        {C::NewLeague, "New ...\t^N"},          {C::DeleteLeague, "Delete ...\t^D"},
        {C::Html, "HTML ...\t^H"},               {C::Ftp, "FTP ...\t"},
        {C::ExportLeague, "Export league ...\tF6"}, {C::ExportAllLeagues, "Export all leagues ...\t"},
        {C::ImportLeague, "Import league ...\tF7"}, {C::CloneLeague, "Clone league ...\t^K"},
        {C::EditTeamnames, "Edit teamnames ...\t^T"}, {C::AddTeam, "Add team ...\t"},
        {C::DeleteTeam, "Delete team ...\t"},    {C::Close, "Close\t"},
        {C::Archive, "Open archive\tF2"},        {C::LeagueToArchive, "League to archive\tF4"},
        {C::ApplySchedule, "Apply ...\t^W"},     {C::InputResults, "Input results ...\t^U"},
        {C::MatchSchedules, "Match schedules ...\t"}, {C::SearchMatches, "Search ...\t^F"},
        {C::OrderLeagues, "Order leagues ...\tF11"}, {C::EditDates, "Edit dates ...\t^S"},
        {C::CheckDatabase, "Check database ...\t^B"}, {C::TeamAlias, "Team alias ...\t^L"},
        {C::Translations, "Translations ...\tF3"}, {C::ExportPlayers, "Export players ...\tF8"},
        {C::ExportReferees, "Export referees ...\tF9"}, {C::ExportManagers, "Export managers ...\t^M"},
        {C::ExportClubinfo, "Export clubinfo ...\t^I"}, {C::OnlineHelp, "Online Help ...\tF1"},
        {C::Website, "Website ...\t"},           {C::CheckForUpdates, "Check for Updates ...\t"},
        {C::About, "About ...\t"},
    };
    // The tab is part of the text even where no key text follows, so "Close" is expected as
    // "Close\t". In the key texts a caret stands for Ctrl: "^N" is Ctrl+N.
    for (const auto& [c, text] : texts)
        EXPECT_EQ(entryText(c), QString::fromUtf8(text)) << text;
    // The real shortcuts are checked apart from the texts, because the two can differ: Add team,
    // Delete team and Close show no key text and yet react to Alt+1, Alt+2 and Alt+F4. FTP has
    // neither.
    const std::pair<C, QKeySequence> keys[] = {
        {C::AddTeam, QKeySequence(Qt::ALT | Qt::Key_1)},      {C::DeleteTeam, QKeySequence(Qt::ALT | Qt::Key_2)},
        {C::Close, QKeySequence(Qt::ALT | Qt::Key_F4)},       {C::EditTeamnames, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {C::ExportManagers, QKeySequence(Qt::CTRL | Qt::Key_M)}, {C::OrderLeagues, QKeySequence(Qt::Key_F11)},
        {C::Ftp, QKeySequence()},
    };
    for (const auto& [c, key] : keys)
        EXPECT_EQ(w->menuEntry(c)->shortcut(), key) << entryText(c).toStdString();

    // Separators: League after Delete, FTP, Clone league and Delete team; Other before the exports.
    auto separatorsBefore = [](QMenu* m) {
        QStringList out;
        QString last;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                out << last;
            // Keeps the caption up to the tab, for a separator that may come next. A separator
            // passes here too and replaces it by its own text, so a second separator directly
            // behind the first wouldn't be listed under the same caption.
            last = a->text().section(u'\t', 0, 0);
        }
        return out;
    };
    EXPECT_EQ(separatorsBefore(w->menuPads()[0]),
              (QStringList{"Delete ...", "FTP ...", "Clone league ...", "Delete team ..."}));
    EXPECT_EQ(separatorsBefore(w->menuPads()[3]), QStringList{"Translations ..."});
}

TEST_F(MenusTest, EmptyListLeavesOnlyTheEntriesThatNeedNoLeague)
{
    open();
    recordAll();
    // Without a league and with empty persons tables, 13 of the 31 menu commands stay on. The
    // comparison is exact, so an entry enabled too many fails just as one too few does.
    EXPECT_EQ(enabledEntries(), kAlwaysOn);

    // A persons table counts as filled while it holds a row, even one marked deleted.
    t.db.table("spelers").append({{"naam", "Luuk de Jong"}});
    t.db.table("spelers").goTop();
    // The record is only marked, so the table still holds one row and Export players is expected
    // to be enabled below.
    t.db.table("spelers").deleteRecord();
    t.db.table("clubs").append({{"naam", "Ajax"}});
    EXPECT_EQ(enabledEntries(), (kAlwaysOn + QSet<C>{C::ExportPlayers, C::ExportClubinfo}));
    t.db.table("arbiters").append({{"naam", "Björn Kuipers"}});
    t.db.table("trainers").append({{"naam", "Erik ten Hag"}});
    EXPECT_EQ(enabledEntries(),
              (kAlwaysOn + QSet<C>{C::ExportPlayers, C::ExportClubinfo, C::ExportReferees, C::ExportManagers}));

    // Without a handler an entry stays disabled whatever its condition.
    w->setCommand(C::About, nullptr);
    EXPECT_FALSE(enabledEntries().contains(C::About));
}

// Walks the two limits from both sides. With 2 teams none may be removed, with 3 one may; with 23
// teams one more fits, with 24 it doesn't. The indexes are combo positions and so depend on the
// order in which the leagues are created.
TEST_F(MenusTest, TeamEntriesFollowTheTeamCount)
{
    league("Two", 2);
    league("Three", 3);
    league("Twenty-three", 23);
    league("Twenty-four", 24);
    open();
    recordAll();
    const struct {
        int index;
        bool add;
        bool remove;
    } cases[] = {{0, true, false}, {1, true, true}, {2, true, true}, {3, false, true}};
    for (const auto& c : cases) {
        // Qt sends activated() when a user picks an item, not when code sets the index, so the
        // test emits it itself. The window then makes that league the current one, and
        // `nAantalTeams` follows.
        emit w->leagueCombo()->activated(c.index);
        const QSet<C> on = enabledEntries();
        EXPECT_EQ(on.contains(C::AddTeam), c.add) << t.db.nAantalTeams;
        EXPECT_EQ(on.contains(C::DeleteTeam), c.remove) << t.db.nAantalTeams;
        EXPECT_TRUE(on.contains(C::DeleteLeague));
        EXPECT_TRUE(on.contains(C::LeagueToArchive));
    }
}

TEST_F(MenusTest, ConditionsAreEvaluatedWhenTheMenuOpensAndGuardTheKeys)
{
    league("Eredivisie", 4);
    open();
    recordAll();
    QAction* del = w->menuEntry(C::DeleteLeague);
    // Has to hold for the check below to mean anything: triggering a disabled action does nothing,
    // so `ran` would stay empty without the window's own test of the condition.
    ASSERT_TRUE(del->isEnabled());

    // The list empties behind the window's back: the entry is stale until its menu opens, and
    // its key does nothing meanwhile.
    t.db.competities().goTop();
    t.db.competities().deleteRecord();
    // The action is still enabled at this point, so Qt does fire it. That nothing is recorded
    // shows that the condition is tested again when the command runs, not just when a menu is
    // drawn.
    del->trigger();
    EXPECT_TRUE(ran.isEmpty());
    // Stands for opening the League menu, the moment at which its entries are evaluated again.
    emit w->menuPads()[0]->aboutToShow();
    EXPECT_FALSE(del->isEnabled());

    // The counterpart: New league needs no league in the list, so its handler runs. This also
    // proves that the recording works and that the empty `ran` above was no accident.
    w->menuEntry(C::NewLeague)->trigger();
    EXPECT_EQ(ran, QList<int>{int(C::NewLeague)});
}

TEST_F(MenusTest, HelpEntriesAndPictureLinksOpenTheirPages)
{
    league("Eredivisie", 4);
    open();
    w->menuEntry(C::OnlineHelp)->trigger();
    w->menuEntry(C::Website)->trigger();
    EXPECT_EQ(shell.opened, (QStringList{makerHomePage() + "/tabulon/index.php?korvel=support", makerHomePage()}));
    // In place of an external updater, the maker's download page.
    shell.opened.clear();
    w->menuEntry(C::CheckForUpdates)->trigger();
    EXPECT_EQ(shell.opened, QStringList{updateDownloadAddress()});

    auto click = [&](QLabel* picture) {
        // Clearing first ties the result to this one click. value(0) gives an empty string if
        // nothing was opened, so a dead picture fails the comparison instead of reading past the
        // end of the list.
        shell.opened.clear();
        QTest::mouseClick(picture, Qt::LeftButton);
        return shell.opened.value(0);
    };
    EXPECT_EQ(click(w->logo()), makerHomePage());
    EXPECT_EQ(click(w->banner()), makerHomePage() + "/tabulon");

    // The user's own site only with an own banner picture as well.
    t.db.goProgramRow();
    // replace() writes to the current row, hence the step to the program row before it. The site
    // alone changes nothing yet: the next click still leads to the maker's page.
    t.db.initfile().replace("mywebsite", "www.fc-example.nl");
    EXPECT_EQ(click(w->banner()), makerHomePage() + "/tabulon");
    t.db.initfile().replace("mylogo", "images/mine.png");
    // A site stored without a scheme gets one in front; the next case, which already has its
    // scheme, is opened as it was stored.
    EXPECT_EQ(click(w->banner()), QStringLiteral("http://www.fc-example.nl"));
    t.db.initfile().replace("mywebsite", "https://fc-example.nl/");
    EXPECT_EQ(click(w->banner()), QStringLiteral("https://fc-example.nl/"));
}

TEST_F(MenusTest, HotKeysWorkWhileAModalDialogIsOpen)
{
    const int id = league("Eredivisie", 4);
    // One row of kind "A" for this league, so the info text has something to count: it must hold a
    // line "A:1".
    t.db.dreg().append({{"competitie", id}, {"soort", "A"}});
    open();
    // The keys that reach the dialog's field.
    QList<int> keysSeen;
    KeyRecorder recorder(keysSeen);
    bool ran = false;
    // exec() below blocks, so the key presses are queued beforehand and run inside the dialog's
    // own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A fatal assertion leaves just this lambda, not the test. That's why the flag is set at
        // its end and checked after exec().
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>();
        field->setFocus();
        field->installEventFilter(&recorder);
        // Alt+C is to show the league info, Alt+U to open an address through the shell, and F10
        // must not wake the menu bar. The plain X comes last to prove that the field does receive
        // ordinary keys.
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_F10);
        QTest::keyClick(field, Qt::Key_X);
        ran = true;
        // Ends exec(); without it the test would hang in the dialog.
        static_cast<QDialog*>(dialog)->accept();
    });
    QDialog dialog(w.get());
    dialog.setModal(true);
    auto* field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.exec();
    ASSERT_TRUE(ran);

    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("League info"));
    EXPECT_EQ(t.prompter.messages[0].text, secretText(t.db));
    EXPECT_TRUE(t.prompter.messages[0].text.contains(QStringLiteral("\nA:1\n")));
    EXPECT_EQ(shell.opened, QStringList{testUpdateAddress()});
    // Only the plain key reached the field.
    EXPECT_EQ(keysSeen, QList<int>{Qt::Key_X});
    EXPECT_EQ(w->menuBar()->activeAction(), nullptr);
}

TEST_F(MenusTest, LayoutSwitchKeepsAnOwnBannerAndChangesTheDefaultOne)
{
    league("Eredivisie", 4);
    open();
    auto bannerSize = [&] { return w->banner()->pixmap().size(); };
    const QSize normalBanner = QPixmap(os::programImage("banner.gif")).size();
    const QSize compactBanner = QPixmap(os::programImage("smallban1.gif")).size();
    // The pictures are told apart by size alone, so the checks below would prove nothing if the
    // two banners were equally large.
    ASSERT_NE(normalBanner, compactBanner);
    EXPECT_EQ(bannerSize(), normalBanner);
    EXPECT_EQ(w->logo()->pixmap().size(), QPixmap(os::programImage("logo10.png")).size());

    t.db.goProgramRow();
    t.db.initfile().replace("buttontext", 1);
    // Writing the setting changes nothing on screen by itself; this call reads it and lays the
    // window out, 1 for the compact layout and 0 for the normal one.
    w->tekstknoppen();
    EXPECT_EQ(bannerSize(), compactBanner);
    EXPECT_EQ(w->logo()->pixmap().size(), QPixmap(os::programImage("logo10b.png")).size());
    EXPECT_EQ(w->banner()->height(), 26);
    EXPECT_EQ(w->toolButton(C::Schedule)->size(), QSize(24, 24));
    for (C c : {C::ExportFileByFtp, C::ImportExportfileByFtp, C::Archive, C::SearchMatches})
        EXPECT_TRUE(w->toolButton(c)->isHidden());
    // The archive switch and the search stay in the menus with their keys.
    EXPECT_EQ(w->menuEntry(C::Archive)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(w->menuEntry(C::SearchMatches)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

    // An own banner picture stays in either layout.
    QPixmap own(200, 40);
    // A new pixmap of a given size has undefined contents until it is filled.
    own.fill(Qt::red);
    const QString path = QDir(t.startDir).filePath("mine.png");
    ASSERT_TRUE(own.save(path));
    t.db.initfile().replace("mylogo", path);
    t.db.initfile().replace("buttontext", 0);
    w->tekstknoppen();
    EXPECT_EQ(bannerSize(), QSize(200, 40));
    // The label takes its height from the layout, 26 or 72, whatever the picture measures: the own
    // one stays 40 high.
    EXPECT_EQ(w->banner()->height(), 72);
    EXPECT_EQ(w->toolButton(C::Schedule)->size(), QSize(36, 36));
    EXPECT_FALSE(w->toolButton(C::Archive)->isHidden());
    t.db.initfile().replace("buttontext", 1);
    w->tekstknoppen();
    EXPECT_EQ(bannerSize(), QSize(200, 40));
    // A missing own picture falls back to the layout's own.
    t.db.initfile().replace("mylogo", "gone.png");
    w->tekstknoppen();
    EXPECT_EQ(bannerSize(), compactBanner);
}

TEST_F(MenusTest, OrderLeaguesRebindsTheComboWithoutARebuild)
{
    league("Eredivisie", 4);
    const int second = league("Eerste divisie", 3);
    open();
    // The second league is chosen so that a combo that falls back to its first item would be
    // noticed.
    emit w->leagueCombo()->activated(1);
    int activations = 0;
    // Connected after the window has opened and a league was picked, so just the activations
    // caused by the reordering are counted.
    QObject::connect(w.get(), &MainWindow::pageActivated, [&](int) { ++activations; });
    w->setCommand(C::OrderLeagues, [&] {
        // The dialog renames nothing; here it stands for a change of the list the combo shows.
        dbf::Table& list = t.db.competities();
        const int rec = list.recNo();
        list.goTop();
        list.replace("cNaam", "Premier League");
        // Puts the list back on the record it came from, as the window's current league is the one
        // the table stands on.
        list.go(rec);
    });
    w->toolButton(C::OrderLeagues)->click();
    EXPECT_EQ(w->leagueCombo()->itemText(0), QStringLiteral("Premier League"));
    EXPECT_EQ(w->leagueCombo()->currentIndex(), 1);
    EXPECT_EQ(t.db.competities().integer("nId"), second);
    EXPECT_EQ(activations, 0);
}

TEST_F(DutchMenusTest, LanguageSwitchChangesEveryCaptionAndIsStored)
{
    const int id = league("Eredivisie", 4);
    // Periods out of order and with a duplicate: 2, 1, 2 must become "Period 1" and "Period 2".
    // With the three fixed items that makes the count of 5 checked below.
    for (int p : {2, 1, 2})
        t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"periode", p}});
    testdb::createLeague(t.db, "Oud", {"A", "B"}, true);
    open();
    w->pageFrame()->setCurrentIndex(MainWindow::LeagueTable);
    LeagueTablePage* table = w->leagueTablePage();
    QComboBox* total = table->filterList(LeagueTableKind::Total);
    EXPECT_EQ(total->count(), 5);

    // This call is a switch: here it opens the archive, and the same call further down returns to
    // the active list.
    openarchief(t.db);
    ASSERT_TRUE(t.db.bArchief);
    w->toolButton(C::SelectLanguage)->click();
    EXPECT_EQ(t.db.mijntaal, 1);
    t.db.goProgramRow();
    // The choice is stored in the program row as well as kept in memory; the restart at the end
    // relies on that.
    EXPECT_EQ(t.db.initfile().integer("mylang"), 1);

    EXPECT_EQ(w->pageFrame()->tabText(MainWindow::Results), QStringLiteral("Uitslagen"));
    EXPECT_EQ(w->subPages(MainWindow::Settings)->tabText(1), QStringLiteral("Huidige competitie"));
    EXPECT_EQ(w->toolButton(C::NewLeague)->toolTip(), QStringLiteral("Nieuwe competitie"));
    EXPECT_EQ(w->logo()->toolTip(), QStringLiteral("Download updates van onze website!"));
    EXPECT_EQ(w->leagueCombo()->toolTip(), QStringLiteral("Kies een competitie"));
    EXPECT_EQ(w->menuPads()[0]->title(), QStringLiteral("&Competitie"));
    EXPECT_EQ(entryText(C::NewLeague), QStringLiteral("Nieuw ...\t^N"));
    // The Archive entries keep the wording of the open archive.
    EXPECT_EQ(entryText(C::Archive), QStringLiteral("Archief sluiten\tF2"));
    EXPECT_EQ(entryText(C::LeagueToArchive), QStringLiteral("Competitie uit archief\tF4"));

    // The archive's league has no periods; the filter lists hold the fixed items in Dutch, in
    // their positions, and no choice; a table computed meanwhile counts all matches.
    for (LeagueTableKind kind : {LeagueTableKind::Total, LeagueTableKind::Home, LeagueTableKind::Away}) {
        QComboBox* list = table->filterList(kind);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), QStringLiteral("Alle wedstrijden"));
        EXPECT_EQ(list->currentIndex(), -1);
        // Clearing the lists leaves no item chosen, and a page that computes its table in that
        // state must get the filter for all matches, not an invalid one.
        EXPECT_EQ(table->filter(kind), LeagueFilter::all());
    }

    // Back to the active list: its periods come in ascending order, once each.
    openarchief(t.db);
    w->switchLanguage();
    EXPECT_EQ(t.db.mijntaal, 0);
    EXPECT_EQ(w->pageFrame()->tabText(MainWindow::Results), QStringLiteral("Results"));
    EXPECT_EQ(entryText(C::Archive), QStringLiteral("Open archive\tF2"));
    QStringList items;
    for (int i = 0; i < total->count(); ++i)
        items << total->itemText(i);
    EXPECT_EQ(items, (QStringList{"All matches", "Up to date", "Up to round", "Period 1", "Period 2"}));
    // The item carries the period's number as data, so the filter needn't depend on the translated
    // text.
    EXPECT_EQ(total->itemData(4).toInt(), 2);
    EXPECT_EQ(total->currentIndex(), -1);
    // The sub-page's next activation chooses "All matches" again.
    w->activateShownPage();
    EXPECT_EQ(total->currentIndex(), 0);

    // The language last chosen is the one of the next start.
    w->switchLanguage();
    // The window works on the database that restart() is about to open again, so it has to be gone
    // first.
    w.reset();
    ASSERT_TRUE(t.restart());
    EXPECT_EQ(t.db.mijntaal, 1);
}

TEST_F(DutchMenusTest, AltCShowsTheLeagueInfoRatherThanOpeningTheDutchLeagueMenu)
{
    league("Eredivisie", 4);
    open();
    w->switchLanguage();
    // Makes sure the clash exists: "&Competitie" claims Alt+C as its access letter, the same key
    // as the league info. Under a title with another letter the test would pass without testing
    // anything.
    ASSERT_EQ(QKeySequence::mnemonic(w->menuPads()[0]->title()), QKeySequence(Qt::ALT | Qt::Key_C));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("League info"));
    EXPECT_EQ(w->menuBar()->activeAction(), nullptr);
}

TEST_F(DutchMenusTest, PadKeysOpenTheirMenusBesideTheAccessLetters)
{
    league("Eredivisie", 4);
    open();
    w->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the test makes it so
    // itself.
    QApplication::setActiveWindow(w.get());
    const struct {
        Qt::Key key;
        int pad;
    } cases[] = {{Qt::Key_W, 2}, {Qt::Key_A, 1}, {Qt::Key_O, 3}, {Qt::Key_H, 4}, {Qt::Key_M, 2}};
    for (const auto& c : cases) {
        QTest::keyClick(w.get(), c.key, Qt::AltModifier);
        EXPECT_TRUE(waitFor([&] { return w->menuBar()->activeAction() == w->menuPads()[c.pad]->menuAction(); }))
            << c.key;
        // The first Escape closes the open menu, the second takes the highlight off the bar.
        // Otherwise a pad left active could satisfy or disturb the next round.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(w->menuBar(), Qt::Key_Escape);
    }
    // In Dutch "Wedstrijdschema" has W as its access letter: the key is not bound twice.
    w->switchLanguage();
    EXPECT_EQ(w->menuPads()[2]->title(), QStringLiteral("&Wedstrijdschema"));
    // If the pad's own key and the access letter were both bound to Alt+W, Qt would treat the
    // shortcut as ambiguous and open neither.
    QTest::keyClick(w.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(waitFor([&] { return w->menuBar()->activeAction() == w->menuPads()[2]->menuAction(); }));
}

TEST_F(DutchMenusTest, SettingsSubPagesFollowTheLanguageAndKeepTheirListPositions)
{
    const int id = league("Eredivisie", 4);
    testdb::openLeague(t.db, id);
    // The settings share one table: the league's row is found by its key and must be current for
    // the next two writes, and the program row for the one after them.
    t.db.initfile().seek("initidx", tabledefs::initKey(id));
    t.db.initfile().replace("textschema", 3);
    t.db.initfile().replace("halfdubbel", 4);
    t.db.goProgramRow();
    t.db.initfile().replace("ssextern", 1);
    open();
    QTabWidget* settings = w->subPages(MainWindow::Settings);
    w->pageFrame()->setCurrentIndex(MainWindow::Settings);
    settings->setCurrentIndex(1);
    auto* notPlayed = w->leagueSettingsPage()->findChild<QComboBox*>("textschema");
    auto* leagueType = w->leagueSettingsPage()->findChild<QComboBox*>("halfdubbel");
    ASSERT_TRUE(notPlayed && leagueType);
    // Stored positions count from one and list indexes from zero, so the 3 written above shows as
    // index 2 and the 4 as index 3.
    EXPECT_EQ(notPlayed->currentText(), QStringLiteral("Date"));
    EXPECT_EQ(leagueType->currentText(), QStringLiteral("Double league"));

    w->switchLanguage();
    // The lists are filled again in the new language, in their order, without a choice.
    EXPECT_EQ(notPlayed->currentIndex(), -1);
    EXPECT_EQ(leagueType->currentIndex(), -1);
    EXPECT_EQ(notPlayed->itemText(2), QStringLiteral("Datum"));
    EXPECT_EQ(settings->tabText(2), QStringLiteral("Overig"));
    EXPECT_EQ(w->ftpSettingsPage()->styleSheetList()->currentIndex(), -1);
    // Nothing was stored meanwhile; the next showing chooses the stored positions again.
    w->activateShownPage();
    // Had the empty choice been saved while the lists were refilled, the stored positions would be
    // lost and these two indexes would not come back.
    EXPECT_EQ(notPlayed->currentIndex(), 2);
    EXPECT_EQ(leagueType->currentIndex(), 3);
    // This list sits on another sub-page, so its choice returns when that sub-page is shown, not
    // with the call above.
    settings->setCurrentIndex(2);
    EXPECT_EQ(w->ftpSettingsPage()->styleSheetList()->currentIndex(), 0);
    EXPECT_EQ(w->ftpSettingsPage()->styleSheetList()->currentText(), QStringLiteral("Externe stylesheet"));
}

TEST_F(MenusTest, CompressedWindowOnTheOtherSubPageLaysTheWindowOutAgain)
{
    league("Eredivisie", 4);
    open();
    w->pageFrame()->setCurrentIndex(MainWindow::Settings);
    w->subPages(MainWindow::Settings)->setCurrentIndex(2);
    auto* compressed = w->programSettingsPage()->findChild<QCheckBox*>("buttontext");
    ASSERT_NE(compressed, nullptr);
    // One click on the box has to do the whole job, storing the setting and laying the window out,
    // although another page is in front. The second click must bring back the full height.
    compressed->click();
    EXPECT_EQ(w->centralWidget()->height(), 556);
    EXPECT_TRUE(w->toolButton(C::Archive)->isHidden());
    compressed->click();
    EXPECT_EQ(w->centralWidget()->height(), 646);
    EXPECT_FALSE(w->toolButton(C::Archive)->isHidden());

    // The buttons to screens that are not there yet do nothing.
    for (const char* name : {"stylesheet", "clubinfo", "matchdetails"})
        EXPECT_FALSE(w->programSettingsPage()->findChild<QPushButton*>(name)->isEnabled()) << name;
    EXPECT_FALSE(w->ftpSettingsPage()->htmlButton(1)->isEnabled());
}

TEST_F(MenusTest, MatchDetailsOnTheOtherSubPageOpensTheEventKindEditorThenRelabels)
{
    league("Eredivisie", 4);
    open();
    auto* button = w->programSettingsPage()->findChild<QPushButton*>("matchdetails");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    int runs = 0;
    // Stands for the editor's dialog: it changes one event kind in the table and returns at once.
    // Setting an editor is also what enables the button, which was disabled just before.
    w->setEventKindEditor([&] {
        ++runs;
        dbf::Table& kinds = t.db.table("srtdet");
        kinds.setValues(7, {{kinds.fieldIndex("srtoms"), QStringLiteral("Corner")},
                            {kinds.fieldIndex("srtomsmv"), QStringLiteral("Corners")}});
    });
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(w->eventKindButtons().inUseG);
    button->click();
    EXPECT_EQ(runs, 1);
    // `knoppen` ran when the editor had closed.
    EXPECT_TRUE(w->eventKindButtons().inUseG);
    // The captions count from zero, so the kind written under 7 is found at 6.
    EXPECT_EQ(w->eventKindButtons().captions[6], "Corners");
}

TEST_F(MenusTest, AboutAndCheckDatabaseOpenTheirDialogs)
{
    league("Eredivisie", 4);
    open();
    auto opened = [&](C c) {
        QString name;
        // Queued before the entry is triggered, because the trigger doesn't return until the
        // dialog is closed. The lambda notes the class name and rejects the dialog, which lets the
        // trigger come back with the name filled in.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            name = QString::fromLatin1(dialog->metaObject()->className());
            static_cast<QDialog*>(dialog)->reject();
        });
        w->menuEntry(c)->trigger();
        return name;
    };
    EXPECT_EQ(opened(C::About), QStringLiteral("AboutDialog"));
    EXPECT_EQ(opened(C::CheckDatabase), QStringLiteral("DatabaseCheckDialog"));
}

TEST_F(MenusTest, EnglishTextsOfTheToolbarAndPagesReadAsTheirKeys)
{
    league("Eredivisie", 4);
    open();
    const std::pair<C, const char*> tips[] = {
        {C::NewLeague, "New league"},
        {C::DeleteLeague, "Delete current league"},
        {C::Html, "HTML"},
        {C::Ftp, "FTP"},
        {C::ImportExportfileByFtp, "Import exportfile by FTP"},
        {C::ExportFileByFtp, "Export file by FTP"},
        {C::Archive, "Archive"},
        {C::SearchMatches, "Search matches"},
        {C::OrderLeagues, "Order leagues"},
        {C::Schedule, "Schedule"},
        {C::SelectLanguage, "Select language"},
    };
    for (const auto& [c, tip] : tips)
        EXPECT_EQ(w->toolButton(c)->toolTip(), QString::fromLatin1(tip));
    EXPECT_EQ(w->leagueCombo()->toolTip(), QStringLiteral("Select a league"));
    EXPECT_EQ(w->logo()->toolTip(), QStringLiteral("Download updates from our website!"));
    EXPECT_EQ(w->translationsNotice()->text(), QStringLiteral("New translations"));
    EXPECT_TRUE(w->banner()->toolTip().isEmpty());

    auto tabs = [](QTabWidget* t) {
        QStringList out;
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
        return out;
    };
    EXPECT_EQ(tabs(w->pageFrame()), (QStringList{"Results", "League Table", "Statistics", "Settings", "History"}));
    EXPECT_EQ(tabs(w->subPages(MainWindow::LeagueTable)), (QStringList{"Total", "Home", "Away"}));
    EXPECT_EQ(tabs(w->subPages(MainWindow::Statistics)), (QStringList{"Goals and cards", "League", "Teams", "Referees"}));
    EXPECT_EQ(tabs(w->subPages(MainWindow::Settings)), (QStringList{"Persons", "Current league", "Other"}));
    QStringList headers;
    QTableView* grid = w->leagueTablePage()->grid(LeagueTableKind::Away);
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        headers << grid->model()->headerData(i, Qt::Horizontal).toString();
    // Just the last nine columns are compared, so columns in front of "Team" don't affect the
    // result.
    EXPECT_EQ(headers.mid(headers.size() - 9),
              (QStringList{"Team", "Plyd", "Win", "Draw", "Loss", "Point", "Scrd", "Agnst", "Gbln"}));
}
