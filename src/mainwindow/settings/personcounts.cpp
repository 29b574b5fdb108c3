/*
 * Counts the persons in the player, referee and trainer tables and finds the pictures that go with
 * players and event kinds. The picture searches try the most specific place first and end at a
 * program picture, so the caller gets a path even when nothing of its own is found. knoppen fills
 * the button data that EventKindButtons::picture later hands out. toonfoto works on the current
 * record of `spelers`, which is why counting puts the record pointer back.
 */
#include "personcounts.h"

#include "data/database.h"
#include "mainwindow/settings/settingspaths.h"
#include "platform/os.h"

#include <QDir>
#include <QFileInfo>

namespace {

int countPersons(Database& db, const QString& table)
{
    dbf::Table& t = db.table(table);
    // A pointer past the end is moved to the top first. If it is still at the end there is no
    // record to return to, and 0 marks that.
    if (t.eof())
        t.goTop();
    const int remembered = t.eof() ? 0 : t.recNo();
    const QString naam = QStringLiteral("naam");
    // With a filter set, the table's own count is used. Otherwise records with a blank name are
    // left out.
    const int n = t.hasFilter() ? t.count()
                                : t.countIf([&](const dbf::Row& r) { return !r.str(naam).trimmed().isEmpty(); });
    if (n > 0 && remembered > 0)
        t.go(remembered);
    return n;
}

// The kind's own picture, else the program's default one.
QString kindPicture(const Database& db, const QString& stored, const char* fallback)
{
    const QString own = settingspaths::findPicture(
        settingspaths::expand(settingspaths::workingFolder(db), stored));
    return own.isEmpty() ? programPicture(db, QString::fromLatin1(fallback)) : own;
}

// <folder>/<club folder>/<name>.jpg, the two names matched without regard to case.
QString clubPhoto(const QString& folder, const QString& club, const QString& name)
{
    // Without this test an empty name would search for a file called ".jpg".
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QString clubDir = settingspaths::findFolder(folder, club);
    if (clubDir.isEmpty())
        return {};
    return settingspaths::findPicture(QDir(clubDir).filePath(name + QStringLiteral(".jpg")));
}

}  // namespace

QString EventKindButtons::picture(const Database& db, char kind, const char* own) const
{
    // These two kinds have pictures that knoppen looked up beforehand; other kinds use the program
    // picture named by `own`.
    if (kind == 'G')
        return pictureG;
    if (kind == 'H')
        return pictureH;
    return programPicture(db, QLatin1StringView(own));
}

QString programPicture(const Database& db, const QString& name)
{
    const QString own = os::programImage(name);
    if (!own.isEmpty())
        return QDir::toNativeSeparators(own);
    // The path in the images folder is returned without a test that the file exists.
    return QDir::toNativeSeparators(QDir(settingspaths::workingFolder(db)).filePath(QStringLiteral("images/") + name));
}

EventKindButtons knoppen(Database& db)
{
    EventKindButtons b;
    dbf::Table& kinds = db.table(QStringLiteral("srtdet"));
    const int n = kinds.recCount();
    // A table with fewer than eight records leaves the remaining captions at their defaults.
    for (int k = 1; k <= 8 && k <= n; ++k)
        b.captions[k - 1] = kinds.row(k).str(QStringLiteral("srtomsmv")).trimmed();
    auto kind = [&](int rec, const char* fallback, QString& picture, bool& inUse) {
        // A record beyond the end of the table gives the fallback picture and counts as not in
        // use. A deleted record is not in use either, though its picture is still looked up.
        const QString stored = rec <= n ? kinds.row(rec).str(QStringLiteral("srtpic")) : QString();
        picture = kindPicture(db, stored, fallback);
        inUse = rec <= n && !kinds.row(rec).isDeleted()
                && !kinds.row(rec).str(QStringLiteral("srtoms")).trimmed().isEmpty();
    };
    kind(7, "extra1.bmp", b.pictureG, b.inUseG);
    kind(8, "extra2.bmp", b.pictureH, b.inUseH);
    return b;
}

int telspelers(Database& db) { return countPersons(db, QStringLiteral("spelers")); }
int telscheids(Database& db) { return countPersons(db, QStringLiteral("arbiters")); }
int teltrainers(Database& db) { return countPersons(db, QStringLiteral("trainers")); }

QString countText(int count) { return QString::number(count); }

QString clubFolder(const QString& club)
{
    QString s = club.trimmed();
    static const QString bad = QStringLiteral("/\\:*?<>|\"");
    // Characters that Windows forbids in file names become underscores, so the name is always a
    // single folder level: "A/B: C" gives "A_B_ C".
    for (QChar& c : s)
        if (bad.contains(c))
            c = QLatin1Char('_');
    return s;
}

QString toonfoto(Database& db)
{
    const QString work = settingspaths::workingFolder(db);
    dbf::Table& players = db.table(QStringLiteral("spelers"));
    if (!players.eof() && !players.bof()) {
        const QString name = players.str(QStringLiteral("naam")).trimmed();
        const QString club = clubFolder(players.str(QStringLiteral("club")));

        const QString stored = players.str(QStringLiteral("foto")).trimmed();
        // A stored photo that cannot be found does not end the search; the league's photo folder
        // and then `teams` in the data folder are tried.
        if (!stored.isEmpty()) {
            const QString found = settingspaths::findPicture(settingspaths::expand(work, stored));
            if (!found.isEmpty())
                return found;
        }
        dbf::Table& init = db.initfile();
        const QString fotopad = init.eof() ? QString() : init.str(QStringLiteral("fotopad")).trimmed();
        if (!fotopad.isEmpty()) {
            const QString found = clubPhoto(settingspaths::expand(work, fotopad), club, name);
            if (!found.isEmpty())
                return found;
        }
        const QString teams = settingspaths::findFolder(db.dbpad, QStringLiteral("teams"));
        const QString found = clubPhoto(teams, club, name);
        if (!found.isEmpty())
            return found;
    }
    // Reached when there is no current player or none of the places has a photo.
    return programPicture(db, QStringLiteral("foto.gif"));
}
