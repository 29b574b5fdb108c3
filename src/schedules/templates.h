#pragma once
// The user's own schedule templates (`wedstrijdschemas`): reading and checking a
// semicolon-separated template file (round;home;away per line), storing it under the lowest
// free number from 50 to 99, and deleting an own template that no league uses.

#include "data/schedule.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

namespace templates {

constexpr int kFirstOwn = 50;
constexpr int kLastOwn = 99;
constexpr int kMaxLine = 8192;

// A template file as read and checked.
struct FileCheck {
    QList<ScheduleRow> rows;  // round, home slot, away slot in file order (nSchema 0)
    int error = 0;            // 0 when every check passed; else the number of the last one failed
    int teams = 0;            // h, the different home numbers
    int rounds = 0;           // r, the different round numbers
    bool ok() const { return error == 0; }
};
FileCheck checkText(const QByteArray& text);
// Reads the file; a file that cannot be read gives error 1 and no rows.
FileCheck checkFile(const QString& path);

// The requirements message of a file that failed, its title ("Error (n)") and text.
QString errorTitle(Database& db, int error);
QString requirementsText(Database& db);

// The lowest own number no template carries; 0 when all fifty are taken.
int freeNumber(Database& db);

// "Import": stores the rows under the lowest free number with the name; the number, or 0 after
// the maximum message.
int importTemplate(Database& db, const QString& name, const FileCheck& file);

// The leagues of both lists whose settings row names the template, the other list first.
QStringList leaguesUsing(Database& db, int nSchema);
// The in-use message: the first league, and the number of the others.
QString inUseText(Database& db, const QStringList& leagues);

// Deleting a template (the right click): the refusals, the question, then the rows. True when
// it was deleted.
bool deleteTemplate(Database& db, int nSchema);

// A template's rows in the order of its round, stored order within a round.
QList<ScheduleRow> templateRows(Database& db, int nSchema);

}  // namespace templates
