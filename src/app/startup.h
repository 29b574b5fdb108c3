#pragma once
// Start-up in its order, the event loop and the orderly end.

#include <QList>

class QWidget;
class TabulonApplication;

// Runs the program: refuses a second instance, opens the tables behind the splash window,
// opens the main window and runs the event loop until pShutdown. Returns the exit code.
int runProgram(TabulonApplication& app);

// The formats every part relies on: numbers with a decimal comma and "." between thousands.
void applyProgramFormats();

// Shows `windows` (the last one on top) and returns once they are painted on the screen: the
// event loop runs until the window system has shown them (at most `maxWaitMs`), then they are
// painted and that is handed to the window system.
// For the windows that stand during a step that keeps the event loop from running.
void showPainted(const QList<QWidget*>& windows, int maxWaitMs = 1000);
