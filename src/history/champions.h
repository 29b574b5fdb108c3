#pragma once
// The champions (the leader of each league's table over all matches) and the own teams (every
// team marked `myteam` with its position), over every league of both lists.
#include "history/reportframe.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

namespace champions {

enum class Kind { Champions, MyTeams };
// The page's "Order by" list, in list order.
enum class Order { Result = 0, League = 1 };

// One row of `cursorl`; every figure whole (a half-point league's rounded away from zero).
struct Row {
    QString curcomp;
    QString curteam;  // the team's name with " (*)" after it where its points were corrected
    qint64 curaant = 0;
    qint64 curwin = 0;
    qint64 curgel = 0;
    qint64 curver = 0;
    qint64 curpun = 0;
    qint64 curvoo = 0;
    qint64 curteg = 0;
    qint64 cursaldo = 0;
    int curpos = 0;
};

// The rows in the chosen order. The team filter is the plain word test on the name as shown.
std::vector<Row> compute(Database& db, Kind kind, const reportframe::Filters& filters, Order order,
                         reportframe::ProgressRun* progress = nullptr);

QStringList body(Database& db, Kind kind, const std::vector<Row>& rows);

// The report's file name, page title and message title.
reportframe::ReportNames names(Database& db, Kind kind);

QString report(Database& db, Kind kind, const reportframe::Filters& filters, Order order,
               reportframe::Output out);

}  // namespace champions
