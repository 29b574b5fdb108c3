/*
 * Encodes the chart image as PNG and puts it on disk, with upload or browser display built on top.
 * save asks for a path and hands the image to write, and saveAndUpload sends the file that save
 * wrote. browserExample bypasses both and makes its own temporary file. Failure comes back as
 * false or an empty path, and write is the one step here that shows a message. saveAndUpload
 * passes the file list and remote folder through fields of db, so both are set before ftpuphtml
 * runs.
 */
#include "chartpicture.h"

#include "base/services.h"
#include "base/translate.h"
#include "charts/chartseries.h"
#include "common/ftptransfer.h"
#include "data/database.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace chartpicture {

namespace {

QByteArray png(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

}  // namespace

bool write(Database& db, const QString& path, const QImage& picture)
{
    const QByteArray bytes = png(picture);
    QSaveFile f(path);
    // The checks stop at the first failure, so commit is reached after a complete write. Without
    // commit, QSaveFile leaves a file already at that path untouched.
    const bool ok = !bytes.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    if (!ok && db.prompter)
        db.prompter->message(translate(db, u"Can't create output file."_s) + u'\n'
                                 + translate(db, u"Check your write permissions in:"_s) + u'\n'
                                 + QDir::toNativeSeparators(path),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
    return ok;
}

QString save(Database& db, const QString& cNaam, int subject, const QImage& picture)
{
    if (!db.chooser)
        return {};
    const QString bespad = db.goProgramRow() ? db.initfile().str(u"bespad"_s).trimmed() : QString();
    const QString proposed = chartseries::proposedPicture(bespad, cNaam, subject);
    const QString chosen = db.chooser->saveFile(translate(db, u"File:"_s), proposed, u"*.png"_s);
    if (chosen.trimmed().isEmpty())
        return {};
    return write(db, chosen, picture) ? chosen : QString();
}

bool saveAndUpload(Database& db, const QString& cNaam, int subject, const QImage& picture)
{
    // Replaces the list of an earlier upload, so a cancelled dialog does not leave old files in
    // it.
    db.aBestanden = QStringList{u"qwerty"_s};
    const QString path = save(db, cNaam, subject, picture);
    if (path.isEmpty())
        return false;
    db.aBestanden = QStringList{path};
    db.updir = ftpdir(db);
    return ftpuphtml(db).ok;
}

QString browserExample(Database& db, const QImage& picture)
{
    const QByteArray bytes = png(picture);
    QTemporaryFile f(QDir(QDir::tempPath()).filePath(u"tabulon_chart_XXXXXX.png"_s));
    // The browser reads the file after this function has returned, so it must outlive the object.
    f.setAutoRemove(false);
    if (bytes.isEmpty() || !f.open() || f.write(bytes) != bytes.size() || !f.flush()) {
        if (f.isOpen())
            f.remove();
        return {};
    }
    const QString path = QDir(f.fileName()).absolutePath();
    f.close();
    if (db.shell)
        db.shell->open(path);
    return path;
}

}  // namespace chartpicture
