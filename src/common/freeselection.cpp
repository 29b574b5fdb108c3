#include "freeselection.h"

#include "data/database.h"
#include "base/blanks.h"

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

QList<ChosenLeague> chooseLeagues(const Database& db, int keuze, const QString& woorden, int enOf,
                                  const QStringList& atmparray, int currentRec)
{
    QList<ChosenLeague> out;
    if (!db.isOpen(QStringLiteral("competities")))
        return out;
    const dbf::Table& list = db.competities();
    const QStringList words = woorden.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool every = enOf != 2;
    auto wordsMatch = [&words, every](const QString& name) {
        if (words.isEmpty())
            return false;  // an empty words box chooses nothing
        for (const QString& w : words) {
            const bool in = name.contains(w, Qt::CaseInsensitive);
            if (every && !in)
                return false;
            if (!every && in)
                return true;
        }
        return every;
    };
    for (int rec : list.records()) {
        const dbf::Row r = list.row(rec);
        const ChosenLeague l{rec, r.integer(QStringLiteral("nId")), trimBlanks(r.str(QStringLiteral("cNaam")))};
        bool take = false;
        switch (keuze) {
        case 1: take = rec == currentRec; break;
        case 2: take = true; break;
        case 3: take = wordsMatch(l.cNaam); break;
        case 4: take = inFreeSelection(atmparray, l.nId); break;
        default: break;
        }
        if (take)
            out << l;
    }
    return out;
}
