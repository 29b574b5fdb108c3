/*
 * Brings together a test database, a running FTP server, a secret store and a progress recorder
 * for tests of transfers. FtpFixture first hands its services to the database, then starts the
 * server, writes the address and port into the program's record and stores the password, so the
 * code under test finds a complete account. Progress objects made on request all write into one
 * ProgressLog, which a test reads afterwards.
 */
#pragma once
// A data folder with an FTP account pointing at a real test server, a secret store in a
// temporary folder and a progress that records what the window would show.
#include "common/ftptransfer.h"
#include "common/transferprogress.h"
#include "ftpserver.h"
#include "platform/secretstore.h"
#include "testdb.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "qtprint.h"

// Kept apart from RecordingProgress because those objects belong to the code that asked for them
// and may be gone when the test looks.
struct ProgressLog {
    QString title;
    QStringList steps;     // "percent|text" of every update
    QStringList finals;    // texts of complete()
    int started = 0;
};

class RecordingProgress : public TransferProgress {
public:
    explicit RecordingProgress(ProgressLog& log) : m_log(log) {}
    void start(const QString& title) override
    {
        m_log.title = title;
        // Counts every start, while title keeps only the latest.
        ++m_log.started;
    }
    void update(int percent, const QString& text) override
    {
        // update(40, "page") is recorded as "40|page".
        m_log.steps << QString::number(percent) + QLatin1Char('|') + text;
    }
    void complete(const QString& text) override { m_log.finals << text; }
    // Returns at once, so tests do not wait.
    void pause(int) override {}
    void keepAlive() override {}

private:
    ProgressLog& m_log;
};

inline void writeTestFile(const QString& path, const QByteArray& data)
{
    // Missing parent folders are made first, because QFile does not create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

inline QByteArray readTestFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FtpFixture {
public:
    explicit FtpFixture(const FtpServer::Options& options = {}) : server(options), secrets(secretDir.path())
    {
        services.secrets = &secrets;
        // The lambda holds this fixture's address, as services holds that of secrets, so the
        // fixture must stay where it was built.
        services.makeProgress = [this] { return std::make_unique<RecordingProgress>(progress); };
        t.db.ftp = &services;
        // Must come before the port is read below. A constructor cannot use ASSERT, so the outcome
        // is kept for the test to check.
        started = server.start();
        setGlobal({{"ftpserver", "127.0.0.1"}, {"ftpuser", "tabulon"}, {"ftpport", server.port()}, {"ftppassive", 1}});
        storeFtpPassword(t.db, QStringLiteral("s3cret pass"));
    }

    void setGlobal(const tabledefs::Values& values)
    {
        dbf::Table& init = t.db.initfile();
        const int rec = t.db.programRecNo();
        // Names are turned into field indexes first, then all values go to the program's record in
        // one call.
        QList<QPair<int, QVariant>> v;
        for (const auto& [name, value] : values)
            v.append({init.fieldIndex(name), value});
        init.setValues(rec, v);
    }
    QString global(const QString& field) { return t.db.initfile().row(t.db.programRecNo()).str(field); }

    QString ftpDir() const { return QDir(t.dataDir).filePath(QStringLiteral("ftp")); }

    testdb::TestDb t;
    FtpServer server;
    // Declared before secrets, whose constructor needs the path of this folder.
    QTemporaryDir secretDir;
    FileSecretStore secrets;
    FtpServices services;
    ProgressLog progress;
    bool started = false;
};
