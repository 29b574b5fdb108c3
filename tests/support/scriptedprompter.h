#pragma once
#include "base/services.h"

#include <QList>
#include <QStringList>

// A Prompter for tests: records every message and answers questions from a script.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
    };
    QList<Shown> messages;     // messages and questions, in order
    QStringList notices;
    QList<bool> answers;       // answers to the next questions, in order
    bool defaultAnswer = false;  // when the script runs out
    int questions = 0;

    void message(const QString& text, const QString& title, Icon icon) override
    {
        messages.append({text, title, icon});
    }
    bool ask(const QString& text, const QString& title, bool) override
    {
        messages.append({text, title, Icon::Question});
        ++questions;
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    // Answers to the next Yes/No/Cancel questions, in order (defaultChoice when they run out).
    QList<Answer> choices;
    Answer defaultChoice = Answer::Cancel;
    Answer askYesNoCancel(const QString& text, const QString& title) override
    {
        messages.append({text, title, Icon::Question});
        ++questions;
        return choices.isEmpty() ? defaultChoice : choices.takeFirst();
    }
    void notice(const QString& text) override { notices.append(text); }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};
