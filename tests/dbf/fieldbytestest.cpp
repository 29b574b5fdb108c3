// Values read from the raw bytes of their fields, as other programs leave them: numbers with
// blanks, signs, points, NULs or damage; texts with trailing blanks and NULs. Each case is read
// in a field near the record's start and in one further on, which are read in different ways.
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbf;

namespace {

// A table of `rows` blank records whose field bytes are then put in place by hand.
class RawTable {
public:
    RawTable(const QString& path, const Schema& schema, int rows) : m_path(path)
    {
        auto t = Table::create(path, schema);
        for (int i = 0; i < rows; ++i)
            t->appendBlank();
        t.reset();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        m_raw = f.readAll();
        m_headerLen = quint8(m_raw[8]) | quint8(m_raw[9]) << 8;
        m_recLen = quint8(m_raw[10]) | quint8(m_raw[11]) << 8;
    }
    // Field bytes at `offset` (from the record's start) of record r.
    void put(int r, int offset, const QByteArray& bytes)
    {
        m_raw.replace(m_headerLen + (r - 1) * m_recLen + offset, bytes.size(), bytes);
    }
    // Header byte 29: the code page.
    void setCodePage(quint8 b) { m_raw[29] = char(b); }
    std::unique_ptr<Table> open()
    {
        QFile f(m_path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(m_raw);
        f.close();
        return Table::open(m_path);
    }

private:
    QString m_path;
    QByteArray m_raw;
    int m_headerLen = 0, m_recLen = 0;
};

TEST(FieldBytes, NumbersReadAsDbaseReadsThem)
{
    struct Case {
        QByteArray bytes;  // six bytes
        double value;
    };
    const std::vector<Case> cases = {
        {"     7", 7},          {"000012", 12},      {"  12  ", 12},     {"   1.5", 1.5},
        {"    -3", -3},         {"    +4", 4},       {"      ", 0},      {"******", 0},
        {"  1 2 ", 0},          {QByteArray("\0\0\0\0\0""9", 6), 9},     {" 12345", 12345},
        {"999999", 999999},     {"  1,25", 1.25},    {"   -0 ", 0},       {"7     ", 7},
        {"  x12 ", 0},          {QByteArray("  12\0\0", 6), 12},
    };
    QTemporaryDir dir;
    // "near" ends before the record's eighth byte; "far" lies after it.
    RawTable raw(dir.filePath("n.dbf"), {FieldDef::N("near", 6), FieldDef::N("far", 6), FieldDef::N("wide", 8)},
                 int(cases.size()) + 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        raw.put(int(i) + 1, 1, cases[i].bytes);
        raw.put(int(i) + 1, 7, cases[i].bytes);
    }
    const int wideRow = int(cases.size()) + 1;
    raw.put(wideRow, 13, "12345678");
    raw.put(wideRow + 1, 13, " 1234567");
    auto t = raw.open();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].bytes.toStdString());
        EXPECT_EQ(t->row(int(i) + 1).num("near"), cases[i].value);
        EXPECT_EQ(t->row(int(i) + 1).num("far"), cases[i].value);
    }
    EXPECT_EQ(t->row(wideRow).num("wide"), 12345678);
    EXPECT_EQ(t->row(wideRow + 1).num("wide"), 1234567);
}

TEST(FieldBytes, NarrowNumbersReadAsDbaseReadsThem)
{
    struct Case {
        QByteArray one, two;  // one byte, two bytes
        double valueOne, valueTwo;
    };
    const std::vector<Case> cases = {
        {"7", "42", 7, 42},  {" ", " 5", 0, 5},   {"-", "-5", 0, -5}, {"*", "**", 0, 0},
        {"0", "07", 0, 7},   {"x", "5 ", 0, 5},   {QByteArray(1, '\0'), QByteArray("\0" "3", 2), 0, 3},
        {"9", "  ", 9, 0},   {".", "+8", 0, 8},   {"3", "1x", 3, 0},
    };
    QTemporaryDir dir;
    RawTable raw(dir.filePath("k.dbf"), {FieldDef::N("een", 1), FieldDef::N("twee", 2), FieldDef::N("en", 1),
                                        FieldDef::N("verder", 6), FieldDef::N("nog", 2)},
                 int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        raw.put(int(i) + 1, 1, cases[i].one);
        raw.put(int(i) + 1, 2, cases[i].two);
        raw.put(int(i) + 1, 4, cases[i].one);
        raw.put(int(i) + 1, 11, cases[i].two);
    }
    auto t = raw.open();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].two.toStdString());
        EXPECT_EQ(t->row(int(i) + 1).num("een"), cases[i].valueOne);
        EXPECT_EQ(t->row(int(i) + 1).num("en"), cases[i].valueOne);
        EXPECT_EQ(t->row(int(i) + 1).num("twee"), cases[i].valueTwo);
        EXPECT_EQ(t->row(int(i) + 1).num("nog"), cases[i].valueTwo);
    }
}

TEST(FieldBytes, TextsLoseTrailingBlanksAndNulsOnly)
{
    struct Case {
        QByteArray bytes;  // twelve bytes
        QString text;
    };
    const std::vector<Case> cases = {
        {"Ajax        ", "Ajax"},
        {QByteArray("Ajax\0\0  \0   ", 12), "Ajax"},
        {"Ajax  b     ", "Ajax  b"},
        {"            ", ""},
        {QByteArray(12, '\0'), ""},
        {"aaaaaaaaaaab", "aaaaaaaaaaab"},
        {"abcdefgh    ", "abcdefgh"},
        {"abcdefghi   ", "abcdefghi"},
        {"abcdefg     ", "abcdefg"},
        {QByteArray("ab\0c        ", 12), QString::fromLatin1("ab\0c", 4)},
        {"  voor      ", "  voor"},
        {"Caf\xe9 \x80     ", QString::fromUtf8("Café €")},
    };
    QTemporaryDir dir;
    // The short field lies at the record's start, the middle one after it, the long one further.
    RawTable raw(dir.filePath("c.dbf"), {FieldDef::C("kort", 5), FieldDef::C("midden", 5), FieldDef::C("lang", 12)},
                 int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const QByteArray five = cases[i].bytes.left(4) + ' ';
        raw.put(int(i) + 1, 1, five);
        raw.put(int(i) + 1, 6, five);
        raw.put(int(i) + 1, 11, cases[i].bytes);
    }
    auto t = raw.open();
    for (int round = 0; round < 2; ++round) {  // a text read again reads the same
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].bytes.toStdString());
            const QString four = cases[i].text.left(4);
            QString shortText = four;
            while (shortText.endsWith(' ') || shortText.endsWith(QChar(0)))
                shortText.chop(1);
            EXPECT_EQ(t->row(int(i) + 1).str("lang"), cases[i].text);
            EXPECT_EQ(t->row(int(i) + 1).str("kort"), shortText);
            EXPECT_EQ(t->row(int(i) + 1).str("midden"), shortText);
        }
    }
}

// The same bytes in tables of two code pages read as the characters of each.
TEST(FieldBytes, TheSameBytesReadInTheirTablesCodePage)
{
    QTemporaryDir dir;
    const QByteArray bytes = "\xc0\xe8\xe4\xe0";
    std::unique_ptr<Table> tables[2];
    for (int k = 0; k < 2; ++k) {
        RawTable raw(dir.filePath(QString("cp%1.dbf").arg(k)), {FieldDef::C("naam", 10)}, 1);
        raw.put(1, 1, bytes);
        raw.setCodePage(k == 0 ? 0x03 : 0xC9);  // Windows-1252, Windows-1251
        tables[k] = raw.open();
    }
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tables[0]->row(1).str("naam"), QString::fromUtf8("Àèäà"));
        EXPECT_EQ(tables[1]->row(1).str("naam"), QString::fromUtf8("Аида"));
    }
}

}  // namespace

namespace {

// Dates of every kind of year (leap or not, by 4, 100 and 400) and impossible days.
TEST(FieldBytes, DatesReadAsTheCalendarHasThem)
{
    auto t = Table::createTemporary({FieldDef::C("datum", 8)});
    t->appendBlank();
    auto read = [&](const QString& text) {
        t->setValue(1, 0, text);
        return t->row(1).date(0);
    };
    const std::vector<std::pair<const char*, QDate>> cases = {
        {"20240229", QDate(2024, 2, 29)}, {"20230229", QDate()},  {"19000229", QDate()},
        {"20000229", QDate(2000, 2, 29)}, {"20231301", QDate()},  {"20230001", QDate()},
        {"20230100", QDate()},            {"00001231", QDate()},  {"20230431", QDate()},
        {"20230230", QDate()},            {"00010101", QDate(1, 1, 1)}, {"99991231", QDate(9999, 12, 31)},
        {"1999123 ", QDate()},            {"        ", QDate()},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(read(text), date) << text;
    for (QDate d(1, 1, 1); d.year() <= 9999; d = d.addDays(7)) {
        ASSERT_EQ(read(d.toString("yyyyMMdd")), d);
    }
}

}  // namespace

namespace {

// A table of another program's form whose field widths our form sets otherwise (an integer
// field six bytes wide) is packed through a rewrite in our widths, every kept row in place.
TEST(FieldBytes, PackOfAnotherFormsWidthsRewritesTheRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("i.dbf");
    RawTable raw(path, {FieldDef::N("nr", 3), FieldDef::C("breed", 6), FieldDef::C("naam", 5)}, 4);
    for (int r = 1; r <= 4; ++r) {
        raw.put(r, 0, r == 2 ? "*" : " ");
        raw.put(r, 1, QByteArray::number(r * 11).rightJustified(3, ' '));
        raw.put(r, 10, QByteArray("rij ") + char('0' + r));
    }
    {
        auto t = raw.open();
        t.reset();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(32 + 32 + 11);  // the second field's type: an integer field six bytes wide
        f.write("I");
    }
    auto t = Table::open(path);
    ASSERT_EQ(t->recordLength(), 1 + 3 + 6 + 5);
    t->pack();
    EXPECT_EQ(t->recordLength(), 1 + 3 + 4 + 5);
    t.reset();
    auto u = Table::open(path);
    ASSERT_EQ(u->recCount(), 3);
    const int nr[] = {11, 33, 44};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(u->row(r).integer("nr"), nr[r - 1]);
        EXPECT_EQ(u->row(r).str("naam"), QString("rij %1").arg(nr[r - 1] / 11));
    }
}

}  // namespace

namespace {

// Memo texts and narrow texts of many rows read alike whether the texts read before are kept
// or let go at once, in any order of lengths (longer, shorter, longer again), and with the
// characters of their table's code page wherever they stand in the text.
TEST(FieldBytes, TextsReadAlikeWhetherEarlierOnesAreKeptOrLetGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.dbf");
    const QString piece = QString::fromUtf8("Café € „André”, ");  // é 0xE9, € 0x80, „ 0x84, ” 0x94
    const std::vector<int> lengths = {300, 1, 16, 17, 15, 40, 0, 2000, 3, 20000, 33, 300};
    const int rows = 1200;  // more than the narrow texts' slots: some land on a slot in use
    auto memoOf = [&](int r) {
        const int n = lengths[size_t(r % int(lengths.size()))];
        QString s = QString::number(r) + u' ';
        while (s.size() < n)
            s += piece;
        return s.left(n);
    };
    auto nrOf = [&](int r) { return QString::number(r * 7919 % 100000) + (r % 3 == 0 ? QString::fromUtf8("é") : QString()); };
    {
        auto t = Table::create(path, {FieldDef::C("nr", 8), FieldDef::M("tekst")});
        for (int r = 1; r <= rows; ++r)
            t->append({{"nr", nrOf(r)}, {"tekst", memoOf(r)}});
    }
    // The same file read as DOS 437: é reads as Θ, € as Ç, „ as ä, ” as ö.
    auto as437 = [](QString s) {
        return s.replace(QString::fromUtf8("é"), QString::fromUtf8("Θ"))
            .replace(QString::fromUtf8("€"), QString::fromUtf8("Ç"))
            .replace(QString::fromUtf8("„"), QString::fromUtf8("ä"))
            .replace(QString::fromUtf8("”"), QString::fromUtf8("ö"));
    };
    for (const quint8 codePage : {quint8(0x03), quint8(0x01)}) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(29);
            f.write(QByteArray(1, char(codePage)));
        }
        SCOPED_TRACE(codePage);
        auto expected = [&](const QString& s) { return codePage == 0x01 ? as437(s) : s; };
        auto t = Table::open(path);
        for (int r = 1; r <= rows; ++r) {  // each text let go at once
            ASSERT_EQ(t->row(r).str("tekst"), expected(memoOf(r))) << r;
            ASSERT_EQ(t->row(r).str("nr"), expected(nrOf(r))) << r;
        }
        QStringList memos, nrs;  // each text kept while the next ones are read
        for (int r = 1; r <= rows; ++r) {
            memos << t->row(r).str("tekst");
            nrs << t->row(r).str("nr");
        }
        for (int r = 1; r <= rows; ++r) {
            ASSERT_EQ(memos[r - 1], expected(memoOf(r))) << r;
            ASSERT_EQ(nrs[r - 1], expected(nrOf(r))) << r;
        }
        EXPECT_TRUE(t->row(6).str("tekst").isEmpty());  // length 0: an empty memo
    }
}

}  // namespace
