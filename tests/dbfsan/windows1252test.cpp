// Windows-1252 against Python's cp1252 codec, whose output is kept in tests/data/dbf/codepages.txt
// (written by codepages.py beside it): the encoder gives a byte for exactly the characters the
// codec has, '?' for every other one, and the five bytes the codec leaves undefined (0x81 0x8D
// 0x8F 0x90 0x9D) stand for the code point of their own number, so a table that holds them is
// read and written back without losing one.
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr std::array<int, 5> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// The code point of each byte in Python's codec, -1 where it is undefined, -2 where the fixture
// has no line for it.
std::array<int, 256> pythonCp1252()
{
    std::array<int, 256> t;
    t.fill(-2);
    QFile f(QStringLiteral(TABULON_TEST_DATA "/dbf/codepages.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return t;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || parts[0] != "cp1252")
            continue;
        t[size_t(parts[1].toInt(nullptr, 16))] = parts[2] == "-" ? -1 : parts[2].toInt(nullptr, 16);
    }
    return t;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Windows1252, EveryCharacterEncodesAsPythonsCodec)
{
    const std::array<int, 256> python = pythonCp1252();
    // The byte of every BMP code point: Python's where it has one, the undefined bytes'
    // own numbers, nothing for the rest.
    std::vector<int> expected(0x10000, -1);
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
        ASSERT_NE(python[size_t(b)], -2) << "byte " << b << " missing in the fixture";
        if (python[size_t(b)] >= 0) {
            ASSERT_EQ(expected[size_t(python[size_t(b)])], -1) << "two bytes for one character";
            expected[size_t(python[size_t(b)])] = b;
            ++defined;
        }
    }
    EXPECT_EQ(defined, 251);
    for (int b : kUndefined)
        expected[size_t(b)] = b;

    QString all(0x10000, Qt::Uninitialized);
    QByteArray bytes;
    for (int c = 0; c < 0x10000; ++c) {
        all[c] = QChar(char16_t(c));
        bytes.append(expected[size_t(c)] < 0 ? '?' : char(expected[size_t(c)]));
        ASSERT_EQ(cp1252::fromUnicode(char16_t(c)), expected[size_t(c)]) << "U+" << std::hex << c;
    }
    EXPECT_EQ(cp1252::encode(all), bytes);
    // Appending goes through the same table, after what is there.
    QByteArray out("head");
    cp1252::encodeInto(all, out);
    EXPECT_EQ(out, "head" + bytes);
}

TEST(Windows1252, UndefinedBytesKeepTheirNumberThroughATable)
{
    const std::array<int, 256> python = pythonCp1252();
    for (int b : kUndefined) {
        EXPECT_EQ(python[size_t(b)], -1) << "byte " << b;
        EXPECT_EQ(cp1252::toUnicode(uchar(b)), char16_t(b));
        EXPECT_EQ(cp1252::decode(QByteArray(1, char(b))), QString(QChar(char16_t(b))));
    }

    // A text another program wrote, the undefined bytes between defined ones of the same range
    // (0x80 euro, 0x8E Ž, 0x9F Ÿ), long enough for the decoder's blocks of sixteen.
    const QByteArray raw("\x80\x81 Ajax \x8D\x8E\x8F|\x90\x9D\x9F caf\xE9 end", 24);
    const QString text = QString::fromUtf8("€\u0081 Ajax \u008DŽ\u008F|\u0090\u009DŸ café end");
    ASSERT_EQ(cp1252::decode(raw), text);
    ASSERT_EQ(cp1252::encode(text), raw);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("undefined.dbf"));
    const QByteArray placeholder(raw.size(), 'x');
    {
        auto t = dbf::Table::create(path, {dbf::FieldDef::C(QStringLiteral("naam"), 30),
                                           dbf::FieldDef::N(QStringLiteral("nr"), 2)});
        t->append({{QStringLiteral("naam"), QString::fromLatin1(placeholder)}, {QStringLiteral("nr"), 1}});
    }
    QByteArray file = readFile(path);
    const qsizetype at = file.indexOf(placeholder);
    ASSERT_GT(at, 0);
    file.replace(at, raw.size(), raw);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }

    auto t = dbf::Table::open(path);
    t->go(1);
    EXPECT_EQ(t->str(QStringLiteral("naam")).trimmed(), text);
    // Writing another field of the record leaves the text's bytes as they were; writing the
    // text read back into a new record gives the same bytes.
    t->replace(QStringLiteral("nr"), 2);
    t->append({{QStringLiteral("naam"), t->row(1).str(QStringLiteral("naam"))}, {QStringLiteral("nr"), 3}});
    t.reset();
    const QByteArray after = readFile(path);
    EXPECT_EQ(after.mid(at, raw.size()), raw);
    const qsizetype second = after.indexOf(raw, at + raw.size());
    ASSERT_GT(second, at);
    EXPECT_EQ(after.mid(second + raw.size(), 30 - raw.size()), QByteArray(30 - raw.size(), ' '));
}

}  // namespace
