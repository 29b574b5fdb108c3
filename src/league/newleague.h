#pragma once
// The rules of the new-league dialog `nieuw`: its team list, its checks and the writing of a
// new league (team table, settings row and list row).

#include <QList>
#include <QString>

class Database;

class NewLeague {
public:
    struct Entry {
        QString shortName;  // padded with blanks to 3 characters
        QString name;       // up to 30 characters
        QString text() const { return shortName + QLatin1Char(' ') + name; }
    };

    explicit NewLeague(Database& db);

    // Dialog state.
    QString ccnaam;                 // the league name being typed
    QList<Entry> aClubs;            // the team list in list order
    bool orderByShortName = true;   // "Order by short name"
    int resultMode = 1;             // 1 "Normal (0-200)", 2 "Half points (0-9)"
    bool scheduleOn = true;         // "Match schedule": On / Off
    int count() const { return int(aClubs.size()); }
    bool canTakeOver() const { return m_leagueWasOpen; }
    bool canConfirm() const { return aClubs.size() >= 2; }

    // The short name proposed while a team name is typed: the first character in upper case
    // followed by the second and third in lower case.
    static QString proposedShortName(const QString& teamText);

    // The entries as the list shows them: sorted by their text (case ignored) while
    // orderByShortName is set, else in list order.
    QList<Entry> shownEntries() const;

    enum class AddResult { Added, Ignored, Refused };
    // Adds the typed team with its short name; refusals and the short-name question go
    // through the prompter.
    AddResult addTeam(const QString& teamText, const QString& shortText);

    // Deletes the entry at position `shownIndex` of the shown list after asking; aClubs is
    // then rebuilt in the shown order. Returns whether an entry was removed.
    bool deleteShown(int shownIndex);

    // Fills the list from the current league (name and teams in record order).
    void takeOver();

    // Creates the league. Returns false (after a message) when a check refuses or a file
    // cannot be written; nothing is stored then. On success db.newcomp is set and the
    // pointer of `competities` is on the new league's row.
    bool confirm();

    int newId() const { return m_newId; }

private:
    bool leagueNameTaken(const QString& name) const;
    bool writeTeamTable(int id);
    Database& m_db;
    bool m_leagueWasOpen = false;
    int m_newId = 0;
};
