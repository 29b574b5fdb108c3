#pragma once
// The column headers of the program's grids, in the header colour `kleurkop` of the program-wide
// settings row (a settings table without that row: the colour a new row gets).
#include <QColor>
#include <QString>

class Database;
class QHeaderView;

QColor gridHeaderColour(const Database& db);

// Styles the header's sections with the header colour; `more` adds rules to the section style
// ("font-size: 8pt;", a border).
void colourGridHeader(const Database& db, QHeaderView* header, const QString& more = QString());
