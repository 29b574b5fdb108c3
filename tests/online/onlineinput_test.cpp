// The files written for the results-input page, its settings file and the page password.
#include "online/onlineinput.h"

#include "onlinesupport.h"
#include "platform/secretstore.h"
#include "data/ftpaccount.h"

#include <QTemporaryDir>

using namespace onlinetest;
namespace oi = onlineinput;

namespace {

// The last line feed is cut off first, so that split() gives no empty part at the end; each part
// must then still end in CR, which catches a lone line feed. Two lines a and b, each with CR LF,
// give the list a, b.
QStringList crlfLines(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QByteArray b = bytes;
    b.chop(1);
    const QList<QByteArray> parts = b.split('\n');
    QStringList out;
    for (const QByteArray& p : parts) {
        EXPECT_TRUE(p.endsWith('\r')) << p.constData();
        out << cp1252::decode(p.left(p.size() - 1));
    }
    return out;
}

// The record number picks the kind: the test below finds record 1 as $doelpunt and record 7 as
// $variabel1.
void setKindName(Database& db, int rec, const QString& name)
{
    dbf::Table& k = db.table(QStringLiteral("srtdet"));
    k.setValue(rec, k.fieldIndex(QStringLiteral("srtoms")), name);
}

}  // namespace

TEST(SettingsPhp, FortyNineLinesThatPhpReadsBackUnchanged)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    // An apostrophe and a backslash both need escaping in a single-quoted PHP string, and é is one
    // byte in Windows-1252 but two in UTF-8.
    setKindName(t.db, 1, QStringLiteral("Doelpunt 't \\ mooi é"));
    setKindName(t.db, 7, QString());  // G unnamed
    oi::UploadOptions o;
    o.datum = true;
    o.scheids = true;
    o.scheidsMode = oi::kBoth;
    o.verslag = true;
    o.rust = true;
    o.doelpunten = true;
    o.spelerMode = oi::kFromList;
    const QByteArray hash = oi::pageHash(QStringLiteral("geheim wachtwoord"));
    // The prefix of a bcrypt hash with cost 10, a form that PHP's password_verify() takes. The
    // hash includes a salt, so the test keeps this one and expects the very same text in the file.
    ASSERT_TRUE(hash.startsWith("$2y$10$")) << hash.constData();
    const QByteArray bytes = oi::settingsPhp(t.db, o, hash);
    EXPECT_FALSE(bytes.contains("\n\n"));
    const QStringList lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[0], QStringLiteral("<?php"));
    EXPECT_EQ(lines[1], QStringLiteral("$doelpunt = 'Doelpunt \\'t \\\\ mooi é';"));
    EXPECT_EQ(lines[7], QStringLiteral("$variabel1 = '';"));
    EXPECT_EQ(lines[9], QString());
    const QStringList switches{"$setsoort = 1;",    "$setdatum = 1;",  "$settijd = 0;",
                               "$setscheids1 = 1;", "$setscheids2 = 2;", "$setverslag = 1;",
                               "$setruststand = 1;", "$setdoel = 1;",   "$setspeler = 0;"};
    for (int i = 0; i < switches.size(); ++i)
        EXPECT_EQ(lines[10 + i], switches[i]);
    EXPECT_EQ(lines[19], QStringLiteral("$beveiligen = '") + QString::fromLatin1(hash) + QStringLiteral("';"));
    EXPECT_EQ(lines[20], QStringLiteral("$md5hash = 1;"));
    EXPECT_EQ(lines[22], QStringLiteral("$title = 'Results input';"));
    EXPECT_EQ(lines[33], QStringLiteral("$datetype = 'dd-mm-yyyy';"));
    EXPECT_EQ(lines[46], QStringLiteral("$players = 'Players';"));
    EXPECT_EQ(lines[47], QString());
    EXPECT_EQ(lines[48], QStringLiteral("?>"));
    // The kind name is stored as Windows-1252 bytes.
    EXPECT_TRUE(bytes.contains("mooi \xE9'"));

    // PHP reads every value back as the program meant it, and the hash checks the password.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.php"));
    writeAll(path, bytes);
    QByteArray out;
    ASSERT_EQ(runPhp({QStringLiteral("-l"), path}, &out), 0) << out.constData();
    // bin2hex() carries the name through the process output as plain hex digits, so the comparison
    // with the encoded original is byte for byte. geheim alone, just the start of the password,
    // must be refused.
    ASSERT_EQ(runPhp({QStringLiteral("-r"),
                      QStringLiteral("include $argv[1]; echo bin2hex($doelpunt), '|', "
                                     "password_verify('geheim wachtwoord', $beveiligen) ? 'yes' : 'no', '|', "
                                     "password_verify('geheim', $beveiligen) ? 'yes' : 'no', '|', "
                                     "$variabel1 === '' ? 'empty' : 'set', '|', $setscheids2;"),
                      path},
                     &out),
              0)
        << out.constData();
    EXPECT_EQ(out, cp1252::encode(QStringLiteral("Doelpunt 't \\ mooi é")).toHex() + "|yes|no|empty|2");
}

TEST(InputKvl, OffersTheMatchesWithoutAResultInLoopOrder)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    // halfdubbel 3 lets every ordered pair meet twice, so three teams give 3 * 2 * 2 = 12 matches.
    // The bar in the second name is taken out, which leaves two blanks side by side.
    const int id = testdb::createLeague(t.db, QStringLiteral("Hoofdklasse A"),
                                        {QStringLiteral("Ajax"), QStringLiteral("Go Ahead | Eagles"), QStringLiteral("PSV")},
                                        false, {{QStringLiteral("halfdubbel"), 3}});
    testdb::openLeague(t.db, id);
    storeScore(t.db, 1, 2, 1, 2, 1);
    // Only one of the two fields filled: not offered either.
    t.db.sfile().setValue(3, t.db.sfile().fieldIndex(QStringLiteral("T53")), QStringLiteral("1"));
    // In the second part an opponent's number is raised by 25: Ajax is 26, the second team 27, PSV
    // 28. T53 is the first column for 27, as 2 * 27 - 1 = 53, so 3 against 27 drops out along with
    // 1 against 2, leaving 10 of the 12.
    const QString n = QString::number(id);
    const QString lead = n + QStringLiteral("|Hoofdklasse A|");
    const QString expected = QStringList{
        lead + "1|Ajax|3|PSV|",
        lead + "1|Ajax|27|Go Ahead  Eagles|",
        lead + "1|Ajax|28|PSV|",
        lead + "2|Go Ahead  Eagles|1|Ajax|",
        lead + "2|Go Ahead  Eagles|3|PSV|",
        lead + "2|Go Ahead  Eagles|26|Ajax|",
        lead + "2|Go Ahead  Eagles|28|PSV|",
        lead + "3|PSV|1|Ajax|",
        lead + "3|PSV|2|Go Ahead  Eagles|",
        lead + "3|PSV|26|Ajax|",
    }.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    oi::UploadOptions o;
    const QList<oi::League> leagues = oi::chosenLeagues(t.db, o, {}, t.db.competities().recNo());
    ASSERT_EQ(leagues.size(), 1);
    EXPECT_EQ(cp1252::decode(oi::inputKvl(t.db, o, leagues)), expected);
    // The current league is open again.
    EXPECT_EQ(t.db.sfile().recCount(), 3);
    EXPECT_EQ(t.db.nAantalTeams, 3);

    // With one meeting per pair only the first part; with "My teams only" and no own team nothing.
    ASSERT_TRUE(t.db.goLeagueRow(id));
    // Relies on goLeagueRow() having put the table on this league's row. Of the six matches of the
    // first part, 1 against 2 has its result, which leaves the five counted below.
    t.db.initfile().setValue(t.db.initfile().recNo(), t.db.initfile().fieldIndex(QStringLiteral("halfdubbel")), 1);
    const QString first = cp1252::decode(oi::inputKvl(t.db, o, leagues));
    EXPECT_EQ(first.count(QStringLiteral("\r\n")), 5);
    EXPECT_FALSE(first.contains(QStringLiteral("|26|")));
    o.mijnTeams = true;
    EXPECT_TRUE(oi::inputKvl(t.db, o, leagues).isEmpty());
    t.db.sfile().setValue(3, t.db.sfile().fieldIndex(QStringLiteral("myteam")), 1);
    // PSV, record 3, is now an own team, and it counts at home and away: 1-3, 2-3, 3-1 and 3-2
    // remain, while 2-1 goes.
    const QStringList own{lead + "1|Ajax|3|PSV|", lead + "2|Go Ahead  Eagles|3|PSV|", lead + "3|PSV|1|Ajax|",
                          lead + "3|PSV|2|Go Ahead  Eagles|"};
    EXPECT_EQ(cp1252::decode(oi::inputKvl(t.db, o, leagues)), own.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST(InputKvl, LeagueChoiceBySelectionWordsAndFreeSelection)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    const int a = testdb::createLeague(t.db, QStringLiteral("Eredivisie 2023"), {QStringLiteral("A"), QStringLiteral("B")});
    const int b = testdb::createLeague(t.db, QStringLiteral("Eerste divisie 2023"), {QStringLiteral("A"), QStringLiteral("B")});
    const int c = testdb::createLeague(t.db, QStringLiteral("Eredivisie 2024"), {QStringLiteral("A"), QStringLiteral("B")});
    auto ids = [&](const oi::UploadOptions& o, const QStringList& free = {}) {
        QList<int> out;
        // The last argument, 2, is the record of the current league, so the default choice gives
        // b, the second league made.
        for (const oi::League& l : oi::chosenLeagues(t.db, o, free, 2))
            out << l.nId;
        return out;
    };
    oi::UploadOptions o;
    EXPECT_EQ(ids(o), (QList<int>{b}));
    o.keuze = oi::kAllLeagues;
    EXPECT_EQ(ids(o), (QList<int>{a, b, c}));
    o.keuze = oi::kSelection;
    // Upper case and extra blanks do not matter. At first both words have to occur, which leaves
    // c; with enOf 2 one is enough, so a joins through Eredivisie, while Eerste divisie 2023 holds
    // neither.
    o.woorden = QStringLiteral("  EREDIVISIE  2024 ");
    EXPECT_EQ(ids(o), (QList<int>{c}));
    o.enOf = 2;
    EXPECT_EQ(ids(o), (QList<int>{a, c}));
    o.woorden.clear();
    EXPECT_TRUE(ids(o).isEmpty());
    o.keuze = oi::kFreeSelection;
    // The result follows the league list, not the order of the selection: c, a goes in and a, c
    // comes out.
    EXPECT_EQ(ids(o, QStringList{QString::number(c), QString::number(a)}), (QList<int>{a, c}));
}

TEST(Lists, NamesLoseTheCharactersThatWouldBreakALine)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    t.db.table(QStringLiteral("arbiters")).append({{QStringLiteral("naam"), QStringLiteral("Kuipers|Björn")}});
    t.db.table(QStringLiteral("spelers"))
        .append({{QStringLiteral("naam"), QStringLiteral("Jan\r\nKlaas")}, {QStringLiteral("club"), QStringLiteral("Ajax")},
                 {QStringLiteral("actief"), 1}});
    t.db.table(QStringLiteral("spelers"))
        .append({{QStringLiteral("naam"), QStringLiteral("Oud")}, {QStringLiteral("club"), QStringLiteral("PSV")},
                 {QStringLiteral("actief"), 0}});
    // With the bar left in, the name would read as two fields. \xF6 is ö in Windows-1252, and the
    // r after it is no hex digit, so the escape ends there.
    EXPECT_EQ(oi::refereesKvl(t.db), QByteArray("KuipersBj\xF6rn|\r\n"));
    // The line break inside the name is removed, as it would split the entry in two, and Oud is
    // missing because actief is 0.
    EXPECT_EQ(oi::playersKvl(t.db), QByteArray("JanKlaas|Ajax|\r\n"));
}

TEST(FtpupIni, RoundTripWithThePasswordInTheStore)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    QTemporaryDir secretsDir;
    FileSecretStore secrets(secretsDir.path());
    FtpServices services;
    services.secrets = &secrets;
    t.db.ftp = &services;

    oi::UploadOptions o;
    o.keuze = oi::kSelection;
    o.woorden = QStringLiteral("Eredivisie 2024");
    o.scheidsMode = oi::kManually;
    o.spelerMode = oi::kBoth;
    o.tijd = true;
    o.mijnTeams = true;
    o.rust = true;
    o.enOf = 2;
    // Fills passwordLine with what stands for the password in the file, so it has to run before
    // writeFtpup().
    ASSERT_TRUE(oi::storePagePassword(t.db, QStringLiteral("p@ss wørd"), &o.passwordLine));
    const QString path = oi::ftpupPath(t.db);
    ASSERT_TRUE(oi::writeFtpup(path, o));
    const QByteArray bytes = readAll(path);
    EXPECT_FALSE(bytes.contains("p@ss"));
    EXPECT_EQ(bytes.count("\r\n"), 14);
    EXPECT_TRUE(bytes.startsWith("3\r\nEredivisie 2024\r\n2\r\n3\r\n0\r\n1\r\n0\r\n0\r\n0\r\n1\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n1\r\n1\r\n2\r\n"));

    const oi::UploadOptions back = oi::readFtpup(path);
    EXPECT_EQ(back.keuze, oi::kSelection);
    EXPECT_EQ(back.woorden, o.woorden);
    EXPECT_EQ(back.scheidsMode, oi::kManually);
    EXPECT_EQ(back.spelerMode, oi::kBoth);
    EXPECT_TRUE(back.tijd && back.mijnTeams && back.rust);
    EXPECT_FALSE(back.datum || back.scheids || back.verslag || back.doelpunten);
    EXPECT_EQ(back.enOf, 2);
    EXPECT_EQ(oi::pagePassword(t.db, back.passwordLine), QStringLiteral("p@ss wørd"));
    // An older file with the password in clear is still read.
    EXPECT_EQ(oi::pagePassword(t.db, QStringLiteral("oud")), QStringLiteral("oud"));
    // Without the file: the defaults.
    const oi::UploadOptions none = oi::readFtpup(path + QStringLiteral(".missing"));
    EXPECT_EQ(none.keuze, oi::kCurrentLeague);
    EXPECT_EQ(none.scheidsMode, oi::kFromList);
    EXPECT_EQ(none.enOf, 1);
    // services and secrets are destroyed before t, so the pointer is taken back first.
    t.db.ftp = nullptr;
}
