#pragma once
#include <QString>

class Database;

// The user's text for an English key (from `talen`), trimmed at both ends; the key itself when
// the language switch is off or no text exists. A key not yet in `talen` is added to it.
QString translate(Database& db, const QString& key);
// The same for a key written as a plain or u8 literal (UTF-8): translate(db, "Goal").
QString translate(Database& db, const char* key);
QString translate(Database& db, const char8_t* key);
