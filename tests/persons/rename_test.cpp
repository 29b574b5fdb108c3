// Renaming a person through the register and every table that names the person, in active
// and archived leagues alike.
#include "personsfixture.h"

#include "persons/personrename.h"

using namespace personstest;
using persons::Activity;

namespace {

// Gives each test one active and one archived league, so that match rows of both can be checked
// after a rename.
class Rename : public PersonsTest {
protected:
    void SetUp() override
    {
        active = testdb::createLeague(db(), "Eredivisie", {"Ajax", "PSV", "AZ"});
        // The last argument makes the league an archived one. The returned ids go into the
        // competitie field of the match rows.
        archived = testdb::createLeague(db(), "Eredivisie 1990", {"Ajax", "PSV"}, true);
    }
    dbf::Table& lineups() { return db().table("detailsspe"); }
    // Reads by record number from 1 to recCount instead of through records(), so a filter or index
    // on the table hides and moves nothing: the result is in the order of appending.
    QStringList column(const dbf::Table& t, const QString& field)
    {
        QStringList out;
        for (int rec = 1; rec <= t.recCount(); ++rec)
            out << t.row(rec).str(field);
        return out;
    }
    int active = 0;
    int archived = 0;
};

}  // namespace

TEST_F(Rename, APlayerIsRenamedInEveryLeagueWithExactMatchesOnly)
{
    // Three near-equal names: the first is inactive, the second has trailing blanks and is
    // expected to match, the third differs in capitals and is expected not to.
    player("Ajax", "Jan de Vries", 0);
    player("PSV", "Jan de Vries  ");
    player("AZ", "jan de vries");
    dbf::Table& dreg = db().dreg();
    // Only the first two rows match. Other capitals or a leading blank make a different name,
    // although trailing blanks do not.
    for (const auto& [league, name] : QList<QPair<int, QString>>{
             {active, "Jan de Vries"}, {archived, "Jan de Vries"}, {active, "JAN DE VRIES"}, {archived, " Jan de Vries"}})
        dreg.append({{"competitie", league}, {"team1", 1}, {"team2", 2}, {"soort", "A"}, {"speler", name}});
    lineups().append({{"competitie", archived}, {"team1", 2}, {"team2", 1}, {"speler", "Jan de Vries"}});
    // The old name is only the beginning of this one, so it must not be changed.
    lineups().append({{"competitie", active}, {"team1", 2}, {"team2", 1}, {"speler", "Jan de Vriesje"}});
    // The Persons page shows active players only: the inactive row is renamed too.
    persons::applyFilter(db(), persons::Register::Players, {"", Activity::Active});

    // Two register rows, at Ajax and PSV. Three match rows: the first two in dreg and the first
    // line-up. The new name is trimmed before it is written.
    const personrename::Counts c = personrename::renamePerson(db(), persons::Register::Players, "Jan de Vries", "  Johan de Vries ");
    EXPECT_EQ(c.registerRows, 2);
    EXPECT_EQ(c.matchRows, 3);
    EXPECT_EQ(column(players(), "naam"), (QStringList{"Johan de Vries", "Johan de Vries", "jan de vries"}));
    EXPECT_EQ(column(dreg, "speler"), (QStringList{"Johan de Vries", "Johan de Vries", "JAN DE VRIES", " Jan de Vries"}));
    EXPECT_EQ(column(lineups(), "speler"), (QStringList{"Johan de Vries", "Jan de Vriesje"}));
    // The first player of the new name in name order is current; club-and-name order.
    EXPECT_EQ(players().recNo(), 1);
    EXPECT_EQ(players().order(), "spelidx");
    EXPECT_TRUE(players().hasFilter());
}

TEST_F(Rename, RefereesAndManagersAreRenamedInTheirMatchFields)
{
    referee("Björn Kuipers");
    // Differs from the first referee in capitals only, the Ö included, and must keep its name.
    referee("BJÖRN KUIPERS");
    manager("Ajax", "Erik ten Hag");
    dbf::Table& details = db().details();
    // The manager is trainer1 in this match and trainer2 in the next, so both fields have to be
    // searched.
    details.append({{"competitie", active}, {"team1", 1}, {"team2", 2}, {"scheids", "Björn Kuipers"},
                    {"trainer1", "Erik ten Hag"}, {"trainer2", "Peter Bosz"}});
    details.append({{"competitie", archived}, {"team1", 2}, {"team2", 1}, {"scheids", "björn kuipers"},
                    {"trainer1", "Arne Slot"}, {"trainer2", "Erik ten Hag"}});

    personrename::renamePerson(db(), persons::Register::Referees, "Björn Kuipers", "Bjorn Kuipers");
    EXPECT_EQ(column(details, "scheids"), (QStringList{"Bjorn Kuipers", "björn kuipers"}));
    EXPECT_EQ(column(referees(), "naam"), (QStringList{"Bjorn Kuipers", "BJÖRN KUIPERS"}));
    EXPECT_EQ(referees().recNo(), 1);

    personrename::renamePerson(db(), persons::Register::Managers, "Erik ten Hag", "E. ten Hag");
    // Arne Slot and Peter Bosz, the other managers in the same two matches, keep their names.
    EXPECT_EQ(column(details, "trainer1"), (QStringList{"E. ten Hag", "Arne Slot"}));
    EXPECT_EQ(column(details, "trainer2"), (QStringList{"Peter Bosz", "E. ten Hag"}));
    EXPECT_EQ(column(managers(), "naam"), QStringList{"E. ten Hag"});
    EXPECT_EQ(managers().order(), "traidx");
    // The referees' names are untouched by a manager's rename, and the other way round.
    EXPECT_EQ(column(details, "scheids"), (QStringList{"Bjorn Kuipers", "björn kuipers"}));
}

TEST_F(Rename, NamesThatChangeNothingAndARepeatThatCompletes)
{
    referee("Kevin Blom");
    db().details().append({{"competitie", active}, {"team1", 1}, {"team2", 2}, {"scheids", "Kevin Blom"}});
    db().details().append({{"competitie", archived}, {"team1", 1}, {"team2", 2}, {"scheids", "Kevin Blom"}});
    // A null name and one of blanks only both change nothing, so neither count goes up.
    for (const QString& blank : {QString(), QString("   ")}) {
        const personrename::Counts c = personrename::renamePerson(db(), persons::Register::Referees, "Kevin Blom", blank);
        EXPECT_EQ(c.registerRows + c.matchRows, 0);
    }
    EXPECT_EQ(column(referees(), "naam"), QStringList{"Kevin Blom"});
    // Renaming to the same name must leave the match rows as they are.
    personrename::renamePerson(db(), persons::Register::Referees, "Kevin Blom", "Kevin Blom");
    EXPECT_EQ(column(db().details(), "scheids"), (QStringList{"Kevin Blom", "Kevin Blom"}));

    // An interrupted rename: one match row renamed, the register not yet. Running it again
    // completes it.
    db().details().setValue(1, db().details().fieldIndex("scheids"), QString("K. Blom"));
    // Row 1 already has the new name and is not counted again; only row 2 and the register row
    // still have the old one. Since matches are found by the old name, a repeat picks up just what
    // is left.
    const personrename::Counts c = personrename::renamePerson(db(), persons::Register::Referees, "Kevin Blom", "K. Blom");
    EXPECT_EQ(c.matchRows, 1);
    EXPECT_EQ(c.registerRows, 1);
    EXPECT_EQ(column(db().details(), "scheids"), (QStringList{"K. Blom", "K. Blom"}));
    EXPECT_EQ(column(referees(), "naam"), QStringList{"K. Blom"});
}

TEST_F(Rename, NamesWithQuotesAndPatternCharactersAreValues)
{
    player("Ajax", "O'Neil [100%]");
    // Differs from the first name in one character, an x in place of the bracket. It has to stay,
    // which shows that the name is compared as plain text.
    player("Ajax", "O'Neil x100%]");
    db().dreg().append({{"competitie", active}, {"team1", 1}, {"team2", 2}, {"speler", "O'Neil [100%]"}});
    // The new name contains double quotes, and they are stored as given.
    personrename::renamePerson(db(), persons::Register::Players, "O'Neil [100%]", "Neil \"O\"");
    EXPECT_EQ(column(players(), "naam"), (QStringList{"Neil \"O\"", "O'Neil x100%]"}));
    EXPECT_EQ(column(db().dreg(), "speler"), QStringList{"Neil \"O\""});
}
