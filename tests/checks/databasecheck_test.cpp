// The database check: its findings over a league and person tables with faults planted, and
// its options file.
#include "checksfixture.h"

#include "base/globalsettings.h"
#include "data/databasecheck.h"
#include "data/tabledefs.h"

using namespace dbcheck;

namespace {

using Findings = QList<QStringList>;

// Plants faults in a temporary database, runs a check on it and compares the rows the check leaves
// in its result cursor. Each row is read as three texts: the match, team or person concerned, the
// value at fault, and the reason. The fixtures fill the league, match, event and person tables; a
// league must be created and opened before its teams can be set or checked. Most comparisons cover
// the whole list in order, so a surplus finding fails a test just as a lacking one does.
Findings findings(Database& db)
{
    Findings out;
    dbf::Table& c = db.table(QString::fromLatin1(kCursorName));
    for (int rec : c.records())
        out << QStringList{c.row(rec).str(0), c.row(rec).str(1), c.row(rec).str(2)};
    return out;
}

// Puts each finding on its own line, so that a failed comparison shows the whole list.
std::string show(const Findings& f)
{
    std::string s;
    for (const QStringList& l : f)
        s += "\n  " + l.join(QStringLiteral(" | ")).toStdString();
    return s;
}

// Starts from the defaults, where every option is on, so a test names only what differs:
// with({{MyTeamsOnly, false}}) leaves all other checks running. The options are taken by value, so
// the caller's set stays as it was.
Options with(std::initializer_list<std::pair<Option, bool>> changes, Options o = Options::defaults())
{
    for (const auto& [opt, on] : changes)
        o.set(opt, on);
    return o;
}

// Each test gets its own temporary database; db is a shorthand for the one inside t.
class CheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        db.dateFormat = QStringLiteral("dd/MM/yyyy");
    }

    // Sets a team's fields in the open team table.
    void team(int rec, const tabledefs::Values& values)
    {
        // The record number is the team number. A home team's record holds its match against
        // opponent n in T(2n-1) and T(2n), with the half-time score in the same names plus R: for
        // record 3, T7 and T8 are the score against team 4. The record must be current before
        // replace writes to it.
        db.sfile().go(rec);
        db.sfile().replace(values);
    }
    void detail(int league, int t1, int t2, const tabledefs::Values& values = {})
    {
        // The three key fields tie the row to one match, home team first; without further values
        // the row exists but has no date, referee or report.
        tabledefs::Values row{{"competitie", league}, {"team1", t1}, {"team2", t2}};
        db.details().append(row + values);
    }
    // The side is 1 for the home team and 2 for the away team. Kinds A and F count as goals for
    // that side, B counts for the other one.
    void event(int league, int t1, int t2, const char* kind, int side, const QString& player, int minute = 10)
    {
        db.dreg().append({{"competitie", league}, {"team1", t1}, {"team2", t2}, {"soort", QString::fromLatin1(kind)},
                          {"thuisuit", side}, {"speler", player}, {"minuut", minute}});
    }
    QString data(const QString& rel) const { return QDir(db.dbpad).filePath(rel); }

    testdb::TestDb t;
    Database& db = t.db;
};

// A league of four teams with a fault of each kind, and another league that must not count.
class LeagueCheckTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        // This league is made first and never opened; the checks must pass over its rows although
        // its team numbers also occur in the open league.
        const int other = testdb::createLeague(db, "Other", {"Ajax", "PSV"});
        id = testdb::createLeague(db, "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"});
        testdb::openLeague(db, id);
        // The match below spells this referee in small letters and still gives no finding, so
        // names are compared without regard to case.
        db.table("arbiters").append({{"naam", "Kuipers"}});
        db.table("spelers").append({{"club", "Ajax"}, {"naam", "Tadic"}, {"actief", 1}});
        db.table("spelers").append({{"club", "PSV"}, {"naam", "De Jong"}, {"actief", 1}});

        // Ajax - PSV: complete, its goals right (an own goal of PSV at minute 0 counts for Ajax).
        team(1, {{"T3", "2"}, {"T4", "1"}, {"T3R", "1"}, {"T4R", "0"}});
        detail(id, 1, 2, {{"datum", QDate(2024, 3, 1)}, {"scheids", "kuipers"}, {"tekst", "Good match"}});
        event(id, 1, 2, "A", 1, "Tadic");
        event(id, 1, 2, "B", 2, "Unknown Man", 0);
        // The blank after the kind and the small letters in the name must not matter: this is
        // PSV's one goal, by a known player.
        event(id, 1, 2, "A ", 2, "de jong");
        // PSV - Ajax: no half-time score, an empty detail row, no events.
        team(2, {{"T1", "3"}, {"T2", "3"}});
        // The empty row gives findings for date, referee and report, and the 3-3 without events
        // gives one goal finding for each side.
        detail(id, 2, 1);
        // Feyenoord - AZ: played, without a detail row.
        team(3, {{"T7", "1"}, {"T8", "0"}, {"T7R", "0"}, {"T8R", "0"}});
        // One home goal agrees with 1-0, and Tadic is known although he plays for neither team.
        // The absent detail row leads to findings for date and referee, but to none for the match
        // report.
        event(id, 3, 4, "A", 1, "Tadic");
        // AZ - Feyenoord: an unknown referee, one away goal short.
        team(4, {{"T5", "2"}, {"T6", "2"}, {"T5R", "1"}, {"T6R", "1"}});
        detail(id, 4, 3, {{"datum", QDate(2024, 4, 1)}, {"scheids", "Nobody"}, {"tekst", "x"}});
        event(id, 4, 3, "A", 1, "Tadic");
        event(id, 4, 3, "F", 1, "Tadic");
        // Home has A and F, two goals for a score of 2; away has only this one for a score of 2,
        // hence the finding "1 / 2".
        event(id, 4, 3, "F", 2, "De Jong");
        // Ajax - Feyenoord: not played; only its events are looked at.
        detail(id, 1, 3);
        // The unknown player is reported even without a score, while the blank date and referee of
        // this match are not.
        event(id, 1, 3, "C", 1, "Ghost");
        // The other league's rows under the same team numbers.
        detail(other, 2, 1);
        // Phantom is in no person table, so he would show up as unknown if the check read beyond
        // the open league.
        event(other, 1, 2, "A", 1, "Phantom");

        // Logos: Ajax found by its name, PSV none, Feyenoord's stored path gone, AZ's stored path there.
        writeFile(data("teams/Ajax.png"), "png");
        writeFile(data("logos/az.gif"), "gif");
        // A stored path without a file gives the same reason as no logo at all, but the finding
        // carries the path.
        team(3, {{"logo", "C:\\logos\\feyenoord.png"}});
        team(4, {{"logo", data("logos/az.gif")}});
    }
    int id = 0;
};

TEST_F(LeagueCheckTest, EveryPlantedFaultIsFoundInTheListsOrder)
{
    // Everything ticked (as when controle.ini is missing) compares the goals of own teams only.
    checkLeague(db, Options::defaults());
    for (const QStringList& line : findings(db))
        EXPECT_NE(line[2], QStringLiteral("Goals do not match result"));
    // The second run must replace the findings of the first, or the exact comparison below would
    // see them twice.
    checkLeague(db, with({{MyTeamsOnly, false}}));
    // The order goes by the first column without regard to case, which puts AZ after Ajax. Within
    // one match the blank values come before "0 / 3".
    const Findings expected = {
        {"Ajax - Feyenoord", "Ghost", "Player unknown"},
        {"Ajax - PSV", "Unknown Man", "Player unknown"},
        {"AZ - Feyenoord", "1 / 2", "Goals do not match result"},
        {"AZ - Feyenoord", "Nobody", "Referee unknown"},
        {"Feyenoord", "C:\\logos\\feyenoord.png", "Logo not filled"},
        {"Feyenoord - AZ", "", "Date not filled"},
        {"Feyenoord - AZ", "", "Referee not filled"},
        {"PSV", "", "Logo not filled"},
        {"PSV - Ajax", "", "Halftime not filled"},
        {"PSV - Ajax", "", "Date not filled"},
        {"PSV - Ajax", "", "Referee not filled"},
        {"PSV - Ajax", "", "Matchreport not filled"},
        {"PSV - Ajax", "0 / 3", "Goals do not match result"},
        {"PSV - Ajax", "0 / 3", "Goals do not match result"},
    };
    EXPECT_EQ(findings(db), expected) << show(findings(db));
    // The check changes nothing and leaves initfile on its program-wide row.
    EXPECT_EQ(db.initfile().integer(QStringLiteral("competitie")), 0);
    EXPECT_EQ(db.sfile().recCount(), 4);
}

TEST_F(LeagueCheckTest, OptionsDecideWhichFindingsAreMade)
{
    // Each finding in includes must be present, and no finding may carry a reason from
    // absentReasons; other findings are allowed.
    struct Case {
        const char* what;
        Options options;
        Findings includes;
        QStringList absentReasons;
    };
    const Case cases[] = {
        {"a blank referee is an unknown one while 'filled' is off",
         with({{RefereeFilled, false}, {MyTeamsOnly, false}}),
         {{"PSV - Ajax", "", "Referee unknown"}},
         {"Referee not filled"}},
        {"no own team: no goal findings with 'My Teams only'", Options::defaults(), {}, {"Goals do not match result"}},
        {"nothing ticked: nothing found", Options{}, {}, {"Player unknown", "Logo not filled", "Date not filled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkLeague(db, c.options);
        const Findings f = findings(db);
        for (const QStringList& line : c.includes)
            EXPECT_TRUE(f.contains(line)) << line.join(" | ").toStdString() << show(f);
        for (const QStringList& line : f)
            EXPECT_FALSE(c.absentReasons.contains(line[2])) << show(f);
        // Only the case with nothing ticked has no includes and three absent reasons, and there
        // the list must be entirely empty.
        if (c.includes.isEmpty() && c.absentReasons.size() == 3) {
            EXPECT_TRUE(f.isEmpty()) << show(f);
        }
    }

    // With Feyenoord an own team only its side of AZ - Feyenoord is compared.
    team(3, {{"myteam", 1}});
    checkLeague(db, with({{MyTeamsOnly, true}}));
    int goalFindings = 0;
    for (const QStringList& line : findings(db))
        goalFindings += line[2] == QLatin1String("Goals do not match result");
    // Three goal findings exist when all teams are compared. PSV - Ajax accounts for two and drops
    // out, and Feyenoord's own home match is right, so one remains.
    EXPECT_EQ(goalFindings, 1);
    EXPECT_TRUE(findings(db).contains(QStringList{"AZ - Feyenoord", "1 / 2", "Goals do not match result"}));
}

TEST_F(CheckTest, HalfPointsSecondPartLabelsAndCutTexts)
{
    const QString home = QStringLiteral("A").repeated(30), away = QStringLiteral("B").repeated(30);
    const int id = testdb::createLeague(db, "Half", {"Home", "Away"}, false, {{"halfdubbel", 3}, {"uitslagen", 2}});
    testdb::openLeague(db, id);
    // In the second part the opponent's number is raised by 25: team 2 becomes 27, whose fields
    // are T53 and T54. This gives a first part of 4,5-0 and a second part of 1-1.
    team(1, {{"T3", "4,5"}, {"T4", "0"}, {"T3R", "1"}, {"T4R", "0"}, {"T53", "1"}, {"T54", "1"}});
    detail(id, 1, 2, {{"datum", QDate(2024, 5, 4)}, {"scheids", "Ref"}, {"tekst", "x"}});
    db.table("arbiters").append({{"naam", "Ref"}});
    // Goals without a player's name count for the score and are not reported as unknown players.
    for (int k = 0; k < 4; ++k)
        event(id, 1, 2, "A", 1, QString());
    // Neither team has a logo or is an own team, so the logo check is switched off and the goals
    // of all teams are compared.
    checkLeague(db, with({{LogosFound, false}, {MyTeamsOnly, false}}));
    // The score 4,5 is shown as 5 against the four goals entered. The 1-1 of the second part has
    // no events and gives one finding per side.
    EXPECT_EQ(findings(db), (Findings{{"Home - Away (1)", "4 / 5", "Goals do not match result"},
                                      {"Home - Away (2)", "", "Date not filled"},
                                      {"Home - Away (2)", "", "Referee not filled"},
                                      {"Home - Away (2)", "0 / 1", "Goals do not match result"},
                                      {"Home - Away (2)", "0 / 1", "Goals do not match result"}}))
        << show(findings(db));

    team(1, {{"Team", home}});
    team(2, {{"Team", away}});
    // The label itself is not cut: 30 + 3 + 30 characters and the part mark make 67. The finding
    // below keeps 60, so it loses the mark and the last three letters of the away team.
    EXPECT_EQ(matchLabel(db, 1, 27, 2), home + " - " + away + " (2)");
    checkLeague(db, with({{LogosFound, false}, {GoalsMatchResult, false}}));
    ASSERT_FALSE(findings(db).isEmpty());
    EXPECT_EQ(findings(db).first()[0], (home + " - " + away).left(60));
    EXPECT_EQ(matchLabel(db, 1, 2, 2), home + " - " + away);  // no " (1)" in a full league
}

// A goal finding reads goals entered / goals in the score. Both matches have different scores for
// home and away, so showing the wrong side's numbers would be noticed.
TEST_F(CheckTest, AGoalFindingShowsTheScoreOfItsOwnSide)
{
    const int id = testdb::createLeague(db, "Scores", {"Home", "Away"});
    testdb::openLeague(db, id);
    db.table("arbiters").append({{"naam", "Ref"}});
    // Home - Away 2-1: both home goals entered, the away goal not.
    team(1, {{"T3", "2"}, {"T4", "1"}, {"T3R", "1"}, {"T4R", "0"}});
    detail(id, 1, 2, {{"datum", QDate(2024, 5, 4)}, {"scheids", "Ref"}, {"tekst", "x"}});
    event(id, 1, 2, "A", 1, QString());
    // The same event twice is two goals; equal rows are not taken as one.
    event(id, 1, 2, "A", 1, QString());
    // Away - Home 1-3: the home goal entered, one of the three away goals.
    team(2, {{"T1", "1"}, {"T2", "3"}, {"T1R", "0"}, {"T2R", "2"}});
    detail(id, 2, 1, {{"datum", QDate(2024, 9, 7)}, {"scheids", "Ref"}, {"tekst", "x"}});
    event(id, 2, 1, "A", 1, QString());
    event(id, 2, 1, "A", 2, QString());
    checkLeague(db, with({{LogosFound, false}, {MyTeamsOnly, false}}));
    EXPECT_EQ(findings(db), (Findings{{"Away - Home", "1 / 3", "Goals do not match result"},
                                      {"Home - Away", "0 / 1", "Goals do not match result"}}))
        << show(findings(db));
}

TEST_F(CheckTest, PlayerCheck)
{
    const QString longClub = QStringLiteral("Sportvereniging Lange Naam 192");  // 30 characters
    auto player = [&](const QString& club, const QString& name, int actief, const QString& foto = {}) {
        db.table("spelers").append({{"club", club}, {"naam", name}, {"actief", actief}, {"foto", foto}});
    };
    player("Ajax", "Jan Smit", 1);
    player(longClub, "Jan Smit", 1);
    player("AZ", "jan smit", 1);
    player("", "Piet", 1);
    player("Den/Bosch", "Kees", 1);
    player("PSV", "Lost", 1, "photos\\lost.jpg");
    player("PSV", "Found", 1, data("photos/found.jpg"));
    // Inactive, so this player is left out until the status choice below includes him.
    player("PSV", "Sleeper", 0);
    writeFile(data("teams/Ajax/Jan Smit.jpg"), "jpg");
    writeFile(data("teams/AZ/jan smit.jpg"), "jpg");
    // A player without a club has his photo directly in the teams folder, so Piet is reported for
    // his club only.
    writeFile(data("teams/Piet.jpg"), "jpg");
    writeFile(data("teams/Den/Bosch/Kees.jpg"), "jpg");  // not a name a club can have on Windows
    writeFile(data("photos/found.jpg"), "jpg");
    // A filter of the Persons page does not narrow the check.
    db.table("spelers").setFilter([](const dbf::Row& r) { return r.str("club") == QLatin1String("PSV"); });

    checkPlayers(db, Options::defaults());
    // Of two players with the same name, the later record is reported and names the club of the
    // earlier one. The AZ player in small letters is not taken for the same man, though his photo
    // is found. A stored photo path without a file is "not found", no photo at all is "not
    // filled".
    const Findings expected = {
        {"Jan Smit (" + longClub + ")", "", ("Player also in Ajax")},
        {"Jan Smit (" + longClub + ")", "", "Photo not filled"},
        {"Kees (Den/Bosch)", "", "Photo not filled"},
        {"Lost (PSV)", "photos\\lost.jpg", "Photo not found"},
        {"Piet ()", "", "Team not filled"},
    };
    EXPECT_EQ(findings(db), expected) << show(findings(db));
    // The check saw players outside PSV, and the page's filter must still be in place afterwards.
    EXPECT_TRUE(db.table("spelers").hasFilter());

    // Without options 7 and 8 only the missing club is found; the status choice picks the players.
    checkPlayers(db, with({{PlayerInMoreTeams, false}, {PlayerPhotos, false}}));
    EXPECT_EQ(findings(db), (Findings{{"Piet ()", "", "Team not filled"}})) << show(findings(db));
    Options inactive = Options::defaults();
    inactive.status = Inactive;
    checkPlayers(db, inactive);
    EXPECT_EQ(findings(db), (Findings{{"Sleeper (PSV)", "", "Photo not filled"}})) << show(findings(db));
    inactive.status = Both;
    checkPlayers(db, inactive);
    // The five findings of the active players and the one of Sleeper.
    EXPECT_EQ(findings(db).size(), 6);
    inactive.status = 7;  // not a status: no player is examined
    checkPlayers(db, inactive);
    EXPECT_TRUE(findings(db).isEmpty());

    // "Player also in" with a long club is cut to the column's 40 characters.
    db.table("spelers").clearFilter();
    // This time the long club comes first, so the finding falls on the Ajax player. "Player also
    // in " takes 15 characters, which leaves 25 of the club's 30.
    player(longClub, "Bas", 1);
    player("Ajax", "Bas", 1);
    checkPlayers(db, with({{PlayerPhotos, false}}));
    EXPECT_TRUE(findings(db).contains(QStringList{"Bas (Ajax)", "", ("Player also in " + longClub).left(40)}))
        << show(findings(db));
}

TEST_F(CheckTest, RefereeAndManagerPhotos)
{
    db.table("arbiters").append({{"naam", "Kuipers"}});
    db.table("arbiters").append({{"naam", "Makkelie"}});
    db.table("arbiters").append({{"naam", "Blom"}, {"foto", "c:\\refs\\blom.jpg"}});
    // The file differs from the name in case, also in its extension, and must still be found for
    // Kuipers.
    writeFile(data("referees/kuipers.JPG"), "jpg");
    db.table("trainers").append({{"naam", "Slot"}, {"club", "Feyenoord"}});
    writeFile(data("referees/Slot.jpg"), "jpg");  // the referees' folder is not the managers'

    // With its option off a check returns false; the result tells whether it ran, not whether it
    // found anything.
    EXPECT_FALSE(checkReferees(db, with({{RefereePhotos, false}})));
    EXPECT_FALSE(checkManagers(db, with({{ManagerPhotos, false}})));

    ASSERT_TRUE(checkReferees(db, Options::defaults()));
    EXPECT_EQ(findings(db), (Findings{{"Blom", "c:\\refs\\blom.jpg", "Photo not found"},
                                      {"Makkelie", "", "Photo not filled"}}))
        << show(findings(db));
    ASSERT_TRUE(checkManagers(db, Options::defaults()));
    EXPECT_EQ(findings(db), (Findings{{"Slot", "", "Photo not filled"}}));
    writeFile(data("managers/Slot.jpg"), "jpg");
    ASSERT_TRUE(checkManagers(db, Options::defaults()));
    // Still true from the call above, but now with an empty list: the photo in the managers' own
    // folder settles the finding.
    EXPECT_TRUE(findings(db).isEmpty());
}

TEST_F(CheckTest, OptionsFile)
{
    const QString path = iniPath(db);
    EXPECT_FALSE(QFile::exists(path));
    // A missing file gives the defaults, unlike a file that is there but too short, whose missing
    // lines read as 0.
    const Options d = readIni(path);
    // Options are numbered from 1, so the loop leaves out index 0.
    for (int n = 1; n <= kOptionCount; ++n)
        EXPECT_TRUE(d.on[size_t(n)]) << n;
    EXPECT_EQ(d.status, Active);

    Options o = with({{RefereeKnown, false}, {ManagerPhotos, false}});
    o.status = Both;
    ASSERT_TRUE(writeIni(path, o));
    EXPECT_EQ(readFile(path), QByteArray("1\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n3\r\n"));
    const Options back = readIni(path);
    EXPECT_EQ(back.on, o.on);
    EXPECT_EQ(back.status, Both);

    // Lines that are missing or not numbers read as 0.
    writeFile(path, "1\r\nyes\r\n\r\n2\r\n");
    const Options odd = readIni(path);
    EXPECT_TRUE(odd[DateFilled]);
    EXPECT_FALSE(odd[RefereeFilled]);
    EXPECT_FALSE(odd[RefereeKnown]);
    EXPECT_TRUE(odd[GoalsMatchResult]);
    EXPECT_FALSE(odd[ManagerPhotos]);
    EXPECT_EQ(odd.status, 0);

    // Writing does not create folders; the failure is reported through the return value.
    EXPECT_FALSE(writeIni(t.tmp.filePath(QStringLiteral("missing/folder/controle.ini")), o));
}

}  // namespace
