#pragma once
// The progress-bar window of long loops: shown with a title, updated with a percentage and a
// text, completed with a final text. Reached through Database::progress; null runs silently.
#include <QString>

class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(const QString& title) = 0;
    virtual void update(int percent, const QString& text) = 0;
    virtual void complete(const QString& text) = 0;
};
