#pragma once
// The commands of the main window's toolbar buttons and menu entries.

enum class WindowCommand {
    NewLeague, DeleteLeague, Html, Ftp, ExportFileByFtp, ImportExportfileByFtp, OrderLeagues,
    Schedule, SearchMatches, Archive, SelectLanguage,
    ExportLeague, ExportAllLeagues, ImportLeague, CloneLeague, EditTeamnames, AddTeam, DeleteTeam,
    LeagueToArchive, ApplySchedule, InputResults, MatchSchedules, EditDates, CheckDatabase,
    TeamAlias, Translations, ExportPlayers, ExportReferees, ExportManagers, ExportClubinfo,
    Clubinfo, OnlineHelp, Website, CheckForUpdates, About, Close,
};
