#pragma once
// Shared pieces of the tests of the database check, the update check and the take-over.
#include "base/services.h"
#include "data/database.h"
#include "testdb.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Test failures print texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The maker's web server as a local process on 127.0.0.1: every GET gets the bytes of body().
class VersionServer {
public:
    VersionServer()
    {
        writeFile(bodyPath(), QByteArray());
        m_proc.setProgram(QStringLiteral(TABULON_SYSTEM_PYTHON));
        m_proc.setArguments({QStringLiteral(TABULON_TEST_DATA "/checks/versionserver.py"), bodyPath(), logPath()});
        m_proc.start();
        if (m_proc.waitForStarted(5000) && m_proc.waitForReadyRead(10000))
            m_port = m_proc.readLine().trimmed().toInt();
    }
    ~VersionServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void setBody(const QByteArray& body, int status = 200)
    {
        writeFile(bodyPath(), body);
        writeFile(bodyPath() + QStringLiteral(".status"), QByteArray::number(status));
    }
    // One line per request: path and User-Agent separated by a tab.
    QStringList requests() const
    {
        return QString::fromUtf8(readFile(logPath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString bodyPath() const { return m_dir.filePath(QStringLiteral("body.xml")); }
    QString logPath() const { return m_dir.filePath(QStringLiteral("requests.log")); }
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
inline int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}
