/*
 * Looks up text values by scanning an INI-like settings file from top to bottom until the section
 * and the value name both match. Both the wanted key and each section header pass through
 * normalKey(), so they can be compared directly. When the file gives no match, platformDefault()
 * may supply a value. The file path and the switch for defaults are process-wide variables without
 * a lock.
 */
#include "registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString g_settingsFile;
bool g_platformDefaults = true;

QString rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users: return QStringLiteral("HKEY_USERS");
    }
    return {};
}

// Key paths compare without case and without regard to doubled or trailing separators.
QString normalKey(QString key)
{
    // Slashes count as separators too: "Software/Foo\\Bar\" becomes "software\foo\bar".
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    return parts.join(QLatin1Char('\\')).toLower();
}

QString platformDefault(const QString& fullKey, const QString& valueName)
{
    // fullKey must already be normalised, since it is compared with plain equality.
    static const QString shellFolders = normalKey(QStringLiteral(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"));
    if (fullKey == shellFolders && valueName.compare(QLatin1String("Personal"), Qt::CaseInsensitive) == 0) {
        // A desktop names its documents folder even before it was first used (a new account
        // on Linux has none yet): it is made when asked for, as the desktop itself would.
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // When the folder cannot be made, the value reads as empty rather than naming a folder
        // that does not exist.
        if (!docs.isEmpty() && QDir().mkpath(docs))
            return QDir::toNativeSeparators(docs);
        return {};
    }
    return {};
}

}  // namespace

namespace registry {

void setSettingsFile(const QString& path) { g_settingsFile = path; }

QString settingsFile()
{
    if (!g_settingsFile.isEmpty())
        return g_settingsFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/korvel/registry.ini");
}

void setPlatformDefaults(bool on) { g_platformDefaults = on; }

}  // namespace registry

QString ReadREG_SZ(RegistryRoot root, const QString& subKey, const QString& valueName)
{
    const QString wanted = normalKey(rootName(root) + QLatin1Char('\\') + subKey);
    // The file is read anew at every call, so edits and setSettingsFile() take effect at the next
    // lookup.
    QFile f(registry::settingsFile());
    if (f.open(QIODevice::ReadOnly)) {
        QString section;
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (QByteArray raw : lines) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                section = normalKey(line.mid(1, line.size() - 2));
                continue;
            }
            // Only the first equals sign divides the line, so Path=a=b has the value "a=b".
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0 || section != wanted)
                continue;
            QString name = line.left(eq).trimmed();
            if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            if (name.compare(valueName, Qt::CaseInsensitive) != 0)
                continue;
            // The first match wins, even with an empty value: a line "Personal=" returns an empty
            // text and does not fall back to the default.
            QString value = line.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    // Reached when the file cannot be opened as well as when it lacks the value.
    return g_platformDefaults ? platformDefault(wanted, valueName) : QString();
}
