/*
 * Copies a league-table cursor into plain lines and serves them to a Qt view. `linesOf` reads the
 * records in the cursor's current order and fixes each line's zone colour from its place in that
 * order. `reset` then takes those lines with the half-point setting and the colours, and `data`
 * answers from these copies without going back to the cursor. A changed table, order or zone
 * setting therefore shows only after a new `linesOf` and `reset`.
 */
#include "leaguetablemodel.h"

#include "platform/dbf/dbf.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace {

QString figureText(double v, bool half)
{
    if (!half)
        return QString::number(qRound(v));
    return QString::number(v, 'f', 1).replace(u'.', u',');
}

}  // namespace

std::vector<LeagueTableModel::Line> LeagueTableModel::linesOf(const dbf::Table& cur, bool total,
                                                              const ZonePlaces& places, const TableColours& colours)
{
    const int fTeam = cur.fieldIndex(u"curteam"_s);
    const int fAant = cur.fieldIndex(u"curaant"_s);
    const int fWin = cur.fieldIndex(u"curwin"_s);
    const int fGel = cur.fieldIndex(u"curgel"_s);
    const int fVer = cur.fieldIndex(u"curver"_s);
    const int fPun = cur.fieldIndex(u"curpun"_s);
    const int fVoo = cur.fieldIndex(u"curvoo"_s);
    const int fTeg = cur.fieldIndex(u"curteg"_s);
    const int fSaldo = cur.fieldIndex(u"cursaldo"_s);
    const int fMy = cur.fieldIndex(u"myteam"_s);
    const int fPwin = cur.fieldIndex(u"curpwin"_s);
    const int n = cur.count();
    std::vector<Line> lines;
    lines.reserve(size_t(n));
    int q = 0;
    for (int rec : cur.records()) {
        const dbf::Row r = cur.row(rec);
        Line l;
        l.team = r.str(fTeam);
        l.played = int(r.num(fAant));
        l.won = int(r.num(fWin));
        l.drawn = int(r.num(fGel));
        l.lost = int(r.num(fVer));
        l.points = r.num(fPun);
        l.goalsFor = r.num(fVoo);
        l.goalsAgainst = r.num(fTeg);
        l.diff = r.num(fSaldo);
        l.myteam = int(r.num(fMy));
        // Only a total table reads the flag; for other tables, or with a negative field index, it
        // stays 0 and no name is coloured.
        l.periodWinner = total && fPwin >= 0 ? int(r.num(fPwin)) : 0;
        // `q` is raised before use, so the first record is position 1. With n = 18, 1 champion
        // place and 3 relegation places, q = 1 is champion and q = 16 to 18 (above 18 - 3)
        // relegation.
        l.zone = colours.zone(zoneOf(++q, n, places));
        lines.push_back(l);
    }
    return lines;
}

bool LeagueTableModel::halfPoints(const dbf::Table& cursor)
{
    const int f = cursor.fieldIndex(u"curpun"_s);
    return f >= 0 && cursor.fields()[f].decimals > 0;
}

void LeagueTableModel::reset(std::vector<Line> lines, bool half, QColor pointsBack, QColor periodColour)
{
    // All members change between the begin and end calls, so views drop their old indexes before
    // reading the new lines. The headers are kept.
    beginResetModel();
    m_lines = std::move(lines);
    m_half = half;
    m_pointsBack = pointsBack;
    m_periodColour = periodColour;
    endResetModel();
}

void LeagueTableModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

// A valid parent has no children, which keeps the model a flat table.
int LeagueTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int LeagueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant LeagueTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    const Line& l = m_lines[size_t(index.row())];
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (c) {
        case 0: return l.team;
        case 1: return l.played;
        case 2: return l.won;
        case 3: return l.drawn;
        case 4: return l.lost;
        case 5: return figureText(l.points, m_half);
        case 6: return figureText(l.goalsFor, m_half);
        case 7: return figureText(l.goalsAgainst, m_half);
        case 8: return figureText(l.diff, m_half);
        }
        return {};
    case Qt::TextAlignmentRole:
        return c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The points column keeps its own colour in every row, so the zone shows only in the other
        // eight.
        return c == 5 ? m_pointsBack : l.zone;
    case Qt::ForegroundRole:
        return c == 0 && l.periodWinner == 1 ? m_periodColour : QColor(Qt::black);
    case Qt::FontRole:
        if (l.myteam == 1) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    return {};
}

QVariant LeagueTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role == Qt::DisplayRole) {
        // With fewer headers set than columns, the remaining ones are blank.
        if (o == Qt::Horizontal)
            return section < m_headers.size() ? m_headers[section] : QString();
        return QString::number(section + 1);  // the position numbers beside the rows
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags LeagueTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
