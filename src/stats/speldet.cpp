/*
 * Derives what the player event window shows from a ranking row: the player's name and photo, the
 * names of the event kind, and the row's events. photo() and caption() build on playerName() and
 * kindNames(). The photo lookup moves the pointers of two shared tables and puts them back, also
 * when it fails with an exception.
 */
#include "speldet.h"

#include "base/blanks.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace speldet {

QString playerName(const QString& label)
{
    const qsizetype open = label.indexOf(u'(');
    return trimBlanks(open < 0 ? label : label.left(open));
}

QString photo(Database& db, const QString& label)
{
    const QString name = playerName(label);
    if (name.isEmpty() || !db.isOpen(u"spelers"_s))
        return {};
    dbf::Table& players = db.table(u"spelers"_s);
    // The name is searched in lower case, so the tag's keys must be lower case too; 0 means not
    // found.
    const int rec = players.find(u"spelnaam"_s, name.toLower());
    if (rec == 0)
        return {};
    // The photo rule reads the player under the pointer and the league's row of `initfile`.
    dbf::Table& init = db.initfile();
    const int playerWas = players.recNo();
    const int initWas = init.recNo();
    // A pointer past the last record, such as 21 in a table of 20, cannot be reached with go(), so
    // it is restored by stepping beyond the bottom.
    auto restore = [](dbf::Table& t, int was) {
        if (was >= 1 && was <= t.recCount())
            t.go(was);
        else if (t.recCount() > 0) {
            t.goBottom();
            t.skip(1);
        }
    };
    players.go(rec);
    // Without a row for the league the pointer goes past the end, so that no other league's row is
    // read.
    if (!db.goLeagueRow(db.currentLeagueId()))
        init.goBottom(), init.skip(1);
    QString found;
    try {
        found = toonfoto(db);
    } catch (...) {
        restore(players, playerWas);
        restore(init, initWas);
        throw;
    }
    restore(players, playerWas);
    restore(init, initWas);
    return found;
}

// Both names stay empty when the kind has no record, the table is closed or the record is deleted.
KindNames kindNames(const Database& db, int kind)
{
    KindNames k;
    const int rec = rankings::srtdetRecord(kind);
    if (rec == 0 || !db.isOpen(u"srtdet"_s))
        return k;
    const dbf::Table& kinds = db.table(u"srtdet"_s);
    if (rec > kinds.recCount() || kinds.row(rec).isDeleted())
        return k;
    k.singular = trimBlanks(kinds.row(rec).str(u"srtoms"_s));
    k.plural = trimBlanks(kinds.row(rec).str(u"srtomsmv"_s));
    return k;
}

QString caption(const Database& db, int kind, int halves)
{
    return kindNames(db, kind).plural + u" ("_s + rankings::countText(halves) + u')';
}

// The binary search relies on the events being sorted by ascending uid. An unknown uid gives an
// empty list.
std::vector<rankings::Event> eventsOf(const rankings::Result& result, int uid)
{
    std::vector<rankings::Event> out;
    // The events are ordered by their row first.
    auto first = std::lower_bound(result.events.begin(), result.events.end(), uid,
                                  [](const rankings::Event& e, int u) { return e.uid < u; });
    for (auto it = first; it != result.events.end() && it->uid == uid; ++it)
        out.push_back(*it);
    return out;
}

}  // namespace speldet
