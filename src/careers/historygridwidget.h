#pragma once
// The read-only grids of the history windows: whole rows highlighted, headings in the header
// colour `kleurkop`, and neither Enter nor the right-arrow key moves the highlight sideways.
#include <QTableWidget>

class Database;

class HistoryGridWidget : public QTableWidget {
    Q_OBJECT
public:
    HistoryGridWidget(Database& db, int columns, QWidget* parent = nullptr);

    // A column's heading: a text, or a picture (an empty path leaves it empty). A picture
    // heading tells its meaning in its tool tip, and shows it as its text while the picture's
    // file is missing.
    void setHeadingText(int column, const QString& text);
    void setHeadingPicture(int column, const QString& picture, const QString& meaning = {});
    // The column that takes the width the others leave.
    void setStretchColumn(int column);
    // A cell's text, aligned, in black or in the side's red.
    void setCell(int row, int column, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                 bool red = false);
    void setPicture(int row, int column, const QString& picture);
    // Rows of the grid anew, none selected.
    void reset(int rows);
    // The width the columns need, scroll bar and frame included.
    int neededWidth() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
