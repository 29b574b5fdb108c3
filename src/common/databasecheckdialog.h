#pragma once
// `controle`: the database check. Four checks over the current league, the players, the
// referees and the managers; thirteen options and a status choice, kept in `controle.ini`.
#include "common/basedialog.h"
#include "data/databasecheck.h"

#include <array>

class QCheckBox;
class QComboBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;

class DatabaseCheckDialog : public BaseDialog {
    Q_OBJECT
public:
    enum Check { League, Players, Referees, Managers };

    explicit DatabaseCheckDialog(Database& db, QWidget* parent = nullptr);
    ~DatabaseCheckDialog() override;

    QCheckBox* option(int n) const { return m_options[size_t(n)]; }
    QComboBox* statusBox() const { return m_status; }
    QToolButton* checkButton(Check c) const { return m_checks[size_t(c)]; }
    QToolButton* backButton() const { return m_back; }
    QTableWidget* findings() const { return m_grid; }
    bool findingsShown() const;

    // The options as the check boxes and the status list hold them.
    dbcheck::Options options() const;
    // Runs one check and shows its findings ("All data is OK!" when there are none).
    void run(Check c);
    // Back to the options.
    void back();
    // The findings in their order, from the first row (a click on the first column's header).
    void fillFindings();

    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOptions(const dbcheck::Options& o);
    void saveOptions();

    std::array<QCheckBox*, dbcheck::kOptionCount + 1> m_options{};
    int m_storedStatus = dbcheck::Active;
    QComboBox* m_status = nullptr;
    std::array<QToolButton*, 4> m_checks{};
    QToolButton* m_back = nullptr;
    QStackedWidget* m_stack = nullptr;
    QTableWidget* m_grid = nullptr;
    bool m_closed = false;
};

void controle(Database& db, QWidget* parent = nullptr);
