#pragma once
// The web page of one team's player statistics (`uitvoer1`): the players of `curspel` in the
// order the sub-page shows them, with their matches, events, penalty minutes, rating and
// minutes, under the team's and the league's names, in the program's page frame.

#include <QString>
#include <QStringList>

class Database;

namespace teamhtml {

// The columns of kinds G and H are on the page while their kinds have names.
struct Kinds {
    bool g = false;
    bool h = false;
    // From the event kinds' names in `srtdet` (records 7 and 8).
    static Kinds ofEventKinds(Database& db);
};

// The proposed file name of a team's page, without extension: the trimmed name with blanks
// turned into "_" and each of / \ : * ? < > | and the double quote into "-".
QString proposedName(const QString& team);

// The body of the page (between the frame's head and foot) for team `team` of the league named
// `league`, from `curspel` in its current order.
QStringList body(Database& db, const QString& team, const QString& league, const Kinds& kinds);

// `uitvoer1`: the dialog "HTML file:" proposing the team's page in the export folder, the page
// written there (printhtml 2: then opened in the browser) and its path made the only entry of
// `aBestanden`. Returns that path; empty when nothing was written.
QString uitvoer1(Database& db, const QString& team, const Kinds& kinds, int printhtml);

}  // namespace teamhtml
