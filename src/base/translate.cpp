/*
 * Looks a key up in an indexed table and adds it on a miss, so a call can write to the database
 * and move that table's pointer. The literal overloads convert from UTF-8 and end in the QString
 * one.
 */
#include "translate.h"

#include "data/database.h"
#include "data/tabledefs.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTalen = tabledefs::talen().openName;
const QString kTag = tabledefs::talen().order;
const QString kEngels = u"engels"_s;
const QString kMytaal = u"mytaal"_s;
constexpr int kKeyWidth = 100;
}

QString translate(Database& db, const QString& key)
{
    if (key.trimmed().isEmpty())
        return {};
    // Before the tables are open (and in tests that need none) a key stands for itself.
    if (!db.isOpen(kTalen))
        return key.trimmed();

    dbf::Table& talen = db.table(kTalen);
    // Cut once for both the seek and the append, so that a key over 100 characters is searched for
    // in the form in which it was added.
    const QString k = key.left(kKeyWidth);
    if (!talen.seek(kTag, k)) {
        talen.append({{kEngels, k}, {kMytaal, QString()}});
        return talen.str(kEngels).trimmed();
    }
    if (db.mijntaal == 0)
        return talen.str(kEngels).trimmed();
    const QString own = talen.str(kMytaal).trimmed();
    return own.isEmpty() ? talen.str(kEngels).trimmed() : own;
}

QString translate(Database& db, const char* key)
{
    return translate(db, QString::fromUtf8(key));
}

QString translate(Database& db, const char8_t* key)
{
    return translate(db, QString::fromUtf8(reinterpret_cast<const char*>(key)));
}
