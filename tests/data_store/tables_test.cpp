// The tables of the data store as the start-up leaves them: layouts, tags, slots, seeds.
#include "buildinfo.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "storetest.h"
#include "testdb.h"
#include "testutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tabledefs;

namespace {

// Compares the tables left by the start-up with the definitions in tabledefs, once through the
// open database and once through dbfread, a Python package that shares no code with the program's
// own reader and writer. Further tests pin the team table's layout, the event kinds hidden by a
// filter, the search for the program row and the removal of deleted rows at a restart. FieldType
// values are the type letters of the file format, so typeName can be compared directly with what
// dbfread reports.
QString typeName(dbf::FieldType t) { return QString(QChar(char(t))); }

// Every table (dbfread's view): fields and, for the small ones, the records.
QJsonObject readWithDbfread(const QString& folder)
{
    // Records are passed on for tables of at most 20 rows; a longer one gives its count and an
    // empty list, so a check on its rows would find nothing. Strict cp1252 decoding makes the
    // script fail on a byte it can't decode instead of replacing it, and default=str turns dates
    // into text for JSON.
    const char* script = R"(
import sys, os, json, glob, dbfread
out = {}
for p in sorted(glob.glob(os.path.join(sys.argv[1], '*.dbf'))):
    t = dbfread.DBF(p, encoding='cp1252', char_decode_errors='strict', load=True)
    name = os.path.basename(p)[:-4]
    recs = [dict(r) for r in t.records] if len(t.records) <= 20 else []
    out[name] = {'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
                 'count': len(t.records), 'records': recs}
print(json.dumps(out, default=str))
)";
    QString out;
    const int rc = testutil::runPython(QString::fromLatin1(script), {folder}, &out);
    // EXPECT is used because ASSERT can't be used in a function that returns a value. If the
    // script fails, its output is shown and the caller goes on with whatever could be parsed,
    // possibly an empty object.
    EXPECT_EQ(rc, 0) << out.toStdString();
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

}  // namespace

TEST(Tables, EveryTableIsOpenInItsSlotWithItsLayoutOrderAndFilter)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    EXPECT_TRUE(t.prompter.messages.isEmpty()) << t.prompter.lastText().toStdString();
    for (const TableDef* def : all()) {
        // The archive has a definition and a file but no open table after a start, so it would
        // fail the checks below; it is looked at separately at the end.
        if (def == &archief())
            continue;
        SCOPED_TRACE(def->file.toStdString());
        ASSERT_TRUE(t.db.isOpen(def->openName));
        dbf::Table& table = t.db.table(def->openName);
        // Compares addresses: the slot number and the open name must lead to the same table
        // object, not to two openings of one file.
        EXPECT_EQ(&t.db.slot(def->slot), &table);
        EXPECT_EQ(table.fields(), def->fields);
        EXPECT_FALSE(table.isExclusive());
        for (const dbf::TagDef& tag : def->tags)
            EXPECT_TRUE(table.hasTag(tag.name)) << tag.name.toStdString();
        EXPECT_EQ(table.order().toLower(), def->order.toLower());
        // Tells only whether a filter is set, not which rows it lets through.
        EXPECT_EQ(table.hasFilter(), bool(def->filter));
    }
    // The archive exists but is closed; the active list is open in slot 1.
    EXPECT_TRUE(tablestore::tableExists(t.db, "archief"));
    EXPECT_FALSE(t.db.isOpen("archief"));
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(t.db.slot(2).path(), t.db.tablePath("dummy"));
    EXPECT_EQ(t.db.dreg().order(), "regidx");
}

TEST(Tables, FilesReadBackByAnIndependentReaderMatchTheDefinitions)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    // Another process reads the files next, so the tables are closed first and nothing still has
    // to be written or is held open.
    t.db.closeAll();

    const QJsonObject files = readWithDbfread(t.dataDir);
    QList<QPair<QString, dbf::Schema>> expected;
    for (const TableDef* def : all())
        expected.append({def->file, def->fields});
    // A league's own table is named after its id and has no entry in all(), so it is added by
    // hand, with the schema for its three teams.
    expected.append({QString::number(id), teamTableSchema(3)});
    for (const auto& [file, schema] : expected) {
        SCOPED_TRACE(file.toStdString());
        const QJsonArray fields = files.value(file).toObject().value("fields").toArray();
        // Has to be an ASSERT, because the loop indexes both lists by position.
        ASSERT_EQ(fields.size(), schema.size());
        for (int i = 0; i < schema.size(); ++i) {
            const QJsonArray f = fields[i].toArray();
            EXPECT_EQ(f[0].toString().toLower(), schema[i].name.toLower());
            EXPECT_EQ(f[1].toString(), typeName(schema[i].type));
            // For the other types just the name and the letter are compared.
            if (schema[i].type == dbf::FieldType::Character || schema[i].type == dbf::FieldType::Numeric) {
                EXPECT_EQ(f[2].toInt(), schema[i].width) << schema[i].name.toStdString();
                EXPECT_EQ(f[3].toInt(), schema[i].decimals) << schema[i].name.toStdString();
            }
        }
    }

    auto records = [&](const char* file) { return files.value(file).toObject().value("records").toArray(); };
    // The sum of s(s - 1)/2 over the even sizes 2 to 24: 1 + 6 + 15 + 28 + 45 + 66 + 91 + 120 +
    // 153 + 190 + 231 + 276 = 1222. The twelve sizes give the twelve rows of "schemas".
    EXPECT_EQ(files.value("schema").toObject().value("count").toInt(), 1222);
    EXPECT_EQ(files.value("schemas").toObject().value("count").toInt(), 12);

    // The eight event kinds in their fixed record order.
    const QJsonArray kinds = records("srtdet");
    ASSERT_EQ(kinds.size(), 8);
    const QList<Values> seed = srtdetSeed();
    // The record order is not alphabetical: D is record 6, after F. Rows are also addressed by
    // number, as with kinds[5] below and go(7) in a later test, so a reordered seed would break
    // those.
    const char* letters = "ABCEFDGH";
    for (int i = 0; i < 8; ++i) {
        const QJsonObject k = kinds[i].toObject();
        // JSON keys are case-sensitive and the field names may be in either case, so the
        // lower-case key is tried as the default when the upper-case one is absent.
        EXPECT_EQ(k.value("SRTNR").toString(k.value("srtnr").toString()), QString(QChar(letters[i])));
        EXPECT_EQ(k.value("SRTOMS").toString(k.value("srtoms").toString()).trimmed(), seed[i][0].second.toString());
    }
    EXPECT_EQ(kinds[5].toObject().value("SRTOMSMV").toString(kinds[5].toObject().value("srtomsmv").toString()),
              "Penalties missed");

    // The program-wide row with its defaults, the style sheet and the program version.
    const QJsonArray init = records("initfile");
    ASSERT_EQ(init.size(), 2);  // program-wide row + the league's row
    // A copy with lower-case keys, so that the lookups below don't depend on how the file spells
    // its field names.
    QJsonObject row;
    const QJsonObject first = init[0].toObject();
    for (auto it = first.begin(); it != first.end(); ++it)
        row.insert(it.key().toLower(), it.value());
    for (const auto& [name, value] : programRowDefaults()) {
        SCOPED_TRACE(name.toStdString());
        if (name == "idnr")
            continue;  // raised by the new league
        // The type of the default picks the comparison: text without its padding, anything else as
        // a number.
        if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(row.value(name.toLower()).toString().trimmed(), value.toString());
        else
            EXPECT_EQ(row.value(name.toLower()).toDouble(), value.toDouble());
    }
    EXPECT_EQ(row.value("idnr").toInt(), id);
    EXPECT_EQ(row.value("kleurperio").toInt(), 192);
    // A colour is one number with a byte per channel; 204 in all three gives 13421772.
    EXPECT_EQ(row.value("kleuracht").toInt(), 204 + 256 * 204 + 65536 * 204);
    EXPECT_EQ(row.value("versie").toString().trimmed(), TABULON_VERSION);
    EXPECT_EQ(row.value("stylesheet").toString(),
              QString::fromUtf8(storetest::fileBytes(QDir(t.startDir).filePath("stylesheet.css"))));
    // fileBytes gives an empty array when the file can't be read, so two empty values would pass
    // the comparison above.
    EXPECT_FALSE(row.value("stylesheet").toString().isEmpty());
}

TEST(Tables, TeamTableLayoutAndResultFields)
{
    for (int n : {2, 3, 24}) {
        const dbf::Schema s = teamTableSchema(n);
        // Two leading fields, 4n result fields, five more fields and another 4n result fields. For
        // n = 3 that is 31: T1 to T6R at 2 to 13, logo to aanvang at 14 to 18, T51 to T56R at 19
        // to 30.
        ASSERT_EQ(s.size(), 7 + 8 * n);
        EXPECT_EQ(s[0], dbf::FieldDef::C("Team", 30));
        EXPECT_EQ(s[1], dbf::FieldDef::C("Sortteam", 3));
        EXPECT_EQ(s[2].name, "T1");
        EXPECT_EQ(s[3].name, "T1R");
        EXPECT_EQ(s[2 + 4 * n - 1].name, resultField(2 * n, true));
        EXPECT_EQ(s[2 + 4 * n], dbf::FieldDef::C("logo", 100));
        EXPECT_EQ(s[3 + 4 * n], dbf::FieldDef::N("mindering", 3));
        EXPECT_EQ(s[4 + 4 * n], dbf::FieldDef::N("schemanr", 2));
        EXPECT_EQ(s[5 + 4 * n], dbf::FieldDef::N("myteam", 1));
        EXPECT_EQ(s[6 + 4 * n], dbf::FieldDef::C("aanvang", 4));
        EXPECT_EQ(s[7 + 4 * n].name, "T51");
        EXPECT_EQ(s.last(), dbf::FieldDef::C(resultField(50 + 2 * n, true), 3));
        // Growing by one team appends exactly the fields of the new number.
        dbf::Schema grown = s;
        grown += teamResultFields(n + 1);
        QStringList a, b;
        for (const auto& f : grown)
            a << f.name;
        for (const auto& f : teamTableSchema(n + 1))
            b << f.name;
        // The names are sorted because added fields end up at the end of the grown table, while a
        // table made for n + 1 teams has them in the middle. Code must therefore find such fields
        // by name, not by position.
        a.sort();
        b.sort();
        EXPECT_EQ(a, b);
    }
    // Team 3 at home against team 5 in the second part: T59 and T60 of record 3.
    EXPECT_EQ(scoreFields(5, true), qMakePair(QString("T59"), QString("T60")));
    // In the first part opponent 5 has numbers 2 * 5 - 1 = 9 and 10; the second part adds 50. The
    // third argument picks the fields ending in R.
    EXPECT_EQ(scoreFields(5, false, true), qMakePair(QString("T9R"), QString("T10R")));
    // The league id is padded to eight characters and each team number to two, so keys compared as
    // text sort by number: team 3 becomes " 3" and comes before "30".
    EXPECT_EQ(matchKey(1234, 3, 30), "    1234 330");
}

TEST(Tables, UnnamedEventKindsAreHiddenUntilNamed)
{
    testdb::TestDb t;
    dbf::Table& kinds = t.db.table("srtdet");
    EXPECT_EQ(kinds.count(), 6);
    EXPECT_FALSE(kinds.seek("G"));
    // go() reaches the row by record number although the filter hides it from count() and seek().
    // Once srtoms is filled the row passes the filter, and the count goes from 6 to 7 of the 8
    // records.
    kinds.go(7);
    kinds.replace("srtoms", QString("Corner"));
    EXPECT_EQ(kinds.count(), 7);
    EXPECT_TRUE(kinds.seek("G"));
    EXPECT_EQ(kinds.recNo(), 7);
}

TEST(Tables, ProgramRowComesFirstInItsOrderWhateverItsRecordNumber)
{
    testdb::TestDb t;
    dbf::Table& init = t.db.initfile();
    // A league row with a lower record number than the program-wide row.
    init.go(1);
    // Turns the original program row into league 12's, so the new row with competitie 0 becomes
    // record 2. Going to record 1 would now land on a league; puntwin 2, unlike the default 3,
    // shows which row was reached.
    init.replace("competitie", 12);
    init.append({{"competitie", 0}, {"puntwin", 2}});
    ASSERT_TRUE(t.db.goProgramRow());
    EXPECT_EQ(init.recNo(), 2);
    EXPECT_EQ(init.integer("puntwin"), 2);
}

TEST(Tables, RowsDeletedDuringARunAreGoneAfterTheNextStartButInTheSchedules)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    QHash<QString, int> before;
    for (const TableDef* def : all()) {
        // The archive is closed after a start, so there is no open table to ask for; the dummy
        // table is left out as well.
        if (def == &archief() || def == &dummy())
            continue;
        dbf::Table& table = t.db.table(def->openName);
        before[def->file] = table.recCount();
        // The blank row is current once appended, so deleteRecord() without a number marks that
        // one, and each table gets exactly one deleted row.
        table.appendBlank();
        table.deleteRecord();
    }
    ASSERT_TRUE(t.restart());
    for (const TableDef* def : all()) {
        if (def == &archief() || def == &dummy())
            continue;
        SCOPED_TRACE(def->file.toStdString());
        const dbf::Table& table = t.db.table(def->openName);
        // Deleting only marks a record, and recCount() still counts it. The schedule rows are not
        // packed at start, so the count stays one higher and the mark is still there; in the other
        // tables the row is really gone.
        if (def == &schema()) {
            EXPECT_EQ(table.recCount(), before[def->file] + 1);
            EXPECT_TRUE(table.hasDeleted());
        } else {
            EXPECT_EQ(table.recCount(), before[def->file]);
        }
    }
    // A table without deleted rows is not rewritten at start.
    const QByteArray clubs = storetest::fileBytes(t.db.tablePath("clubs"));
    ASSERT_TRUE(t.restart());
    EXPECT_EQ(storetest::fileBytes(t.db.tablePath("clubs")), clubs);
}
