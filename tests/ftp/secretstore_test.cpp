// The per-user encrypted file that keeps secrets where no key store runs.
#include "platform/secretstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qtprint.h"

#include <sys/stat.h>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below a folder holds none of the given byte strings.
void expectNowhere(const QString& folder, const QList<QByteArray>& needles)
{
    // QDir::Files alone leaves out dot files, so Hidden is needed to search those too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray data = readAll(path);
        for (const QByteArray& n : needles) {
            EXPECT_FALSE(data.contains(n)) << path.toStdString();
            EXPECT_FALSE(data.contains(n.toBase64())) << path.toStdString();
        }
    }
}

// Gives the permission bits alone: the mask drops the file type, so a regular file's 0100600
// compares as 0600. A failed stat gives -1, which equals no mode.
int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

}  // namespace

TEST(FileSecretStore, KeepsSecretsEncryptedAndOwnerOnly)
{
    QTemporaryDir home;
    // None of these nested folders exists yet, so the first write has to create the whole path.
    const QString folder = home.filePath("config/Tabulon/secrets");
    {
        // The block ends this store before the next one opens the same folder, so the later reads
        // must come from disk and not from this object's memory.
        FileSecretStore store(folder);
        // A name never written gives no value, which differs from an empty secret.
        EXPECT_FALSE(store.read("ftp").has_value());
        ASSERT_TRUE(store.write("ftp", QStringLiteral("P@ssw0rd-é")));
        ASSERT_TRUE(store.write("other", QStringLiteral("second secret")));
    }
    FileSecretStore store(folder);  // a later run reads what an earlier one wrote
    EXPECT_EQ(store.read("ftp"), std::optional<QString>(QStringLiteral("P@ssw0rd-é")));
    EXPECT_EQ(store.read("other"), std::optional<QString>(QStringLiteral("second secret")));

    EXPECT_EQ(modeOf(store.secretsPath()), 0600);
    EXPECT_EQ(modeOf(store.keyPath()), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    // The first needle stops before "-é", so the search does not depend on how that character is
    // encoded.
    expectNowhere(folder, {"P@ssw0rd", "second secret"});

    // Writing under a name in use replaces its value, and removing that name leaves its neighbour
    // readable.
    ASSERT_TRUE(store.write("ftp", QStringLiteral("changed")));
    EXPECT_EQ(store.read("ftp"), std::optional<QString>(QStringLiteral("changed")));
    ASSERT_TRUE(store.remove("ftp"));
    EXPECT_FALSE(store.read("ftp").has_value());
    EXPECT_EQ(store.read("other"), std::optional<QString>(QStringLiteral("second secret")));
}

TEST(FileSecretStore, TamperedOrForeignDataIsNotReadBack)
{
    QTemporaryDir home;
    FileSecretStore store(home.filePath("s"));
    ASSERT_TRUE(store.write("ftp", QStringLiteral("secret")));
    QByteArray data = readAll(store.secretsPath());
    // Flip one character inside the stored value.
    const int at = data.indexOf(":\"") + 10;
    // The offset of 10 skips the two characters of the match and eight of the value. An 'A'
    // becomes 'B' and anything else 'A', so the byte changes whatever it was.
    data[at] = data[at] == 'A' ? 'B' : 'A';
    QFile f(store.secretsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    // Closing flushes the buffered bytes before the store reads the file through its own handle.
    f.close();
    EXPECT_FALSE(store.read("ftp").has_value());

    // Another user's key cannot read this user's file.
    FileSecretStore mine(home.filePath("a")), theirs(home.filePath("b"));
    ASSERT_TRUE(mine.write("ftp", QStringLiteral("secret")));
    // This write gives the second folder a key and a file of its own, so the read below meets a
    // wrong key and not a missing one.
    ASSERT_TRUE(theirs.write("x", QStringLiteral("y")));
    // QFile::copy refuses to overwrite an existing file, so the old one must go first.
    QFile::remove(theirs.secretsPath());
    QFile::copy(mine.secretsPath(), theirs.secretsPath());
    EXPECT_FALSE(theirs.read("ftp").has_value());
}

// Where no key store runs (no session bus, as in CI), the system store falls back to the file.
TEST(SystemSecretStore, FallsBackToTheFileWithoutAKeyStore)
{
    // The result is null when the variable was unset and merely empty when it was set to nothing;
    // the restore at the end relies on that difference.
    const QByteArray oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tabulon-test-bus");
    QTemporaryDir home;
    {
        SystemSecretStore store(home.filePath("secrets"), QStringLiteral("Tabulon-test"));
        ASSERT_TRUE(store.write("ftp", QStringLiteral("fallback secret")));
        EXPECT_TRUE(store.usedFallback());
        EXPECT_EQ(store.read("ftp"), std::optional<QString>(QStringLiteral("fallback secret")));
    }
    // A plain file store on the same folder finds the value, which shows where the fallback put
    // it.
    FileSecretStore file(home.filePath("secrets"));
    EXPECT_EQ(file.read("ftp"), std::optional<QString>(QStringLiteral("fallback secret")));
    // The environment belongs to the whole process, so tests that run later would otherwise see
    // the dead bus address.
    if (oldBus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}
