#pragma once
// The FTP transfer procedures and the connection test.
//
// ftpuphtml sends the files of db.aBestanden into the remote folder db.updir; ftpdownftp
// fetches the files of db.updir that match db.listpat into the data folder's "ftp" folder and,
// with db.delfile 1, deletes the fetched "*.out" files on the server. Both take the account from
// the program-wide row of `initfile`, show their progress, report each failure themselves and
// tell the caller how they ended.
//
// The account, its password and the procedures' outside services (FtpServices) are in
// data/ftpaccount.h.

#include "data/ftpaccount.h"

#include <QString>
#include <QStringList>

class Database;

struct FtpResult {
    bool ok = false;     // the procedure ran to its end ("Done")
    QStringList files;   // upload: the remote names sent; download: the local paths fetched
};

// `ftpdir` of the program-wide row, trimmed: the remote folder of pages, pictures and league zip
// files. Empty without a program-wide row.
QString ftpdir(Database& db);

FtpResult ftpuphtml(Database& db);
FtpResult ftpdownftp(Database& db);

// The "Test" button of the FTP settings: connects with the stored account and says whether that
// worked ("Connection successfull..." or "Unable to make a connection.").
bool ftpConnectionTest(Database& db);
