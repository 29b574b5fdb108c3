// Crash safety: a child process that writes a table is killed at random moments; afterwards
// the table holds every write that had returned, no torn record, and reads in dbfread too.
// The child is this test program started again with TABULON_DBF_CHILD set.
#include "dbfreadcheck.h"
#include "platform/dbf/dbf.h"
#include "testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

using namespace dbf;

namespace {

// The value of this variable is the job itself, in the form mode|table|log, and its presence makes
// the process a child.
const char* kChildVar = "TABULON_DBF_CHILD";

// --- The write loop and its model -------------------------------------------------------

Schema writerSchema()
{
    return {FieldDef::N("nr", 8), FieldDef::C("tekst", 20), FieldDef::N("getal", 10, 2), FieldDef::D("datum"),
            FieldDef::M("memo")};
}

// Repeats the text 1 to 13 times, so memos differ in length: k = 12 gives 13 copies, k = 13 gives
// one. The accented letter and the euro sign also test the encoding.
QString memoText(int k) { return QString("memo %1 é€ ").arg(k).repeated(k % 13 + 1); }

struct ModelRow {
    int nr = 0;
    QString tekst;
    double getal = 0;
    QDate datum;
    QString memo;
    bool deleted = false;
    bool operator==(const ModelRow&) const = default;
};

// Operation k of the loop, on the model or on the table.
struct Op {
    enum Kind { Append, AppendMany, Replace, ToggleDelete } kind;
    int rec = 0;  // AppendMany: the number of rows
};

// Depends on nothing but k and the record count, so the parent can recompute what the child did
// without any exchange. Keep it free of randomness and other state. From an empty table, k = 1
// appends 3 rows, k = 2 appends one, and k = 3 with 4 records replaces record 23757 % 4 + 1 = 2.
Op opFor(int k, int recCount)
{
    // Tested first, so it wins over the rules below: k = 15 appends rows, and the first toggle
    // comes at k = 30.
    if (k % 7 == 1)
        return {Op::AppendMany, k % 5 + 2};
    if (k % 3 != 0 || recCount == 0)
        return {Op::Append, 0};
    // The product is made in 64 bits because k * 7919 passes the int range once k exceeds about
    // 271000. The + 1 is there because records count from 1.
    const int r = int((qint64(k) * 7919) % recCount) + 1;
    return {k % 15 == 0 ? Op::ToggleDelete : Op::Replace, r};
}

// Row j of the append of operation k (0 for an append of one row).
ModelRow appended(int k, int j)
{
    // An operation appends at most 6 rows, so j stays below 10 and nr is unique over the whole
    // run.
    const int n = k * 10 + j;
    // n * 1.25 has at most two decimals and is exact in binary, so it comes back from the N(10,2)
    // field unchanged and the rows can be compared with ==.
    return {n, QString("rij %1").arg(n), n * 1.25, QDate(2020, 1, 1).addDays(n % 1000), memoText(n), false};
}

// Must mirror applyToTable() step by step; a change to one without the other makes the crash test
// fail.
void applyToModel(std::vector<ModelRow>& m, int k)
{
    // Deleted rows stay in the vector, just as they still count in recCount(), so both sides pick
    // the same operation.
    const Op op = opFor(k, int(m.size()));
    switch (op.kind) {
    case Op::Append:
        m.push_back(appended(k, 0));
        break;
    case Op::AppendMany:
        for (int j = 0; j < op.rec; ++j)
            m.push_back(appended(k, j));
        break;
    case Op::Replace: {
        ModelRow& r = m[size_t(op.rec - 1)];
        r.tekst = QString("upd %1").arg(k);
        r.getal = -k;
        r.memo = memoText(k) + "upd";
        break;
    }
    case Op::ToggleDelete:
        m[size_t(op.rec - 1)].deleted = !m[size_t(op.rec - 1)].deleted;
        break;
    }
}

void applyToTable(Table& t, int k)
{
    const Op op = opFor(k, t.recCount());
    switch (op.kind) {
    case Op::Append:
    case Op::AppendMany: {
        QList<QList<QPair<QString, QVariant>>> rows;
        // A single append has rec 0, hence the lower bound of 1. The rows of an AppendMany go into
        // one appendRows() call, and the crash test accepts that batch only whole or not at all.
        for (int j = 0; j < std::max(op.rec, 1); ++j) {
            const ModelRow r = appended(k, j);
            rows.append({{"nr", r.nr}, {"tekst", r.tekst}, {"getal", r.getal}, {"datum", r.datum}, {"memo", r.memo}});
        }
        if (op.kind == Op::Append)
            t.append(rows[0]);
        else
            t.appendRows(rows);
        break;
    }
    case Op::Replace:
        // replace() works on the current record, so go() has to come first.
        t.go(op.rec);
        t.replace({{"tekst", QString("upd %1").arg(k)}, {"getal", -k}, {"memo", memoText(k) + "upd"}});
        break;
    case Op::ToggleDelete:
        if (t.row(op.rec).isDeleted())
            t.recall(op.rec);
        else
            t.deleteRecord(op.rec);
        break;
    }
}

std::vector<ModelRow> tableRows(const Table& t)
{
    std::vector<ModelRow> out;
    for (int r = 1; r <= t.recCount(); ++r) {
        const Row row = t.row(r);
        out.push_back({row.integer("nr"), row.str("tekst"), row.num("getal"), row.date("datum"), row.str("memo"),
                       row.isDeleted()});
    }
    return out;
}

// --- The rewrite loop ------------------------------------------------------------------

Schema rewriteSchema() { return {FieldDef::N("nr", 6), FieldDef::C("naam", 30), FieldDef::M("verslag")}; }
QString rewriteMemo(int i) { return QString("verslag %1 – ").arg(i).repeated(i % 17 + 1); }

void rewriteStep(Table& t, int i)
{
    // The presence of the field decides between adding and dropping, not i, since a child may
    // inherit a table whose last run was killed with "extra" in place. Without the field the cycle
    // runs add, drop, pack; with it, drop, add, pack.
    if (i % 3 == 2)
        t.pack();
    else if (t.hasField("extra"))
        t.dropField("extra");
    else
        t.addField(FieldDef::N("extra", 6), i);
}

// --- The child ---------------------------------------------------------------------------

void logLine(int fd, int k)
{
    // Written straight to the descriptor without a buffer in the process, so a logged step
    // outlives the kill.
    const QByteArray line = QByteArray::number(k) + '\n';
    if (::write(fd, line.constData(), size_t(line.size())) != line.size())
        std::_Exit(3);
}

// Ends only by the kill, or with _Exit on an error. The parent tells the two apart by the exit
// status.
[[noreturn]] void runChild(const QString& job)
{
    // The parts are split at '|', so neither path may contain that character.
    const QStringList p = job.split('|');
    const int log = ::open(QFile::encodeName(p[2]).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    try {
        auto t = Table::open(p[1]);
        if (p[0] == "writer") {
            // The step is logged only after the write has returned. The table can therefore be at
            // most one step ahead of the log, never behind it.
            for (int k = 1;; ++k) {
                applyToTable(*t, k);
                logLine(log, k);
            }
        }
        for (int i = 0;; ++i) {
            rewriteStep(*t, i);
            logLine(log, i);
        }
    } catch (const std::exception& e) {
        fprintf(stderr, "child: %s\n", e.what());
    }
    std::_Exit(2);
}

// Runs before main() in the child, so the child needs nothing of the test framework.
const bool kChild = [] {
    const QByteArray job = qgetenv(kChildVar);
    // Without a job the initialiser just yields false and the program goes on to run its tests.
    if (!job.isEmpty())
        runChild(QString::fromUtf8(job));
    return false;
}();

// Starts the child, lets it log at least one step, kills it after a random delay and returns
// the number of steps it logged.
int runAndKill(const QString& mode, const QString& table, const QString& log, int maxDelayMs)
{
    // A log left from the previous round would end the wait below at once, and the child would
    // append its numbers to the old ones.
    QFile::remove(log);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVar, mode + '|' + table + '|' + log);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    EXPECT_TRUE(child.waitForStarted());
    // Waits about five seconds at most for the first logged step, and stops early if the child has
    // already ended.
    for (int i = 0; i < 5000 && QFileInfo(log).size() == 0 && child.state() == QProcess::Running; ++i)
        QThread::msleep(1);
    QThread::msleep(QRandomGenerator::global()->bounded(maxDelayMs));
    child.kill();
    child.waitForFinished();
    // A killed process reports CrashExit, while a child that left through _Exit reports a normal
    // exit and so fails here.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child stopped on its own";
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Stays -1 when no complete line was found, which differs from the rewriter's first step, 0.
    int last = -1;
    // The piece after the last newline is skipped by its address, not its text: "1\n2\n3" yields
    // 2, because the 3 may be the start of a longer number.
    for (const QByteArray& l : lines)  // only complete lines count
        if (!l.isEmpty() && &l != &lines.back())
            last = l.toInt();
    return last;
}

void expectDbfreadAgrees(const QString& path)
{
    auto t = Table::open(path);
    QString error;
    const QJsonObject theirs = dbfcheck::dbfread(path, &error);
    ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
    const QStringList diff = dbfcheck::differences(*t, theirs);
    EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 10).join('\n').toStdString();
}

TEST(CrashSafety, KilledWriterLosesNoReturnedWrite)
{
    QTemporaryDir dir;
    // Each round has a new table, since the child counts from 1 and the model starts empty.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString path = dir.filePath(QString("t%1.dbf").arg(round));
        Table::create(path, writerSchema());
        const int done = runAndKill("writer", path, dir.filePath("log"), 300);
        ASSERT_GT(done, 0);

        std::vector<ModelRow> before;
        for (int k = 1; k <= done; ++k)
            applyToModel(before, k);
        // Also covers a write that had returned when the kill came before its log line was out.
        std::vector<ModelRow> after = before;
        applyToModel(after, done + 1);  // the write under way when the child died

        std::unique_ptr<Table> t;
        ASSERT_NO_THROW(t = Table::open(path));
        const std::vector<ModelRow> actual = tableRows(*t);
        EXPECT_TRUE(actual == before || actual == after)
            << "after " << done << " writes the table has " << actual.size() << " records, expected "
            << before.size() << " or " << after.size();
        // Releases this table object before the file is opened again for the comparison.
        t.reset();
        expectDbfreadAgrees(path);
    }
}

TEST(CrashSafety, KilledRewriteLeavesOldOrNewTableWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("verslag.dbf");
    std::vector<std::pair<int, QString>> live;  // nr and memo of the rows that are not deleted
    {
        auto t = Table::create(path, rewriteSchema());
        for (int i = 1; i <= 600; ++i) {
            t->append({{"nr", i}, {"naam", QString("naam %1").arg(i)}, {"verslag", rewriteMemo(i)}});
            // deleteRecord() without a number takes the current record, here the one just
            // appended. Every tenth row goes, which leaves 540 live ones.
            if (i % 10 == 0)
                t->deleteRecord();
            else
                live.emplace_back(i, rewriteMemo(i));
        }
    }
    // The rounds share one table, so each rewrite starts from whatever the previous kill left
    // behind.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        runAndKill("rewriter", path, dir.filePath("log"), 150);
        std::unique_ptr<Table> t;
        ASSERT_NO_THROW(t = Table::open(path));
        EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
        const bool extra = t->hasField("extra");
        EXPECT_EQ(t->fields().size(), extra ? 4 : 3);
        // 600 records before a pack has taken effect, 540 after it; any other count means a
        // partial rewrite.
        EXPECT_TRUE(t->recCount() == 600 || t->recCount() == int(live.size())) << t->recCount();
        size_t k = 0;
        // The fill value depends on the step at which the field was added, so it is only required
        // to be the same in all rows.
        double extraValue = extra ? t->row(1).num("extra") : 0;
        for (int r = 1; r <= t->recCount(); ++r) {
            const Row row = t->row(r);
            // Holds before and after a pack, because packing removes exactly the rows whose nr is
            // a multiple of ten.
            EXPECT_EQ(row.isDeleted(), row.integer("nr") % 10 == 0);
            if (extra) {
                EXPECT_EQ(row.num("extra"), extraValue);
            }
            if (row.isDeleted())
                continue;
            // Stops before live is read past its end if the table has too many rows; the check
            // after the loop catches too few.
            ASSERT_LT(k, live.size());
            EXPECT_EQ(row.integer("nr"), live[k].first);
            EXPECT_EQ(row.str("naam"), QString("naam %1").arg(live[k].first));
            EXPECT_EQ(row.str("verslag"), live[k].second);
            ++k;
        }
        EXPECT_EQ(k, live.size());
        t.reset();
        expectDbfreadAgrees(path);
    }
}

// The two renames of a rewrite, interrupted between or before them by hand: the next open
// puts the memo file that belongs to the table in place.
TEST(CrashSafety, OpenMendsARewriteCutBetweenItsRenames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf"), memo = dir.filePath("t.fpt");
    {
        auto t = Table::create(path, rewriteSchema());
        for (int i = 1; i <= 30; ++i)
            t->append({{"nr", i}, {"verslag", rewriteMemo(i)}});
        t->deleteRecord(1);
    }
    ASSERT_TRUE(QFile::copy(path, dir.filePath("old.dbf")));
    ASSERT_TRUE(QFile::copy(memo, dir.filePath("old.fpt")));
    Table::open(path)->pack();  // memo blocks move: old pointers no longer fit the new memo
    ASSERT_TRUE(QFile::copy(path, dir.filePath("new.dbf")));
    ASSERT_TRUE(QFile::copy(memo, dir.filePath("new.fpt")));

    // Sets up a chosen mix of old and new files. The t.* files go first because QFile::copy does
    // not overwrite an existing file.
    auto place = [&](const QString& dbfFrom, const QString& memoFrom, const QString& memoTmpFrom, const QString& dbfTmpFrom) {
        for (const QString& f : QDir(dir.path()).entryList({"t.*"}, QDir::Files))
            QFile::remove(dir.filePath(f));
        QFile::copy(dir.filePath(dbfFrom), path);
        QFile::copy(dir.filePath(memoFrom), memo);
        QFile::copy(dir.filePath(memoTmpFrom), memo + ".tmp");
        if (!dbfTmpFrom.isEmpty())
            QFile::copy(dir.filePath(dbfTmpFrom), path + ".tmp");
    };
    // Each memo is recomputed from the nr in its own row, so a table paired with the wrong memo
    // file shows up as wrong text.
    auto check = [&](int records) {
        auto t = Table::open(path);
        EXPECT_EQ(t->recCount(), records);
        for (int r = 1; r <= t->recCount(); ++r)
            EXPECT_EQ(t->row(r).str("verslag"), rewriteMemo(t->row(r).integer("nr")));
        EXPECT_FALSE(QFile::exists(memo + ".tmp"));
        EXPECT_FALSE(QFile::exists(path + ".tmp"));
    };
    // The pack dropped the one deleted row, so the new table has 29 records and needs the memo
    // still waiting as .tmp.
    place("new.dbf", "old.fpt", "new.fpt", "");  // the table renamed, the memo not yet
    check(29);
    // With the old table still in place the old memo belongs to it, so both .tmp files must go and
    // all 30 records remain.
    place("old.dbf", "old.fpt", "new.fpt", "new.dbf");  // neither renamed
    check(30);
}

}  // namespace
