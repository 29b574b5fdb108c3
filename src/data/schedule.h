#pragma once
// Match-schedule templates: the built-in round robins and their application to a league.
#include "platform/dbf/dbf.h"

#include <QList>

class Database;

// Restores a table's order when it goes out of scope (used while walking the schedule tables).
class KeepOrder {
public:
    explicit KeepOrder(dbf::Table& t) : m_t(t), m_order(t.order()) {}
    ~KeepOrder()
    {
        try {
            if (m_t.order() != m_order)
                m_t.setOrder(m_order);
        } catch (...) {
        }
    }
private:
    dbf::Table& m_t;
    QString m_order;
};

struct ScheduleRow {
    int nSchema = 0;  // template number
    int nDag = 0;     // round
    int nThuis = 0;   // home slot
    int nUit = 0;     // away slot
    bool operator==(const ScheduleRow&) const = default;
};

// The built-in round robin over s slots (s even, 2..24): s-1 rounds of s/2 rows, every slot
// playing once a round and every pair of slots meeting once.
QList<ScheduleRow> builtInSchedule(int s);
// Appends the built-in templates for 2, 4, ..., 24 slots (1,222 rows) to `schema`.
void generateBuiltInSchedules(dbf::Table& schema);

// Applies the current league's template to its match rows: numbers the teams' slots 1..n,
// raises a template number below n to n (n + 1 for an odd n), makes a `details` row for every
// ordered pair in both parts of the schedule and writes each pairing's round for up to four
// meetings. Expects the league's team table open as `sfile`, `competities` on the league and
// db.nAantalTeams set; leaves `initfile` on the league's settings row.
void schemastart(Database& db);
