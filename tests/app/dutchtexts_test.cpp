// In Dutch every page and sub-page of the main window, with the subsystems' pages in it, shows
// texts that the seed translations hold: a text without its Dutch one keeps the notice "New
// translations" showing for every user. A few fixed captions stay as designed in either language.
#include "subsystems.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"

#include "testdb.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The keys of the translation table without a text of the user's own.
QStringList untranslated(Database& db)
{
    QStringList out;
    db.table("talen").scan([&](const dbf::Row& r) {
        if (r.str("mytaal").trimmed().isEmpty())
            out << r.str("engels").trimmed();
    });
    return out;
}

}  // namespace

TEST(DutchTexts, EveryPageOfTheMainWindowHasItsDutchTexts)
{
    testdb::TestDb t(testdb::Options{.translations = true});
    ASSERT_TRUE(t.ok);
    ASSERT_TRUE(t.db.isOpen("talen"));
    ASSERT_TRUE(untranslated(t.db).isEmpty()) << untranslated(t.db).join(", ").toStdString();
    testdb::createLeague(t.db, "Eredivisie", {"Lions", "eagles", "Bears", "AZ"});
    testdb::createLeague(t.db, "Archief 2020", {"Otters", "Wolves"}, true);
    t.db.competities().goTop();

    auto w = std::make_unique<MainWindow>(t.db, QString(), windowPages(t.db));
    w->show();
    settle();
    w->switchLanguage();
    ASSERT_EQ(t.db.mijntaal, 1);
    QTabWidget* pages = w->pageFrame();
    for (int p = 0; p < pages->count(); ++p) {
        pages->setCurrentIndex(p);
        settle();
        if (QTabWidget* sub = w->subPages(MainWindow::Page(p))) {
            for (int s = 0; s < sub->count(); ++s) {
                sub->setCurrentIndex(s);
                settle();
            }
        }
    }
    EXPECT_EQ(untranslated(t.db).join('\n').toStdString(), "");

    // The Persons sub-page's heading of the career counts: its tool tip has a Dutch text, the
    // heading keeps its English one.
    QStringList tips;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == QLatin1String("Overall"))
            tips << l->toolTip();
    EXPECT_EQ(tips, QStringList{QStringLiteral("Totaal")});
}
