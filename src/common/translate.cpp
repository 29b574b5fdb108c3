#include "translate.h"

#include "data/database.h"

QString translate(Database& db, const QString& key)
{
    return key.trimmed();
}
