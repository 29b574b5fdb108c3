#pragma once
// A player's career over every league of both lists: the figures of the Persons sub-page
// (`statistics`) with the player's events and line-up entries behind them (`curstat`), and the
// history per season that the player's window shows (`spelstat`): per league the teams played
// for and the totals (`curstat2`), and the events with their match, result and running score.
//
// A row belongs to the player when its `speler` is the player's name exactly (capitals
// counting, trailing blanks ignored). Rows of extra matches count only while the program-wide
// `inclextmat` is 1. Nothing here writes a table.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Database;

namespace careers {

// One event or line-up entry of the player (`curstat`).
struct Row {
    int aWed = 0;          // the league id
    QString compnaam;      // the id right-aligned in 10; after spelstat the league's name
    QDate datum;           // an event's match date; invalid for a line-up entry or a match without details
    int team1 = 0, team2 = 0;  // the match key's team numbers (team2 0: an extra match)
    QString thuis, uit;    // the numbers right-aligned in 10; after spelstat the team names
    QString uitslag;       // an event's running score; after spelstat the result, the running score in brackets
    QString minuut;        // " 45", " 90+3"; empty for a line-up entry
    int thuisuit = 0;      // the player's side: 1 home, 2 away
    int soort = 0;         // the event code (careerrows::Code); 0 for a line-up entry
    // Line-up entries only.
    bool lineUp = false;   // a line-up entry, not an event
    bool played = false;   // vanmin and totmin not both 0
    int strafmin = 0;
    int cijfer = 0;        // the rating in tenths
};

// The figures of the Persons sub-page.
struct Figures {
    int played = 0, lineUps = 0;  // matches played; entries in the line-up, played or not
    int goals = 0;                // A and F
    int ownGoals = 0;             // B
    int penalties = 0;            // F
    int penaltiesMissed = 0;      // D
    int yellowCards = 0;          // C
    int kindG = 0, kindH = 0;
    int redCards = 0;             // E
    int timePenalties = 0;        // strafmin over every line-up entry
    int averageTenths = 0;        // the rating sum over the matches played, unrated ones included
};

// The figures' texts in the order of the page's tool tips: "Matches" (played/line-ups),
// "Goals", "Own goals", "Penalties", "Penalties missed", "Yellow cards", "1st Extra field",
// "2nd Extra field", "Red cards", "Time penalties", "Average valuation" ("3,5").
inline constexpr int kFigures = 11;
std::array<QString, kFigures> figureTexts(const Figures& f);

struct Career {
    QString naam;              // the player's name, trailing blanks cut
    Figures figures;
    std::vector<Row> curstat;  // events in the order of the name tag, then the line-up entries
};

// `statistics` for the player `naam`: the events through the tag on the lower-cased player
// name, the line-up entries from the whole line-up table. Leaves `initfile` on the program-wide
// row; moves no other table and sets no order or filter.
Career statistics(Database& db, const QString& naam);

// One league of the player's history (`curstat2`).
struct League {
    int aWed = 0;
    QString compnaam;         // the league's name (the id text when it is in neither list)
    int doelpunt = 0;         // goals: codes 1 and 3
    int strafschop = 0;       // penalties scored: 3
    int geel = 0, halfgeel = 0, rood = 0, ssmis = 0, eigendp = 0, extrakol = 0;
    QStringList teamList;     // the player's teams in the league, in the order met
    QString teams;            // the name, " (", the teams joined by ", ", ")", cut at 90
    int cijfer = 0;           // the average rating in tenths over the league's matches played
    int awed = 0;             // matches played
    int straf = 0;            // time penalties
};

struct History {
    std::vector<Row> curstat;     // every row resolved, in the order of curs1idx (league name, date, minute)
    std::vector<League> curstat2; // one per league id, in the order of the league name
    // The events (code above 0) of league row `league` of curstat2, in the order of curstat.
    std::vector<const Row*> eventsOf(size_t league) const;
};

// `spelstat`: resolves the career's rows (team names, results, running scores, league names)
// and totals them per league. The list open as `competities`, its pointer and `sfile` stay as
// they were; `extra` keeps its order and restriction. The career itself is left as it is, so
// the window can be opened on it again.
History spelstat(Database& db, const Career& career);

}  // namespace careers
