#include "roundlimit.h"

#include "data/database.h"
#include "data/tabledefs.h"

using namespace Qt::StringLiterals;

namespace roundlimit {

int fromTeams(int n, int halfdubbel, int templateTeams)
{
    const int perMeeting = templateTeams > 0 ? templateTeams - 1 : (n % 2 == 1 ? n : n - 1);
    return perMeeting * halfdubbel;
}

int templateTeams(const Database& db, int schemanr)
{
    const QString name = tabledefs::schemas().openName;
    if (schemanr == 0 || !db.isOpen(name))
        return 0;
    int teams = 0;
    bool found = false;
    db.table(name).scan([&](const dbf::Row& r) {
        if (!found && r.integer(u"nSchema"_s) == schemanr) {
            found = true;
            teams = r.integer(u"aantalteam"_s);
        }
    });
    return teams;
}

int ofLeague(const Database& db, int n, int schemanr, int halfdubbel)
{
    return fromTeams(n, halfdubbel, templateTeams(db, schemanr));
}

}  // namespace roundlimit
