// The settings sub-pages "Current league" and "Other" in the main window, in English and after
// the switch to Dutch, in the normal and the compact layout: every caption has the room its text
// needs, no control sticks out of its frame or lies over another, and team names of a usual
// length are shown whole.
#include "mainwindow/settings/leaguesettingspage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/programsettings.h"
#include "mainwindow/settings/programsettingspage.h"

#include "testdb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Twenty-four teams; all but the last are of the length real leagues have.
const QStringList kTeams{
    "West Bromwich Albion", "Tottenham Hotspur", "Manchester United", "Borussia Dortmund",
    "Queens Park Rangers", "Sheffield Wednesday", "Go Ahead Eagles", "Sparta Rotterdam",
    "Heracles Almelo", "Fortuna Sittard", "RKC Waalwijk", "Brighton Hove Albion",
    "Crystal Palace", "Nottingham Forest", "Wolverhampton", "Newcastle United",
    "Bayer Leverkusen", "Eintracht Frankfurt", "Werder Bremen", "Hertha BSC",
    "FC Twente", "sc Heerenveen", "Leicester City", "Sportvereniging Oostelijke Zon",
};
const int kLongName = 23;  // a name of 30 characters, the most the team table holds

QString widgetName(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// What does not fit on `page`, one line each.
QStringList misfits(QWidget* page)
{
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !w->parentWidget())
            continue;
        QString text;
        int needed = 0;
        int room = w->width();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            room = l->contentsRect().width();
            if (l->wordWrap()) {
                if (!text.isEmpty() && l->heightForWidth(l->width()) > l->height())
                    out << widgetName(w, text) + QStringLiteral(": its lines are cut off");
                // A wrapped caption needs its longest word (lines break after "/" and "-" too).
                static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=[-/])"));
                for (const QString& word : text.split(breaks))
                    needed = qMax(needed, l->fontMetrics().horizontalAdvance(word));
            } else {
                needed = l->fontMetrics().horizontalAdvance(text);
            }
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            text = b->text();
            needed = b->fontMetrics().horizontalAdvance(text) + 4;
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            text = b->text();
            if (b->objectName().startsWith(QLatin1String("myteam")) && text.size() > 20)
                needed = 0;  // such a name may end in an ellipsis
            else
                needed = b->sizeHint().width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            needed = g->fontMetrics().horizontalAdvance(text) + 8;
        }
        if (!text.isEmpty() && room < needed)
            out << widgetName(w, text) + QStringLiteral(": %1 of the %2 pixels it needs").arg(room).arg(needed);
        const QRect inParent = w->parentWidget()->rect();
        if (!inParent.contains(w->geometry()))
            out << widgetName(w, text) + QStringLiteral(" sticks out of its frame");
        for (QObject* o : w->parentWidget()->children()) {
            auto* sister = qobject_cast<QWidget*>(o);
            if (sister && sister < w && sister->isVisibleTo(page) && sister->geometry().intersects(w->geometry()))
                out << widgetName(w, text) + QStringLiteral(" overlaps ") + sister->metaObject()->className();
        }
    }
    return out;
}

class SettingsLayout : public ::testing::Test {
protected:
    SettingsLayout() : t(testdb::Options{.translations = true}) {}

    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        testdb::createLeague(t.db, "Eredivisie", kTeams);
        t.db.competities().goTop();
        w = std::make_unique<MainWindow>(t.db);
        w->show();
        QApplication::processEvents();
    }

    // Shows the Settings sub-page `page` as a click on its tab does.
    void show(QWidget* page)
    {
        w->pageFrame()->setCurrentIndex(MainWindow::Settings);
        w->subPages(MainWindow::Settings)->setCurrentWidget(page);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    testdb::TestDb t;
    std::unique_ptr<MainWindow> w;
};

}  // namespace

TEST_F(SettingsLayout, BothSubPagesFitInEnglishAndDutchInEitherLayout)
{
    for (int compact : {0, 1}) {
        programsettings::store(t.db, QStringLiteral("buttontext"), compact);
        w->tekstknoppen();
        ASSERT_EQ(w->pageFrame()->width(), compact ? 922 : 900);
        for (int dutch : {0, 1}) {
            if (t.db.mijntaal != dutch)
                w->switchLanguage();
            ASSERT_EQ(t.db.mijntaal, dutch);
            const std::string where = std::string(dutch ? "Dutch" : "English") + (compact ? ", compact" : "");
            show(w->leagueSettingsPage());
            ASSERT_EQ(w->leagueSettingsPage()->findChild<QCheckBox*>(QStringLiteral("myteam1"))->text(), kTeams[0]);
            EXPECT_EQ(misfits(w->leagueSettingsPage()).join('\n').toStdString(), "") << where << ", Current league";
            show(w->programSettingsPage());
            EXPECT_EQ(misfits(w->programSettingsPage()).join('\n').toStdString(), "") << where << ", Other";
        }
    }
}

TEST_F(SettingsLayout, ATeamNameCutShortIsShownWholeInTheToolTip)
{
    show(w->leagueSettingsPage());
    for (int i : {0, kLongName}) {
        auto* box = w->leagueSettingsPage()->findChild<QCheckBox*>(QStringLiteral("myteam%1").arg(i + 1));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), kTeams[i]);
        QToolTip::hideText();
        const QPoint at = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &help);
        EXPECT_EQ(QToolTip::text(), i == kLongName ? kTeams[i] : QString()) << kTeams[i].toStdString();
    }
    QToolTip::hideText();
}
