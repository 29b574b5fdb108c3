#pragma once
// The player rankings across leagues: the events of one kind in every match event of `dreg`,
// counted per player name, under the page's league and team filters.
#include "history/reportframe.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

namespace histrank {

// One row of `cursorl`: the player's name as written in the event and the count in tenths
// (halves only in the yellow-card ranking).
struct Row {
    QString curteam;
    qint64 caant10 = 0;
    QString curaantc() const;  // "2,5"; "3" when the decimal is 0
};

// The event kinds counted for `nLijst` (1 to 8) and the one counted as a half (empty: none).
struct Counted {
    QStringList whole;
    QString half;
};
Counted countedKinds(int nLijst);

// The ranking: count descending, then the name by character code. Events of extra matches never
// count; with a filter text set, an event whose league is in neither list does not either.
std::vector<Row> compute(Database& db, int nLijst, const reportframe::Filters& filters,
                         reportframe::ProgressRun* progress = nullptr);

// The title: the plural name of `srtdet` record nLijst.
QString title(Database& db, int nLijst);

QStringList body(Database& db, const std::vector<Row>& rows);

}  // namespace histrank

// The report behind the page's kind buttons. Returns the written page, empty when none.
QString histstat(Database& db, int nLijst, const reportframe::Filters& filters, reportframe::Output out);
