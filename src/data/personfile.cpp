/*
 * Writes the registers of players, referees, clubs and managers to text files and reads back the
 * dates used in them. Each export builds the whole text in memory, a header line and then one line
 * per record, and passes it to save, which asks for the place and writes it. Column widths and
 * field names come from the layouts in personfile, so a change there alters the file format.
 */
#include "personfile.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "data/fixedtext.h"

#include <algorithm>
#include <vector>

using fixedtext::Line;
using fixedtext::Writer;

namespace {

// Asks for the file, proposing the translated register word with the extension in the export
// folder, and writes it. A cancelled dialog writes nothing.
void save(Database& db, const char* word, const char* ext, const Writer& w)
{
    // Without a chooser there is no way to ask for a path, so nothing is written and no message is
    // given.
    if (!db.chooser)
        return;
    const QString ex = QString::fromLatin1(ext);
    // If the program-wide row is missing, the proposal has no export folder and is built from the
    // file name alone.
    const QString bespad = db.goProgramRow() ? db.initfile().str(QStringLiteral("bespad")) : QString();
    const QString proposed = fixedtext::joinPath(bespad, translate(db, QString::fromLatin1(word)) + QLatin1Char('.') + ex);
    const QString path = db.chooser->saveFile(translate(db, QStringLiteral("Export file:")), proposed, QStringLiteral("*.") + ex);
    if (path.isEmpty())
        return;
    if (!fixedtext::saveFile(path, w.data()) && db.prompter)
        db.prompter->notice(QStringLiteral("Cannot open or create output file"));
}

// One line of a register's row by its layout, each column by its field's type.
template <size_t N>
Line layoutLine(const dbf::Table& t, int rec, const std::array<personfile::Column, N>& columns)
{
    const dbf::Row r = t.row(rec);
    Line l;
    for (const personfile::Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const int i = t.fieldIndex(field);
        // A field the table lacks counts as text and is written as an empty column of full width,
        // so the columns after it keep their positions.
        const dbf::FieldType type = i >= 0 ? t.fields().at(i).type : dbf::FieldType::Character;
        if (type == dbf::FieldType::Date)
            l.date(r.date(i));
        else if (type == dbf::FieldType::Character)
            l.text(i >= 0 ? r.str(i) : QString(), c.width);
        else
            l.num(r.num(i), c.width);
    }
    return l;
}

}  // namespace

// Takes day, month and year from fixed positions: 05-11-1987 gives 5, 11 and 1987. The separators
// are not examined. A year below 100 is refused, and a day the month does not have, such as
// 31-02-1987, passes the range test but yields an invalid QDate.
QDate personfile::readDate(const QString& text)
{
    const int day = fixedtext::ival(QStringView(text).mid(0, 2));
    const int month = fixedtext::ival(QStringView(text).mid(3, 2));
    const int year = fixedtext::ival(QStringView(text).mid(6, 4));
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    return QDate(year, month, day);
}

void spelerexp(Database& db)
{
    const dbf::Table& t = db.table(QStringLiteral("spelers"));
    Writer w;
    w.add(QByteArray(personfile::kPlayersHeader));
    for (int rec : t.records())
        w.add(layoutLine(t, rec, personfile::kPlayerColumns));
    save(db, "Players", "c_2", w);
}

void scheidsexp(Database& db)
{
    const dbf::Table& t = db.table(QStringLiteral("arbiters"));
    Writer w;
    w.add(QByteArray(personfile::kRefereesHeader));
    // A referee's line is the trimmed name alone, with no padding to a column width.
    for (int rec : t.records())
        w.add(Line().raw(t.row(rec).str(QStringLiteral("naam")).trimmed()));
    save(db, "Referees", "c_3", w);
}

void clubsexp(Database& db)
{
    const dbf::Table& t = db.table(QStringLiteral("clubs"));
    // Every club, in the table's own name order (lower-cased, ties in record order), whatever
    // filter or order a screen left on it.
    const std::vector<int> clubs = t.recordsWithKeyPrefix(tabledefs::clubs().order, QString());

    Writer w;
    w.add(QByteArray(personfile::kClubsHeader));
    for (int rec : clubs)
        w.add(layoutLine(t, rec, personfile::kClubColumns));
    // The header text serves here as the word for the proposed file name too, so changing it
    // changes both.
    save(db, personfile::kClubsHeader, "c_4", w);
}

void trainerexp(Database& db)
{
    const dbf::Table& t = db.table(QStringLiteral("trainers"));
    Writer w;
    w.add(QByteArray(personfile::kManagersHeader));
    // Managers are written in the order records() gives, without the name order that clubsexp asks
    // for.
    for (int rec : t.records())
        w.add(layoutLine(t, rec, personfile::kManagerColumns));
    save(db, "Managers", "c_5", w);
}
