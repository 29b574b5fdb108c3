#pragma once
// Storing and clearing the result of a scheduled match in a league's team table: the one write
// of a result, which the Results page calls and every other screen that enters results is to call.
//
// The match of team h at home against team a lies in record h: in the first part of the
// schedule the home score in T(2a-1) and the away score in T(2a), in the second part in
// T(2a+49) and T(2a+50). The half-time twins (suffix R) are written only by storeHalftime: a
// stored half-time score stays when the result is confirmed again or cleared.

#include <QString>

#include <optional>

class Database;
namespace dbf {
class Table;
}
namespace matrix {
struct Matrix;
}

namespace resultentry {

// The two score texts as they are stored.
struct Scores {
    QString home;
    QString away;
    bool operator==(const Scores&) const = default;
};

// Whether `value` is a score the result mode allows: whole goals 0 to 200, half points 0 to 9.
bool validScore(double value, int uitslagen);

// How a score text is laid out: as base/scoretext writes it, or (the results per round) a
// whole-goal score right-aligned in the field's three characters ("  7").
enum class Form { Plain, RightAligned };

// Writes the result into record `home` of `league` (a league's team table, such as `sfile`),
// each value encoded by the result mode `uitslagen` as base/scoretext writes it (1 whole goals
// "0" .. "200", 2 half points "4,5", "4"). Nothing is written, and nothing returned, when a team number is not a record of
// the table, the two are equal, `part` is not 1 or 2, or a value is not a score of the mode.
std::optional<Scores> storeResult(dbf::Table& league, int home, int away, int part, double homeValue,
                                  double awayValue, int uitslagen, Form form = Form::Plain);

// The same for the half-time score: written into the match's two half-time twins (suffix R).
std::optional<Scores> storeHalftime(dbf::Table& league, int home, int away, int part, double homeValue,
                                    double awayValue, int uitslagen);

// Blanks the two result fields of the match (the half-time score stays). False, with nothing
// written, for the same wrong team numbers or part as above.
bool clearResult(dbf::Table& league, int home, int away, int part);

// The result mode `uitslagen` of the league of the matrix: from its settings row, else what the
// matrix read when it was built.
int resultMode(Database& db, const matrix::Matrix& m);

// The Results page's "Confirm result": stores the result in `sfile` and puts its text into the
// match's cell of `cursor1`. Returns the cell text, or nothing when nothing was stored.
std::optional<QString> confirmInMatrix(Database& db, const matrix::Matrix& m, int home, int away, int part,
                                       double homeValue, double awayValue);

// The Results page's "Delete result": clears the result in `sfile` and gives the cell of
// `cursor1` the text of a match without a result, as the next build of the matrix would.
// Returns that text, or nothing when nothing was cleared.
std::optional<QString> deleteInMatrix(Database& db, const matrix::Matrix& m, int home, int away, int part);

}  // namespace resultentry
