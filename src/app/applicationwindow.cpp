/*
 * Builds a fixed-size outer window and keeps one child widget stretched over its inner area.
 * setMainWindow adopts the child and resizenow gives it the window's rectangle, again on each
 * resize event. A close request goes through closeEvent, which consults a flag in the shared
 * Database before ending the program.
 */
#include "applicationwindow.h"

#include "common/paintsuspensionwidget.h"
#include "common/programcommands.h"
#include "data/database.h"
#include "platform/os.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

ApplicationWindow::ApplicationWindow(Database& db)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      m_db(db)
{
    setObjectName(QStringLiteral("applicationwindow"));
    const PaintSuspension suspend(this);
    setWindowTitle(startCaption());
    setFixedSize(kWidth, kHeight);
    const QString bg = os::programImage(QStringLiteral("background15.jpg"));
    if (!bg.isEmpty())
        m_background.load(bg);
    centre();
}

void ApplicationWindow::setMainWindow(QWidget* mainWindow)
{
    m_main = mainWindow;
    if (!m_main)
        return;
    // Reparenting and changing the flags both hide the widget, so show() comes last, once the
    // geometry is set.
    m_main->setParent(this);
    m_main->setWindowFlags(Qt::Widget);
    resizenow();
    m_main->show();
}

void ApplicationWindow::resizenow()
{
    // Resize events can arrive before setMainWindow, and the QPointer turns null if the widget is
    // deleted.
    if (m_main)
        m_main->setGeometry(rect());
}

void ApplicationWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void ApplicationWindow::centre()
{
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        // The available area leaves out task bars: with 1920 by 1040 free at the origin, a 928 by
        // 556 window lands at 496, 242.
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void ApplicationWindow::closeEvent(QCloseEvent* event)
{
    // The empty close handler: a modal step in progress must not be cut short.
    if (m_db.noShutdown) {
        event->ignore();
        return;
    }
    event->accept();
    pShutdown();
}

void ApplicationWindow::resizeEvent(QResizeEvent*)
{
    resizenow();
}

void ApplicationWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_background.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(rect(), m_background);
}
