#pragma once
// A data folder with every table open as at start, and scripted outside services.
#include "base/services.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"
#include "scriptedprompter.h"
#include "testdb.h"
#include "fakes.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

class CommonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        db.chooser = &chooser;
        db.clock = &clock;
        db.dateFormat = QStringLiteral("dd/MM/yyyy");
    }

    // initfile on its program-wide row.
    dbf::Table& global()
    {
        db.goProgramRow();
        return db.initfile();
    }

    QString path(const QString& name) const { return QDir(t.dataDir).filePath(name); }

    testdb::TestDb t;
    Database& db = t.db;
    ScriptedPrompter& prompter = t.prompter;
    ScriptedChooser chooser;
    FixedClock clock;
};
