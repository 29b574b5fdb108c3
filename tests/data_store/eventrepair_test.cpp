// The repair of match events: sides from the players' clubs and running scores.
#include "data/eventrepair.h"
#include "data/progress.h"
#include "testdb.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct RecordingProgress : Progress {
    QStringList log;
    void start(const QString& title) override { log << "start " + title; }
    void update(int percent, const QString& text) override { log << QString("%1 %2").arg(percent).arg(text); }
    void complete(const QString& text) override { log << "complete " + text; }
};

struct Event {
    int comp, team1, team2, minuut, bles;
    const char* soort;
    const char* speler;
    int side;
    const char* doelpunt;
};

int add(Database& db, const Event& e)
{
    return db.dreg().append({{"competitie", e.comp}, {"team1", e.team1}, {"team2", e.team2}, {"minuut", e.minuut},
                             {"minuutbles", e.bles}, {"soort", QString(e.soort)}, {"speler", QString(e.speler)},
                             {"thuisuit", e.side}, {"doelpunt", QString(e.doelpunt)}});
}

void player(Database& db, const QString& club, const QString& name)
{
    db.table("spelers").append({{"club", club}, {"naam", name}});
}

// Overwrites the stored bytes of one field of record `rec` (blank-filled to the field's width).
void patchField(const QString& path, const dbf::Schema& fields, int rec, const QString& field, const QByteArray& bytes)
{
    int offset = 1, width = 0;
    for (const dbf::FieldDef& f : fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            width = f.width;
            break;
        }
        offset += f.width;
    }
    ASSERT_GT(width, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray all = file.readAll();
    const int headerLen = quint8(all[8]) | quint8(all[9]) << 8, recLen = quint8(all[10]) | quint8(all[11]) << 8;
    QByteArray value = bytes;
    value.resize(width, ' ');
    all.replace(headerLen + (rec - 1) * recLen + offset, width, value);
    file.seek(0);
    file.write(all);
}

}  // namespace

TEST(Herstelregels, SidesComeFromThePlayersClubs)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "League", {"Ajax", "PSV", "Feyenoord", "AZ", "Twente"});
    const int gone = 99;  // a league whose team table does not exist
    player(t.db, "feyenoord", "Jan de Vries");  // the club of record 3, another case
    player(t.db, "Ajax", "Piet Jansen");
    player(t.db, "Go Ahead", "Kees Bakker");
    player(t.db, "Zwolle", "Extra Man");
    t.db.table("extra").append({{"competitie", id}, {"team1", QString("Zwolle")}, {"team2", QString("Ajax")},
                                {"teller", 7}, {"datum", QDate(2024, 1, 5)}});

    // Third meeting: team 1 at home against team 3 (team2 = 3 + 25).
    const int away3 = add(t.db, {id, 1, 28, 0, 0, "C", "JAN DE VRIES", 0, ""});
    const int home = add(t.db, {id, 1, 2, 10, 0, "C", "piet jansen", 0, ""});
    const int nobody = add(t.db, {id, 1, 2, 11, 0, "C", "Kees Bakker", 3, ""});
    const int extraHome = add(t.db, {id, 7, 0, 12, 0, "C", "Extra Man", 0, ""});
    const int extraAway = add(t.db, {id, 7, 0, 13, 0, "C", "Piet Jansen", 0, ""});
    const int goneNoSide = add(t.db, {gone, 1, 2, 14, 0, "C", "Someone", 0, ""});
    const int goneSide = add(t.db, {gone, 1, 2, 15, 0, "C", "Someone", 1, ""});
    // Its goal without a score text goes with the side-less event, so the match is not rewritten.
    const int goneGoal = add(t.db, {gone, 1, 2, 20, 0, "A", "Someone", 1, "7 - 7"});
    const int goneGoalNoSide = add(t.db, {gone, 1, 2, 30, 0, "A", "Someone", 0, ""});
    t.db.dreg().setOrder("dregspeidx");
    // The Results page keeps the extra matches filtered to another league: the repair finds this
    // league's extra match all the same, and leaves the filter in place.
    t.db.table("extra").setFilter([id](const dbf::Row& r) { return r.integer("competitie") != id; });

    herstelregels(t.db);
    EXPECT_TRUE(t.db.table("extra").hasFilter());
    const dbf::Table& dreg = t.db.dreg();
    EXPECT_EQ(dreg.row(away3).integer("thuisuit"), 2);
    EXPECT_EQ(dreg.row(home).integer("thuisuit"), 1);
    EXPECT_EQ(dreg.row(nobody).integer("thuisuit"), 3);  // examined again at the next start
    EXPECT_EQ(dreg.row(extraHome).integer("thuisuit"), 1);
    EXPECT_EQ(dreg.row(extraAway).integer("thuisuit"), 2);
    EXPECT_TRUE(dreg.row(goneNoSide).isDeleted());
    EXPECT_FALSE(dreg.row(goneSide).isDeleted());
    EXPECT_TRUE(dreg.row(goneGoalNoSide).isDeleted());
    EXPECT_EQ(dreg.row(goneGoal).str("doelpunt"), "7 - 7");
    // Left in the order regidx, without filter, at the first row; slot 2 empty.
    EXPECT_EQ(dreg.order(), "regidx");
    EXPECT_FALSE(dreg.hasFilter());
    EXPECT_EQ(dreg.recNo(), dreg.records().front());
    EXPECT_FALSE(t.db.isOpen("sfile"));
}

TEST(Herstelregels, RunningScoresOfMatchesWhereAGoalLacksOne)
{
    testdb::TestDb t;
    RecordingProgress progress;
    t.db.progress = &progress;
    const int id = testdb::createLeague(t.db, "League", {"A", "B"});
    // Match 1-2: entered out of time order; kinds A, F, B, a card and a goal at minute 0.
    const int g3 = add(t.db, {id, 1, 2, 80, 0, "F", "x", 2, ""});
    const int g1 = add(t.db, {id, 1, 2, 20, 0, "A", "x", 1, "9 - 9"});
    const int card = add(t.db, {id, 1, 2, 30, 0, "C", "x", 1, "stale"});
    const int zero = add(t.db, {id, 1, 2, 0, 0, "A", "x", 1, ""});
    const int own = add(t.db, {id, 1, 2, 45, 2, "B", "x", 1, ""});    // own goal of a home player
    const int same1 = add(t.db, {id, 1, 2, 90, 3, "A", "x", 1, ""});  // same time: as entered
    const int same2 = add(t.db, {id, 1, 2, 90, 3, "A", "x", 2, ""});
    // Match 2-1: every goal has its text, wrong or not, so it is not rewritten.
    const int kept = add(t.db, {id, 2, 1, 10, 0, "A", "x", 1, "5 - 0"});
    // Second part, one own goal by a home-side player: 0 - 1.
    const int ownOnly = add(t.db, {id, 2, 26, 33, 0, "B", "x", 1, ""});

    herstelregels(t.db);
    const dbf::Table& dreg = t.db.dreg();
    EXPECT_EQ(dreg.row(g1).str("doelpunt"), "1 - 0");
    EXPECT_EQ(dreg.row(card).str("doelpunt"), "");
    EXPECT_EQ(dreg.row(own).str("doelpunt"), "1 - 1");
    EXPECT_EQ(dreg.row(g3).str("doelpunt"), "1 - 2");
    EXPECT_EQ(dreg.row(same1).str("doelpunt"), "2 - 2");
    EXPECT_EQ(dreg.row(same2).str("doelpunt"), "2 - 3");
    EXPECT_EQ(dreg.row(zero).str("doelpunt"), "");
    EXPECT_EQ(dreg.row(kept).str("doelpunt"), "5 - 0");
    EXPECT_EQ(dreg.row(ownOnly).str("doelpunt"), "0 - 1");
    EXPECT_EQ(progress.log, (QStringList{"start Converting matches...", "50 ", "100 ", "complete Done"}));

    // Nothing left to do: no progress window at the next start.
    progress.log.clear();
    ASSERT_TRUE(t.restart());
    EXPECT_TRUE(progress.log.isEmpty());
    EXPECT_EQ(runningScoreText(10, 2), "10 - 2");
}

// Fields as another program may store them: the repair reads them as their values, a blank
// that is not a space (Windows-1252 0xA0) as a blank and a letter above 127 as a letter; texts
// behind many blanks, or behind a tab and blanks, are texts.
TEST(Herstelregels, StoredFormsAreReadAsTheirValues)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "League", {"A", "B", "C", "D"});
    // Each event is the only goal of its match, so a match is rewritten only when its own
    // goal is seen to lack a score.
    const int nbspKind = add(t.db, {id, 1, 2, 10, 0, "A", "x", 1, ""});      // soort "\xA0A": a goal
    const int nbspScore = add(t.db, {id, 2, 1, 10, 0, "A", "x", 2, "x"});    // doelpunt "\xA0": none
    const int zeroLed = add(t.db, {id, 1, 3, 10, 0, "F", "x", 1, ""});       // minuut "05 ": minute 5
    const int letterScore = add(t.db, {id, 2, 3, 10, 0, "A", "x", 1, "x"});  // doelpunt "\xBD": a text
    const int nbspCard = add(t.db, {id, 3, 1, 10, 0, "C", "x", 1, ""});      // soort "\xA0C": a card
    const int leftAligned = add(t.db, {id, 3, 2, 10, 0, "A", "x", 2, ""});      // minuut "7  ": minute 7
    const int farKind = add(t.db, {id, 1, 4, 10, 0, "A", "x", 1, ""});       // soort "\t" + 9 blanks + "A"
    const int farScore = add(t.db, {id, 4, 1, 10, 0, "A", "x", 1, "x"});     // doelpunt 8 blanks + "5"
    const dbf::Table& stored = t.db.dreg();
    const QString path = stored.path();
    const dbf::Schema fields = stored.fields();
    t.db.closeAll();
    patchField(path, fields, nbspKind, "soort", "\xA0" "A");
    patchField(path, fields, nbspScore, "doelpunt", "\xA0");
    patchField(path, fields, zeroLed, "minuut", "05");
    patchField(path, fields, letterScore, "doelpunt", "\xBD");
    patchField(path, fields, nbspCard, "soort", "\xA0" "C");
    patchField(path, fields, leftAligned, "minuut", "7");
    patchField(path, fields, farKind, "soort", "\t         A");
    patchField(path, fields, farScore, "doelpunt", "        5");

    ASSERT_TRUE(t.restart());
    const dbf::Table& dreg = t.db.dreg();
    EXPECT_EQ(dreg.row(nbspKind).str("doelpunt"), "1 - 0");
    EXPECT_EQ(dreg.row(nbspScore).str("doelpunt"), "0 - 1");
    EXPECT_EQ(dreg.row(zeroLed).str("doelpunt"), "1 - 0");
    EXPECT_EQ(dreg.row(letterScore).str("doelpunt"), QString::fromUtf8("\xC2\xBD"));
    EXPECT_EQ(dreg.row(nbspCard).str("doelpunt"), "");
    EXPECT_EQ(dreg.row(leftAligned).str("doelpunt"), "0 - 1");
    EXPECT_EQ(dreg.row(leftAligned).integer("minuut"), 7);
    EXPECT_EQ(dreg.row(farKind).str("doelpunt"), "1 - 0");
    EXPECT_EQ(dreg.row(farScore).str("doelpunt"), "        5");  // a text already: kept
}
