// The table engine's own behaviour: writing, reopening, pointer, tags, filters, structure.
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/dbfstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <numeric>
#include <thread>
#include <tuple>

using namespace dbf;

namespace {

Schema matchSchema()
{
    return {FieldDef::N("competitie", 8), FieldDef::N("team1", 2), FieldDef::N("team2", 2),
            FieldDef::C("scheids", 30),   FieldDef::D("datum"),     FieldDef::N("cijfer", 4, 1),
            FieldDef::M("verslag")};
}

class TableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
};

TEST_F(TableTest, WrittenValuesReadBackAfterReopen)
{
    {
        auto t = Table::create(file("details.dbf"), matchSchema());
        EXPECT_EQ(t->recCount(), 0);
        EXPECT_TRUE(t->eof());
        EXPECT_EQ(t->recNo(), 0);
        t->append({{"competitie", 12}, {"team1", 3}, {"team2", 5}, {"scheids", "Björn Kuipers"},
                   {"datum", QDate(2024, 1, 31)}, {"cijfer", 7.5}, {"verslag", "Een mooie wedstrijd.\r\nTweede regel €"}});
        t->appendBlank();
        t->replace("SCHEIDS", "Danny Makkelie");
        t->replace({{"competitie", -4}, {"cijfer", 12.25}});
        EXPECT_EQ(t->recNo(), 2);
    }
    auto t = Table::open(file("details.dbf"));
    EXPECT_EQ(t->version(), 0x30);
    EXPECT_TRUE(QFile::exists(file("details.fpt")));
    EXPECT_EQ(t->memoPath(), file("details.fpt"));
    ASSERT_EQ(t->recCount(), 2);
    EXPECT_EQ(t->fields(), Table::create(file("other.dbf"), matchSchema())->fields());
    EXPECT_EQ(t->lastUpdate(), QDate::currentDate());
    t->goTop();
    EXPECT_EQ(t->recNo(), 1);
    EXPECT_EQ(t->integer("competitie"), 12);
    EXPECT_EQ(t->str("scheids"), QString("Björn Kuipers"));
    EXPECT_EQ(t->date("datum"), QDate(2024, 1, 31));
    EXPECT_DOUBLE_EQ(t->num("cijfer"), 7.5);
    EXPECT_EQ(t->str("verslag"), QString("Een mooie wedstrijd.\r\nTweede regel €"));
    EXPECT_EQ(t->value("datum").toDate(), QDate(2024, 1, 31));
    t->skip();
    EXPECT_EQ(t->str("scheids"), QString("Danny Makkelie"));
    EXPECT_EQ(t->num("competitie"), -4);
    EXPECT_DOUBLE_EQ(t->num("cijfer"), 12.3);  // one decimal, rounded as written
    EXPECT_EQ(t->num("team1"), 0);             // never written: blank reads as 0
    EXPECT_FALSE(t->date("datum").isValid());
    EXPECT_EQ(t->str("verslag"), QString());
    t->skip();
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(t->str("scheids"), QString());  // blank at end of file
    EXPECT_THROW(t->replace("scheids", "x"), Error);
}

TEST_F(TableTest, ValuesAreCutPaddedAndOverflowToAsterisks)
{
    auto t = Table::create(file("t.dbf"), {FieldDef::C("naam", 5), FieldDef::N("n", 3), FieldDef::N("d", 6, 2)});
    t->append({{"naam", "abcdefgh"}, {"n", 1234}, {"d", -0.001}});
    EXPECT_EQ(t->str("naam"), QString("abcde"));
    EXPECT_EQ(t->str("n"), QString("***"));
    EXPECT_EQ(t->num("n"), 0);
    EXPECT_EQ(t->str("d"), QString("0.00"));  // no negative zero
    t->replace({{"n", "12"}, {"d", "3,5"}});
    EXPECT_EQ(t->num("n"), 12);
    EXPECT_EQ(t->num("d"), 3.5);
    EXPECT_THROW(t->replace("n", "twelve"), Error);
    EXPECT_THROW(t->replace("nosuch", 1), Error);
    EXPECT_EQ(t->num("n"), 12);  // a refused value changes nothing
}

// A write refused for one of its values writes none of them: the memo texts beside the refused
// value reach the memo file no more than the record reaches the table.
TEST_F(TableTest, ARefusedWriteChangesNeitherFile)
{
    struct Case {
        const char* what;
        quint8 codePage;  // written into the header: 0x03 ours, 0xC9 Windows-1251 of another program
        QList<QPair<QString, QVariant>> values;
    };
    const std::vector<Case> cases = {
        {"a memo text, then a number that is none", 0x03, {{"verslag", QString("nieuw")}, {"nr", QString("twaalf")}}},
        {"a number that is none, then a memo text", 0x03, {{"nr", QString("twaalf")}, {"verslag", QString("nieuw")}}},
        {"two memo texts, the second outside the code page", 0xC9,
         {{"verslag", QString("Привет")}, {"opmerking", QString("Café")}}},
        {"a memo text, then a text outside the code page", 0xC9,
         {{"verslag", QString("Привет")}, {"naam", QString("Café")}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = file(QString("refused%1.dbf").arg(++n));
        {
            auto t = Table::create(path, {FieldDef::N("nr", 3), FieldDef::C("naam", 10), FieldDef::M("verslag"),
                                          FieldDef::M("opmerking")});
            t->append({{"nr", 1}, {"naam", QString("een")}, {"verslag", QString("oud")}});
        }
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(29);
            f.write(reinterpret_cast<const char*>(&c.codePage), 1);
        }
        const QString memo = path.left(path.size() - 3) + "fpt";
        auto bytes = [](const QString& p) {
            QFile f(p);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray dbfBefore = bytes(path), memoBefore = bytes(memo);
        ASSERT_FALSE(memoBefore.isEmpty());
        auto t = Table::open(path);
        t->go(1);
        EXPECT_THROW(t->replace(c.values), Error);
        EXPECT_THROW(t->append(c.values), Error);
        EXPECT_THROW(t->setValues(1, {{t->fieldIndex(c.values[0].first), c.values[0].second},
                                      {t->fieldIndex(c.values[1].first), c.values[1].second}}),
                     Error);
        EXPECT_EQ(t->recCount(), 1);
        EXPECT_EQ(t->row(1).str("verslag"), "oud");
        t.reset();
        EXPECT_EQ(bytes(path), dbfBefore);
        EXPECT_EQ(bytes(memo), memoBefore);
    }
}

TEST_F(TableTest, OpensWhateverTheCaseOfTheNames)
{
    {
        auto t = Table::create(file("DETAILS.DBF"), matchSchema());
        t->append({{"verslag", "tekst"}});
    }
    EXPECT_TRUE(QFile::exists(file("DETAILS.FPT")));
    auto t = Table::open(file("details.dbf"));
    t->goTop();
    EXPECT_EQ(t->str("verslag"), QString("tekst"));
    EXPECT_EQ(QFileInfo(t->path()).fileName(), QString("DETAILS.DBF"));
    EXPECT_THROW(Table::open(file("nosuch.dbf")), Error);
}

TEST_F(TableTest, DeletedRowsAreHiddenUntilRecalledAndPackRemovesThem)
{
    auto t = Table::create(file("t.dbf"), {FieldDef::N("nr", 3), FieldDef::M("tekst")});
    for (int i = 1; i <= 5; ++i)
        t->append({{"nr", i}, {"tekst", QString("memo %1").arg(i).repeated(i * 10)}});
    t->replace("tekst", "final text of five");  // leaves an unused block
    t->deleteRecord(2);
    t->go(4);
    t->deleteRecord();
    EXPECT_TRUE(t->isDeleted());
    EXPECT_EQ(t->recCount(), 5);
    EXPECT_EQ(t->count(), 3);
    EXPECT_TRUE(t->hasDeleted());
    std::vector<int> expect{1, 3, 5};
    EXPECT_EQ(t->records(), expect);
    t->goTop();
    t->skip();
    EXPECT_EQ(t->recNo(), 3);
    t->recall(4);
    EXPECT_EQ(t->count(), 4);
    t->deleteRecord(4);

    const qint64 memoBefore = QFileInfo(t->memoPath()).size();
    t->pack();
    EXPECT_FALSE(t->hasDeleted());
    ASSERT_EQ(t->recCount(), 3);
    EXPECT_LT(QFileInfo(t->memoPath()).size(), memoBefore);
    EXPECT_EQ(t->recNo(), 1);
    t->close();

    auto u = Table::open(file("t.dbf"));
    ASSERT_EQ(u->recCount(), 3);
    EXPECT_EQ(u->row(1).num("nr"), 1);
    EXPECT_EQ(u->row(2).num("nr"), 3);
    EXPECT_EQ(u->row(3).num("nr"), 5);
    EXPECT_EQ(u->row(2).str("tekst"), QString("memo 3").repeated(30));
    EXPECT_EQ(u->row(3).str("tekst"), QString("final text of five"));
    EXPECT_FALSE(QFile::exists(file("t.dbf.tmp")));
    EXPECT_FALSE(QFile::exists(file("t.fpt.tmp")));
}

// A table without memo fields is packed from its records where they lie: stretches of kept
// rows between deleted ones (the first and the last row among them) close up, in memory as in
// the file, and the table's tag follows.
TEST_F(TableTest, PackWithoutMemoClosesUpStretchesOfKeptRows)
{
    auto t = Table::create(file("spe.dbf"), {FieldDef::N("nr", 4), FieldDef::C("speler", 12), FieldDef::N("cijfer", 4, 1)});
    t->addTag({"naam", {KeyPart::lower("speler")}});
    const int n = 40;
    std::vector<int> kept;
    for (int i = 1; i <= n; ++i) {
        // Names that sort backwards against the numbers, and with case.
        t->append({{"nr", i}, {"speler", QString("%1Speler %2").arg(QChar(u'z' - i % 26)).arg(i)}, {"cijfer", i / 2.0}});
        if (i == 1 || i == n || (i >= 7 && i <= 9) || i % 11 == 0)
            t->deleteRecord();
        else
            kept.push_back(i);
    }
    t->setOrder("naam");
    const std::vector<int> orderBefore = [&] {
        std::vector<int> v;
        for (int r : t->records())
            v.push_back(t->row(r).integer("nr"));
        return v;
    }();
    t->pack();
    ASSERT_EQ(t->recCount(), int(kept.size()));
    EXPECT_FALSE(t->hasDeleted());
    auto check = [&](const Table& u) {
        for (int r = 1; r <= int(kept.size()); ++r) {
            const int nr = kept[size_t(r - 1)];
            EXPECT_EQ(u.row(r).integer("nr"), nr);
            EXPECT_EQ(u.row(r).str("speler"), QString("%1Speler %2").arg(QChar(u'z' - nr % 26)).arg(nr));
            EXPECT_EQ(u.row(r).num("cijfer"), nr / 2.0);
            EXPECT_FALSE(u.row(r).isDeleted());
        }
    };
    check(*t);
    std::vector<int> orderAfter;
    for (int r : t->records())
        orderAfter.push_back(t->row(r).integer("nr"));
    EXPECT_EQ(orderAfter, orderBefore);
    t->append({{"nr", 99}, {"speler", "aanvuller"}});  // the count and end mark fit the new file
    t.reset();
    auto u = Table::open(file("spe.dbf"));
    ASSERT_EQ(u->recCount(), int(kept.size()) + 1);
    check(*u);
    EXPECT_EQ(u->row(u->recCount()).str("speler"), QString("aanvuller"));
    QFile f(file("spe.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 32 + 3 * 32 + 1 + 263 + qint64(kept.size() + 1) * 21 + 1);
}

// A pack that cannot write its new file leaves the table as it was, in memory and on disk.
TEST_F(TableTest, FailedPackChangesNothing)
{
    for (const bool memo : {false, true}) {
        SCOPED_TRACE(memo);
        const QString name = memo ? "m.dbf" : "n.dbf";
        Schema schema{FieldDef::N("nr", 3), FieldDef::C("naam", 10)};
        if (memo)
            schema.append(FieldDef::M("tekst"));
        auto t = Table::create(file(name), schema);
        for (int i = 1; i <= 6; ++i) {
            t->append({{"nr", i}, {"naam", QString("naam %1").arg(i)}});
            if (memo)
                t->replace("tekst", QString("tekst %1").arg(i));
        }
        t->deleteRecord(2);
        t->deleteRecord(5);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        ASSERT_TRUE(QDir().mkdir(file(name + ".tmp")));  // the new file cannot be made
        EXPECT_THROW(t->pack(), Error);
        ASSERT_TRUE(QDir().rmdir(file(name + ".tmp")));
        EXPECT_EQ(t->recCount(), 6);
        EXPECT_EQ(t->count(), 4);
        EXPECT_TRUE(t->row(2).isDeleted());
        EXPECT_EQ(t->row(6).str("naam"), QString("naam 6"));
        if (memo) {
            EXPECT_EQ(t->row(6).str("tekst"), QString("tekst 6"));
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        t->append({{"nr", 7}});  // still written through to the old file
        t->pack();
        t.reset();
        auto u = Table::open(file(name));
        ASSERT_EQ(u->recCount(), 5);
        EXPECT_EQ(u->row(2).integer("nr"), 3);
        EXPECT_EQ(u->row(5).integer("nr"), 7);
    }
}

// Rows of one batch may name their fields in another order or name others: each value goes
// into its own field. Dates go in as yyyymmdd, years below 1000 with their zeros; a year the
// field cannot hold refuses the batch.
TEST_F(TableTest, BatchRowsWriteEachValueIntoItsNamedField)
{
    auto t = Table::create(file("b.dbf"), {FieldDef::N("nr", 4), FieldDef::C("naam", 10), FieldDef::D("datum")});
    const QString nr = QStringLiteral("nr"), naam = QStringLiteral("naam"), datum = QStringLiteral("datum");
    const QList<QList<QPair<QString, QVariant>>> rows = {
        {{nr, 1}, {naam, "een"}, {datum, QDate(2024, 12, 3)}},
        {{naam, "twee"}, {nr, 2}, {datum, QDate(987, 6, 5)}},
        {{naam, "drie"}, {nr, 3}, {datum, QDate(1, 1, 1)}},
        {{nr, 4}, {datum, QDate(9999, 12, 31)}},
        {{datum, QDate(2000, 2, 29)}, {naam, "vijf"}},
    };
    EXPECT_EQ(t->appendRows(rows), 1);
    const std::vector<std::tuple<int, QString, QByteArray>> expected = {
        {1, "een", "20241203"}, {2, "twee", "09870605"}, {3, "drie", "00010101"},
        {4, "", "99991231"},    {0, "vijf", "20000229"}};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const auto& [n, text, date] = expected[size_t(r - 1)];
        EXPECT_EQ(t->row(r).integer("nr"), n);
        EXPECT_EQ(t->row(r).str("naam"), text);
        EXPECT_EQ(t->row(r).raw(2).toByteArray(), date);
    }
    EXPECT_THROW(t->appendRows({{{nr, 6}}, {{datum, QDate(10000, 1, 1)}}}), Error);
    EXPECT_THROW(t->appendRows({{{nr, 6}}, {{QStringLiteral("nummer"), 7}}}), Error);
    EXPECT_EQ(t->recCount(), 5);
}

// Rows filled by field number give the bytes that rows of named values give: texts cut to their
// field and in the code page ('?' for a character it has not), numbers rounded to their
// decimals or asterisks when too wide, dates as yyyymmdd, fields not set blank; a number
// given as text and a text into a number field take the general conversion. A bad field
// number, a memo field or a year the field cannot hold refuses the whole call.
TEST_F(TableTest, RowsFilledByFieldNumberMatchNamedRows)
{
    const Schema schema = {FieldDef::C("naam", 12), FieldDef::N("aantal", 6, 1), FieldDef::N("nr", 3),
                           FieldDef::D("datum"), {"ok", FieldType::Logical, 1, 0}, FieldDef::M("memo")};
    struct Value {
        QString naam;
        double aantal;
        QVariant nr;
        QDate datum;
    };
    const QList<Value> values = {
        {"Zoë €5", 1.5, 7, QDate(2024, 3, 10)},
        {"Ωmega-lang-en-langer", 12.25, 1234, QDate()},
        {"", -0.04, QStringLiteral(" 12"), QDate(987, 6, 5)},
        {"a  ", 99999.9, QVariant(), QDate(1, 1, 1)},
        {"Abcdefghij€é", 0, 5, QDate(2024, 3, 10)},
    };
    auto named = Table::create(file("named.dbf"), schema);
    auto byNumber = Table::create(file("numbered.dbf"), schema);
    QList<QList<QPair<QString, QVariant>>> rows;
    for (const Value& v : values)
        rows.append({{"naam", v.naam}, {"aantal", v.aantal}, {"nr", v.nr}, {"datum", v.datum}});
    ASSERT_EQ(named->appendRows(rows), 1);
    ASSERT_EQ(byNumber->appendRecords(int(values.size()), [&](int i, RecordValues& r) {
        const Value& v = values[i];
        r.setText(0, v.naam);
        r.setNumber(1, v.aantal);
        if (v.nr.typeId() == QMetaType::QString)
            r.setText(2, v.nr.toString());
        else if (v.nr.isValid())
            r.setNumber(2, v.nr.toDouble());
        r.setDate(3, v.datum);
    }), 1);
    EXPECT_EQ(byNumber->recNo(), 5);
    ASSERT_EQ(byNumber->recCount(), 5);
    for (int rec = 1; rec <= 5; ++rec) {
        SCOPED_TRACE(rec);
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(byNumber->row(rec).raw(f).toByteArray(), named->row(rec).raw(f).toByteArray()) << f;
    }
    EXPECT_EQ(byNumber->row(1).raw(0).toByteArray(), QByteArray("Zo\xEB \x80" "5      "));
    EXPECT_EQ(byNumber->row(2).raw(0).toByteArray(), QByteArray("?mega-lang-e"));
    EXPECT_EQ(byNumber->row(5).raw(0).toByteArray(), QByteArray("Abcdefghij\x80\xE9"));
    EXPECT_EQ(byNumber->row(2).raw(2).toByteArray(), QByteArray("***"));
    EXPECT_EQ(byNumber->row(3).raw(1).toByteArray(), QByteArray("   0.0"));

    EXPECT_THROW(byNumber->appendRecords(2, [](int i, RecordValues& r) { r.setNumber(i == 0 ? 2 : 6, 1); }), Error);
    EXPECT_THROW(byNumber->appendRecords(1, [](int, RecordValues& r) { r.setText(5, u"memo"); }), Error);
    EXPECT_THROW(byNumber->appendRecords(2, [](int i, RecordValues& r) {
        r.setDate(3, i == 0 ? QDate(2000, 1, 1) : QDate(10000, 1, 1));
    }), Error);
    EXPECT_EQ(byNumber->recCount(), 5);
    byNumber->close();
    EXPECT_EQ(Table::open(file("numbered.dbf"))->recCount(), 5);
}

// Many records marked at once: near ones share a write, far ones do not, records between
// them keep their bytes, and a record out of range refuses the whole call.
TEST_F(TableTest, ManyRecordsMarkedDeletedAtOnce)
{
    auto t = Table::create(file("m.dbf"), {FieldDef::N("nr", 4), FieldDef::C("naam", 10)});
    QList<QList<QPair<QString, QVariant>>> rows;
    for (int i = 1; i <= 40; ++i)
        rows.append({{"nr", i}, {"naam", QString("rij %1").arg(i)}});
    t->appendRows(rows);
    t->deleteRecord(5);
    EXPECT_THROW(t->deleteRecords({3, 41}), Error);
    EXPECT_EQ(t->count(), 39);
    t->deleteRecords({9, 3, 5, 4, 9, 38, 12});
    const std::vector<int> marked = {3, 4, 5, 9, 12, 38};
    EXPECT_EQ(t->count(), 40 - int(marked.size()));
    t->close();

    auto u = Table::open(file("m.dbf"));
    for (int r = 1; r <= 40; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(u->row(r).isDeleted(), std::count(marked.begin(), marked.end(), r) == 1);
        EXPECT_EQ(u->row(r).str("naam"), QString("rij %1").arg(r));
    }
    EXPECT_EQ(u->count(), 34);
}

TEST_F(TableTest, PointerMovesOverVisibleRowsOnly)
{
    auto t = Table::createTemporary({FieldDef::N("nr", 3)});
    for (int i = 1; i <= 6; ++i)
        t->append({{"nr", i}});
    t->deleteRecord(1);
    t->setFilter([](const Row& r) { return r.integer("nr") != 4; });
    EXPECT_EQ(t->count(), 4);
    EXPECT_EQ(t->countIf([](const Row& r) { return r.num("nr") > 3; }), 2);
    t->goTop();
    EXPECT_EQ(t->recNo(), 2);
    t->skip(2);
    EXPECT_EQ(t->recNo(), 5);
    t->skip(-1);
    EXPECT_EQ(t->recNo(), 3);
    t->skip(-5);
    EXPECT_TRUE(t->bof());
    EXPECT_EQ(t->recNo(), 2);
    t->goBottom();
    EXPECT_EQ(t->recNo(), 6);
    t->skip();
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recNo(), 7);
    t->skip(-1);
    EXPECT_EQ(t->recNo(), 6);
    t->go(4);  // a hidden record can still be reached by number
    EXPECT_EQ(t->integer("nr"), 4);
    EXPECT_THROW(t->go(7), Error);
    t->setFilter([](const Row&) { return false; });
    t->goTop();
    EXPECT_TRUE(t->eof());
    EXPECT_TRUE(t->bof());
    t->clearFilter();
    EXPECT_FALSE(t->hasFilter());
    EXPECT_EQ(t->count(), 5);
    EXPECT_TRUE(t->isTemporary());
    EXPECT_TRUE(t->path().isEmpty());
}

TEST_F(TableTest, TagsOrderSeekAndFollowChanges)
{
    auto t = Table::create(file("spelers.dbf"), {FieldDef::C("club", 10), FieldDef::C("naam", 10),
                                                 FieldDef::D("geboorte"), FieldDef::N("nr", 3)});
    t->append({{"club", "Ajax"}, {"naam", "Zwart"}, {"geboorte", QDate(1990, 5, 1)}, {"nr", 10}});
    t->append({{"club", "ajax"}, {"naam", "Appel"}, {"nr", 2}});
    t->append({{"club", "PSV"}, {"naam", "Appel"}, {"geboorte", QDate(1985, 1, 2)}, {"nr", 2}});
    t->append({{"club", "Ajax"}, {"naam", "Beek"}, {"geboorte", QDate(1990, 5, 1)}, {"nr", 7}});
    t->addTag({"spelidx", {KeyPart::lower("club"), KeyPart::lower("naam")}});
    t->addTag({"spelgeb", {KeyPart::date("geboorte"), KeyPart::lower("naam")}});
    t->addTag({"nummer", {KeyPart::num("nr", 3)}});
    t->addTag({"asis", {KeyPart::asIs("club")}});
    EXPECT_TRUE(t->hasTag("SPELIDX"));
    EXPECT_EQ(t->tags().size(), 4);

    EXPECT_EQ(t->keyOf("spelidx", 1), QString("ajax      zwart     "));
    EXPECT_EQ(t->keyOf("spelgeb", 2), QString("        appel     "));
    EXPECT_EQ(t->keyOf("nummer", 4), QString("  7"));
    EXPECT_EQ(numKey(7, 8), QString("       7"));
    EXPECT_EQ(numKey(-2.6, 3), QString(" -3"));
    EXPECT_EQ(numKey(12345, 3), QString("***"));
    EXPECT_EQ(dateKey(QDate(2024, 1, 31)), QString("20240131"));
    EXPECT_EQ(dateKey(QDate()), QString(8, ' '));
    EXPECT_EQ(padKey("ab", 4), QString("ab  "));

    t->setOrder("spelidx");
    EXPECT_EQ(t->order(), QString("spelidx"));
    std::vector<int> byName{2, 4, 1, 3};
    EXPECT_EQ(t->records(), byName);
    t->setOrder("nummer");
    std::vector<int> byNr{2, 3, 4, 1};  // ties in record order
    EXPECT_EQ(t->records(), byNr);
    t->setOrder("asis");
    std::vector<int> asStored{1, 4, 3, 2};  // "Ajax" < "PSV" < "ajax"
    EXPECT_EQ(t->records(), asStored);

    EXPECT_TRUE(t->seek("spelidx", padKey("ajax", 10) + "beek"));
    EXPECT_EQ(t->recNo(), 4);
    EXPECT_TRUE(t->seek(padKey("ajax", 10) + "beek      "));  // trailing blanks ignored
    EXPECT_FALSE(t->seek(padKey("ajax", 10) + "bee"));        // no prefix match
    EXPECT_TRUE(t->eof());
    EXPECT_FALSE(t->seek(padKey("ajax", 10) + "beek      x"));
    EXPECT_TRUE(t->seek("nummer", "  2"));
    EXPECT_EQ(t->recNo(), 2);
    t->skip();
    EXPECT_EQ(t->recNo(), 3);
    t->skip();
    EXPECT_EQ(t->recNo(), 4);

    // A change of a key field moves the record; a deleted or filtered row is not found.
    t->go(1);
    t->replace("nr", 1);
    std::vector<int> moved{1, 2, 3, 4};
    EXPECT_EQ(t->records(), moved);
    t->deleteRecord(2);
    EXPECT_TRUE(t->seek("  2"));
    EXPECT_EQ(t->recNo(), 3);
    t->setFilter([](const Row& r) { return r.str("club") != "PSV"; });
    EXPECT_FALSE(t->seek("  2"));
    t->clearFilter();
    t->append({{"nr", 0}});
    std::vector<int> appended{5, 1, 3, 4};
    EXPECT_EQ(t->records(), appended);
    t->setOrder("");
    EXPECT_EQ(t->order(), QString());
    EXPECT_THROW(t->seek("x"), Error);
    EXPECT_THROW(t->setOrder("nosuch"), Error);
    EXPECT_THROW(t->addTag({"bad", {KeyPart::lower("nosuch")}}), Error);

    // Packing renumbers the records; the tags follow.
    t->setOrder("nummer");
    t->pack();
    EXPECT_EQ(t->recCount(), 4);
    EXPECT_EQ(t->order(), QString("nummer"));
    std::vector<int> packed{4, 1, 2, 3};
    EXPECT_EQ(t->records(), packed);
}

// A tag is built at the first read that needs its order: declaring it or setting it as the
// order builds nothing, nor does a pack of a tag not built; the pointer still goes to the top
// of the order.
TEST_F(TableTest, TagsAreBuiltAtTheirFirstUseOnly)
{
    auto t = Table::create(file("lazy.dbf"), {FieldDef::N("nr", 3), FieldDef::C("naam", 10)});
    for (int nr : {30, 10, 20, 40})
        t->append({{"nr", nr}, {"naam", QString("n%1").arg(nr)}});
    t->addTag({"nummer", {KeyPart::num("nr", 3)}});
    t->addTag({"naam", {KeyPart::lower("naam")}});
    t->setOrder("nummer");
    EXPECT_FALSE(t->isTagBuilt("nummer"));
    t->go(1);
    t->replace("naam", QString("x"));  // a change before the build needs no work on the tag
    t->append({{"nr", 5}});
    EXPECT_FALSE(t->isTagBuilt("nummer"));
    t->goTop();
    EXPECT_TRUE(t->isTagBuilt("nummer"));
    EXPECT_EQ(t->recNo(), 5);
    EXPECT_FALSE(t->isTagBuilt("naam"));

    struct Use {
        const char* what;
        std::function<void(Table&)> use;
        int recNo;  // where the pointer is afterwards
    };
    const std::vector<Use> uses = {
        {"recNo", [](Table& x) { (void)x.recNo(); }, 2},
        {"eof", [](Table& x) { EXPECT_FALSE(x.eof()); }, 2},
        {"skip", [](Table& x) { x.skip(); }, 3},
        {"goBottom", [](Table& x) { x.goBottom(); }, 4},
        {"keyOf", [](Table& x) { EXPECT_EQ(x.keyOf("nummer", 3), " 20"); }, 2},
        {"records", [](Table& x) { EXPECT_EQ(x.records(), std::vector<int>({2, 3, 1, 4})); }, 2},
        {"seek", [](Table& x) { EXPECT_TRUE(x.seek(numKey(30, 3))); }, 1},
        {"replace", [](Table& x) { x.replace("naam", QString("y")); }, 2},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.what);
        // Records 30 10 20 40 and one more, deleted and packed away: the pointer is due at the
        // top of the order (record 2, nr 10).
        t->setOrder("nummer");
        t->deleteRecord(5);
        // A pack carries a built tag over and leaves one not built to its next use.
        t->pack();
        EXPECT_TRUE(t->isTagBuilt("nummer"));
        EXPECT_FALSE(t->isTagBuilt("naam"));
        u.use(*t);
        EXPECT_FALSE(t->isTagBuilt("naam"));
        EXPECT_EQ(t->recNo(), u.recNo);
        t->append({{"nr", 1}});
    }
}

// After a rewrite the pointer is on the top of the order as the rewrite left the table, even
// when the top is found later: a change of the records, the filter, the order or its key in
// between does not move it.
TEST_F(TableTest, ATopDueAfterARewriteIsTheTopTheRewriteLeft)
{
    struct Case {
        const char* what;
        std::function<void(Table&)> change;
        int recNo;  // 2 (nr 10) unless the change moved the pointer itself
    };
    const std::vector<Case> cases = {
        {"another open appends a smaller key",
         [](Table& t) { Table::open(t.path())->append({{"nr", 5}, {"naam", QString("e")}}); }, 2},
        {"the top record deleted by number", [](Table& t) { t.deleteRecord(2); }, 2},
        {"the top record's key changed by number", [](Table& t) { t.setValue(2, 0, 50); }, 2},
        {"a filter that hides the top", [](Table& t) { t.setFilter([](const Row& r) { return r.num(0) != 10; }); }, 2},
        {"another order", [](Table& t) { t.setOrder("naam"); }, 2},
        {"record order", [](Table& t) { t.setOrder(""); }, 2},
        {"the order's tag redefined", [](Table& t) { t.addTag({"nummer", {KeyPart::lower("naam")}}); }, 2},
        {"an append moves the pointer", [](Table& t) { t.append({{"nr", 1}}); }, 5},
        {"a go moves the pointer", [](Table& t) { t.go(4); }, 4},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // nr 30 10 20 40 in records 1-4; by name (b d a c) record 3 comes first.
        auto t = Table::create(file(QString("due%1.dbf").arg(++n)), {FieldDef::N("nr", 3), FieldDef::C("naam", 10)});
        const char* names[] = {"b", "d", "a", "c", "x"};
        int i = 0;
        for (int nr : {30, 10, 20, 40, 1})
            t->append({{"nr", nr}, {"naam", QString(names[i++])}});
        t->addTag({"nummer", {KeyPart::num("nr", 3)}});
        t->addTag({"naam", {KeyPart::lower("naam")}});
        t->setOrder("nummer");
        t->deleteRecord(5);
        t->pack();
        ASSERT_FALSE(t->isTagBuilt("nummer"));
        c.change(*t);
        EXPECT_EQ(t->recNo(), c.recNo);
        // A pointer that no change moved reads the top's row.
        if (c.recNo == 2) {
            EXPECT_EQ(t->str("naam"), "d");
        }
    }
}

// One league's rows by the front of a match key: in key order (ties in record order), deleted
// rows left out, the filter, order and pointer neither used nor moved.
TEST_F(TableTest, RecordsWhoseKeyBeginsWithAPrefix)
{
    auto t = Table::create(file("details.dbf"), matchSchema());
    const int rows[][3] = {{12, 2, 1}, {3, 1, 2}, {12, 1, 2}, {120, 1, 1}, {12, 1, 2}, {1, 2, 1}, {12, 3, 1}};
    for (const auto& r : rows)
        t->append({{"competitie", r[0]}, {"team1", r[1]}, {"team2", r[2]}});
    t->addTag({"detidx", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2), KeyPart::num("team2", 2)}});
    t->deleteRecord(7);
    t->setOrder("");
    t->setFilter([](const Row& r) { return r.integer("team1") == 2; });
    t->go(2);

    struct Case {
        QString prefix;
        std::vector<int> recs;
    };
    const std::vector<Case> cases = {
        {numKey(12, 8), {3, 5, 1}},                 // not 120, not the deleted 12-3-1
        {numKey(12, 8) + numKey(1, 2), {3, 5}},
        {numKey(1, 8), {6}},
        {numKey(7, 8), {}},
        {QString(), {6, 2, 3, 5, 1, 4}},
        {numKey(12, 8) + numKey(1, 2) + numKey(2, 2) + "x", {}},  // longer than the key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix.toStdString());
        EXPECT_EQ(t->recordsWithKeyPrefix("detidx", c.prefix), c.recs);
    }
    EXPECT_EQ(t->order(), QString());
    EXPECT_EQ(t->recNo(), 2);
    EXPECT_TRUE(t->hasFilter());
    EXPECT_THROW(t->recordsWithKeyPrefix("nosuch", QString()), Error);
}

// Compaction carries every tag over: each order, seek and key afterwards is what a table opened
// afresh on the packed file gives, whether the tag was the order, built before, or never used.
TEST_F(TableTest, TagsAfterPackingAreThoseOfAFreshOpen)
{
    const QString path = file("dreg.dbf");
    const std::vector<TagDef> tagDefs = {
        {"key", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2)}},
        {"name", {KeyPart::lower("scheids")}},
        {"date", {KeyPart::date("datum")}},
    };
    auto t = Table::create(path, matchSchema());
    const char* names[] = {"Zwart", "appel", "Beek", "zwart", "Appel", "beek", "Mol", "appel"};
    for (int i = 0; i < 8; ++i)
        t->append({{"competitie", 3 - i % 3}, {"team1", i % 2}, {"scheids", names[i]},
                   {"datum", QDate(2024, 1, 1 + (i * 5) % 7)}, {"verslag", QString("memo %1").arg(i)}});
    for (const TagDef& d : tagDefs)
        t->addTag(d);
    t->setOrder("name");  // built now
    t->setOrder("key");   // the order
    for (int rec : {1, 4, 6})
        t->deleteRecord(rec);
    t->append({{"competitie", 2}, {"team1", 1}, {"scheids", "AAA"}});
    t->pack();
    t->append({{"competitie", 1}, {"team1", 0}, {"scheids", "appel"}});
    t->replace("competitie", 9);  // the new record moves in every tag

    auto fresh = Table::open(path);
    for (const TagDef& d : tagDefs)
        fresh->addTag(d);
    for (const TagDef& d : tagDefs) {
        SCOPED_TRACE(d.name.toStdString());
        t->setOrder(d.name);
        fresh->setOrder(d.name);
        EXPECT_EQ(t->records(), fresh->records());
        for (int r = 1; r <= fresh->recCount(); ++r)
            EXPECT_EQ(t->keyOf(d.name, r), fresh->keyOf(d.name, r));
    }
    EXPECT_EQ(t->recCount(), 7);
    EXPECT_TRUE(t->seek("name", "appel"));
    EXPECT_EQ(t->recNo(), 1);
    EXPECT_EQ(t->row(1).str("verslag"), "memo 1");
    EXPECT_EQ(t->recordsWithKeyPrefix("key", numKey(2, 8)), (std::vector<int>{3, 1, 5, 6}));
}

// Rows appended at once go into the built tags where a fresh build puts them: before, between
// and after the existing keys, behind the records of an equal key, equal new keys in record
// order; a tag not built yet stays so.
TEST_F(TableTest, TagsAfterAppendingManyRowsAreThoseOfAFreshOpen)
{
    const QString path = file("dreg.dbf");
    const std::vector<TagDef> tagDefs = {
        {"name", {KeyPart::lower("scheids")}},
        {"key", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2)}},
        {"date", {KeyPart::date("datum")}},
    };
    auto t = Table::create(path, matchSchema());
    struct Values {
        const char* name;
        int competitie;
        int team1;
    };
    const auto rowsOf = [](std::initializer_list<Values> values) {
        QList<QList<QPair<QString, QVariant>>> rows;
        int day = 1;
        for (const Values& v : values)
            rows.append({{"scheids", v.name}, {"competitie", v.competitie}, {"team1", v.team1},
                         {"datum", QDate(2024, 3, day++)}});
        return rows;
    };
    // Records 1-6.
    t->appendRows(rowsOf({{"Mol", 30, 1}, {"beek", 10, 2}, {"Zwart", 20, 0}, {"appel", 30, 1},
                          {"Beek", 10, 1}, {"mol", 20, 5}}));
    for (const TagDef& d : tagDefs)
        t->addTag(d);
    t->setOrder("key");
    t->goTop();
    t->setOrder("name");
    t->goTop();  // built: name and key; date is not
    ASSERT_TRUE(t->isTagBuilt("key"));
    ASSERT_FALSE(t->isTagBuilt("date"));

    // Records 7-14, out of key order; then 15-16 in key order, all before the others.
    EXPECT_EQ(t->appendRows(rowsOf({{"zz", 40, 0}, {"Appel", 30, 1}, {"aaa", 5, 0}, {"Kees", 15, 0},
                                    {"BEEK", 10, 1}, {"appel", 30, 1}, {"a", 20, 3}, {"Zwart", 30, 0}})),
              7);
    EXPECT_EQ(t->appendRows(rowsOf({{"0a", 1, 0}, {"0b", 2, 0}})), 15);
    EXPECT_EQ(t->recNo(), 16);
    EXPECT_FALSE(t->isTagBuilt("date"));
    EXPECT_EQ(t->records(), (std::vector<int>{15, 16, 13, 9, 4, 8, 12, 2, 5, 11, 10, 1, 6, 3, 14, 7}));
    t->setOrder("key");
    EXPECT_EQ(t->records(), (std::vector<int>{15, 16, 9, 5, 11, 2, 10, 3, 13, 6, 14, 1, 4, 8, 12, 7}));

    auto fresh = Table::open(path);
    for (const TagDef& d : tagDefs)
        fresh->addTag(d);
    for (const TagDef& d : tagDefs) {
        SCOPED_TRACE(d.name.toStdString());
        t->setOrder(d.name);
        fresh->setOrder(d.name);
        EXPECT_EQ(t->records(), fresh->records());
        for (int r = 1; r <= fresh->recCount(); ++r)
            EXPECT_EQ(t->keyOf(d.name, r), fresh->keyOf(d.name, r));
    }
    EXPECT_TRUE(t->seek("name", padKey("beek", 30)));
    EXPECT_EQ(t->recNo(), 2);
    EXPECT_EQ(t->recordsWithKeyPrefix("key", numKey(30, 8)), (std::vector<int>{14, 1, 4, 8, 12}));
}

TEST_F(TableTest, FindGivesTheRecordASeekWouldReachAndLeavesPointerAndOrder)
{
    auto t = Table::create(file("init.dbf"), {FieldDef::N("competitie", 8), FieldDef::C("club", 10)});
    t->append({{"competitie", 40}, {"club", "PSV"}});
    t->append({{"competitie", 4}, {"club", "ajax"}});
    t->append({{"competitie", 4}, {"club", "Ajax"}});
    t->append({{"competitie", 0}, {"club", "AZ"}});
    t->addTag({"initidx", {KeyPart::num("competitie", 8)}});
    t->addTag({"clubidx", {KeyPart::lower("club")}});

    // Standing on record 1 in club order, and at the end of the table in record order.
    struct Start {
        const char* what;
        std::function<void()> place;
        QString order;
        int recNo;
        bool eof;
    } const starts[] = {
        {"on a record", [&] { t->seek("clubidx", padKey("psv", 10)); }, "clubidx", 1, false},
        {"at the end", [&] { t->setOrder(""); t->goBottom(); t->skip(); }, "", 5, true},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        s.place();
        EXPECT_EQ(t->find("initidx", numKey(4, 8)), 2);
        EXPECT_EQ(t->find("INITIDX", numKey(4, 8) + "  "), 2);  // trailing blanks ignored
        EXPECT_EQ(t->find("initidx", numKey(0, 8)), 4);
        EXPECT_EQ(t->find("initidx", numKey(40, 8).trimmed()), 0);  // no prefix match
        EXPECT_EQ(t->find("initidx", numKey(5, 8)), 0);
        EXPECT_EQ(t->find("clubidx", "ajax"), 2);
        EXPECT_EQ(t->order(), s.order);
        EXPECT_EQ(t->recNo(), s.recNo);
        EXPECT_EQ(t->eof(), s.eof);
    }

    // Hidden records are passed over, as by seek.
    t->deleteRecord(2);
    EXPECT_EQ(t->find("initidx", numKey(4, 8)), 3);
    t->setFilter([](const Row& r) { return r.str("club") != "Ajax"; });
    EXPECT_EQ(t->find("initidx", numKey(4, 8)), 0);
    EXPECT_FALSE(t->seek("initidx", numKey(4, 8)));
    t->clearFilter();
    EXPECT_THROW(t->find("nosuch", "x"), Error);
}

TEST_F(TableTest, StructureChangesKeepEveryRow)
{
    auto t = Table::create(file("comp.dbf"), {FieldDef::N("id", 8), FieldDef::C("naam", 10), FieldDef::C("info", 20),
                                              FieldDef::N("punten", 3)});
    t->append({{"id", 1}, {"naam", "Eredivisie"}, {"info", "eerste tekst"}, {"punten", 3}});
    t->append({{"id", 2}, {"naam", "KKD"}, {"info", "tweede"}, {"punten", 2}});
    t->deleteRecord(2);
    t->addTag({"naamidx", {KeyPart::lower("naam")}});

    t->addField(FieldDef::N("soortcomp", 1), 1);
    t->addField(FieldDef::M("extra"));
    t->widenField("naam", 30);
    t->widenField("punten", 5);
    t->changeToMemo("info");
    t->dropField("id");
    EXPECT_THROW(t->widenField("naam", 10), Error);
    EXPECT_THROW(t->addField(FieldDef::C("NAAM", 3)), Error);

    ASSERT_EQ(t->recCount(), 2);
    EXPECT_TRUE(t->row(2).isDeleted());
    EXPECT_TRUE(t->hasTag("naamidx"));
    t->close();

    auto u = Table::open(file("comp.dbf"));
    const Schema f = u->fields();
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(f[0], FieldDef::C("naam", 30));
    EXPECT_EQ(f[1].type, FieldType::Memo);
    EXPECT_EQ(f[1].name, QString("info"));
    EXPECT_EQ(f[2], FieldDef::N("punten", 5));
    EXPECT_EQ(f[3], FieldDef::N("soortcomp", 1));
    EXPECT_EQ(f[4], FieldDef::M("extra"));
    EXPECT_EQ(u->row(1).str("naam"), QString("Eredivisie"));
    EXPECT_EQ(u->row(1).str("info"), QString("eerste tekst"));
    EXPECT_EQ(u->row(2).str("info"), QString("tweede"));
    EXPECT_EQ(u->row(1).str("punten"), QString("3"));
    EXPECT_EQ(u->row(1).num("soortcomp"), 1);
    EXPECT_EQ(u->row(2).num("soortcomp"), 1);
    EXPECT_TRUE(u->row(2).isDeleted());
    EXPECT_FALSE(u->hasField("id"));
}

TEST_F(TableTest, CopyToWritesTheVisibleRowsInOrder)
{
    auto t = Table::createTemporary({FieldDef::C("naam", 10), FieldDef::M("tekst"), FieldDef::N("nr", 2)});
    t->append({{"naam", "b"}, {"tekst", "memo b"}, {"nr", 1}});
    t->append({{"naam", "a"}, {"tekst", "memo a"}, {"nr", 2}});
    t->append({{"naam", "c"}, {"nr", 3}});
    t->deleteRecord(3);
    t->addTag({"naam", {KeyPart::lower("naam")}});
    t->setOrder("naam");
    t->copyTo(file("copy.dbf"));

    auto c = Table::open(file("copy.dbf"));
    ASSERT_EQ(c->recCount(), 2);
    EXPECT_EQ(c->row(1).str("naam"), QString("a"));
    EXPECT_EQ(c->row(1).str("tekst"), QString("memo a"));
    EXPECT_EQ(c->row(2).str("tekst"), QString("memo b"));
    EXPECT_EQ(c->fields(), t->fields());
    // An open table is not overwritten.
    EXPECT_THROW(t->copyTo(file("copy.dbf")), Error);
}

TEST_F(TableTest, SharedOpensSeeOneAnotherExclusiveRefusesASecondOpen)
{
    auto a = Table::create(file("t.dbf"), {FieldDef::N("nr", 3)});
    auto b = Table::open(file("t.dbf"));
    b->addTag({"nr", {KeyPart::num("nr", 3)}});
    b->setOrder("nr");
    a->append({{"nr", 5}});
    a->append({{"nr", 1}});
    EXPECT_EQ(b->recCount(), 2);
    std::vector<int> order{2, 1};
    EXPECT_EQ(b->records(), order);
    EXPECT_THROW(Table::open(file("t.dbf"), OpenMode::Exclusive), Error);
    a.reset();
    b.reset();
    auto x = Table::open(file("t.dbf"), OpenMode::Exclusive);
    EXPECT_TRUE(x->isExclusive());
    EXPECT_THROW(Table::open(file("t.dbf")), Error);

    // Compacted while exclusive, then shared: other opens (ours and another program's) get in.
    x->deleteRecord(1);
    x->pack();
    x->share();
    EXPECT_FALSE(x->isExclusive());
    auto c = Table::open(file("t.dbf"));
    EXPECT_EQ(c->recCount(), 1);
    const int other = ::open(QFile::encodeName(file("t.dbf")).constData(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
    ::close(other);
    EXPECT_THROW(Table::open(file("t.dbf"), OpenMode::Exclusive), Error);
}

// Tables are opened in threads side by side, each table in one thread: every thread reads and
// writes its own table, and of the exclusive opens of one file at the same time exactly one
// succeeds.
TEST_F(TableTest, TablesOpenInThreadsSideBySide)
{
    constexpr int kThreads = 6;
    auto name = [](int k) { return QString("t%1.dbf").arg(k); };
    for (int k = 0; k <= kThreads; ++k) {
        auto t = Table::create(file(name(k)), {FieldDef::N("nr", 6), FieldDef::M("m")});
        for (int i = 1; i <= 2000; ++i)
            t->append({{"nr", i * (k + 1)}, {"m", QString("tekst %1 van %2").arg(i).arg(k)}});
    }
    for (int round = 0; round < 5; ++round) {
        std::vector<std::unique_ptr<Table>> own(kThreads), exclusive(kThreads);
        std::atomic<int> refused{0};
        std::vector<std::thread> threads;
        for (int k = 0; k < kThreads; ++k)
            threads.emplace_back([&, k] {
                own[size_t(k)] = Table::open(file(name(k)));
                own[size_t(k)]->go(1500);
                own[size_t(k)]->replace("nr", -round);
                try {
                    exclusive[size_t(k)] = Table::open(file(name(kThreads)), OpenMode::Exclusive);
                } catch (const Error&) {
                    ++refused;
                }
            });
        for (std::thread& th : threads)
            th.join();
        EXPECT_EQ(refused, kThreads - 1);
        EXPECT_EQ(std::count_if(exclusive.begin(), exclusive.end(), [](const auto& t) { return t != nullptr; }), 1);
        for (int k = 0; k < kThreads; ++k) {
            own[size_t(k)].reset();
            auto t = Table::open(file(name(k)));
            ASSERT_EQ(t->recCount(), 2000);
            EXPECT_EQ(t->row(1500).integer("nr"), -round);
            EXPECT_EQ(t->row(2000).integer("nr"), 2000 * (k + 1));
            EXPECT_EQ(t->row(2000).str("m"), QString("tekst 2000 van %1").arg(k));
        }
    }
}

TEST_F(TableTest, ZapEmptiesTableAndMemo)
{
    auto t = Table::create(file("t.dbf"), {FieldDef::N("nr", 3), FieldDef::M("m")});
    t->append({{"nr", 1}, {"m", QString("x").repeated(1000)}});
    t->zap();
    EXPECT_EQ(t->recCount(), 0);
    EXPECT_TRUE(t->eof());
    t->append({{"nr", 2}, {"m", "y"}});
    t->close();
    auto u = Table::open(file("t.dbf"));
    ASSERT_EQ(u->recCount(), 1);
    EXPECT_EQ(u->str("m"), QString("y"));
    EXPECT_LT(QFileInfo(u->memoPath()).size(), 1000);
}

}  // namespace

namespace {

TEST_F(TableTest, ReadOnlyFileIsReadButNeverWritten)
{
    {
        auto t = Table::create(file("ro.dbf"), {FieldDef::N("nr", 3), FieldDef::M("m")});
        t->append({{"nr", 1}, {"m", "tekst"}});
    }
    QFile::setPermissions(file("ro.dbf"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile f(file("ro.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        auto t = Table::open(file("ro.dbf"));
        EXPECT_EQ(t->str("m"), QString("tekst"));
        EXPECT_THROW(t->replace("nr", 2), Error);
        EXPECT_THROW(t->appendBlank(), Error);
        EXPECT_THROW(t->deleteRecord(), Error);
        EXPECT_THROW(t->pack(), Error);
        EXPECT_EQ(t->num("nr"), 1);
        EXPECT_EQ(t->recCount(), 1);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(TableTest, WritesByFieldNumber)
{
    auto t = Table::createTemporary({FieldDef::C("a", 3), FieldDef::N("b", 3)});
    t->appendBlank();
    t->appendBlank();
    t->setValue(1, 1, 42);
    t->setValues(2, {{0, "xyz"}, {1, 7}});
    EXPECT_EQ(t->row(1).num(1), 42);
    EXPECT_EQ(t->row(2).str(0), QString("xyz"));
    EXPECT_EQ(t->row(2).value(1).toDouble(), 7);
    EXPECT_THROW(t->setValue(3, 0, "x"), Error);
    EXPECT_THROW(t->setValue(1, 2, "x"), Error);
    EXPECT_THROW(t->row(1).str(5), Error);
}

}  // namespace

namespace {

// Another program's lock, as another open file description of the table.
TEST_F(TableTest, AnotherProgramsLockIsRespected)
{
    Table::create(file("t.dbf"), {FieldDef::N("nr", 3)})->append({{"nr", 1}});
    const int other = ::open(QFile::encodeName(file("t.dbf")).constData(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_SH), 0);
    EXPECT_THROW(Table::open(file("t.dbf"), OpenMode::Exclusive), Error);
    EXPECT_THROW(Table::create(file("t.dbf"), {FieldDef::N("nr", 3)}), Error);
    {
        auto t = Table::open(file("t.dbf"));  // shared beside a shared lock
        EXPECT_THROW(t->pack(), Error);       // a rewrite needs the file to itself
        t->append({{"nr", 2}});
        EXPECT_EQ(t->recCount(), 2);
    }
    ::close(other);
    auto t = Table::open(file("t.dbf"), OpenMode::Exclusive);
    t->pack();
    EXPECT_EQ(t->recCount(), 2);
}

}  // namespace

namespace {

qint64 g_now = 0;  // the clock the engine reads in the test below

// The header's last-update date is the local day of each write, also for writes seconds
// apart across midnight and after the clock was set back.
TEST_F(TableTest, LastUpdateDateIsTheDayOfEachWrite)
{
    detail::setWallClock([] { return g_now; });
    struct Restore {
        ~Restore() { detail::setWallClock(nullptr); }
    } restore;
    const QDate day(2031, 3, 14), next = day.addDays(1);
    auto at = [](QDate d, QTime t) { return QDateTime(d, t).toSecsSinceEpoch(); };
    g_now = at(day, QTime(23, 58, 50));
    auto t = Table::create(file("datum.dbf"), {FieldDef::N("nr", 3)});
    auto headerDate = [&] {
        QFile f(file("datum.dbf"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray h = f.read(4);
        return QDate(1900 + quint8(h[1]), quint8(h[2]), quint8(h[3]));
    };
    EXPECT_EQ(headerDate(), day);

    struct Case {
        qint64 when;
        std::function<void()> write;
        QDate expected;
    };
    const Case cases[] = {
        {at(day, QTime(23, 59, 30)), [&] { t->append({{"nr", 1}}); }, day},
        {at(day, QTime(23, 59, 59)), [&] { t->replace("nr", 2); }, day},
        {at(next, QTime(0, 0, 0)), [&] { t->replace("nr", 3); }, next},  // the date alone changes
        {at(next, QTime(0, 0, 20)), [&] { t->append({{"nr", 4}}); }, next},
        {at(day, QTime(12, 0, 0)), [&] { t->deleteRecord(1); }, day},  // the clock set back
        {at(day, QTime(12, 0, 30)), [&] { t->recall(1); }, day},
        {at(next, QTime(0, 0, 1)), [&] { t->setValue(2, 0, 5); }, next},
    };
    for (const Case& c : cases) {
        g_now = c.when;
        c.write();
        SCOPED_TRACE(QDateTime::fromSecsSinceEpoch(c.when).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(t->lastUpdate(), c.expected);
        EXPECT_EQ(headerDate(), c.expected);
    }
    t->close();
    EXPECT_EQ(Table::open(file("datum.dbf"))->lastUpdate(), next);
}

}  // namespace

namespace {

// Tags over thousands of rows: keys with long common beginnings, large groups of one key,
// negative, rounded and too wide numbers, empty values. Every key is as the key functions
// build it, and the order is a stable sort of the keys' bytes, also after appends and changes.
TEST_F(TableTest, LargeTagsSortAsTheirKeysWithTiesInRecordOrder)
{
    auto t = Table::createTemporary({FieldDef::C("naam", 20), FieldDef::N("nr", 6), FieldDef::N("bedrag", 8, 2),
                                     FieldDef::D("datum"), FieldDef::C("code", 2)});
    QRandomGenerator rng(20240611);
    const QStringList starts = {"Aaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaa", "Ébène ", "Šimon Žák", "b", ""};
    auto randomRow = [&]() -> QList<QPair<QString, QVariant>> {
        QString naam = starts[int(rng.bounded(starts.size()))];
        for (int i = int(rng.bounded(4)); i > 0; --i)
            naam += QChar(u"aAzZ€œŒ0 "[rng.bounded(9)]);
        const int kind = int(rng.bounded(10));
        const QVariant nr = kind == 0 ? QVariant() : kind == 1 ? QVariant(int(rng.bounded(200000)) - 100000)
                                                               : QVariant(int(rng.bounded(1001)) - 500);
        const double bedrag = double(int(rng.bounded(400001)) - 200000) / (rng.bounded(2) ? 100.0 : 2.0);
        const QDate datum = rng.bounded(4) ? QDate(2000, 1, 1).addDays(rng.bounded(40)) : QDate();
        return {{"naam", naam}, {"nr", nr}, {"bedrag", bedrag}, {"datum", datum},
                {"code", QStringList{"x", "Y", "zz"}[int(rng.bounded(3))]}};
    };
    for (int i = 0; i < 6000; ++i)
        t->append(randomRow());

    const QList<TagDef> defs = {
        {"naam", {KeyPart::lower("naam")}},
        {"code", {KeyPart::asIs("code")}},
        {"nrcode", {KeyPart::num("nr", 3), KeyPart::lower("code")}},
        {"lang", {KeyPart::num("bedrag", 6), KeyPart::date("datum"), KeyPart::asIs("naam"), KeyPart::num("nr", 7)}},
    };
    // The key of a row from its values, the way the key functions build it.
    auto expectedKey = [&](const TagDef& def, int r) {
        const Row row = t->row(r);
        QString k;
        for (const KeyPart& p : def.parts) {
            const int w = t->fields()[t->fieldIndex(p.field)].width;
            switch (p.kind) {
            case KeyPart::Number: k += numKey(row.num(p.field), p.width); break;
            case KeyPart::Date: k += dateKey(row.date(p.field)); break;
            case KeyPart::Lower: k += padKey(row.str(p.field).toLower(), w); break;
            case KeyPart::AsIs: k += padKey(row.str(p.field), w); break;
            }
        }
        return cp1252::encode(k);
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const TagDef& def : defs) {
            SCOPED_TRACE(def.name.toStdString());
            std::vector<QByteArray> keys(size_t(t->recCount()) + 1);
            for (int r = 1; r <= t->recCount(); ++r) {
                keys[size_t(r)] = expectedKey(def, r);
                ASSERT_EQ(cp1252::encode(t->keyOf(def.name, r)), keys[size_t(r)]) << "record " << r;
            }
            std::vector<int> order(size_t(t->recCount()));
            std::iota(order.begin(), order.end(), 1);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return std::memcmp(keys[size_t(a)].constData(), keys[size_t(b)].constData(), size_t(keys[size_t(a)].size())) < 0;
            });
            t->setOrder(def.name);
            ASSERT_EQ(t->records(), order);
        }
    };
    for (const TagDef& def : defs)
        t->addTag(def);
    check("built");

    t->setOrder("");
    for (int i = 0; i < 300; ++i) {
        t->append(randomRow());
        t->go(int(rng.bounded(t->recCount())) + 1);
        t->replace(randomRow());
    }
    t->append({{"naam", QString(20, QChar('z'))}, {"nr", 999}, {"bedrag", 99999.99}, {"code", "zz"}});  // last in every order
    check("after appends and changes");
}

}  // namespace

namespace {

// Number fields as other programs write them: leading zeros, a sign, left-aligned, decimals.
// Their keys are those of the values.
TEST_F(TableTest, NumberKeysOfNumbersWrittenByOtherPrograms)
{
    const QList<QPair<QByteArray, QString>> cases = {
        {"0007", "   7"}, {"  -0", "   0"}, {" +12", "  12"}, {"12  ", "  12"}, {" 1.6", "   2"},
        {"-2.5", "  -3"}, {"    ", "   0"}, {"  -8", "  -8"}, {"   0", "   0"}, {"9999", "9999"},
    };
    {
        auto t = Table::create(file("vreemd.dbf"), {FieldDef::N("nr", 4)});
        for (qsizetype i = 0; i < cases.size(); ++i)
            t->append({{"nr", 1}});
    }
    QFile f(file("vreemd.dbf"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(12);
    const int headerLen = quint8(head[8]) | quint8(head[9]) << 8;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        f.seek(headerLen + i * 5 + 1);
        f.write(cases[i].first);
    }
    f.close();
    auto t = Table::open(file("vreemd.dbf"));
    t->addTag({"nr", {KeyPart::num("nr", 4)}});
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(t->keyOf("nr", int(i) + 1).toStdString(), cases[i].second.toStdString()) << cases[i].first.constData();
}

}  // namespace
