#pragma once
// The modal dialog `detonderh` ("Edit details"): the names of the eight event kinds, the pictures
// of G and H, and how often and in which leagues each kind was entered.
#include "common/basedialog.h"
#include "matchdetail/eventkinds.h"

#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

class EventKindsDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit EventKindsDialog(Database& db, QWidget* parent = nullptr);

    QLineEdit* singular(int row) const { return m_singular[size_t(row)]; }
    QLineEdit* plural(int row) const { return m_plural[size_t(row)]; }
    QPushButton* countButton(int row) const { return m_count[size_t(row)]; }
    QToolButton* pictureButton(int row) const { return row == 6 ? m_pictureG : m_pictureH; }
    QPushButton* confirmButton() const { return m_confirm; }
    QWidget* rowsPanel() const { return m_rows; }
    QWidget* leaguePanel() const { return m_leagues; }
    QTableWidget* leagueList() const { return m_leagueList; }
    QPushButton* closeButton() const { return m_close; }
    // The stored form of the picture G or H would get (empty: the default).
    QString picture(int row) const { return row == 6 ? m_storedG : m_storedH; }

    void choosePicture(int row);
    void defaultPicture(int row);
    void showLeagues(int row);
    void confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(int row);

    std::array<eventkinds::Kind, eventkinds::kKinds> m_kinds;
    eventkinds::Counts m_counts;
    std::array<QLineEdit*, eventkinds::kKinds> m_singular{};
    std::array<QLineEdit*, eventkinds::kKinds> m_plural{};
    std::array<QPushButton*, eventkinds::kKinds> m_count{};
    QToolButton* m_pictureG = nullptr;
    QToolButton* m_pictureH = nullptr;
    QString m_storedG, m_storedH;
    QPushButton* m_confirm = nullptr;
    QWidget* m_rows = nullptr;
    QWidget* m_leagues = nullptr;
    QTableWidget* m_leagueList = nullptr;
    QPushButton* m_close = nullptr;
};

// Opens the dialog modally (Settings > Other, "Match details").
void detonderh(Database& db, QWidget* parent = nullptr);
