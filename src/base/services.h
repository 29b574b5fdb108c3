#pragma once
// Outside services the program reaches through small interfaces, so that tests replace them.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Every message box and question.
class Prompter {
public:
    enum class Icon { None, Stop, Question, Exclamation, Information };
    virtual ~Prompter() = default;
    virtual void message(const QString& text, const QString& title, Icon icon) = 0;
    // A Yes/No question; defaultNo makes No the default button.
    virtual bool ask(const QString& text, const QString& title, bool defaultNo = false) = 0;
    // The same question with another icon than the question mark (e.g. an exclamation).
    virtual bool question(const QString& text, const QString& title, Icon icon, bool defaultNo = false)
    {
        return ask(text, title, defaultNo);
    }
    // A question with the buttons Yes, No and Cancel (Yes the default, Escape cancels).
    enum class Answer { Yes, No, Cancel };
    virtual Answer askYesNoCancel(const QString& text, const QString& title)
    {
        return ask(text, title) ? Answer::Yes : Answer::No;
    }
    // A passing notice (a short-lived window that needs no answer).
    virtual void notice(const QString& text) = 0;
};

// File and folder choosers. Each returns an empty text when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFile(const QString& caption, const QString& proposed, const QString& filter) = 0;
    virtual QString folder(const QString& caption, const QString& start) = 0;
};

// Opens a file or web address with its associated program.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString& fileOrUrl) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
