// Tables the engine writes read back identically in an independent reader, Debian's dbfread.
#include "dbfreadcheck.h"
#include "platform/dbf/dbf.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbf;

namespace {

void expectSameAsDbfread(const Table& t)
{
    QString error;
    const QJsonObject theirs = dbfcheck::dbfread(t.path(), &error);
    ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
    EXPECT_EQ(theirs["version"].toInt(), 0x30);
    const QStringList diff = dbfcheck::differences(t, theirs);
    EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 10).join('\n').toStdString();
}

const QStringList kNames = {"Feyenoord", "Sparta Rotterdam", "Go Ahead Eagles", "Heracles Almelo",
                            "Fortuna Sittard", "N.E.C.", "Willem II", "RKC Waalwijk"};
// Non-ASCII text of the code page: accents, the euro sign, typographic quotes, S with caron.
const QStringList kTexts = {"Café Ümlaut ß",  "Prijs € 12,50",   "“Aanhalingstekens” en ‘enkele’",
                            "Šibenik – Łódź", "ĳ en Ÿ… — ‰ †‡", ""};

Schema schema()
{
    return {FieldDef::N("competitie", 8), FieldDef::N("team1", 2),   FieldDef::C("naam", 30),
            FieldDef::D("datum"),         FieldDef::N("cijfer", 6, 2), FieldDef::M("verslag"),
            FieldDef::G("olebest"),       FieldDef::N("toeschouw", 6)};
}

TEST(Dbfread, ReadsEveryValueWeWrite)
{
    QTemporaryDir dir;
    auto t = Table::create(dir.filePath("details.dbf"), schema());
    for (int i = 0; i < 300; ++i) {
        QString memo;
        if (i % 4 != 3)  // every fourth row without a memo
            memo = QString("Verslag %1: %2\r\n").arg(i).arg(kTexts[i % kTexts.size()]).repeated(1 + i % 9);
        t->append({{"competitie", 20240000 + i},
                   {"team1", i % 24},
                   {"naam", kNames[i % kNames.size()] + " " + kTexts[i % kTexts.size()]},
                   {"datum", i % 5 == 0 ? QVariant() : QVariant(QDate(2023, 8, 1).addDays(i))},
                   {"cijfer", i % 7 == 0 ? QVariant() : QVariant(i * 0.37 - 20)},
                   {"verslag", memo},
                   {"olebest", i % 2 ? QString("C:\\media\\foto%1.jpg").arg(i) : QString()},
                   {"toeschouw", i * 1000}});
    }
    // Replacements leave unused memo blocks; deleted rows stay in the file.
    for (int r = 10; r <= 300; r += 17) {
        t->go(r);
        t->replace({{"verslag", QString("Nieuw verslag € %1").arg(r)}, {"naam", kTexts[r % kTexts.size()]}});
    }
    for (int r = 3; r <= 300; r += 11)
        t->deleteRecord(r);
    t->go(1);
    t->replace("toeschouw", 1234567);  // too wide: asterisks, which dbfread reads as empty
    EXPECT_EQ(t->str("toeschouw"), QString("******"));
    t->replace("toeschouw", -12345);
    t->go(2);
    t->replace("naam", "Ωmega");  // not in the code page: written as ?
    EXPECT_EQ(t->str("naam"), QString("?mega"));
    expectSameAsDbfread(*t);

    t->pack();
    expectSameAsDbfread(*t);

    t->addField(FieldDef::C("nieuw", 12), "standaard");
    t->changeToMemo("naam");
    t->dropField("team1");
    t->widenField("cijfer", 10);
    expectSameAsDbfread(*t);
}

TEST(Dbfread, ReadsCopiesOfTemporaryTablesAndEmptyTables)
{
    QTemporaryDir dir;
    auto empty = Table::create(dir.filePath("empty.dbf"), schema());
    expectSameAsDbfread(*empty);

    auto cursor = Table::createTemporary(schema());
    for (int i = 0; i < 20; ++i)
        cursor->append({{"competitie", i}, {"naam", kTexts[i % kTexts.size()]}, {"verslag", kTexts[(i + 1) % kTexts.size()]}});
    cursor->deleteRecord(4);
    cursor->copyTo(dir.filePath("cursor.dbf"));
    auto copy = Table::open(dir.filePath("cursor.dbf"));
    EXPECT_EQ(copy->recCount(), 19);
    expectSameAsDbfread(*copy);
}

// A table of another program is read, and written, in the code page its language-driver byte
// names, as dbfread reads it: every byte 0x80-0xFF, and a text written through the engine.
// Byte 0x9E tells the code pages apart.
TEST(Dbfread, ReadsAndWritesTheCodePageTheLanguageDriverNames)
{
    struct Case {
        quint8 driver;
        QString nineE;  // the character of byte 0x9E
        const char* codePage;
    };
    const std::vector<Case> cases = {
        {0x01, "₧", "cp437"},  {0x09, "₧", "cp437"},  {0x1B, "₧", "cp437"},  // US, Dutch, English DOS
        {0x02, "×", "cp850"},  {0x0A, "×", "cp850"},  {0x37, "×", "cp850"},
        {0xC9, "ћ", "cp1251"}, {0x03, "ž", "cp1252"}, {0x57, "ž", "cp1252"},
        {0x00, "ž", "cp1252"},  // no code page named
        {0x65, "ž", "cp1252"},  // DOS 866: not read, taken as Windows-1252 like any unknown byte
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        const QString path = dir.filePath(QString("driver%1.dbf").arg(c.driver));
        Table::create(path, {FieldDef::C("tekst", 128), FieldDef::N("nr", 3)});
        {
            auto t = Table::open(path);
            t->append({{"nr", 1}});
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray raw = f.readAll();
        const int headerLen = quint8(raw[8]) | quint8(raw[9]) << 8;
        raw[29] = char(c.driver);
        for (int b = 0x80; b < 0x100; ++b)
            raw[headerLen + 1 + b - 0x80] = char(b);
        f.seek(0);
        f.write(raw);
        f.close();

        auto t = Table::open(path);
        EXPECT_EQ(t->row(1).str("tekst")[0x1E], c.nineE[0]);
        t->append({{"tekst", c.nineE + " 12"}, {"nr", 2}});
        EXPECT_EQ(t->row(2).str("tekst"), c.nineE + " 12");
        QString error;
        const QJsonObject theirs = dbfcheck::dbfread(path, &error);
        ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
        EXPECT_EQ(theirs["encoding"].toString(), QString(c.codePage));
        const QStringList diff = dbfcheck::differences(*t, theirs);
        EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 10).join('\n').toStdString();
    }
}

}  // namespace
