// Reading, checking and processing the lines entered on the results-input page.
#include "online/onlineresults.h"

#include "online/onlineinput.h"
#include "onlinesupport.h"

#include "base/datetext.h"

using namespace onlinetest;
namespace orr = onlineresults;

namespace {

// Two leagues: L, whole goals, one meeting per pair, four teams, PSV - Ajax 3-1 stored; M, half
// points, three meetings per pair, three teams.
struct Leagues {
    // Must stay ahead of the other members' use: the constructor fills this database, and every
    // later read, check and process call in a test works on it.
    testdb::TestDb t;
    int l = 0;
    int m = 0;
    QString ftp;
    Leagues()
    {
        // The position in the name list is the team number used in the input lines: Ajax 1, PSV 2,
        // Feyenoord 3, AZ 4. With halfdubbel 1 a pair meets once, so opponent codes from 26 up are
        // refused here.
        l = testdb::createLeague(t.db, QStringLiteral("Lente"),
                                 {QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Feyenoord"), QStringLiteral("AZ")},
                                 false, {{QStringLiteral("halfdubbel"), 1}, {QStringLiteral("uitslagen"), 1}});
        // With halfdubbel 3 a second part exists, whose opponents are numbered from 26: 27 is
        // Twente, team 2. With uitslagen 2 scores may end in a half, and the highest accepted
        // score drops from 200 to 9.
        m = testdb::createLeague(t.db, QStringLiteral("Middag"),
                                 {QStringLiteral("Utrecht"), QStringLiteral("Twente"), QStringLiteral("Heracles")}, false,
                                 {{QStringLiteral("halfdubbel"), 3}, {QStringLiteral("uitslagen"), 2}});
        // The league has to be open before the score is stored, because storeScore writes into the
        // results table of the league that is open at that moment.
        testdb::openLeague(t.db, l);
        storeScore(t.db, 2, 1, 1, 3, 1);  // PSV - Ajax 3-1 already stored
        t.db.competities().go(1);
        ftp = onlineinput::ftpFolder(t.db);
        QDir().mkpath(ftp);
    }
    QString L() const { return QString::number(l); }
    QString M() const { return QString::number(m); }
    // Every key of both leagues offered.
    orr::Offer offerAll() const
    {
        // A key is league, home team and opponent code joined by bars. Opponents run to 30 so that
        // second-part codes are offered too, and so are opponents that don't exist: a line such as
        // 1 against 5 in a league of four is then refused for its team number, not for want of an
        // offer.
        orr::Offer o;
        for (int comp : {l, m})
            for (int h = 1; h <= 4; ++h)
                for (int a = 1; a <= 30; ++a)
                    o.keys.insert(QString::number(comp) + '|' + QString::number(h) + '|' + QString::number(a));
        return o;
    }
    // Each call overwrites both files, so one fixture can serve several downloads in a row.
    // Without event lines regels.out is left empty instead of holding a lone line ending. The text
    // is stored as CP1252, which is how names with accents must come in.
    orr::Download read(const QStringList& kop, const QStringList& regels)
    {
        writeAll(QDir(ftp).filePath("kop.out"), cp1252::encode(kop.join("\r\n") + "\r\n"));
        writeAll(QDir(ftp).filePath("regels.out"), cp1252::encode(regels.isEmpty() ? QString() : regels.join("\r\n") + "\r\n"));
        return orr::readFiles(t.db, ftp);
    }
};

// Finds a match by its 1-based line number in kop.out. The check sorts the matches by league name,
// so their index no longer tells which input line they came from. The pointer points into
// d.matches and is valid only while that list is left alone; a line that isn't there gives
// nullptr.
const orr::MatchLine* lineFor(const orr::Download& d, int line)
{
    for (const orr::MatchLine& m : d.matches)
        if (m.line == line)
            return &m;
    return nullptr;
}

}  // namespace

// Each case is one line of kop.out with the code and tick the check must give it. All cases go
// through a single read and a single check, so they share the event list below and must use
// different match keys.
TEST(OnlineCheck, CodesOfATableOfLines)
{
    Leagues f;
    ASSERT_TRUE(f.t.ok);
    const QString L = f.L(), M = f.M();
    struct Case {
        QString kop;
        int code;
        bool ticked;
    };
    // The place in this list is the line number in the file: case i is found back as line i + 1.
    // Codes up to 2 leave a line that can still be ticked by hand; those above 50 refuse it.
    const QList<Case> cases{
        {L + "|1|2|0|0||||||", 0, true},                 // 0-0 without events
        {L + "|2|1|0|0||||||", 1, false},                // result already stored
        {L + "|1|3|2|1||||||", 0, true},                 // events below: a minute-0 penalty counts
        {L + "|1|4|1|0||||||", 2, false},                // a goal without events
        {L + "|3|4|1|1||||||", 2, false},                // the events below have 1-2
        {"999999|1|2|1|0||||||", 51, false},            // no such league
        {L + "|1|5|0|0||||||", 52, false},               // opponent 5 of 4 teams
        {L + "|1|26|0|0||||||", 52, false},              // second part in a league without one
        {L + "|2|2|0|0||||||", 52, false},               // a team against itself
        {L + "|0|2|0|0||||||", 52, false},               // team number 0
        {L + "|3|1|0|0", 52, false},                     // fewer than 11 fields
        {L + "|4|1|0|0|2575|||||", 52, false},           // kick-off is no time
        {L + "|4|2|201|0||||||", 53, false},             // above 200
        {L + "|4|3|1|||||||", 52, false},                // only one score
        {L + "|2|3|a|0||||||", 52, false},               // a score that is no number
        {M + "|2|26|4.5|0||||||", 2, false},             // half-point second part: never equal to a count
        {M + "|2|1|9,5|0||||||", 53, false},             // above 9
        {M + "|2|3|0|0||||||", 52, false},               // not offered (taken out below)
        {M + "|3|2||||||||", 0, true},                    // no result given: nothing to count
    };
    QStringList kop;
    for (const Case& c : cases)
        kop << c.kop;
    // For 1 against 3 the penalty and the lower-case goal give the home side 2, and the own goal
    // of team 1 counts for the other side, so 2-1 agrees with the entered score. For 3 against 4
    // the goals are 1-2, which contradicts the entered 1-1. The card of 1 against 2 leaves that
    // match at 0-0.
    const QStringList regels{
        L + "|1|3|0|F|Tadic|1||0|",   // penalty at minute 0
        L + "|1|3|55|a|Tadic|1||2|",  // lower-case kind
        L + "|1|3|70|B|Bijlow|1||0|", // own goal of the home side: away goal
        L + "|3|4|10|A|Giménez|1||0|",
        L + "|3|4|20|A|Pavlidis|2||0|",
        L + "|3|4|30|A|Pavlidis|2||0|",
        L + "|1|2|40|C|Kudus|2||0|",  // a card: no goal
    };
    // Reading keeps even the line with too few fields; it becomes a match and only the check gives
    // it a code. That is why nothing is in the refused list and the sizes are equal.
    orr::Download d = f.read(kop, regels);
    ASSERT_EQ(d.matches.size(), cases.size());
    EXPECT_TRUE(d.refused.isEmpty());
    orr::Offer offer = f.offerAll();
    // Both teams and the score of this line are fine, so the missing key alone has to produce code
    // 52.
    offer.keys.remove(M + "|2|3");
    orr::check(f.t.db, d, offer);
    for (int i = 0; i < cases.size(); ++i) {
        const orr::MatchLine* m = lineFor(d, i + 1);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->foutje, cases[i].code) << cases[i].kop.toStdString() << " " << m->remark.toStdString();
        EXPECT_EQ(m->verwerk, cases[i].ticked) << cases[i].kop.toStdString();
    }
    const orr::MatchLine* penalty = lineFor(d, 3);
    EXPECT_EQ(penalty->regels, 3);
    EXPECT_EQ(penalty->thuisnaam, QStringLiteral("Ajax"));
    EXPECT_EQ(penalty->uitnaam, QStringLiteral("Feyenoord"));
    // The pair is home goals first, then away goals, and it is counted from the events, not taken
    // from the entered score.
    EXPECT_EQ(orr::goalCount(d.events, penalty->key()), qMakePair(2, 1));
    EXPECT_EQ(lineFor(d, 6)->compnaam, QStringLiteral("NIET GEVONDEN!"));
    // Sorted by league name: Lente, Middag, then the unknown league ("NIET GEVONDEN!").
    EXPECT_EQ(d.matches.first().compnaam, QStringLiteral("Lente"));
    EXPECT_EQ(d.matches.last().compnaam, QStringLiteral("NIET GEVONDEN!"));
    EXPECT_EQ(d.matches[d.matches.size() - 2].compnaam, QStringLiteral("Middag"));
    // The current league is open again.
    EXPECT_EQ(f.t.db.currentLeagueId(), f.l);
    // Four rows are the four teams of the first league; the second has three. This shows that the
    // results table was reopened as well, not just the league number restored.
    EXPECT_EQ(f.t.db.sfile().recCount(), 4);
    // Event kinds get their names; a refused line cannot be ticked.
    EXPECT_EQ(d.events[0].soort2, QStringLiteral("Penalty"));
    for (int i = 0; i < d.matches.size(); ++i)
        if (d.matches[i].foutje > 50)
            EXPECT_FALSE(orr::setTick(d, i, true));
}

// A score of 200 is the highest that passes the range check, so the line isn't stopped with code
// 53 before its events matter. There are 201 events, one more than the score; their minutes run
// from 0 to 89 and start over.
TEST(OnlineCheck, TooManyGoalEvents)
{
    Leagues f;
    QStringList regels;
    for (int i = 0; i < 201; ++i)
        regels << f.L() + "|3|1|" + QString::number(i % 90) + "|A|Speler|1||0|";
    orr::Download d = f.read({f.L() + "|3|1|200|0||||||"}, regels);
    orr::check(f.t.db, d, f.offerAll());
    EXPECT_EQ(d.matches[0].foutje, orr::kTooManyGoals);
}

TEST(OnlineCheck, LinesThatCannotBeReadAreRefusedWhole)
{
    Leagues f;
    const QString longReport = QString(9000, 'x');
    // The first line has a report of 9000 characters and is refused as a whole instead of being
    // cut. In the second the line-break marks are recognised in either case, become a single
    // carriage return, and the one at the end is dropped.
    orr::Download d = f.read({f.L() + "|1|2|0|0|||" + longReport + "|||", f.L() + "|1|3|1|0||||Mooi#R#nweer#r#n|||"},
                             {f.L() + "|1|3|10|Z|Speler|1||0|", f.L() + "|1|3|10|A|Speler|3||0|",
                              f.L() + "|1|3|10|A|Speler|1|0|", f.L() + "|1|3|1000|A|Speler|1||0|",
                              f.L() + "|1|3|10|A|Speler|1||100|", f.L() + "|1|3|10|A|Speler|1||5|"});
    ASSERT_EQ(d.matches.size(), 1);
    EXPECT_EQ(d.matches[0].verslag, QStringLiteral("Mooi\rweer"));
    ASSERT_EQ(d.events.size(), 1);
    EXPECT_EQ(d.events[0].minuutbles, 5);
    // One match line for its long report, and five event lines: an unknown kind Z, a team 3, a
    // missing field, minute 1000 and 100 extra minutes. Only the last event line, with 5 extra
    // minutes, is kept.
    EXPECT_EQ(d.refused.size(), 6);
    EXPECT_EQ(d.refused[0].file, QStringLiteral("kop.out"));
}

TEST(OnlineCheck, DuplicateKeysAndOpenPagesAreNeverTickedByThemselves)
{
    Leagues f;
    // The first two lines have the same key and share one goal event. The third is a plain 0-0 for
    // another match, which shows that the duplicates don't keep other lines from being ticked.
    orr::Download d = f.read({f.L() + "|3|1|0|0||||||", f.L() + "|3|1|1|0||||||", f.L() + "|4|1|0|0||||||"},
                             {f.L() + "|3|1|10|A|Speler|1||0|"});
    orr::check(f.t.db, d, f.offerAll());
    // 0-0 and 1-0 with one goal event: the second line adds up, the first does not.
    EXPECT_EQ(d.matches[0].foutje, 2);
    EXPECT_EQ(d.matches[1].foutje, 0);
    EXPECT_TRUE(d.matches[0].duplicate && d.matches[1].duplicate);
    EXPECT_FALSE(d.matches[1].verwerk);
    EXPECT_TRUE(d.matches[2].verwerk);
    EXPECT_TRUE(orr::setTick(d, 0, true));
    // Ticking one line of a duplicate pair unticks its twin, so a match can't be processed twice
    // with different scores. Marking all keeps to that as well: of the pair only the second line
    // ends up ticked.
    EXPECT_TRUE(orr::setTick(d, 1, true));
    EXPECT_FALSE(d.matches[0].verwerk);
    orr::markAll(d, true);
    EXPECT_FALSE(d.matches[0].verwerk);
    EXPECT_TRUE(d.matches[1].verwerk && d.matches[2].verwerk);

    orr::Download open = f.read({f.L() + "|4|1|0|0||||||"}, {});
    // The flag is set by hand after reading and must be there before the check, which decides on
    // the ticks. The same line was ticked above; here it keeps code 0 but waits for the user.
    open.openPage = true;
    orr::check(f.t.db, open, f.offerAll());
    EXPECT_EQ(open.matches[0].foutje, 0);
    EXPECT_FALSE(open.matches[0].verwerk);
}

// Both matches are 1-0 with one home goal, so their scores agree with their events and the player
// name makes the difference. The list holds the name in lower case while the event has a capital,
// so the comparison has to ignore case, also in a name with an accent.
TEST(OnlineCheck, FromListOnlyRefusesAnUnlistedPlayer)
{
    Leagues f;
    orr::Download d = f.read({f.L() + "|3|1|1|0||||||", f.L() + "|4|1|1|0||||||"},
                             {f.L() + "|3|1|10|A|Suárez|1||0|", f.L() + "|4|1|10|A|Nobody|1||0|"});
    orr::Offer offer = f.offerAll();
    offer.playersFromList = true;
    offer.players.insert(QStringLiteral("suárez"));
    orr::check(f.t.db, d, offer);
    EXPECT_EQ(d.matches[0].foutje, 0);
    EXPECT_EQ(d.matches[1].foutje, 52);
}

TEST(OnlineRead, ScoresAndDates)
{
    testdb::TestDb t;
    EXPECT_EQ(orr::readScore(QStringLiteral("4.5"))->value, 4.5);
    // A minus sign is dropped. An empty text is a valid reading with no score given, whereas text
    // that is no plain number, such as 1e3, gives no reading at all.
    EXPECT_EQ(orr::readScore(QStringLiteral("-3"))->value, 3);
    EXPECT_FALSE(orr::readScore(QStringLiteral(""))->given);
    EXPECT_FALSE(orr::readScore(QStringLiteral("1e3")));
    EXPECT_EQ(orr::readDate(t.db, QStringLiteral("2024-03-07")), QDate(2024, 3, 7));
    // For a day that doesn't exist the expected value is whatever datetext::parse makes of the
    // same text, so both must keep treating it alike.
    EXPECT_EQ(orr::readDate(t.db, QStringLiteral("2024-02-30")), datetext::parse(t.db, QStringLiteral("2024-02-30")));
    EXPECT_FALSE(orr::readDate(t.db, QStringLiteral("gisteren")).isValid());
    // In a league with half points only an exact half survives; anything else goes to the nearest
    // whole number. So 4.3 becomes 4 and 4.7 becomes 5, although 4.5 is closer to both. With whole
    // goals 2.5 is rounded up to 3.
    EXPECT_EQ(orr::storedValue(4.3, 2), 4.0);
    EXPECT_EQ(orr::storedValue(4.7, 2), 5.0);
    EXPECT_EQ(orr::storedValue(4.5, 2), 4.5);
    EXPECT_EQ(orr::storedValue(2.5, 1), 3.0);
}

TEST(OnlineProcess, WritesResultsDetailsAndEventsOfTheTickedLines)
{
    Leagues f;
    ScriptedPrompter& p = f.t.prompter;
    // A details row of 1 v 3 exists with a referee and a kick-off; 3 v 4 has none.
    dbf::Table& details = f.t.db.details();
    const QString key13 = tabledefs::matchKey(f.l, 1, 3);
    int rec13 = details.find(QStringLiteral("detidx"), key13);
    // A find result of 0 or less means there is no row yet, so the test works whether or not the
    // fixture already made one.
    if (rec13 <= 0)
        rec13 = details.append({{"competitie", f.l}, {"team1", 1}, {"team2", 3}});
    details.setValues(rec13, {{details.fieldIndex("scheids"), QStringLiteral("Makkelie")},
                              {details.fieldIndex("aanvang"), QStringLiteral("1430")},
                              {details.fieldIndex("speelronde"), 7}});
    for (int r : details.recordsWithKeyPrefix(QStringLiteral("detidx"), tabledefs::matchKey(f.l, 3, 4)))
        details.deleteRecord(r);
    // 2 v 1 has a stored result and one old event.
    f.t.db.dreg().append({{"competitie", f.l}, {"team1", 2}, {"team2", 1}, {"minuut", 5}, {"soort", "A"},
                          {"speler", "Oud"}, {"thuisuit", 1}});

    // The fields after the scores are kick-off, date, referee, report and the two half-time
    // scores. Fields left empty must not wipe what the details row already holds, which the first
    // line tests.
    orr::Download d = f.read(
        {f.L() + "|1|3|2|1|||||1|0",                                      // keeps referee and kick-off
         f.L() + "|3|4|1|2|2000|2024-03-07|Kuipers|Goed#r#nveld|0|",     // half-time incomplete
         f.L() + "|2|1|1|0||||||",                                        // result set: ticked by hand
         f.L() + "|4|1|1|1||||||",                                        // code 2: left unticked
         f.M() + "|1|27|4.7|0||||||",                                     // half points, second part
         f.M() + "|1|2|4.5|4,3||||||",                                    // half points, first part
         "424242|1|2|0|0||||||"},                                         // unknown league
        {f.L() + "|1|3|0|F|Tadic|1||0|", f.L() + "|1|3|55|A|Tadic|1||2|", f.L() + "|1|3|70|B|Bijlow|1||0|",
         f.L() + "|3|4|10|A|Giménez|1||0|", f.L() + "|3|4|20|A|Pavlidis|2||0|", f.L() + "|3|4|30|E|Hancko|2||0|",
         f.L() + "|3|4|31|A|Pavlidis|2||0|", f.L() + "|2|1|60|A|Nieuw|1||0|", f.L() + "|4|1|1|A|Kept|1||0|"});
    orr::check(f.t.db, d, f.offerAll());
    // Translates a line number of kop.out into the present index, which setTick needs. It has to
    // be used after the check, because that sorts the list.
    auto index = [&](int line) {
        for (int i = 0; i < d.matches.size(); ++i)
            if (d.matches[i].line == line)
                return i;
        return -1;
    };
    ASSERT_EQ(d.matches[index(2)].foutje, 0);
    ASSERT_EQ(d.matches[index(3)].foutje, 1);
    ASSERT_EQ(d.matches[index(4)].foutje, 2);
    ASSERT_TRUE(orr::setTick(d, index(3), true));
    ASSERT_TRUE(orr::setTick(d, index(5), true));
    ASSERT_TRUE(orr::setTick(d, index(6), true));
    // A removed event is not written.
    for (orr::EventLine& e : d.events)
        if (e.speler == QStringLiteral("Hancko"))
            e.removed = true;
    // One answer is enough, because of the ticked matches only 2 against 1 already has an event in
    // the database.
    p.answers = {true};  // replace the events of 2 v 1

    const orr::ProcessResult r = orr::process(f.t.db, d, f.ftp);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.processed, 5);
    EXPECT_EQ(p.questions, 1);

    // field() reads the league that is open, and the processed lines belong to two leagues. Row is
    // the home team; the opponent's two columns are T(2n-1) and T(2n), so 1 against 3 is in T5 and
    // T6 of row 1. The columns ending in R hold half-time.
    testdb::openLeague(f.t.db, f.l);
    Database& db = f.t.db;
    EXPECT_EQ(field(db, 1, "T5"), "2");
    EXPECT_EQ(field(db, 1, "T6"), "1");
    EXPECT_EQ(field(db, 1, "T5R"), "1");
    EXPECT_EQ(field(db, 1, "T6R"), "0");
    EXPECT_EQ(field(db, 3, "T7"), "1");
    EXPECT_EQ(field(db, 3, "T8"), "2");
    EXPECT_EQ(field(db, 3, "T7R"), "");  // only one half-time score came
    EXPECT_EQ(field(db, 2, "T1"), "1");
    EXPECT_EQ(field(db, 2, "T2"), "0");
    EXPECT_EQ(field(db, 4, "T1"), "");   // unticked
    const dbf::Row d13 = details.row(details.find(QStringLiteral("detidx"), key13));
    EXPECT_EQ(d13.str("scheids").trimmed(), "Makkelie");
    EXPECT_EQ(d13.str("aanvang").trimmed(), "1430");
    EXPECT_EQ(d13.integer("speelronde"), 7);
    const int rec34 = details.find(QStringLiteral("detidx"), tabledefs::matchKey(f.l, 3, 4));
    ASSERT_GT(rec34, 0);
    const dbf::Row d34 = details.row(rec34);
    EXPECT_EQ(d34.str("scheids").trimmed(), "Kuipers");
    EXPECT_EQ(d34.str("aanvang").trimmed(), "2000");
    EXPECT_EQ(d34.date("datum"), QDate(2024, 3, 7));
    EXPECT_EQ(d34.str("tekst"), "Goed\rveld");
    EXPECT_EQ(d34.integer("periode"), 0);

    testdb::openLeague(db, f.m);
    // Opponent code 27 gives columns 2 x 27 - 1 = 53 and 54 by the same rule.
    EXPECT_EQ(field(db, 1, "T53"), "5");   // 4,7 -> 5, second part of 1 v 2
    EXPECT_EQ(field(db, 1, "T54"), "0");
    EXPECT_EQ(field(db, 1, "T3"), "4,5");
    EXPECT_EQ(field(db, 1, "T4"), "4");    // 4,3 -> 4

    // Writes each event as minute+extra, kind, player, team and running score. The key has the
    // league number in it, so this works while the other league is still open.
    auto eventsOf = [&](int h, int a) {
        QStringList out;
        dbf::Table& dreg = db.dreg();
        for (int rec : dreg.recordsWithKeyPrefix(QStringLiteral("regidx"), tabledefs::matchKey(f.l, h, a))) {
            const dbf::Row row = dreg.row(rec);
            out << row.str("minuut").trimmed() + "+" + row.str("minuutbles").trimmed() + " " + row.str("soort").trimmed() +
                       " " + row.str("speler").trimmed() + " " + row.str("thuisuit").trimmed() + " " +
                       row.str("doelpunt").trimmed();
        }
        return out;
    };
    // The penalty at minute 0 gets no running score and isn't counted in it either: the goal at 55
    // makes 1-0 and the own goal 1-1, although the result is 2-1. For 3 against 4 the removed
    // event leaves no gap in the scores.
    EXPECT_EQ(eventsOf(1, 3), (QStringList{"0+0 F Tadic 1 ", "55+2 A Tadic 1 1 - 0", "70+0 B Bijlow 1 1 - 1"}));
    EXPECT_EQ(eventsOf(3, 4), (QStringList{"10+0 A Giménez 1 1 - 0", "20+0 A Pavlidis 2 1 - 1", "31+0 A Pavlidis 2 1 - 2"}));
    EXPECT_EQ(eventsOf(2, 1), (QStringList{"60+0 A Nieuw 1 1 - 0"}));
    EXPECT_TRUE(eventsOf(4, 1).isEmpty());

    // The files are gone; what was not processed is in the rejects file.
    EXPECT_FALSE(QFile::exists(QDir(f.ftp).filePath("kop.out")));
    EXPECT_FALSE(QFile::exists(QDir(f.ftp).filePath("regels.out")));
    // Rejects keep the text of the input lines: matches that weren't processed together with their
    // events, and also the event that was removed from a match that was processed. Events that
    // were written must not come back here.
    const QString rejects = cp1252::decode(readAll(r.rejectsPath));
    EXPECT_TRUE(rejects.contains(f.L() + "|4|1|1|1||||||\r\n"));
    EXPECT_TRUE(rejects.contains("424242|1|2|0|0||||||\r\n"));
    EXPECT_TRUE(rejects.contains(f.L() + "|4|1|1|A|Kept|1||0|\r\n"));
    EXPECT_TRUE(rejects.contains(f.L() + "|3|4|30|E|Hancko|2||0|\r\n"));
    EXPECT_FALSE(rejects.contains("Tadic"));
    // The current league is open again.
    testdb::openLeague(db, f.l);
}
