#pragma once
// The rows of a league-table cursor as a grid shows them: nine columns (team, played, won,
// drawn, lost, points, goals for, goals against, goal difference), the zone colour of each
// position, the points column on its own colour, own teams in bold and period winners in the
// period-win colour. The League Table page shows it.

#include "mainwindow/leaguetable/leaguetable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <vector>

namespace dbf {
class Table;
}

class LeagueTableModel : public QAbstractTableModel {
public:
    struct Line {
        QString team;
        int played = 0, won = 0, drawn = 0, lost = 0;
        double points = 0, goalsFor = 0, goalsAgainst = 0, diff = 0;
        int myteam = 0;
        int periodWinner = 0;
        QColor zone = Qt::white;
    };
    static constexpr int kColumns = 9;

    // The rows of a league-table cursor in its current order, each with the zone colour of its
    // position; `total` reads the period-winner flag `curpwin`.
    static std::vector<Line> linesOf(const dbf::Table& cursor, bool total, const ZonePlaces& places,
                                     const TableColours& colours);
    // Whether the cursor holds half points (its points field has a decimal).
    static bool halfPoints(const dbf::Table& cursor);

    using QAbstractTableModel::QAbstractTableModel;

    void reset(std::vector<Line> lines, bool half, QColor pointsBack, QColor periodColour);
    void setHeaders(const QStringList& headers);
    const std::vector<Line>& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Line> m_lines;
    bool m_half = false;
    QColor m_pointsBack = Qt::white;
    QColor m_periodColour = Qt::red;
    QStringList m_headers;
};
