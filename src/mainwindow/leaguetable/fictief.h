#pragma once
// The hand-typed league table of a league kept by hand (`soortcomp` 2): its rows in
// `handmatig`, the figures typed into them, the calculated points and matches played, the
// column totals and the consistency check. The dialog `fictief` shows and edits it.

#include <QString>

#include <vector>

class Database;

class ManualTable {
public:
    enum Column { Team, Plyd, Win, Draw, Loss, Point, Scrd, Agnst, ColumnCount };

    struct Row {
        int rec = 0;  // record in `handmatig`
        QString team;
        int figures[ColumnCount] = {};  // by column; Team unused
    };

    struct Totals {
        int won = 0;
        int lost = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
    };

    // Opens the current league's rows (the league under the pointer of `competities`, its team
    // table open as `sfile`). When their number differs from the number of teams, the rows
    // are laid out anew in team order: a team keeps the figures of the row with its name, a
    // new team gets a row of zeros, and the rows of teams that are gone are deleted.
    explicit ManualTable(Database& db);

    int leagueId() const { return m_league; }
    int rowCount() const { return int(m_rows.size()); }
    const Row& row(int i) const { return m_rows[size_t(i)]; }
    int figure(int row, Column c) const { return m_rows[size_t(row)].figures[c]; }

    bool calculatePoints = false;       // "Calculate points"
    bool calculatePlayed = true;        // "Calculate matches played"

    // Whether a column takes typing under the current check boxes.
    bool editable(Column c) const;

    // A figure typed into a cell: stored at once. A figure typed into "Win", "Draw", "Loss",
    // "Scrd" or "Agnst" also sets the points and the matches played while their check box is
    // ticked; "Plyd" and "Point" are stored as typed.
    void setFigure(int row, Column c, int value);

    // The points rule of the league: won x `puntwin` + drawn x `puntgel` + lost x `puntver`,
    // or the goals scored in a point-per-goal league.
    int pointsFor(const Row& r) const;

    Totals totals() const;

    // Runs the check and reports its outcome through the prompter; changes nothing.
    // Returns true when everything is filled in correctly.
    bool check();

    // The largest figure a column holds (its field's width).
    static int maximum(Column c);
    static QString fieldName(Column c);

private:
    void readRules();

    Database& m_db;
    int m_league = 0;
    int m_punten = 1;
    int m_puntwin = 3;
    int m_puntgel = 1;
    int m_puntver = 0;
    std::vector<Row> m_rows;
};
