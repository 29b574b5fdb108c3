/*
 * Packs one file into a new zip archive and unpacks one named entry to a path chosen by the
 * caller, using libzip. Both functions report trouble through their result and an optional error
 * text. Output replaces an existing file only at the last step, zip_close() when packing and
 * commit() when unpacking, so a failure before that leaves the old file in place. Unpacking
 * considers only entries with bare names and holds the data to a size limit.
 */
#include "zipfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

namespace zipfile {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString archiveError(zip_t* za)
{
    return QString::fromUtf8(zip_strerror(za));
}

QString openError(int code)
{
    // A failed zip_open() leaves no archive to ask, only a code, so an error object is built
    // around it. The text is copied before zip_error_fini() releases what it may point to.
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return text;
}

}  // namespace

bool isBareEntryName(const QString& name)
{
    // Accepts a plain file name such as "notes.txt" and refuses "a/b.txt", "..\b.txt" and
    // "C:b.txt", which could lead to another folder, as well as names with control characters.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

bool pack(const QString& filePath, const QString& zipPath, QString* error)
{
    const QFileInfo fi(filePath);
    if (!fi.isFile()) {
        setError(error, QStringLiteral("no file ") + filePath);
        return false;
    }
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) {
        setError(error, openError(code));
        return false;
    }
    // The source covers the whole file: start 0, and length -1 for everything up to its end.
    zip_source_t* src = zip_source_file(za, QFile::encodeName(filePath).constData(), 0, -1);
    if (!src) {
        setError(error, archiveError(za));
        zip_discard(za);
        return false;
    }
    const QByteArray name = fi.fileName().toUtf8();
    const zip_int64_t index = zip_file_add(za, name.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        setError(error, archiveError(za));
        // A successful zip_file_add() hands the source to the archive; after a failed one it still
        // belongs to this function and must be freed here.
        zip_source_free(src);
        zip_discard(za);
        return false;
    }
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    if (zip_close(za) != 0) {  // writes a temporary file and renames it into place
        setError(error, archiveError(za));
        // A failed zip_close() does not free the archive, so it has to be discarded.
        zip_discard(za);
        return false;
    }
    return true;
}

UnpackResult unpackEntry(const QString& zipPath, const QString& entryName, const QString& targetPath,
                         qint64 maxSize, QString* error)
{
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!za) {
        setError(error, openError(code));
        return UnpackResult::NoArchive;
    }
    // Releases the archive on every return below. Discarding suits it, since nothing was changed.
    struct Closer {
        zip_t* za;
        ~Closer() { zip_discard(za); }
    } closer{za};

    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const QString name = QString::fromUtf8(st.name);
        // The first entry that matches without regard to case is taken; later ones of the same
        // name are not looked at.
        if (!isBareEntryName(name) || name.compare(entryName, Qt::CaseInsensitive) != 0)
            continue;
        // A declared size over the limit is refused before the target is opened.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxSize)) {
            setError(error, QStringLiteral("entry too large"));
            return UnpackResult::TooLarge;
        }
        zip_file_t* zf = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!zf) {
            setError(error, archiveError(za));
            return UnpackResult::Failed;
        }
        QSaveFile out(targetPath);
        if (!out.open(QIODevice::WriteOnly)) {
            zip_fclose(zf);
            setError(error, QStringLiteral("cannot write ") + targetPath);
            return UnpackResult::Failed;
        }
        char buf[65536];
        qint64 total = 0;
        UnpackResult result = UnpackResult::Ok;
        for (;;) {
            const zip_int64_t got = zip_fread(zf, buf, sizeof buf);
            if (got < 0) {
                setError(error, QString::fromUtf8(zip_file_strerror(zf)));
                result = UnpackResult::Failed;
                break;
            }
            if (got == 0)
                break;
            total += got;
            // The check comes before the write, so no more than maxSize bytes reach the temporary
            // file. With a limit of 100000 and full reads of 65536, the first block is written and
            // the second, at 131072, ends the loop.
            if (total > maxSize) {  // the stored size may lie
                setError(error, QStringLiteral("entry too large"));
                result = UnpackResult::TooLarge;
                break;
            }
            if (out.write(buf, got) != got) {
                setError(error, QStringLiteral("cannot write ") + targetPath);
                result = UnpackResult::Failed;
                break;
            }
        }
        zip_fclose(zf);
        if (result != UnpackResult::Ok) {
            out.cancelWriting();
            return result;
        }
        if (!out.commit()) {
            setError(error, QStringLiteral("cannot write ") + targetPath);
            return UnpackResult::Failed;
        }
        return UnpackResult::Ok;
    }
    setError(error, QStringLiteral("no entry ") + entryName);
    return UnpackResult::NotFound;
}

}  // namespace zipfile
