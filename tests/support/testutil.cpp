/*
 * Gives tests writable copies of the fixtures and a way to run Python scripts.
 */
#include "testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace testutil {

QString fixturesDir() { return QStringLiteral(TABULON_FIXTURES); }

static bool copyRecursively(const QString& from, const QString& to)
{
    QFileInfo fi(from);
    if (!fi.isDir()) {
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return false;
        // A copy inherits the source's permissions; without this, a read-only fixture would give a
        // copy that tests can't change.
        return QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QDir().mkpath(to);
    // The first failure ends the copying and leaves what was already copied in place.
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries))
        if (!copyRecursively(e.filePath(), to + '/' + e.fileName()))
            return false;
    return true;
}

QString copyFixture(const QString& relPath, const QString& dir)
{
    const QString src = fixturesDir() + '/' + relPath;
    const QString dst = dir + '/' + QFileInfo(src).fileName();
    if (!copyRecursively(src, dst))
        return {};
    return dst;
}

int runPython(const QString& script, const QStringList& args, QString* out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TABULON_SYSTEM_PYTHON), QStringList{"-c", script} + args);
    // A script that can't start or runs beyond two minutes gives -1 and leaves *out untouched.
    if (!p.waitForFinished(120000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAll());
    return p.exitCode();
}

}
