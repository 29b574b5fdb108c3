#include "chartview.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsPolygonItem>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

using chartseries::kSeries;

namespace {

constexpr qreal kOpacity = 200.0 / 255.0;
constexpr int kBarSpace = 15;  // pixels between the bars of two categories
constexpr int kMostPointLabels = 24;  // more points than this: the X axis shows no labels
constexpr int kLabelRoom = 18;        // a point label's paddings and text margins on the X axis

// The point markers of series 1, 2, 3: a star, a small figure of a person, a diamond.
QImage marker(int series, const QColor& colour)
{
    const int size = series == 2 ? 7 : 12;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    if (series == 0) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 5.8 : 2.4;
            const double a = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(6 + r * std::cos(a), 6 + r * std::sin(a));
        }
        p.drawPolygon(star);
    } else if (series == 1) {
        p.drawEllipse(QRectF(4, 0.5, 4, 4));                            // head
        p.drawLine(QPointF(6, 4.5), QPointF(6, 8));                     // body
        p.drawLine(QPointF(2.5, 6), QPointF(9.5, 6));                   // arms
        p.drawLine(QPointF(6, 8), QPointF(3, 11.5));                    // legs
        p.drawLine(QPointF(6, 8), QPointF(9, 11.5));
    } else {
        p.drawPolygon(QPolygonF{QPointF(3, 0), QPointF(0, 3), QPointF(3, 6), QPointF(6, 3)});
    }
    return img;
}

// Shapes are filled with a gradient from a lighter tone to the colour itself.
QBrush shapeBrush(const QColor& c, bool horizontal)
{
    QLinearGradient g(0, 0, horizontal ? 1 : 0, horizontal ? 0 : 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    return QBrush(g);
}

// A bar set changes colour while the mouse is over it.
void hoverColour(QBarSet* set, const QBrush& brush, const QColor& colour)
{
    QObject::connect(set, &QBarSet::hovered, set, [set, brush, colour](bool over, int) {
        set->setBrush(over ? QBrush(colour.lighter(170)) : brush);
    });
}

}  // namespace

ChartView::ChartView(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
}

void ChartView::setBackground(const QColor& from, const QColor& to)
{
    m_back1 = from;
    m_back2 = to;
    applyBackground();
}

void ChartView::applyBackground()
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, m_back1);
    g.setColorAt(1, m_back2);
    chart()->setBackgroundBrush(g);
    chart()->setBackgroundRoundness(0);
}

void ChartView::setKind(int kind)
{
    m_kind = std::clamp(kind, 5, 14);
    redraw();
}

void ChartView::setDepth(int depth)
{
    m_depth = std::max(depth, 0);
    redraw();
}

void ChartView::setRow(int row)
{
    m_row = std::clamp(row, 1, kSeries);
    redraw();
}

void ChartView::setDrawing(const chartseries::Drawing& drawing)
{
    m_drawing = drawing;
    redraw();
}

void ChartView::redraw()
{
    // Every drawing on a chart of its own: nothing of the last one's axes and shapes stays.
    m_depthItems.clear();
    auto* c = new QChart;
    QChart* old = chart();
    setChart(c);
    delete old;
    applyBackground();
    connect(c, &QChart::plotAreaChanged, this, [this] {
        placeBarSpacing();
        placeDepth();
    });
    c->setMargins(QMargins(0, 0, 0, 0));
    c->setAnimationOptions(QChart::NoAnimation);
    const QFont font(QStringLiteral("Verdana"), 8);
    QFont titleFont = font;
    titleFont.setPointSize(10);
    c->setTitleFont(titleFont);
    // The title with the subtitle in its own colour below it.
    c->setTitle(QStringLiteral("<div align=\"center\"><b>%1</b><br><span style=\"color:%2\">%3</span></div>")
                    .arg(m_drawing.title.toHtmlEscaped(), m_drawing.subtitleColour.name(),
                         m_drawing.subtitle.toHtmlEscaped()));
    c->legend()->setFont(font);
    c->legend()->setAlignment(Qt::AlignBottom);

    const auto& rows = m_drawing.rows;
    QStringList categories;
    double low = 0, high = 1;
    for (const auto& r : rows)
        categories << r.legend;
    const bool horizontal = m_kind >= 12;
    const bool single = chartseries::oneSeries(m_kind);
    const bool stacked = m_kind == 9 || m_kind == 10 || m_kind == 14;
    const size_t row = size_t(m_row - 1);
    auto colour = [this](size_t s) { return chartseries::colourOf(m_drawing.colours[s]); };

    // The range of values the axis shows, 0 always in it.
    for (const auto& r : rows) {
        double sum = 0;
        for (size_t s = 0; s < kSeries; ++s) {
            if (single && s != row)
                continue;
            low = std::min(low, double(r.chart[s]));
            high = std::max(high, double(r.chart[s]));
            sum += r.chart[s];
        }
        if (stacked)
            high = std::max(high, sum);
    }

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    categoryAxis->setTitleText(m_drawing.xAxis);
    categoryAxis->setLabelsFont(font);
    categoryAxis->setTitleFont(font);
    // Point labels wider than their place stand upright; where even so they would not fit (a
    // long season), the axis shows its caption and grid alone. The labels are then drawn
    // transparent rather than hidden: a hidden label row leaves the caption no room, and the
    // chart cuts it to "...".
    if (rows.size() > kMostPointLabels)
        categoryAxis->setLabelsColor(Qt::transparent);
    auto* valueAxis = new QValueAxis;
    valueAxis->setRange(low, high + std::max(1.0, (high - low) * 0.1));
    valueAxis->applyNiceNumbers();
    valueAxis->setLabelFormat(QStringLiteral("%d"));
    valueAxis->setTitleText(m_drawing.yAxis);
    valueAxis->setLabelsFont(font);
    valueAxis->setTitleFont(font);
    c->addAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    c->addAxis(valueAxis, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    auto attach = [&](QAbstractSeries* s) {
        c->addSeries(s);
        s->attachAxis(categoryAxis);
        s->attachAxis(valueAxis);
    };

    if (m_kind == 5 || m_kind == 6 || m_kind == 10) {
        std::vector<double> base(rows.size(), 0.0);
        for (size_t s = 0; s < kSeries; ++s) {
            auto* upper = new QLineSeries;
            QLineSeries* lower = nullptr;
            if (m_kind == 10)
                lower = new QLineSeries;
            for (size_t i = 0; i < rows.size(); ++i) {
                const double v = rows[i].chart[s];
                if (m_kind == 10) {
                    lower->append(double(i), base[i]);
                    base[i] += v;
                    upper->append(double(i), base[i]);
                } else {
                    upper->append(double(i), v);
                }
            }
            const QColor col = colour(s);
            if (m_kind == 5) {
                upper->setName(m_drawing.names[s]);
                upper->setPen(QPen(col, 2));
                upper->setLightMarker(marker(int(s), col));
                upper->setMarkerSize(s == 2 ? 7 : 12);
                upper->setPointsVisible(true);
                attach(upper);
            } else {
                auto* area = new QAreaSeries(upper, lower);
                area->setName(m_drawing.names[s]);
                area->setBrush(shapeBrush(col, false));
                area->setPen(QPen(col.darker(130), 1));
                area->setOpacity(kOpacity);
                const QBrush brush = area->brush();
                connect(area, &QAreaSeries::hovered, area, [area, brush, col](const QPointF&, bool over) {
                    area->setBrush(over ? QBrush(col.lighter(170)) : brush);
                });
                attach(area);
            }
        }
    } else {
        QAbstractBarSeries* series = nullptr;
        if (single || stacked)
            series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                : new QStackedBarSeries;
        else
            series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
        series->setLabelsVisible(false);
        if (single) {
            // One series, each point in its own colour: one set per point, holding only that point.
            for (size_t i = 0; i < rows.size(); ++i) {
                auto* set = new QBarSet(rows[i].legend);
                for (size_t j = 0; j < rows.size(); ++j)
                    set->append(j == i ? rows[i].chart[row] : 0);
                const QColor col = chartseries::colourOf(rows[i].color);
                set->setBrush(shapeBrush(col, horizontal));
                set->setPen(QPen(col.darker(130)));
                hoverColour(set, set->brush(), col);
                series->append(set);
            }
        } else {
            for (size_t s = 0; s < kSeries; ++s) {
                auto* set = new QBarSet(m_drawing.names[s]);
                for (const auto& r : rows)
                    set->append(r.chart[s]);
                const QColor col = colour(s);
                set->setBrush(shapeBrush(col, horizontal));
                set->setPen(QPen(col.darker(130)));
                hoverColour(set, set->brush(), col);
                series->append(set);
            }
        }
        series->setOpacity(kOpacity);
        attach(series);
    }

    // The range once every series is attached, so that no series' own domain replaces it.
    valueAxis->setRange(low, high + std::max(1.0, (high - low) * 0.1));
    valueAxis->applyNiceNumbers();
    valueAxis->setLabelFormat(QStringLiteral("%d"));

    // The line at the value 0.
    auto* zero = new QLineSeries;
    zero->setPen(QPen(QColor(80, 80, 80), 1));
    if (horizontal) {
        zero->append(0, -0.5);
        zero->append(0, double(rows.size()) - 0.5);
    } else {
        zero->append(-0.5, 0);
        zero->append(double(rows.size()) - 0.5, 0);
    }
    c->addSeries(zero);
    if (horizontal) {
        zero->attachAxis(valueAxis);
        zero->attachAxis(categoryAxis);
    } else {
        zero->attachAxis(categoryAxis);
        zero->attachAxis(valueAxis);
    }

    // The legend names the series shown; the one-series kinds and the zero line have no entry.
    const QList<QLegendMarker*> markers = c->legend()->markers();
    for (QLegendMarker* m : markers)
        m->setVisible(!single && m->series() != zero && !m->label().isEmpty());
    c->legend()->setVisible(!single);
    placeBarSpacing();
    placeDepth();
}

void ChartView::placeBarSpacing()
{
    const int count = int(m_drawing.rows.size());
    if (count > 0 && m_kind < 12) {
        const QList<QAbstractAxis*> axes = chart()->axes(Qt::Horizontal);
        if (auto* categories = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first())) {
            const QFontMetrics fm(categories->labelsFont());
            int widest = 0;
            for (const auto& r : m_drawing.rows)
                widest = std::max(widest, fm.horizontalAdvance(r.legend));
            // The axis gives each label its width divided by one more than the number of points,
            // less a padding on both sides, and cuts a label wider than that, with its own text
            // margins, to "...". Labels too many to show (drawn transparent) keep to one line
            // below the plot.
            const bool upright = count <= kMostPointLabels
                                 && widest + kLabelRoom > chart()->plotArea().width() / (count + 1);
            const int angle = upright ? -90 : 0;
            if (categories->labelsAngle() != angle)
                categories->setLabelsAngle(angle);
        }
    }
    if (count == 0 || m_kind < 7 || m_kind == 10)
        return;
    const QRectF plot = chart()->plotArea();
    const double span = (m_kind >= 12 ? plot.height() : plot.width()) / count;
    if (span <= kBarSpace)
        return;
    const double width = (span - kBarSpace) / span;
    for (QAbstractSeries* s : chart()->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            if (std::abs(bars->barWidth() - width) > 1e-3)
                bars->setBarWidth(width);
}

void ChartView::placeDepth()
{
    if (m_placing)
        return;
    m_placing = true;
    for (QGraphicsItem* item : std::as_const(m_depthItems))
        delete item;
    m_depthItems.clear();
    QChart* c = chart();
    const QList<QAbstractSeries*> all = c->series();
    const auto& rows = m_drawing.rows;
    if (m_depth <= 0 || !chartseries::withDepth(m_kind) || rows.empty() || all.isEmpty()
        || c->plotArea().width() < 10) {
        m_placing = false;
        return;
    }
    // The depth is drawn as the faces between each shape and its copy moved up and to the right.
    const QPointF off(m_depth * 0.5, -m_depth * 0.5);
    auto face = [&](const QPolygonF& poly, const QColor& col) {
        auto* item = new QGraphicsPolygonItem(poly, c);
        item->setBrush(col);
        item->setPen(QPen(col.darker(120), 0.5));
        item->setOpacity(kOpacity);
        item->setZValue(-1);
        m_depthItems.append(item);
    };
    if (m_kind == 11) {
        QAbstractSeries* bars = all.first();
        const double span = c->plotArea().width() / double(rows.size());
        const double group = qobject_cast<QAbstractBarSeries*>(bars)->barWidth() * span;
        const double barW = group / kSeries;
        const double zeroY = c->mapToPosition(QPointF(0, 0), bars).y();
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t s = 0; s < kSeries; ++s) {
                const double left = c->plotArea().left() + double(i) * span + (span - group) / 2 + double(s) * barW;
                const double top = c->mapToPosition(QPointF(double(i), rows[i].chart[s]), bars).y();
                const QRectF r(QPointF(left, std::min(top, zeroY)), QPointF(left + barW, std::max(top, zeroY)));
                const QColor col = chartseries::colourOf(m_drawing.colours[s]);
                face(QPolygonF{r.topLeft(), r.topRight(), r.topRight() + off, r.topLeft() + off}, col.lighter(120));
                face(QPolygonF{r.topRight(), r.bottomRight(), r.bottomRight() + off, r.topRight() + off},
                     col.darker(140));
            }
    } else {
        for (size_t s = 0; s < kSeries && s < size_t(all.size()); ++s) {
            QAbstractSeries* series = all[qsizetype(s)];
            const QColor col = chartseries::colourOf(m_drawing.colours[s]).darker(140);
            QPolygonF line;
            for (size_t i = 0; i < rows.size(); ++i)
                line << c->mapToPosition(QPointF(double(i), rows[i].chart[s]), series);
            if (m_kind == 5) {
                for (qsizetype i = 0; i + 1 < line.size(); ++i)
                    face(QPolygonF{line[i], line[i + 1], line[i + 1] + off, line[i] + off}, col);
            } else {
                const double zeroY = c->mapToPosition(QPointF(0, 0), series).y();
                QPolygonF area = line.translated(off);
                area << QPointF(line.last().x(), zeroY) + off << QPointF(line.first().x(), zeroY) + off;
                face(area, col);
            }
        }
    }
    m_placing = false;
}

QImage ChartView::picture(const QSize& size)
{
    if (size.isValid())
        resize(size);
    // The chart lays out its axes, legend and shapes on posted events: let them run first.
    QCoreApplication::sendPostedEvents();
    placeBarSpacing();
    placeDepth();
    return grab().toImage();
}

bool ChartView::savePicture(const QString& path)
{
    const QImage img = picture();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (img.isNull() || !img.save(&f, "PNG"))
        return false;
    return f.commit();
}
