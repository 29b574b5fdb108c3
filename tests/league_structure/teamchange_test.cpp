/*
 * Checks adding and deleting a team in an open league, and the schedule slots that go with it. The
 * main test takes a league from fixture::make, runs one change and compares the database with a
 * written-out map from old to new team numbers, in the team table, the match tables, the manual
 * table and the settings row. It then has a Python library read the same files, so a fault shared
 * by the program's own reading and writing shows up. The remaining tests cover the key rule alone,
 * refused input, equal team names and the choice of a slot.
 */
#include "fixture.h"

#include "data/database.h"
#include "data/tabledefs.h"
#include "league/scheduleslots.h"
#include "league/teamchange.h"
#include "testdb.h"
#include "testutil.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using teamchange::Kind;
using teamchange::Outcome;

namespace {

const QStringList kTeams{"Ajax", "PSV", "Feyenoord", "AZ"};
const QStringList kMatchTables{"details", "dreg", "detailsspe", "media"};

// Old team number -> new one (0: gone), written out per case rather than by the rule.
using Map = QMap<int, int>;

// One change and its expected outcome: k is the place the new team gets, or the team that is
// deleted. For an insertion k runs up to one more than the number of teams, which puts the new
// team last.
struct Case {
    Kind kind;
    int k;
    Map map;
};

// The old team that new team r was (0 for the inserted one).
int oldTeam(const Map& map, int r)
{
    // New numbers start at 1, so the 0 of a deleted team never matches, and a number without an
    // old team falls through to 0.
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.value() == r)
            return it.key();
    return 0;
}

void expectTeamTable(Database& db, const fixture::League& l, const Case& c, int newCount)
{
    dbf::Table& s = db.sfile();
    // ASSERT leaves just this function, not the test; it stops here so the loop below does not
    // read records that are not there.
    ASSERT_EQ(s.recCount(), newCount);
    EXPECT_EQ(db.nAantalTeams, newCount);
    // Each opponent has 8 result fields beside the 7 fixed ones: 47 fields with 5 teams, 31 with
    // 3.
    EXPECT_EQ(s.fields().size(), 7 + 8 * newCount);
    for (int r = 1; r <= newCount; ++r) {
        SCOPED_TRACE(r);
        const int from = oldTeam(c.map, r);
        const dbf::Row row = s.row(r);
        if (from == 0) {
            EXPECT_EQ(row.str("Team"), "Heracles");
            EXPECT_EQ(s.row(r).value("Sortteam").toString(), "Her");
            EXPECT_EQ(row.integer("mindering"), 0);
            EXPECT_EQ(row.str("aanvang"), "");
            EXPECT_EQ(row.str("logo"), "");
        } else {
            EXPECT_EQ(row.str("Team"), l.teams[from - 1]);
            EXPECT_EQ(row.integer("mindering"), from);
            EXPECT_EQ(row.str("aanvang"), QString::number(1900 + from));
            EXPECT_EQ(row.str("logo"), QString("logo%1.png").arg(from));
        }
        for (int o = 1; o <= newCount; ++o) {
            // Both the record and the field group are traced back to old numbers. After deleting
            // team 2, record 2 is old team 3 and group 3 is old team 4, so its first field must
            // hold "cd0".
            const int against = oldTeam(c.map, o);
            int slot = 0;
            for (bool half : {false, true})
                for (bool second : {false, true})
                    for (bool away : {false, true}) {
                        const auto f = tabledefs::scoreFields(o, second, half);
                        const QString expected = (from == 0 || against == 0) ? QString()
                                                                             : fixture::resultValue(from, against, slot);
                        EXPECT_EQ(row.str(away ? f.second : f.first), expected)
                            << "record " << r << " field " << (away ? f.second : f.first).toStdString();
                        ++slot;
                    }
        }
    }
}

void expectMatchRows(Database& db, const fixture::League& l, const Case& c)
{
    for (const QString& table : kMatchTables) {
        SCOPED_TRACE(table.toStdString());
        int scheduled = 0;
        for (const fixture::MatchRow& r : fixture::rows(db, table, l.id)) {
            if (r.tag.startsWith('x')) {
                // Extra matches keep their numbers.
                EXPECT_EQ(r.team2, 0);
                EXPECT_EQ(r.team1, r.tag.mid(1).toInt());
                continue;
            }
            const QStringList p = r.tag.split('/');
            const int i = p[0].toInt(), j = p[1].toInt(), part = p[2].toInt();
            // value gives 0 for a deleted team as well as for a number missing from the map, so
            // both stop the check.
            ASSERT_NE(c.map.value(i), 0) << "a row of the deleted team is left: " << r.tag.toStdString();
            ASSERT_NE(c.map.value(j), 0) << "a row of the deleted team is left: " << r.tag.toStdString();
            EXPECT_EQ(r.team1, c.map.value(i)) << r.tag.toStdString();
            // With an insertion at 3, the row tagged 3/4/2 must now have the numbers 4 and 30:
            // teams 3 and 4 became 4 and 5, and the second part adds 25.
            EXPECT_EQ(r.team2, c.map.value(j) + (part == 2 ? 25 : 0)) << r.tag.toStdString();
            ++scheduled;
        }
        const int remaining = c.kind == Kind::Insert ? l.n : l.n - 1;
        const int perMatch = table == "dreg" ? 2 : 1;
        // The loop above cannot notice missing rows, so they are counted: 4 old teams give 4 * 3 *
        // 2 = 24, or 48 in dreg with its two events per match; 3 teams give 12 and 24. The added
        // team brings no rows.
        EXPECT_EQ(scheduled, remaining * (remaining - 1) * 2 * perMatch);
        // The other league is untouched.
        for (const fixture::MatchRow& r : fixture::rows(db, table, l.other)) {
            if (r.tag.startsWith("ox"))
                continue;
            const QStringList p = r.tag.mid(1).split(QChar(47));
            ASSERT_EQ(p.size(), 3) << r.tag.toStdString();
            EXPECT_EQ(r.team1, p[0].toInt());
            EXPECT_EQ(r.team2, p[1].toInt() + (p[2] == "2" ? 25 : 0));
        }
    }
}

// The tables as Debian's dbfread reads them: the team table's names and values of T1 and the
// last result field, and every details row's key and tag.
void expectDbfreadAgrees(Database& db, int id)
{
    // The arguments are the team table, the details table and the league id. Empty values become
    // empty text, and dbfread keeps deleted records out of its records list, which matches what
    // fixture::rows skips.
    const QString script = R"(
import sys, json, dbfread
team = dbfread.DBF(sys.argv[1], encoding='cp1252', load=True)
det = dbfread.DBF(sys.argv[2], encoding='cp1252', load=True)
out = {'fields': [f.name for f in team.fields],
       'teams': [[str(v) if v is not None else '' for v in r.values()] for r in team.records],
       'details': [[int(r['competitie']), int(r['team1']), int(r['team2']), r['wnummer']]
                   for r in ({k.lower(): v for k, v in d.items()} for d in det.records)
                   if int(r['competitie']) == int(sys.argv[3])]}
print(json.dumps(out))
)";
    QString out;
    ASSERT_EQ(testutil::runPython(script, {db.sfile().path(), db.details().path(), QString::number(id)}, &out), 0)
        << out.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(out.toUtf8()).object();
    const dbf::Table& s = db.sfile();
    const QJsonArray fields = o["fields"].toArray();
    ASSERT_EQ(fields.size(), s.fields().size());
    const QJsonArray teams = o["teams"].toArray();
    ASSERT_EQ(teams.size(), s.recCount());
    for (int r = 0; r < teams.size(); ++r) {
        const QJsonArray values = teams[r].toArray();
        for (int f = 0; f < fields.size(); ++f) {
            // Numbers and other types can be written differently as text by Python and by the
            // table class, so just character fields are compared.
            if (s.fields()[f].type != dbf::FieldType::Character)
                continue;
            EXPECT_EQ(values[f].toString().trimmed(), s.row(r + 1).str(f).trimmed())
                << "record " << r + 1 << " field " << fields[f].toString().toStdString();
        }
    }
    QList<fixture::MatchRow> ours = fixture::rows(db, "details", id);
    const QJsonArray theirs = o["details"].toArray();
    ASSERT_EQ(theirs.size(), ours.size());
    for (int i = 0; i < ours.size(); ++i) {
        const QJsonArray r = theirs[i].toArray();
        EXPECT_EQ(r[1].toInt(), ours[i].team1);
        EXPECT_EQ(r[2].toInt(), ours[i].team2);
        EXPECT_EQ(r[3].toString().trimmed(), ours[i].tag);
    }
}

}  // namespace

TEST(TeamChange, InsertAndDeleteRenumberEveryValueAndRow)
{
    // First, middle and last place for each kind; inserting at 5 adds after the fourth team, and 0
    // marks the deleted team.
    const QList<Case> cases{
        {Kind::Insert, 1, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {Kind::Insert, 3, {{1, 1}, {2, 2}, {3, 4}, {4, 5}}},
        {Kind::Insert, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {Kind::Delete, 1, {{1, 0}, {2, 1}, {3, 2}, {4, 3}}},
        {Kind::Delete, 2, {{1, 1}, {2, 0}, {3, 2}, {4, 3}}},
        {Kind::Delete, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind == Kind::Insert ? "insert at " : "delete ") + std::to_string(c.k));
        testdb::TestDb t;
        ASSERT_TRUE(t.ok);
        // Own team: AZ (4).
        const fixture::League l = fixture::make(t, kTeams, {{"mijnteam", 4}, {"schema", 0}});
        t.prompter.answers = {true};
        const Outcome o = c.kind == Kind::Insert ? teamchange::addTeam(t.db, "  Heracles ", "Her", c.k)
                                                 : teamchange::deleteTeam(t.db, c.k);
        ASSERT_EQ(o, Outcome::Done) << t.prompter.lastText().toStdString();
        const int newCount = c.kind == Kind::Insert ? 5 : 3;
        expectTeamTable(t.db, l, c, newCount);
        expectMatchRows(t.db, l, c);

        // The manual table: a zero row for the added team, or the deleted team's row gone.
        QStringList manual;
        t.db.table("handmatig").scan([&](const dbf::Row& r) {
            if (r.integer("competitie") == l.id)
                manual << r.str("team") + ":" + QString::number(r.integer("punten"));
        });
        // Manual rows carry names, not team numbers, so those that are kept stay as they are; the
        // added team's row comes last whatever place it got.
        if (c.kind == Kind::Insert)
            EXPECT_EQ(manual, QStringList({"Ajax:1", "PSV:2", "Feyenoord:3", "AZ:4", "Heracles:0"}));
        else {
            QStringList expected{"Ajax:1", "PSV:2", "Feyenoord:3", "AZ:4"};
            expected.removeAt(c.k - 1);
            EXPECT_EQ(manual, expected);
        }
        ASSERT_TRUE(t.db.goLeagueRow(l.id));
        // When AZ itself is deleted the map gives 0, and that is what mijnteam must become.
        EXPECT_EQ(t.db.initfile().integer("mijnteam"), c.map.value(4)) << "own team follows AZ";
        EXPECT_FALSE(QFile::exists(QDir(t.db.dbpad).filePath(teamchange::journalFileName())));
        expectDbfreadAgrees(t.db, l.id);
        // The match-key orders of the shared tables stay sorted and find every row by its key.
        for (const QString& table : kMatchTables) {
            dbf::Table& m = t.db.table(table);
            const QString tag = m.order();
            QString last;
            for (int rec : m.records()) {
                const QString key = m.keyOf(tag, rec);
                // Equal neighbours are allowed, as dreg has two events under one key.
                EXPECT_LE(last, key) << table.toStdString();
                last = key;
            }
            for (const fixture::MatchRow& r : fixture::rows(t.db, table, l.id))
                EXPECT_TRUE(m.seek(tabledefs::matchKey(l.id, r.team1, r.team2))) << r.tag.toStdString();
        }
        if (c.kind == Kind::Delete) {
            EXPECT_EQ(t.prompter.messages.first().title, "Delete team");
        }
    }
}

// shiftKey answers in three ways: a new key, {0, 0} for a row that has to go, or nullopt for a row
// that stays as it is.
TEST(TeamChange, ShiftKeyCasesOfThePart)
{
    using K = teamchange::Key;
    // Insertion at 2: (3, 27) becomes (4, 28); (1, 26) stays.
    EXPECT_EQ(teamchange::shiftKey(Kind::Insert, 2, K{3, 27}), K({4, 28}));
    EXPECT_EQ(teamchange::shiftKey(Kind::Insert, 2, K{1, 26}), std::nullopt);
    // Deleting 2: rows with team 2 go; (4, 3) -> (3, 2), (3, 29) -> (2, 28).
    EXPECT_EQ(teamchange::shiftKey(Kind::Delete, 2, K{2, 3}), K({0, 0}));
    EXPECT_EQ(teamchange::shiftKey(Kind::Delete, 2, K{3, 27}), K({0, 0}));
    EXPECT_EQ(teamchange::shiftKey(Kind::Delete, 2, K{4, 3}), K({3, 2}));
    EXPECT_EQ(teamchange::shiftKey(Kind::Delete, 2, K{3, 29}), K({2, 28}));
    // Extra matches (team2 0) never change, also when their number is k.
    EXPECT_EQ(teamchange::shiftKey(Kind::Delete, 2, K{2, 0}), std::nullopt);
    EXPECT_EQ(teamchange::shiftKey(Kind::Insert, 1, K{5, 0}), std::nullopt);
}

TEST(TeamChange, RefusalsChangeNothing)
{
    testdb::TestDb t;
    const fixture::League l = fixture::make(t, kTeams, {{"schema", 0}});
    const QString before = t.db.sfile().path();
    struct Refusal {
        QString name, shortName, message;
        Outcome outcome;
    };
    // Blank input is ignored without a message, the other cases are refused with one. The trailing
    // blank in "PSV " does not make it a new name.
    const QList<Refusal> refusals{
        {"   ", "Abc", "", Outcome::Ignored},
        {"Vitesse", " ", "", Outcome::Ignored},
        {"Go \"Ahead\"", "GAE", "You are not allowed to use double quotes (\")!", Outcome::Refused},
        {"PSV ", "PSV", "This team already exists!", Outcome::Refused},
        {QString(31, 'x'), "Xxx", "The name is too long!", Outcome::Refused},
    };
    for (const Refusal& r : refusals) {
        t.prompter.messages.clear();
        EXPECT_EQ(teamchange::addTeam(t.db, r.name, r.shortName, 1), r.outcome) << r.name.toStdString();
        EXPECT_EQ(t.prompter.lastText(), r.message);
        EXPECT_EQ(t.db.sfile().recCount(), 4);
    }
    // The same name with other capitals is another team on insertion.
    EXPECT_EQ(teamchange::addTeam(t.db, "psv", "psv", 5), Outcome::Done);
    // Answering No to the question deletes nothing.
    t.prompter.answers = {false};
    EXPECT_EQ(teamchange::deleteTeam(t.db, 1), Outcome::Refused);
    EXPECT_EQ(t.db.sfile().recCount(), 5);
    // 24 scheduled matches with two events give 48, and the 3 extra matches have one each: (24 +
    // 3) * 2 - 3 = 51. The added psv has no match rows, so the count is still that of four teams.
    EXPECT_EQ(fixture::rows(t.db, "dreg", l.id).size(), (4 * 3 * 2 + 3) * 2 - 3);
}

TEST(TeamChange, DeletesTheChosenRecordNotTheFirstOfItsName)
{
    testdb::TestDb t;
    const fixture::League l = fixture::make(t, {"Ajax", "PSV", "Ajax", "AZ"}, {{"schema", 0}}, false);
    t.prompter.answers = {true};
    ASSERT_EQ(teamchange::deleteTeam(t.db, 3), Outcome::Done);
    // The fixture stored the old team number in mindering, so 1 here shows that the first Ajax was
    // kept.
    EXPECT_EQ(t.db.sfile().row(1).str("mindering"), "1");
    EXPECT_EQ(t.db.sfile().row(3).str("Team"), "AZ");
    for (const fixture::MatchRow& r : fixture::rows(t.db, "details", l.id))
        EXPECT_FALSE(r.tag.startsWith("3/") || r.tag.contains("/3/")) << r.tag.toStdString();
}

TEST(ScheduleSlots, FreeSlotOnAdding)
{
    // deleteSlot is passed to deleteTeam as a team number, which equals the slot while the teams
    // stand on their slots in order.
    struct SlotCase {
        const char* what;
        int teams;
        int deleteSlot;  // team to delete first (0: none)
        int schemanr;
        QString message;
        QList<int> after;  // slots afterwards
    };
    // In the second case slots 1, 2, 4, 5 and 6 are left after the deletion; the added team is the
    // sixth record and takes the open 3. Without a template the new team gets slot 24.
    const QList<SlotCase> cases{
        {"5 teams on slots 1-5 of an own 6-position template", 5, 0, 50, "Matchschedule has been reset.",
         {1, 2, 3, 4, 5, 6}},
        {"6 teams of the own template, the third deleted", 6, 3, 50, "Team added at position 3 of the matchschedule.",
         {1, 2, 4, 5, 6, 3}},
        {"no template", 4, 0, 77, "Team added at position 24 of the matchschedule.", {1, 2, 3, 4, 24}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::TestDb t;
        t.db.table("schemas").append({{"nSchema", 50}, {"schemanaam", "Own six"}, {"aantalteam", 6}});
        QStringList names;
        for (int i = 1; i <= c.teams; ++i)
            names << QString("Team %1").arg(i);
        fixture::make(t, names, {{"schema", 1}, {"schemanr", c.schemanr}}, false);
        if (c.deleteSlot) {
            t.prompter.answers = {true};
            ASSERT_EQ(teamchange::deleteTeam(t.db, c.deleteSlot), Outcome::Done);
        }
        // Drops the question asked by deleteTeam, so the last text can come from addTeam alone.
        t.prompter.messages.clear();
        // nAantalTeams already counts the deletion, so this is the place after the last team: 5 +
        // 1 = 6 in the second case.
        ASSERT_EQ(teamchange::addTeam(t.db, "Nieuw", "Nie", t.db.nAantalTeams + 1), Outcome::Done);
        EXPECT_EQ(t.prompter.lastText(), c.message);
        QList<int> got;
        // In a team record schemanr is the team's slot; on the settings row above it is the number
        // of the template.
        for (int r = 1; r <= t.db.sfile().recCount(); ++r)
            got << t.db.sfile().row(r).integer("schemanr");
        EXPECT_EQ(got, c.after);
    }
}

// positions takes each team's slot and returns, per position, the number of the team standing
// there, with 0 for an empty one.
TEST(ScheduleSlots, PositionsPutStrayAndSharedSlotsOnTheFirstEmptyPosition)
{
    // Team 3's slot 24 lies above the 6 positions, team 4 shares slot 2 with team 2, team 5
    // has none: they fill positions 1, 4 and 5 in team order.
    EXPECT_EQ(scheduleslots::positions({3, 2, 24, 2, 0, 6}, 6), QList<int>({3, 2, 1, 4, 5, 6}));
    EXPECT_EQ(scheduleslots::positions({1, 2, 3}, 4), QList<int>({1, 2, 3, 0}));
    // More teams than positions: the last stands nowhere, nothing breaks.
    EXPECT_EQ(scheduleslots::positions({1, 1, 1}, 2), QList<int>({1, 2}));
    EXPECT_EQ(scheduleslots::freeSlot({1, 2, 3, 4, 5, 6}, 6), 0);
    EXPECT_EQ(scheduleslots::freeSlot({1, 2, 4, 5, 6}, 6), 3);
}
