#include "applicationwindow.h"
#include "splash60.h"

#include "data/database.h"
#include "platform/os.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Runs the application's event loop until something ends it; a timer ends it with 99 after
// ms, so that a test sees whether the program would have ended.
int runEventLoop(int ms)
{
    QTimer::singleShot(ms, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

void saveScreenshot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TABULON_SCREENSHOTS");
    if (!dir.isEmpty())
        w.grab().save(QDir(dir).filePath(name));
}
}  // namespace

TEST(ApplicationWindow, StartsAsTheEmptyFrame)
{
    Database db;
    ApplicationWindow w(db);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(":: Korvel Tabulon ::"));
    EXPECT_EQ(w.size(), QSize(928, 556));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // the border is fixed
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    w.show();
    saveScreenshot(w, QStringLiteral("frame.png"));
}

TEST(ApplicationWindow, TheMainWindowAlwaysTakesTheInnerSize)
{
    Database db;
    ApplicationWindow w(db);
    auto* main = new QWidget;
    w.setMainWindow(main);
    EXPECT_EQ(main->parentWidget(), &w);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 928, 556));
    w.show();
    w.setFixedSize(928, 646);  // the normal layout's height
    EXPECT_EQ(main->geometry(), QRect(0, 0, 928, 646));
}

TEST(ApplicationWindow, CloseRequestEndsTheProgramUnlessTheEmptyHandlerIsSet)
{
    Database db;
    ApplicationWindow w(db);
    w.show();

    db.noShutdown = true;  // a modal step in progress
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    EXPECT_EQ(runEventLoop(500), 99);  // the close request did nothing
    EXPECT_TRUE(w.isVisible());

    db.noShutdown = false;
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    EXPECT_EQ(runEventLoop(5000), 0);  // pShutdown ended the event loop
    EXPECT_FALSE(w.isVisible());
}

TEST(Splash, ShowsProductVersionAndWaitText)
{
    splash60 s;
    EXPECT_EQ(s.versionText(), os::programVersion());
    QStringList texts;
    for (const QLabel* l : s.findChildren<QLabel*>())
        texts << l->text();
    for (const char* t : {"Tabulon", "Version", "initializing", "One moment please..."})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    const QLabel* logo = s.findChild<QLabel*>(QStringLiteral("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());  // the maker's logo from the images folder
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    s.show();
    saveScreenshot(s, QStringLiteral("splash.png"));
}
