#pragma once
// The club list page ("clubinfo." + extension): every club, or the clubs of the open league's
// teams, in a short table of addresses or a full table of four rows per club. Every text from
// the register is entity-encoded; a logo is referred to by its path beside the page
// ("teams/..."), never by a local path.

#include <QString>
#include <QStringList>

class Database;

namespace clublist {

enum class Layout { Short, Full };

// The record numbers of the clubs on the page: with `leagueOnly`, for each team of the open
// league in team-number order the club its name finds (" (*)" cut off; the whole name, then the
// name without its last word), a club found twice listed twice; otherwise every club, by `naam`
// compared by character code.
QList<int> pageClubs(Database& db, bool leagueOnly);

// The lines between the page's head and foot.
QStringList body(Database& db, const QList<int>& clubs, Layout layout);

// The whole page: head, body and foot of a page that is not printed.
QStringList page(Database& db, bool leagueOnly, Layout layout);

// `uitvoer`: the dialog "HTML file:" proposing "clubinfo." + extension in the export folder, the
// page written there (1 only written, 2 then opened in the browser); `db.aBestanden` becomes the
// written path. Returns that path, empty when nothing was written.
QString uitvoer(Database& db, bool leagueOnly, Layout layout, int printhtml);

}  // namespace clublist

namespace pageframe {

// The lines of a page: printheader of a page that is not printed and has no script, `body`, and
// printfooter.
QStringList framed(Database& db, const QStringList& body);

}  // namespace pageframe
