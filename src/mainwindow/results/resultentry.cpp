/*
 * Writes and clears match scores in a league table and keeps the results matrix on screen in step.
 * The home team is the record and the away team with the part selects the fields, so a match is
 * checked against the table before anything is written. `confirmInMatrix` and `deleteInMatrix`
 * change the league table first and then put the new text into the matching cell of `cursor1`. An
 * empty return value means that the match or a score was refused and nothing was stored.
 */
#include "resultentry.h"

#include "base/scoretext.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/results/resultsmatrix.h"
#include "platform/dbf/dbf.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace resultentry {

namespace {

// Field indexes of the two scores; a negative index means that the table has no such field.
struct Fields {
    int home = -1;
    int away = -1;
};

// The two result fields of the match, or nothing when the match is not one of the table.
std::optional<Fields> matchFields(const dbf::Table& league, int home, int away, int part)
{
    // The table has one record for each team, so the record count is also the highest team number.
    // With 10 records, 3 against 10 passes, while 3 against 11 and 3 against 3 are refused.
    const int n = league.recCount();
    if (home < 1 || home > n || away < 1 || away > n || home == away || (part != 1 && part != 2))
        return std::nullopt;
    Fields f{league.fieldIndex(matrix::scoreField(away, part, true)),
             league.fieldIndex(matrix::scoreField(away, part, false))};
    if (f.home < 0 || f.away < 0)
        return std::nullopt;
    return f;
}

void putCell(Database& db, int home, int away, const QString& text)
{
    dbf::Table& cursor = db.table(u"cursor1"_s);
    const int field = cursor.fieldIndex(matrix::cursorField(away));
    // A match outside the matrix leaves the cells alone; the result in the league table stands
    // regardless.
    if (field >= 0 && home >= 1 && home <= cursor.recCount())
        cursor.setValues(home, {{field, text}});
}

}  // namespace

// Zero and the maximum itself are both accepted.
bool validScore(double value, int uitslagen)
{
    return std::isfinite(value) && value >= 0 && value <= scoretext::maximum(uitslagen);
}

std::optional<Scores> storeResult(dbf::Table& league, int home, int away, int part, double homeValue,
                                  double awayValue, int uitslagen, Form form)
{
    // All tests come before the write, so either both scores are stored or neither. The returned
    // texts are the ones written.
    const std::optional<Fields> f = matchFields(league, home, away, part);
    if (!f || !validScore(homeValue, uitslagen) || !validScore(awayValue, uitslagen))
        return std::nullopt;
    const auto text = [&](double v) {
        return form == Form::RightAligned ? scoretext::formatExtra(v, uitslagen) : scoretext::format(v, uitslagen);
    };
    const Scores s{text(homeValue), text(awayValue)};
    league.setValues(home, {{f->home, s.home}, {f->away, s.away}});
    return s;
}

std::optional<Scores> storeHalftime(dbf::Table& league, int home, int away, int part, double homeValue,
                                    double awayValue, int uitslagen)
{
    // `matchFields` serves purely as a check here; the half-time fields are looked up by their own
    // names below.
    if (!matchFields(league, home, away, part) || !validScore(homeValue, uitslagen) ||
        !validScore(awayValue, uitslagen))
        return std::nullopt;
    const QPair<QString, QString> names = tabledefs::scoreFields(away, part == 2, true);
    const int fh = league.fieldIndex(names.first);
    const int fa = league.fieldIndex(names.second);
    if (fh < 0 || fa < 0)
        return std::nullopt;
    const Scores s{scoretext::format(homeValue, uitslagen), scoretext::format(awayValue, uitslagen)};
    league.setValues(home, {{fh, s.home}, {fa, s.away}});
    return s;
}

// Blanks the two result fields and leaves the half-time fields as they are.
bool clearResult(dbf::Table& league, int home, int away, int part)
{
    const std::optional<Fields> f = matchFields(league, home, away, part);
    if (!f)
        return false;
    league.setValues(home, {{f->home, QString()}, {f->away, QString()}});
    return true;
}

// Prefers the value now in the league's settings row over the one the matrix was built with, and
// moves `initfile` to that row.
int resultMode(Database& db, const matrix::Matrix& m)
{
    if (!db.goLeagueRow(m.leagueId))
        return m.settings.uitslagen;
    return db.initfile().integer(u"uitslagen"_s);
}

std::optional<QString> confirmInMatrix(Database& db, const matrix::Matrix& m, int home, int away, int part,
                                       double homeValue, double awayValue)
{
    if (!m.hasLeague)
        return std::nullopt;
    const std::optional<Scores> s = storeResult(db.sfile(), home, away, part, homeValue, awayValue,
                                                resultMode(db, m));
    if (!s)
        return std::nullopt;
    const QString text = matrix::cellText(s->home, s->away, nullptr, m.rules);
    putCell(db, home, away, text);
    return text;
}

std::optional<QString> deleteInMatrix(Database& db, const matrix::Matrix& m, int home, int away, int part)
{
    if (!m.hasLeague || !clearResult(db.sfile(), home, away, part))
        return std::nullopt;
    // Made after the scores are cleared, so the cell shows the match as unplayed.
    const QString text = matrix::unplayedText(db, m, home, away, part);
    putCell(db, home, away, text);
    return text;
}

}  // namespace resultentry
