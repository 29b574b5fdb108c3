/*
 * Finds free schedule slots and places teams on schedule positions; only slotRange reads the
 * database, the rest is plain arithmetic on lists.
 */
#include "scheduleslots.h"

#include "data/database.h"
#include "data/tabledefs.h"

using namespace Qt::StringLiterals;

namespace scheduleslots {

int slotRange(Database& db, int schemanr)
{
    constexpr int kAll = tabledefs::kMaxTeams;
    const QString name = tabledefs::schemas().openName;
    if (!db.isOpen(name))
        return kAll;
    int teams = 0;
    bool found = false;
    db.table(name).scan([&](const dbf::Row& row) {
        if (!found && row.integer(u"nSchema"_s) == schemanr) {
            teams = row.integer(u"aantalteam"_s);
            found = true;
        }
    });
    // The first matching template decides, even when it is too large and the full range is
    // returned instead.
    return found && teams <= kAll ? teams : kAll;
}

int freeSlot(const QList<int>& taken, int m)
{
    for (int s = m; s >= 1; --s)
        if (!taken.contains(s))
            return s;
    return 0;
}

// With slots 3, 0, 3 and L = 4, team 1 takes position 3, teams 2 and 3 fill positions 1 and 2, and
// the result is 2, 3, 1, 0.
QList<int> positions(const QList<int>& teamSlots, int L)
{
    QList<int> at(qMax(L, 0), 0);
    QList<int> homeless;
    for (int i = 0; i < teamSlots.size(); ++i) {
        const int s = teamSlots[i];
        if (s >= 1 && s <= L && at[s - 1] == 0)
            at[s - 1] = i + 1;
        else
            homeless.append(i + 1);
    }
    int p = 0;
    for (int team : std::as_const(homeless)) {
        while (p < L && at[p] != 0)
            ++p;
        if (p == L)
            break;
        at[p] = team;
    }
    return at;
}

}  // namespace scheduleslots
