// The club file: lines read by their columns, dates, colours, the header word, the overwrite
// question and its summaries; the register's additions and deletions.
#include "clubsfixture.h"

#include "data/personfile.h"

using namespace clubstest;

namespace {

// A club line of the writer's layout, every column filled with a value of its own.
QByteArray clubLine(const QByteArray& naam, const QByteArray& opgericht = "15/08/1908", bool colours = true)
{
    // The columns have no separators, so position alone decides the field: 542 characters up to
    // the website, 572 with the three colours. leftJustified pads but doesn't cut, so a longer
    // name would shift all that follows, and the date must be exactly ten characters.
    QByteArray l;
    l += naam.leftJustified(30, ' ') + QByteArray("Stadionweg 1").leftJustified(30, ' ')
       + QByteArray("De Kuip").leftJustified(20, ' ') + QByteArray("51177").rightJustified(6, ' ')
       + QByteArray("Hand in hand").leftJustified(30, ' ') + QByteArray("info@club.nl").leftJustified(100, ' ')
       + QByteArray("rood-wit").leftJustified(20, ' ') + QByteArray("Nederland").leftJustified(30, ' ')
       + QByteArray("1234").rightJustified(6, ' ') + opgericht + QByteArray("3077 AA Rotterdam").leftJustified(30, ' ')
       + QByteArray("Feijenoord Stadion").leftJustified(30, ' ') + QByteArray("010-111").leftJustified(20, ' ')
       + QByteArray("010-222").leftJustified(20, ' ') + QByteArray("Arne Slot").leftJustified(30, ' ')
       + QByteArray("Dennis te Kloese").leftJustified(30, ' ') + QByteArray("www.club.nl").leftJustified(100, ' ');
    EXPECT_EQ(l.size(), 542);
    if (colours)
        l += QByteArray("255").rightJustified(10, ' ') + QByteArray("16777215").rightJustified(10, ' ')
           + QByteArray("65280").rightJustified(10, ' ');
    return l;
}

QByteArray file(const QList<QByteArray>& lines, const QByteArray& header = "Clubinfo")
{
    // The header word has the first line to itself; the club lines start on the second.
    QByteArray d = header + "\r\n";
    for (const QByteArray& l : lines)
        d += l + "\r\n";
    return d;
}

// Runs the real import on bytes made in the test. The data goes to a file, the chooser is told to
// return that file, and importFile reads it into the register, where byName looks up the result.
class ClubImport : public ClubsTest {
protected:
    clubregister::Summary import(const QByteArray& data)
    {
        chooser.files = {write("clubs.c_4", data)};
        return clubregister::importFile(db());
    }
    dbf::Row byName(const QString& naam)
    {
        // The clubnaam order is searched with a key in small letters, so any spelling of the name
        // finds the record.
        return clubs().row(clubs().find("clubnaam", naam.toLower()));
    }
};

}  // namespace

TEST_F(ClubImport, ALineGivesEveryColumnToItsFieldAndSkipsTheTwoUnreadOnes)
{
    import(file({clubLine("Feyenoord")}));
    const dbf::Row r = byName("Feyenoord");
    // Stops here if the club wasn't found, since the field checks below would then say nothing
    // about the columns.
    ASSERT_GT(r.recNo(), 0);
    EXPECT_EQ(r.str("adres"), "Stadionweg 1");
    EXPECT_EQ(r.str("bijnaam"), "De Kuip");
    EXPECT_EQ(r.num("capaciteit"), 51177);
    EXPECT_EQ(r.str("clublied"), "Hand in hand");
    EXPECT_EQ(r.str("email"), "info@club.nl");
    // The line has text in this column, but it isn't taken over. Its twenty characters still
    // count, or the country after it would be read from the wrong place.
    EXPECT_EQ(r.str("kleuren"), "");
    EXPECT_EQ(r.str("land"), "Nederland");
    EXPECT_EQ(r.num("leden"), 1234);
    EXPECT_EQ(r.date("opgericht"), QDate(1908, 8, 15));
    EXPECT_EQ(r.str("plaats"), "3077 AA Rotterdam");
    EXPECT_EQ(r.str("stadion"), "Feijenoord Stadion");
    EXPECT_EQ(r.str("telefax"), "010-111");
    EXPECT_EQ(r.str("telefoon"), "010-222");
    // The second column passed over; the chairman that follows must still be read from its own
    // position.
    EXPECT_EQ(r.str("trainer"), "");
    EXPECT_EQ(r.str("voorzitter"), "Dennis te Kloese");
    EXPECT_EQ(r.str("website"), "www.club.nl");
    EXPECT_EQ(r.num("kleur1"), 255);
    EXPECT_EQ(r.num("kleur2"), 16777215);
    EXPECT_EQ(r.num("kleur3"), 65280);
    EXPECT_EQ(t.prompter.lastText(), "One club is added");
}

TEST_F(ClubImport, ALineEndingBeforeTheColoursGivesANewClubBlackAndLeavesAnOverwrittenOnesColours)
{
    // Three colours the file doesn't contain, so it shows whether the import touched them.
    club("Ajax", 111, 222, 333);
    t.prompter.answers = {true};
    const auto s = import(file({clubLine("AJAX", "00/00/0000", false), clubLine("Nieuw", "15/08/1908", false)}));
    // Counts the overwritten club and the new one together.
    EXPECT_EQ(s.written, 2);
    const dbf::Row ajax = byName("ajax");
    EXPECT_EQ(ajax.str("naam"), "AJAX");  // the name as the file writes it
    EXPECT_EQ(ajax.num("kleur1"), 111);
    EXPECT_EQ(ajax.num("kleur2"), 222);
    EXPECT_EQ(ajax.num("kleur3"), 333);
    const dbf::Row nieuw = byName("Nieuw");
    // A new club from a file without colours gets 0, unlike one made by addClub, which gets
    // kNoColour.
    EXPECT_EQ(nieuw.num("kleur1"), 0);
    EXPECT_EQ(nieuw.num("kleur2"), 0);
    EXPECT_EQ(nieuw.num("kleur3"), 0);
    EXPECT_EQ(t.prompter.lastText(), "2 clubs are added/overwritten");
}

TEST_F(ClubImport, AnImpossibleOrEmptyDateLeavesTheFoundingDateAsItWas)
{
    const int rec = club("Ajax");
    // replace writes to the current record, so the table must stand on Ajax first.
    clubs().go(rec);
    clubs().replace("opgericht", QDate(1900, 3, 18));
    // Ajax exists and is overwritten, so its old date survives because the new one is impossible,
    // not because the record was skipped. The two new clubs stay without a date, even for year 99,
    // which QDate can represent.
    t.prompter.answers = {true};
    import(file({clubLine("Ajax", "31/02/1999"), clubLine("PSV", "00/00/0000"), clubLine("Vitesse", "14/05/0099")}));
    EXPECT_EQ(byName("Ajax").date("opgericht"), QDate(1900, 3, 18));
    EXPECT_FALSE(byName("PSV").date("opgericht").isValid());
    EXPECT_FALSE(byName("Vitesse").date("opgericht").isValid());
}

TEST_F(ClubImport, TheHeaderWordInAnyCaseWithBlanksIsAcceptedAnyOtherRefused)
{
    // Blanks and tabs around the word are dropped and case is ignored, but a blank inside it
    // counts: "Club info" is refused.
    struct Case {
        QByteArray header;
        bool valid;
    } cases[] = {{"Clubinfo", true}, {"  CLUBINFO  ", true}, {"clubinfo\t", true}, {"Spelers", false},
                 {"Club info", false}, {"", false}};
    for (const Case& c : cases) {
        const auto f = clubregister::read(file({clubLine("Ajax")}, c.header));
        EXPECT_EQ(f.valid, c.valid) << c.header.constData();
    }
    // A refused file must leave the register as it was, even though its club line is well formed.
    const int before = clubs().count();
    import(file({clubLine("Ajax")}, "Managers"));
    EXPECT_EQ(clubs().count(), before);
    EXPECT_EQ(t.prompter.lastText(), "This file is invalid!");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
}

TEST_F(ClubImport, TheOverwriteQuestionComesOnceAndItsAnswerDecidesTheSummary)
{
    club("Ajax", 1, 2, 3);
    club("PSV", 4, 5, 6);
    t.prompter.answers = {false};
    // Ajax brings up the question and its answer also holds for psv, so only Nieuw is written. The
    // short line is passed over without ending the import.
    auto s = import(file({clubLine("ajax"), QByteArray("too short"), clubLine("Nieuw"), clubLine("psv ")}));
    EXPECT_EQ(t.prompter.questions, 1);
    EXPECT_EQ(t.prompter.messages.at(0).text, "Overwrite all existing clubs?");
    EXPECT_EQ(s.written, 1);
    EXPECT_EQ(t.prompter.lastText(), "One club is added");
    // Still 1, where the line has 255.
    EXPECT_EQ(byName("Ajax").num("kleur1"), 1);
    EXPECT_EQ(byName("Ajax").str("adres"), "");

    t.prompter.answers = {true};
    // A new import asks again; the earlier refusal isn't remembered.
    s = import(file({clubLine("ajax"), clubLine("psv")}));
    EXPECT_EQ(t.prompter.lastText(), "2 clubs are added/overwritten");
    EXPECT_EQ(byName("PSV").num("kleur1"), 255);

    import(file({QByteArray("short line")}));
    EXPECT_EQ(t.prompter.lastText(), "No club is added");
}

TEST_F(ClubImport, TheWritersFileIsReadBackAsTheRegisterWasWritten)
{
    club("Zwolle", 100, 200, 300);
    // No go() beforehand: this relies on club() leaving its new record current.
    clubs().replace({{"adres", "Veldweg 3"}, {"opgericht", QDate(1910, 6, 1)}, {"leden", 77}});
    chooser.files = {t.tmp.filePath("out.c_4")};
    clubsexp(db());
    const QByteArray written = readAll(t.tmp.filePath("out.c_4"));
    ASSERT_FALSE(written.isEmpty());
    // Index 1 is the first club line, after the header. Trimming takes off the line end but also
    // trailing blanks, so the width is an upper limit here.
    EXPECT_EQ(written.split('\n').at(1).trimmed().size() <= personfile::kClubLineWidth, true);
    // The register must be empty first, or the checks would pass on the old record without
    // anything being read back.
    clubregister::deleteAllClubs(db());
    import(written);
    const dbf::Row r = byName("Zwolle");
    EXPECT_EQ(r.str("adres"), "Veldweg 3");
    EXPECT_EQ(r.date("opgericht"), QDate(1910, 6, 1));
    EXPECT_EQ(r.num("leden"), 77);
    // The last column of the line, so everything before it kept its width.
    EXPECT_EQ(r.num("kleur3"), 300);
}

TEST_F(ClubImport, AddingByNameAndByTheLeagueAddsOnlyMissingClubs)
{
    club("Ajax");
    // Starts as true so that the false below has to come from addClub.
    bool added = true;
    // Returns the record number of the club already there; blanks around the name and its case
    // don't matter.
    EXPECT_EQ(clubregister::addClub(db(), "  aJAX ", &added), 1);
    EXPECT_FALSE(added);
    // A blank name adds nothing and gives 0 instead of a record number.
    EXPECT_EQ(clubregister::addClub(db(), "   ", &added), 0);
    const int rec = clubregister::addClub(db(), " Sparta Rotterdam", &added);
    EXPECT_TRUE(added);
    EXPECT_EQ(clubs().row(rec).str("naam"), "Sparta Rotterdam");
    EXPECT_EQ(clubs().row(rec).num("kleur2"), clubregister::kNoColour);

    // Ajax and Sparta Rotterdam are already in the register, which leaves Ajax 2 and PSV to add.
    const int id = testdb::createLeague(db(), "Eredivisie", {"Ajax", "Ajax 2", "PSV", "Sparta Rotterdam"});
    testdb::openLeague(db(), id);
    EXPECT_EQ(clubregister::addLeagueClubs(db()), 2);  // "Ajax 2" gets a club of its own
    EXPECT_EQ(clubregister::addLeagueClubs(db()), 0);
    EXPECT_EQ(names(), QStringList({"Ajax", "Ajax 2", "PSV", "Sparta Rotterdam"}));

    clubregister::deleteClub(db(), clubs().find("clubnaam", "psv"));
    EXPECT_EQ(names(), QStringList({"Ajax", "Ajax 2", "Sparta Rotterdam"}));
    clubregister::deleteAllClubs(db());
    EXPECT_TRUE(names().isEmpty());
}
