#pragma once
#include <QString>
#include <QTemporaryDir>

namespace testutil {
// Folder of the read-only fixtures shipped beside the project.
QString fixturesDir();
// Copies a fixture file or folder into dir and returns the copy's path.
QString copyFixture(const QString& relPath, const QString& dir);
// Runs Debian's python3 with a script; returns exit code, output in *out.
int runPython(const QString& script, const QStringList& args, QString* out);
}
