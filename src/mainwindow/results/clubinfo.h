#pragma once
// The club information of a team for the club panel of the Results page, and the addresses that
// its web-site and e-mail lines open.

#include "data/clubfind.h"

#include <QString>
#include <QStringList>

class Database;

namespace club {

// The lines of the club panel (numbers as plain digits, empty when 0; the founding date in the
// date format).
struct Panel {
    QString adres, plaats, land;
    QString bijnaam, stadion, capaciteit, clublied, leden, opgericht, voorzitter;
    QString website, email, telefoon, telefax;
};
Panel panel(Database& db, int recNo, int datumvorm);

// The address the web-site line opens: only an http or https address ("http://" put in front of
// one without a scheme); empty for an empty text or any other scheme.
QString webAddress(const QString& website);
// The address the e-mail line opens: "mailto:" + a plain mail address; empty otherwise.
QString mailAddress(const QString& email);

// The file name (without extension) that the logo lookup tries for a team: " (*)" cut off at the
// end, / \ : * ? < > | and the double quote and every blank turned into "_".
QString logoStem(const QString& team);

}  // namespace club

namespace dbf {
class Table;
}

namespace club {

// A club list of the Settings page's Persons sub-page: the distinct `club` names of a persons
// table (`spelers` or `trainers`) in ascending order, one empty entry when it has no row; then
// every team of the current league (`sfile`, null while the list is empty) not yet in the list.
QStringList settingsClubList(const dbf::Table& persons, const dbf::Table* sfile);

}  // namespace club
