#pragma once
// A run context with a scripted prompter, file dialogs, shell and clock for the quick schedule
// and the editors of the style sheet and the HTML fragments.
#include "fakes.h"
#include "testdb.h"

#include "platform/dbf/dbf.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quicktest {

class QuickTest : public ::testing::Test {
protected:
    QuickTest()
    {
        db().chooser = &chooser;
        db().shell = &shell;
        db().clock = &clock;
    }
    Database& db() { return t.db; }
    dbf::Table& program()
    {
        db().goProgramRow();
        return db().initfile();
    }
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = t.tmp.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    testdb::TestDb t;
    ScriptedChooser chooser;
    RecordingShell shell;
    FixedClock clock{QDate(2024, 3, 12)};
};

}  // namespace quicktest
