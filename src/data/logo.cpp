#include "logo.h"

#include "base/globalsettings.h"
#include "data/clubfind.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>

namespace {
const QString kMark = QStringLiteral(" (*)");

QString shortName(const QString& name)
{
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : name.left(blank);
}

// The club row's address, or empty when the club has no web site.
QString clubSite(const dbf::Table& clubs, int rec)
{
    const QString site = clubs.row(rec).str(QStringLiteral("website")).trimmed();
    if (site.isEmpty())
        return {};
    if (site.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return site;
    return QStringLiteral("http://") + site;
}
}  // namespace

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return name;
    // The folder's names by their lower-case form, read again whenever the folder changes.
    // A folder's time stamp is coarse: a listing read shortly after the last change may miss a
    // file added in the same tick, so such a listing is not trusted.
    struct Listing {
        QDateTime modified;
        QDateTime readAt;
        QHash<QString, QString> byLower;
    };
    static QHash<QString, Listing> listings;
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    Listing& l = listings[info.absoluteFilePath()];
    const QDateTime modified = info.lastModified();
    if (!l.modified.isValid() || l.modified != modified || l.readAt < modified.addSecs(2)) {
        l.modified = modified;
        l.readAt = QDateTime::currentDateTime();
        l.byLower.clear();
        for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            l.byLower.insert(e.toLower(), e);
    }
    const QString found = l.byLower.value(name.toLower());
    return (!found.isEmpty() && QFileInfo(dir.filePath(found)).isFile()) ? found : QString();
}

QString getLogo(Database& db, const QString& cteam, int shirt, int html)
{
    QString name = trimBlanks(cteam);
    if (name.endsWith(kMark))
        name.chop(kMark.size());
    for (const QChar c : QStringLiteral("/\\:*?<>|\""))
        name.replace(c, QLatin1Char('_'));
    name = trimBlanks(name);
    if (name.isEmpty())
        return {};

    const QStringList endings = shirt == 1 ? QStringList{QStringLiteral("_shirt.png"), QStringLiteral("_shirt.gif")}
                                           : QStringList{QStringLiteral(".png"), QStringLiteral(".gif")};
    QStringList candidates;
    for (const QString& n : {name, shortName(name)}) {
        if (n.isEmpty())
            continue;
        for (const QString& e : endings)
            candidates << QString(n + e).replace(QLatin1Char(' '), QLatin1Char('_'));
    }

    const QString folder = QDir(db.dbpad).filePath(QStringLiteral("teams"));
    for (const QString& c : candidates) {
        const QString file = findFileNoCase(folder, c);
        if (file.isEmpty())
            continue;
        if (html == 1)
            return QStringLiteral("teams/") + QString(file).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QDir(folder).filePath(file);
    }
    return {};
}

QString hyper(Database& db, const QString& team)
{
    // By the team-to-club keys in turn: a club found without a web site lets the next key try.
    const dbf::Table& clubs = db.table(tabledefs::clubs().openName);
    for (const QString& key : club::lookupKeys(team, club::Shorter::Always)) {
        if (const int rec = clubs.find(tabledefs::clubs().order, key)) {
            const QString site = clubSite(clubs, rec);
            if (!site.isEmpty())
                return site;
        }
    }
    return {};
}
