#pragma once
// The Extremities report: records over every league of both lists, for each event kind the
// leagues with the most and the fewest events (in total and per match), the matches with the most
// events and goals, the biggest wins and losses, and the players with the most events of a kind
// in one league. `extremen.ini` chooses which of the 54 records are listed.
//
// The report reads the active list first and the archive second (the archive alone with "Archive
// only"), whichever of them is open, and leaves the open list, its pointer, `sfile` and
// `nAantalTeams` as they were; `initfile` ends on its program-wide row.
#include "extremities/extremenini.h"
#include "history/reportframe.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class Database;

namespace extremities {

// Counts per kind in kind order: goals, own goals, penalties, penalties missed, yellow cards,
// red cards, kind G, kind H (index position - 1).
using Counts = std::array<int, extremenini::kKinds>;

// One league read (`hiscomp`).
struct Hiscomp {
    QString compnaam;
    int wed = 0;
    Counts count{};
    std::array<double, extremenini::kKinds> average{};  // count per match, two decimals
};

// One counted match (`hiswed`); count[0] is unused (the goals are doelv and doelt).
struct Hiswed {
    QString compnaam, team1, team2;
    int doelv = 0, doelt = 0, doelvpt = 0, doelvmt = 0;
    Counts count{};
};

// One player in one league (`hisspel`); count[0] holds events A and F.
struct Hisspel {
    QString naam, compnaam;
    Counts count{};
};

// One row of the page (`hisover`), cut to its widths 30, 50, 80 and 10.
struct Hisover {
    QString soort, wat, wie, aantal;
    bool operator==(const Hisover&) const = default;
};

struct Filters {
    std::function<bool(const QString&)> league;  // the league test; empty passes every league
    std::function<bool(const QString&)> team;    // the team test; empty: no team filter
    bool archiveOnly = false;
};

struct Report {
    std::vector<Hiscomp> hiscomp;
    std::vector<Hiswed> hiswed;
    std::vector<Hisspel> hisspel;
    std::vector<Hisover> hisover;
};

// Which of the working tables a selection needs.
bool countsEvents(const extremenini::Flags& flags);
bool collectsMatches(const extremenini::Flags& flags);

// Reads the leagues and lists the chosen records. The progress window ("Calculating
// extremities...") runs over the leagues to read and is completed with "Done".
Report compute(Database& db, const extremenini::Flags& flags, const Filters& filters);

// The page's table, the lines after its title line: a heading row per group, one row per record.
QStringList body(const std::vector<Hisover>& rows);

// The History page's "Extremities": the records chosen in `extremen.ini` (with the file holding
// no "1": "No selection is made.", and nothing else), computed under the page's league and team
// filters, written as the page "Extremities" by the report frame's output step. Returns the
// written path; empty when nothing was written.
QString extremitiesReport(Database& db, const reportframe::Filters& filters, bool archiveOnly,
                          reportframe::Output out);

}  // namespace extremities
