// The round trip over the real servers: the upload to an FTP server, the page script served by
// PHP over the same folder, results posted to it, fetched back, checked and processed.
#include "online/onlineinput.h"
#include "online/onlineresults.h"

#include "../ftp/ftpfixture.h"
#include "onlinesupport.h"
#include "testutil.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace onlinetest;
namespace oi = onlineinput;
namespace orr = onlineresults;

namespace {

// Passes every call on to the real client and notes the uploads and renames.
class NotingClient : public FtpClient {
public:
    NotingClient(std::unique_ptr<FtpClient> inner, QStringList* log) : m_inner(std::move(inner)), m_log(log) {}
    void setAccount(const FtpAccount& a) override { m_inner->setAccount(a); }
    bool connect() override { return m_inner->connect(); }
    bool changeDir(const QString& p) override { return m_inner->changeDir(p); }
    bool makeDir(const QString& n) override { return m_inner->makeDir(n); }
    // Noted before the call, so an upload that fails on the way is in the log as well; an empty
    // log thus proves that no upload was even tried.
    bool upload(const QString& l, const QString& r) override
    {
        *m_log << QStringLiteral("up ") + r;
        return m_inner->upload(l, r);
    }
    bool list(const QString& pattern, QStringList* names) override { return m_inner->list(pattern, names); }
    bool download(const QString& r, const QString& l) override { return m_inner->download(r, l); }
    // Removals get a line of their own, so a deletion during an upload would break the exact list
    // that OnlineUpload expects. rename() is passed on without a line.
    bool remove(const QString& r) override
    {
        *m_log << QStringLiteral("rm ") + r;
        return m_inner->remove(r);
    }
    bool rename(const QString& a, const QString& b) override { return m_inner->rename(a, b); }
    void disconnect() override { m_inner->disconnect(); }
    void setKeepAlive(std::function<void()> k) override { m_inner->setKeepAlive(std::move(k)); }
    QString lastError() const override { return m_inner->lastError(); }

private:
    std::unique_ptr<FtpClient> m_inner;
    // Borrowed, not owned: it points at the log of a Round, which has to outlive the client.
    QStringList* m_log;
};

// The page script as the build ships it, in the program's start folder.
void shipPageScript(testdb::TestDb& t)
{
    const QDir from(QStringLiteral(TABULON_BIN_DIR "/online"));
    const QDir to(QDir(t.db.startDir).filePath(QStringLiteral("online")));
    QDir().mkpath(to.path());
    // QFile::copy() does not overwrite and returns false when the target exists, so this works
    // once per start folder. The ASSERT leaves just this function; the Round constructor goes on,
    // with the failure recorded.
    for (const QString& name : {QStringLiteral("korvel.php"), QStringLiteral("kalender.html"), QStringLiteral("htaccess")})
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

int freePort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free port. The listener closes with s at the return, which
    // leaves the number free for the PHP server started right after.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// PHP's built-in server over a folder, stopped when the object goes.
struct PhpServer {
    QProcess process;
    int port = 0;
    bool start(const QString& folder)
    {
        port = freePort();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(php(), {QStringLiteral("-S"), QStringLiteral("127.0.0.1:") + QString::number(port),
                              QStringLiteral("-t"), folder});
        if (!process.waitForStarted(10000))
            return false;
        // A started process is not yet a listening one, so the port is probed until a connection
        // succeeds. With up to 100 ms of waiting and 50 ms of sleep per turn, 100 turns give up
        // after about 15 seconds.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (probe.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    ~PhpServer()
    {
        // Without the kill the server would go on serving the folder; the wait lets it end before
        // process is destroyed.
        process.kill();
        process.waitForFinished(5000);
    }
};

// The starting point of the tests below: an FTP server, a database with a league of three teams,
// and the page script in place. makeClient captures this, so a Round must stay where it was built
// and not be copied or moved.
struct Round {
    FtpFixture f;
    QStringList log;
    int id = 0;
    Round()
    {
        f.services.makeClient = [this] { return std::make_unique<NotingClient>(makeCurlFtpClient(), &log); };
        f.setGlobal({{"ftpdir2", "uitslagen"}});
        shipPageScript(f.t);
        id = testdb::createLeague(f.t.db, QStringLiteral("Zondag 2A"),
                                  {QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Feyenoord")}, false,
                                  {{QStringLiteral("halfdubbel"), 1}});
        testdb::openLeague(f.t.db, id);
        // Match 2-1 gets a result and so is not offered on the page; the round trip posts it on
        // purpose to see it refused.
        storeScore(f.t.db, 2, 1, 1, 3, 1);
        f.t.db.table("arbiters").append({{"naam", "Kuipers"}});
        f.t.db.table("spelers").append({{"naam", "Suárez"}, {"club", "Ajax"}, {"actief", 1}});
        f.t.db.table("spelers").append({{"naam", "De Jong"}, {"club", "PSV"}, {"actief", 1}});
    }
    // The server's folder seen directly on disk, so the tests can place and read files without
    // going through FTP; the name is the ftpdir2 set above.
    QString remote() const { return QDir(f.server.root()).filePath(QStringLiteral("uitslagen")); }
    QDate lastUpload() { return f.t.db.initfile().row(f.t.db.programRecNo()).date("lastupload"); }
};

oi::UploadOptions everyField()
{
    oi::UploadOptions o;
    o.datum = o.tijd = o.scheids = o.verslag = o.doelpunten = o.rust = true;
    o.scheidsMode = oi::kBoth;
    o.spelerMode = oi::kFromList;
    return o;
}

// Logs in with a wrong and then the right password and posts two matches, one of them not offered.
const char* kVisitor = R"PY(
import http.cookiejar, re, sys, urllib.parse, urllib.request
base = sys.argv[1]
jar = http.cookiejar.CookieJar()
web = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(jar))
def post(fields):
    data = urllib.parse.urlencode(fields, encoding='cp1252').encode('ascii')
    return web.open(base, data).read().decode('cp1252')
page = web.open(base).read().decode('cp1252')
assert 'type="password"' in page, page
page = post({'password': 'wrong'})
assert 'type="password"' in page and 'name="match"' not in page, page
page = post({'password': 'geheim 1'})
assert 'name="match"' in page, page
token = re.search(r'name="token" value="([0-9a-f]+)"', page).group(1)
key = sys.argv[2]
fields = {'token': token, 'save': '1', 'match': key, 'score1': '2', 'score2': '1', 'half1': '1', 'half2': '0',
          'date': '07-03-2024', 'time': '20:15', 'referee': 'Kuipers|x', 'report': 'Goed <b>veld</b>\r\nVol|ler',
          'minute0': '0', 'added0': '', 'kind0': 'F', 'player0': 'Suárez (Ajax)', 'side0': '1',
          'minute1': '89', 'added1': '3', 'kind1': 'A', 'player1': 'De Jong (PSV)', 'side1': '2',
          'minute2': '90', 'added2': '4', 'kind2': 'a', 'player2': 'Suárez (Ajax)', 'side2': '1'}
page = post(fields)
assert 'class="ci"' in page, page
# Kind "a" is not offered: the whole match is refused and nothing is written.
assert 'Save:' not in page, page
fields['kind2'] = 'A'
page = post(fields)
assert 'Save: ' in page, page
# A match that was not offered is refused.
fields['match'] = sys.argv[3]
page = post(fields)
assert 'Save: ' not in page, page
print('OK')
)PY";

}  // namespace

TEST(OnlineUpload, SendsTheFilesInOrderAndMovesTheDateOnlyAfterFullSuccess)
{
    Round r;
    ASSERT_TRUE(r.f.started) << r.f.server.startError().toStdString();
    r.f.t.prompter.defaultAnswer = true;  // create the remote folder
    const oi::UploadResult up = oi::upload(r.f.t.db, everyField(), QStringLiteral("geheim 1"), {});
    EXPECT_TRUE(up.written);
    EXPECT_TRUE(up.sent);
    // The order counts, as list equality compares item by item. The file shipped as htaccess goes
    // up first and gets its leading dot on the way.
    EXPECT_EQ(r.log, (QStringList{"up .htaccess", "up korvel.php", "up input.kvl", "up kalender.html", "up referees.kvl",
                                  "up settings.php", "up players.kvl"}));
    EXPECT_EQ(r.lastUpload(), r.f.t.db.today());
    // What lies on the server is what the program wrote and ships.
    const QDir remote(r.remote());
    EXPECT_EQ(readAll(remote.filePath("input.kvl")),
              readAll(QDir(oi::ftpFolder(r.f.t.db)).filePath("input.kvl")));
    EXPECT_EQ(readAll(remote.filePath("korvel.php")), readAll(TABULON_BIN_DIR "/online/korvel.php"));
    EXPECT_FALSE(readAll(remote.filePath("settings.php")).contains("geheim"));

    // A refused login: nothing sent, the date stays.
    r.f.t.db.initfile().setValue(r.f.t.db.programRecNo(), r.f.t.db.initfile().fieldIndex("lastupload"), QDate(2020, 1, 1));
    // The login now fails. The local files are still written, which is why written is true while
    // sent is false; the client's upload() is not reached, so the log stays empty.
    storeFtpPassword(r.f.t.db, QStringLiteral("wrong"));
    r.log.clear();
    const oi::UploadResult refused = oi::upload(r.f.t.db, everyField(), QStringLiteral("geheim 1"), {});
    EXPECT_TRUE(refused.written);
    EXPECT_FALSE(refused.sent);
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_EQ(r.lastUpload(), QDate(2020, 1, 1));

    // An empty password is refused unless the user confirms an open page.
    r.f.t.prompter.answers = {false};
    // The question is answered with No, and then not even the local files are written.
    EXPECT_FALSE(oi::upload(r.f.t.db, everyField(), QString(), {}).written);
}

TEST(OnlineFetch, TakesTheFilesAsideAndLeavesALineEnteredMeanwhile)
{
    Round r;
    ASSERT_TRUE(r.f.started);
    const QDir remote(r.remote());
    QDir().mkpath(remote.path());
    const QString L = QString::number(r.id);
    writeAll(remote.filePath("kop.out"), (L + "|1|3|0|0||||||\r\n").toLatin1());
    writeAll(remote.filePath("regels.out"), QByteArray());
    // A fetch that broke off earlier left its files aside.
    writeAll(remote.filePath("kop.20200101000000000.out"), (L + "|3|1|0|0||||||").toLatin1());
    writeAll(remote.filePath("other.out"), "not ours");
    const QString folder = oi::ftpFolder(r.f.t.db);
    ASSERT_EQ(orr::fetch(r.f.t.db, folder), orr::FetchStatus::Fetched);
    // The file left aside comes first, then the new one. Its line had no line end and gets one
    // here; otherwise the results of 3-1 and 1-3 would run together in a single line.
    EXPECT_EQ(readAll(QDir(folder).filePath("kop.out")), (L + "|3|1|0|0||||||\r\n" + L + "|1|3|0|0||||||\r\n").toLatin1());
    // The kop files and regels.out are gone from the server, while other.out stays, since its name
    // is not one that fetch() takes.
    EXPECT_EQ(remote.entryList(QDir::Files), QStringList{"other.out"});
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("other.out")));

    // With kop.out still here: Yes reads it and fetches nothing; No erases it first.
    writeAll(remote.filePath("kop.out"), (L + "|2|3|0|0||||||\r\n").toLatin1());
    r.f.t.prompter.answers = {true};
    EXPECT_EQ(orr::fetch(r.f.t.db, folder), orr::FetchStatus::OldFiles);
    EXPECT_TRUE(QFile::exists(remote.filePath("kop.out")));
    r.f.t.prompter.answers = {false};
    EXPECT_EQ(orr::fetch(r.f.t.db, folder), orr::FetchStatus::Fetched);
    EXPECT_EQ(readAll(QDir(folder).filePath("kop.out")), (L + "|2|3|0|0||||||\r\n").toLatin1());
    // Nothing there: no file.
    r.f.t.prompter.answers = {false};
    // kop.out from the last fetch is still in the folder, so the question comes again; No erases
    // it, and the server has nothing to replace it.
    EXPECT_EQ(orr::fetch(r.f.t.db, folder), orr::FetchStatus::NoFile);
}

TEST(OnlineRoundTrip, PublishPostFetchCheckAndProcess)
{
    Round r;
    ASSERT_TRUE(r.f.started);
    ASSERT_FALSE(php().isEmpty()) << "php-cli is needed";
    r.f.t.prompter.defaultAnswer = true;
    ASSERT_TRUE(oi::upload(r.f.t.db, everyField(), QStringLiteral("geheim 1"), {}).sent);
    QByteArray lint;
    ASSERT_EQ(runPhp({"-l", QDir(r.remote()).filePath("korvel.php")}, &lint), 0) << lint.constData();

    // Declared after r and therefore destroyed first: PHP stops before the folder it serves goes
    // away.
    PhpServer web;
    ASSERT_TRUE(web.start(r.remote()));
    const QString L = QString::number(r.id);
    QString out;
    // The visitor gets the page address, the key of a match on offer and that of 2-1, which
    // already has a result. It prints OK once its own asserts hold.
    const int rc = testutil::runPython(QString::fromUtf8(kVisitor),
                                       {"http://127.0.0.1:" + QString::number(web.port) + "/korvel.php", L + "|1|3",
                                        L + "|2|1"},
                                       &out);
    ASSERT_EQ(rc, 0) << out.toStdString() << web.process.readAll().toStdString();
    ASSERT_TRUE(out.contains("OK"));

    const QString folder = oi::ftpFolder(r.f.t.db);
    ASSERT_EQ(orr::fetch(r.f.t.db, folder), orr::FetchStatus::Fetched);
    orr::Download d = orr::readFiles(r.f.t.db, folder);
    // Stands for a page with a password: check() then sets verwerk itself for a match without a
    // fault, whereas on an open page nothing is ticked by itself.
    d.openPage = false;
    orr::check(r.f.t.db, d, orr::readOffer(folder));
    // One match, although three posts tried to save: the one with kind a and the one for 2-1 left
    // nothing behind.
    ASSERT_EQ(d.matches.size(), 1);
    EXPECT_EQ(d.matches[0].foutje, 0) << d.matches[0].remark.toStdString() << d.matches[0].raw.toStdString();
    EXPECT_TRUE(d.matches[0].verwerk);
    EXPECT_EQ(d.matches[0].regels, 3);
    const orr::ProcessResult p = orr::process(r.f.t.db, d, folder);
    EXPECT_EQ(p.processed, 1);

    Database& db = r.f.t.db;
    // Opponent k has the columns T(2k - 1) and T(2k) in the home team's row: for opponent 3 these
    // are T5 and T6, and the half-time score is in the same names plus R.
    EXPECT_EQ(field(db, 1, "T5"), "2");
    EXPECT_EQ(field(db, 1, "T6"), "1");
    EXPECT_EQ(field(db, 1, "T5R"), "1");
    EXPECT_EQ(field(db, 1, "T6R"), "0");
    const dbf::Row row = db.details().row(db.details().find("detidx", tabledefs::matchKey(r.id, 1, 3)));
    EXPECT_EQ(row.date("datum"), QDate(2024, 3, 7));
    EXPECT_EQ(row.str("aanvang").trimmed(), "2015");
    // A bar separates the fields of a line, so it is dropped from typed text: Kuipers|x arrives as
    // Kuipersx and Vol|ler as Voller. The line break in the report is kept as a lone CR, and the
    // tags stay as typed.
    EXPECT_EQ(row.str("scheids").trimmed(), "Kuipersx");
    EXPECT_EQ(row.str("tekst"), "Goed <b>veld</b>\rVoller");
    QStringList events;
    dbf::Table& dreg = db.dreg();
    for (int rec : dreg.recordsWithKeyPrefix("regidx", tabledefs::matchKey(r.id, 1, 3))) {
        const dbf::Row e = dreg.row(rec);
        events << e.str("minuut").trimmed() + "+" + e.str("minuutbles").trimmed() + " " + e.str("soort").trimmed() + " " +
                      e.str("speler").trimmed() + " " + e.str("thuisuit").trimmed() + " " + e.str("doelpunt").trimmed();
    }
    // An empty added time becomes 0, and the club in brackets is gone from the name. The A lines
    // carry the running score, 0 - 1 after side 2 and 1 - 1 after side 1; the F line has none.
    EXPECT_EQ(events, (QStringList{"0+0 F Suárez 1 ", "89+3 A De Jong 2 0 - 1", "90+4 A Suárez 1 1 - 1"}));
    EXPECT_TRUE(QDir(r.remote()).entryList({"*.out"}, QDir::Files).isEmpty());
}
