#pragma once
// `spelstat`, "Player history per season": per league the teams the player played for and the
// player's totals there, and for the league chosen the player's events with their match, its
// result and the score at the moment of the event.
#include "careers/careers.h"
#include "common/basedialog.h"

class HistoryGridWidget;
class QLabel;

class SpelstatWindow : public BaseDialog {
    Q_OBJECT
public:
    // `naam` the player's name; `career` what the career statistics built for that player (the
    // register `spelers` stands on the player, for the photo).
    SpelstatWindow(Database& db, const QString& naam, const careers::Career& career, QWidget* parent = nullptr);

    HistoryGridWidget* totals() const { return m_totals; }
    HistoryGridWidget* events() const { return m_events; }
    QLabel* nameLabel() const { return m_name; }
    const careers::History& history() const { return m_history; }
    // Shows the events of totals row `row`.
    void showLeague(int row);

private:
    careers::History m_history;
    QString m_pictureG, m_pictureH;
    QLabel* m_name = nullptr;
    QLabel* m_photo = nullptr;
    HistoryGridWidget* m_totals = nullptr;
    HistoryGridWidget* m_events = nullptr;
};

// Opens the window modally.
void spelstat(Database& db, const QString& naam, const careers::Career& career, QWidget* parent);
