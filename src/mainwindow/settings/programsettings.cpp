/*
 * Reads and writes the program-wide settings through the table that `programRow()` returns, with
 * `store`, `integer` and `text` as the plain field accessors. Colours are kept as numbers and
 * converted on the way in and out. Pictures are kept as text that is expanded against the working
 * folder when read and turned back into its stored form when written. Nothing is cached here, so a
 * getter called after a setter reads the field again.
 */
#include "programsettings.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "base/globalsettings.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingspaths.h"

#include <QVariant>

namespace programsettings {

// The settings page places its swatches in the order of this list, so moving an entry moves its
// button. The field names also serve as the keys of those buttons.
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

QColor colour(Database& db, const QString& field)
{
    return colorFromNumber(db.programRow().num(field));
}

void storeColour(Database& db, const QString& field, const QColor& c)
{
    db.programRow().replace(field, double(numberFromColor(c)));
}

void resetColours(Database& db, const QList<ColourSetting>& settings)
{
    dbf::Table& t = db.programRow();
    QList<QPair<QString, QVariant>> values;
    for (const ColourSetting& s : settings)
        values.append({QString::fromLatin1(s.field), double(s.reset)});
    // All fields go into a single replace call, so the reset is one update of the row and not one
    // per colour.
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
    // The switch handles each enumerator; this return only serves a value outside the enum.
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

QString ownPicture(Database& db, Picture p)
{
    // The stored text may be relative, so it is expanded against the working folder before the
    // file is looked up.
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
    // The check comes before the store: a path that is refused leaves the earlier picture in the
    // field.
    if (!settingspaths::storedPathFits(db, stored, "Move the image to another folder."))
        return PictureResult::TooLong;
    store(db, pictureField(p), stored);
    return PictureResult::Stored;
}

PictureResult choosePicture(Database& db, Picture p)
{
    // With no chooser set the call ends as if the user had cancelled, and the field is not
    // touched.
    if (!db.chooser)
        return PictureResult::Cancelled;
    // The dialog starts at the present own picture, or in the working folder when there is none.
    const QString own = ownPicture(db, p);
    const QString file = db.chooser->openFile(
        translate(db, QStringLiteral("Choose image")), own.isEmpty() ? settingspaths::workingFolder(db) : own,
        translate(db, QStringLiteral("Images")) + QStringLiteral(" (*.jpg *.jpeg *.gif *.png *.bmp)"));
    if (file.isEmpty())
        return PictureResult::Cancelled;
    return storePicture(db, p, file);
}

void defaultPicture(Database& db, Picture p)
{
    store(db, pictureField(p), QString());
}

void storeDateFormat(Database& db, int datumvorm)
{
    // An unknown format number is dropped before anything is written, so neither the field nor the
    // running format changes.
    if (!datetext::isKnown(datumvorm))
        return;
    store(db, QStringLiteral("datumvorm"), datumvorm);
    datetext::applyProgramFormat(db, datumvorm);
}

void store(Database& db, const QString& field, const QVariant& value)
{
    db.programRow().replace(field, value);
}

int integer(Database& db, const QString& field)
{
    return db.programRow().integer(field);
}

QString text(Database& db, const QString& field)
{
    return db.programRow().str(field);
}

}  // namespace programsettings
