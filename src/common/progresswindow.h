#pragma once
// The progress window: title, bar and one line of text. It repaints while a transfer blocks,
// takes no input, and disappears when its final text has been read, or with its object.
// Serves the FTP transfers (FtpServices::makeProgress) and the long loops (Database::progress).
#include "common/transferprogress.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;

class ProgressWindow : public QWidget, public TransferProgress {
    Q_OBJECT
public:
    // lingerMs: how long the final text stays readable after complete().
    explicit ProgressWindow(QWidget* parent = nullptr, int lingerMs = 1200);

    void start(const QString& title) override;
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

// A factory for FtpServices::makeProgress.
std::unique_ptr<TransferProgress> makeProgressWindow(QWidget* parent = nullptr, int lingerMs = 1200);
