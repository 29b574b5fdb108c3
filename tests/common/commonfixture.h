#pragma once
// A data folder with the tables the shared services read, and scripted outside services.
#include "common/services.h"
#include "data/database.h"
#include "platform/dbf/dbf.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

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
        ASSERT_TRUE(dir.isValid());
        db.dbpad = dir.path();
        db.startDir = dir.path();
        QDir(dir.path()).mkpath(QStringLiteral("teams"));
        using dbf::FieldDef;
        using dbf::KeyPart;
        make(QStringLiteral("talen"), 18, {FieldDef::C("engels", 100), FieldDef::C("mytaal", 100)},
             {{"taalidx", {KeyPart::asIs("engels")}}});
        make(QStringLiteral("initfile"), 6,
             {FieldDef::N("competitie", 8), FieldDef::M("stylesheet"), FieldDef::N("ssextern", 1),
              FieldDef::C("bespad", 100), FieldDef::M("begintag"), FieldDef::M("eindtag"),
              FieldDef::N("graphback1", 10), FieldDef::N("graphback2", 10), FieldDef::N("datumvorm", 1)},
             {{"initidx", {KeyPart::num("competitie", 8)}}});
        // A league row before the program-wide row: the order, not the record number, finds it.
        db.initfile().append({{"competitie", 7}, {"ssextern", 1}});
        db.initfile().append({{"competitie", 0}, {"ssextern", 0}, {"datumvorm", 1},
                              {"graphback1", 231 + 256 * 218 + 65536 * 126},
                              {"graphback2", 175 + 256 * 157 + 65536 * 81}});
        make(QStringLiteral("clubs"), 10, {FieldDef::C("naam", 30), FieldDef::C("website", 100)},
             {{"clubnaam", {KeyPart::lower("naam")}}});
        make(QStringLiteral("landen"), 15, {FieldDef::C("land", 20)}, {{"landidx", {KeyPart::asIs("land")}}});
        make(QStringLiteral("posities"), 16, {FieldDef::C("positie", 20)}, {{"posidx", {KeyPart::asIs("positie")}}});
        make(QStringLiteral("bijzonder"), 17, {FieldDef::C("heden", 3), FieldDef::C("omschrijv", 30)},
             {{"bijzidx", {KeyPart::asIs("heden")}}});
        make(QStringLiteral("srtwedstr"), 19, {FieldDef::C("soortweds", 20)},
             {{"srtwedidx", {KeyPart::asIs("soortweds")}}});
        make(QStringLiteral("competities"), 1, {FieldDef::C("cNaam", 60), FieldDef::N("nId", 8)}, {});
        db.prompter = &prompter;
        db.chooser = &chooser;
        db.clock = &clock;
    }

    void make(const QString& name, int slot, const dbf::Schema& schema, const QList<dbf::TagDef>& tags)
    {
        auto t = dbf::Table::create(db.tablePath(name), schema);
        for (const dbf::TagDef& tag : tags)
            t->addTag(tag);
        if (!tags.isEmpty())
            t->setOrder(tags.first().name);
        db.putTable(name, std::move(t), slot);
    }

    dbf::Table& global()
    {
        dbf::Table& t = db.initfile();
        t.setOrder(QStringLiteral("initidx"));
        t.goTop();
        return t;
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    Database db;
    ScriptedPrompter prompter;
    ScriptedChooser chooser;
    FixedClock clock;
};
