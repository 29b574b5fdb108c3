#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray kRaise = QByteArrayLiteral("raise\n");
}

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), m_key(key)
{
    m_dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_dir.isEmpty())
        m_dir = QDir::tempPath();
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

QString SingleInstance::defaultKey()
{
    // One key per user: the user's name and home folder, hashed into a short name.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    const QByteArray id = (user + QLatin1Char('|') + QDir::homePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tabulon-") + QString::fromLatin1(hash);
}

QString SingleInstance::lockPath() const
{
    return QDir(m_dir).filePath(m_key + QStringLiteral(".lock"));
}

QString SingleInstance::serverName() const
{
#ifdef Q_OS_WIN
    return m_key;
#else
    // A full path keeps the socket in the user's own runtime folder.
    return QDir(m_dir).filePath(m_key + QStringLiteral(".socket"));
#endif
}

bool SingleInstance::claim()
{
    if (m_first)
        return true;
    QDir().mkpath(m_dir);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // A lock is stale only when the process that took it is gone, however long it has run.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            askFirstToRaise(serverName());
            m_lock.reset();
            return false;
        }
        // The lock file cannot be written at all (no runtime folder): run without the rule
        // rather than refuse to start.
        qWarning("Tabulon: cannot create the lock file %s", qPrintable(lockPath()));
    }
    m_first = true;
    acceptRequests();
    return true;
}

void SingleInstance::acceptRequests()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is a leftover of an instance that died.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) {
        qWarning("Tabulon: cannot listen on %s: %s", qPrintable(serverName()),
                 qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                const QByteArray data = s->readAll();
                if (data.contains(kRaise.trimmed()))
                    emit raiseRequested();
            });
        }
    });
}

bool SingleInstance::askFirstToRaise(const QString& serverName)
{
    // The first instance may still be starting: it listens right after taking the lock, so a
    // short wait is enough.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (socket.waitForConnected(1000)) {
            socket.write(kRaise);
            const bool ok = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return ok;
        }
        QThread::msleep(100);
    }
    return false;
}
