/*
 * Runs folder and file operations against an FTP server over one libcurl easy handle. Each request
 * goes through perform(), which resets the handle, applies the account and options, lets the
 * caller's lambda add what its operation needs and blocks until curl is done. The current folder
 * is kept on this side as a list of segments and turned into a URL for each request. The account
 * is set first, then connect() creates the handle; the other operations refuse to run without it.
 */
#include "ftpclient.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

// An empty text passes; a caller that needs a name tests for that itself, as isSingleName() does.
bool isSafeFtpText(const QString& text)
{
    for (QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

namespace {

void initCurlOnce()
{
    // libcurl's global setup must not race with itself, so the first client built runs it and
    // later ones skip it. The HTTP client has a flag of its own, which does no harm: libcurl
    // accepts repeated initialisation.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Names are placed in commands and URLs relative to the current folder, so a slash is refused:
// "in/a.zip" would reach into another folder.
bool isSingleName(const QString& name)
{
    return !name.isEmpty() && isSafeFtpText(name) && !name.contains(QLatin1Char('/'));
}

// A host name that cannot change the address built from it.
bool safeHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    // Characters such as "/", "@", "?" and "#" are left out because they would end the host part
    // of the URL or turn it into a user name. Colons and brackets are let in for IPv6 addresses.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._:\\-\\[\\]]+$"));
    return allowed.match(host).hasMatch();
}

// A folder as the server is asked for it. Not absolute and without segments means the folder the
// login leads to.
struct RemotePath {
    bool absolute = false;
    QStringList segments;
};

class CurlFtpClient : public FtpClient {
public:
    explicit CurlFtpClient(const CurlFtpOptions& options) : m_options(options) { initCurlOnce(); }
    // The handle is closed while the members still exist, because curl may call progress() with
    // this object during cleanup.
    ~CurlFtpClient() override { disconnect(); }

    void setAccount(const FtpAccount& account) override { m_account = account; }

    bool connect() override
    {
        disconnect();
        m_cwd = {};
        if (!safeHost(m_account.host)) {
            m_error = QStringLiteral("invalid host name");
            return false;
        }
        if (!isSafeFtpText(m_account.user) || !isSafeFtpText(m_account.password)) {
            m_error = QStringLiteral("the user name or password holds a line break");
            return false;
        }
        // From here on a non-null m_curl means connected. The failure path below closes the handle
        // again, so the other operations report an error instead of using a session that never
        // logged in.
        m_curl = curl_easy_init();
        if (!m_curl) {
            m_error = QStringLiteral("curl could not start");
            return false;
        }
        // With NOBODY curl logs in and changes folder but transfers no listing, which is enough to
        // test the account.
        if (!perform(dirUrl(m_cwd), [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); })) {
            disconnect();
            return false;
        }
        return true;
    }

    bool changeDir(const QString& path) override
    {
        if (!m_curl || !isSafeFtpText(path))
            return fail(QStringLiteral("invalid folder"));
        // The new folder is built in a copy, and m_cwd takes it over only after the server
        // accepted it. From segments {a}, the path "b/c" gives {a, b, c}, while "/b" gives an
        // absolute {b}.
        RemotePath target = path.startsWith(QLatin1Char('/')) ? RemotePath{true, {}} : m_cwd;
        for (const QString& s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            target.segments << s;
        if (!perform(dirUrl(target), [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); }))
            return false;
        m_cwd = target;
        return true;
    }

    bool makeDir(const QString& name) override
    {
        if (!m_curl || !isSingleName(name))
            return fail(QStringLiteral("invalid folder name"));
        return command(QStringLiteral("MKD ") + name);
    }

    bool remove(const QString& remoteName) override
    {
        if (!m_curl || !isSingleName(remoteName))
            return fail(QStringLiteral("invalid file name"));
        return command(QStringLiteral("DELE ") + remoteName);
    }

    bool rename(const QString& from, const QString& to) override
    {
        if (!m_curl || !isSingleName(from) || !isSingleName(to))
            return fail(QStringLiteral("invalid file name"));
        // Both commands go in one request, since RNTO must directly follow the RNFR it completes.
        // If RNFR is refused, RNTO is not sent.
        return commands({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to});
    }

    bool upload(const QString& localPath, const QString& remoteName) override
    {
        if (!m_curl || !isSingleName(remoteName))
            return fail(QStringLiteral("invalid file name"));
        QFile file(localPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + localPath);
        // The lambda may hold the local file by reference because perform() returns only after the
        // transfer has ended.
        return perform(dirUrl(m_cwd) + escape(remoteName), [&file](CURL* c) {
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READFUNCTION, &CurlFtpClient::readFile);
            curl_easy_setopt(c, CURLOPT_READDATA, &file);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        });
    }

    bool list(const QString& pattern, QStringList* names) override
    {
        names->clear();
        if (!m_curl)
            return fail(QStringLiteral("not connected"));
        QByteArray listing;
        // The plain name list decides the result and the order. If the second request, for MLSD,
        // fails, the names from this one are kept unfiltered.
        if (!fetchListing(nullptr, &listing))
            return false;
        QStringList found = nameListing(listing);
        // A name that holds a line break comes out of the name list as pieces that look like
        // other names. The machine listing, where the server has one, shows such a name as a
        // broken line: only names it holds whole are kept.
        if (fetchListing("MLSD", &listing)) {
            const QSet<QString> whole = machineListingNames(listing);
            found.removeIf([&whole](const QString& name) { return !whole.contains(name); });
        }
        // The converted pattern is anchored at both ends: "*.out" matches "A.OUT" but not
        // "a.out.bak".
        const QRegularExpression re(
            QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::DefaultWildcardConversion),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : std::as_const(found))
            if (re.match(name).hasMatch())
                names->append(name);
        return true;
    }

    bool download(const QString& remoteName, const QString& localPath) override
    {
        if (!m_curl || !isSingleName(remoteName))
            return fail(QStringLiteral("invalid file name"));
        // QSaveFile writes to a temporary file and puts it in place of localPath only at commit(),
        // so a failed transfer leaves an existing file untouched.
        QSaveFile file(localPath);
        if (!file.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write ") + localPath);
        DownloadSink sink{&file, m_options.maxDownloadBytes};
        const bool ok = perform(dirUrl(m_cwd) + escape(remoteName), [&sink](CURL* c) {
            // Lets curl refuse a file by its announced size before any data arrives. writeFile()
            // counts the bytes as well, for a server that announces no size or a wrong one.
            curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.limit));
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlFtpClient::writeFile);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        });
        if (!ok) {
            file.cancelWriting();  // the partial copy goes with the file object
            // The limit can show up in two ways: our own sink stopped the transfer, which curl
            // reports as a plain write error, or curl refused the announced size. Both get the
            // same message in place of curl's.
            if (sink.tooLarge || m_lastCode == CURLE_FILESIZE_EXCEEDED)
                m_error = QStringLiteral("the file is larger than %1 bytes").arg(sink.limit);
            return false;
        }
        if (!file.commit())
            return fail(QStringLiteral("cannot write ") + localPath);
        return true;
    }

    void disconnect() override
    {
        if (m_curl) {
            curl_easy_cleanup(m_curl);  // sends QUIT on a live connection
            m_curl = nullptr;
        }
    }

    void setKeepAlive(std::function<void()> keepAlive) override { m_keepAlive = std::move(keepAlive); }
    QString lastError() const override { return m_error; }

private:
    // The listing of the current folder: the command `custom` (MLSD), or the name list.
    bool fetchListing(const char* custom, QByteArray* listing)
    {
        listing->clear();
        return perform(dirUrl(m_cwd), [custom, listing](CURL* c) {
            if (custom)
                curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, custom);
            else
                curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &CurlFtpClient::appendBytes);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, listing);
        });
    }

    static QList<QByteArray> listingLines(const QByteArray& listing)
    {
        QList<QByteArray> lines;
        // The split leaves an empty last piece after a final line feed ("a\r\nb\r\n" gives "a",
        // "b" and ""), so callers skip empty lines.
        for (QByteArray line : listing.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            lines << line;
        }
        return lines;
    }

    static QStringList nameListing(const QByteArray& listing)
    {
        QStringList names;
        for (const QByteArray& line : listingLines(listing))
            if (!line.isEmpty())
                names << QString::fromUtf8(line);
        return names;
    }

    // The names of a machine listing: "fact=value;...; name" lines. A line without facts
    // continues a name that held a line break: that name is left out whole.
    static QSet<QString> machineListingNames(const QByteArray& listing)
    {
        QSet<QString> names;
        QString last;
        for (const QByteArray& line : listingLines(listing)) {
            if (line.isEmpty())
                continue;
            const qsizetype space = line.indexOf(' ');
            const QByteArray facts = space < 0 ? QByteArray() : line.left(space);
            // For a name made of "x", a line feed and "y", the lines are "type=file; x" and "y".
            // The first enters "x"; the second has no space, so "x" is taken out again. Clearing
            // `last` makes further pieces of the same name harmless to earlier entries.
            if (space < 0 || (!facts.isEmpty() && !(facts.endsWith(';') && facts.contains('=')))) {
                names.remove(last);
                last.clear();
                continue;
            }
            // Only the first space separates facts from name, so "type=file; my file" keeps the
            // name "my file".
            last = QString::fromUtf8(line.mid(space + 1));
            names.insert(last);
        }
        return names;
    }

    bool fail(const QString& why)
    {
        m_error = why;
        return false;
    }

    // Percent-encoding keeps "#", "?" and "%" in a name from being read as URL syntax: "a#1"
    // becomes "a%231".
    static QString escape(const QString& segment)
    {
        return QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }

    QString dirUrl(const RemotePath& p) const
    {
        QString host = m_account.host;
        // An IPv6 address needs brackets in a URL: "::1" becomes "[::1]".
        if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
            host = QLatin1Char('[') + host + QLatin1Char(']');
        QString url = QStringLiteral("ftp://") + host + QLatin1Char('/');
        if (p.absolute)
            url += QStringLiteral("%2F");
        for (const QString& s : p.segments)
            url += escape(s) + QLatin1Char('/');
        return url;
    }

    // A command run in the current folder, after the folder changes and before any transfer.
    bool command(const QString& cmd) { return commands({cmd}); }

    // Commands run in one go, in order; the first that fails ends the run.
    bool commands(const QStringList& cmds)
    {
        QList<QByteArray> lines;
        curl_slist* quote = nullptr;
        for (const QString& cmd : cmds) {
            lines << cmd.toUtf8();
            quote = curl_slist_append(quote, lines.last().constData());
        }
        const bool ok = perform(dirUrl(m_cwd), [quote](CURL* c) {
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            // The handle refers to this list without copying it, so it is freed only after
            // perform() has returned.
            curl_easy_setopt(c, CURLOPT_PREQUOTE, quote);
        });
        curl_slist_free_all(quote);
        return ok;
    }

    // Sends one request and sets m_error and m_lastCode from its outcome. Needs a live m_curl,
    // which the callers check. The setup lambda runs after the common options, so it can add to or
    // override them, and what it sets is gone at the next call's reset.
    template <typename Setup>
    bool perform(const QString& url, Setup&& setup)
    {
        CURL* c = m_curl;
        curl_easy_reset(c);  // keeps the live connection
        const QByteArray urlBytes = url.toUtf8();
        const QByteArray user = m_account.user.toUtf8();
        const QByteArray pass = m_account.password.toUtf8();
        const QByteArray ca = m_options.caFile.toLocal8Bit();
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
        if (m_account.port > 0)
            curl_easy_setopt(c, CURLOPT_PORT, long(m_account.port));
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_account.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        if (!m_account.passive)
            curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
        // Stops curl from resolving ".." inside the URL, so that changeDir("..") reaches the
        // server as a folder change.
        curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_options.connectTimeout));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_options.responseTimeout));
        // Gives up when less than one byte per second arrives or leaves for responseTimeout
        // seconds; a slow but moving transfer may take as long as it needs.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_options.responseTimeout));
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CurlFtpClient::progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        setup(c);
        const CURLcode rc = curl_easy_perform(c);
        m_lastCode = rc;
        // The buffer is a local of this call while the handle lives on, so curl must not keep its
        // address.
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
        if (rc == CURLE_OK) {
            m_error.clear();
            return true;
        }
        long response = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response);
        m_error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
        if (response)
            m_error += QStringLiteral(" (server reply %1)").arg(response);
        return false;
    }

    static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* me = static_cast<CurlFtpClient*>(self);
        if (me->m_keepAlive)
            me->m_keepAlive();
        // Any other value would make curl abort the transfer.
        return 0;
    }

    static size_t appendBytes(char* data, size_t size, size_t n, void* target)
    {
        static_cast<QByteArray*>(target)->append(data, qsizetype(size * n));
        return size * n;
    }

    struct DownloadSink {
        QSaveFile* file;
        qint64 limit;
        qint64 received = 0;
        bool tooLarge = false;
    };

    static size_t writeFile(char* data, size_t size, size_t n, void* target)
    {
        auto* sink = static_cast<DownloadSink*>(target);
        const qint64 bytes = qint64(size * n);
        sink->received += bytes;
        // Tested before writing, and exactly the limit is allowed: with a limit of 100, pieces of
        // 60 and 40 pass, while 60 and 60 stop at the second. Returning fewer bytes than were
        // offered makes curl end the transfer with an error.
        if (sink->received > sink->limit) {  // the announced size may lie
            sink->tooLarge = true;
            return 0;
        }
        const qint64 written = sink->file->write(data, bytes);
        return written == bytes ? size * n : 0;
    }

    static size_t readFile(char* buffer, size_t size, size_t n, void* source)
    {
        const qint64 got = static_cast<QFile*>(source)->read(buffer, qint64(size * n));
        // Zero tells curl that the file has ended, so a read error needs the abort code; otherwise
        // it would look like the end of the data.
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }

    CurlFtpOptions m_options;
    FtpAccount m_account;
    CURL* m_curl = nullptr;
    RemotePath m_cwd;
    QString m_error;
    // The result of the latest perform(), kept because download() must tell a refused size from
    // other failures.
    CURLcode m_lastCode = CURLE_OK;
    std::function<void()> m_keepAlive;
};

}  // namespace

std::unique_ptr<FtpClient> makeCurlFtpClient(const CurlFtpOptions& options)
{
    return std::make_unique<CurlFtpClient>(options);
}
