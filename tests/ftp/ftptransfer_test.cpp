// ftpuphtml and ftpdownftp against a real FTP server.
#include "ftpfixture.h"

#include "platform/ftpclient.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {

using Icon = Prompter::Icon;

// Regular files only, in the fixed order of QStringList::sort, so that results can be compared as
// lists. Folders and hidden files are left out, and a folder that does not exist gives an empty
// list. A test that cares about those has to ask QDir itself.
QStringList filesIn(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files);
    names.sort();
    return names;
}

// A client that passes every call on to the real one, with a hook after the listing.
class HookedClient : public FtpClient {
public:
    // Takes over the real client and keeps the hook for the life of the object. The hook is called
    // without a check, so it must hold a function.
    HookedClient(std::unique_ptr<FtpClient> inner, std::function<void(QStringList*)> afterList)
        : m_inner(std::move(inner)), m_afterList(std::move(afterList))
    {
    }
    void setAccount(const FtpAccount& a) override { m_inner->setAccount(a); }
    bool connect() override { return m_inner->connect(); }
    bool changeDir(const QString& p) override { return m_inner->changeDir(p); }
    bool makeDir(const QString& n) override { return m_inner->makeDir(n); }
    bool upload(const QString& l, const QString& r) override { return m_inner->upload(l, r); }
    bool list(const QString& pattern, QStringList* names) override
    {
        const bool ok = m_inner->list(pattern, names);
        // Runs after the real listing is complete and before the caller sees it. The hook can
        // therefore add names as if the server had sent them, or change the server's folder at a
        // moment when the listing can no longer notice. It runs after a failed listing too, and
        // the result of the real call is what is returned.
        m_afterList(names);
        return ok;
    }
    bool download(const QString& r, const QString& l) override
    {
        // Noted before the transfer starts, so a name counts as asked for even when its download
        // fails.
        downloaded << r;
        return m_inner->download(r, l);
    }
    bool remove(const QString& r) override { return m_inner->remove(r); }
    void disconnect() override { m_inner->disconnect(); }
    void setKeepAlive(std::function<void()> k) override { m_inner->setKeepAlive(std::move(k)); }
    QString lastError() const override { return m_inner->lastError(); }
    QStringList downloaded;

private:
    std::unique_ptr<FtpClient> m_inner;
    std::function<void(QStringList*)> m_afterList;
};

}  // namespace

// --- Upload ---------------------------------------------------------------------------------

TEST(FtpUpload, SendsEachExistingFileAndCountsTheMissingOnes)
{
    FtpFixture f;
    ASSERT_TRUE(f.started) << f.server.startError().toStdString();
    QTemporaryDir local;
    writeTestFile(local.filePath("site/index.html"), "<html>");
    writeTestFile(local.filePath("chart.png"), "PNG");
    // Four entries of which two can be sent: a file in a subfolder, one that does not exist, the
    // placeholder "qwerty" and a file at the top.
    f.t.db.aBestanden = {local.filePath("site/index.html"), local.filePath("gone.html"), QStringLiteral("qwerty"),
                         local.filePath("chart.png")};
    f.t.db.updir = QStringLiteral("   ");  // blank: the folder that the login leads to, no question
    // Moves the settings table away from its program-wide row. Otherwise the last check of this
    // test could pass without the upload having moved the table at all.
    f.t.db.initfile().goBottom();

    const FtpResult r = ftpuphtml(f.t.db);
    EXPECT_TRUE(r.ok);
    // Results are bare names in the order of sending, so "site/index.html" comes back as
    // "index.html" and lands directly in the remote folder. The server's folder is compared in
    // sorted order instead.
    EXPECT_EQ(r.files, (QStringList{"index.html", "chart.png"}));
    EXPECT_EQ(filesIn(f.server.root()), (QStringList{"chart.png", "index.html"}));
    EXPECT_EQ(readTestFile(f.server.root() + "/index.html"), QByteArray("<html>"));
    EXPECT_EQ(f.progress.title, QStringLiteral("FTP upload"));
    // A step is recorded as "percent|text". The percentage is the entry's position in the whole
    // list, 1 of 4 giving 25 and 3 of 4 giving 75, so entries that are passed over still move the
    // bar.
    EXPECT_EQ(f.progress.steps, (QStringList{"0|Connecting...", "0|Connection successfull...", "25|Send file... (1 of 4)",
                                             "50|Send file... (2 of 4)", "75|Send file... (3 of 4)",
                                             "100|Send file... (4 of 4)"}));
    EXPECT_EQ(f.progress.finals, QStringList{"Done"});
    EXPECT_TRUE(f.t.prompter.messages.isEmpty());
    // The settings table is left on its program-wide row.
    EXPECT_EQ(f.t.db.initfile().recNo(), f.t.db.programRecNo());
}

TEST(FtpUpload, QwertyAloneMeansNothingToSend)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    f.t.db.aBestanden = {QStringLiteral("qwerty")};
    EXPECT_FALSE(ftpuphtml(f.t.db).ok);
    ASSERT_EQ(f.t.prompter.messages.size(), 1);
    EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("There are no files to send."));
    EXPECT_EQ(f.t.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(f.t.prompter.messages[0].icon, Icon::Stop);
    // The empty list is noticed before anything else is begun: no progress window is started and
    // the server sees no connection.
    EXPECT_EQ(f.progress.started, 0);
    EXPECT_FALSE(f.server.sawConnection());
}

// Only the first level exists: one question, then the missing levels are made one by one,
// below the folder that the login leads to whatever slashes the setting has.
TEST(FtpUpload, MissingLevelsAreCreatedAfterYes)
{
    for (const QString& updir : {QStringLiteral("site/a/b"), QStringLiteral("/site/a/b/"), QStringLiteral("site//a/b/")}) {
        FtpServer::Options o;
        // The login leads to "home" below the server's root. A leading slash taken as the server's
        // root would put the levels beside "home", and the check of the final path would fail.
        o.users = {FtpServer::User{"tabulon", "s3cret pass", "elradfmwMT", "home"}};
        FtpFixture f(o);
        ASSERT_TRUE(f.started);
        // Just "site" is made beforehand, so "a" and "b" are the levels that the upload has to
        // create. The server is new for each spelling of the path, which makes them absent again
        // each time.
        QDir(f.server.root()).mkpath("home/site");
        QTemporaryDir local;
        writeTestFile(local.filePath("p.html"), "page");
        f.t.db.aBestanden = {local.filePath("p.html")};
        f.t.db.updir = updir;
        f.t.prompter.answers = {true};

        EXPECT_TRUE(ftpuphtml(f.t.db).ok) << updir.toStdString();
        // Two levels are created on a single answer: the question is about the whole path, not
        // about one level.
        EXPECT_EQ(f.t.prompter.questions, 1);
        EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("Create folder?"));
        EXPECT_EQ(f.t.prompter.messages[0].title, QStringLiteral("Upload folder does not exist."));
        EXPECT_EQ(readTestFile(f.server.root() + "/home/site/a/b/p.html"), QByteArray("page")) << updir.toStdString();
    }
}

TEST(FtpUpload, NoToTheFolderQuestionInterrupts)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    QTemporaryDir local;
    writeTestFile(local.filePath("p.html"), "page");
    f.t.db.aBestanden = {local.filePath("p.html")};
    f.t.db.updir = QStringLiteral("new/folder");
    f.t.prompter.answers = {false};
    EXPECT_FALSE(ftpuphtml(f.t.db).ok);
    EXPECT_EQ(f.progress.finals, QStringList{"Uploadprocedure interrupted."});
    EXPECT_EQ(f.t.prompter.questions, 1);
    // Folders are listed along with files here, which shows that not even the first level "new"
    // was made before the question was answered.
    EXPECT_TRUE(QDir(f.server.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// One failing upload and what it leaves behind. An empty perm stands for the full set of rights,
// and "noenter" is a keyword of the test itself, turned into a separate rule for one folder.
struct UploadFailure {
    const char* name;
    QString perm;
    // The default does not apply to a case that writes {} in this place, since that gives an empty
    // string. The loop therefore reads an empty password as the right one.
    QString password = QStringLiteral("s3cret pass");
    int dieOnTransfer = 0;
    QString updir;
    QStringList finals;
    QStringList message;  // text, title; empty: no message
    QStringList onServer;
};

TEST(FtpUpload, FailuresEndWithTheirTexts)
{
    // A refused login ends with a message box and no final text in the progress window, while a
    // lost server does the reverse. The folder failures give both. The folder that could be made
    // but not entered stays on the server, and so does the part of 2.html that had arrived.
    const QList<UploadFailure> cases{
        {"login refused", {}, "wrong", 0, {}, {}, {"Unable to make a connection.", "FTP Message"}, {}},
        {"level cannot be created", "elrw", {}, 0, "new", {"Unable to create folder."},
         {"Unable to create folder.\nnew", "Error"}, {}},
        {"created level cannot be entered", "noenter", {}, 0, "new", {"Unable to open folder."},
         {"Unable to open folder.", "Error"}, {"new"}},
        // The second file is cut short on the server; the third is never sent.
        {"server disappears during the second file", {}, {}, 2, {}, {"File could not be uploaded, procedure interrupted."},
         {}, {"1.html", "2.html"}},
    };
    for (const UploadFailure& c : cases) {
        FtpServer::Options o;
        const bool noEnter = c.perm == QLatin1String("noenter");
        o.users = {FtpServer::User{"tabulon", "s3cret pass", c.perm.isEmpty() || noEnter ? "elradfmwMT" : c.perm, {}}};
        // The user keeps full rights in general, so creating "new" succeeds. The rule for that one
        // folder then makes the step into it fail, which separates this case from the one where
        // creation is refused.
        if (noEnter)  // may be made, not entered
            o.overrides = {FtpServer::Override{"new", "lrwm"}};
        o.dieOnTransfer = c.dieOnTransfer;
        FtpFixture f(o);
        ASSERT_TRUE(f.started) << c.name << f.server.startError().toStdString();
        // Stored after the fixture has been set up, so it replaces the password that the fixture
        // put there.
        storeFtpPassword(f.t.db, c.password.isEmpty() ? "s3cret pass" : c.password);
        QTemporaryDir local;
        for (int i = 1; i <= 3; ++i)
            writeTestFile(local.filePath(QStringLiteral("%1.html").arg(i)), QByteArray(200000, 'x'));
        f.t.db.aBestanden = {local.filePath("1.html"), local.filePath("2.html"), local.filePath("3.html")};
        f.t.db.updir = c.updir;
        // Used by the two cases whose folder has to be created. The others leave updir empty and
        // ask nothing, so the answer stays unused.
        f.t.prompter.answers = {true};

        EXPECT_FALSE(ftpuphtml(f.t.db).ok) << c.name;
        EXPECT_EQ(f.progress.finals, c.finals) << c.name;
        QStringList shown;
        // The folder question is an expected part of two cases and is left out, so that the lists
        // hold just the failure messages, as text followed by title.
        for (const auto& m : f.t.prompter.messages)
            if (m.icon != Icon::Question)
                shown << m.text << m.title;
        EXPECT_EQ(shown, c.message) << c.name;
        EXPECT_EQ(QDir(f.server.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), c.onServer) << c.name;
        if (c.dieOnTransfer) {
            // 2.html is on the server but shorter than the 200000 bytes sent, so the connection
            // was lost in the middle of the file and not before it.
            EXPECT_LT(QFileInfo(f.server.root() + "/2.html").size(), 200000);
        }
    }
}

// --- Download -------------------------------------------------------------------------------

TEST(FtpDownload, FetchesWhatMatchesThePatternAndDeletesFetchedResultFiles)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    writeTestFile(f.server.root() + "/results/r1.out", "one");
    writeTestFile(f.server.root() + "/results/r2.out", "two");
    writeTestFile(f.server.root() + "/results/league.zip", "zip");
    // The blanks around the name have to be trimmed away, as the folder on the server is called
    // "results" without them.
    f.t.db.updir = QStringLiteral(" results ");
    f.t.db.listpat.clear();  // "*.out"
    f.t.db.delfile = 1;

    const FtpResult r = ftpdownftp(f.t.db);
    EXPECT_TRUE(r.ok);
    // A download reports full local paths, where an upload reports bare names. Callers can open
    // the files straight from this list.
    EXPECT_EQ(r.files, (QStringList{f.ftpDir() + "/r1.out", f.ftpDir() + "/r2.out"}));
    EXPECT_EQ(readTestFile(f.ftpDir() + "/r2.out"), QByteArray("two"));
    // league.zip does not match the default pattern, so it is neither fetched nor deleted,
    // although deletion is switched on.
    EXPECT_EQ(filesIn(f.server.root() + "/results"), QStringList{"league.zip"});
    EXPECT_EQ(f.progress.title, QStringLiteral("FTP download"));
    EXPECT_EQ(f.progress.steps,
              (QStringList{"0|Connecting...", "0|Connection successfull...", "0|Open folder...", "50|Download file... (1 of 2)",
                           "50|Delete file from server... (1 of 2)", "100|Download file... (2 of 2)",
                           "100|Delete file from server... (2 of 2)"}));
    EXPECT_EQ(f.progress.finals, QStringList{"Done"});
}

// A league's zip file as the pattern: fetched and left on the server, and the result files that
// were not fetched stay too.
TEST(FtpDownload, AZipPatternWithDeletionDeletesNothingUnfetched)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    writeTestFile(f.server.root() + "/r1.out", "one");
    writeTestFile(f.server.root() + "/A-B_C.zip", "zip");
    f.t.db.updir.clear();
    f.t.db.listpat = QStringLiteral("A-B_C.zip");
    // Deletion is switched on although the pattern names a zip file. The zip has to stay even
    // though it was fetched, and r1.out has to stay because it was not.
    f.t.db.delfile = 1;
    const FtpResult r = ftpdownftp(f.t.db);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.files, QStringList{f.ftpDir() + "/A-B_C.zip"});
    EXPECT_EQ(filesIn(f.server.root()), (QStringList{"A-B_C.zip", "r1.out"}));
    EXPECT_EQ(filesIn(f.ftpDir()), QStringList{"A-B_C.zip"});
}

// A result file written on the server after the listing is not lost by the deletion.
TEST(FtpDownload, ResultFileArrivingAfterTheListingStays)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    writeTestFile(f.server.root() + "/r1.out", "one");
    const QString root = f.server.root();
    // The client is made when the transfer asks for one, so replacing the factory beforehand is
    // enough to put the hook between the transfer and the real client. The root path is captured
    // by value, so the inner hook does not depend on local variables.
    f.services.makeClient = [root] {
        return std::make_unique<HookedClient>(makeCurlFtpClient(),
                                              [root](QStringList*) { writeTestFile(root + "/late.out", "late"); });
    };
    f.t.db.delfile = 1;
    EXPECT_TRUE(ftpdownftp(f.t.db).ok);
    // late.out also fits "*.out". Deleting by pattern, or from a second listing, would remove it
    // unfetched, so deletion has to go by the names that were downloaded.
    EXPECT_EQ(filesIn(f.server.root()), QStringList{"late.out"});
    EXPECT_EQ(filesIn(f.ftpDir()), QStringList{"r1.out"});
}

// Names that are not plain file names never become local files.
TEST(FtpDownload, OnlyBareNamesAreStored)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    writeTestFile(f.server.root() + "/ok.out", "ok");
    HookedClient* hooked = nullptr;
    f.services.makeClient = [&hooked] {
        // Adds what a server could send besides ok.out: an empty name, the two dot names, and
        // paths with slashes, backslashes or a drive letter. Both kinds of slash have to be
        // refused whatever the platform, as either may separate folders on the machine that stores
        // the file.
        auto c = std::make_unique<HookedClient>(makeCurlFtpClient(), [](QStringList* names) {
            *names << QString() << "." << ".." << "../evil.out" << "sub/evil.out" << "..\\evil.out" << "c:\\evil.out";
        });
        hooked = c.get();
        return c;
    };
    const FtpResult r = ftpdownftp(f.t.db);
    EXPECT_TRUE(r.ok);
    ASSERT_NE(hooked, nullptr);
    // The refused names are not even requested from the server, so the check on names comes before
    // the transfer and not when the local file is written.
    EXPECT_EQ(hooked->downloaded, QStringList{"ok.out"});
    EXPECT_EQ(filesIn(f.ftpDir()), QStringList{"ok.out"});
    EXPECT_FALSE(QFile::exists(f.t.dataDir + "/evil.out"));
    // Refused names are taken out before counting. The total is 1, not the 8 names in the list, so
    // the bar still ends at 100.
    EXPECT_TRUE(f.progress.steps.contains("100|Download file... (1 of 1)"));
}

// A remote name with a control character cannot be stored or named in a command as it stands:
// it is passed over and the other files still come.
TEST(FtpDownload, NamesWithControlCharactersArePassedOver)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    // CR and LF could split a listing line or an FTP command in two, while tab, bell and DEL stand
    // for the other control characters. The last two write their character as a hex escape, which
    // ends at the dot.
    const QStringList odd{QStringLiteral("cr\rmid.out"), QStringLiteral("lf\nmid.out"), QStringLiteral("tab\tname.out"),
                          QStringLiteral("bell\x07.out"), QStringLiteral("del\x7f.out")};
    for (const QString& name : odd)
        writeTestFile(f.server.root() + "/" + name, "odd");
    writeTestFile(f.server.root() + "/b.out", "second");
    writeTestFile(f.server.root() + "/a.out", "first");
    f.t.db.updir.clear();
    f.t.db.listpat.clear();
    f.t.db.delfile = 1;

    const FtpResult r = ftpdownftp(f.t.db);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(f.progress.finals, QStringList{"Done"});
    EXPECT_EQ(filesIn(f.ftpDir()), (QStringList{"a.out", "b.out"}));
    // The content is compared as well as the name, since a listing split up by the odd names could
    // otherwise pair a name with the wrong file unnoticed.
    EXPECT_EQ(readTestFile(f.ftpDir() + "/b.out"), QByteArray("second"));
    // The five odd names are not part of the total, so the second good file is the last one at 100
    // percent.
    EXPECT_TRUE(f.progress.steps.contains("100|Download file... (2 of 2)"));
    // Only what was fetched is deleted; the odd files stay on the server.
    QStringList left = filesIn(f.server.root());
    QStringList expected = odd;
    expected.sort();
    EXPECT_EQ(left, expected);
}

// A file over the download limit ends the download as a failure; what came before it stays,
// nothing of it is kept, and nothing is deleted on the server.
TEST(FtpDownload, AnOversizedFileIsStoppedAndReported)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    f.services.makeClient = [] {
        CurlFtpOptions options;
        // The limit is counted in bytes and includes its own value: a.out has exactly 2000 and
        // comes through, while b.out with 250000 is stopped.
        options.maxDownloadBytes = 2000;
        return makeCurlFtpClient(options);
    };
    writeTestFile(f.server.root() + "/a.out", QByteArray(2000, 'a'));
    writeTestFile(f.server.root() + "/b.out", QByteArray(250000, 'b'));
    writeTestFile(f.server.root() + "/c.out", "c");
    f.t.db.updir.clear();
    f.t.db.listpat.clear();
    f.t.db.delfile = 1;

    const FtpResult r = ftpdownftp(f.t.db);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.progress.finals, QStringList{"File could not be downloaded, procedure interrupted."});
    // Hidden files are listed too, unlike in filesIn, so that a partial file kept under a hidden
    // name would also be found.
    QStringList everything = QDir(f.ftpDir()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(everything, QStringList{"a.out"});
    // A failed result still lists what was completed before the failure, so a caller can use a.out
    // although ok is false.
    EXPECT_EQ(r.files, QStringList{QDir(f.ftpDir()).filePath("a.out")});
    EXPECT_EQ(filesIn(f.server.root()), (QStringList{"a.out", "b.out", "c.out"}));
}

// The download counterpart of UploadFailure. An empty perm again means full rights and an empty
// password the right one. The expected state is kept for both sides, as a failure may leave files
// in either folder.
struct DownloadFailure {
    const char* name;
    QString perm;
    QString password = QStringLiteral("s3cret pass");
    int dieOnTransfer = 0;
    QString updir;
    QStringList finals;
    QStringList message;
    QStringList fetched;   // names in the local ftp folder afterwards
    QStringList onServer;  // names left in the remote folder
};

TEST(FtpDownload, FailuresEndWithTheirTexts)
{
    const QStringList all{"a.out", "b.out", "c.out"};
    // "nothere" and "empty" give different outcomes: a folder that cannot be opened brings a
    // message box, while one without matching files ends with a final text alone. When the server
    // is lost, the partial b.out is neither kept nor reported. A refused deletion makes the result
    // a failure, yet the three files are kept and reported.
    const QList<DownloadFailure> cases{
        {"login refused", {}, "wrong", 0, {}, {}, {"Unable to make a connection.", "FTP Message"}, {}, all},
        {"remote folder missing", {}, {}, 0, "nothere", {"Uploadprocedure interrupted."},
         {"Upload folder does not exist.", "Error"}, {}, all},
        {"no file matches", {}, {}, 0, "empty", {"No files found or folder does not exist."}, {}, {}, all},
        {"server disappears during the second file", {}, {}, 2, {}, {"File could not be downloaded, procedure interrupted."},
         {}, {"a.out"}, all},
        {"deletion refused", "elr", {}, 0, {}, {"File could not be deleted from server, procedure interrupted."}, {}, all,
         all},
    };
    for (const DownloadFailure& c : cases) {
        FtpServer::Options o;
        o.users = {FtpServer::User{"tabulon", "s3cret pass", c.perm.isEmpty() ? "elradfmwMT" : c.perm, {}}};
        o.dieOnTransfer = c.dieOnTransfer;
        FtpFixture f(o);
        ASSERT_TRUE(f.started) << c.name;
        storeFtpPassword(f.t.db, c.password.isEmpty() ? "s3cret pass" : c.password);
        for (const QString& n : all)
            writeTestFile(f.server.root() + "/" + n, QByteArray(300000, 'r'));
        // Has to exist so that its case fails on the listing and not on opening the folder. Being
        // a folder, it does not show up in the list of files left on the server.
        QDir(f.server.root()).mkpath("empty");
        f.t.db.updir = c.updir;
        f.t.db.listpat.clear();
        f.t.db.delfile = 1;

        const FtpResult r = ftpdownftp(f.t.db);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(f.progress.finals, c.finals) << c.name;
        // No question is filtered out here, unlike for uploads, so a download that asked to create
        // a folder would fail the comparison.
        QStringList shown;
        for (const auto& m : f.t.prompter.messages)
            shown << m.text << m.title;
        EXPECT_EQ(shown, c.message) << c.name;
        EXPECT_EQ(filesIn(f.ftpDir()), c.fetched) << c.name;
        QStringList reported;
        for (const QString& p : r.files)
            reported << QFileInfo(p).fileName();
        // The reported paths are cut down to names and compared with the same list as the local
        // folder, so the result can neither claim a file that is absent nor leave one out.
        EXPECT_EQ(reported, c.fetched) << c.name;
        EXPECT_EQ(filesIn(f.server.root()), c.onServer) << c.name;
    }
}

// --- Connection test and password ---------------------------------------------------------

TEST(FtpConnectionTest, SaysWhetherTheAccountConnects)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    EXPECT_TRUE(ftpConnectionTest(f.t.db));
    storeFtpPassword(f.t.db, QStringLiteral("wrong"));
    EXPECT_FALSE(ftpConnectionTest(f.t.db));
    f.setGlobal({{"ftpserver", "127.0.0.1"}, {"ftpport", 1}});
    // The right password is put back so that the third attempt can fail only on the address, where
    // port 1 is expected to have no server listening.
    storeFtpPassword(f.t.db, QStringLiteral("s3cret pass"));
    EXPECT_FALSE(ftpConnectionTest(f.t.db));
    ASSERT_EQ(f.t.prompter.messages.size(), 3);
    EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("Connection successfull..."));
    EXPECT_EQ(f.t.prompter.messages[1].text, QStringLiteral("Unable to make a connection."));
    EXPECT_EQ(f.t.prompter.messages[2].text, QStringLiteral("Unable to make a connection."));
    // Success and failure share a title and the information icon, so the text and the returned
    // value are what tell them apart.
    for (const auto& m : f.t.prompter.messages) {
        EXPECT_EQ(m.title, QStringLiteral("FTP Message"));
        EXPECT_EQ(m.icon, Icon::Information);
    }
    // An empty path would make QDir list the working folder, and the next check would then say
    // nothing about the server.
    EXPECT_FALSE(f.server.root().isEmpty());
    EXPECT_TRUE(filesIn(f.server.root()).isEmpty());  // the test transfers nothing
}

// The password is kept in the secret store; `ftppass` holds a marker. A readable password
// from older data still logs in and is moved into the store when next saved.
TEST(FtpPassword, NeverStoredReadableInTheDataFolder)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    EXPECT_EQ(f.global("ftppass"), ftpPassMarker());
    EXPECT_EQ(ftpPassword(f.t.db), QStringLiteral("s3cret pass"));
    // The key in the store holds the cleaned absolute path of the data folder, so two data folders
    // on one machine keep separate passwords. A key built from another spelling of the path would
    // not find this entry.
    EXPECT_EQ(f.secrets.read(QStringLiteral("ftppass:") + QDir::cleanPath(QFileInfo(f.t.dataDir).absoluteFilePath())),
              std::optional<QString>("s3cret pass"));

    // Older data with the password readable in the table.
    f.setGlobal({{"ftppass", "s3cret pass"}});
    // The store's entry is removed too. The password read next can then come only from the
    // readable value in the table.
    f.secrets.remove(QStringLiteral("ftppass:") + QDir::cleanPath(QFileInfo(f.t.dataDir).absoluteFilePath()));
    EXPECT_EQ(ftpPassword(f.t.db), QStringLiteral("s3cret pass"));
    EXPECT_TRUE(ftpConnectionTest(f.t.db));
    // Reading and storing again is the whole conversion: the value read from the table goes to the
    // store and the marker takes its place.
    ASSERT_TRUE(storeFtpPassword(f.t.db, ftpPassword(f.t.db)));
    EXPECT_EQ(f.global("ftppass"), ftpPassMarker());
    EXPECT_TRUE(ftpConnectionTest(f.t.db));

    // Looks through the raw bytes of the files, subfolders included, so the old readable value
    // must also be gone from places that a read of the table would not show.
    QDirIterator it(f.t.dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        EXPECT_FALSE(readTestFile(p).contains("s3cret pass")) << p.toStdString();
    }

    // Without a reachable store no password is kept at all.
    f.services.secrets = nullptr;
    // A failed save also clears the marker left by the earlier one. Keeping it would point to a
    // password other than the one just entered.
    EXPECT_FALSE(storeFtpPassword(f.t.db, QStringLiteral("other")));
    EXPECT_EQ(f.global("ftppass"), QString());
    // An empty password empties both.
    f.services.secrets = &f.secrets;
    // Saving an empty password succeeds, unlike the save without a store, although ftppass ends up
    // empty both times. The returned value is what separates the two.
    EXPECT_TRUE(storeFtpPassword(f.t.db, QString()));
    EXPECT_EQ(f.global("ftppass"), QString());
    EXPECT_EQ(ftpPassword(f.t.db), QString());
}
