#include "os.h"

#include "buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

}  // namespace os
