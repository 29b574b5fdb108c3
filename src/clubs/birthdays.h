#pragma once
// The birthdays of the players: the selection the dialog's grid shows (by week or month of the
// date of birth, or every player with one) and the page of next birthdays in a date range.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;

namespace dbf {
class Row;
}

namespace birthdays {

// The week of a date within its year: weeks begin on Sunday and week 1 is the week that holds
// 1 January (1..54; 31 December of a leap year that starts on a Saturday is in week 54).
int weekNumber(const QDate& d);
inline constexpr int kLastWeek = 54;

struct Selection {
    enum Kind { Week, Month, All };
    Kind kind = Month;
    int week = 1;
    int month = 1;  // January = 1
};
// Whether a player born on `geboorte` passes the selection (never without a date of birth).
bool passes(const Selection& s, const QDate& geboorte);
// The filter of `spelers` for the selection.
std::function<bool(const dbf::Row&)> filter(const Selection& s);

// The next birthday on or after `today`; one born on 29 February has it on 28 February in a year
// without 29 February.
QDate nextBirthday(const QDate& geboorte, const QDate& today);

// A row of `curjaar`.
struct Row {
    QString jnaam;
    QString jteam;
    QDate jgeboorte;
    QDate jdatum;
    int leeftijd = 0;
};
// Every player of the register (its filter set aside, in its current order) whose next birthday
// lies from `from` to `to` (texts in the program's date format: a From that is no date sets no
// lower bound, a To that is no date lists nobody), ordered by next birthday or, with `byName`, by
// name compared by character code; equal keys keep the register's order. The register's filter
// is `selection` afterwards (none when it is empty).
QList<Row> curjaar(Database& db, const QString& from, const QString& to, bool byName,
                   const std::function<bool(const dbf::Row&)>& selection = {});

struct Columns {
    bool team = true;
    bool dateOfBirth = true;
    bool age = true;
};
// The lines between the page's head and foot.
QStringList body(Database& db, const QList<Row>& rows, const Columns& show);

// `uitvoer`: the dialog "HTML file:" proposing the translation of "Birthdays" with the extension
// in the export folder, the page written there (printhtml 3: then opened in the browser);
// `db.aBestanden` becomes the written path. Returns it, empty when nothing was written.
QString uitvoer(Database& db, const QList<Row>& rows, const Columns& show, int printhtml);

}  // namespace birthdays
