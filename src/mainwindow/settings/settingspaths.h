#pragma once
// Folders and pictures chosen on the settings pages are stored in their shortest form relative
// to the program's working folder, at most 100 characters long; readers expand them again.
#include <QString>

class Database;

namespace settingspaths {

inline constexpr int kMaxStoredPath = 100;

// The program's working folder, against which stored paths are taken (the start folder).
QString workingFolder(const Database& db);

// The shortest form of a file path relative to `workDir`: the relative path, or the absolute
// one when that is shorter; with the platform's separators.
QString storedFile(const QString& workDir, const QString& path);
// The same for a folder, ending in a separator.
QString storedFolder(const QString& workDir, const QString& folder);

// Whether a path in its stored form fits in kMaxStoredPath characters. When it does not, says so:
// "The path is too long." with `advice` ("Choose another folder.", "Move the image to another
// folder.") on a second line, stop icon, title "Error"; the caller then stores nothing. A `lead`
// line ("Unable to load image.") goes before the two when given.
bool storedPathFits(Database& db, const QString& stored, const char* advice, const char* lead = nullptr);

// A stored path as a full path: "\" and "/" both read as separators, taken against `workDir`.
// A stored folder keeps its closing separator. Empty for an empty text.
QString expand(const QString& workDir, const QString& stored);

// A path for showing: its file name (the part after the last separator) in lower case, the
// folders as they are.
QString lowerFileName(const QString& path);

// The picture or photo file at `path`, the file name matched without regard to case; empty when
// there is none.
QString findPicture(const QString& path);
// A folder below `parent` whose name equals `name` without regard to case; empty when none.
QString findFolder(const QString& parent, const QString& name);

}  // namespace settingspaths
