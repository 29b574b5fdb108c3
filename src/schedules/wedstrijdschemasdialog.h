#pragma once
// `wedstrijdschemas`: "Match schedules", the list of templates, the import of an own template
// from a semicolon-separated file and the deletion of an own template.
#include "common/basedialog.h"
#include "schedules/templates.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

class WedstrijdschemasDialog : public BaseDialog {
    Q_OBJECT
public:
    WedstrijdschemasDialog(Database& db, QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* fileBox() const { return m_file; }
    QLineEdit* teamsBox() const { return m_teams; }
    QLineEdit* roundsBox() const { return m_rounds; }
    QToolButton* openButton() const { return m_open; }
    QPushButton* importButton() const { return m_import; }
    QTreeWidget* list() const { return m_list; }
    bool importfileOK() const { return m_importfileOK; }

    // "Open file", "Import", the right click and the double click on the selected template.
    void openFile();
    void importFile();
    void deleteSelected();
    void openSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(int selectNumber);
    void nameChanged();
    int selectedNumber() const;

    templates::FileCheck m_schedule;
    bool m_importfileOK = false;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_file = nullptr;
    QLineEdit* m_teams = nullptr;
    QLineEdit* m_rounds = nullptr;
    QToolButton* m_open = nullptr;
    QPushButton* m_import = nullptr;
    QTreeWidget* m_list = nullptr;
};

void wedstrijdschemas(Database& db, QWidget* parent = nullptr);
