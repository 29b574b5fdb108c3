#pragma once
// `speldet`: the events behind one row of a player ranking, with the player's photo, the
// kind's picture and the row's label. Modal, centred on the screen, closed with its close box.

#include "common/basedialog.h"
#include "stats/rankings.h"

#include <vector>

struct EventKindButtons;
class QLabel;
class QTableWidget;

class SpeldetDialog : public BaseDialog {
    Q_OBJECT
public:
    // `cSpelnaam` the row's label, `nUid` its key, `nIcon` the grid's number 1 to 8, `nAantal`
    // the row's count in halves; `events` the row's events in their order; `kinds` the pictures
    // of the kinds G and H as the main window's event-kind controls show them.
    SpeldetDialog(Database& db, const QString& cSpelnaam, int nUid, int nIcon, int nAantal,
                  std::vector<rankings::Event> events, const EventKindButtons& kinds,
                  QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    QLabel* photo() const { return m_photo; }
    QLabel* kindPicture() const { return m_kind; }
    QTableWidget* events() const { return m_events; }
    // The path of the photo shown; empty when none is.
    QString photoPath() const { return m_photoPath; }

private:
    QLabel* m_name = nullptr;
    QLabel* m_photo = nullptr;
    QLabel* m_kind = nullptr;
    QTableWidget* m_events = nullptr;
    QString m_photoPath;
};
