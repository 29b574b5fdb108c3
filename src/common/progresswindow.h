#pragma once
// The progress window of the FTP transfers: title, bar and one line of text. It repaints
// while the transfer blocks, takes no input, and disappears when its object goes.
#include "common/progress.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;

class ProgressWindow : public QWidget, public Progress {
    Q_OBJECT
public:
    // lingerMs: how long the final text stays readable after complete().
    explicit ProgressWindow(const QString& title, QWidget* parent = nullptr, int lingerMs = 1200);

    void show() override;
    void update(int percent, const QString& text) override;
    void complete(const QString& text) override;
    void pause(int ms) override;
    void keepAlive() override;

    int percent() const;
    QString text() const;

private:
    void wait(int ms);

    QLabel* m_label;
    QProgressBar* m_bar;
    int m_lingerMs;
    qint64 m_lastPump = 0;
};

// The factory that FtpServices::makeProgress takes.
std::unique_ptr<Progress> makeProgressWindow(const QString& title, QWidget* parent = nullptr, int lingerMs = 1200);
