// The two settings pages in English and Dutch: their texts follow the language, and a picture of
// each is written for looking at (into $TABULON_SCREENSHOT_DIR, else the temporary folder).
#include "mainwindow/settings/leaguesettingspage.h"
#include "mainwindow/settings/programsettingspage.h"

#include "base/globalsettings.h"
#include "settingsfixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Creates the folder with its parents when needed, so callers can save into it at once. An unset
// and an empty variable both lead to the temporary folder.
QString screenshotDir()
{
    QString dir = qEnvironmentVariable("TABULON_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("tabulon-screens"));
    QDir().mkpath(dir);
    return dir;
}

class SettingsScreens : public SettingsTest {
protected:
    // Asks the test database for translations, which the Dutch test needs for its texts.
    SettingsScreens() : SettingsTest(testdb::Options{.translations = true}) {}

    void leagueWithTeams()
    {
        const QStringList teams{"Ajax", "PSV", "Feyenoord", "AZ", "FC Twente", "FC Utrecht", "Vitesse",
                                "sc Heerenveen", "Sparta Rotterdam", "Go Ahead Eagles", "NEC", "FC Groningen",
                                "Heracles Almelo", "Fortuna Sittard", "RKC Waalwijk", "Excelsior", "FC Volendam",
                                "FC Emmen"};
        // Kept in m_id as league() does, because the fixture's leagueValue and rounds read the
        // league from there.
        m_id = testdb::createLeague(t.db, "Eredivisie 2022-2023", teams, false,
                                    {{"speeltijd", 90}, {"kampioen", 1}, {"promotie", 3}, {"nacomp", 4},
                                     {"degradatie", 3}});
        testdb::openLeague(t.db, m_id);
        // go takes a record number, so the list above must keep at least 18 teams for the second
        // change. The two edits give the page an own team and a deduction to show.
        t.db.sfile().go(1);
        t.db.sfile().replace({{"myteam", 1}});
        t.db.sfile().go(18);
        t.db.sfile().replace({{"mindering", -3}});
    }

    // Both pages in a tab frame as the Settings page has them, shown on the given tab.
    void shoot(const QString& language)
    {
        // addTab hands the pages to the tab widget, so they are deleted with it at the end of this
        // function, while the database still exists. They are built here anew and take the
        // language set at that moment; the tab captions are fixed English in both pictures.
        QTabWidget tabs;
        tabs.resize(910, 440);
        auto* persons = new QWidget;
        auto* leaguePage = new LeagueSettingsPage(t.db);
        auto* otherPage = new ProgramSettingsPage(t.db);
        tabs.addTab(persons, "Persons");
        tabs.addTab(leaguePage, "Current league");
        tabs.addTab(otherPage, "Other");
        tabs.setCurrentIndex(1);
        tabs.show();
        leaguePage->refill();
        // Lets pending layout and paint events run before the colours are read and the picture is
        // taken.
        QCoreApplication::processEvents();
        // Read from the stored settings, so the check follows the period colour and not a fixed
        // value. The shown page's tab must have it and the other one black; after the switch to
        // tab 2 the two change places.
        const QColor period = colorFromNumber(t.db.programRow().num("kleurperio"));
        EXPECT_EQ(tabs.tabBar()->tabTextColor(1), period);
        EXPECT_EQ(tabs.tabBar()->tabTextColor(2), QColor(Qt::black));
        tabs.grab().save(QDir(screenshotDir()).filePath("settings-league-" + language + ".png"));
        tabs.setCurrentIndex(2);
        otherPage->refill();
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs.tabBar()->tabTextColor(2), period);
        EXPECT_EQ(tabs.tabBar()->tabTextColor(1), QColor(Qt::black));
        tabs.grab().save(QDir(screenshotDir()).filePath("settings-other-" + language + ".png"));
    }
};

}  // namespace

TEST_F(SettingsScreens, EnglishTexts)
{
    leagueWithTeams();
    LeagueSettingsPage league(t.db);
    ProgramSettingsPage other(t.db);
    EXPECT_EQ(league.findChild<QCheckBox*>("schema")->text(), "Use");
    EXPECT_EQ(league.findChild<QCheckBox*>("inclextmat")->text(), "Include extra matches in statistics (current league)");
    EXPECT_EQ(other.findChild<QPushButton*>("kleurkop")->text(), "Headers");
    // This tool tip has no English text: it reads the same in both languages, as the Dutch test
    // checks again.
    EXPECT_EQ(other.findChild<QPushButton*>("clubinfo")->toolTip(), "Clubinfo bewerken");
    shoot("en");
}

TEST_F(SettingsScreens, DutchTextsAndTheLanguageSwitch)
{
    leagueWithTeams();
    LeagueSettingsPage league(t.db);
    ProgramSettingsPage other(t.db);
    // Gives the list a choice before the switch; otherwise the later check for no choice would
    // prove nothing.
    league.refill();
    ASSERT_EQ(league.findChild<QComboBox*>("halfdubbel")->currentText(), "Full league");

    t.db.mijntaal = 1;
    // Pages that already exist take the new language through setTexts; no refill is needed for
    // labels, buttons and tool tips.
    league.setTexts();
    other.setTexts();
    EXPECT_EQ(league.findChild<QCheckBox*>("schema")->text(), "Gebruiken");
    EXPECT_EQ(league.findChild<QCheckBox*>("inclextmat")->text(),
              "Extra wedstrijden in statistieken (huidige competitie)");
    EXPECT_EQ(other.findChild<QPushButton*>("kleurkop")->text(), "Koppen");
    EXPECT_EQ(other.findChild<QCheckBox*>("buttontext")->text(), "Compact venster");
    // Untranslated texts stay as they are.
    EXPECT_EQ(other.findChild<QPushButton*>("graphback1")->text(), "1");
    EXPECT_EQ(other.findChild<QPushButton*>("clubinfo")->toolTip(), "Clubinfo bewerken");
    EXPECT_EQ(other.findChild<QComboBox*>("datumvorm")->itemText(0), "DD/MM/YYYY");
    EXPECT_EQ(other.findChild<QLabel*>("preview_mylogo")->toolTip(), "(standaard)");

    // The two lists are filled anew in the same order and stay without a choice until the next
    // refill.
    auto* type = league.findChild<QComboBox*>("halfdubbel");
    EXPECT_EQ(type->currentIndex(), -1);
    // Position 1 was "Full league" in English. The order must stay the same in each language,
    // since refill finds the same choice again under its Dutch name.
    EXPECT_EQ(type->itemText(1), "Hele competitie");
    EXPECT_EQ(type->count(), 4);
    EXPECT_EQ(league.findChild<QComboBox*>("textschema")->currentIndex(), -1);
    league.refill();
    EXPECT_EQ(type->currentText(), "Hele competitie");
    shoot("nl");
}
