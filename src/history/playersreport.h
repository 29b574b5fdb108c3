#pragma once
// The players report: every player of the line-ups in `detailsspe` with his matches played and
// not played, minutes, penalty minutes and average rating, under the page's filters.
#include "history/reportframe.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

namespace playersreport {

// The page's "Order by" list, in list order.
enum class Order { Played = 0, NotPlayed = 1, Minutes = 2, PenaltyMinutes = 3, Valuation = 4 };

// One row of `cursorl`.
struct Row {
    QString curteam;  // the player's name as written in the line-up
    qint64 nwed = 0;
    qint64 nform = 0;
    qint64 nmin = 0;
    qint64 nstraf = 0;
    qint64 ncijf10 = 0;  // the sum of ratings in tenths, then the average rounded to one decimal
};

// The rows in the chosen order (ties by name, by character code).
std::vector<Row> compute(Database& db, const reportframe::Filters& filters, Order order,
                         reportframe::ProgressRun* progress = nullptr);

QStringList body(Database& db, const std::vector<Row>& rows);

QString report(Database& db, const reportframe::Filters& filters, Order order, reportframe::Output out);

}  // namespace playersreport
