#pragma once
// The Qt implementations of the message boxes, questions and file choosers.

#include "base/services.h"

class QWidget;

// Message boxes and Yes/No questions over the active window; the passing notice through
// NoticeWindow.
class QtPrompter : public Prompter {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title, bool defaultNo = false) override;
    bool question(const QString& text, const QString& title, Icon icon, bool defaultNo = false) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    void notice(const QString& text) override;
};

class QtFileChooser : public FileChooser {
public:
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& proposed, const QString& filter) override;
    QString folder(const QString& caption, const QString& start) override;
};

// The window a dialog opens over: the active window, else the application's first visible
// top-level window, else none.
QWidget* dialogParent();
