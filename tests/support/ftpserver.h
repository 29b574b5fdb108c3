#pragma once
// A real FTP server for tests: Debian's pyftpdlib, run by /usr/bin/python3 on 127.0.0.1 at a
// free port, serving a temporary folder. Stopped when the object goes.
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class FtpServer {
public:
    struct User {
        QString name;
        QString password;
        QString perm = QStringLiteral("elradfmwMT");  // pyftpdlib's permission letters
        QString home;                                  // below root(); empty: root() itself
    };
    // Other permissions below a folder (relative to root()); keep: the folder exists at start,
    // else it is only named and clients may create it.
    struct Override {
        QString folder;
        QString perm;
        bool keep = false;
    };
    struct Options {
        QList<User> users{User{QStringLiteral("tabulon"), QStringLiteral("s3cret pass")}};
        // The process ends abruptly during its n-th file transfer (upload or download), after
        // the first data went over; 0: never.
        int dieOnTransfer = 0;
        bool tls = false;  // offer TLS with a self-signed certificate for 127.0.0.1 (no dying then)
        QList<Override> overrides;
    };

    FtpServer();
    explicit FtpServer(const Options& options);
    ~FtpServer();

    bool start();  // false when the server did not come up (the reason is in startError())
    void stop();
    bool isRunning() const;

    int port() const { return m_port; }
    QString root() const { return m_root.path(); }
    QString certPath() const;      // the certificate to trust when tls is set
    QString startError() const { return m_error; }
    // Whether any client connected so far (from the server's log).
    bool sawConnection() const;

private:
    Options m_options;
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_error;
};
