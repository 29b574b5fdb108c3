#include "progresswindow.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

ProgressWindow::ProgressWindow(QWidget* parent, int lingerMs)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_lingerMs(lingerMs)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setMinimumWidth(320);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    setFixedSize(sizeHint().expandedTo(QSize(360, 96)));
}

void ProgressWindow::start(const QString& title)
{
    setWindowTitle(title);
    m_bar->setValue(0);
    m_label->clear();
    show();
    raise();
    keepAlive();
}

void ProgressWindow::update(int percent, const QString& text)
{
    m_bar->setValue(qBound(0, percent, 100));
    m_label->setText(text);
    m_lastPump = 0;  // draw the new step at once
    keepAlive();
}

void ProgressWindow::complete(const QString& text)
{
    m_label->setText(text);
    m_lastPump = 0;
    keepAlive();
    wait(m_lingerMs);
    hide();
}

void ProgressWindow::pause(int ms)
{
    wait(ms);
}

void ProgressWindow::keepAlive()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastPump < 40)
        return;
    m_lastPump = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::wait(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int ProgressWindow::percent() const { return m_bar->value(); }
QString ProgressWindow::text() const { return m_label->text(); }

std::unique_ptr<TransferProgress> makeProgressWindow(QWidget* parent, int lingerMs)
{
    return std::make_unique<ProgressWindow>(parent, lingerMs);
}
