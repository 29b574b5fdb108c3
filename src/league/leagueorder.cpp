/*
 * Reads the open league list into name-and-id entries, sorts them and writes them back over the
 * same rows. The sorts work on copies, so nothing reaches the table before store(). A caller that
 * wants to keep its current league notes the name first and calls keepCurrent() after the rewrite.
 */
#include "leagueorder.h"

#include "base/blanks.h"

#include "data/database.h"
#include "platform/cp1252.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace leagueorder {

namespace {

bool lessByCode(const Entry& a, const Entry& b)
{
    // The whole shown text is compared, so equal names fall back on the id as digits: 10 comes
    // before 9.
    const QByteArray x = cp1252::encode(a.text());
    const QByteArray y = cp1252::encode(b.text());
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        // As a signed char, é (0xE9) would be negative and sort before A.
        return uchar(p) < uchar(q);
    });
}

}  // namespace

QString Entry::text() const
{
    return name.leftJustified(60, u' ', true) + QString(30, u' ') + QString::number(id);
}

QList<Entry> entries(Database& db)
{
    QList<Entry> out;
    db.competities().scan([&](const dbf::Row& r) { out.append({r.str(u"cNaam"_s), r.integer(u"nId"_s)}); });
    return out;
}

QList<Entry> ascending(QList<Entry> list)
{
    std::stable_sort(list.begin(), list.end(), lessByCode);
    return list;
}

QList<Entry> descending(QList<Entry> list)
{
    // Swapping the arguments, rather than reversing the result, keeps equal entries in their
    // order.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return lessByCode(b, a); });
    return list;
}

bool store(Database& db, const QList<Entry>& order)
{
    dbf::Table& list = db.competities();
    const std::vector<int> rows = list.records();
    if (rows.size() != size_t(order.size()))
        return false;
    const int fName = list.fieldIndex(u"cNaam"_s);
    const int fId = list.fieldIndex(u"nId"_s);
    for (size_t i = 0; i < rows.size(); ++i)
        list.setValues(rows[i], {{fName, order[qsizetype(i)].name}, {fId, order[qsizetype(i)].id}});
    return true;
}

void keepCurrent(Database& db, const QString& orignaam)
{
    dbf::Table& list = db.competities();
    const QString wanted = trimTrailingBlanks(orignaam);
    for (int rec : list.records())
        if (list.row(rec).str(u"cNaam"_s) == wanted) {
            list.go(rec);
            return;
        }
}

}  // namespace leagueorder
