#pragma once
// The program run as a real process by a user with a home of its own.
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// Every file and folder under dir (but the sub-folder `skip`), with size, time and content.
inline QStringList folderSnapshot(const QString& dir, const QString& skip = {})
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString rel = QDir(dir).relativeFilePath(fi.filePath());
        if (!skip.isEmpty() && (rel == skip || rel.startsWith(skip + QLatin1Char('/'))))
            continue;
        QByteArray hash;
        QFile f(fi.filePath());
        if (fi.isFile() && f.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
        entries << rel + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ')
                       + QString::number(fi.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ')
                       + QString::fromLatin1(hash);
    }
    entries.sort();
    return entries;
}

// The program started as a user with a home of its own: its own Documents folder, runtime
// folder and so its own single-instance key.
class UserHome {
public:
    UserHome()
    {
        QDir(home()).mkpath(QStringLiteral("Documents"));
        QDir(home()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString home() const { return m_dir.path(); }
    // The Documents folder the registry stand-in of this user names (by default the desktop's
    // own, inside the home).
    void setDocuments(const QString& folder) const
    {
        QDir().mkpath(home() + QStringLiteral("/.config/korvel"));
        QFile f(home() + QStringLiteral("/.config/korvel/registry.ini"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\n"
                    "Personal=" + QDir::toNativeSeparators(folder).toUtf8() + "\n");
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tabulon.startup.info=true"));
        return env;
    }
    // Every file and folder of the home but the runtime folder, with size, time and content.
    QStringList snapshot() const { return folderSnapshot(home(), QStringLiteral("run")); }

private:
    QTemporaryDir m_dir;
};

class Program {
public:
    explicit Program(const UserHome& user)
    {
        m_p.setProcessEnvironment(user.environment());
        m_p.setWorkingDirectory(user.home());
        m_p.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Program()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(5000);
        }
    }
    void start() { m_p.start(QStringLiteral(TABULON_PROGRAM), {}); }
    // Waits until the program's output holds text (or it ends).
    bool waitForOutput(const QByteArray& text, int ms = 30000)
    {
        QDeadlineTimer deadline(ms);
        while (!m_out.contains(text) && !deadline.hasExpired()) {
            if (m_p.state() == QProcess::NotRunning) {
                m_out += m_p.readAll();
                break;
            }
            m_p.waitForReadyRead(200);
            m_out += m_p.readAll();
        }
        return m_out.contains(text);
    }
    bool finish(int ms = 30000)
    {
        const bool ok = m_p.waitForFinished(ms);
        m_out += m_p.readAll();
        return ok;
    }
    QProcess& process() { return m_p; }
    QByteArray output() const { return m_out; }

private:
    QProcess m_p;
    QByteArray m_out;
};

