#pragma once
// The style sheet and the user's three HTML fragments, memo fields of the program-wide settings
// row: `stylesheet`, `begintag` ("HTML ahead"), `htmltags` ("HTML between 2 tables") and
// `eindtag` ("HTML after"). Reading and storing them, whether an edited text differs from the
// stored one, and the import and export of a style-sheet file.
#include <QByteArray>
#include <QString>

#include <optional>

class Database;

namespace htmltexts {

// The style sheet's field.
QString styleSheetField();
// The field of fragment 1, 2 or 3 (`begintag`, `htmltags`, `eindtag`); empty for another number.
QString fragmentField(int what);
// The English caption of fragment 1, 2 or 3.
QString fragmentCaption(int what);

// The field's text in the program-wide row; empty when the row is missing.
QString stored(Database& db, const QString& field);
// Whether an edited text differs from the stored one, trailing blanks ignored on both. A text
// box shows every line end alike, so CR LF, CR and LF count as the same line end.
bool differs(const QString& storedText, const QString& edited);

// The first character of `text` that the settings table's code page cannot hold.
std::optional<QString> firstUnstorable(Database& db, const QString& text);
// Stores `text` in the field of the program-wide row. A text with a character that the table
// cannot hold is refused with a message that names the character, and nothing is stored; false
// then, and when the row is missing.
bool store(Database& db, const QString& field, const QString& text);

// The text of a style-sheet file's bytes: UTF-8 (a byte-order mark left out), or Windows-1252
// when the bytes are no valid UTF-8.
QString decodeFile(const QByteArray& bytes);
// The whole text of the file at `path`; nothing, after the message "Can't open file." with the
// path, when it cannot be read.
std::optional<QString> importFile(Database& db, const QString& path);

// A style sheet as the exported file holds it: each line ended by CR LF, a line longer than
// 8,192 characters wrapped onto further lines, UTF-8. An empty text gives no bytes.
QByteArray exportBytes(const QString& sheet);
// The export dialog's proposal: "Korvel.css" in the export folder `bespad`.
QString exportProposal(Database& db);
// Writes the stored style sheet to `path` (its file name lower-cased, its folder as it is).
// When the file cannot be created: the passing notice "Cannot open or create output file",
// nothing written, false.
bool exportSheet(Database& db, const QString& path);

}  // namespace htmltexts
