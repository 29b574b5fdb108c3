#pragma once
// The dialog "Order leagues" (`volgorde`): the leagues of the open list in the user's order.
#include "common/basedialog.h"

#include "league/leagueorder.h"

class Database;
class QListWidget;
class QPushButton;

class LeagueOrderDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit LeagueOrderDialog(Database& db, QWidget* parent = nullptr);
    ~LeagueOrderDialog() override;
    QListWidget* list() const { return m_list; }
    QPushButton* ascendingButton() const { return m_up; }
    QPushButton* descendingButton() const { return m_down; }
    QPushButton* confirmButton() const { return m_confirm; }
    // The entries in the order shown.
    QList<leagueorder::Entry> shown() const;
    QString orignaam;

protected:
    void done(int result) override;

private:
    void fill(const QList<leagueorder::Entry>& entries);
    void confirm();
    QListWidget* m_list;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_confirm;
    bool m_closed = false;
};

// Opens the dialog; the league that was current stays current.
void volgorde(Database& db, QWidget* parent);
