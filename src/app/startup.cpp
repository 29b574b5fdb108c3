#include "startup.h"

#include "applicationwindow.h"
#include "splash60.h"
#include "subsystems.h"
#include "tabulonapplication.h"

#include "base/errorhandler.h"
#include "common/qtservices.h"
#include "common/qtservicesdialog.h"
#include "base/services.h"
#include "data/database.h"
#include "platform/os.h"
#include "platform/singleinstance.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

Q_LOGGING_CATEGORY(lcStartup, "tabulon.startup", QtWarningMsg)

namespace {

// The message boxes, each also written to the start-up log (so a run without a screen tells
// what it was told).
class LoggedPrompter : public QtPrompter {
public:
    void message(const QString& text, const QString& title, Icon icon) override
    {
        qCInfo(lcStartup).noquote() << "message:" << title << "|" << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QtPrompter::message(text, title, icon);
    }
};

// The Qt side of the outside services, handed to the run context.
struct QtServices {
    LoggedPrompter prompter;
    QtFileChooser chooser;
    QtShell shell;
    SystemClock clock;

    void install(Database& db)
    {
        db.prompter = &prompter;
        db.chooser = &chooser;
        db.shell = &shell;
        db.clock = &clock;
    }
};

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/images/tabulon.ico"));
    if (icon.availableSizes().isEmpty())
        icon = QIcon(QStringLiteral(":/images/tabulon.png"));
    return icon;
}

// Runs one step of start-up under the error handler: a failure is shown and start-up goes on.
template <typename F>
void guardedStep(Database& db, const char* routine, F&& step)
{
    try {
        step();
    } catch (...) {
        ErrorContext where;
        where.routine = QString::fromLatin1(routine);
        fout(db, std::current_exception(), where);
    }
}

}  // namespace

void showPainted(const QList<QWidget*>& windows, int maxWaitMs)
{
    for (QWidget* w : windows)
        w->show();
    windows.last()->raise();
    // A window manager maps a new window in its own time: until the window system says the
    // window is on the screen, a paint goes nowhere. No input is taken meanwhile: nothing is
    // there to handle it yet.
    const auto allExposed = [&windows] {
        for (QWidget* w : windows)
            if (!w->windowHandle() || !w->windowHandle()->isExposed())
                return false;
        return true;
    };
    QElapsedTimer waited;
    waited.start();
    if (!allExposed()) {
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (allExposed() || waited.elapsed() >= maxWaitMs)
                loop.quit();
        });
        tick.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!allExposed())
        qCWarning(lcStartup) << "the window system did not show the start-up windows within" << maxWaitMs << "ms";
    // Painted as they are now and handed to the window system; then whatever it asked for
    // meanwhile (a part uncovered as it stacked the windows) is painted too.
    for (QWidget* w : windows)
        w->repaint();
    QGuiApplication::sync();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void applyProgramFormats()
{
    // English texts (month and day names), a decimal comma and "." between thousands.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Netherlands));
}

int runProgram(TabulonApplication& app)
{
    // 1. One instance per user: a second start asks the first to come to the front and ends
    //    here, before anything else has run.
    SingleInstance instance;
    if (!instance.claim()) {
        qCInfo(lcStartup) << "another instance runs; asked it to raise its window";
        return 0;
    }
    qCInfo(lcStartup) << "first instance, listening on" << instance.serverName();

    // 2. The start folder is the folder of relative paths.
    os::enterStartFolder();

    // 3. The close handler (the application window's) and the error handler.
    Database db;
    QtServices services;
    services.install(db);
    app.installErrorHandler(db);
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(programIcon());

    // 4. Formats.
    applyProgramFormats();

    // 5. The application window.
    auto outer = std::make_unique<ApplicationWindow>(db);
    QObject::connect(&instance, &SingleInstance::raiseRequested, outer.get(), [&outer] {
        qCInfo(lcStartup) << "raise request";
        outer->bringToFront();
    });

    // 6. The globals.
    db.startDir = os::startFolder();
    const QString parambestand = app.arguments().value(1);

    // 7. The splash window, then the application window.
    //    Both are painted before the tables load, which keeps the event loop from running.
    auto osplashform = std::make_unique<splash60>();
    showPainted({outer.get(), osplashform.get()});

    // 8. The tables.
    bool goOn = true;
    guardedStep(db, "tabellen", [&] { goOn = openTableStore(db); });
    if (!goOn) {
        app.removeErrorHandler();
        return 1;
    }

    // 9. Release the splash window.
    osplashform.reset();

    // 10. The main window.
    guardedStep(db, "comp", [&] { outer->setMainWindow(createMainWindow(db, parambestand)); });

    // 11. The event loop, until pShutdown.
    qCInfo(lcStartup) << "event loop";
    const int code = app.exec();

    // The end: release the windows from the last to the first, close every table, remove the
    // handlers.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (*it != outer.get() && (*it)->isVisible())
            (*it)->close();
    outer.reset();
    db.closeAll();
    app.removeErrorHandler();
    return code;
}
