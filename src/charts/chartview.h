#pragma once
// The chart control of the League sub-page: draws a series table of up to three series as one
// of the chart kinds 5 to 14 (lines, areas, bars side by side, stacked or horizontal; kinds 5, 6
// and 11 with a depth), with its title and subtitle, axis captions, series names, colours and
// point markers, over a gradient background; and hands its picture over as a PNG file.

#include "charts/chartseries.h"

#include <QtCharts/QChartView>

#include <QColor>
#include <QImage>

class QGraphicsItem;

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    // The background gradient (`graphback1` to `graphback2`).
    void setBackground(const QColor& from, const QColor& to);
    // The kind (5..14), the depth in pixels and the series (1..3) of the one-series kinds; each
    // draws again from the same series table.
    void setKind(int kind);
    void setDepth(int depth);
    void setRow(int row);
    int kind() const { return m_kind; }
    int depth() const { return m_depth; }
    int row() const { return m_row; }

    // A new series table with its texts; draws.
    void setDrawing(const chartseries::Drawing& drawing);
    const chartseries::Drawing& drawing() const { return m_drawing; }
    void redraw();

    // The current picture at the view's size, or drawn anew at `size` when one is given.
    QImage picture(const QSize& size = QSize());
    // Writes the current picture as a PNG file; false when it could not be written.
    bool savePicture(const QString& path);

private:
    void applyBackground();
    void placeDepth();
    void placeBarSpacing();

    chartseries::Drawing m_drawing;
    QColor m_back1 = QColor(231, 218, 126);
    QColor m_back2 = QColor(175, 157, 81);
    int m_kind = 5;
    int m_depth = chartseries::kDepth;
    int m_row = 1;
    QList<QGraphicsItem*> m_depthItems;
    bool m_placing = false;
};
