#pragma once
// Every table of the data store in one place: fields in order with type and width, index tags
// with their key expressions, the name and slot under which it is open, the order and filter it
// has while open, and the rows it is seeded with.
//
// Code refers to these definitions rather than retyping table layouts:
//   tabledefs::details().fields, tabledefs::dreg().openName, tabledefs::teamTableSchema(18) ...
#include "platform/dbf/dbf.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

namespace tabledefs {

// Field values as the engine's append() and replace() take them.
using Values = QList<QPair<QString, QVariant>>;

struct TableDef {
    QString file;        // file name without ".dbf": "detailsreg"
    QString openName;    // name it is open under: "dreg"
    int slot = 0;        // fixed slot while open
    dbf::Schema fields;
    QList<dbf::TagDef> tags;
    QString order;       // order set at start; empty: record order
    std::function<bool(const dbf::Row&)> filter;  // filter set at start; empty: none

    QString fileName() const { return file + QStringLiteral(".dbf"); }
    const dbf::TagDef* tag(const QString& name) const;
    const dbf::FieldDef* field(const QString& name) const;  // case-insensitive
};

// The shared tables, each open for the whole run.
const TableDef& details();      // slot 3
const TableDef& arbiters();     // slot 4
const TableDef& dreg();         // slot 5, file detailsreg.dbf
const TableDef& initfile();     // slot 6
const TableDef& spelers();      // slot 7
const TableDef& srtdet();       // slot 8
const TableDef& schema();       // slot 9
const TableDef& clubs();        // slot 10
const TableDef& detailsspe();   // slot 11
const TableDef& media();        // slot 12
const TableDef& handmatig();    // slot 13
const TableDef& extra();        // slot 14
const TableDef& landen();       // slot 15
const TableDef& posities();     // slot 16
const TableDef& bijzonder();    // slot 17
const TableDef& talen();        // slot 18
const TableDef& srtwedstr();    // slot 19
const TableDef& aliassen();     // slot 20
const TableDef& schemas();      // slot 21
const TableDef& trainers();     // slot 22

// The league lists: the active list competities.dbf and the archive archief.dbf, same layout,
// no tags. Whichever is shown is open in slot 1 under the name "competities".
const TableDef& competities();
const TableDef& archief();
// The placeholder in slot 2 while no league is open (file dummy.dbf, open as "sfile").
const TableDef& dummy();

// Every table above, in slot order (competities first, then dummy, then slots 3..22).
const QList<const TableDef*>& all();
// The definition by file name or open name (case-insensitive); null when none.
const TableDef* find(const QString& name);

inline constexpr int kSlotLeagueList = 1;
inline constexpr int kSlotLeague = 2;
inline const QString kLeagueOpenName = QStringLiteral("sfile");
inline const QString kLeagueListOpenName = QStringLiteral("competities");

// --- A league's team table <nId>.dbf ----------------------------------------------------
inline constexpr int kMinTeams = 2;
inline constexpr int kMaxTeams = 24;
// The fields of a new team table of n teams, 7 + 8n of them: Team, Sortteam, T1, T1R, ...,
// T(2n), T(2n)R, logo, mindering, schemanr, myteam, aanvang, T51, T51R, ..., T(50+2n)R.
dbf::Schema teamTableSchema(int n);
// The eight result fields of team number k (added when a league grows to k teams):
// T(2k-1), T(2k-1)R, T(2k), T(2k)R, T(2k+49), T(2k+49)R, T(2k+50), T(2k+50)R.
dbf::Schema teamResultFields(int k);
// Name of result field number k: "T7", or "T7R" for its half-time twin.
QString resultField(int k, bool halfTime = false);
// The home and away score fields, in the home team's record, of its match against `opponent`
// in the first part of the schedule or (secondPart) in the second.
QPair<QString, QString> scoreFields(int opponent, bool secondPart, bool halfTime = false);

// --- Keys ----------------------------------------------------------------------------------
// The match key of details, detailsreg, detailsspe and media: league id (8) + team1 (2) + team2 (2).
QString matchKey(int competitie, int team1, int team2);
// A league's settings row in initfile (tag initidx).
QString initKey(int competitie);
// The row of league `competitie`'s extra match `teller` in the table `extra` (tag extratel), 0
// when there is none. Found past any filter: the Results page keeps one on the current league's
// extra matches, and readers of other leagues must still find theirs.
int extraMatchRecord(const dbf::Table& extra, int competitie, int teller);

// --- Seeds and defaults -------------------------------------------------------------------
// A colour as the tables store it: R + 256*G + 65536*B.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr int kNoClubColour = rgb(240, 240, 240);

// The colours of the program-wide settings row, each stored as rgb().
struct ProgramColours {
    int kleuracht;   // accents: empty matrix cells, points column
    int kleurkop;    // headers
    int kleursel;    // selection
    int kampioen;    // champion places
    int promotie;    // promotion places
    int nacomp;      // play-off places
    int degradatie;  // relegation places
    int kleurperio;  // period winners, caption of the shown tab
};
// Those a new program-wide row starts with; screens use them while the row is missing.
inline constexpr ProgramColours kNewRowColours{rgb(204, 204, 204), rgb(162, 187, 97), rgb(201, 186, 83),
                                               rgb(201, 106, 83),  rgb(225, 173, 161), rgb(168, 198, 218),
                                               rgb(97, 151, 187),  rgb(192, 0, 0)};
// Those "Reset colors" gives.
inline constexpr ProgramColours kResetColours{rgb(204, 204, 204), rgb(161, 169, 86), rgb(226, 158, 109),
                                              rgb(118, 144, 57),  rgb(161, 169, 86), rgb(226, 158, 109),
                                              rgb(212, 115, 47),  rgb(212, 115, 47)};

// The eight event kinds of a new srtdet table, in their fixed record order.
QList<Values> srtdetSeed();
// The twelve built-in schedule templates of a new schemas table ("KNVB", 2, 4, ..., 24 teams).
QList<Values> schemasSeed();
// The program-wide settings row of a new initfile (competitie 0), but for the style sheet and
// the program version, which the start-up fills in.
Values programRowDefaults();

// What a program-wide row that lacks a column added by a later version gets in every row.
inline constexpr int kDefaultGraphback1 = rgb(231, 218, 126);
inline constexpr int kDefaultGraphback2 = rgb(175, 157, 81);

}  // namespace tabledefs
