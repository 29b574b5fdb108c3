#pragma once
// A data folder with every table open as at start, and scripted outside services.
#include "base/services.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"
#include "scriptedprompter.h"
#include "testdb.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

class ScriptedChooser : public FileChooser {
public:
    QStringList files;  // answers of the next open/save dialogs, in order ("" cancels)
    QStringList captions, proposed;
    QString openFile(const QString& caption, const QString&, const QString&) override
    {
        captions << caption;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFile(const QString& caption, const QString& p, const QString&) override
    {
        captions << caption;
        proposed << p;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString folder(const QString&, const QString&) override { return {}; }
};

class FixedClock : public Clock {
public:
    QDate day{2024, 3, 10};
    QDate today() const override { return day; }
    QDateTime now() const override { return QDateTime(day, QTime(12, 0)); }
};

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
        tablestore::goProgramRow(db);
        return db.initfile();
    }

    QString path(const QString& name) const { return QDir(t.dataDir).filePath(name); }

    testdb::TestDb t;
    Database& db = t.db;
    ScriptedPrompter& prompter = t.prompter;
    ScriptedChooser chooser;
    FixedClock clock;
};
