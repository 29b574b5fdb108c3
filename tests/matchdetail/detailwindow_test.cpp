// The match-detail window driven through its controls.
#include "matchdetail/detailwindow.h"
#include "matchfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using matchfixture::addPlayer;
using matchfixture::MatchTest;

namespace {

class Window : public MatchTest {
protected:
    Window()
    {
        addPlayer(t.db, "Ajax", "Kees Smit");
        addPlayer(t.db, "PSV", "Piet Pels");
        addPlayer(t.db, "PSV", "Arie Slaap", 0);
        t.db.xRow = 1;
        t.db.xCol = 2;
    }

    void choose(QComboBox* box, const QString& item)
    {
        const int i = box->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
};

}  // namespace

TEST_F(Window, EventsAreAddedDeletedAndScoredOnClose)
{
    auto* w = new DetailWindow(t.db, 1);
    EXPECT_EQ(w->windowTitle(), "Match details");
    EXPECT_EQ(w->pages()->count(), 6);
    EXPECT_TRUE(w->pages()->isTabEnabled(0));
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(w->pages()->isTabEnabled(i));
    EXPECT_EQ(w->kindList()->currentText(), "Goal");
    EXPECT_EQ(w->playerList()->count(), 2);  // the active players of the two clubs
    EXPECT_FALSE(w->deleteButton()->isEnabled());
    EXPECT_TRUE(w->scoreLabel()->styleSheet().contains("192,0,0"));  // not played

    w->minuteBox()->setText("23");
    choose(w->playerList(), "Piet Pels");
    w->addButton()->click();
    w->minuteBox()->setText("61");
    choose(w->kindList(), "Own goal");
    choose(w->playerList(), "Kees Smit");
    w->addButton()->click();
    w->minuteBox()->setText("-5");  // the box holds three characters; a minus does not fit either
    w->addButton()->click();
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from 0 to 999.");
    ASSERT_EQ(w->eventsGrid()->rowCount(), 2);
    EXPECT_EQ(w->eventsGrid()->item(0, 0)->text(), "23");
    EXPECT_EQ(w->eventsGrid()->item(1, 0)->text(), "61");

    // A third event, then deleted again once a row was moved into.
    w->minuteBox()->setText("70");
    choose(w->kindList(), "Yellow card");
    w->addButton()->click();
    ASSERT_EQ(w->eventsGrid()->rowCount(), 3);
    w->eventsGrid()->setCurrentCell(0, 0);
    w->eventsGrid()->setCurrentCell(2, 0);
    EXPECT_TRUE(w->deleteButton()->isEnabled());
    w->deleteButton()->click();
    EXPECT_EQ(w->eventsGrid()->rowCount(), 2);

    w->done(0);
    delete w;
    matchdetail::Match m;
    m.comp = id;
    m.xRow = 1;
    m.xColB = 2;
    const auto events = matchevents::events(t.db, m);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].speler, "Piet Pels");
    EXPECT_EQ(events[0].thuisuit, 2);
    EXPECT_EQ(events[0].doelpunt, "0 - 1");
    EXPECT_EQ(events[1].soort, "B");
    EXPECT_EQ(events[1].thuisuit, 1);
    EXPECT_EQ(events[1].doelpunt, "0 - 2");
    EXPECT_FALSE(t.db.dreg().hasFilter());
}

TEST_F(Window, ARowsKindPlayerAndMinuteAreChangedInTheList)
{
    DetailWindow w(t.db, 1);
    w.minuteBox()->setText("50");
    choose(w.playerList(), "Kees Smit");
    w.addButton()->click();
    w.minuteBox()->setText("60");
    w.addButton()->click();
    ASSERT_EQ(w.eventsGrid()->rowCount(), 2);
    const int first = w.eventsGrid()->item(0, 0)->data(Qt::UserRole).toInt();

    w.eventsGrid()->setCurrentCell(0, 2);
    auto* kind = qobject_cast<QComboBox*>(w.eventsGrid()->cellWidget(0, 2));
    auto* player = qobject_cast<QComboBox*>(w.eventsGrid()->cellWidget(0, 5));
    ASSERT_TRUE(kind && player);
    EXPECT_EQ(w.eventsGrid()->cellWidget(1, 2), nullptr);  // only the current row has its lists
    choose(kind, "Penalty");
    EXPECT_EQ(t.db.dreg().row(first).str("soort"), "F");
    choose(player, "Piet Pels");
    EXPECT_EQ(t.db.dreg().row(first).str("speler"), "Piet Pels");
    EXPECT_EQ(t.db.dreg().row(first).integer("thuisuit"), 2);

    // A later minute moves the row; one that does not fit is refused and shown as stored.
    w.eventsGrid()->item(0, 0)->setText("70");
    QApplication::processEvents();
    EXPECT_EQ(w.eventsGrid()->item(1, 0)->data(Qt::UserRole).toInt(), first);
    w.eventsGrid()->item(1, 1)->setText("100");
    QApplication::processEvents();
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from 0 to 99.");
    EXPECT_EQ(w.eventsGrid()->item(1, 1)->text(), "0");
    EXPECT_EQ(t.db.dreg().row(first).integer("minuut"), 70);
    w.done(0);
}

TEST_F(Window, HeaderControlsStoreAndRefuseWhatDoesNotFit)
{
    DetailWindow w(t.db, 2);
    const int rec = w.match().detailsRec;
    auto stored = [&](const char* field) { return t.db.details().row(rec).value(field); };

    EXPECT_FALSE(w.temperatureBox()->isEnabled());  // weather unknown
    choose(w.weatherList(), "Fog");
    EXPECT_EQ(stored("weer").toInt(), 6);
    EXPECT_TRUE(w.temperatureBox()->isEnabled());

    w.temperatureBox()->setText("-12");
    emit w.temperatureBox()->editingFinished();
    EXPECT_EQ(stored("temperatuu").toInt(), -12);
    w.temperatureBox()->setText("-51");
    emit w.temperatureBox()->editingFinished();
    EXPECT_EQ(stored("temperatuu").toInt(), -12);
    EXPECT_EQ(w.temperatureBox()->text(), "-12");
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from -50 to 50.");

    w.roundBox()->setText("11");  // five teams meeting twice: rounds 0 to 10
    emit w.roundBox()->editingFinished();
    EXPECT_EQ(stored("speelronde").toInt(), 0);
    w.roundBox()->setText("10");
    emit w.roundBox()->editingFinished();
    EXPECT_EQ(stored("speelronde").toInt(), 10);

    // Half-time of the second part.
    EXPECT_FALSE(w.halfTimeDelete()->isEnabled());
    w.halfTimeHome()->setValue(3);
    w.halfTimeAway()->setValue(1);
    w.halfTimeSave()->click();
    EXPECT_EQ(t.db.sfile().row(1).str("T53R"), "3");
    EXPECT_EQ(t.db.sfile().row(1).str("T54R"), "1");
    EXPECT_TRUE(w.halfTimeDelete()->isEnabled());
    w.halfTimeDelete()->click();
    EXPECT_EQ(t.db.sfile().row(1).str("T53R"), "");
    EXPECT_FALSE(w.halfTimeDelete()->isEnabled());
    w.done(0);
}

TEST_F(Window, ThePanelsAddAPlayerAndAReferee)
{
    DetailWindow w(t.db, 1);
    w.show();
    w.showPlayerPanel();
    EXPECT_TRUE(w.playerPanel()->isVisible());
    w.playerPanelName()->setText("Ruud Geels");
    w.playerPanelTeam()->setCurrentIndex(1);
    w.playerPanelOk()->click();
    EXPECT_FALSE(w.playerPanel()->isVisible());
    EXPECT_EQ(w.playerList()->currentText(), "Ruud Geels");

    // Inactive: stored, but not chosen under "Active".
    w.showPlayerPanel();
    w.playerPanelName()->setText("Wim Rijsbergen");
    w.playerPanelActive()->setChecked(false);
    w.playerPanelOk()->click();
    EXPECT_NE(w.playerList()->currentText(), "Wim Rijsbergen");
    EXPECT_EQ(w.playerList()->findText("Wim Rijsbergen"), -1);
    int found = 0;
    t.db.table("spelers").scan([&](const dbf::Row& r) { found += r.str("naam") == "Wim Rijsbergen"; });
    EXPECT_EQ(found, 0);  // the two clubs' active players only
    choose(w.playerFilter(), "Inactive");
    EXPECT_GE(w.playerList()->findText("Wim Rijsbergen"), 0);

    w.showRefereePanel();
    w.refereePanelName()->setText("Dick Jol");
    w.refereePanelOk()->click();
    EXPECT_FALSE(w.refereePanel()->isVisible());
    EXPECT_EQ(t.db.details().row(w.match().detailsRec).str("scheids"), "Dick Jol");
    EXPECT_EQ(w.refereeList()->currentText(), "Dick Jol");
    w.done(0);
}

TEST_F(Window, AnExtraMatchWindowShowsItsTeamsAndTakesItsDate)
{
    dbf::Table& extra = t.db.table("extra");
    const int rec = extra.append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Zwolle"}, {"teller", 3},
                                  {"uitslag1", "  2"}, {"uitslag2", "  1"}, {"rust1", "1"}, {"rust2", "0"}});
    extra.go(rec);
    t.db.xRow = 3;
    t.db.xCol = 0;
    {
        DetailWindow w(t.db, 9);
        EXPECT_EQ(w.scoreLabel()->text(), "2 - 1");
        EXPECT_TRUE(w.halfTimeDelete()->isEnabled());
        EXPECT_EQ(w.halfTimeHome()->value(), 1);
        EXPECT_EQ(w.playerList()->count(), 1);  // Kees Smit of Ajax
        matchdetail::store(t.db, w.match(), "datum", QDate(2024, 9, 1));
        w.done(0);
    }
    EXPECT_EQ(extra.row(rec).date("datum"), QDate(2024, 9, 1));
}
