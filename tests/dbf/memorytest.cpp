// Running out of memory while a table is read is a dbf::Error naming the table, never a
// terminate: a child process with a small address space opens a table (a sparse file) that
// claims two gigabytes of records, or builds a tag over more keys than it has room for.
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace dbf;

namespace {

long virtualBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toLong() * sysconf(_SC_PAGESIZE);
}

TEST(Memory, OutOfMemoryOnOpenIsAnErrorNamingTheTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.dbf");
    Table::create(path, {FieldDef::C("naam", 200)});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(12);
    const int headerLen = quint8(head[8]) | quint8(head[9]) << 8;
    const quint32 count = 10'000'000;  // 201 bytes each: 2 GB
    f.seek(4);
    const char c[4] = {char(count), char(count >> 8), char(count >> 16), char(count >> 24)};
    f.write(c, 4);
    f.resize(headerLen + qint64(count) * 201 + 1);
    f.close();

    const long limit = virtualBytes() + 512L * 1024 * 1024;
    ASSERT_GT(limit, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit rl{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_AS, &rl);
        int rc = 3;
        try {
            auto t = Table::open(path);
            rc = 4;  // opened: the limit did not bite
        } catch (const Error& e) {
            rc = e.file() == path && e.message().contains(QStringLiteral("memory")) ? 0 : 1;
        } catch (const std::bad_alloc&) {
            rc = 2;
        }
        _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another error, 2: bad_alloc passed on, 4: no failure";
}

// Building a tag is the other large allocation, and it happens in the read that first needs
// the order, also in a const one: running out of memory there is the same error.
TEST(Memory, OutOfMemoryWhileATagIsBuiltIsAnErrorNamingTheTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.dbf");
    Table::create(path, {FieldDef::C("naam", 200)});
    {
        // 200,000 records: 40 MB of records, and as much again for the keys of a tag.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray head = f.read(12);
        const int headerLen = quint8(head[8]) | quint8(head[9]) << 8;
        const quint32 count = 200'000;
        f.seek(4);
        const char c[4] = {char(count), char(count >> 8), char(count >> 16), char(count >> 24)};
        f.write(c, 4);
        f.seek(headerLen);
        QByteArray rec(201, 'a');
        rec[0] = ' ';
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += rec;
        for (quint32 i = 0; i < count / 1000; ++i)
            f.write(block);
        f.write("\x1A", 1);
    }

    struct Case {
        const char* what;
        std::function<void(Table&)> read;
    };
    const std::vector<Case> cases = {
        {"recNo after a pack", [](Table& t) { (void)t.recNo(); }},
        {"eof after a pack", [](Table& t) { (void)t.eof(); }},
        {"goTop", [](Table& t) { t.goTop(); }},
        {"seek", [](Table& t) { (void)t.seek(QStringLiteral("a")); }},
        {"scan", [](Table& t) { t.scan([](const Row&) {}); }},
        {"keyOf", [](Table& t) { (void)t.keyOf(QStringLiteral("naam"), 1); }},
        {"a delete by number after a pack", [](Table& t) { t.deleteRecord(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int rc = 3;
            try {
                auto t = Table::open(path);
                t->addTag({QStringLiteral("naam"), {KeyPart::lower(QStringLiteral("naam"))}});
                t->setOrder(QStringLiteral("naam"));
                t->pack();  // the pointer's top in the order is now due at the next read
                rlimit rl{rlim_t(virtualBytes() + 16L * 1024 * 1024), RLIM_INFINITY};
                setrlimit(RLIMIT_AS, &rl);
                c.read(*t);
                rc = 4;
            } catch (const Error& e) {
                rc = e.file() == path && e.message().contains(QStringLiteral("memory")) ? 0 : 1;
            } catch (const std::bad_alloc&) {
                rc = 2;
            }
            _exit(rc);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another error, 2: bad_alloc passed on, 4: no failure";
    }
}

}  // namespace
