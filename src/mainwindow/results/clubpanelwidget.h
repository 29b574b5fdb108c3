#pragma once
// The club panel of the Results page: the club information of the team whose name was chosen in
// the results matrix, with a web-site line and an e-mail line that open in the browser / mailer.

#include "mainwindow/results/clubinfo.h"

#include <QFrame>

class Database;
class QLabel;

class ClubPanelWidget : public QFrame {
    Q_OBJECT
public:
    ClubPanelWidget(Database& db, QWidget* parent = nullptr);
    void talen();
    void setClub(const club::Panel& p);
    const club::Panel& club() const { return m_club; }

    // What a click on the web-site / e-mail line does (also for tests).
    void openWebsite();
    void openMail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Database& m_db;
    club::Panel m_club;
    QLabel* m_address[3] = {};
    QLabel* m_captions[11] = {};
    QLabel* m_values[11] = {};
};
