#pragma once
// The Results page: the results matrix of the current league over `cursor1`, the entry of a
// match's result, the column and font buttons, the two halves of a league whose pairs meet three
// or four times, the club panel and the extra-match panel.

#include "mainwindow/results/resultsmatrix.h"

#include <QFont>
#include <QWidget>

class Database;
class MainWindow;
class TableModel;
class ClubPanelWidget;
class ExtraMatchWidget;
class QDoubleSpinBox;
class QLabel;
class QTableView;
class QToolButton;

class ResultsPage : public QWidget {
    Q_OBJECT
public:
    ResultsPage(Database& db, MainWindow& window, QWidget* parent = nullptr);
    ~ResultsPage() override;
    void talen();

    // The builders of the matrix (see MainWindow).
    void maakcursor();
    void maakgrid();
    void kleurgrid();

    // The page's activation and its leaving.
    void activate();
    void deactivate();

    // Selecting a cell of the matrix: model row (home team - 1) and column (0 the team names,
    // j the away team j). The grid's current-cell changes come here.
    void selectCell(int row, int column);

    // The controls' actions.
    void confirmResult();
    void deleteResult();
    void matchDetails();
    void enlargeColumns();
    void reduceColumns();
    void restoreColumns();
    void smallerFont();
    void largerFont();
    void showPart(int part);
    void toggleExtraPanel();
    bool extraPanelOpen() const;

    const matrix::Matrix& matrixInfo() const { return m_matrix; }
    QTableView* grid() const { return m_grid; }
    TableModel* matrixModel() const { return m_model; }
    ExtraMatchWidget* extraPanel() const { return m_extra; }
    ClubPanelWidget* clubPanel() const { return m_club; }
    QDoubleSpinBox* homeScore() const { return m_homeScore; }
    QDoubleSpinBox* awayScore() const { return m_awayScore; }
    QToolButton* confirmButton() const { return m_confirm; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* detailsButton() const { return m_details; }
    QToolButton* extraButton() const { return m_extraButton; }
    QToolButton* halfButton(int part) const { return part == 2 ? m_half2 : m_half1; }
    QLabel* homeName() const { return m_homeName; }
    QLabel* awayName() const { return m_awayName; }
    QLabel* homeLogo() const { return m_homeLogo; }
    QLabel* awayLogo() const { return m_awayLogo; }
    QLabel* lastUpdate() const { return m_lastUpdate; }
    QLabel* manualNotice() const { return m_manualNotice; }
    int columnWidth() const;
    int fontSize() const { return m_teamFont.pointSize(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QVariant cellRole(int row, int column, int role) const;
    QVariant headerRole(int section, Qt::Orientation o, int role) const;
    void setEntryVisible(bool visible);
    void hideEntry();
    void showLogo(QLabel* label, const QString& team);
    void setLastUpdate(const QDate& d);
    void setGridWidth(int width);
    void setColumnWidths(int width);
    void storeLeagueValue(const QString& field, int value);
    void setExtraButtonLook(bool overdue);
    void setPressed(QToolButton* b, bool pressed);
    void layoutControls();
    void extraMatchChosen(int recNo);
    void extraMatchDetails(int recNo);

    Database& m_db;
    MainWindow& m_window;
    matrix::Matrix m_matrix;
    matrix::Colours m_colours;
    QFont m_teamFont;
    QFont m_nameFont;
    QFont m_boldNameFont;
    int m_handledRow = -1;
    int m_handledColumn = -1;

    TableModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    ExtraMatchWidget* m_extra = nullptr;
    ClubPanelWidget* m_club = nullptr;
    QWidget* m_entry = nullptr;
    QWidget* m_buttons = nullptr;
    QLabel* m_homeName = nullptr;
    QLabel* m_awayName = nullptr;
    QLabel* m_homeLogo = nullptr;
    QLabel* m_awayLogo = nullptr;
    QDoubleSpinBox* m_homeScore = nullptr;
    QDoubleSpinBox* m_awayScore = nullptr;
    QToolButton* m_confirm = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_details = nullptr;
    QToolButton* m_wider = nullptr;
    QToolButton* m_narrower = nullptr;
    QToolButton* m_restore = nullptr;
    QToolButton* m_fontSmaller = nullptr;
    QToolButton* m_fontLarger = nullptr;
    QToolButton* m_extraButton = nullptr;
    QToolButton* m_half1 = nullptr;
    QToolButton* m_half2 = nullptr;
    QLabel* m_lastUpdateCaption = nullptr;
    QLabel* m_lastUpdate = nullptr;
    QLabel* m_manualNotice = nullptr;
};
