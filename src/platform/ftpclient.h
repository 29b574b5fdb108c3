#pragma once
// FTP client: one connection to one server, a current remote folder, and the handful of
// operations the transfer procedures need. The interface lets tests put their own client in.

#include "platform/transferlimit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Whether a text can go into an FTP command as it stands: a CR, LF or NUL would end the command
// and let the rest of the text reach the server as a command of its own.
bool isSafeFtpText(const QString& text);

struct FtpAccount {
    QString host;
    QString user;
    QString password;
    int port = 0;            // 0: the protocol's default port (21)
    bool passive = true;
    bool requireTls = false;  // refuse a server that does not offer TLS; otherwise TLS when offered
};

class FtpClient {
public:
    virtual ~FtpClient() = default;

    virtual void setAccount(const FtpAccount& account) = 0;
    // Logs in. The current remote folder is then the folder that the login leads to. A user
    // name or password that is not safe for a command is refused before anything is sent.
    virtual bool connect() = 0;
    // Changes the current remote folder: a path beginning with "/" from the server's root,
    // any other path (one name or several separated by "/") below the current folder.
    // On failure the current folder stays as it was.
    virtual bool changeDir(const QString& path) = 0;
    // Creates one folder in the current remote folder.
    virtual bool makeDir(const QString& name) = 0;
    // Uploads a local file into the current remote folder under remoteName.
    virtual bool upload(const QString& localPath, const QString& remoteName) = 0;
    // Names of the entries of the current remote folder that match a wildcard pattern
    // ("*.out", "league.zip"; case-insensitive), in the server's order.
    virtual bool list(const QString& pattern, QStringList* names) = 0;
    // Downloads a file of the current remote folder to localPath. An existing local file is
    // replaced only when the download completed; a file larger than the client's limit is
    // stopped and nothing of it is kept.
    virtual bool download(const QString& remoteName, const QString& localPath) = 0;
    // Deletes one file of the current remote folder.
    virtual bool remove(const QString& remoteName) = 0;
    // Renames one file of the current remote folder. A client that cannot rename says no.
    virtual bool rename(const QString& from, const QString& to)
    {
        Q_UNUSED(from);
        Q_UNUSED(to);
        return false;
    }
    virtual void disconnect() = 0;

    // Called now and then while an operation blocks (keeps a window painted).
    virtual void setKeepAlive(std::function<void()> keepAlive) = 0;
    // What went wrong last, for diagnosis; never holds the password.
    virtual QString lastError() const = 0;
};

struct CurlFtpOptions {
    QString caFile;             // extra trusted certificates (PEM); empty: the system's store
    int connectTimeout = 20;    // seconds
    int responseTimeout = 30;   // seconds without an answer or data before giving up
    qint64 maxDownloadBytes = kMaxTransferBytes;  // a larger download fails
};

// The libcurl client.
std::unique_ptr<FtpClient> makeCurlFtpClient(const CurlFtpOptions& options = {});
