#pragma once
// Translation files (.c_6): one line per row of `talen`, no header, each line 200 characters
// (the English key in columns 1-100, the own text in 101-200, each filled with blanks),
// Windows-1252, ending CR LF.
#include <QString>

class Database;

struct TranslationImport {
    int count = 0;           // rows added, plus rows overwritten after a Yes
    bool overwrite = false;  // the user answered Yes to "Overwrite all lines?"
};

// Reads a translation file into `talen`. Lines that are not exactly 200 characters long are
// passed over. The first key that exists already asks "Overwrite all lines?" through the
// Prompter; after Yes every existing key takes the file's text, after No every one keeps its own.
// Shows the count message at the end. Returns the count (and -1 when the file can't be read,
// or when a key holds a control character: then the line is named and nothing is stored).
TranslationImport importTranslationFile(Database& db, const QString& path);

// The message that reports an import.
QString importMessage(Database& db, const TranslationImport& r);

// Writes the rows of `talen` in key order (with emptyOnly only those without an own text).
// When the file can't be written the error message is shown and false returned.
bool exportTranslationFile(Database& db, const QString& path, bool emptyOnly);

// The proposed name of an exported file in the export folder: translate("language") + ".c_6".
QString proposedTranslationFile(Database& db);
