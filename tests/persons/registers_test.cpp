// The registers' views, counts, adding with its checks and transfer questions, deleting, the
// "Active" flag and the photos.
#include "personsfixture.h"

#include "base/datetext.h"
#include "mainwindow/settings/settingspaths.h"

using namespace personstest;
using persons::Activity;
using persons::AddOutcome;
using persons::ViewFilter;
using Answer = Prompter::Answer;

namespace {

// Tests the register functions without a window. Tests that need a mixed population call fill();
// the others append just the rows they are about.
class Registers : public PersonsTest {
protected:
    // The letters "ja" are spread on purpose: in names (Jan, Jansen, Jager), at the start of clubs
    // (Jammerdal, Jazz Club) and inside Ajax. So Erik ten Hag is found through his club alone.
    // Each register also has one inactive person. Changing a name or club here shifts the expected
    // lists and counts of several tests.
    void fill()
    {
        player("Ajax", "Jan de Vries");
        player("Feyenoord", "Piet Jansen");
        player("Jammerdal", "Kees Bos");
        player("PSV", "Klaas Bakker", 0);
        player("PSV", "O'Neil 100% [x]");
        referee("Jan Ruiter");
        referee("Tom Jager", 0);
        referee("Bas Meijer");
        manager("Ajax", "Erik ten Hag");
        manager("Jazz Club", "Frank Lampard");
        manager("PSV", "Peter Bosz", 0);
    }
};

}  // namespace

TEST_F(Registers, EachViewFollowsItsOwnSearchTextAndActivity)
{
    fill();
    // One view: the register, its search text with the activity choice, and the rows it must show
    // in order.
    struct Case {
        Register r;
        ViewFilter f;
        QStringList expected;
    };
    // The search text is trimmed first, so "  JA " finds the same as "ja". An asterisk finds
    // nothing because no name or club contains one; as a wildcard it would have found all five
    // players. The order of the cases matters: the managers' last filter, "bosz" among the
    // inactive, is still expected to be in force after the loop.
    const QList<Case> cases = {
        // "ja" in any capitals, in the name or the club; the inactive PSV player is out.
        {Register::Players, {"  JA ", Activity::Active}, {"Ajax/Jan de Vries", "Feyenoord/Piet Jansen", "Jammerdal/Kees Bos"}},
        {Register::Players, {"ja", Activity::Both}, {"Ajax/Jan de Vries", "Feyenoord/Piet Jansen", "Jammerdal/Kees Bos"}},
        {Register::Players, {"", Activity::Inactive}, {"PSV/Klaas Bakker"}},
        // Apostrophe, percent sign and bracket are plain characters.
        {Register::Players, {"'neil 100% [", Activity::Active}, {"PSV/O'Neil 100% [x]"}},
        {Register::Players, {"%", Activity::Active}, {"PSV/O'Neil 100% [x]"}},
        {Register::Players, {"*", Activity::Both}, {}},
        // Referees are searched by name only.
        {Register::Referees, {"ja", Activity::Active}, {"Jan Ruiter"}},
        {Register::Referees, {"ja", Activity::Both}, {"Jan Ruiter", "Tom Jager"}},
        {Register::Referees, {"", Activity::Active}, {"Bas Meijer", "Jan Ruiter"}},
        {Register::Managers, {"ja", Activity::Active}, {"Ajax/Erik ten Hag", "Jazz Club/Frank Lampard"}},
        {Register::Managers, {"bosz", Activity::Inactive}, {"PSV/Peter Bosz"}},
    };
    for (const Case& c : cases) {
        persons::applyFilter(db(), c.r, c.f);
        persons::setPageOrder(db(), c.r);
        dbf::Table& t = persons::table(db(), c.r);
        // The managers are listed by club and then name, so their index is set here instead of
        // relying on the page's order.
        if (c.r == Register::Managers)
            t.setOrder("traidx");
        // The search text and activity are added to the message, since every case fails on this
        // same line.
        EXPECT_EQ(shown(t), c.expected) << c.f.search.toStdString() << " " << int(c.f.activity);
        // The count must agree with the listed rows, so it has to follow the same filter.
        EXPECT_EQ(persons::countView(db(), c.r), c.expected.size());
    }
    // One register's filter leaves the others as they were.
    persons::applyFilter(db(), Register::Players, {"ja", Activity::Both});
    persons::applyFilter(db(), Register::Referees, {"", Activity::Both});
    EXPECT_EQ(persons::countView(db(), Register::Players), 3);
    EXPECT_EQ(persons::countView(db(), Register::Referees), 3);
    EXPECT_EQ(persons::countView(db(), Register::Managers), 1);  // still "bosz", inactive
    // Counted a second time after the other two registers, to show that counting those did not
    // disturb this view.
    EXPECT_EQ(persons::countView(db(), Register::Players), 3);

    persons::removeFilters(db());
    EXPECT_FALSE(players().hasFilter());
    EXPECT_FALSE(referees().hasFilter());
    EXPECT_FALSE(managers().hasFilter());
}

TEST_F(Registers, DeleteAllDeletesOnlyTheViewAfterItsQuestion)
{
    fill();
    persons::applyFilter(db(), Register::Players, {"ja", Activity::Active});
    // The first call is answered No: it returns 0 and the three rows of the view stay.
    t.prompter.answers = {false};
    EXPECT_EQ(persons::deleteView(db(), Register::Players), 0);
    EXPECT_EQ(persons::countView(db(), Register::Players), 3);
    // Fatal on purpose, because the next lines read message 0.
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Are you sure?");
    EXPECT_EQ(t.prompter.messages[0].title, "Delete all players");

    t.prompter.answers = {true};
    // The result is the number of rows deleted: Jan de Vries, Piet Jansen and Kees Bos.
    EXPECT_EQ(persons::deleteView(db(), Register::Players), 3);
    EXPECT_EQ(persons::countView(db(), Register::Players), 0);
    // Nothing in the view is left to stand on, although two players outside it still exist.
    EXPECT_FALSE(persons::hasCurrent(db(), Register::Players));
    // The rest reappear once the search box is emptied.
    persons::applyFilter(db(), Register::Players, {"", Activity::Both});
    players().setOrder("spelidx");
    // Neither row matched "ja" among the active players, so both were spared. They share a club,
    // so the index puts them in name order.
    EXPECT_EQ(shown(players()), (QStringList{"PSV/Klaas Bakker", "PSV/O'Neil 100% [x]"}));
    EXPECT_EQ(referees().count(), 3);
}

TEST_F(Registers, TheActiveFlagCanTakeTheRowOutOfTheView)
{
    fill();
    persons::applyFilter(db(), Register::Referees, {"", Activity::Active});
    // Trailing blanks in the wanted name are ignored. The last argument is the club, which
    // referees do not have.
    persons::goPerson(db(), Register::Referees, "Jan Ruiter  ", {});
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "Jan Ruiter");
    persons::setActive(db(), Register::Referees, false);
    // The view held Jan Ruiter and Bas Meijer; clearing the flag of the current row leaves one.
    EXPECT_EQ(persons::countView(db(), Register::Referees), 1);
    persons::goFirst(db(), Register::Referees);
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "Bas Meijer");
    // goPerson compares capitals: another spelling falls back to the first row of the view.
    persons::goPerson(db(), Register::Referees, "bas meijer", {});
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "Bas Meijer");
    // For players the club is passed along with the name, as the same name can occur at more than
    // one club.
    persons::goPerson(db(), Register::Players, "Kees Bos", "Jammerdal");
    EXPECT_EQ(persons::currentClub(db(), Register::Players), "Jammerdal");
}

TEST_F(Registers, AddingARefereeChecksEveryRefereeWhateverTheView)
{
    fill();
    persons::applyFilter(db(), Register::Referees, {"", Activity::Active});
    // A blank name is neither added nor treated as an error: the outcome is Nothing, not Refused.
    EXPECT_EQ(persons::addReferee(db(), "   ").outcome, AddOutcome::Nothing);
    // Tom Jager is inactive and so hidden by the filter just set. He is still found, with the
    // blanks cut off and the capitals ignored.
    EXPECT_EQ(persons::addReferee(db(), "  TOM JAGER ").outcome, AddOutcome::Refused);
    EXPECT_EQ(t.prompter.lastText(), "This referee already exists!");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(persons::addReferee(db(), "Jan \"de\" Man").outcome, AddOutcome::Refused);
    EXPECT_EQ(t.prompter.lastText(), "You are not allowed to use double quotes (\")!");
    // None of the three attempts appended a row.
    EXPECT_EQ(referees().recCount(), 3);

    const persons::AddResult added = persons::addReferee(db(), "  Kevin Blom  ");
    // recNo is read only after the outcome is known to be Added, because the other outcomes bring
    // no new row.
    ASSERT_EQ(added.outcome, AddOutcome::Added);
    EXPECT_EQ(referees().row(added.recNo).str("naam"), "Kevin Blom");
    EXPECT_EQ(referees().row(added.recNo).integer("actief"), 1);
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "Kevin Blom");
    // Jan Ruiter, Bas Meijer and the new referee, who is stored as active and therefore falls
    // inside the view.
    EXPECT_EQ(persons::countView(db(), Register::Referees), 3);
}

TEST_F(Registers, AddingAPlayerRefusesTheSameClubAndNameInOtherCapitals)
{
    fill();
    // Name and club are both compared without regard to capitals. With the same club this is a
    // duplicate, so it is refused outright instead of leading to a transfer question.
    EXPECT_EQ(persons::addPlayer(db(), "jan DE vries", "AJAX").outcome, AddOutcome::Refused);
    EXPECT_EQ(t.prompter.lastText(), "This player already exists!");
    // A player needs a club: an empty one gives Nothing, as a blank name does for a referee.
    EXPECT_EQ(persons::addPlayer(db(), "Jan", "").outcome, AddOutcome::Nothing);
    // The rule against double quotes covers the club as well as the name.
    EXPECT_EQ(persons::addPlayer(db(), "Jan", "Club \"X\"").outcome, AddOutcome::Refused);
    EXPECT_EQ(persons::addManager(db(), "ERIK TEN HAG", "ajax").outcome, AddOutcome::Refused);
    EXPECT_EQ(t.prompter.lastText(), "This coach already exists!");
    // The register sizes are still those of fill(), so no refused or empty attempt left a row
    // behind.
    EXPECT_EQ(players().recCount(), 5);
    EXPECT_EQ(managers().recCount(), 3);
}

TEST_F(Registers, AddingAPlayerKnownAtAnotherClubAsksAboutThatClub)
{
    // One answer to the transfer question, the rows expected after it, and whether the new row
    // takes over fields of the old one.
    struct Case {
        Answer answer;
        QStringList rows;
        bool keepsFields;
    };
    for (const Case& c : {Case{Answer::Yes, {"Willem II/Jan de Vries"}, true},
                          Case{Answer::No, {"Ajax/Jan de Vries", "Willem II/Jan de Vries"}, false},
                          Case{Answer::Cancel, {"Ajax/Jan de Vries"}, false}}) {
        // Each answer gets its own database, so a row deleted or added in one round cannot affect
        // the next.
        testdb::TestDb fresh;
        dbf::Table& p = fresh.db.table("spelers");
        // The old row has every checked field filled, is inactive and uses other capitals. That
        // makes visible what a transfer carries over and what it sets anew.
        p.append({{"club", "Ajax"}, {"naam", "jan de VRIES"}, {"foto", "old.jpg"}, {"geboorte", QDate(1990, 5, 17)},
                  {"waarde", 250000}, {"positie", "Keeper"}, {"land", "Belgium"}, {"internat", 1},
                  {"debuut", QDate(2010, 8, 1)}, {"actief", 0}});
        fresh.prompter.choices = {c.answer};
        // The club is trimmed too: the stored row and the expected lists have "Willem II" without
        // blanks.
        const persons::AddResult r = persons::addPlayer(fresh.db, "Jan de Vries", " Willem II ");
        EXPECT_EQ(fresh.prompter.questions, 1);
        ASSERT_FALSE(fresh.prompter.messages.isEmpty());
        EXPECT_EQ(fresh.prompter.messages[0].text, "Delete from Ajax?");
        EXPECT_EQ(fresh.prompter.messages[0].title, "This player already exists at Ajax");
        // Sorted by club and name, so Ajax comes before Willem II whatever the order of appending.
        p.setOrder("spelidx");
        QStringList rows;
        // The Ajax row is spelled "jan de VRIES" in the table; it is written here in the usual
        // capitals so that the expected lists need one spelling only.
        for (int rec : p.records())
            rows << p.row(rec).str("club") + "/" + (p.row(rec).str("club") == "Ajax" ? "Jan de Vries" : p.row(rec).str("naam"));
        EXPECT_EQ(rows, c.rows);
        // After Cancel there is no new row, so its fields must not be read.
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(r.outcome, AddOutcome::Cancelled);
            continue;
        }
        const dbf::Row n = p.row(r.recNo);
        // The new row has the name as typed, not as the old row spelled it.
        EXPECT_EQ(n.str("naam"), "Jan de Vries");
        // Active and photo do not follow the old row, even after Yes: it had actief 0 and
        // "old.jpg", the new one has 1 and an empty field.
        EXPECT_EQ(n.integer("actief"), 1);
        EXPECT_EQ(n.str("foto"), "");
        // After No the remaining fields are empty: an invalid QDate, 0 or an empty text.
        EXPECT_EQ(n.date("geboorte"), c.keepsFields ? QDate(1990, 5, 17) : QDate());
        EXPECT_EQ(n.integer("waarde"), c.keepsFields ? 250000 : 0);
        EXPECT_EQ(n.str("positie"), c.keepsFields ? "Keeper" : "");
        EXPECT_EQ(n.str("land"), c.keepsFields ? "Belgium" : "");
        EXPECT_EQ(n.integer("internat"), c.keepsFields ? 1 : 0);
        EXPECT_EQ(n.date("debuut"), c.keepsFields ? QDate(2010, 8, 1) : QDate());
    }
}

TEST_F(Registers, EveryTransferQuestionIsAskedBeforeAnythingIsDeleted)
{
    // Three clubs have the player, so adding him at a fourth can ask up to three questions. Only
    // the PSV and RKC rows have a birth date, which later tells whose fields were taken over.
    player("Ajax", "Jan de Vries");
    // The record number is kept because a deleted row can still be read by it, to check its
    // deletion mark.
    const int psv = player("PSV", "JAN DE VRIES", 1, QDate(1991, 1, 2));
    player("RKC", "Jan de Vries", 1, QDate(1992, 3, 4));
    // Yes, then Cancel: nothing changes, the row answered Yes included.
    t.prompter.choices = {Answer::Yes, Answer::Cancel};
    EXPECT_EQ(persons::addPlayer(db(), "Jan de Vries", "Vitesse").outcome, AddOutcome::Cancelled);
    // Deleting right after each Yes would have left two rows here, so the answers must be
    // collected first.
    EXPECT_EQ(players().count(), 3);

    // Yes, Yes, No: two rows go, the new row takes the fields of the last one answered Yes.
    t.prompter.messages.clear();
    // One answer for each club in the order of the questions: Ajax, PSV, RKC.
    t.prompter.choices = {Answer::Yes, Answer::Yes, Answer::No};
    const persons::AddResult r = persons::addPlayer(db(), "Jan de Vries", "Vitesse");
    ASSERT_EQ(r.outcome, AddOutcome::Added);
    // Counts the rows answered Yes, not the questions asked.
    EXPECT_EQ(r.transfers, 2);
    EXPECT_EQ(texts(), (QStringList{"Delete from Ajax?", "Delete from PSV?", "Delete from RKC?"}));
    // PSV was the last Yes, so its date is used. The date at RKC, 1992, is not, because that
    // question was answered No.
    EXPECT_EQ(players().row(r.recNo).date("geboorte"), QDate(1991, 1, 2));
    EXPECT_TRUE(players().row(psv).isDeleted());
    players().setOrder("spelidx");
    // The rows at Ajax and PSV are gone from the list, while the one at RKC stays beside the new
    // row.
    EXPECT_EQ(shown(players()), (QStringList{"RKC/Jan de Vries", "Vitesse/Jan de Vries"}));
}

TEST_F(Registers, AManagerTransferKeepsNoFieldsAndOrdersByClub)
{
    manager("Utrecht", "Ron Jans");
    manager("Ajax", "Zeno Zee");
    t.prompter.choices = {Answer::Yes};
    // The name matches "Ron Jans" in spite of its capitals. The last argument gives the activity
    // of the new row, which is why actief is 0 below.
    const persons::AddResult r = persons::addManager(db(), "ron jans", "Twente", false);
    ASSERT_EQ(r.outcome, AddOutcome::Added);
    EXPECT_EQ(t.prompter.messages[0].title, "This coach already exists at Utrecht");
    // addManager leaves this index set, and shown() relies on it: by name Ron would come before
    // Zeno, by club Ajax comes before Twente.
    EXPECT_EQ(managers().order(), "traidx");
    EXPECT_EQ(shown(managers()), (QStringList{"Ajax/Zeno Zee", "Twente/ron jans"}));
    EXPECT_EQ(managers().row(r.recNo).integer("actief"), 0);
}

TEST_F(Registers, DeletingAPersonAsksAndLeavesTheNeighbourCurrent)
{
    fill();
    db().details().append({{"competitie", 5}, {"team1", 1}, {"team2", 2}, {"scheids", "Jan Ruiter"}});
    persons::applyFilter(db(), Register::Referees, {"", Activity::Both});
    persons::goPerson(db(), Register::Referees, "Jan Ruiter", {});
    // Used up one by one: the first delarb is answered No and changes nothing, the second is
    // answered Yes.
    t.prompter.answers = {false, true};
    EXPECT_FALSE(persons::delarb(db()));
    EXPECT_EQ(referees().count(), 3);
    ASSERT_TRUE(persons::delarb(db()));
    // Message 1 is the second question; message 0 belongs to the refused call.
    EXPECT_EQ(t.prompter.messages[1].text, "Delete Jan Ruiter?");
    EXPECT_EQ(t.prompter.messages[1].title, "Delete referee");
    // The row after the deleted one becomes current. Tom Jager follows Jan Ruiter both by name and
    // in the order of appending.
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "Tom Jager");
    EXPECT_EQ(persons::countView(db(), Register::Referees), 2);
    // The match keeps the referee's name.
    EXPECT_EQ(db().details().row(1).str("scheids"), "Jan Ruiter");

    // The only row of a view deleted: no current row, the count 0.
    persons::applyFilter(db(), Register::Managers, {"lampard", Activity::Both});
    persons::goFirst(db(), Register::Managers);
    t.prompter.answers = {true};
    ASSERT_TRUE(persons::deltra(db()));
    EXPECT_EQ(t.prompter.lastText(), "Delete Frank Lampard?");
    EXPECT_EQ(t.prompter.messages.last().title, "Delete coach");
    EXPECT_EQ(persons::countView(db(), Register::Managers), 0);
    EXPECT_FALSE(persons::hasCurrent(db(), Register::Managers));
    // With no current manager there is nothing to delete, so the call returns false.
    EXPECT_FALSE(persons::deltra(db()));
}

TEST_F(Registers, PhotosFollowTheRuleAndTheHundredCharacterLimit)
{
    referee("Jan Ruiter");
    persons::goFirst(db(), Register::Referees);
    const QString placeholder = persons::placeholderPhoto(db());
    EXPECT_EQ(QFileInfo(placeholder).fileName(), "foto.gif");
    // Nothing is stored and no default picture exists yet, so the placeholder is shown.
    EXPECT_EQ(persons::photo(db(), Register::Referees), placeholder);

    // The default picture in the data folder's referees folder.
    const QString own = t.dataDir + "/referees/Jan Ruiter.jpg";
    touch(own);
    // Compared as QFileInfo, so that two spellings of one path count as the same file.
    EXPECT_EQ(QFileInfo(persons::photo(db(), Register::Referees)), QFileInfo(own));
    referees().replace("foto", "somewhere.jpg");
    // Choosing the default picture itself stores no path: the field is emptied, as the picture is
    // found by the person's name anyway.
    EXPECT_EQ(persons::choosePhoto(db(), Register::Referees, own), persons::PhotoChoice::Default);
    EXPECT_EQ(referees().str("foto"), "");

    // A chosen picture: its stored form (relative to the working folder) at 100 characters is
    // stored, at 101 refused with its three lines.
    const QString work = settingspaths::workingFolder(db());
    // Makes a picture whose path relative to the working folder has exactly n characters: 2 for
    // "p/", n - 6 for the x's and 4 for ".jpg". For 100 that is 2 + 94 + 4. It returns the full
    // path, as a file dialog would.
    auto pictureOfLength = [&](int n) {
        const QString rel = "p/" + QString(n - 6, 'x') + ".jpg";
        touch(QDir(work).filePath(rel));
        return QDir(work).filePath(rel);
    };
    const QString hundred = pictureOfLength(100);
    ASSERT_EQ(persons::choosePhoto(db(), Register::Referees, hundred), persons::PhotoChoice::Stored);
    // The full path handed in is longer than 100, so this length shows that the relative form was
    // stored.
    EXPECT_EQ(referees().str("foto").size(), 100);
    EXPECT_EQ(QFileInfo(persons::photo(db(), Register::Referees)), QFileInfo(hundred));
    EXPECT_EQ(persons::choosePhoto(db(), Register::Referees, pictureOfLength(101)), persons::PhotoChoice::Refused);
    EXPECT_EQ(t.prompter.lastText(), "Unable to load image.\nThe path is too long.\nMove the image to another folder.");
    // A refusal leaves the earlier photo in the field.
    EXPECT_EQ(referees().str("foto").size(), 100);

    // A stored photo whose file is gone shows the placeholder, not the default picture.
    QFile::remove(hundred);
    EXPECT_EQ(persons::photo(db(), Register::Referees), placeholder);

    // Removing asks; the picture file stays.
    t.prompter.answers = {false, true};
    // Answered No here, so the stored path stays until the next call, answered Yes, empties it.
    EXPECT_FALSE(persons::removePhoto(db(), Register::Referees));
    EXPECT_TRUE(persons::removePhoto(db(), Register::Referees));
    EXPECT_EQ(t.prompter.messages.last().title, "Delete image");
    EXPECT_EQ(referees().str("foto"), "");
    EXPECT_FALSE(persons::removePhoto(db(), Register::Referees));  // nothing stored: no question
    EXPECT_TRUE(QFileInfo::exists(own));
}

TEST_F(Registers, APlayersDefaultPictureLiesInItsClubFolder)
{
    // A slash cannot be part of a folder name, so the club folder is A_Z.
    player("A/Z", "Kees Bos");
    persons::goFirst(db(), Register::Players);
    const QString own = t.dataDir + "/teams/A_Z/Kees Bos.jpg";
    touch(own);
    EXPECT_EQ(QFileInfo(persons::photo(db(), Register::Players)), QFileInfo(own));
    // Puts everything after the data folder in capitals, giving "/TEAMS/A_Z/KEES BOS.JPG". It
    // still counts as the default picture, so capitals are ignored when the chosen path is
    // compared.
    EXPECT_EQ(persons::choosePhoto(db(), Register::Players, own.toUpper().replace(t.dataDir.toUpper(), t.dataDir)),
              persons::PhotoChoice::Default);
}

TEST_F(Registers, PickedValuesAndDatesOfThePlayer)
{
    player("Ajax", "Jan de Vries");
    persons::goFirst(db(), Register::Players);
    EXPECT_TRUE(persons::setPickedValue(db(), "land", "Belgium"));   // empty field: no question
    EXPECT_EQ(t.prompter.questions, 0);
    // Picking nothing does not clear the field: the call returns false and Belgium stays.
    EXPECT_FALSE(persons::setPickedValue(db(), "land", ""));
    t.prompter.answers = {false, true};
    EXPECT_FALSE(persons::setPickedValue(db(), "land", "Netherlands"));
    EXPECT_EQ(players().str("land"), "Belgium");
    EXPECT_TRUE(persons::setPickedValue(db(), "land", "Netherlands"));
    EXPECT_EQ(t.prompter.messages.last().text, "Overwrite?");
    EXPECT_EQ(players().str("land"), "Netherlands");
    EXPECT_TRUE(persons::setPickedValue(db(), "land", "Netherlands"));  // the same value: no question
    // Both questions came from replacing Belgium by Netherlands, one refused and one accepted.
    EXPECT_EQ(t.prompter.questions, 2);

    // Writes the date as text and reads it back. Day 13 cannot be a month, so day and month cannot
    // be swapped unnoticed.
    EXPECT_TRUE(persons::setDateText(db(), "geboorte", datetext::longText(db(), QDate(2001, 2, 13))));
    EXPECT_EQ(players().date("geboorte"), QDate(2001, 2, 13));
    // 31 February does not exist. This text and the empty one are both refused, and the stored
    // date stays as it was.
    EXPECT_FALSE(persons::setDateText(db(), "geboorte", "31/02/2001"));
    EXPECT_FALSE(persons::setDateText(db(), "geboorte", ""));
    EXPECT_EQ(players().date("geboorte"), QDate(2001, 2, 13));
}
