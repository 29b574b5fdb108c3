/*
 * Keeps one league's hand-typed standings twice, as rows in memory and as records of `handmatig`,
 * and changes both together. The constructor reads the points rule and the league's records, and
 * lays the records out again when their number no longer fits the team table. From then on
 * setFigure() clamps a figure, derives points and matches played from it and writes the record at
 * once, so nothing is left to save. check() works on the rows in memory and only reports.
 */
#include "fictief.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "platform/dbf/dbf.h"

#include <QHash>

#include <algorithm>

namespace {
const QString kHandmatig = QStringLiteral("handmatig");
}

QString ManualTable::fieldName(Column c)
{
    switch (c) {
    case Team: return QStringLiteral("team");
    case Plyd: return QStringLiteral("wedstrijd");
    case Win: return QStringLiteral("winst");
    case Draw: return QStringLiteral("gelijk");
    case Loss: return QStringLiteral("verlies");
    case Point: return QStringLiteral("punten");
    case Scrd: return QStringLiteral("voor");
    case Agnst: return QStringLiteral("tegen");
    case ColumnCount: break;
    }
    return {};
}

// Both the clamp in setFigure() and the range of the dialog's spin boxes come from here.
int ManualTable::maximum(Column c)
{
    switch (c) {
    case Plyd:
    case Win:
    case Draw:
    case Loss: return 99;
    case Point: return 999;
    case Scrd:
    case Agnst: return 9999;
    default: return 0;
    }
}

ManualTable::ManualTable(Database& db) : m_db(db)
{
    m_league = db.currentLeagueId();
    readRules();
    if (m_league == 0)
        return;
    dbf::Table& hand = db.table(kHandmatig);
    dbf::Table& sfile = db.sfile();
    const int fLeague = hand.fieldIndex(QStringLiteral("competitie"));
    int fields[ColumnCount];
    for (int c = 0; c < ColumnCount; ++c)
        fields[c] = hand.fieldIndex(fieldName(Column(c)));

    // Each row remembers its record number, because setFigure() writes back by record and not by
    // name.
    auto readRows = [&]() {
        m_rows.clear();
        for (int rec = 1; rec <= hand.recCount(); ++rec) {
            const dbf::Row r = hand.row(rec);
            if (r.isDeleted() || int(r.num(fLeague)) != m_league)
                continue;
            Row row;
            row.rec = rec;
            row.team = r.str(fields[Team]);
            for (int c = Plyd; c < ColumnCount; ++c)
                row.figures[c] = int(r.num(fields[c]));
            m_rows.push_back(row);
        }
    };
    readRows();

    const int teams = sfile.recCount();
    if (int(m_rows.size()) == teams)
        return;

    // Lay the rows out anew in team order, keeping the figures of teams that are still there.
    QHash<QString, Row> kept;
    for (const Row& r : m_rows)
        if (!kept.contains(r.team))
            kept.insert(r.team, r);
    for (const Row& r : m_rows)
        hand.deleteRecord(r.rec);
    const int fTeamName = sfile.fieldIndex(QStringLiteral("Team"));
    for (int t = 1; t <= teams; ++t) {
        const QString name = sfile.row(t).str(fTeamName);
        // A team without an old row gets a default Row, whose figures are zeros. If 3 teams keep
        // their names and a fourth joins, 3 records are deleted and 4 appended, one of them with
        // zeros.
        const Row old = kept.value(name);
        QList<QPair<QString, QVariant>> values{{QStringLiteral("competitie"), m_league},
                                               {fieldName(Team), name}};
        for (int c = Plyd; c < ColumnCount; ++c)
            values.append({fieldName(Column(c)), old.figures[c]});
        hand.append(values);
    }
    // The rows in memory still carry the numbers of the deleted records, so they are read again.
    readRows();
}

void ManualTable::readRules()
{
    dbf::Table& init = m_db.initfile();
    // Without a row for the league the members keep the values they had, at first 3, 1 and 0
    // points.
    if (m_league == 0 || !m_db.goLeagueRow(m_league))
        return;
    m_punten = init.integer(QStringLiteral("punten"));
    m_puntwin = init.integer(QStringLiteral("puntwin"));
    m_puntgel = init.integer(QStringLiteral("puntgel"));
    m_puntver = init.integer(QStringLiteral("puntver"));
}

bool ManualTable::editable(Column c) const
{
    switch (c) {
    case Team: return false;
    case Plyd: return !calculatePlayed;
    case Point: return !calculatePoints;
    default: return c >= 0 && c < ColumnCount;
    }
}

int ManualTable::pointsFor(const Row& r) const
{
    // When `punten` is 2 the goals scored are the points, and won, drawn and lost do not matter.
    // Otherwise, with 3, 1 and 0 points, 5 won, 2 drawn and 1 lost give 15 + 2 + 0 = 17.
    if (m_punten == 2)
        return r.figures[Scrd];
    return r.figures[Win] * m_puntwin + r.figures[Draw] * m_puntgel + r.figures[Loss] * m_puntver;
}

void ManualTable::setFigure(int row, Column c, int value)
{
    if (row < 0 || row >= rowCount() || c <= Team || c >= ColumnCount)
        return;
    value = std::clamp(value, 0, maximum(c));
    Row& r = m_rows[size_t(row)];
    dbf::Table& hand = m_db.table(kHandmatig);
    QList<QPair<int, QVariant>> values;
    r.figures[c] = value;
    values.append({hand.fieldIndex(fieldName(c)), value});
    // Goals take this path too, since they are the points when `punten` is 2. Typed points or
    // matches played change no other figure.
    if (c != Plyd && c != Point) {
        if (calculatePoints) {
            r.figures[Point] = std::min(pointsFor(r), maximum(Point));
            values.append({hand.fieldIndex(fieldName(Point)), r.figures[Point]});
        }
        if (calculatePlayed) {
            // The sum is cut to what the field holds: 60 won, 30 drawn and 20 lost make 110,
            // stored as 99.
            r.figures[Plyd] = std::min(r.figures[Win] + r.figures[Draw] + r.figures[Loss], maximum(Plyd));
            values.append({hand.fieldIndex(fieldName(Plyd)), r.figures[Plyd]});
        }
    }
    hand.setValues(r.rec, values);
}

ManualTable::Totals ManualTable::totals() const
{
    Totals t;
    for (const Row& r : m_rows) {
        t.won += r.figures[Win];
        t.lost += r.figures[Loss];
        t.goalsFor += r.figures[Scrd];
        t.goalsAgainst += r.figures[Agnst];
    }
    return t;
}

bool ManualTable::check()
{
    // The points rule reads the league's row.
    readRules();
    auto tr = [this](const char* key) { return translate(m_db, QString::fromLatin1(key)); };
    // The first failed test ends the check, so at most one message appears. Without a prompter the
    // result is still returned.
    auto fail = [&](const QString& text) {
        if (m_db.prompter)
            m_db.prompter->message(text, tr("Error"), Prompter::Icon::Stop);
        return false;
    };
    for (const Row& r : m_rows) {
        if (calculatePlayed && r.figures[Plyd] != r.figures[Win] + r.figures[Draw] + r.figures[Loss])
            return fail(tr("The final score is not fully filled in!"));
        if (calculatePoints && r.figures[Point] != pointsFor(r))
            return fail(tr("The total points of") + u' ' + r.team.trimmed() + u' ' + tr("is wrong!"));
    }
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    for (const Row& r : m_rows) {
        played += r.figures[Plyd];
        won += r.figures[Win];
        drawn += r.figures[Draw];
        lost += r.figures[Loss];
        goalsFor += r.figures[Scrd];
        goalsAgainst += r.figures[Agnst];
    }
    // Each match counts for two teams, which is what these sums rest on: a match with a winner
    // adds 2 to played and 1 each to won and lost, a draw adds 2 to drawn.
    if (played % 2 != 0)
        return fail(tr("The total number of matches should be an even number!"));
    if (won != lost)
        return fail(tr("The total matches won should be equal to") + u'\n' + tr("the total matches lost!"));
    if (drawn % 2 != 0)
        return fail(tr("The total number of draws should be an even number!"));
    if (goalsFor != goalsAgainst)
        return fail(tr("The total goals scored should be equal to") + u'\n' + tr("the total goals against!"));
    if (m_db.prompter)
        m_db.prompter->message(tr("Everything is filled in correctly!"), tr("Check"), Prompter::Icon::Information);
    return true;
}
