// Number fields as they lie in the file: right-aligned, blank-padded, with their decimals;
// dbfread reads a left-aligned number as well, so only the raw bytes show the layout.
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbf;

namespace {

TEST(NumberBytes, NumberFieldsAreWrittenRightAlignedWithTheirDecimals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nummers.dbf");
    const Schema schema = {FieldDef::N("team", 8), FieldDef::N("cijfer", 4, 1), FieldDef::N("saldo", 7, 2),
                           FieldDef::N("klein", 3)};
    struct Case {
        QVariant team, cijfer, saldo, klein;
        const char* bytes;  // the record after its deleted flag
    };
    const std::vector<Case> cases = {
        {7, 6.5, -3.14159, 0, "       7 6.5  -3.14  0"},
        {12345678, 10, 0.006, 999, "12345678 10.0   0.01999"},
        {-42, 0.04, 1234.5, -1, "     -42 0.01234.50 -1"},
        {QVariant(), QVariant(), QVariant(), QVariant(), "                      "},
        {123456789, 100.0, 100000.0, 1000, "**********************"},
    };
    {
        auto t = Table::create(path, schema);
        for (const Case& c : cases)
            t->append({{"team", c.team}, {"cijfer", c.cijfer}, {"saldo", c.saldo}, {"klein", c.klein}});
        // A replace writes the same layout as an append.
        t->go(2);
        t->replace({{"team", 2}, {"cijfer", 7.26}, {"saldo", -0.5}, {"klein", 12}});
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    const int headerLen = quint8(raw[8]) | quint8(raw[9]) << 8;
    const int recLen = quint8(raw[10]) | quint8(raw[11]) << 8;
    ASSERT_EQ(recLen, 1 + 8 + 4 + 7 + 3);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray expected = i == 1 ? QByteArray("       2 7.3  -0.50 12") : QByteArray(cases[i].bytes);
        EXPECT_EQ(raw.mid(headerLen + int(i) * recLen + 1, recLen - 1), expected);
    }
}

}  // namespace
