#include "clubfind.h"

#include "base/blanks.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

using namespace Qt::StringLiterals;

namespace club {

QStringList lookupKeys(const QString& team, Shorter shorter)
{
    QString name = trimBlanks(team);
    if (name.endsWith(u" (*)"_s))
        name = trimBlanks(name.chopped(4));
    if (name.isEmpty())
        return {};
    QStringList keys{name.toLower()};
    const qsizetype blank = name.lastIndexOf(u' ');
    if (blank > 0 && (shorter == Shorter::Always || name.back().isDigit()))
        keys << trimBlanks(name.left(blank)).toLower();
    return keys;
}

int find(Database& db, const QString& team, Shorter shorter)
{
    const dbf::Table& clubs = db.table(tabledefs::clubs().openName);
    for (const QString& key : lookupKeys(team, shorter)) {
        if (const int rec = clubs.find(tabledefs::clubs().order, key))
            return rec;
    }
    return 0;
}

}  // namespace club
