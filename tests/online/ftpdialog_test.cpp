// The window "FTP up- and download": its settings file at opening and closing, and the
// Download page's list after reading old files.
#include "online/ftpdialog.h"

#include "data/ftpaccount.h"
#include "onlinesupport.h"
#include "platform/secretstore.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace onlinetest;
namespace oi = onlineinput;

TEST(FtpDialog, ClosingKeepsTheChoicesAndThePasswordOnlyInTheStore)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    QTemporaryDir secretsDir;
    FileSecretStore secrets(secretsDir.path());
    FtpServices services;
    services.secrets = &secrets;
    t.db.ftp = &services;
    testdb::createLeague(t.db, QStringLiteral("Lente"), {QStringLiteral("Ajax"), QStringLiteral("PSV")});
    const QString path = oi::ftpupPath(t.db);
    writeAll(path, "2\r\nwoord\r\n2\r\n3\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\noud wachtwoord\r\n0\r\n1\r\n2\r\n");
    {
        FtpDialog dialog(t.db);
        const oi::UploadOptions o = dialog.uploadPage()->options();
        EXPECT_EQ(o.keuze, oi::kAllLeagues);
        EXPECT_EQ(o.woorden, QStringLiteral("woord"));
        EXPECT_EQ(o.scheidsMode, oi::kManually);
        EXPECT_EQ(o.spelerMode, oi::kBoth);
        EXPECT_TRUE(o.datum && o.scheids && o.doelpunten && o.rust);
        EXPECT_EQ(o.enOf, 2);
        EXPECT_EQ(dialog.uploadPage()->password(), QStringLiteral("oud wachtwoord"));
        EXPECT_FALSE(dialog.downloadPage()->findChild<QPushButton*>(QStringLiteral("process"))->isEnabled());
        dialog.reject();
    }
    const QByteArray bytes = readAll(path);
    EXPECT_FALSE(bytes.contains("wachtwoord"));
    EXPECT_TRUE(bytes.startsWith("2\r\nwoord\r\n2\r\n3\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n"));
    EXPECT_EQ(oi::pagePassword(t.db, oi::readFtpup(path).passwordLine), QStringLiteral("oud wachtwoord"));
    // services and secrets are destroyed before t, so the database must not keep the pointer.
    t.db.ftp = nullptr;
}

TEST(FtpDialog, RefusedLinesCannotBeTicked)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    const int id = testdb::createLeague(t.db, QStringLiteral("Lente"), {QStringLiteral("Ajax"), QStringLiteral("PSV")});
    const QString L = QString::number(id);
    const QDir ftp(oi::ftpFolder(t.db));
    // The offer holds one match of league L. kop.out has a result for it and one for 424242, a
    // number that no league here has, so the second row of the list finds no league.
    writeAll(ftp.filePath("input.kvl"), (L + "|Lente|1|Ajax|2|PSV|\r\n").toLatin1());
    writeAll(ftp.filePath("kop.out"), (L + "|1|2|0|0||||||\r\n424242|1|2|0|0||||||\r\n").toLatin1());
    FtpDialog dialog(t.db);
    dialog.downloadPage()->load();
    auto* list = dialog.downloadPage()->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    // An open page: nothing is ticked by itself; the unknown league's box cannot be used.
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(list->item(0, 0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("NIET GEVONDEN!"));
    EXPECT_FALSE(list->item(1, 0)->flags() & Qt::ItemIsEnabled);
    // Reading the files is enough to enable this button, ticked or not; in the test above, with no
    // files, it is disabled.
    EXPECT_TRUE(dialog.downloadPage()->findChild<QPushButton*>(QStringLiteral("process"))->isEnabled());
    EXPECT_FALSE(dialog.downloadPage()->findChild<QPushButton*>(QStringLiteral("download"))->isEnabled());
    dialog.reject();
}
