/*
 * Adds, renames and removes alias rows directly in the table that the database hands out, with
 * record numbers counted from 1 and name columns from 0.
 */
#include "aliases.h"

#include "base/blanks.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"

using namespace Qt::StringLiterals;

namespace aliases {

dbf::Table& table(Database& db)
{
    return db.table(tabledefs::aliassen().openName);
}

QString nameField(int column)
{
    return u"naam"_s + QString::number(column + 1);
}

int add(Database& db)
{
    return table(db).append({{nameField(0), translate(db, "new")}});
}

void setName(Database& db, int rec, int column, const QString& name)
{
    dbf::Table& t = table(db);
    // A column or record number out of range is ignored, so nothing is written.
    if (column < 0 || column >= kNames || rec < 1 || rec > t.recCount())
        return;
    t.setValue(rec, t.fieldIndex(nameField(column)), name);
}

bool remove(Database& db, int rec)
{
    dbf::Table& t = table(db);
    if (rec < 1 || rec > t.recCount() || t.row(rec).isDeleted())
        return false;
    const QString question = u"Verwijder "_s + trimTrailingBlanks(t.row(rec).str(nameField(0))) + u"?"_s;
    // Without a prompter nobody can confirm, so the row stays and the result is false.
    if (!db.prompter || !db.prompter->ask(question, u"Zeker weten"_s, false))
        return false;
    t.deleteRecord(rec);
    return true;
}

}  // namespace aliases
