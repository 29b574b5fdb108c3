#include "updatecheck.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "buildinfo.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "common/split.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "platform/httpclient.h"
#include "platform/os.h"
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <mutex>
#include <thread>
#include <vector>

namespace {

QString tr(Database& db, const char* key)
{
    return translate(db, QString::fromLatin1(key));
}

QChar separatorOf(const QString& path)
{
    return path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')) ? QLatin1Char('/')
                                                                                : QLatin1Char('\\');
}

// A path of the registry (either separator) as this platform reads it.
QString localPath(const QString& path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool fileExistsNoCase(const QString& path)
{
    const QFileInfo fi(localPath(path));
    if (fi.isFile())
        return true;
    const QDir dir = fi.dir();
    if (!dir.exists())
        return false;
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString sameTrailing(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

}  // namespace

// --- Older edition ----------------------------------------------------------------------------

QString olderEditionProgramFolder()
{
    QString base = ReadREG_SZ(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                              QStringLiteral("ProgramFilesDir"))
                       .trimmed();
    if (base.isEmpty())
        base = QStringLiteral("C:\\Program Files");
    const QChar sep = separatorOf(base);
    while (base.endsWith(QLatin1Char('\\')) || (base.size() > 1 && base.endsWith(QLatin1Char('/'))))
        base.chop(1);
    return base + sep + QStringLiteral("Durnavo") + sep;
}

OlderEdition findOlderEdition()
{
    OlderEdition e;
    const QString logFile =
        ReadREG_SZ(RegistryRoot::CurrentUser, QStringLiteral("UserUninstall\\Durnavo"), QStringLiteral("LogFile"));
    if (!logFile.isEmpty()) {
        const qsizetype cut = qMax(logFile.lastIndexOf(QLatin1Char('\\')), logFile.lastIndexOf(QLatin1Char('/')));
        e.trace = OlderEdition::Trace::LogFile;
        e.folder = cut < 0 ? logFile : logFile.left(cut + 1);
        return e;
    }
    const QString product = ReadREG_SZ(RegistryRoot::LocalMachine,
                                       QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Durnavo"),
                                       QStringLiteral("Product"));
    const QString folder = olderEditionProgramFolder();
    if (trimBlanks(product) == QLatin1String("Durnavo") || fileExistsNoCase(folder + QStringLiteral("durnavo.exe"))) {
        e.trace = OlderEdition::Trace::Installed;
        e.folder = folder;
    }
    return e;
}

QString versionTxtPath(const Database& db)
{
    return QDir(db.dbpad).filePath(QStringLiteral("version.txt"));
}

bool writeVersionTxt(Database& db)
{
    const QString path = versionTxtPath(db);
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write("4.0.0\r\n") == 7 && f.commit())
        return true;
    if (db.prompter)
        db.prompter->message(tr(db, "Can't create output file.") + QLatin1Char('\n') +
                                 tr(db, "Check your write permissions in:") + QLatin1Char('\n') + QLatin1Char('"') +
                                 QDir::toNativeSeparators(path) + QLatin1Char('"'),
                             tr(db, "Error"), Prompter::Icon::Stop);
    return false;
}

void olderEditionOffer(Database& db, const std::function<void(const QString& folder)>& conversie)
{
    if (!tablestore::findFile(db.dbpad, QStringLiteral("version.txt")).isEmpty())
        return;
    const OlderEdition e = findOlderEdition();
    if (e.trace == OlderEdition::Trace::None)
        return;
    QString text = e.trace == OlderEdition::Trace::LogFile
                       ? tr(db, "Old version of Durnavo found in") + QLatin1Char('\n') + e.folder
                       : tr(db, "Old version of Durnavo found.");
    text += QStringLiteral("\n\n") + tr(db, "Would you like to transport this data into Tabulon?");
    const bool yes = db.prompter && db.prompter->ask(text, tr(db, "Upgrade"));
    if (yes && conversie)
        conversie(e.folder);
    writeVersionTxt(db);
}

// --- Online update check ---------------------------------------------------------------------

QString makerUrl()
{
    return QStringLiteral(TABULON_MAKER_URL);
}

QString versionListAddress(Database& db, const QString& site)
{
    const QDateTime now = db.clock ? db.clock->now() : QDateTime::currentDateTime();
    const QString stamp = datetext::longText(db, now.date()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss"));
    return site + QStringLiteral("/downloads/versions.xml?") + QString::fromLatin1(QUrl::toPercentEncoding(stamp));
}

QString updateDownloadAddress(const QString& site)
{
    return site + QStringLiteral("/tabulon/download.php?program=tabulon");
}

QString changesPageAddress(const QString& site)
{
    return site + QStringLiteral("/tabulon/version.php?program=tabulon");
}

std::optional<QString> onlineVersion(const QByteArray& reply)
{
    if (!reply.startsWith("<?xml"))
        return std::nullopt;
    // The list is read as a table: an element that holds an `appname` or `appversion` element
    // is a row, and those two are its fields.
    struct Row {
        QString appname, appversion;
        bool hasName = false;
    };
    std::vector<Row> open;
    QXmlStreamReader xml(reply);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("appname") || name == QLatin1String("appversion")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (xml.hasError() || open.empty())
                    break;
                if (name == QLatin1String("appname")) {
                    open.back().appname = text;
                    open.back().hasName = true;
                } else {
                    open.back().appversion = text;
                }
                continue;
            }
            open.push_back({});
        } else if (xml.isEndElement()) {
            if (open.empty())
                break;
            const Row row = open.back();
            open.pop_back();
            if (row.hasName && sameTrailing(row.appname) == QLatin1String("Tabulon"))
                return row.appversion.trimmed();
        }
    }
    return std::nullopt;
}

bool isNewerVersion(const QString& online, const QString& own)
{
    QStringList parts;
    if (Split(QStringLiteral("."), online.trimmed(), parts).size() < 3)
        return false;
    return tablestore::versionNumber(online) > tablestore::versionNumber(own);
}

namespace {

QString siteOr(const QString& site)
{
    return site.isEmpty() ? makerUrl() : site;
}

HttpReply fetchVersionList(HttpClient& http, const QString& address)
{
    return http.get(address, {{"User-Agent", kUpdateUserAgent}});
}

// What the answer of the version list leads to: the offer of a newer version, or nothing.
void answerUpdateCheck(Database& db, const HttpReply& reply, const QString& site, const QString& ownVersion)
{
    try {
        if (!reply.ok)
            return;
        const std::optional<QString> online = onlineVersion(reply.body);
        if (!online)
            return;
        const QString mine = ownVersion.isEmpty() ? os::programVersion() : ownVersion;
        if (!isNewerVersion(*online, mine))
            return;
        const QString text = tr(db, "Version") + QLatin1Char(' ') + *online + QLatin1Char(' ') +
                             QStringLiteral("is available!") + QLatin1Char('\n') +
                             tr(db, "Would you like to update Tabulon now?");
        if (db.prompter && db.prompter->ask(text, tr(db, "Update info")) && db.shell)
            db.shell->open(updateDownloadAddress(siteOr(site)));
    } catch (...) {
        // The update check reports nothing, whatever went wrong.
    }
}

// The receiver of a check that runs in the background, for as long as it lives.
struct UpdateCheckReceiver {
    std::mutex mutex;
    QObject* object = nullptr;
};

}  // namespace

void checkupdate(Database& db, HttpClient* http, const QString& site, const QString& ownVersion)
{
    HttpReply reply;
    try {
        std::unique_ptr<HttpClient> own;
        if (!http) {
            own = makeHttpClient();
            http = own.get();
        }
        reply = fetchVersionList(*http, versionListAddress(db, siteOr(site)));
    } catch (...) {
        return;  // the update check reports nothing, whatever went wrong
    }
    answerUpdateCheck(db, reply, site, ownVersion);
}

void startUpdateCheck(Database& db, QObject* receiver, std::unique_ptr<HttpClient> http, const QString& site,
                      const QString& ownVersion, std::function<void()> handled)
{
    if (!receiver)
        return;
    // The address is made here: the settings are read in their own thread only.
    const QString address = versionListAddress(db, siteOr(site));
    auto target = std::make_shared<UpdateCheckReceiver>();
    target->object = receiver;
    QObject::connect(receiver, &QObject::destroyed, [target] {
        const std::lock_guard<std::mutex> lock(target->mutex);
        target->object = nullptr;
    });
    // Detached: a server that keeps the program waiting must not hold up its end either. The
    // thread touches nothing but its own copies until it hands the answer over.
    try {
        std::thread([target, http = std::move(http), address, &db, site, ownVersion, handled]() mutable {
            HttpReply reply;
            try {
                if (!http)
                    http = makeHttpClient();
                reply = fetchVersionList(*http, address);
            } catch (...) {
                reply = {};
            }
            const std::lock_guard<std::mutex> lock(target->mutex);
            if (!target->object)
                return;
            QMetaObject::invokeMethod(
                target->object,
                [&db, reply = std::move(reply), site, ownVersion, handled] {
                    answerUpdateCheck(db, reply, site, ownVersion);
                    if (handled)
                        handled();
                },
                Qt::QueuedConnection);
        }).detach();
    } catch (...) {
        // No thread, no check; the update check reports nothing.
    }
}

void storeLastUpdateCheck(Database& db)
{
    db.programRow().replace(QStringLiteral("lastupdchk"), db.today());
}

bool versionNotice(Database& db, const QString& ownVersion)
{
    const QString mine = ownVersion.isEmpty() ? os::programVersion() : ownVersion;
    dbf::Table& t = db.programRow();
    if (sameTrailing(t.str(QStringLiteral("versie"))) == sameTrailing(mine))
        return false;
    t.replace(QStringLiteral("versie"), mine);
    if (db.prompter && db.prompter->ask(tr(db, "Would you like to see the changes in this new version?"),
                                        tr(db, "New version")) &&
        db.shell)
        db.shell->open(changesPageAddress());
    return true;
}
