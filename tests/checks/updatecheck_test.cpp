// The update check against a local web server, the version notice, the date of the last check
// and the offer to take over an older edition's data.
#include "checksfixture.h"

#include "base/globalsettings.h"
#include "common/updatecheck.h"
#include "platform/httpclient.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// The XML declaration has to be the very first bytes, because an XML parser refuses one that
// follows a blank. One of the cases below puts a blank in front for that reason.
QByteArray versionList(const QByteArray& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VFPData>\n" + rows + "</VFPData>\n";
}

// Neither value is escaped, so the arguments must not hold characters that mean something in XML.
QByteArray row(const QByteArray& app, const QByteArray& version)
{
    return "  <versions>\n    <appname>" + app + "</appname>\n    <appversion>" + version +
           "</appversion>\n  </versions>\n";
}

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        // The clock never moves, which makes the time in the request and the stored date of the
        // last check exact values to compare with.
        db.clock = &clock;
        db.shell = &shell;
        db.dateFormat = QStringLiteral("dd/MM/yyyy");
    }
    testdb::TestDb t;
    Database& db = t.db;
    // The same prompter that the database uses, so messages from the code under test arrive here.
    ScriptedPrompter& prompter = t.prompter;
    RecordingShell shell;
    FixedClock clock{QDate(2024, 3, 10), QTime(14, 5, 9)};
};

// One answer from the server together with the version the program claims to be and the outcome
// expected.
struct Case {
    const char* what;
    QByteArray body;
    int status;
    const char* own;
    const char* offered;  // the version in the question, or null for none
};

TEST_F(UpdateCheckTest, OffersOnlyAVersionThatIsNewerAndPassesEveryFailureInSilence)
{
    VersionServer server;
    ASSERT_GT(server.port(), 0);
    // Versions are compared part by part as numbers: 4.10.0 is newer than 4.9.5 because 10 is more
    // than 9, though as text it would sort lower. Blanks around the version are dropped, the
    // program's name must match in case too, and a version without three parts is ignored.
    const Case cases[] = {
        {"newer by the middle part", versionList(row("Tabulon", "4.10.0")), 200, "4.9.5", "4.10.0"},
        {"newer by the last part", versionList(row("Tabulon", " 4.9.10 ")), 200, "4.9.9", "4.9.10"},
        {"the same version", versionList(row("Tabulon", "4.9.5")), 200, "4.9.5", nullptr},
        {"an older version", versionList(row("Tabulon", "4.3.0")), 200, "4.4.0", nullptr},
        {"the first Tabulon row counts",
         versionList(row("Durnavo", "9.0.0") + row("Tabulon", "4.5.0") + row("Tabulon", "5.0.0")), 200, "4.4.0", "4.5.0"},
        {"no row for Tabulon", versionList(row("Durnavo", "9.0.0") + row("tabulon", "9.0.0")), 200, "4.4.0", nullptr},
        {"a version of two parts", versionList(row("Tabulon", "5.0")), 200, "4.4.0", nullptr},
        {"an error page, not XML", "<html><body>502 Bad Gateway</body></html>", 200, "4.4.0", nullptr},
        {"XML after a blank", " " + versionList(row("Tabulon", "9.9.9")), 200, "4.4.0", nullptr},
        {"XML that breaks off", "<?xml version=\"1.0\"?><VFPData><versions><appname>Tabulon</app", 200, "4.4.0", nullptr},
        {"a list with the wrong status", versionList(row("Tabulon", "9.9.9")), 404, "4.4.0", nullptr},
        {"an empty answer", QByteArray(), 200, "4.4.0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompter and the shell live for the whole test, so what an earlier case left behind
        // is cleared. The Yes is ready for each case, but only an offer makes use of it.
        prompter.messages.clear();
        prompter.answers = {true};
        shell.opened.clear();
        server.setBody(c.body, c.status);
        checkupdate(db, nullptr, server.site(), QString::fromLatin1(c.own));
        if (c.offered) {
            ASSERT_EQ(prompter.messages.size(), 1);
            EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Version %1 is available!\nWould you like to update Tabulon now?")
                                                     .arg(QString::fromLatin1(c.offered)));
            EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Update info"));
            // A Yes opens the download address that belongs to the same site the list came from.
            EXPECT_EQ(shell.opened, QStringList{updateDownloadAddress(server.site())});
        } else {
            EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.lastText().toStdString();
            EXPECT_TRUE(shell.opened.isEmpty());
        }
    }
    // One request for each case, so the silent ones are silent because of the answer and not
    // because the check was skipped.
    EXPECT_EQ(server.requests().size(), int(std::size(cases)));
}

TEST_F(UpdateCheckTest, AsksForTheVersionListWithTheTimeAndTheProgramsUserAgent)
{
    VersionServer server;
    ASSERT_GT(server.port(), 0);
    server.setBody(versionList(row("Tabulon", "9.0.0")));
    prompter.answers = {false};
    checkupdate(db, nullptr, server.site(), QStringLiteral("4.4.0"));
    ASSERT_EQ(server.requests().size(), 1);
    // The server notes a request as the path, a tab and the user agent. The parts are counted
    // before either is used.
    const QStringList request = server.requests().first().split(QLatin1Char('\t'));
    ASSERT_EQ(request.size(), 2);
    ASSERT_TRUE(request[0].startsWith(QStringLiteral("/downloads/versions.xml?"))) << request[0].toStdString();
    // The text after the question mark is the clock's date and time, percent-encoded. Decoding it
    // first keeps this check free of how the encoding is written.
    EXPECT_EQ(QUrl::fromPercentEncoding(request[0].mid(request[0].indexOf(QLatin1Char('?')) + 1).toUtf8()),
              QStringLiteral("10/03/2024 14:05:09"));
    EXPECT_EQ(request[1], QStringLiteral("Mozilla/5.0 (compatible; Tabulon)"));
    // No to the offer opens nothing.
    EXPECT_EQ(prompter.questions, 1);
    EXPECT_TRUE(shell.opened.isEmpty());

    // The date follows the user's format. Here the encoded form itself is compared: each slash
    // becomes %2F, the blank %20 and each colon %3A.
    db.dateFormat = QStringLiteral("yyyy/MM/dd");
    EXPECT_EQ(versionListAddress(db, QStringLiteral("https://example.org")),
              QStringLiteral("https://example.org/downloads/versions.xml?2024%2F03%2F10%2014%3A05%3A09"));
}

TEST_F(UpdateCheckTest, WithoutServerTheOpeningStepsEndQuietlyAndStoreToday)
{
    // Nothing listens on this port, so the connection is refused at once and the test does not
    // wait for the time limit.
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    CurlHttpClient http;
    const HttpReply reply = http.get(site + QStringLiteral("/downloads/versions.xml"), {}, 3000);
    EXPECT_FALSE(reply.ok);
    // Status 0 means that no HTTP answer came at all, which is different from an answer with an
    // error status such as 404.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.isEmpty());

    // The three steps in the order of an opening. A failed check must not hold up the two that
    // follow it.
    checkupdate(db, nullptr, site, QStringLiteral("4.4.0"));
    storeLastUpdateCheck(db);
    EXPECT_FALSE(versionNotice(db));  // a fresh settings row holds the running version
    EXPECT_TRUE(prompter.messages.isEmpty());
    // The date is stored although the server could not be reached, so it tells when the check was
    // last tried and not when it last succeeded.
    EXPECT_EQ(db.programRow().date(QStringLiteral("lastupdchk")), clock.today());
}

TEST_F(UpdateCheckTest, VersionNoticeShowsOnceAfterTheProgramChanged)
{
    // A stored version unlike the running one is what brings up the notice.
    db.programRow().replace(QStringLiteral("versie"), QStringLiteral("4.3.2"));
    prompter.answers = {true};
    // The result says that the question was asked, not how it was answered: further down a No also
    // returns true.
    EXPECT_TRUE(versionNotice(db, QStringLiteral("4.4.0")));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Would you like to see the changes in this new version?"));
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("New version"));
    EXPECT_EQ(shell.opened, QStringList{changesPageAddress()});
    EXPECT_TRUE(changesPageAddress().endsWith(QStringLiteral("/tabulon/version.php?program=tabulon")));
    EXPECT_TRUE(changesPageAddress().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(db.programRow().str(QStringLiteral("versie")), QStringLiteral("4.4.0"));

    // The next opening: nothing. A No leaves the new version stored all the same.
    EXPECT_FALSE(versionNotice(db, QStringLiteral("4.4.0")));
    EXPECT_EQ(prompter.messages.size(), 1);
    prompter.answers = {false};
    EXPECT_TRUE(versionNotice(db, QStringLiteral("4.5.0")));
    EXPECT_EQ(db.programRow().str(QStringLiteral("versie")), QStringLiteral("4.5.0"));
    // Still the one page from the first Yes, as the No opened nothing.
    EXPECT_EQ(shell.opened.size(), 1);
}

// --- The check in the background --------------------------------------------------------

// A web server that holds every answer until the test lets it go (or half a minute passed).
class HeldServer {
public:
    // Writes a small Python server, starts it and learns its port. The server asks the system for
    // a free port and prints the number as its first line. Every request is noted in the log, then
    // held until the release file exists or 30 seconds have passed, and only then is the body read
    // and sent.
    HeldServer()
    {
        writeFile(m_dir.filePath(QStringLiteral("server.py")), R"(import http.server, os, sys, time
body, release, log = sys.argv[1:4]

def note(what):
    with open(log, "a") as f:
        f.write(what + "\n")

class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        note("asked")
        deadline = time.time() + 30
        while not os.path.exists(release) and time.time() < deadline:
            time.sleep(0.02)
        with open(body, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        self.wfile.flush()
        note("answered")

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)");
        // The server opens this file for each answer, so it has to exist even when a test sets no
        // body.
        writeFile(path("body.xml"), QByteArray());
        m_proc.setProgram(QStringLiteral(TABULON_SYSTEM_PYTHON));
        // The order matters: the script takes its arguments as body, release and log.
        m_proc.setArguments({path("server.py"), path("body.xml"), path("release"), path("log")});
        m_proc.start();
        // Waits at most 5 seconds for the start and 10 for the port line. When either fails the
        // port stays 0, which the tests check before they go on.
        if (m_proc.waitForStarted(5000) && m_proc.waitForReadyRead(10000))
            m_port = m_proc.readLine().trimmed().toInt();
    }
    ~HeldServer()
    {
        // Releases a request that is still held, then ends the process and waits for it, so that
        // nothing uses the temporary folder when the members are destroyed.
        release();
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // May be called at any time before release(), since the server reads the body only after the
    // hold.
    void setBody(const QByteArray& body) { writeFile(path("body.xml"), body); }
    // The file's existence is the signal and it is not removed, so once released the server also
    // answers later requests without holding them.
    void release() { writeFile(path("release"), "go"); }
    // Noted before the hold begins, so true means that the request has arrived, not that anything
    // was sent back.
    bool asked() const { return readFile(path("log")).contains("asked"); }
    // Noted once the server has written the whole answer. The program may not have read or handled
    // it yet.
    bool answered() const { return readFile(path("log")).contains("answered"); }

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    // Declared before the process, so it is destroyed after it and the folder outlives the server
    // that uses its files.
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

TEST_F(UpdateCheckTest, TheBackgroundCheckKeepsNobodyWaitingAndOffersWhenTheAnswerComes)
{
    HeldServer server;
    ASSERT_GT(server.port(), 0);
    server.setBody(versionList(row("Tabulon", "9.0.0")));
    prompter.answers = {true};
    // Stands in for the main window; a plain object is enough for startUpdateCheck.
    QObject window;
    bool handled = false;
    QThread* handledIn = nullptr;
    // The callback records that the answer was handled and in which thread. It is the only sign of
    // an end that the test can wait for, as the call itself returns straight away.
    startUpdateCheck(db, &window, nullptr, server.site(), QStringLiteral("4.4.0"), [&] {
        handled = true;
        handledIn = QThread::currentThread();
    });
    // Back before the server answered: the opening goes on at once.
    EXPECT_FALSE(server.answered());
    EXPECT_TRUE(prompter.messages.isEmpty());

    // While the question is out, the program keeps doing what the user asks.
    bool userAction = false;
    // A timer of 0 fires only when the event loop runs, so it stands for a user's action: had the
    // check blocked this thread, it would not come through.
    QTimer::singleShot(0, [&] { userAction = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.asked(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return userAction; }, 1000));
    // The server still holds its answer, so nothing can have been handled or offered yet.
    EXPECT_FALSE(server.answered());
    EXPECT_FALSE(handled);
    EXPECT_TRUE(prompter.messages.isEmpty());

    // The answer is handled in the program's own thread when it comes.
    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 10000));
    // The request may run elsewhere, but the offer shows a question and uses the database, so the
    // answer has to be handled in the thread of the application.
    EXPECT_EQ(handledIn, QCoreApplication::instance()->thread());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Version 9.0.0 is available!\nWould you like to update Tabulon now?"));
    EXPECT_EQ(shell.opened, QStringList{updateDownloadAddress(server.site())});
}

TEST_F(UpdateCheckTest, TheBackgroundCheckFailsInSilenceAndDropsALateAnswer)
{
    // No server: handled, and nothing said.
    {
        QObject window;
        bool handled = false;
        startUpdateCheck(db, &window, nullptr, QStringLiteral("http://127.0.0.1:%1").arg(closedPort()),
                         QStringLiteral("4.4.0"), [&] { handled = true; });
        // The callback also comes after a failed request, so whatever waits for the end of the
        // check is not left hanging.
        ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 10000));
        EXPECT_TRUE(prompter.messages.isEmpty());
    }
    // The window closed before the answer came: the answer goes nowhere.
    HeldServer server;
    ASSERT_GT(server.port(), 0);
    server.setBody(versionList(row("Tabulon", "9.0.0")));
    prompter.answers = {true};
    bool handled = false;
    // Held by a pointer so that the test can destroy the window while the request is out.
    auto window = std::make_unique<QObject>();
    startUpdateCheck(db, window.get(), nullptr, server.site(), QStringLiteral("4.4.0"), [&] { handled = true; });
    // Waiting for the request first puts the closing of the window between question and answer;
    // otherwise it could happen before anything was sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.asked(); }, 10000));
    window.reset();
    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.answered(); }, 10000));
    // The log only says that the server has sent its answer. These 300 ms let the event loop run,
    // so that an answer which was wrongly passed on would show up in the checks below.
    QTest::qWait(300);
    // Unlike a failed request, a closed window also means that the callback is not called.
    EXPECT_FALSE(handled);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());
}

// --- The older edition --------------------------------------------------------------------

class OlderEditionTest : public UpdateCheckTest {
protected:
    // Writes the whole settings file, so the keys of an earlier call in the same test are gone.
    void registry(const QByteArray& text) { writeFile(registry::settingsFile(), text); }
    QStringList offered;
    // Takes the place of the take-over itself and only records the folder it was given.
    std::function<void(const QString&)> conversie = [this](const QString& f) { offered << f; };
};

TEST_F(OlderEditionTest, LogFileNamesTheFolderAndTheOfferIsMadeOnce)
{
    // The folder is what remains of the log file's path without its last part:
    // "D:\Games\Durnavo\install.log" gives "D:\Games\Durnavo\", with the closing backslash.
    registry("[HKEY_CURRENT_USER\\UserUninstall\\Durnavo]\nLogFile=D:\\Games\\Durnavo\\install.log\n");
    prompter.answers = {true};
    olderEditionOffer(db, conversie);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("Old version of Durnavo found in\nD:\\Games\\Durnavo\\\n\nWould you like to transport this data into Tabulon?"));
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Upgrade"));
    EXPECT_EQ(offered, QStringList{QStringLiteral("D:\\Games\\Durnavo\\")});
    // This file marks the offer as made. The second call finds it and neither asks nor hands over
    // a folder.
    EXPECT_EQ(readFile(versionTxtPath(db)), QByteArray("4.0.0\r\n"));

    olderEditionOffer(db, conversie);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(offered.size(), 1);
}

TEST_F(OlderEditionTest, InstalledEditionIsFoundByItsProductOrItsProgramFile)
{
    // Nothing found: no question and no version.txt, so the search runs again next time.
    olderEditionOffer(db, conversie);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(versionTxtPath(db)));

    // The program file under the Program Files folder that the registry names.
    const QString programFiles = t.tmp.filePath(QStringLiteral("Program Files"));
    // The content does not matter to the test; the file's presence in the Durnavo folder is what
    // gives the edition away.
    writeFile(programFiles + QStringLiteral("/Durnavo/DURNAVO.EXE"), "MZ");
    registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\nProgramFilesDir=" +
             programFiles.toUtf8() + "\n");
    prompter.answers = {false};
    olderEditionOffer(db, conversie);
    ASSERT_EQ(prompter.messages.size(), 1);
    // The question names no folder here, unlike the one that follows from a log file.
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("Old version of Durnavo found.\n\nWould you like to transport this data into Tabulon?"));
    EXPECT_TRUE(offered.isEmpty());  // No: no take-over, but the offer is marked as made
    EXPECT_TRUE(QFile::exists(versionTxtPath(db)));

    // The uninstall key's product name alone, blanks around it, with the fixed Windows folder.
    QFile::remove(versionTxtPath(db));
    // This replaces the earlier registry text, so no Program Files folder is named any more and
    // the standard Windows one is used. The blanks around the product's name are dropped before it
    // is compared.
    registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Durnavo]\nProduct=\"  Durnavo \"\n");
    prompter.answers = {true};
    olderEditionOffer(db, conversie);
    EXPECT_EQ(offered, QStringList{QStringLiteral("C:\\Program Files\\Durnavo\\")});
}

TEST_F(OlderEditionTest, UnwritableVersionTxtIsReportedAndTheOfferComesBack)
{
    // A path with forward slashes is cut in the same way and keeps its closing slash.
    registry("[HKEY_CURRENT_USER\\UserUninstall\\Durnavo]\nLogFile=/opt/durnavo/uninstall.log\n");
    const QString dataFolder = db.dbpad;
    // The mark is written in the data folder, so a folder that does not exist makes that fail.
    db.dbpad = t.tmp.filePath(QStringLiteral("no/such/folder"));
    prompter.answers = {true};
    olderEditionOffer(db, conversie);
    EXPECT_EQ(offered, QStringList{QStringLiteral("/opt/durnavo/")});
    // The question and the error. The failed mark does not cancel the take-over, whose folder was
    // handed on as usual.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1].icon, Prompter::Icon::Stop);
    EXPECT_EQ(prompter.messages[1].title, QStringLiteral("Error"));
    EXPECT_TRUE(prompter.messages[1].text.startsWith(QStringLiteral("Can't create output file.\nCheck your write permissions in:\n\"")));
    EXPECT_TRUE(prompter.messages[1].text.endsWith(QStringLiteral("version.txt\"")));
    olderEditionOffer(db, conversie);
    // With no mark on disk the second call asks again, which makes two questions.
    EXPECT_EQ(prompter.questions, 2);
    db.dbpad = dataFolder;
}

}  // namespace
