#pragma once
// Start-up in its order, the event loop and the orderly end.

class TabulonApplication;

// Runs the program: refuses a second instance, opens the tables behind the splash window,
// opens the main window and runs the event loop until pShutdown. Returns the exit code.
int runProgram(TabulonApplication& app);

// The formats every part relies on: numbers with a decimal comma and "." between thousands.
void applyProgramFormats();
