#pragma once
// The records of the current league over the whole season: the biggest win, the most goals in a
// match, the fastest goal, the teams with the most and the least goals for and against, the best
// and the worst goal balance, and the averages of goals and spectators per match.
//
// Each record is a list that holds every candidate sharing the best value, in the order the
// candidates were visited: one strictly better empties the list and becomes its only entry, an
// equal one is appended, a worse one passed over.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Database;
struct StandingRow;

namespace leaguerecords {

enum Record {
    BiggestWin,
    MostGoalsInMatch,
    FastestGoal,
    MostScored,
    LeastScored,
    MostAgainst,
    LeastAgainst,
    BestBalance,
    WorstBalance,
    kRecords
};

// The caption of each record (English; shown through translate).
QString caption(Record r);

// A list with its running best value.
class RecordList {
public:
    // `higher`: a larger value is better; `start`: the neutral value, or none (the first
    // candidate sets it).
    explicit RecordList(bool higher, std::optional<double> start = std::nullopt)
        : m_higher(higher), m_best(start) {}
    void offer(double value, const QString& entry);
    const QStringList& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

private:
    bool m_higher;
    std::optional<double> m_best;
    QStringList m_entries;
};

struct Records {
    std::array<QStringList, kRecords> lists;
    int countedMatches = 0;
    QString goalsAverage;     // two decimals with the decimal comma; empty without a counted match
    int spectatorsAverage = 0;
};

// Computes every record of the current league (`competities` on it, its table open as `sfile`,
// `initfile` on its settings row) from the total table `rows` in standings order.
Records compute(Database& db, const std::vector<StandingRow>& rows);

}  // namespace leaguerecords
