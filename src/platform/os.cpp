/*
 * Locates the running program's own files and guards a folder against use by two holders at once.
 * The picture lookup and the change of current folder build on startFolder(), which needs a
 * QCoreApplication to locate the executable and otherwise gives the current folder. FolderLock
 * tries for its lock once, in the constructor, and gives it up in the destructor, so state() does
 * not change in between.
 */
#include "os.h"

#include "buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace os {

QString startFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

bool enterStartFolder()
{
    return QDir::setCurrent(startFolder());
}

QString programVersion()
{
    return QStringLiteral(TABULON_VERSION);
}

QDate programDate()
{
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (exe.isEmpty())
        return {};
    QFileInfo fi(exe);
    fi.setCaching(false);
    return fi.lastModified().date();
}

QString programImage(const QString& name)
{
    // Backslashes become slashes first, because QFileInfo does not split on them here:
    // "art\Logo.PNG" gives "Logo.PNG".
    const QString bare = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (bare.isEmpty())
        return {};
    const QDir images(QDir(startFolder()).filePath(QStringLiteral("images")));
    const QString exact = images.filePath(bare);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = images.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(bare, Qt::CaseInsensitive) == 0)
            return images.filePath(e);
    return {};
}

bool isWritableFolder(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

QString FolderLock::fileName()
{
    return u"tabulon.lck"_s;
}

QString FolderLock::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

FolderLock::FolderLock(const QString& folder)
    : m_folder(folder)
{
    const QByteArray path = QFile::encodeName(filePath());
    // flock belongs to the open file, so a second FolderLock on the same folder reports InUse even
    // within this process. O_CLOEXEC keeps started programs from inheriting the descriptor, and
    // with it the lock.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);  // a lock file in a read-only folder still locks
    if (fd < 0)
        return;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_fd = fd;
        m_state = State::Held;
        return;
    }
    // errno must be read before close(), which may change it.
    m_state = (errno == EWOULDBLOCK) ? State::InUse : State::Unavailable;
    ::close(fd);
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the file releases its lock
}

}  // namespace os
