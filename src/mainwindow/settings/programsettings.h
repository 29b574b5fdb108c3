#pragma once
// The program-wide settings of the "Other" settings page: colours, pictures, layout, date
// format and the other switches of the global row of `initfile`. Every change is stored at once.
#include <QColor>
#include <QList>
#include <QString>

class Database;

namespace programsettings {

// A colour swatch of the page: its field, caption (an English key) and reset value (a stored
// colour number). The period-win colour is shown as text colour, the others as back colour.
struct ColourSetting {
    const char* field;
    const char* caption;
    int reset;
    bool textColour = false;
};
// The eight swatches under "Colors", in their order on the page.
const QList<ColourSetting>& colourSettings();
// The two chart and dialog colours graphback1 and graphback2 ("Backcolors").
const QList<ColourSetting>& chartColours();

QColor colour(Database& db, const QString& field);
void storeColour(Database& db, const QString& field, const QColor& c);
// Stores the reset values of the given settings.
void resetColours(Database& db, const QList<ColourSetting>& settings);

// The four pictures: the own banner logo and the three backgrounds.
enum class Picture { Logo, Background, ArchiveBackground, TabBackground };
inline constexpr Picture kPictures[] = {Picture::Logo, Picture::Background, Picture::ArchiveBackground,
                                        Picture::TabBackground};
QString pictureField(Picture p);        // mylogo, mybackgrn1, mybackgrn2, mybackgrn3
QString defaultPictureName(Picture p);  // banner.gif, background15.jpg, background16.jpg, background17.jpg
// The stored picture as a full path when it names an existing file, else empty.
QString ownPicture(Database& db, Picture p);
// The picture to show: the own one, else the program's default picture.
QString shownPicture(Database& db, Picture p);

enum class PictureResult { Cancelled, TooLong, Stored };
// Stores a chosen picture file in its relative form; one longer than 100 characters is refused
// with "The path is too long." / "Move the image to another folder.".
PictureResult storePicture(Database& db, Picture p, const QString& file);
// Opens the picture dialog (db.chooser) and stores the chosen file as above.
PictureResult choosePicture(Database& db, Picture p);
// "Default image": empties the field.
void defaultPicture(Database& db, Picture p);

// Stores `datumvorm` and switches the program's date order (db.dateFormat) at once.
void storeDateFormat(Database& db, int datumvorm);

// Stores a number or text field of the global row.
void store(Database& db, const QString& field, const QVariant& value);
int integer(Database& db, const QString& field);
QString text(Database& db, const QString& field);

}  // namespace programsettings
