#pragma once
// `arbstat` ("Referee history per season") and `trastat` ("Manager history per season"): three
// linked grids, the leagues, the matches of the league chosen and the events of the match chosen.
#include "careers/personhistory.h"
#include "common/basedialog.h"
#include "persons/personspage.h"

struct PageHooks;

class HistoryGridWidget;
class QLabel;

class PersonHistoryWindow : public BaseDialog {
    Q_OBJECT
public:
    PersonHistoryWindow(Database& db, personhistory::Person who, const QString& name, QWidget* parent = nullptr);

    HistoryGridWidget* leagues() const { return m_leagues; }
    HistoryGridWidget* matches() const { return m_matches; }
    HistoryGridWidget* events() const { return m_events; }
    QLabel* nameLabel() const { return m_name; }
    const personhistory::History& history() const { return m_history; }
    void showLeague(int row);
    void showMatch(int row);

private:
    personhistory::Person m_who;
    personhistory::History m_history;
    QString m_pictureG, m_pictureH;
    int m_league = -1;
    QLabel* m_name = nullptr;
    QLabel* m_photo = nullptr;
    HistoryGridWidget* m_leagues = nullptr;
    HistoryGridWidget* m_matches = nullptr;
    HistoryGridWidget* m_events = nullptr;
};

// Open the windows modally. `trastat` shows the photo of the `trainers` row that table stands on.
void arbstat(Database& db, const QString& name, QWidget* parent);
void trastat(Database& db, const QString& name, QWidget* parent);

// What the Persons sub-page is given: `statistics` for the current player, keeping the career
// (`curstat`) until its next run, and the grids' history windows, `spelstat` on that career.
PersonsPage::Histories personsHistories(Database& db, QWidget* window);

// Gives the Statistics page's "Referees" sub-page, as `hooks` makes it, the referee history
// behind its double click.
void addRefereeHistory(Database& db, PageHooks& hooks);
