#pragma once
// The Statistics page's sub-pages of this part of the program, put into the main window's
// hooks: "Goals and cards" with the rebuild's player-rankings step, and "Referees".

struct PageHooks;
class Database;

void addStatisticsPages(Database& db, PageHooks& hooks);
