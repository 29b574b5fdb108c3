// Code pages: the engine's own tables of Windows-1252, 1251 and DOS 437 and 850 against
// Python's codecs (their output kept in tests/data/dbf/codepages.txt), and tables of other
// programs read and written in the code page their header names.
#include "platform/cp1252.h"
#include "platform/dbf/codepage.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbf;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Code page name -> the code point of each byte, -1 where Python leaves it undefined.
QMap<QString, QList<int>> pythonTables()
{
    QMap<QString, QList<int>> out;
    QFile f(QStringLiteral(TABULON_TEST_DATA "/dbf/codepages.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3)
            continue;
        QList<int>& t = out[QString::fromLatin1(parts[0])];
        t.resize(256, -2);
        t[parts[1].toInt(nullptr, 16)] = parts[2] == "-" ? -1 : parts[2].toInt(nullptr, 16);
    }
    return out;
}

TEST(CodePages, EveryByteDecodesAsPythonsCodecs)
{
    const auto python = pythonTables();
    ASSERT_EQ(python.size(), 4);
    const QMap<QString, quint8> headerByte = {{"cp1252", 0x03}, {"cp1251", 0xC9}, {"cp437", 0x01}, {"cp850", 0x02}};
    for (auto it = python.begin(); it != python.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const codepage::CodePage& cp = codepage::forHeaderByte(headerByte.value(it.key()));
        EXPECT_EQ(QStringLiteral("cp%1").arg(cp.number), it.key());
        int undefined = 0;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString s = cp.decode(&byte, 1);
            ASSERT_EQ(s.size(), 1);
            const int expected = it.value()[b];
            ASSERT_NE(expected, -2) << "byte " << b << " missing in the fixture";
            if (expected < 0) {
                // Undefined in the code page: the byte stands for the code point of its number
                // and is written back as itself, so no byte of a table is lost.
                ++undefined;
                EXPECT_EQ(s[0].unicode(), b) << "byte " << b;
            } else {
                EXPECT_EQ(s[0].unicode(), expected) << "byte " << b;
            }
            EXPECT_EQ(cp.fromUnicode(s[0].unicode()), b) << "byte " << b;
        }
        EXPECT_EQ(undefined, it.key() == "cp1252" ? 5 : it.key() == "cp1251" ? 1 : 0);
    }
}

// The fast Windows-1252 decoder (blocks of sixteen bytes) and its encoder against Python's
// table, the five undefined bytes 0x81 0x8D 0x8F 0x90 0x9D as U+0081 ... U+009D.
TEST(CodePages, Windows1252CodecAgreesWithPython)
{
    const QList<int> python = pythonTables().value("cp1252");
    ASSERT_EQ(python.size(), 256);
    QByteArray all;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
    const QString s = cp1252::decode(all);
    ASSERT_EQ(s.size(), all.size());
    for (int i = 0; i < all.size(); ++i) {
        const int b = uchar(all[i]);
        const int expected = python[b] < 0 ? b : python[b];
        ASSERT_EQ(s[i].unicode(), expected) << "byte " << b << " at " << i;
        ASSERT_EQ(cp1252::toUnicode(uchar(b)), expected);
    }
    EXPECT_EQ(cp1252::encode(s), all);
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(python[b], -1);
        EXPECT_EQ(cp1252::fromUnicode(char16_t(b)), b);
    }
    EXPECT_EQ(cp1252::fromUnicode(u'\u0100'), -1);  // Ā: not in the code page
}

class ForeignCodePage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString copy(const char* name)
    {
        const QString to = dir.filePath(QString::fromLatin1(name));
        QFile::copy(QStringLiteral(TABULON_TEST_DATA "/dbf/") + QString::fromLatin1(name), to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
};

TEST_F(ForeignCodePage, ReadInTheCodePageTheHeaderNames)
{
    struct Case {
        const char* file;
        QStringList names;
    };
    const std::vector<Case> cases = {
        {"cp1251.dbf", {"Зенит", "Спартак Москва", "ЦСКА", "Ростов-на-Дону №1", "амкар"}},
        {"cp437.dbf", {"Malmö FF", "Ñandú ½", "Ça va ß", "Åtvidaberg", "zürich"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto t = Table::open(copy(c.file));
        ASSERT_EQ(t->recCount(), c.names.size());
        for (int r = 1; r <= t->recCount(); ++r)
            EXPECT_EQ(t->row(r).str("naam"), c.names[r - 1]);
        // Seek and a key's text go through the same code page.
        t->addTag({"naam", {KeyPart::asIs("naam")}});
        EXPECT_TRUE(t->seek("naam", c.names[3]));
        EXPECT_EQ(t->recNo(), 4);
        EXPECT_EQ(t->keyOf("naam", 4).trimmed(), c.names[3]);
    }
}

// A lower-cased tag lower-cases by the table's code page: Cyrillic capitals sort with their
// small letters (in Windows-1252 the same bytes would be other letters).
TEST_F(ForeignCodePage, LowerCasedTagsUseTheTablesCodePage)
{
    auto t = Table::open(copy("cp1251.dbf"));
    t->addTag({"lower", {KeyPart::lower("naam")}});
    t->setOrder("lower");
    QStringList order;
    t->scan([&](const Row& r) { order << r.str("naam"); });
    EXPECT_EQ(order, QStringList({"амкар", "Зенит", "Ростов-на-Дону №1", "Спартак Москва", "ЦСКА"}));
    EXPECT_EQ(t->keyOf("lower", 3), QString("ЦСКА").toLower().leftJustified(20));
    // A key's front is looked up in the same code page.
    EXPECT_EQ(t->recordsWithKeyPrefix("lower", "с"), std::vector<int>{2});
    EXPECT_EQ(t->recordsWithKeyPrefix("lower", "ц"), std::vector<int>{3});
    EXPECT_EQ(t->recordsWithKeyPrefix("lower", "é"), std::vector<int>{});  // not in the code page
}

TEST_F(ForeignCodePage, WritesInItsOwnCodePageAndRefusesWhatItCannotHold)
{
    struct Case {
        const char* file;
        QString fits;
        QByteArray bytes;
        QString refused;
    };
    const std::vector<Case> cases = {
        {"cp1251.dbf", "Динамо Київ", QByteArray("\xC4\xE8\xED\xE0\xEC\xEE \xCA\xE8\xBF\xE2"), "Café"},
        {"cp437.dbf", "Göteborg ½", QByteArray("G\x94teborg \xAB"), "Euro €"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = copy(c.file);
        {
            auto t = Table::open(path);
            t->go(2);
            t->replace("naam", c.fits);
            EXPECT_EQ(t->str("naam"), c.fits);
            t->append({{"naam", c.fits}, {"nr", 6}});
        }
        QByteArray raw = readFile(path);
        const int headerLen = quint8(raw[8]) | quint8(raw[9]) << 8, recLen = quint8(raw[10]) | quint8(raw[11]) << 8;
        EXPECT_EQ(raw.mid(headerLen + recLen + 1, c.bytes.size()), c.bytes);
        EXPECT_EQ(raw.mid(headerLen + recLen * 5 + 1, c.bytes.size()), c.bytes);
        EXPECT_EQ(quint8(raw[29]), quint8(QByteArray(c.file).startsWith("cp1251") ? 0xC9 : 0x01));

        auto t = Table::open(path);
        t->go(1);
        try {
            t->replace("naam", c.refused);
            ADD_FAILURE() << "a character outside the code page was written";
        } catch (const Error& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_TRUE(e.message().contains(c.refused.right(1) == "€" ? "€" : "é")) << e.what();
        }
        EXPECT_THROW(t->append({{"naam", c.refused}}), Error);
        EXPECT_EQ(t->recCount(), 6);
        t.reset();
        EXPECT_EQ(readFile(path), raw);

        // A pack keeps the code page and its bytes.
        t = Table::open(path);
        t->deleteRecord(1);
        t->pack();
        t.reset();
        t = Table::open(path);
        EXPECT_EQ(t->row(1).str("naam"), c.fits);
        EXPECT_EQ(quint8(readFile(path)[29]), quint8(raw[29]));
    }
}

// Our own tables are Windows-1252, and so is a table whose header names no code page.
TEST_F(ForeignCodePage, OwnTablesAndUnknownBytesAreWindows1252)
{
    const QString path = dir.filePath("own.dbf");
    {
        auto t = Table::create(path, {FieldDef::C("naam", 10)});
        t->append({{"naam", QString("Škoda €")}});
    }
    QByteArray raw = readFile(path);
    EXPECT_EQ(quint8(raw[29]), 0x03);
    const int headerLen = quint8(raw[8]) | quint8(raw[9]) << 8;
    EXPECT_EQ(raw.mid(headerLen + 1, 7), QByteArray("\x8Akoda \x80"));
    for (quint8 b : {0x00, 0x7E}) {
        raw[29] = char(b);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(raw);
        f.close();
        auto t = Table::open(path);
        EXPECT_EQ(t->row(1).str("naam"), "Škoda €");
    }
}

}  // namespace
