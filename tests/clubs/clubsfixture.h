/*
 * Gives the club tests a database whose file dialogs, shell and clock are replaced by scripted
 * ones held in the fixture, with helpers that add clubs, write and read files and list the club
 * names. The constructor hooks the replacements in before a test body runs, so a dialog built on
 * db() meets them from the start. The clock stands at 10 March 2024 until a test sets another day.
 */
#pragma once
// A run context with a scripted prompter, file dialogs and shell, and the clubs register.
#include "fakes.h"
#include "testdb.h"

#include "base/datetext.h"
#include "clubs/clubregister.h"
#include "platform/dbf/dbf.h"

#include <QFile>

#include <gtest/gtest.h>

namespace clubstest {

class ClubsTest : public ::testing::Test {
protected:
    ClubsTest()
    {
        db().chooser = &chooser;
        db().shell = &shell;
        db().clock = &clock;
    }
    Database& db() { return t.db; }
    dbf::Table& clubs() { return db().table("clubs"); }
    // A club with its three colours (RGB(240,240,240) means none).
    int club(const QString& naam, int k1 = clubregister::kNoColour, int k2 = clubregister::kNoColour,
             int k3 = clubregister::kNoColour)
    {
        return clubs().append({{"naam", naam}, {"kleur1", k1}, {"kleur2", k2}, {"kleur3", k3}});
    }
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = t.tmp.filePath(name);
        QFile f(path);
        // ASSERT_TRUE needs a void function, so a failed open is recorded here and the path is
        // still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads the same as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList names()
    {
        QStringList out;
        for (const auto& c : clubregister::chooser(db()))
            out << c.naam;
        return out;
    }

    testdb::TestDb t;
    ScriptedChooser chooser;
    RecordingShell shell;
    FixedClock clock{QDate(2024, 3, 10)};
};

}  // namespace clubstest
