#pragma once
// Date texts by the date format `datumvorm`: 1 day/month/year (the default), 2 year/month/day,
// 3 month/day/year; four-digit years and "/" between the parts. League files keep their own
// fixed form (data/fixedtext.h).

#include <QDate>
#include <QString>

class Database;

namespace datetext {

constexpr int kDayMonthYear = 1;
constexpr int kYearMonthDay = 2;
constexpr int kMonthDayYear = 3;

bool isKnown(int datumvorm);
// The QDate::toString pattern of a format ("dd/MM/yyyy", "yyyy/MM/dd", "MM/dd/yyyy"); empty for
// a number that is no format.
QString pattern(int datumvorm);
// The format's entry in the settings list ("DD/MM/YYYY", "YYYY/MM/DD", "MM/DD/YYYY").
QString name(int datumvorm);

// The full date ("07/03/2024"); a number that is no format writes day/month/year. Empty for an
// empty date.
QString longText(const QDate& d, int datumvorm);
// The date without its year, five characters: day/month in format 1, month/day in 2 and 3.
QString shortText(const QDate& d, int datumvorm);
// A typed date in the format, single-digit days and months allowed ("7/3/2024"); an invalid
// date for a text that is none.
QDate parse(const QString& text, int datumvorm);

// The program's date format now: the one applied at start and switched by the settings.
int programFormat(const Database& db);
// The program's date order applied at once (start-up, the settings list); false, and nothing
// changed, for a number that is no format.
bool applyProgramFormat(Database& db, int datumvorm);
// longText and parse in the program's date format.
QString longText(const Database& db, const QDate& d);
QDate parse(const Database& db, const QString& text);

}  // namespace datetext
