#include "freeselection.h"

#include "data/database.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString freeSelectionPath(const Database& db)
{
    return QDir(db.dbpad).filePath(QStringLiteral("freeselection.ini"));
}

QStringList readFreeSelection(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = f.readLine();
    QStringList ids;
    QString run;
    for (const char c : line) {
        if (c >= '0' && c <= '9') {
            run += QLatin1Char(c);
        } else if (!run.isEmpty()) {
            ids << run;
            run.clear();
        }
    }
    return ids;
}

bool inFreeSelection(const QStringList& ids, int nId)
{
    return ids.contains(QString::number(nId));
}

bool writeFreeSelection(const QString& path, const QList<int>& ids)
{
    QByteArray out;
    for (const int id : ids)
        out += QByteArray::number(id) + ' ';
    out += "\r\n";
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.commit();
}
