#pragma once
// The steps of the main window's opening that look outward: the one-time offer to take over an
// older edition's data (marked by `version.txt`), the online update check `checkupdate`, the
// date of the last check and the notice after the program was updated.
//
// The main window's opening calls, in this order:
//   offerTakeover(db, window)        (takeoverdialog.h: olderEditionOffer with the dialog)
//   startUpdateCheck(db, window)     (returns at once; the offer comes when the answer does)
//   storeLastUpdateCheck(db)
//   versionNotice(db)
#include "platform/httpclient.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Database;
class QObject;

// --- Older edition -----------------------------------------------------------------------

// Where the older edition was found, and how.
struct OlderEdition {
    enum class Trace { None, LogFile, Installed };
    Trace trace = Trace::None;
    QString folder;  // ends with a folder separator
};

// Looks for the older edition's traces: the value `LogFile` of HKEY_CURRENT_USER
// "UserUninstall\Durnavo" (its folder: the text up to and including its last separator), else
// the value `Product` of its uninstall key or the program file durnavo.exe in its program folder.
OlderEdition findOlderEdition();

// The older edition's fixed program folder "<Program Files>\Durnavo\". The Program Files folder
// is the registry value `ProgramFilesDir` of HKEY_LOCAL_MACHINE
// "SOFTWARE\Microsoft\Windows\CurrentVersion" where the registry has it, else "C:\Program Files".
QString olderEditionProgramFolder();

// The path of `version.txt` in the data folder.
QString versionTxtPath(const Database& db);
// Writes `version.txt` ("4.0.0" and CR LF). On failure shows why (stop icon) and returns false.
bool writeVersionTxt(Database& db);

// The offer: nothing when `version.txt` exists or no older edition is found; otherwise asks,
// runs `conversie` with the older edition's folder on Yes, and writes `version.txt`.
void olderEditionOffer(Database& db, const std::function<void(const QString& folder)>& conversie);

// --- Online update check ----------------------------------------------------------------------

// The maker's web site, as the build sets it (HTTPS).
QString makerUrl();
// The version list: <site>/downloads/versions.xml?<date and time>, the query percent-encoded.
QString versionListAddress(Database& db, const QString& site = makerUrl());
// The page the update offer opens (in place of the external updater).
QString updateDownloadAddress(const QString& site = makerUrl());
// The maker's page of changes: <site>/tabulon/version.php?program=tabulon.
QString changesPageAddress(const QString& site = makerUrl());

inline constexpr const char* kUpdateUserAgent = "Mozilla/5.0 (compatible; Tabulon)";

// The trimmed `appversion` of the first row of the version list whose `appname` is "Tabulon";
// nothing when the reply does not begin with "<?xml", is not well-formed or has no such row.
std::optional<QString> onlineVersion(const QByteArray& reply);

// Whether `online` (which must have three parts a.b.c) is a later version than `own`, by
// a*1000000 + b*1000 + c.
bool isNewerVersion(const QString& online, const QString& own);

// Asks the maker's version list whether a newer version exists and, when one does, offers to
// open the download page. Every failure ends it without a message. `http` null: the program's
// own client; empty `site` or `ownVersion`: the build's.
void checkupdate(Database& db, HttpClient* http = nullptr, const QString& site = {},
                 const QString& ownVersion = {});

// The same check without waiting for the answer: the version list is fetched on a thread of
// its own and the answer is handled as checkupdate handles it, in the thread of `receiver`, once
// it arrives (the program goes on meanwhile; a slow or silent server delays nothing). When
// `receiver` is gone by then, the answer is dropped. `http` is used on that thread only (null:
// the program's own client); `handled` (may be empty) runs after the answer was handled,
// whatever it was.
void startUpdateCheck(Database& db, QObject* receiver, std::unique_ptr<HttpClient> http = nullptr,
                      const QString& site = {}, const QString& ownVersion = {},
                      std::function<void()> handled = {});

// Stores today's date in `lastupdchk` of the program-wide row.
void storeLastUpdateCheck(Database& db);

// When the program's version differs from the stored `versie`: stores it and offers to show the
// maker's page of changes. Returns whether the version had changed.
bool versionNotice(Database& db, const QString& ownVersion = {});
