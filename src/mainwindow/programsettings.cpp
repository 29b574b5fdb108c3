#include "programsettings.h"

#include "common/globalsettings.h"
#include "common/services.h"
#include "common/translate.h"
#include "data/database.h"
#include "mainwindow/personcounts.h"
#include "mainwindow/settingspaths.h"

#include <QVariant>

namespace programsettings {

const QList<ColourSetting>& colourSettings()
{
    static const QList<ColourSetting> list = {
        {"kleuracht", "Accents", QColor(204, 204, 204)},
        {"kleurkop", "Headers", QColor(161, 169, 86)},
        {"kleursel", "Selection", QColor(226, 158, 109)},
        {"kampioen", "Champion/CL", QColor(118, 144, 57)},
        {"promotie", "Promotion/Uefa", QColor(161, 169, 86)},
        {"nacomp", "Decision", QColor(226, 158, 109)},
        {"degradatie", "Relegation", QColor(212, 115, 47)},
        {"kleurperio", "Period win", QColor(212, 115, 47), true},
    };
    return list;
}

const QList<ColourSetting>& chartColours()
{
    static const QList<ColourSetting> list = {
        {"graphback1", "1", QColor(231, 218, 126)},
        {"graphback2", "2", QColor(175, 157, 81)},
    };
    return list;
}

QColor colour(Database& db, const QString& field)
{
    return colorFromNumber(globalSettings(db).num(field));
}

void storeColour(Database& db, const QString& field, const QColor& c)
{
    globalSettings(db).replace(field, double(numberFromColor(c)));
}

void resetColours(Database& db, const QList<ColourSetting>& settings)
{
    dbf::Table& t = globalSettings(db);
    QList<QPair<QString, QVariant>> values;
    for (const ColourSetting& s : settings)
        values.append({QString::fromLatin1(s.field), double(numberFromColor(s.reset))});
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
    if (!settingspaths::storedPathFits(db, stored, "Move the image to another folder."))
        return PictureResult::TooLong;
    store(db, pictureField(p), stored);
    return PictureResult::Stored;
}

PictureResult choosePicture(Database& db, Picture p)
{
    if (!db.chooser)
        return PictureResult::Cancelled;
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

QString dateFormatName(int datumvorm)
{
    switch (datumvorm) {
    case 1: return QStringLiteral("DD/MM/YYYY");
    case 2: return QStringLiteral("YYYY/MM/DD");
    case 3: return QStringLiteral("MM/DD/YYYY");
    default: return {};
    }
}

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
