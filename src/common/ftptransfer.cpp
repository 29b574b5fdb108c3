#include "ftptransfer.h"

#include "common/transferprogress.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString tr(Database& db, const char* key)
{
    return translate(db, QString::fromUtf8(key));
}

void message(Database& db, const QString& text, const QString& title, Prompter::Icon icon)
{
    if (db.prompter)
        db.prompter->message(text, title, icon);
}

std::unique_ptr<FtpClient> makeClient(Database& db)
{
    if (db.ftp && db.ftp->makeClient)
        return db.ftp->makeClient();
    return makeCurlFtpClient();
}

// A progress window shown with its title.
std::unique_ptr<TransferProgress> startProgress(Database& db, const QString& title)
{
    std::unique_ptr<TransferProgress> p;
    if (db.ftp && db.ftp->makeProgress)
        p = db.ftp->makeProgress();
    if (!p)
        p = std::make_unique<NoTransferProgress>();
    p->start(title);
    return p;
}

QString stepText(Database& db, const char* key, int i, int n)
{
    return tr(db, key) + QStringLiteral("... (") + QString::number(i) + QLatin1Char(' ') + tr(db, "of") +
           QLatin1Char(' ') + QString::number(n) + QLatin1Char(')');
}

int percent(int i, int n)
{
    return n > 0 ? int(100.0 * i / n + 0.5) : 0;
}

// The part of a local path after its last "\" or "/".
QString bareName(const QString& path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

// A remote name that may become a local file name as it stands, and go back to the server in
// a command: no folder part and no control character.
bool isBareRemoteName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool matchesOut(const QString& name)
{
    return name.endsWith(QStringLiteral(".out"), Qt::CaseInsensitive);
}

// Connects with the stored account; the client keeps the window painted while it blocks.
std::unique_ptr<FtpClient> connectClient(Database& db, TransferProgress& progress)
{
    auto client = makeClient(db);
    client->setKeepAlive([&progress] { progress.keepAlive(); });
    client->setAccount(ftpAccount(db));
    if (!client->connect())
        return nullptr;
    return client;
}

}  // namespace

// --- Upload ---------------------------------------------------------------------------------

namespace {

// Connects with the progress window's first steps; says so and returns null when it cannot.
std::unique_ptr<FtpClient> openSession(Database& db, TransferProgress& progress)
{
    progress.update(0, tr(db, "Connecting..."));
    progress.pause(100);
    auto client = connectClient(db, progress);
    if (!client) {
        message(db, tr(db, "Unable to make a connection."), tr(db, "FTP Message"), Prompter::Icon::Information);
        return nullptr;
    }
    progress.update(0, tr(db, "Connection successfull..."));
    return client;
}

}  // namespace

QString ftpdir(Database& db)
{
    return db.goProgramRow() ? db.initfile().str(QStringLiteral("ftpdir")).trimmed() : QString();
}

FtpResult ftpuphtml(Database& db)
{
    FtpResult result;
    if (const int rec = db.programRecNo())
        db.initfile().go(rec);

    if (db.aBestanden.size() == 1 && db.aBestanden.first() == QLatin1String("qwerty")) {
        message(db, tr(db, "There are no files to send."), tr(db, "Error"), Prompter::Icon::Stop);
        return result;
    }

    auto progress = startProgress(db, QStringLiteral("FTP upload"));
    auto client = openSession(db, *progress);
    if (!client)
        return result;

    const QString dir = db.updir.trimmed();
    if (!dir.isEmpty() && !client->changeDir(dir)) {
        if (!db.prompter || !db.prompter->ask(tr(db, "Create folder?"), tr(db, "Upload folder does not exist."))) {
            progress->complete(tr(db, "Uploadprocedure interrupted."));
            client->disconnect();
            return result;
        }
        // Walk the levels below the folder that the login leads to, creating what is missing.
        for (const QString& name : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (client->changeDir(name))
                continue;
            if (!client->makeDir(name)) {
                progress->complete(tr(db, "Unable to create folder."));
                client->disconnect();
                message(db, tr(db, "Unable to create folder.") + QLatin1Char('\n') + name, tr(db, "Error"),
                        Prompter::Icon::Stop);
                return result;
            }
            if (!client->changeDir(name)) {
                progress->complete(tr(db, "Unable to open folder."));
                client->disconnect();
                message(db, tr(db, "Unable to open folder."), tr(db, "Error"), Prompter::Icon::Stop);
                return result;
            }
        }
    }

    const int n = int(db.aBestanden.size());
    for (int j = 1; j <= n; ++j) {
        progress->update(percent(j, n), stepText(db, "Send file", j, n));
        const QString path = db.aBestanden.at(j - 1);
        if (!QFileInfo(path).isFile())
            continue;  // a missing file is passed over and still counted
        const QString remote = bareName(path);
        if (!client->upload(path, remote)) {
            client->disconnect();
            progress->complete(tr(db, "File could not be uploaded, procedure interrupted."));
            return result;
        }
        result.files << remote;
    }
    client->disconnect();
    progress->complete(tr(db, "Done"));
    result.ok = true;
    return result;
}

// --- Download -------------------------------------------------------------------------------

FtpResult ftpdownftp(Database& db)
{
    FtpResult result;
    auto progress = startProgress(db, tr(db, "FTP download"));
    auto client = openSession(db, *progress);
    if (!client)
        return result;

    const QString dir = db.updir.trimmed();
    if (!dir.isEmpty() && !client->changeDir(dir)) {
        progress->complete(tr(db, "Uploadprocedure interrupted."));
        message(db, tr(db, "Upload folder does not exist."), tr(db, "Error"), Prompter::Icon::Stop);
        client->disconnect();
        return result;
    }

    progress->update(0, QStringLiteral("Open folder..."));
    const QString pattern = db.listpat.trimmed().isEmpty() ? QStringLiteral("*.out") : db.listpat.trimmed();
    QStringList listed;
    client->list(pattern, &listed);
    // Only plain file names: a name must not lead the file out of the ftp folder. Other names
    // are passed over, so one odd name on the server does not stop the download.
    QStringList names;
    for (const QString& name : listed)
        if (isBareRemoteName(name))
            names << name;

    const int n = int(names.size());
    if (n <= 0) {
        progress->complete(tr(db, "No files found or folder does not exist."));
        client->disconnect();
        return result;
    }

    const QString localDir = QDir(db.dbpad).filePath(QStringLiteral("ftp"));
    QDir().mkpath(localDir);
    QStringList fetched;
    for (int i = 1; i <= n; ++i) {
        progress->update(percent(i, n), stepText(db, "Download file", i, n));
        const QString local = QDir(localDir).filePath(names.at(i - 1));
        if (!client->download(names.at(i - 1), local)) {
            client->disconnect();
            progress->complete(tr(db, "File could not be downloaded, procedure interrupted."));
            return result;
        }
        fetched << names.at(i - 1);
        result.files << local;
        if (db.delfile == 1)
            progress->update(percent(i, n), stepText(db, "Delete file from server", i, n));
    }

    if (db.delfile == 1) {
        // Only what was fetched: a result file written since the listing stays on the server.
        for (const QString& name : fetched) {
            if (!matchesOut(name))
                continue;
            if (!client->remove(name)) {
                client->disconnect();
                progress->complete(tr(db, "File could not be deleted from server, procedure interrupted."));
                return result;
            }
        }
    }
    client->disconnect();
    progress->complete(tr(db, "Done"));
    result.ok = true;
    return result;
}

// --- Connection test ------------------------------------------------------------------------

bool ftpConnectionTest(Database& db)
{
    if (const int rec = db.programRecNo())
        db.initfile().go(rec);
    auto client = makeClient(db);
    client->setAccount(ftpAccount(db));
    const bool ok = client->connect();
    client->disconnect();
    message(db, ok ? tr(db, "Connection successfull...") : tr(db, "Unable to make a connection."), tr(db, "FTP Message"),
            Prompter::Icon::Information);
    return ok;
}
