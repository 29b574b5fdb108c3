/*
 * The files attached to a match are read from and written to the `media` table, found through the
 * match's key prefix in tag `medidx`, with nothing kept between calls. Adding goes in a fixed
 * order: the chosen path is turned into its stored form, measured, compared with the match's rows
 * and then appended, so a refusal leaves the table as it was. Showing goes the other way, from the
 * stored text to a full path and then to a folder walk that ignores case.
 */
#include "matchmedia.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/settingspaths.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace matchmedia {

namespace {

dbf::Table& media(Database& db) { return db.table(tabledefs::media().openName); }

QString key(const Match& m) { return tabledefs::matchKey(m.comp, m.xRow, m.xColB); }

// The form used for the duplicate check: `Media\Goal.PNG` and `media/goal.png` both become
// `media/goal.png`. The row itself keeps the path as stored.
QString comparable(const QString& stored)
{
    QString s = stored.trimmed();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s.toLower();
}

}  // namespace

std::vector<Row> rows(Database& db, const Match& m)
{
    const dbf::Table& t = media(db);
    const int fBestand = t.fieldIndex(u"bestand"_s), fOms = t.fieldIndex(u"omschrijv"_s);
    std::vector<Row> out;
    for (int rec : t.recordsWithKeyPrefix(u"medidx"_s, key(m))) {
        const dbf::Row r = t.row(rec);
        out.push_back({rec, r.str(fBestand), r.str(fOms)});
    }
    return out;
}

AddResult addFile(Database& db, const Match& m, const QString& chosen)
{
    if (chosen.trimmed().isEmpty())
        return {};
    const QString stored = settingspaths::storedFile(settingspaths::workingFolder(db), chosen);
    // The stored form is measured, not the chosen path, so a long path can still fit once it is
    // made relative.
    if (stored.size() > settingspaths::kMaxStoredPath) {
        db.prompter->message(translate(db, u"Unable to load file."_s) + QLatin1Char('\n')
                                 + translate(db, u"The path is too long."_s) + QLatin1Char('\n')
                                 + translate(db, u"Move the image to another folder."_s),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
        return {Added::TooLong, 0};
    }
    const QString same = comparable(stored);
    for (const Row& r : rows(db, m))
        if (comparable(r.bestand) == same) {
            db.prompter->message(translate(db, u"File already exists!"_s), QString(), Prompter::Icon::None);
            return {Added::Duplicate, 0};
        }
    const int rec = media(db).append({{u"competitie"_s, m.comp},
                                      {u"team1"_s, m.xRow},
                                      {u"team2"_s, m.xColB},
                                      {u"bestand"_s, stored},
                                      {u"omschrijv"_s, QString()}});
    return {Added::Added, rec};
}

void setDescription(Database& db, int rec, const QString& text)
{
    dbf::Table& t = media(db);
    t.setValue(rec, t.fieldIndex(u"omschrijv"_s), text.left(100));
}

// The record is looked up among the match's own rows first, so an outdated number or one of
// another match returns false and deletes nothing.
bool deleteRow(Database& db, const Match& m, int rec)
{
    for (const Row& r : rows(db, m))
        if (r.rec == rec) {
            media(db).deleteRecord(rec);
            return true;
        }
    return false;
}

QString findNoCase(const QString& path)
{
    QString p = QDir::fromNativeSeparators(path);
    if (p.isEmpty())
        return {};
    if (QFileInfo::exists(p))
        return QDir::toNativeSeparators(p);
    // Walk from the root, matching each part that does not exist as written.
    const QFileInfo info(p);
    // Cleaning resolves a relative path and any `..` before the split, so the parts are plain
    // names.
    QString absolute = QDir::cleanPath(info.absoluteFilePath());
    QString root = QDir::rootPath();
    // For `C:/Media/a.png` the root is `C:/` and the parts are `Media` and `a.png`.
    if (absolute.size() > 1 && absolute.at(1) == QLatin1Char(':'))
        root = absolute.left(3);  // a drive
    QString at = root;
    const QStringList parts = absolute.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString next = QDir(at).filePath(part);
        if (QFileInfo::exists(next)) {
            at = next;
            continue;
        }
        // Asked for `media` where the folder holds `Media`, the listing supplies the real spelling
        // and the walk goes on from there. If two names differ in case alone, the first one listed
        // wins.
        QString found;
        const QStringList entries = QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty())
            return {};
        at = QDir(at).filePath(found);
    }
    return QDir::toNativeSeparators(at);
}

QString fileOf(const Database& db, const QString& bestand)
{
    const QString full = settingspaths::expand(settingspaths::workingFolder(db), bestand);
    if (full.isEmpty())
        return {};
    const QString found = findNoCase(full);
    // The walk also finds folders, so a path that names one is turned into an empty result here.
    return QFileInfo(found).isFile() ? found : QString();
}

bool isPicture(const QString& file)
{
    if (file.isEmpty())
        return false;
    QImageReader reader(file);
    return reader.canRead();
}

}  // namespace matchmedia
