#pragma once
// Program-level commands that the main window binds: the orderly end, the league-info box of
// Alt+C and the test update of Alt+U.

#include <QString>

class Database;

// The orderly end of the program: ends every event loop, so that start-up releases the windows
// from the last opened to the first, closes every table and ends the process. A close request
// of the application window runs it too, unless `Database::noShutdown` is set (the empty close
// handler, installed for a modal step that must not be cut short).
void pShutdown();

// The league-info box (Alt+C): the current league's id and, for each event kind A to H, the
// number of its events in `dreg`. Leaves every table's position, order and filter as it found them.
void secret(Database& db);

// The text of the league-info box, one line per entry.
QString secretText(const Database& db);

// Alt+U: the update with the maker's test update description. The external updater is replaced
// by the maker's download page, opened in the browser.
void updatetest(Database& db);

// The address that updatetest opens.
QString testUpdateAddress();
