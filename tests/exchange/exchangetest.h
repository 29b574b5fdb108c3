#pragma once
// Helpers of the exchange-file tests: scripted file dialogs, a recording shell, the fixture
// league of golden.c_1, and comparison of a league's rows between two data folders.
#include "base/services.h"
#include "data/database.h"
#include "testdb.h"
#include "fakes.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

// Readable failure output of QString values.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A TestDb with a chooser and a shell.
struct ExchangeDb : testdb::TestDb {
    ScriptedChooser chooser;
    RecordingShell shell;
    ExchangeDb()
    {
        db.chooser = &chooser;
        db.shell = &shell;
    }
};

namespace exchangetest {

QString testData(const QString& name);  // tests/data/exchange/<name>
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);

// The league that golden.c_1 holds (id 7, three teams, every kind of line). Leaves it current.
int buildGoldenLeague(Database& db);

// The id of the list row on which `competities` stands.
int currentId(Database& db);

using Row = QMap<QString, QString>;  // field name (lower case) -> Row::str()
// Every row of league `id` in table t (competitie = id), without the fields in `skip` and
// without `competitie`, stably sorted by `sortFields` (numbers).
QList<Row> leagueRows(const dbf::Table& t, int id, const QStringList& skip = {},
                      const QStringList& sortFields = {"team1", "team2"});
// Every record of a team table by field name.
QList<Row> teamRows(const QString& tablePath);
// Differences between two lists of rows, one line each; empty when equal.
QStringList diff(const QList<Row>& a, const QList<Row>& b);

// Counts of what an import would create, to show that a refused file created nothing.
struct Snapshot {
    QMap<QString, int> counts;
    int idnr = 0;
    QStringList files;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(Database& db);

}  // namespace exchangetest
