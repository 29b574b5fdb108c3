// Damaged table and memo files: each gives a dbf::Error that names the damaged file, never a
// crash. This program builds the engine with AddressSanitizer and UndefinedBehaviorSanitizer.
#include "platform/dbf/dbf.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace dbf;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void putLe16(QByteArray& b, int at, int v)
{
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}

void putLe32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

// Reads every value of every record, builds a tag, and copies the table: the paths a damaged
// file can reach.
void readEverything(Table& t, const QString& copyPath)
{
    for (int r = 1; r <= t.recCount(); ++r) {
        const Row row = t.row(r);
        for (int f = 0; f < t.fields().size(); ++f) {
            (void)row.value(f);
            (void)row.str(f);
            (void)row.num(f);
            (void)row.date(f);
        }
    }
    for (const FieldDef& f : t.fields())
        if (f.type == FieldType::Character) {
            t.addTag({"probe", {KeyPart::lower(f.name)}});
            t.setOrder("probe");
            (void)t.records();
            break;
        }
    t.copyTo(copyPath);
}

class Damaged : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString dbfPath, fptPath;
    QByteArray dbf, fpt;
    int memoOffset = 0;  // of the memo field in a record
    int headerLen = 0, recLen = 0;

    void SetUp() override
    {
        dbfPath = dir.filePath("match.dbf");
        fptPath = dir.filePath("match.fpt");
        {
            auto t = Table::create(dbfPath, {FieldDef::N("competitie", 8), FieldDef::C("naam", 20),
                                             FieldDef::D("datum"), FieldDef::M("verslag")});
            for (int i = 1; i <= 20; ++i)
                t->append({{"competitie", i}, {"naam", QString("team %1").arg(i)}, {"datum", QDate(2024, 3, i)},
                           {"verslag", QString("verslag %1 ").repeated(i * 3)}});
        }
        dbf = readFile(dbfPath);
        fpt = readFile(fptPath);
        headerLen = quint8(dbf[8]) | quint8(dbf[9]) << 8;
        recLen = quint8(dbf[10]) | quint8(dbf[11]) << 8;
        memoOffset = 1 + 8 + 20 + 8;
    }

    // Opens and reads the damaged table; expects an Error that names `file`.
    void expectError(const QString& file, const char* what)
    {
        SCOPED_TRACE(what);
        try {
            auto t = Table::open(dbfPath);
            readEverything(*t, dir.filePath("copy.dbf"));
            ADD_FAILURE() << "no error for " << what;
        } catch (const Error& e) {
            EXPECT_EQ(e.file(), file) << e.what();
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_TRUE(QString(e.what()).contains(QFileInfo(file).fileName())) << e.what();
        }
    }
};

TEST_F(Damaged, TableFileCases)
{
    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> damage;
    };
    const std::vector<Case> cases = {
        {"empty file", [](QByteArray) { return QByteArray(); }},
        {"header cut in the first 32 bytes", [](QByteArray b) { return b.left(20); }},
        {"header cut among the field descriptors", [](QByteArray b) { return b.left(100); }},
        {"header length past the end of the file", [&](QByteArray b) { putLe16(b, 8, 60000); return b; }},
        {"header length below the fixed part", [&](QByteArray b) { putLe16(b, 8, 10); return b; }},
        {"field descriptors running past the header",
         [&](QByteArray b) { putLe16(b, 8, 32 + 32 * 2 + 16); return b; }},
        {"no end mark of the descriptors", [&](QByteArray b) {
             for (int i = 32; i < headerLen; ++i)
                 if (b[i] == 0x0D)
                     b[i] = 'X';
             return b;
         }},
        {"record length too long", [&](QByteArray b) { putLe16(b, 10, recLen + 1); return b; }},
        {"record length too short", [&](QByteArray b) { putLe16(b, 10, recLen - 3); return b; }},
        {"record length zero", [&](QByteArray b) { putLe16(b, 10, 0); return b; }},
        {"field of width zero", [&](QByteArray b) { b[32 + 32 + 16] = 0; return b; }},
        {"unknown version byte", [](QByteArray b) { b[0] = char(0x42); return b; }},
        {"more records counted than the file holds", [](QByteArray b) { putLe32(b, 4, 21); return b; }},
        {"huge record count", [](QByteArray b) { putLe32(b, 4, 0xFFFFFFFFu); return b; }},
        {"records cut short", [&](QByteArray b) { return b.left(headerLen + recLen * 19 + 10); }},
        {"header length one byte long", [&](QByteArray b) { putLe16(b, 8, headerLen + 1); return b; }},
        {"header length one byte short", [&](QByteArray b) { putLe16(b, 8, headerLen - 1); return b; }},
        {"header length without the database link", [&](QByteArray b) { putLe16(b, 8, headerLen - 263); return b; }},
        {"two records past the count", [](QByteArray b) { putLe32(b, 4, 18); return b; }},
        {"count far too small", [](QByteArray b) { putLe32(b, 4, 1); return b; }},
        {"a record's first byte neither blank nor deleted", [&](QByteArray b) { b[headerLen + recLen * 4] = 'x'; return b; }},
    };
    for (const Case& c : cases) {
        writeFile(dbfPath, c.damage(dbf));
        expectError(dbfPath, c.name);
    }
}

TEST_F(Damaged, MemoFileCases)
{
    struct Case {
        const char* name;
        std::function<void(QByteArray&, QByteArray&)> damage;
    };
    auto pointer = [&](QByteArray& d, int rec, quint32 block) { putLe32(d, headerLen + (rec - 1) * recLen + memoOffset, block); };
    const std::vector<Case> cases = {
        {"memo pointer past the end", [&](QByteArray& d, QByteArray&) { pointer(d, 5, 100000); }},
        {"memo pointer far past the end", [&](QByteArray& d, QByteArray&) { pointer(d, 5, 0xFFFFFFFFu); }},
        {"memo pointer into the header", [&](QByteArray& d, QByteArray&) { pointer(d, 5, 2); }},
        {"memo length past the end", [&](QByteArray& d, QByteArray& m) {
             const int block = quint8(d[headerLen + memoOffset]) | quint8(d[headerLen + memoOffset + 1]) << 8;
             const int at = block * 64 + 4;
             m[at] = char(0x7F);
         }},
        {"memo file cut short", [&](QByteArray& d, QByteArray& m) { Q_UNUSED(d); m.truncate(m.size() - 200); }},
        {"memo header cut short", [](QByteArray&, QByteArray& m) { m.truncate(100); }},
        {"memo block size zero", [](QByteArray&, QByteArray& m) { m[6] = 0; m[7] = 0; }},
        {"next free block far past the end", [](QByteArray&, QByteArray& m) { m[0] = char(0x7F); }},
        {"next free block one past the end", [](QByteArray&, QByteArray& m) {
             const quint32 next = quint32((m.size() + 63) / 64 + 1);
             for (int i = 0; i < 4; ++i)
                 m[i] = char(next >> (8 * (3 - i)));
         }},
        {"memo block of an unknown type", [&](QByteArray& d, QByteArray& m) {
             const int block = quint8(d[headerLen + memoOffset]) | quint8(d[headerLen + memoOffset + 1]) << 8;
             m[block * 64 + 3] = char(7);
         }},
    };
    for (const Case& c : cases) {
        QByteArray d = dbf, m = fpt;
        c.damage(d, m);
        writeFile(dbfPath, d);
        writeFile(fptPath, m);
        expectError(fptPath, c.name);
    }
}

// A damaged table is reported and left byte for byte as it is: opening it, and trying again
// in every way start-up does (exclusive, then shared), writes nothing.
TEST_F(Damaged, DamagedTablesAreLeftAsTheyAre)
{
    struct Case {
        const char* name;
        std::function<void(QByteArray&, QByteArray&)> damage;
        QStringList inMessage;
        bool memo;
    };
    const std::vector<Case> cases = {
        {"count two records short", [](QByteArray& d, QByteArray&) { putLe32(d, 4, 18); }, {"18", "20"}, false},
        {"count far too small", [](QByteArray& d, QByteArray&) { putLe32(d, 4, 11); }, {"11", "20"}, false},
        {"next free block past the end", [](QByteArray&, QByteArray& m) { m[0] = char(0x20); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray d = dbf, m = fpt;
        c.damage(d, m);
        writeFile(dbfPath, d);
        writeFile(fptPath, m);
        for (OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared}) {
            try {
                auto t = Table::open(dbfPath, mode);
                ADD_FAILURE() << "opened";
            } catch (const Error& e) {
                EXPECT_EQ(e.file(), c.memo ? fptPath : dbfPath) << e.what();
                for (const QString& word : c.inMessage)
                    EXPECT_TRUE(e.message().contains(word)) << e.what();
            }
        }
        EXPECT_EQ(readFile(dbfPath), d);
        EXPECT_EQ(readFile(fptPath), m);
        EXPECT_FALSE(QFile::exists(dbfPath + ".tmp"));
    }
}

// The one record an append can leave behind its count (killed before the count was written)
// is left out, and the file is not touched until the next append writes over it.
TEST_F(Damaged, RecordOfAnAppendCutShortIsLeftOut)
{
    for (const int cut : {0, 10, recLen}) {  // the record's bytes written so far
        SCOPED_TRACE(cut);
        QByteArray d = dbf.left(headerLen + recLen * 19 + cut);
        d.append('\x1A');
        putLe32(d, 4, 19);
        writeFile(dbfPath, d);
        {
            auto t = Table::open(dbfPath);
            EXPECT_EQ(t->recCount(), 19);
            EXPECT_EQ(t->row(19).str("naam"), "team 19");
        }
        EXPECT_EQ(readFile(dbfPath), d);
        auto t = Table::open(dbfPath);
        t->append({{"competitie", 99}, {"naam", "nieuw"}});
        t.reset();
        t = Table::open(dbfPath);
        ASSERT_EQ(t->recCount(), 20);
        EXPECT_EQ(t->row(20).str("naam"), "nieuw");
        EXPECT_EQ(t->row(20).str("verslag"), "");
        EXPECT_EQ(readFile(dbfPath).size(), headerLen + recLen * 20 + 1);
    }
    // Killed after the count of an append was written, before its first byte: the last counted
    // record still begins with the end mark.
    QByteArray d = dbf;
    d[headerLen + recLen * 19] = '\x1A';
    writeFile(dbfPath, d);
    {
        auto t = Table::open(dbfPath);
        EXPECT_EQ(t->recCount(), 19);
    }
    EXPECT_EQ(readFile(dbfPath), d);
}

// An append of many records (here records 17 to 20 of the fixture) cut short at each of its
// writes leaves none of them; the file is not touched until the next append, which leaves no
// bytes behind its end mark. A record beginning with the end mark where no append of many was
// under way is damage.
TEST_F(Damaged, RecordsOfAnAppendOfManyCutShortAreLeftOut)
{
    const qint64 start = headerLen + qint64(recLen) * 16;
    QByteArray named = dbf;
    putLe32(named, 20, 17);  // the header names record 17 as the first of an append of many
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    for (const qint64 cut : {qint64(10), qint64(recLen) * 2 + 5, qint64(recLen) * 4 - 1, qint64(recLen) * 4}) {
        // Killed while the records were written: the old end mark still stands in front of them.
        QByteArray d = named.left(start) + '\x1A' + named.mid(start + 1, cut);
        putLe32(d, 4, 16);
        cases.push_back({"killed in the records' write", d});
    }
    {
        QByteArray d = named;
        d[start] = '\x1A';  // the count is written, the first record's first byte is not
        cases.push_back({"killed after the count", d});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.bytes.size());
        writeFile(dbfPath, c.bytes);
        {
            auto t = Table::open(dbfPath);
            ASSERT_EQ(t->recCount(), 16);
            EXPECT_EQ(t->row(16).str("naam"), "team 16");
        }
        EXPECT_EQ(readFile(dbfPath), c.bytes);
        auto t = Table::open(dbfPath);
        EXPECT_EQ(t->appendRows({{{"competitie", 98}, {"naam", "nieuw 1"}}, {{"competitie", 99}, {"naam", "nieuw 2"}}}),
                  17);
        t.reset();
        t = Table::open(dbfPath);
        ASSERT_EQ(t->recCount(), 18);
        EXPECT_EQ(t->row(16).str("verslag"), QString("verslag %1 ").repeated(48));
        EXPECT_EQ(t->row(17).str("naam"), "nieuw 1");
        EXPECT_EQ(t->row(18).integer("competitie"), 99);
        EXPECT_EQ(t->row(18).str("verslag"), "");
        EXPECT_EQ(readFile(dbfPath).size(), headerLen + recLen * 18 + 1);
    }

    QByteArray unnamed = dbf;
    unnamed[start] = '\x1A';
    writeFile(dbfPath, unnamed);
    expectError(dbfPath, "a record before the last beginning with the end mark");
    QByteArray laterDamaged = named;
    laterDamaged[start] = '\x1A';
    laterDamaged[start + recLen * 2] = 'x';
    writeFile(dbfPath, laterDamaged);
    expectError(dbfPath, "a record after the named one neither blank nor deleted");
    QByteArray tooMany = named.left(start) + '\x1A' + named.mid(start + 1, recLen * 3);
    putLe32(tooMany, 4, 16);
    tooMany[start] = ' ';
    writeFile(dbfPath, tooMany);
    expectError(dbfPath, "records past the count without the end mark in front of them");
}

// After a pack (of a table with or without memo fields) the header names no append any more: an
// append of many rows that then begins at the same record names it again, so that a crash after
// its count still leaves it out.
TEST_F(Damaged, AnAppendOfManyAfterAPackIsNamedAgain)
{
    for (const bool memo : {false, true}) {
        SCOPED_TRACE(memo);
        const QString path = dir.filePath(memo ? "met.dbf" : "zonder.dbf");
        Schema schema = {FieldDef::N("nr", 6), FieldDef::C("naam", 12)};
        if (memo)
            schema.append(FieldDef::M("verslag"));
        auto t = Table::create(path, schema);
        QList<QList<QPair<QString, QVariant>>> rows;
        for (int i = 1; i <= 5; ++i)
            rows.append({{"nr", i}, {"naam", QString("rij %1").arg(i)}});
        t->appendRows(rows);
        EXPECT_EQ(t->appendRows({{{"nr", 6}}, {{"nr", 7}}, {{"nr", 8}}}), 6);
        for (int r = 6; r <= 8; ++r)
            t->deleteRecord(r);
        t->pack();
        EXPECT_EQ(t->appendRows({{{"nr", 16}}, {{"nr", 17}}}), 6);
        t.reset();
        QByteArray d = readFile(path);
        const int hl = quint8(d[8]) | quint8(d[9]) << 8, rl = quint8(d[10]) | quint8(d[11]) << 8;
        d[hl + rl * 5] = '\x1A';  // as if killed after the count
        writeFile(path, d);
        t = Table::open(path);
        EXPECT_EQ(t->recCount(), 5);
        EXPECT_EQ(t->row(5).str("naam"), "rij 5");
    }
}

// A memo file whose next free block lies past its end is refused before anything is written,
// so no write makes a file with a hole (a sparse file of many GiB once).
TEST_F(Damaged, NoMemoWriteGoesPastTheEndOfTheMemoFile)
{
    QByteArray m = fpt;
    m[0] = char(0x7F);  // next free block about 2^31
    writeFile(fptPath, m);
    EXPECT_THROW(Table::open(dbfPath), Error);
    EXPECT_EQ(QFileInfo(fptPath).size(), fpt.size());

    writeFile(fptPath, fpt);
    auto t = Table::open(dbfPath);
    t->go(3);
    t->replace("verslag", QString("nieuw verslag"));
    EXPECT_LE(QFileInfo(fptPath).size(), fpt.size() + 128);
    EXPECT_EQ(t->str("verslag"), "nieuw verslag");
}

TEST_F(Damaged, DbaseThreeMemoPointerThatIsNoNumber)
{
    const QString src = QStringLiteral(TABULON_FIXTURES "/dbf/infused/dbase_83.dbf");
    QByteArray d = readFile(src);
    ASSERT_FALSE(d.isEmpty());
    writeFile(dbfPath, d);
    writeFile(dir.filePath("match.dbt"), readFile(src.left(src.size() - 3) + "dbt"));
    QFile::remove(fptPath);
    // DESC, the memo field, starts at byte 1 + 5*19 + 50 + 100 + 254 + 254 + 13 + 13 of a record.
    const int hl = quint8(d[8]) | quint8(d[9]) << 8;
    const int off = hl + 1 + 5 * 19 + 50 + 100 + 254 + 254 + 13 + 13;
    std::memcpy(d.data() + off, "  12ab34  ", 10);
    writeFile(dbfPath, d);
    expectError(dbfPath, "memo pointer with letters");
    std::memcpy(d.data() + off, "  99999999", 10);
    writeFile(dbfPath, d);
    expectError(dir.filePath("match.dbt"), "dBASE III memo pointer past the end");
}

// The memo files of dBASE III and IV (.dbt, little-endian next-free block, blocks of 512):
// a header whose next free block lies past the end, and a dBASE IV block whose length runs
// past the end, are errors naming the memo file; nothing is written.
TEST_F(Damaged, DbaseMemoFileCases)
{
    struct Case {
        const char* name;
        const char* fixture;
        std::function<void(QByteArray&)> damage;
    };
    const std::vector<Case> cases = {
        {"dBASE III next free block far past the end", "dbase_83", [](QByteArray& m) { putLe32(m, 0, 0x7FFFFFFFu); }},
        {"dBASE III next free block one past the end", "dbase_83",
         [](QByteArray& m) { putLe32(m, 0, quint32((m.size() + 511) / 512 + 1)); }},
        {"dBASE IV next free block one past the end", "dbase_8b",
         [](QByteArray& m) { putLe32(m, 0, quint32((m.size() + 511) / 512 + 1)); }},
        {"dBASE IV block length past the end", "dbase_8b", [](QByteArray& m) {
             // The first memo block after the header: FF FF 08 00, then its length.
             ASSERT_EQ(quint8(m[512]), 0xFF);
             putLe32(m, 512 + 4, 0x10000000u);
         }},
    };
    QFile::remove(fptPath);
    const QString dbtPath = dir.filePath("match.dbt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString src = QStringLiteral(TABULON_FIXTURES "/dbf/infused/") + c.fixture;
        const QByteArray d = readFile(src + ".dbf");
        QByteArray m = readFile(src + ".dbt");
        ASSERT_FALSE(d.isEmpty());
        ASSERT_GE(m.size(), 1024);
        c.damage(m);
        writeFile(dbfPath, d);
        writeFile(dbtPath, m);
        expectError(dbtPath, c.name);
        EXPECT_EQ(readFile(dbfPath), d);
        EXPECT_EQ(readFile(dbtPath), m);
    }
}

// Random damage: bytes of a good table, of its memo file and of the fixtures changed at random,
// and files of random bytes. Each opens and reads whole or gives an Error; none crashes.
TEST_F(Damaged, RandomBytes)
{
    QRandomGenerator rng(20240131);
    QStringList sources;
    QDirIterator it(QStringLiteral(TABULON_FIXTURES "/dbf"), {"*.dbf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << it.next();
    sources.sort();
    int errors = 0, opened = 0;
    auto attempt = [&](const QByteArray& d, const QByteArray& m) {
        writeFile(dbfPath, d);
        writeFile(fptPath, m);
        QFile::remove(dir.filePath("copy.dbf"));
        QFile::remove(dir.filePath("copy.fpt"));
        try {
            auto t = Table::open(dbfPath);
            readEverything(*t, dir.filePath("copy.dbf"));
            t->pack();
            ++opened;
        } catch (const Error& e) {
            ++errors;
            EXPECT_TRUE(e.file() == dbfPath || e.file() == fptPath) << e.what();
        }
    };
    for (int i = 0; i < 400; ++i) {
        QByteArray d = dbf, m = fpt;
        if (i % 4 == 3 && !sources.isEmpty()) {
            const QString src = sources[int(rng.bounded(sources.size()))];
            d = readFile(src);
            m = readFile(src.left(src.size() - 3) + "fpt");
            if (m.isEmpty())
                m = readFile(src.left(src.size() - 3) + "FPT");
        }
        const int hits = 1 + int(rng.bounded(8));
        for (int h = 0; h < hits; ++h) {
            QByteArray& target = (rng.bounded(3) == 0 && !m.isEmpty()) ? m : d;
            if (target.isEmpty())
                continue;
            // Mostly in the header, where the structure lives.
            const int span = rng.bounded(2) ? std::min<int>(int(target.size()), 600) : int(target.size());
            target[int(rng.bounded(span))] = char(rng.bounded(256));
        }
        attempt(d, m);
    }
    for (int i = 0; i < 100; ++i) {
        QByteArray d(int(rng.bounded(4000)), Qt::Uninitialized), m(int(rng.bounded(4000)), Qt::Uninitialized);
        for (char& c : d)
            c = char(rng.bounded(256));
        for (char& c : m)
            c = char(rng.bounded(256));
        if (i % 2 && d.size() > 0)
            d[0] = char(0x30);  // past the version check
        attempt(d, m);
    }
    EXPECT_GT(errors, 100);
    EXPECT_GT(opened, 10);
}

}  // namespace
