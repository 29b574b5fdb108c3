// Tables written by other programs: every fixture opens and reads as its summary and as
// Debian's dbfread read it.
#include "dbfreadcheck.h"
#include "platform/dbf/dbf.h"
#include "testutil.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbf;

namespace {

// Searches the fixtures' dbf folder with its subfolders. The iterator promises no order of its
// own, so the paths are sorted to give every run the same sequence.
QStringList fixtureTables()
{
    QStringList out;
    QDirIterator it(testutil::fixturesDir() + "/dbf", {"*.dbf", "*.DBF"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// What a summary file says of its table. The count starts at -1, which no table has, so a summary
// without a readable "Records:" line fails the comparison and cannot pass as an empty table.
struct Summary {
    int records = -1;
    QString encoding;
    QList<QStringList> fields;  // name, type, length, decimals
};

// Reads the summary line by line: labelled lines give the count and the encoding, and after a line
// of dashes each non-blank line is one field. A line "NAME  C  20  0" becomes the four parts NAME,
// C, 20 and 0.
Summary readSummary(const QString& file)
{
    Summary s;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return s;
    // Lines above the dashes that carry neither label are skipped, so they are not taken for
    // fields.
    bool inFields = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith("Records:"))
            s.records = line.mid(8).trimmed().toInt();
        else if (line.startsWith("Encoding:"))
            s.encoding = line.mid(9).trimmed();
        else if (line.startsWith("-----"))
            inFields = true;
        else if (inFields && !line.trimmed().isEmpty())
            s.fields << line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    return s;
}

TEST(Fixtures, EveryTableMatchesItsSummaryAndDbfread)
{
    const QStringList tables = fixtureTables();
    // Without a minimum, a wrong or empty fixtures folder would leave the loop nothing to do and
    // the test would pass.
    ASSERT_GE(tables.size(), 15);
    int summaries = 0;
    for (const QString& path : tables) {
        SCOPED_TRACE(path.toStdString());
        // These tables fail to open; MissingMemoFileIsAClearError covers them.
        if (path.contains("missing_memo"))
            continue;
        // Declared before the macro, because ASSERT_NO_THROW runs its statement in an inner block
        // and a variable declared there would be gone afterwards.
        std::unique_ptr<Table> t;
        ASSERT_NO_THROW(t = Table::open(path));

        // Drops the four characters of the extension: cp1251.dbf looks for cp1251_summary.txt.
        const QString summaryFile = path.left(path.size() - 4) + "_summary.txt";
        if (QFile::exists(summaryFile)) {
            ++summaries;
            const Summary s = readSummary(summaryFile);
            EXPECT_EQ(t->recCount(), s.records);
            // Fatal, as the loop below uses one index for both lists.
            ASSERT_EQ(t->fields().size(), s.fields.size());
            for (int i = 0; i < s.fields.size(); ++i) {
                const FieldDef& f = t->fields()[i];
                const QStringList& e = s.fields[i];
                // A line split into more or fewer parts must stop here, before e[0] to e[3] are
                // read.
                ASSERT_EQ(e.size(), 4);
                EXPECT_EQ(f.name, e[0]);
                // The type's value is its letter's character code, compared here as a text of one
                // character.
                EXPECT_EQ(QString(QChar(char(f.type))), e[1]) << f.name.toStdString();
                EXPECT_EQ(f.width, e[2].toInt()) << f.name.toStdString();
                EXPECT_EQ(f.decimals, e[3].toInt()) << f.name.toStdString();
            }
        }

        QString error;
        const QJsonObject theirs = dbfcheck::dbfread(path, &error);
        // An empty object means that dbfread gave no result; going on would compare the table with
        // nothing.
        ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
        EXPECT_EQ(t->version(), theirs["version"].toInt());
        // A summary that names the code page names the one dbfread decoded the texts in, which
        // the engine's texts are compared with.
        if (QFile::exists(summaryFile) && !readSummary(summaryFile).encoding.isEmpty()) {
            EXPECT_EQ(theirs["encoding"].toString(), readSummary(summaryFile).encoding);
        }
        const QStringList diff = dbfcheck::differences(*t, theirs);
        EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 10).join('\n').toStdString();
    }
    // A summary that is not found is passed over silently above, so the exact number shows when
    // one is no longer matched to its table.
    EXPECT_EQ(summaries, 7);
}

// The expected values are written out here, so this test depends neither on dbfread nor on the
// comparison in dbfcheck.
TEST(Fixtures, KnownValues)
{
    const QString dir = testutil::fixturesDir() + "/dbf/";
    {
        auto t = Table::open(dir + "infused/dbase_03.dbf");
        t->goTop();
        EXPECT_EQ(t->str("point_id"), QString("0507121"));
        EXPECT_EQ(t->date("Date_Visit"), QDate(2005, 7, 12));
        EXPECT_DOUBLE_EQ(t->num("Max_PDOP"), 5.2);
        EXPECT_DOUBLE_EQ(t->num("Northing"), 557904.898);
    }
    {
        // No goTop here or in the blocks below: they also check that a table just opened stands on
        // its first record.
        auto t = Table::open(dir + "infused/dbase_30.dbf");
        EXPECT_EQ(t->version(), 0x30);
        EXPECT_EQ(t->str("ACCESSNO"), QString("1999.1"));
        EXPECT_TRUE(t->str("CREDIT").startsWith("In memory of the pioneers of Spokane Cou"));
        EXPECT_TRUE(t->str("DESCRIP").startsWith("Earl L. Hilton and Ernestine McMillan Hi"));
        EXPECT_EQ(t->date("CATDATE"), QDate(1999, 3, 5));
        // A number without a value is empty as text but 0 through num, so num alone cannot tell it
        // from a real zero.
        EXPECT_EQ(t->str("ACQVALUE"), QString());
        EXPECT_EQ(t->num("ACQVALUE"), 0);
    }
    {
        auto t = Table::open(dir + "infused/dbase_83.dbf");
        EXPECT_EQ(t->memoPath(), dir + "infused/dbase_83.dbt");
        EXPECT_EQ(t->num("ID"), 87);
        EXPECT_TRUE(t->str("DESC").startsWith("Our Original assortment...a little taste of heaven for everyone.  Let us\r\nselect"));
        EXPECT_EQ(t->value("TAXABLE").toBool(), true);
        EXPECT_EQ(t->str("TAXABLE"), QString("T"));
    }
    {
        auto t = Table::open(dir + "infused/dbase_8b.dbf");
        EXPECT_EQ(t->str("MEMO"), QString("First memo\r\n"));
        EXPECT_EQ(t->row(2).str("MEMO"), QString("Second memo"));  // the block's length says 11 characters
        EXPECT_EQ(t->row(2).date("DATE"), QDate(1970, 12, 31));
    }
    {
        auto t = Table::open(dir + "infused/cp1251.dbf");  // code page byte 0xC9
        EXPECT_EQ(t->str("NAME"), QString("амбулаторно-поликлиническое"));
        EXPECT_EQ(t->row(3).str("NAME"), QString("НИИ"));
        EXPECT_EQ(t->row(4).str("NAME"), QString("образовательное медицинское учреждение"));
    }
    {
        auto t = Table::open(dir + "infused/dbase_31.dbf");
        EXPECT_EQ(t->value("PRODUCTID").toInt(), 1);
        EXPECT_EQ(t->str("PRODUCTNAM"), QString("Chai"));
        EXPECT_DOUBLE_EQ(t->num("UNITPRICE"), 18.0);
    }
    {
        auto t = Table::open(dir + "dbffile/vfp9_memo_bs1.dbf");  // memo blocks of one byte
        EXPECT_EQ(t->str("NOTES"), QString("Some notes here\r\n"));
        EXPECT_EQ(t->row(2).str("NOTES"), QString());
    }
    {
        auto t = Table::open(dir + "infused/foxprodb/calls.dbf");  // CALLS.FPT beside it
        // endsWith minds case: the memo file is found with its extension in capitals although the
        // table's is in small letters.
        EXPECT_TRUE(t->memoPath().endsWith("calls.FPT"));
        EXPECT_EQ(t->value("CALL_DATE").toDateTime(), QDateTime(QDate(1994, 11, 21), QTime(13, 35, 39)));
        EXPECT_EQ(t->str("NOTES"), QString("Nancy told me about their blends. Thinking about it. Should call back later."));
    }
}

// The error has to come from open itself, not from the first memo read, and has to name the table.
TEST(Fixtures, MissingMemoFileIsAClearError)
{
    const QString dir = testutil::fixturesDir() + "/dbf/";
    for (const QString& f : {dir + "infused/dbase_83_missing_memo.dbf", dir + "dbffile/dbase_8b_missing_memo.dbf"}) {
        try {
            Table::open(f);
            // Reached only when open did not throw. The failure is not fatal, so the second file
            // is still tried.
            ADD_FAILURE() << "opened " << f.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.file(), f);
            EXPECT_TRUE(e.message().contains("memo file")) << e.what();
            EXPECT_TRUE(QString(e.what()).contains(QFileInfo(f).fileName()));
        }
    }
}

// Deletes one record, changes another and packs, then checks the file through a fresh Table and
// through dbfread. It works on copies, as pack rewrites the table.
TEST(Fixtures, ForeignTableIsPackedInItsOwnForm)
{
    QTemporaryDir tmp;
    const QString dbf = testutil::copyFixture("dbf/infused/dbase_83.dbf", tmp.path());
    // The memo file must lie beside the copied table, or open fails.
    testutil::copyFixture("dbf/infused/dbase_83.dbt", tmp.path());
    std::vector<QString> descs;
    {
        auto t = Table::open(dbf);
        for (int r = 1; r <= t->recCount(); ++r)
            descs.push_back(t->row(r).str("DESC"));
        t->deleteRecord(1);
        // replace writes to the current record, so the pointer moves first. Record 2 is descs[1],
        // as the list counts from 0.
        t->go(2);
        t->replace("DESC", "Nieuwe tekst é");
        descs[1] = "Nieuwe tekst é";
        t->pack();
        EXPECT_EQ(t->version(), 0x83);
    }
    // The first Table is destroyed at the end of the block above, so these values come from the
    // files and not from its memory.
    auto t = Table::open(dbf);
    ASSERT_EQ(t->recCount(), int(descs.size()) - 1);
    // With record 1 packed away, each record moves down by one: new record r is old record r + 1,
    // which is descs[r]. So r = 1 must read the replaced text in descs[1].
    for (int r = 1; r <= t->recCount(); ++r)
        EXPECT_EQ(t->row(r).str("DESC"), descs[size_t(r)]);
    QString error;
    const QJsonObject theirs = dbfcheck::dbfread(dbf, &error);
    ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
    const QStringList diff = dbfcheck::differences(*t, theirs);
    EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 10).join('\n').toStdString();
}

}  // namespace
