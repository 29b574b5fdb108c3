#pragma once
// Shared pieces of the online results input tests: a league with a stored result, the PHP
// command line, and reading files back.
#include "data/database.h"
#include "mainwindow/results/resultentry.h"
#include "platform/cp1252.h"
#include "testdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace onlinetest {

inline QString php()
{
    return QStandardPaths::findExecutable(QStringLiteral("php"), {QStringLiteral("/usr/bin")});
}

// Runs `php` with arguments; returns the exit code and the output.
inline int runPhp(const QStringList& args, QByteArray* out, const QString& dir = QString())
{
    QProcess p;
    if (!dir.isEmpty())
        p.setWorkingDirectory(dir);
    p.start(php(), args);
    if (!p.waitForFinished(30000))
        return -1;
    if (out)
        *out = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitCode();
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

inline void storeScore(Database& db, int home, int away, int part, double h, double a, int mode = 1)
{
    ASSERT_TRUE(resultentry::storeResult(db.sfile(), home, away, part, h, a, mode));
}

inline QString field(Database& db, int rec, const QString& name)
{
    return db.sfile().row(rec).str(name).trimmed();
}

}  // namespace onlinetest
