#include "qtservicesdialog.h"

#include "common/noticewindow.h"
#include "common/qtservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

QWidget* dialogParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isVisible() && w->isWindow() && !w->inherits("NoticeWindow"))
            return w;
    return nullptr;
}

static QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Stop: return QMessageBox::Critical;
    case Prompter::Icon::Question: return QMessageBox::Question;
    case Prompter::Icon::Exclamation: return QMessageBox::Warning;
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

void QtPrompter::message(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, messageLines(text), QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtPrompter::ask(const QString& text, const QString& title, bool defaultNo)
{
    return question(text, title, Icon::Question, defaultNo);
}

bool QtPrompter::question(const QString& text, const QString& title, Icon icon, bool defaultNo)
{
    QMessageBox box(boxIcon(icon), title, messageLines(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Prompter::Answer QtPrompter::askYesNoCancel(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, messageLines(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void QtPrompter::notice(const QString& text)
{
    NoticeWindow::showNotice(messageLines(text));
}

QString QtFileChooser::openFile(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtFileChooser::saveFile(const QString& caption, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), caption, proposed, filter);
}

QString QtFileChooser::folder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(dialogParent(), caption, start);
}
