/*
 * Reads and writes the FTP account in the program-wide row of `initfile`. The password takes a
 * detour: the row holds a marker and the text itself sits in the secret store under a key made
 * from the data folder. Reading follows the marker to the store, while saving writes the store
 * first and the row afterwards. Without a program-wide row the readers return empty or default
 * values and the setters return false.
 */
#include "ftpaccount.h"

#include "data/database.h"
#include "platform/secretstore.h"

#include <QDir>
#include <QFileInfo>

namespace {

SecretStore* secrets(Database& db)
{
    return db.ftp ? db.ftp->secrets : nullptr;
}

// The key of this data folder's FTP password in the secret store.
QString secretKey(Database& db)
{
    // The path is made absolute and cleaned, so "data" and "./data" opened from one working folder
    // give the same key.
    return QStringLiteral("ftppass:") + QDir::cleanPath(QFileInfo(db.dbpad).absoluteFilePath());
}

}  // namespace

QString ftpPassMarker()
{
    // A control character cannot be typed into the password box, so no readable password
    // from older data is ever mistaken for the marker.
    return QStringLiteral("\x01protected");
}


QString ftpPassword(Database& db)
{
    const int rec = db.programRecNo();
    if (rec == 0)
        return {};
    const QString stored = db.initfile().row(rec).str(QStringLiteral("ftppass"));
    if (stored.trimmed() != ftpPassMarker())
        return stored.trimmed();  // readable value from older data
    SecretStore* store = secrets(db);
    if (!store)
        return {};
    return store->read(secretKey(db)).value_or(QString()).trimmed();
}

bool storeFtpPassword(Database& db, const QString& password)
{
    const int rec = db.programRecNo();
    if (rec == 0)
        return false;
    dbf::Table& t = db.initfile();
    SecretStore* store = secrets(db);
    const QString key = secretKey(db);
    bool ok = true;
    QString field;
    if (password.isEmpty()) {
        // An empty password needs no store to succeed: `field` stays empty and `ok` stays true.
        if (store)
            store->remove(key);
    } else if (store && store->write(key, password)) {
        field = ftpPassMarker();
    } else {
        ok = false;
    }
    // Written on failure too, so a readable value left in the row is cleared even when the store
    // refused the new password.
    t.setValues(rec, {{t.fieldIndex(QStringLiteral("ftppass")), field}});
    return ok;
}

bool ftpRequireTls(Database& db)
{
    dbf::Table& t = db.initfile();
    const int rec = db.programRecNo();
    return rec != 0 && t.hasField(QStringLiteral("ftptls")) && t.row(rec).integer(QStringLiteral("ftptls")) == 1;
}

bool setFtpRequireTls(Database& db, bool on)
{
    dbf::Table& t = db.initfile();
    const int rec = db.programRecNo();
    if (rec == 0 || !t.hasField(QStringLiteral("ftptls")))
        return false;
    t.setValues(rec, {{t.fieldIndex(QStringLiteral("ftptls")), on ? 1 : 0}});
    return true;
}

FtpAccount ftpAccount(Database& db)
{
    FtpAccount a;
    const int rec = db.programRecNo();
    if (rec == 0)
        return a;
    const dbf::Row row = db.initfile().row(rec);
    a.host = row.str(QStringLiteral("ftpserver")).trimmed();
    a.user = row.str(QStringLiteral("ftpuser")).trimmed();
    a.password = ftpPassword(db);
    a.port = row.integer(QStringLiteral("ftpport"));
    a.passive = row.integer(QStringLiteral("ftppassive")) == 1;
    a.requireTls = ftpRequireTls(db);
    return a;
}
