#pragma once
// The FTP account of the program-wide row of `initfile`, its password, and the outside services
// of the FTP procedures (common/ftptransfer.h).
//
// The password is never kept readable in `initfile`: `ftppass` holds a marker, the password is
// in the secret store. A readable value from older data is still used, and moved into the store
// the next time the password is saved.

#include "platform/ftpclient.h"

#include <QString>

#include <functional>
#include <memory>

class Database;
class TransferProgress;
class SecretStore;

// The outside services of the FTP procedures, reached through Database::ftp. With no services
// (or an empty member) the libcurl client is used, no progress is shown and the password store
// cannot be reached.
struct FtpServices {
    SecretStore* secrets = nullptr;
    std::function<std::unique_ptr<FtpClient>()> makeClient;
    std::function<std::unique_ptr<TransferProgress>()> makeProgress;
};

// What `ftppass` holds once the password lives in the secret store.
QString ftpPassMarker();
// The account of the program-wide settings row, with the password in clear.
FtpAccount ftpAccount(Database& db);
// The password in clear (from the store, or a readable value from older data), trimmed.
QString ftpPassword(Database& db);
// Stores the password: into the secret store, `ftppass` gets the marker (an empty password
// empties both). False when the store could not take it; `ftppass` then holds nothing readable.
bool storeFtpPassword(Database& db, const QString& password);
// The "Require TLS" setting (`ftptls` of the program-wide row; off where the field is missing).
bool ftpRequireTls(Database& db);
bool setFtpRequireTls(Database& db, bool on);
