/*
 * Supplies the menu contents as plain value lists and evaluates the conditions attached to them.
 * menuBar() puts the pads together from the entry functions, which build new lists on each call
 * and look at no table themselves. An entry carries only a When tag; disabled() later turns that
 * tag into an answer from the state of the database at that moment, so a list already built stays
 * usable while leagues come and go.
 */
#include "menutable.h"

#include "data/database.h"
#include "data/leaguelists.h"
#include "platform/dbf/dbf.h"

using namespace Qt::StringLiterals;

namespace menus {

namespace {

using C = WindowCommand;

// The empty caption alone marks a separator. Its command still has the default About, so test
// isSeparator() before using the command.
Entry separator()
{
    return {};
}

QList<Entry> leagueEntries()
{
    // The values follow the member order of Entry: caption, command, key, shown key text,
    // disabling condition, dots. "New" and "Import league" need no existing league and so stay
    // enabled on an empty list.
    return {
        {u"New"_s, C::NewLeague, u"Ctrl+N"_s, u"^N"_s, When::Never, true},
        {u"Delete"_s, C::DeleteLeague, u"Ctrl+D"_s, u"^D"_s, When::EmptyList, true},
        separator(),
        {u"HTML"_s, C::Html, u"Ctrl+H"_s, u"^H"_s, When::EmptyList, true},
        {u"FTP"_s, C::Ftp, {}, {}, When::EmptyList, true},
        separator(),
        {u"Export league"_s, C::ExportLeague, u"F6"_s, u"F6"_s, When::EmptyList, true},
        {u"Export all leagues"_s, C::ExportAllLeagues, {}, {}, When::EmptyList, true},
        {u"Import league"_s, C::ImportLeague, u"F7"_s, u"F7"_s, When::Never, true},
        {u"Clone league"_s, C::CloneLeague, u"Ctrl+K"_s, u"^K"_s, When::EmptyList, true},
        separator(),
        {u"Edit teamnames"_s, C::EditTeamnames, u"Ctrl+T"_s, u"^T"_s, When::EmptyList, true},
        {u"Add team"_s, C::AddTeam, u"Alt+1"_s, {}, When::TooManyTeams, true},
        {u"Delete team"_s, C::DeleteTeam, u"Alt+2"_s, {}, When::TooFewTeams, true},
        separator(),
        {u"Close"_s, C::Close, u"Alt+F4"_s, {}, When::Never, false},
    };
}

QList<Entry> archiveEntries(bool archiveOpen)
{
    // Only the two captions depend on archiveOpen; commands, keys and conditions are the same for
    // both lists. The first text belongs to F2, the second to F4.
    const QPair<QString, QString> texts = leaguelists::archiveMenuTexts(archiveOpen);
    return {
        {texts.first, C::Archive, u"F2"_s, u"F2"_s, When::Never, false},
        {texts.second, C::LeagueToArchive, u"F4"_s, u"F4"_s, When::EmptyList, false},
    };
}

QList<Entry> scheduleEntries()
{
    return {
        {u"Apply"_s, C::ApplySchedule, u"Ctrl+W"_s, u"^W"_s, When::EmptyList, true},
        {u"Input results"_s, C::InputResults, u"Ctrl+U"_s, u"^U"_s, When::EmptyList, true},
        {u"Match schedules"_s, C::MatchSchedules, {}, {}, When::Never, true},
    };
}

// "Edit teamnames" keeps Ctrl+T; "Export managers" has Ctrl+M.
QList<Entry> otherEntries()
{
    // The four exports test their own tables instead of the league list, so they can be enabled
    // while there is no league.
    return {
        {u"Search"_s, C::SearchMatches, u"Ctrl+F"_s, u"^F"_s, When::Never, true},
        {u"Order leagues"_s, C::OrderLeagues, u"F11"_s, u"F11"_s, When::EmptyList, true},
        {u"Edit dates"_s, C::EditDates, u"Ctrl+S"_s, u"^S"_s, When::EmptyList, true},
        {u"Check database"_s, C::CheckDatabase, u"Ctrl+B"_s, u"^B"_s, When::Never, true},
        {u"Team alias"_s, C::TeamAlias, u"Ctrl+L"_s, u"^L"_s, When::Never, true},
        {u"Translations"_s, C::Translations, u"F3"_s, u"F3"_s, When::Never, true},
        separator(),
        {u"Export players"_s, C::ExportPlayers, u"F8"_s, u"F8"_s, When::NoPlayers, true},
        {u"Export referees"_s, C::ExportReferees, u"F9"_s, u"F9"_s, When::NoReferees, true},
        {u"Export managers"_s, C::ExportManagers, u"Ctrl+M"_s, u"^M"_s, When::NoManagers, true},
        {u"Export clubinfo"_s, C::ExportClubinfo, u"Ctrl+I"_s, u"^I"_s, When::NoClubs, true},
    };
}

QList<Entry> helpEntries()
{
    return {
        {u"Online Help"_s, C::OnlineHelp, u"F1"_s, u"F1"_s, When::Never, true},
        {u"Website"_s, C::Website, {}, {}, When::Never, true},
        {u"Check for Updates"_s, C::CheckForUpdates, {}, {}, When::Never, true},
        {u"About"_s, C::About, {}, {}, When::Never, true},
    };
}

// Rows marked deleted count until the table is compacted.
bool tableEmpty(const Database& db, const QString& name)
{
    // The open test must come first, so that table() is not asked for a table that is not open.
    // Such a table counts as empty.
    return !db.isOpen(name) || db.table(name).recCount() == 0;
}

}  // namespace

// The captions of the Archive pad are fixed at the time of the call, so a switch between the lists
// needs a new call to get the other wording.
QList<Pad> menuBar(bool archiveOpen)
{
    return {
        {u"League"_s, {}, leagueEntries()},
        {u"Archive"_s, u"Alt+A"_s, archiveEntries(archiveOpen)},
        {u"Match schedule"_s, u"Alt+W"_s, scheduleEntries()},
        {u"Other"_s, u"Alt+O"_s, otherEntries()},
        {u"Help"_s, u"Alt+H"_s, helpEntries()},
    };
}

bool disabled(const Database& db, When when)
{
    // Shared by three of the cases below. A league table that is not open counts as an empty list.
    const bool empty = !db.isOpen(u"competities"_s) || db.competities().count() == 0;
    switch (when) {
    case When::Never:
        return false;
    case When::EmptyList:
        return empty;
    case When::TooManyTeams:
        // With 23 teams the entry is still enabled, with 24 it is disabled. Testing the list first
        // keeps the team count from mattering when there is no league.
        return empty || db.nAantalTeams > 23;
    case When::TooFewTeams:
        // Three teams still allow a deletion, two do not.
        return empty || db.nAantalTeams < 3;
    case When::NoPlayers:
        return tableEmpty(db, u"spelers"_s);
    case When::NoReferees:
        return tableEmpty(db, u"arbiters"_s);
    case When::NoManagers:
        return tableEmpty(db, u"trainers"_s);
    case When::NoClubs:
        return tableEmpty(db, u"clubs"_s);
    }
    // Each When value returns inside the switch; a value outside the enumeration leaves its entry
    // enabled.
    return false;
}

}  // namespace menus
