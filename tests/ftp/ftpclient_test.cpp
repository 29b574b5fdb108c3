// The libcurl client against a real FTP server.
#include "ftpserver.h"
#include "platform/ftpclient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qtprint.h"

namespace {

// The file is closed when f goes out of scope, so the bytes are on disk when the helper returns. A
// failed ASSERT ends only this helper and not the test that called it.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// An absent file gives the same empty array as an empty one, so a test that must tell them apart
// asks QFile::exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The server must have been started first, because the port is taken from it. The last two values
// ask for passive mode and do not require TLS; tests that need something else change the returned
// account.
FtpAccount accountFor(const FtpServer& server, const QString& password = QStringLiteral("s3cret pass"))
{
    return FtpAccount{QStringLiteral("127.0.0.1"), QStringLiteral("tabulon"), password, server.port(), true, false};
}

}  // namespace

TEST(FtpClient, FoldersTransfersListingAndDeletion)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    // Made directly on the server's disk, so the client finds folders that it did not create
    // itself.
    QDir(server.root()).mkpath(QStringLiteral("www/one"));
    QTemporaryDir local;
    writeFile(local.filePath("page.html"), "<p>hello</p>");

    auto client = makeCurlFtpClient();
    // Only checked to be above zero at the end, because the number of calls depends on how long
    // the transfers take.
    int keepAlives = 0;
    client->setKeepAlive([&] { ++keepAlives; });
    client->setAccount(accountFor(server));
    ASSERT_TRUE(client->connect()) << client->lastError().toStdString();

    EXPECT_FALSE(client->changeDir(QStringLiteral("www/none")));
    ASSERT_TRUE(client->changeDir(QStringLiteral("www")));  // the failed change left us at the login folder
    // Changes of folder build on each other: "www" and then "one" leads to /www/one.
    ASSERT_TRUE(client->changeDir(QStringLiteral("one")));
    ASSERT_TRUE(client->makeDir(QStringLiteral("new folder")));
    EXPECT_FALSE(client->makeDir(QStringLiteral("new folder")));  // exists already
    ASSERT_TRUE(client->changeDir(QStringLiteral("new folder")));
    // The three names test the listing below: one with a blank, one with its extension in capitals
    // and one that the pattern "*.out" must leave out.
    ASSERT_TRUE(client->upload(local.filePath("page.html"), QStringLiteral("a b.out")));
    ASSERT_TRUE(client->upload(local.filePath("page.html"), QStringLiteral("c.OUT")));
    ASSERT_TRUE(client->upload(local.filePath("page.html"), QStringLiteral("d.zip")));
    EXPECT_EQ(readFile(server.root() + "/www/one/new folder/a b.out"), QByteArray("<p>hello</p>"));
    // The local file does not exist, so the upload has to report failure.
    EXPECT_FALSE(client->upload(local.filePath("missing.html"), QStringLiteral("x.html")));

    QStringList names;
    ASSERT_TRUE(client->list(QStringLiteral("*.out"), &names));
    // Sorted because the order in which a server lists its files is not fixed.
    names.sort();
    EXPECT_EQ(names, (QStringList{"a b.out", "c.OUT"}));
    // names still holds the two earlier entries, so the single name expected here also shows that
    // list() replaces the contents.
    ASSERT_TRUE(client->list(QStringLiteral("d.zip"), &names));
    EXPECT_EQ(names, QStringList{"d.zip"});

    ASSERT_TRUE(client->download(QStringLiteral("a b.out"), local.filePath("got.out")));
    EXPECT_EQ(readFile(local.filePath("got.out")), QByteArray("<p>hello</p>"));
    // A failed download leaves the local file it would have replaced.
    EXPECT_FALSE(client->download(QStringLiteral("nothere.out"), local.filePath("got.out")));
    EXPECT_EQ(readFile(local.filePath("got.out")), QByteArray("<p>hello</p>"));

    ASSERT_TRUE(client->remove(QStringLiteral("a b.out")));
    // Checked on the server's disk and not through the client, so a wrong answer from the client
    // cannot hide a file that is still there.
    EXPECT_FALSE(QFile::exists(server.root() + "/www/one/new folder/a b.out"));
    EXPECT_FALSE(client->remove(QStringLiteral("a b.out")));

    // An absolute path starts at the server's root.
    ASSERT_TRUE(client->changeDir(QStringLiteral("/www")));
    // The client was in /www/one/new folder before. Finding only "one" proves that the path was
    // not taken relative to that folder, and that the listing includes folders.
    ASSERT_TRUE(client->list(QStringLiteral("*"), &names));
    EXPECT_EQ(names, QStringList{"one"});
    client->disconnect();
    EXPECT_GT(keepAlives, 0);
}

// On the control connection a line break ends a command, so a name with a break in it could make
// the server run the rest as a command of its own.
TEST(FtpClient, NamesCannotCarryASecondCommand)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    QTemporaryDir local;
    writeFile(local.filePath("f.txt"), "x");
    // The folder is left empty on purpose: RMD works on empty folders, so a command that slipped
    // through would remove it and fail the last check.
    QDir(server.root()).mkpath(QStringLiteral("keep"));
    auto client = makeCurlFtpClient();
    client->setAccount(accountFor(server));
    ASSERT_TRUE(client->connect());
    EXPECT_FALSE(client->makeDir(QStringLiteral("a\r\nRMD keep")));
    EXPECT_FALSE(client->remove(QStringLiteral("x\nRMD keep")));
    // An upload takes a bare file name for the current folder; a name with a slash in it is
    // refused.
    EXPECT_FALSE(client->upload(local.filePath("f.txt"), QStringLiteral("sub/f.txt")));
    EXPECT_TRUE(QDir(server.root() + "/keep").exists());
}

// A line break in the user name or password would end the USER or PASS command and send the
// rest as a command of its own: such an account is refused before anything goes to the server.
TEST(FtpClient, AccountNamesCannotCarryACommand)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    // The file that the DELE hidden in most of the accounts would delete if it ever reached the
    // server.
    writeFile(server.root() + "/victim.txt", "keep me");
    struct Case {
        const char* what;
        QString user;
        QString password;
    };
    // CR and LF are tried together and alone, since a server may end a command at either. The NUL
    // case is different: a C string stops there, so the user name would shrink to the valid one
    // and, with the right password beside it, log in.
    const Case cases[] = {
        {"CR LF in the password", QStringLiteral("tabulon"), QStringLiteral("s3cret pass\r\nDELE victim.txt")},
        {"LF alone in the password", QStringLiteral("tabulon"), QStringLiteral("s3cret pass\nDELE victim.txt")},
        {"CR alone in the password", QStringLiteral("tabulon"), QStringLiteral("s3cret pass\rDELE victim.txt")},
        {"CR LF in the user name", QStringLiteral("tabulon\r\nPASS s3cret pass\r\nDELE victim.txt"), QStringLiteral("x")},
        {"NUL in the user name", QStringLiteral("tabulon") + QChar(0) + QStringLiteral("x"), QStringLiteral("s3cret pass")},
    };
    auto client = makeCurlFtpClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client->setAccount(FtpAccount{QStringLiteral("127.0.0.1"), c.user, c.password, server.port(), true, false});
        EXPECT_FALSE(client->connect());
        // Error texts may be shown or logged, so they must not repeat the password, not even when
        // it is hidden in the user name.
        EXPECT_FALSE(client->lastError().contains(QStringLiteral("s3cret")));
        EXPECT_EQ(readFile(server.root() + "/victim.txt"), QByteArray("keep me"));
        // Shows that the refusal comes before any connection is made. The check holds only while
        // the plain account is tried last, because its login sets this flag.
        EXPECT_FALSE(server.sawConnection());
    }
    // The same server takes the plain account.
    client->setAccount(accountFor(server));
    EXPECT_TRUE(client->connect()) << client->lastError().toStdString();
    EXPECT_TRUE(server.sawConnection());
}

// A download larger than the client's limit is stopped, nothing of it is kept and an earlier
// file of that name stays as it was.
TEST(FtpClient, DownloadsAreBounded)
{
    // Fixes the default limit at 64 MiB, 67,108,864 bytes, and the next line ties the default
    // options to it.
    EXPECT_EQ(kMaxTransferBytes, 64ll * 1024 * 1024);
    EXPECT_EQ(CurlFtpOptions{}.maxDownloadBytes, kMaxTransferBytes);

    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    // The limit itself is still allowed: 4096 bytes must pass and 4097, a single byte more, must
    // fail.
    writeFile(server.root() + "/limit.bin", QByteArray(4096, 'l'));
    writeFile(server.root() + "/over.bin", QByteArray(4097, 'o'));
    // About 73 times the limit, so this download goes far past it, while over.bin passes it by one
    // byte.
    writeFile(server.root() + "/huge.bin", QByteArray(300000, 'h'));
    QTemporaryDir local;
    writeFile(local.filePath("huge.bin"), "earlier");

    CurlFtpOptions options;
    // A small limit tests the same rule without sending 64 MiB.
    options.maxDownloadBytes = 4096;
    auto client = makeCurlFtpClient(options);
    client->setAccount(accountFor(server));
    ASSERT_TRUE(client->connect()) << client->lastError().toStdString();
    ASSERT_TRUE(client->download(QStringLiteral("limit.bin"), local.filePath("limit.bin"))) << client->lastError().toStdString();
    EXPECT_EQ(readFile(local.filePath("limit.bin")), QByteArray(4096, 'l'));

    EXPECT_FALSE(client->download(QStringLiteral("over.bin"), local.filePath("over.bin")));
    EXPECT_TRUE(client->lastError().contains(QStringLiteral("larger than 4096 bytes"))) << client->lastError().toStdString();
    EXPECT_FALSE(client->download(QStringLiteral("huge.bin"), local.filePath("huge.bin")));
    EXPECT_TRUE(client->lastError().contains(QStringLiteral("larger than 4096 bytes"))) << client->lastError().toStdString();
    EXPECT_EQ(readFile(local.filePath("huge.bin")), QByteArray("earlier"));
    // Hidden files are listed too, so a partial download left under a dotted name would show up.
    // Neither over.bin nor any temporary file may remain.
    QStringList left = QDir(local.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"huge.bin", "limit.bin"}));

    // The connection goes on after a stopped download.
    ASSERT_TRUE(client->download(QStringLiteral("limit.bin"), local.filePath("again.bin"))) << client->lastError().toStdString();
    EXPECT_EQ(readFile(local.filePath("again.bin")).size(), 4096);
}

// A name that holds a line break does not turn into other names in the listing.
TEST(FtpClient, ListingHoldsNoPiecesOfBrokenNames)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    // Listings put one name on each line. Cut at its break, "lf\npiece.out" would yield
    // "piece.out", which matches the pattern but names no file on the server. A tab does not end a
    // line, so that name must come through whole.
    for (const char* name : {"plain.out", "cr\rpiece.out", "lf\npiece.out", "crlf\r\npiece.out", "tab\tname.out"})
        writeFile(server.root() + "/" + QString::fromUtf8(name), "x");
    QDir(server.root()).mkpath(QStringLiteral("folder.out"));
    auto client = makeCurlFtpClient();
    client->setAccount(accountFor(server));
    ASSERT_TRUE(client->connect()) << client->lastError().toStdString();
    QStringList names;
    ASSERT_TRUE(client->list(QStringLiteral("*.out"), &names));
    names.sort();
    // The folder matches the pattern like a file does, and the three names with a break are left
    // out entirely.
    EXPECT_EQ(names, (QStringList{"folder.out", "plain.out", "tab\tname.out"}));
}

TEST(FtpClient, RefusedLoginAndUnreachableServer)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    auto client = makeCurlFtpClient();
    client->setAccount(accountFor(server, QStringLiteral("wrong")));
    EXPECT_FALSE(client->connect());
    // The refused password must not appear in the error text.
    EXPECT_FALSE(client->lastError().contains(QStringLiteral("wrong")));
    // The port is read while the server still runs; after stop() nothing listens there, and the
    // next connect has to fail.
    const int port = server.port();
    server.stop();
    client->setAccount(FtpAccount{QStringLiteral("127.0.0.1"), QStringLiteral("tabulon"), QStringLiteral("s3cret pass"), port, true, false});
    EXPECT_FALSE(client->connect());
    client->setAccount(FtpAccount{QStringLiteral("127.0.0.1/x@evil"), QStringLiteral("u"), QStringLiteral("p"), port, true, false});
    EXPECT_FALSE(client->connect());
}

// In active mode the server opens the data connection back to the client. An upload and a listing
// each need one, so data is tried in both directions.
TEST(FtpClient, ActiveMode)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    QTemporaryDir local;
    writeFile(local.filePath("f.txt"), "active");
    auto client = makeCurlFtpClient();
    FtpAccount a = accountFor(server);
    a.passive = false;
    client->setAccount(a);
    ASSERT_TRUE(client->connect());
    ASSERT_TRUE(client->upload(local.filePath("f.txt"), QStringLiteral("f.txt")));
    QStringList names;
    ASSERT_TRUE(client->list(QStringLiteral("*.txt"), &names));
    EXPECT_EQ(names, QStringList{"f.txt"});
}

// TLS: used when the server offers it, with the server's certificate checked.
TEST(FtpClient, TlsWhenOfferedWithTheCertificateChecked)
{
    FtpServer::Options o;
    o.tls = true;
    FtpServer server(o);
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    QTemporaryDir local;
    writeFile(local.filePath("f.txt"), "over tls");

    // An unknown certificate is refused, not silently accepted.
    auto untrusting = makeCurlFtpClient();
    untrusting->setAccount(accountFor(server));
    // The account does not require TLS, yet the client must not fall back to plain FTP once the
    // server offers it and the certificate fails the check.
    EXPECT_FALSE(untrusting->connect());

    CurlFtpOptions trust;
    // Makes the test server's own certificate known to this client only; the one above keeps the
    // default options.
    trust.caFile = server.certPath();
    auto client = makeCurlFtpClient(trust);
    FtpAccount a = accountFor(server);
    // With TLS required, a successful connect also proves that the session is encrypted.
    a.requireTls = true;
    client->setAccount(a);
    ASSERT_TRUE(client->connect()) << client->lastError().toStdString();
    ASSERT_TRUE(client->upload(local.filePath("f.txt"), QStringLiteral("f.txt"))) << client->lastError().toStdString();
    EXPECT_EQ(readFile(server.root() + "/f.txt"), QByteArray("over tls"));
}

TEST(FtpClient, RequiredTlsRefusesAPlainServer)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    auto client = makeCurlFtpClient();
    FtpAccount a = accountFor(server);
    a.requireTls = true;
    client->setAccount(a);
    // This server is started without TLS, so an account that insists on it must fail instead of
    // sending the password in the clear.
    EXPECT_FALSE(client->connect());
    a.requireTls = false;  // plain FTP stays possible
    client->setAccount(a);
    EXPECT_TRUE(client->connect());
}
