// Settings and club tables of earlier versions; the settings applied at start.
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "storetest.h"
#include "testdb.h"

#include <gtest/gtest.h>

using namespace tabledefs;
using storetest::Start;

TEST(Upgrades, AnOldSettingsTableGetsTheNewFieldsWithTheirValuesInEveryRow)
{
    Start s;
    const QString data = s.useDataFolder();
    // The old layout is derived from the current definition: six fields are missing, three memo
    // fields are plain character fields of 100, and ftpport is only four digits wide.
    dbf::Schema old = storetest::without(initfile().fields,
                                         {"lastupdchk", "versie", "graphback1", "graphback2", "datumvorm", "mybackgrn3"});
    for (const char* memo : {"begintag", "htmltags", "eindtag"})
        old = storetest::with(old, dbf::FieldDef::C(memo, 100));
    old = storetest::with(old, dbf::FieldDef::N("ftpport", 4));
    {
        // The inner block ends the life of this table object before run() opens the same file.
        auto t = dbf::Table::create(data + "/initfile.dbf", old);
        t->append({{"competitie", 0}, {"puntwin", 2}, {"begintag", QString("<div class=\"top\">Mijn club</div>")},
                   {"eindtag", QString("<p>eind</p>")}, {"ftpport", 2121}, {"buttontext", 1}, {"mylang", 1}});
        t->append({{"competitie", 5}, {"puntwin", 3}, {"kolom", 30}});
    }
    // The upgrade must pass without a single message to the user, so an empty prompter is part of
    // the result.
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();

    dbf::Table& t = s.db.initfile();
    for (const char* f : {"lastupdchk", "versie", "graphback1", "graphback2", "datumvorm", "mybackgrn3"})
        EXPECT_TRUE(t.hasField(f)) << f;
    for (const char* memo : {"begintag", "htmltags", "eindtag"})
        EXPECT_EQ(t.fields().at(t.fieldIndex(memo)).type, dbf::FieldType::Memo) << memo;
    // Four digits end at 9999, while port numbers go up to 65535, so the field has to grow to
    // five.
    const dbf::FieldDef port = t.fields().at(t.fieldIndex("ftpport"));
    EXPECT_EQ(port.width, 5);
    EXPECT_EQ(port.decimals, 0);
    ASSERT_EQ(t.recCount(), 2);
    // The second row is checked as well, because a fill that touched only the settings row would
    // leave it without these defaults.
    for (int rec : {1, 2}) {
        const dbf::Row r = t.row(rec);
        EXPECT_EQ(r.integer("graphback1"), rgb(231, 218, 126));
        EXPECT_EQ(r.integer("graphback2"), rgb(175, 157, 81));
        EXPECT_EQ(r.integer("datumvorm"), 1);
    }
    EXPECT_EQ(t.row(1).str("begintag"), "<div class=\"top\">Mijn club</div>");
    EXPECT_EQ(t.row(1).str("eindtag"), "<p>eind</p>");
    EXPECT_EQ(t.row(1).integer("ftpport"), 2121);
    EXPECT_EQ(t.row(2).integer("kolom"), 30);
    // No stored version: the layout rule resets the compact layout.
    EXPECT_EQ(t.row(1).integer("buttontext"), 0);
    // mylang 1 comes from the first row, and the date format follows from the datumvorm 1 that the
    // upgrade itself filled in.
    EXPECT_EQ(s.db.mijntaal, 1);
    EXPECT_EQ(s.db.dateFormat, "dd/MM/yyyy");

    // A port above 9999 fits now, and the next start leaves the table as it is.
    t.go(1);
    t.replace("ftpport", 65000);
    s.db.closeAll();
    // The bytes are taken with all tables closed, and comparing them covers the header too, so a
    // needless second rewrite that changed anything would show.
    const QByteArray bytes = storetest::fileBytes(data + "/initfile.dbf");
    ASSERT_TRUE(s.run());
    EXPECT_EQ(storetest::fileBytes(data + "/initfile.dbf"), bytes);
    // integer() on the table reads the current record, so the table must stand on the settings row
    // first.
    ASSERT_TRUE(s.db.goProgramRow());
    EXPECT_EQ(s.db.initfile().integer("ftpport"), 65000);
}

TEST(Upgrades, AnOldClubTableGetsItsThreeColoursAsNoColour)
{
    Start s;
    const QString data = s.useDataFolder();
    {
        auto t = dbf::Table::create(data + "/clubs.dbf", storetest::without(clubs().fields, {"kleur1", "kleur2", "kleur3"}));
        t->append({{"naam", QString("Ajax")}, {"plaats", QString("Amsterdam")}});
        t->append({{"naam", QString("PSV")}});
    }
    ASSERT_TRUE(s.run());
    dbf::Table& c = s.db.table("clubs");
    // The lower-case key finds the row stored as "Ajax", so seeking still works after the fields
    // were added.
    ASSERT_TRUE(c.seek("ajax"));
    EXPECT_EQ(c.str("plaats"), "Amsterdam");
    // The expected number packs 240 into each of three bytes: 240 + 61440 + 15728640 = 15790320.
    for (int rec : {1, 2})
        for (const char* f : {"kleur1", "kleur2", "kleur3"})
            EXPECT_EQ(c.row(rec).integer(f), 240 + 256 * 240 + 65536 * 240) << f;
    // Only the missing ones are added.
    c.go(1);
    // 255 differs from the fill value, so a start that filled the colours again would be noticed.
    c.replace("kleur2", 255);
    s.db.closeAll();
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.db.table("clubs").row(1).integer("kleur2"), 255);
}

TEST(ProgramSettings, VersionRuleDateFormatAndLanguage)
{
    testdb::TestDb t;
    // buttontext is the value expected after the start. Each case stores 1, so a 0 means that the
    // layout was reset.
    struct Case {
        const char* versie;
        int datumvorm;
        int mylang;
        int buttontext;
        const char* format;
    };
    // The reset ends between 4.3.9 and 4.4.0. Version parts count as numbers: as text, 4.10.0
    // would sort before 4.4.0 and wrongly lose its layout.
    const Case cases[] = {
        {"4.3.9", 1, 0, 0, "dd/MM/yyyy"},
        {"4.4.0", 2, 1, 1, "yyyy/MM/dd"},
        {"4.10.0", 3, 0, 1, "MM/dd/yyyy"},
        {"", 1, 0, 0, "dd/MM/yyyy"},
        {" 4.4 ", 7, 1, 1, "yyyy/MM/dd"},  // any other format keeps the order set at start
        {"3.99.999", 1, 0, 0, "dd/MM/yyyy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versie);
        ASSERT_TRUE(t.db.goProgramRow());
        t.db.initfile().replace({{"versie", QString(c.versie)}, {"datumvorm", c.datumvorm},
                                 {"mylang", c.mylang}, {"buttontext", 1}});
        // Gives each case the same format beforehand, so that no result carries over from the case
        // before it.
        t.db.dateFormat = "yyyy/MM/dd";
        ASSERT_TRUE(t.restart());
        ASSERT_TRUE(t.db.goProgramRow());
        EXPECT_EQ(t.db.initfile().integer("buttontext"), c.buttontext);
        EXPECT_EQ(t.db.dateFormat, c.format);
        EXPECT_EQ(t.db.mijntaal, c.mylang);
    }
}

TEST(ProgramSettings, VersionNumbers)
{
    EXPECT_EQ(tablestore::versionNumber("4.4.0"), 4004000);
    // Each part gets three digits: 4 * 1000000 + 12 * 1000 + 3 = 4012003.
    EXPECT_EQ(tablestore::versionNumber("4.12.3"), 4012003);
    // An empty part counts as 0 and keeps its place, so the parts after it do not move up.
    EXPECT_EQ(tablestore::versionNumber("4..0"), 4000000);
    EXPECT_EQ(tablestore::versionNumber(" 4.3.9 "), 4003009);
    // Only the leading digits of a part count: "4a" gives 4, "3b" gives 3 and "x" gives 0.
    EXPECT_EQ(tablestore::versionNumber("4a.3b.x"), 4003000);
    EXPECT_EQ(tablestore::versionNumber("5"), 5000000);
    EXPECT_EQ(tablestore::versionNumber(""), 0);
}
