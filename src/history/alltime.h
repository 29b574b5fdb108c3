#pragma once
// The all-time table: the league tables of every league of both lists that passes the league
// filter, added up per team (by its plain name), folded by the team aliases, the points computed
// afresh by the page's rule, ranked, and written as one page.
#include "history/reportframe.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

namespace alltime {

// "Full points": every figure whole, the running sums rounded (halves up) after each league;
// "Half points": halves kept.
enum class Precision { Full, Half };
// "Fixed points" (the page's Win, Draw and Loss) or "Point per goal" (the goals for).
enum class PointRule { Fixed, PerGoal };

struct Options {
    reportframe::Filters filters;
    Precision precision = Precision::Full;
    PointRule rule = PointRule::Fixed;
    int win = 3;
    int draw = 1;
    int loss = 0;
};

// One row of `cursorl`. Figures that may hold halves are in tenths.
struct Row {
    QString curteam;
    qint64 curaant = 0;
    qint64 curwin = 0;
    qint64 curgel = 0;
    qint64 curver = 0;
    qint64 curpun10 = 0;
    qint64 curvoo10 = 0;
    qint64 curteg10 = 0;
    int curpos = 0;
    qint64 cursaldo10() const { return curvoo10 - curteg10; }
};

// Folds the rows by the alias rows: a row whose name (trimmed, any case) is a further name of an
// alias row and not its first name goes into the row of that first name (the first such alias
// row in `aliasidx` order decides), which is added when missing. A chain is followed to its end;
// a name met again ends it.
void fold(std::vector<Row>& rows, const reportframe::Aliases& aliases);

// The table in its order with positions; the progress run (may be null) follows the walk.
std::vector<Row> compute(Database& db, const Options& options, reportframe::ProgressRun* progress = nullptr);

// The body below the title line.
QStringList body(Database& db, const std::vector<Row>& rows, Precision precision);

// The report behind the page's "League Table" button. Returns the written page, empty when none.
QString report(Database& db, const Options& options, reportframe::Output out);

}  // namespace alltime
