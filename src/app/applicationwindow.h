#pragma once
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QWidget>

class Database;

// The application window: the outer window that holds the main window. Its border is fixed;
// a close request ends the program through pShutdown unless `Database::noShutdown` is set.
class ApplicationWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 928;
    static constexpr int kHeight = 556;
    static QString startCaption() { return QStringLiteral(":: Korvel Tabulon ::"); }

    explicit ApplicationWindow(Database& db);

    // The main window `comp`, which always takes this window's inner size.
    void setMainWindow(QWidget* mainWindow);
    QWidget* mainWindow() const { return m_main; }

    // Gives the main window this window's inner size (the main window's own background
    // follows it in its resize event).
    void resizenow();

    // Brings the window to the front (a second start asked for it).
    void bringToFront();

    // Centres the window on the desktop.
    void centre();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Database& m_db;
    QPixmap m_background;
    QPointer<QWidget> m_main;
};
