#pragma once
// The single-instance rule: one running program per user. The first instance holds a lock file
// and listens on a per-user local socket; a later start finds the lock, asks the first instance
// through the socket to raise its window, and ends.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the lock and the socket; the default is the same for every start by this user.
    explicit SingleInstance(const QString& key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // Claims the single instance. True: this is the first instance; it now takes raise
    // requests (raiseRequested). False: another instance runs and has been asked to raise its
    // window; the caller ends at once. A lock left behind by an instance that died does not count.
    bool claim();
    bool isFirst() const { return m_first; }

    QString lockPath() const;
    QString serverName() const;

signals:
    // A later start asked this instance to bring its window to the front.
    void raiseRequested();

private:
    void acceptRequests();
    static bool askFirstToRaise(const QString& serverName);

    QString m_key;
    QString m_dir;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_first = false;
};
