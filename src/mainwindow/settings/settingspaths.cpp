/*
 * Shortens chosen paths for storing, expands them again, and finds files and folders without
 * regard to case. A path goes through storedFile or storedFolder and then storedPathFits before it
 * is stored; expand reverses this, and needs the same working folder to arrive at the same place.
 * Nothing is kept between calls; the database supplies the start folder, the translations and the
 * message box.
 */
#include "settingspaths.h"

#include "data/logo.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QDir>
#include <QFileInfo>

namespace settingspaths {

QString workingFolder(const Database& db)
{
    return db.startDir.isEmpty() ? QDir::currentPath() : db.startDir;
}

QString storedFile(const QString& workDir, const QString& path)
{
    // Cleaning resolves ".." first, so both forms name the same target. On equal length the
    // relative one wins: /a/b/c.png against /a/b becomes c.png.
    const QString absolute = QDir::cleanPath(QDir(workDir).absoluteFilePath(path));
    const QString relative = QDir(workDir).relativeFilePath(absolute);
    return QDir::toNativeSeparators(relative.size() <= absolute.size() ? relative : absolute);
}

QString storedFolder(const QString& workDir, const QString& folder)
{
    QString s = storedFile(workDir, folder);
    if (!s.endsWith(QDir::separator()))
        s += QDir::separator();
    return s;
}

bool storedPathFits(Database& db, const QString& stored, const char* advice, const char* lead)
{
    if (stored.size() <= kMaxStoredPath)
        return true;
    if (db.prompter)
        db.prompter->message((lead ? translate(db, QString::fromUtf8(lead)) + QLatin1Char('\n') : QString())
                                 + translate(db, QStringLiteral("The path is too long.")) + QLatin1Char('\n')
                                 + translate(db, QString::fromUtf8(advice)),
                             translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
    return false;
}

QString expand(const QString& workDir, const QString& stored)
{
    QString s = stored.trimmed();
    if (s.isEmpty())
        return {};
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Noted before cleanPath, which removes a closing separator.
    const bool folder = s.endsWith(QLatin1Char('/'));
    QString full = QDir::cleanPath(QDir(workDir).absoluteFilePath(s));
    if (folder && !full.endsWith(QLatin1Char('/')))
        full += QLatin1Char('/');
    return QDir::toNativeSeparators(full);
}

QString lowerFileName(const QString& path)
{
    // Without a separator both searches give -1, so cut + 1 is 0 and the whole text is lowered.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(cut + 1) + path.mid(cut + 1).toLower();
}

QString findPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.endsWith(QLatin1Char('/')))
        return {};
    const QFileInfo info(p);
    if (info.isFile())
        return QDir::toNativeSeparators(info.absoluteFilePath());
    // Reached when the exact spelling is no file; the folders above must still match as written.
    const QString found = findFileNoCase(info.absolutePath(), info.fileName());
    if (found.isEmpty())
        return {};
    return QDir::toNativeSeparators(QDir(info.absolutePath()).filePath(found));
}

QString findFolder(const QString& parent, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(parent);
    // The exact spelling wins over another entry that differs in case alone.
    if (QFileInfo(dir.filePath(name)).isDir())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

}  // namespace settingspaths
