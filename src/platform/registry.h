#pragma once
// Reading text values of the Windows registry.
//
// On this platform the registry is a small per-user settings file that holds key paths and
// value names as the Windows registry has them:
//
//   [HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders]
//   Personal=%USERPROFILE%\Documents
//
// Section and value names are compared without regard to case, as the registry does. A value
// that the file does not hold reads as empty, except the values that every Windows installation
// has (the user's Documents folder), which default to this platform's own folders.
#include <QString>

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// The text value `valueName` of the key `subKey` under `root`, or an empty text when the key or
// the value cannot be read. An expandable text comes back unexpanded.
QString ReadREG_SZ(RegistryRoot root, const QString& subKey, const QString& valueName);

namespace registry {
// The settings file that stands in for the registry (default: "korvel/registry.ini" in the
// user's configuration folder). Tests point it elsewhere; an empty path restores the default.
void setSettingsFile(const QString& path);
QString settingsFile();
// Whether values absent from the file fall back to the platform's defaults (on by default).
void setPlatformDefaults(bool on);
}
