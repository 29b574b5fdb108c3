#pragma once
// The main window's menu bar as data: the five pads, their entries with captions (English keys
// for `translate`), keys, shown key texts and the conditions that disable them. The window
// builds its menus from this table and asks `menus::disabled` whenever a menu opens.

#include "mainwindow/windowcommands.h"

#include <QList>
#include <QString>

class Database;

namespace menus {

// The condition under which an entry is disabled.
enum class When {
    Never,
    EmptyList,     // the open league list holds no league
    TooManyTeams,  // the list is empty, or the league has more than 23 teams
    TooFewTeams,   // the list is empty, or the league has fewer than 3 teams
    NoPlayers,     // the persons and clubs tables hold no row (rows marked deleted count)
    NoReferees,
    NoManagers,
    NoClubs,
};

struct Entry {
    QString caption;  // English key; empty for a separator
    WindowCommand command = WindowCommand::About;
    QString key;      // key sequence, portable text ("Ctrl+N"); empty for none
    QString shownAs;  // key text shown beside the caption ("^N"); empty for none
    When disabledWhile = When::Never;
    bool dots = false;  // " ..." behind the caption
    bool isSeparator() const { return caption.isEmpty(); }
};

struct Pad {
    QString caption;  // English key; its first letter is the access letter
    QString key;      // a key of its own beside the access letter; empty for none
    QList<Entry> entries;
};

// The five pads left to right, the Archive entries worded for the list that is open.
QList<Pad> menuBar(bool archiveOpen);

// Whether `when` holds now, so that its entry is disabled.
bool disabled(const Database& db, When when);

}  // namespace menus
