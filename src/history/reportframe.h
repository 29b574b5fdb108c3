#pragma once
// The frame that every History report runs in, without a window: the word filters on league and
// team names, the team aliases, the walk over both league lists with its progress bar, the
// lookup of a league by its id with the team of an event or line-up row, the league table of a
// walked league, and the one output step that writes the report's page.
//
//   reportframe::Filters f{reportframe::WordFilter(u"eredivisie"_s), {}};
//   reportframe::ProgressRun progress(db, translate(db, "Calculating..."));
//   reportframe::walk(db, f.league, [&](const leaguewalk::League& l, const dbf::Table& teams) {
//       const LeagueTableResult t = reportframe::leagueTable(db, l, teams);
//       ...
//   });
//   progress.done();
//   reportframe::output(db, names, rows.empty(), body, reportframe::Output::CreateAndOpen);
//
// A walk or lookup leaves the open list, its pointer, `sfile` and `nAantalTeams` as it found
// them, on every path (leaguewalk::ListGuard).
#include "data/leaguewalk.h"
#include "mainwindow/leaguetable/leaguetable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Database;

namespace dbf {
class Table;
}

namespace reportframe {

// --- Word test --------------------------------------------------------------------------------

enum class WordMode { And, Or };

// The blank-separated words of a filter text, none empty.
QStringList words(const QString& filter);

// A filter text and its mode ("And": every word contained, "Or": at least one), case ignored,
// plain substring containment. A text without words filters nothing: every name passes.
class WordFilter {
public:
    WordFilter() = default;
    explicit WordFilter(const QString& text, WordMode mode = WordMode::And);

    bool isEmpty() const { return m_words.isEmpty(); }
    bool passes(const QString& text) const;
    const QString& text() const { return m_text; }
    WordMode mode() const { return m_mode; }

private:
    QString m_text;
    WordMode m_mode = WordMode::And;
    QStringList m_words;  // lower case
};

bool wordTest(const QString& filter, WordMode mode, const QString& text);

// The page's two filters: "League contains text" and "Team contains text", each with its mode.
struct Filters {
    WordFilter league;
    WordFilter team;
    bool isEmpty() const { return league.isEmpty() && team.isEmpty(); }
};

// --- Team aliases -----------------------------------------------------------------------------

inline constexpr int kAliasNames = 5;
using AliasRow = std::array<QString, kAliasNames>;  // naam1 .. naam5, trailing blanks cut

// The rows of `aliassen` in the order of `aliasidx`, read once.
class Aliases {
public:
    Aliases() = default;
    explicit Aliases(Database& db);

    const std::vector<AliasRow>& rows() const { return m_rows; }
    // The alias set of a name: the five names of the last row that holds it (a name of the row,
    // trimmed and lower-cased, equal to the name treated the same way; an empty name is held by
    // no row), else the name five times.
    AliasRow set(const QString& name) const;
    // The last row holding the name, or -1.
    int lastRowHolding(const QString& name) const;

private:
    std::vector<AliasRow> m_rows;
    QHash<QString, int> m_lastRow;  // trimmed lower-cased name -> last row holding it
};

// A name trimmed at both ends and lower-cased, as aliases are compared.
QString aliasKey(const QString& name);

// The team test: one of the five names of the team's alias set passes the word filter. An empty
// filter passes every team.
bool teamTest(const Aliases& aliases, const WordFilter& filter, const QString& team);

// --- Progress ---------------------------------------------------------------------------------

// The progress window of one report run (Database::progress; silent without one): opened with
// the title, advanced by percent, completed with "Done" by done() (or, when the run ends
// otherwise, on destruction).
class ProgressRun {
public:
    ProgressRun(Database& db, const QString& title);
    ~ProgressRun();
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    void update(int percent);
    // Advances for item k (1-based) of n over the span [from, to], only when the percent moves.
    void step(qint64 k, qint64 n, int from = 0, int to = 100);
    void done();

private:
    Database& m_db;
    int m_last = -1;
    bool m_done = false;
};

// The part of the bar a walk fills: its open list the first half, the other list the second.
struct ProgressSpan {
    int from = 0;
    int to = 100;
};

// --- League walk ------------------------------------------------------------------------------

using LeagueVisit = std::function<void(const leaguewalk::League&, const dbf::Table& teams)>;

// Every league of the open list, then of the other list, that passes the league filter (on its
// name `cNaam`), handed to `visit` with its team table open read-only. The bar advances with
// every league, passing or not. State as leaguewalk::walk leaves it.
void walk(Database& db, const WordFilter& league, const LeagueVisit& visit,
          ProgressRun* progress = nullptr, ProgressSpan span = {});

// The team names `Team` of a team table in record order (trailing blanks cut).
QStringList teamNames(const dbf::Table& teams);

// Every distinct team name of every league of both lists (trailing blanks cut, compared
// exactly), sorted by character code: the page's "All teams".
QStringList allTeamNames(Database& db);

// The league table of a walked league over all its matches (a hand-entered league: its entered
// rows), in the League Table's ranking; neither `cursor2` nor the current league is touched.
LeagueTableResult leagueTable(Database& db, const leaguewalk::League& league, const dbf::Table& teams);

// --- League lookup by id ----------------------------------------------------------------------

// The leagues of the active list `competities.dbf`, then those of the archive `archief.dbf`,
// found by `nId` (the active list first); read from the files once.
class LeagueLookup {
public:
    explicit LeagueLookup(Database& db);

    struct League {
        int id = 0;
        QString name;
        bool archived = false;
    };
    // Null for an id in neither list.
    const League* find(int id) const;

    // The team of an event or line-up row of league `id`: side 1 the home team (record team1),
    // side 2 the away team (record team2, or team2 - 25 in the second part of the schedule).
    // Nothing when the league is in neither list, its table is missing, or the number is out of
    // range for it. The team tables are read when first needed.
    std::optional<QString> teamOf(int id, int team1, int team2, int side);
    // The team names of league `id` (empty when it is unknown or has no table).
    const QStringList& teams(int id);

private:
    Database& m_db;
    QHash<int, League> m_leagues;
    QHash<int, QStringList> m_teams;
};

// The team record of side `side` of a match row: team1 for 1, else team2 with 25 taken off when
// it is beyond the number of teams n. 0 when the record is out of range or the side is neither.
int teamRecord(int team1, int team2, int side, int n);

// Whether match rows (events, line-ups) count under the page's filters: with both filter texts
// empty every row counts; otherwise the row's league must be in one of the lists and pass the
// league filter, and with a team filter the team of the row must pass the team test. The answer
// is kept per league and team.
class RowFilter {
public:
    RowFilter(Database& db, const Filters& filters);
    ~RowFilter();
    bool passes(int leagueId, int team1, int team2, int side);
    // The same for a row of an extra match (second team number 0): its team is the extra
    // match's team name of that side in `extra` (found by league and number `teller`).
    bool passesExtra(int leagueId, int teller, int side);

private:
    Database& m_db;
    Filters m_filters;
    std::optional<LeagueLookup> m_lookup;
    Aliases m_aliases;
    QHash<int, std::vector<signed char>> m_teamPasses;  // league -> per record: 1 passes, 0 not
    bool leaguePasses(int leagueId);  // the league test, once per league
    QHash<int, bool> m_leaguePasses;
};

// --- Report output ----------------------------------------------------------------------------

// The entries of the page's "Output" list, in list order.
enum class Output { CreateAndOpen = 0, CreateAndUpload = 1, CreateOnly = 2 };

struct ReportNames {
    QString name;          // proposed file name, without extension (cleaned by proposedFileName)
    QString pageTitle;     // the title line (entity-encoded when written)
    QString messageTitle;  // title of "No results found!"
};

// A name made fit to propose as a file name: blanks become "_" and each of / \ : * ? < > | and
// the double quote "-".
QString cleanFileName(const QString& name);
// The report's name, cleaned, "." and the extension (`extensie`, "html" when empty).
QString proposedFileName(Database& db, const ReportNames& names);

// The whole page: head, the title line (a `kop` span with the encoded page title and "<br>"),
// the body lines, foot.
QStringList page(Database& db, const QString& pageTitle, const QStringList& body);

// The output step. With no rows: "No results found!" (exclamation, the message title), nothing
// written. Otherwise the dialog "HTML file:" proposes the name in the export folder; cancelled,
// nothing happens; the chosen folder keeps its case, the file name is lower-cased and the page is
// written whole through QSaveFile (an existing file is replaced only by a complete new one).
// `aBestanden` becomes the written path; then the page is opened, uploaded into `ftpdir`, or
// left. Returns the written path, empty when nothing was written.
QString output(Database& db, const ReportNames& names, bool noRows, const QStringList& body, Output out);

// Numbers as the reports write them: whole without leading blanks; tenths with one decimal after
// a decimal comma ("12,5", "12,0", "-0,5").
QString whole(qint64 v);
QString tenthsText(qint64 tenths);
// Tenths rounded to a whole number, halves away from zero.
qint64 roundTenths(qint64 tenths);

}  // namespace reportframe
