#pragma once
// A team's pictures and its club's web site, found by the team name (as a league table shows it,
// possibly with the correction mark " (*)").
#include <QString>

class Database;

// The logo (shirt 0) or shirt picture (shirt 1) of a team in the data folder's `teams` folder:
// the name, then the name without its last word, each tried as .png before .gif. With html 0
// the full path of the file, with html 1 the path a page refers to it by ("teams/" + file name,
// each apostrophe preceded by a backslash). Empty when there is none. File names are matched
// without regard to case.
QString getLogo(Database& db, const QString& cteam, int shirt = 0, int html = 0);

// The web-site address of a team's club (from `clubs`), with "http://" put in front when it has
// no scheme; the club of the name without its last word when the name's own club has none.
// Empty when neither has one.
QString hyper(Database& db, const QString& team);

// The name a file has in a folder, found without regard to case; empty when there is none.
QString findFileNoCase(const QString& folder, const QString& name);
