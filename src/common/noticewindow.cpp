#include "noticewindow.h"

#include "common/qtservicesdialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

static QPointer<NoticeWindow> s_notice;

NoticeWindow::NoticeWindow()
    : QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("noticewindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTextFormat(Qt::PlainText);
    setMargin(10);
    setStyleSheet(QStringLiteral("QLabel { background: #fffbe0; color: black;"
                                 " border: 1px solid #8a7a30; }"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
}

NoticeWindow* NoticeWindow::instance()
{
    return s_notice.data();
}

void NoticeWindow::showNotice(const QString& text)
{
    if (!s_notice)
        s_notice = new NoticeWindow;
    s_notice->setText(text);
    s_notice->adjustSize();
    s_notice->place();
    s_notice->show();
    s_notice->raise();
    s_notice->m_timer.start(kShowMilliseconds);
}

void NoticeWindow::place()
{
    QRect area;
    if (QWidget* w = dialogParent(); w && w != this)
        area = w->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isEmpty())
        return;
    move(area.right() - width() - 8, area.top() + 8);
}

void NoticeWindow::mousePressEvent(QMouseEvent*)
{
    m_timer.stop();
    hide();
}
