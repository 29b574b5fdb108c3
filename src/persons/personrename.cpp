#include "personrename.h"

#include "base/blanks.h"

#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace personrename {

namespace {

// Every row of `t` (deleted ones aside, whatever filter a page has set) whose `fields` hold the
// old name exactly gets the new name in those fields. Returns the number of fields renamed.
int renameIn(dbf::Table& t, const QStringList& fields, const QString& oldName, const QString& newName)
{
    QList<int> idx;
    for (const QString& f : fields)
        idx << t.fieldIndex(f);
    int renamed = 0;
    const int n = t.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        const dbf::Row row = t.row(rec);
        QList<QPair<int, QVariant>> values;
        for (int i : idx)
            if (i >= 0 && row.str(i) == oldName)
                values.append({i, newName});
        if (values.isEmpty() || row.isDeleted())
            continue;
        t.setValues(rec, values);
        renamed += int(values.size());
    }
    return renamed;
}

}  // namespace

Counts renamePerson(Database& db, persons::Register r, const QString& oldName, const QString& newName)
{
    Counts counts;
    QString name = newName.trimmed().left(30);
    name = trimTrailingBlanks(name);
    const QString old = trimTrailingBlanks(oldName);
    if (name.isEmpty() || old.isEmpty())
        return counts;

    // The match data first, the register last.
    using persons::Register;
    if (r == Register::Referees) {
        counts.matchRows += renameIn(db.details(), {u"scheids"_s}, old, name);
    } else if (r == Register::Players) {
        counts.matchRows += renameIn(db.dreg(), {u"speler"_s}, old, name);
        counts.matchRows += renameIn(db.table(u"detailsspe"_s), {u"speler"_s}, old, name);
    } else {
        counts.matchRows += renameIn(db.details(), {u"trainer1"_s, u"trainer2"_s}, old, name);
    }
    dbf::Table& t = persons::table(db, r);
    counts.registerRows = renameIn(t, {u"naam"_s}, old, name);

    // The first row with the new name in name order becomes current, whether or not the page's
    // view shows it; players and managers stand in club-and-name order.
    int first = 0;
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        if (t.row(rec).isDeleted() || t.row(rec).str(u"naam"_s).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        first = rec;  // equal names ignoring case share one key in the name tag: record order decides
        break;
    }
    if (r == Register::Players)
        t.setOrder(u"spelidx"_s);
    else if (r == Register::Managers)
        t.setOrder(u"traidx"_s);
    if (first > 0)
        t.go(first);
    return counts;
}

}  // namespace personrename
