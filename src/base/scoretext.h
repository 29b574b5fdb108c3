#pragma once
// Score texts: the one codec for the result fields of a league's team table, the scores of
// extra matches and the result columns of league files. A score is text of at most three
// characters; blank means not played.
//   whole-goal leagues (`uitslagen` 1): "0" to "200";
//   half-point leagues (`uitslagen` 2): "0" to "9" in half steps with a decimal comma
//   ("4,5"; "4" for 4.0).
// Extra matches and the results entered per round of a whole-goal league store the number
// right-aligned in three characters ("  3", " 12"); everywhere else a score is stored without
// blanks.

#include <QString>
#include <QStringView>

#include <optional>

namespace scoretext {

constexpr int kWholeGoals = 1;   // `uitslagen` of a whole-goal league
constexpr int kHalfPoints = 2;   // `uitslagen` of a half-point league
constexpr int kWidth = 3;        // every score field is C(3)
constexpr int kMaxGoals = 200;
constexpr int kMaxHalfPoints = 9;

bool halfPoints(int uitslagen);
// The highest score and the step of a result mode (200 and 1, or 9 and 0.5).
double maximum(int uitslagen);
double step(int uitslagen);

// The stored text of a score: the value taken to the nearest step of the mode and held within
// 0 and the maximum (the input controls bound what is typed, so this changes no typed value).
QString format(double value, int uitslagen);
// The same as an extra match and the results per round store it: in a whole-goal league
// right-aligned in three characters.
QString formatExtra(double value, int uitslagen);

bool isBlank(QStringView text);
// Whether a stored text is blank or a score of the mode; blanks around it are allowed (the
// right-aligned form of extra matches). "4,0" is read as 4 in a half-point league.
bool isValid(QStringView text, int uitslagen);
// The value of a score text of the mode; nothing for a blank text or one that is no score of
// the mode.
std::optional<double> parse(QStringView text, int uitslagen);

// A stored score read by value, as the program reads a number held as text: leading blanks,
// an optional sign, digits and an optional decimal comma (or point) with its decimals, in
// tenths rounded; whatever follows is ignored and a text without digits reads 0.
int tenths(QStringView text);
double value(QStringView text);

}  // namespace scoretext
