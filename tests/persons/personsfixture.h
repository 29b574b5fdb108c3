/*
 * Sets up the shared test base: a test database whose file dialogs are answered by a scripted
 * chooser, with short ways to append persons and read back what a register shows. Each helper
 * appends through the table itself, so rows go in without the checks and questions of the add
 * functions. A test fills the registers, runs the code under test, then compares shown() or
 * texts() with the expected lists.
 */
#pragma once
// A data folder with the three registers for the tests of the Persons sub-page's logic, with
// scripted questions and file dialogs.
#include "data/database.h"
#include "fakes.h"
#include "persons/persons.h"
#include "testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument lookup and uses it to print a QString as quoted text in a
// failed comparison.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace personstest {

using persons::Register;

class PersonsTest : public ::testing::Test {
protected:
    PersonsTest() { t.db.chooser = &chooser; }

    testdb::TestDb t;
    ScriptedChooser chooser;
    Database& db() { return t.db; }
    dbf::Table& players() { return t.db.table("spelers"); }
    dbf::Table& referees() { return t.db.table("arbiters"); }
    dbf::Table& managers() { return t.db.table("trainers"); }

    int player(const QString& club, const QString& name, int actief = 1, const QDate& born = {})
    {
        return players().append({{"club", club}, {"naam", name}, {"actief", actief}, {"geboorte", born}});
    }
    int referee(const QString& name, int actief = 1) { return referees().append({{"naam", name}, {"actief", actief}}); }
    int manager(const QString& club, const QString& name, int actief = 1)
    {
        return managers().append({{"club", club}, {"naam", name}, {"actief", actief}});
    }

    // The names (players and managers "club/name") the table shows now, in its order.
    static QStringList shown(const dbf::Table& table)
    {
        // records() follows the table's current filter and order, so set both before calling.
        QStringList out;
        const bool club = table.hasField("club");
        for (int rec : table.records())
            out << (club ? table.row(rec).str("club") + "/" : QString()) + table.row(rec).str("naam");
        return out;
    }
    // ASSERT_TRUE needs a void function and returns only from here: the calling test goes on after
    // a failed open.
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("jpg");
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : t.prompter.messages)
            out << m.text;
        return out;
    }
};

}  // namespace personstest
