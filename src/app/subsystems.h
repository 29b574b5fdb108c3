#pragma once
// The two subsystems that start-up hands over to: the table store and the main window.

#include <QString>

class Database;
class QWidget;
struct PageHooks;

// Step 8 of start-up: the table store `tabellen` chooses or creates the data folder and opens,
// creates, upgrades and repairs every table. False when the program must end (no data folder).
bool openTableStore(Database& db);

// Step 10: the main window `comp`, opened with the command-line argument `parambestand`.
// Start-up puts it into the application window, which keeps it at its own inner size.
QWidget* createMainWindow(Database& db, const QString& parambestand);

// The pages that the subsystems put into the main window (statistics, history, persons) and the
// rebuild's player-rankings step.
PageHooks windowPages(Database& db);
