/*
 * Maps the chosen records to lines of a text file and back, and ties a kind's position to its
 * stored name and its record numbers; a file that exists but cannot be opened counts as no file.
 */
#include "extremenini.h"

#include "base/scoretext.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QDir>
#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace extremenini {

QString iniPath(const Database& db)
{
    return QDir(db.dbpad).filePath(u"extremen.ini"_s);
}

std::optional<Flags> readFile(const Database& db)
{
    QFile f(iniPath(db));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Flags flags{};
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (int n = 0; n < kRecords && n < lines.size(); ++n) {
        const QString line = QString::fromLatin1(lines[n]).remove(QLatin1Char('\r'));
        // Compares numbers, not text: the "1" that writeFile puts down reads as 10 tenths.
        flags[n] = scoretext::tenths(line) == 10;
    }
    return flags;
}

Flags selection(const Database& db)
{
    if (const std::optional<Flags> f = readFile(db))
        return *f;
    Flags all;
    all.fill(true);
    return all;
}

bool writeFile(Database& db, const Flags& flags)
{
    QStringList lines;
    for (bool on : flags)
        lines << (on ? u"1"_s : u"0"_s);
    return pagewriter::write(db, iniPath(db), lines);
}

int srtdetRecord(int position)
{
    // Position 3 gives record 5, letter F; a position outside 1 to 8 gives 0, for which kindName
    // returns an empty name.
    static constexpr int kRecord[kKinds] = {1, 2, 5, 6, 3, 4, 7, 8};
    return position >= 1 && position <= kKinds ? kRecord[position - 1] : 0;
}

QString kindName(Database& db, int position)
{
    const QString name = tabledefs::srtdet().openName;
    const int rec = srtdetRecord(position);
    if (!db.isOpen(name) || rec <= 0)
        return {};
    const dbf::Table& t = db.table(name);
    if (rec > t.recCount() || t.row(rec).isDeleted())
        return {};
    return t.row(rec).str(u"srtoms"_s).trimmed();
}

std::array<int, 6> recordsOfKind(int position)
{
    // Kind 1 gives 1, 9, 17, 25, 33 and 47; kind 8 gives 8, 16, 24, 32, 40 and 54.
    return {position, 8 + position, 16 + position, 24 + position, 32 + position, 46 + position};
}

}  // namespace extremenini
