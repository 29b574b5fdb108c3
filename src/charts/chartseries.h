#pragma once
// The numbers behind the League chart: for up to three teams of the current league and one of
// eight subjects, the series table the chart draws (`gfx1final` for the running and total
// subjects, `gfx2final` for the per-period ones), counted from the results in `sfile`, the match
// rows in `details` and the match events in `dreg`; with the texts, names, colours and markers
// of the drawing. Nothing here writes a table or touches a widget.

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Database;

namespace chartseries {

inline constexpr int kSubjects = 8;
inline constexpr int kSeries = 3;
inline constexpr int kBounds = 5;
inline constexpr int kPeriods = 6;
inline constexpr int kBoundLimit = 999;  // a bound above it lies beyond every minute
inline constexpr int kDepth = 22;        // the depth of the "3D" kinds when ticked

// Where colour numbers drawn at random come from; tests give a repeatable one.
class ColourSource {
public:
    virtual ~ColourSource() = default;
    // A whole number drawn uniformly from lo to hi, both included.
    virtual int between(int lo, int hi) = 0;
};
// The system's random generator.
std::unique_ptr<ColourSource> systemColours();

// A colour number R + 256*G + 65536*B as a colour.
QColor colourOf(int number);

// --- Subjects and kinds ----------------------------------------------------------------------

// The English texts of subject s (1..8): its list entry, the chart's subtitle and X-axis caption.
QString subjectText(int s);
QString subjectSubtitle(int s);
QString subjectAxis(int s);
// The subjects counted per period of the match (6, 7, 8): they show the bounds.
inline bool perPeriod(int subject) { return subject >= 6; }

// The chart kinds by number (5..14), their English entry texts and what they draw.
QString kindText(int kind);
// Kinds 7 and 12 draw the one series chosen in the row list, each point in its own colour.
inline bool oneSeries(int kind) { return kind == 7 || kind == 12; }
// Kinds 5, 6 and 11 are drawn with the depth.
inline bool withDepth(int kind) { return kind == 5 || kind == 6 || kind == 11; }
// The kinds offered for subject s, in list order.
std::vector<int> kindsOf(int subject);
// The kind chosen after a change of subject: the one of `newKinds` whose entry text is
// `shownText`, else the first.
int keptKind(const std::vector<int>& newKinds, const QString& shownText,
             const std::function<QString(int)>& textOf);

// --- Period bounds -------------------------------------------------------------------------

struct Bounds {
    std::array<int, kBounds> value{15, 30, 45, 60, 75};
    std::array<int, kBounds> lower{0, 1, 2, 3, 4};      // the spinners' lower limits
    std::array<int, kBounds> upper{};                    // 0: no upper limit; else kBoundLimit
    std::array<bool, kBounds> enabled{true, true, true, true, true};
};

// Bound k (1..5) of a match of `speeltijd` minutes: k times a sixth of it rounded, halves away
// from 0.
std::array<int, kBounds> defaultBounds(int speeltijd);
// The period (1..6) of minute m.
int periodOf(int m, const std::array<int, kBounds>& bounds);

// --- Team boxes ----------------------------------------------------------------------------

// The teams boxes 1, 2, 3 show at the start (team numbers; 0: the box stays without a team),
// from the own-team flags of the teams in record order (`myteam[k-1]` for team k).
std::array<int, kSeries> defaultTeams(const std::vector<int>& myteam);

// --- Series ----------------------------------------------------------------------------------

// What the sub-page has chosen.
struct Choices {
    int subject = 1;
    std::array<int, kSeries> teams{};       // team numbers in boxes 1..3; 0 none
    bool box3Enabled = true;                // more than 2 teams
    std::array<bool, kSeries> shown{true, true, true};  // series 2 and 3 ticked (series 1 always)
    std::array<int, kBounds> bounds{15, 30, 45, 60, 75};
};

// One match of a team (`gfx1`): its result from the team's side and the keys of its order.
struct Gfx1Row {
    int curuitslag = 0;  // 0 loss, 1 draw, 2 win
    int curronde = 1;
    QDate curdatum;
};

// The played matches of team t in counting order (`cgfxidx`: date, round, result; ties as
// collected: home matches before away ones, first part before second).
std::vector<Gfx1Row> gfx1(Database& db, int t);

// The period counters of one series (`gfx2`).
using Gfx2Row = std::array<int, kPeriods>;
// Goals for (subject 6) or against (subject 7) team t per period of their minute.
Gfx2Row goalsPerPeriod(Database& db, int t, bool against, const std::array<int, kBounds>& bounds);
// Won matches of team t per period of the deciding goal's time.
Gfx2Row wonPerPeriod(Database& db, int t, const std::array<int, kBounds>& bounds);

// A row of the series table.
struct SeriesRow {
    std::array<int, kSeries> chart{};  // Chart1, Chart2, Chart3
    QString legend;
    bool detach = false;
    int color = 0;
    QString dadosX;
    bool hideSlice = false;
};

// All that the chart is drawn from.
struct Drawing {
    std::vector<SeriesRow> rows;             // gfx1final or gfx2final
    QString title;                           // the league's name
    QString subtitle;
    QColor subtitleColour;
    QString xAxis;
    QString yAxis;
    std::array<QString, kSeries> names;      // empty for a series not shown
    std::array<int, kSeries> colours{};      // colour numbers
    std::array<bool, kSeries> built{};       // which series were computed
};

// The number of rounds R of the current league (from its settings row, current in `initfile`).
int rounds(Database& db);

// The builder of the chosen subject: maaklijn, maaklijn2 or maaklijn3 (below).
Drawing build(Database& db, const Choices& c, const std::array<int, kSeries>& kleur, ColourSource& random);

// --- Pictures --------------------------------------------------------------------------------

// The proposed file of a saved picture: `bespad` + the cleaned, lower-cased league name + "_" +
// the subject's number + ".png".
QString proposedPicture(const QString& bespad, const QString& cNaam, int subject);

}  // namespace chartseries

// `spinnerz`: keeps the bounds ascending after a change, up to the limit 999 (see Bounds).
void spinnerz(chartseries::Bounds& b);

// `maaklijn` (subjects 1 to 5), `maaklijn2` (6 and 7), `maaklijn3` (8): the drawing of the
// current league (`competities` on it, `sfile` its table, `initfile` on its settings row).
// `kleur` holds the series' club colours (-1: none, then one is drawn at random); `random` gives
// the random colours of the rows and series.
chartseries::Drawing maaklijn(Database& db, const chartseries::Choices& c,
                              const std::array<int, chartseries::kSeries>& kleur, chartseries::ColourSource& random);
chartseries::Drawing maaklijn2(Database& db, const chartseries::Choices& c,
                               const std::array<int, chartseries::kSeries>& kleur, chartseries::ColourSource& random);
chartseries::Drawing maaklijn3(Database& db, const chartseries::Choices& c,
                               const std::array<int, chartseries::kSeries>& kleur, chartseries::ColourSource& random);
