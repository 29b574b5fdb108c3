/*
 * Reads and writes the program-wide settings through globalSettings(db): colours as numbers,
 * pictures as stored paths and the date format as a number from 1 to 3. For pictures,
 * choosePicture() asks for a file and hands it to storePicture(), which converts and checks the
 * path; ownPicture() goes the other way, and shownPicture() adds the fallback to the program's
 * picture. Values are read from the table at each call, and db.dateFormat is the one copy kept
 * outside it.
 */
#include "programsettings.h"

#include "common/globalsettings.h"
#include "common/services.h"
#include "common/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/personcounts.h"
#include "mainwindow/settingspaths.h"

#include <QVariant>

namespace programsettings {

// Each entry ties a settings field to its caption and reset colour. The list is built on the first
// call and lives until the program ends, so callers may keep the reference.
const QList<ColourSetting>& colourSettings()
{
    using tabledefs::kResetColours;
    static const QList<ColourSetting> list = {
        {"kleuracht", "Accents", kResetColours.kleuracht},
        {"kleurkop", "Headers", kResetColours.kleurkop},
        {"kleursel", "Selection", kResetColours.kleursel},
        {"kampioen", "Champion/CL", kResetColours.kampioen},
        {"promotie", "Promotion/Uefa", kResetColours.promotie},
        {"nacomp", "Decision", kResetColours.nacomp},
        {"degradatie", "Relegation", kResetColours.degradatie},
        {"kleurperio", "Period win", kResetColours.kleurperio, true},
    };
    return list;
}

const QList<ColourSetting>& chartColours()
{
    static const QList<ColourSetting> list = {
        {"graphback1", "1", tabledefs::kDefaultGraphback1},
        {"graphback2", "2", tabledefs::kDefaultGraphback2},
    };
    return list;
}

// Counterpart of storeColour(): the field holds a number, which is converted to a QColor here and
// back there.
QColor colour(Database& db, const QString& field)
{
    return colorFromNumber(globalSettings(db).num(field));
}

void storeColour(Database& db, const QString& field, const QColor& c)
{
    globalSettings(db).replace(field, double(numberFromColor(c)));
}

// Resets just the fields in the list it is given, so passing colourSettings() leaves the chart
// colours alone. The values are gathered first and written with a single replace call.
void resetColours(Database& db, const QList<ColourSetting>& settings)
{
    dbf::Table& t = globalSettings(db);
    QList<QPair<QString, QVariant>> values;
    for (const ColourSetting& s : settings)
        values.append({QString::fromLatin1(s.field), double(s.reset)});
    t.replace(values);
}

QString pictureField(Picture p)
{
    switch (p) {
    case Picture::Logo: return QStringLiteral("mylogo");
    case Picture::Background: return QStringLiteral("mybackgrn1");
    case Picture::ArchiveBackground: return QStringLiteral("mybackgrn2");
    case Picture::TabBackground: return QStringLiteral("mybackgrn3");
    }
    return {};
}

QString defaultPictureName(Picture p)
{
    switch (p) {
    case Picture::Logo: return QStringLiteral("banner.gif");
    case Picture::Background: return QStringLiteral("background15.jpg");
    case Picture::ArchiveBackground: return QStringLiteral("background16.jpg");
    case Picture::TabBackground: return QStringLiteral("background17.jpg");
    }
    return {};
}

// Expands the stored path against the working folder before looking for the file. An empty result
// tells shownPicture() to use the program's picture.
QString ownPicture(Database& db, Picture p)
{
    const QString stored = text(db, pictureField(p));
    return settingspaths::findPicture(settingspaths::expand(settingspaths::workingFolder(db), stored));
}

QString shownPicture(Database& db, Picture p)
{
    const QString own = ownPicture(db, p);
    return own.isEmpty() ? programPicture(db, defaultPictureName(p)) : own;
}

PictureResult storePicture(Database& db, Picture p, const QString& file)
{
    const QString stored = settingspaths::storedFile(settingspaths::workingFolder(db), file);
    // The limit applies to the converted path, since that is what goes into the field; a path of
    // exactly kMaxStoredPath characters is accepted. On refusal nothing is written and the
    // previous picture stays set.
    if (stored.size() > settingspaths::kMaxStoredPath) {
        // Without a prompter the refusal shows only in the return value.
        if (db.prompter)
            db.prompter->message(translate(db, QStringLiteral("The path is too long.")) + QLatin1Char('\n')
                                     + translate(db, QStringLiteral("Move the image to another folder.")),
                                 translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
        return PictureResult::TooLong;
    }
    store(db, pictureField(p), stored);
    return PictureResult::Stored;
}

PictureResult choosePicture(Database& db, Picture p)
{
    // Without a file chooser the call ends like a cancelled dialog, with the setting unchanged.
    if (!db.chooser)
        return PictureResult::Cancelled;
    const QString own = ownPicture(db, p);
    // The dialog starts at the current own picture if one is found, otherwise in the working
    // folder.
    const QString file = db.chooser->openFile(
        translate(db, QStringLiteral("Choose image")), own.isEmpty() ? settingspaths::workingFolder(db) : own,
        translate(db, QStringLiteral("Images")) + QStringLiteral(" (*.jpg *.jpeg *.gif *.png *.bmp)"));
    if (file.isEmpty())
        return PictureResult::Cancelled;
    return storePicture(db, p, file);
}

void defaultPicture(Database& db, Picture p)
{
    // Empties the field instead of writing the file name from defaultPictureName() into it.
    store(db, pictureField(p), QString());
}

QString dateFormatName(int datumvorm)
{
    switch (datumvorm) {
    case 1: return QStringLiteral("DD/MM/YYYY");
    case 2: return QStringLiteral("YYYY/MM/DD");
    case 3: return QStringLiteral("MM/DD/YYYY");
    default: return {};
    }
}

// The Qt pattern for the name given by dateFormatName(). Case matters: in Qt patterns "MM" is the
// month and "mm" the minutes. For 2, "yyyy/MM/dd" shows 5 March 2024 as 2024/03/05.
QString dateFormatFor(int datumvorm)
{
    switch (datumvorm) {
    case 1: return QStringLiteral("dd/MM/yyyy");
    case 2: return QStringLiteral("yyyy/MM/dd");
    case 3: return QStringLiteral("MM/dd/yyyy");
    default: return {};
    }
}

void storeDateFormat(Database& db, int datumvorm)
{
    const QString format = dateFormatFor(datumvorm);
    // A number other than 1, 2 or 3 has no pattern and is ignored, so neither the stored number
    // nor db.dateFormat changes. Otherwise both are set together and must stay in step.
    if (format.isEmpty())
        return;
    store(db, QStringLiteral("datumvorm"), datumvorm);
    db.dateFormat = format;
}

void store(Database& db, const QString& field, const QVariant& value)
{
    globalSettings(db).replace(field, value);
}

int integer(Database& db, const QString& field)
{
    return globalSettings(db).integer(field);
}

QString text(Database& db, const QString& field)
{
    return globalSettings(db).str(field);
}

}  // namespace programsettings
