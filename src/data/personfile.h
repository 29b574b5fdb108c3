#pragma once
// Person and club files: players (.c_2), referees (.c_3), clubs (.c_4) and managers (.c_5), each a
// header word and one fixed-column line per entry, Windows-1252 with CR LF.

class Database;

// Each asks for the file (proposed in the export folder) and writes the register as it stands:
// players, referees and managers that pass the filter left on their table, in its current order;
// every club in name order.
void spelerexp(Database& db);
void scheidsexp(Database& db);
void clubsexp(Database& db);
void trainerexp(Database& db);
