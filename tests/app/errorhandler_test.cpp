/*
 * Checks how a failure becomes a report and how that report reaches the user. `describeError`
 * turns an exception and the catcher's context into a report, `foutLines` turns the report into
 * six lines, and `fout` shows them through the database's prompter or treats the failure in a way
 * of its own. The last test goes through the whole path: real clicks on buttons, an exception out
 * of a slot, and the application object's handler.
 */
#include "base/errorhandler.h"
#include "data/database.h"
#include "scriptedprompter.h"
#include "tabulonapplication.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Describes the exception and lays the report out as text; the league is passed in, so these tests
// need no database.
QStringList sixLines(const std::exception& e, const ErrorContext& where, int league = 0)
{
    return foutLines(describeError(e, where), league);
}

std::unique_ptr<dbf::Table> leagueList(const QList<int>& ids)
{
    auto t = dbf::Table::createTemporary({dbf::FieldDef::C("cNaam", 60), dbf::FieldDef::N("nId", 8)});
    for (int id : ids)
        t->append({{"cNaam", QStringLiteral("League %1").arg(id)}, {"nId", id}});
    t->goTop();
    return t;
}

// Messages shown through `db` land in `prompter.messages`, where the tests read them.
struct Fixture {
    Database db;
    ScriptedPrompter prompter;
    Fixture() { db.prompter = &prompter; }
};

}  // namespace

TEST(ErrorHandler, SixLinesOfAProgramErrorNameItsOwnPlace)
{
    int line = 0;
    try {
        // Holds the number of the line with the `throw`, so that statement must stay directly
        // below this one; a line put between them breaks the check of the fourth text line.
        line = __LINE__ + 1;
        throw ProgramError(errornumber::Other, QStringLiteral("No such team"), QStringLiteral("seek team 25"));
    } catch (const std::exception& e) {
        const QStringList lines = sixLines(e, {QStringLiteral("event MouseButtonRelease"), QStringLiteral("QPushButton"), 0}, 4711);
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0], QStringLiteral("Error number: 1098"));
        EXPECT_EQ(lines[1], QStringLiteral("Error message: No such team"));
        EXPECT_EQ(lines[2], QStringLiteral("Line of code with error: seek team 25"));
        EXPECT_EQ(lines[3], QStringLiteral("Line number of error: %1").arg(line));
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Program with error: ")));
        // gtest builds the name of the test into the class it generates, so the routine's name
        // contains it; renaming the test means changing this text too.
        EXPECT_TRUE(lines[4].contains(QStringLiteral("SixLinesOfAProgramErrorNameItsOwnPlace"))) << lines[4].toStdString();
        EXPECT_EQ(lines[5], QStringLiteral("League: 4711"));
    }
}

TEST(ErrorHandler, OtherFailuresTakeThePlaceFromTheirCatcher)
{
    // The order here is statement, routine, line number, while the text shows them as statement,
    // line number, routine.
    const ErrorContext where{QStringLiteral("event KeyPress"), QStringLiteral("QLineEdit score"), 12};
    const QStringList plain = sixLines(std::runtime_error("bad value"), where);
    EXPECT_EQ(plain, (QStringList{"Error number: 1098", "Error message: bad value",
                                  "Line of code with error: event KeyPress", "Line number of error: 12",
                                  "Program with error: QLineEdit score", "League: 0"}));

    // A table failure has its own number, 1104 instead of the general 1098, and its message names
    // the table's file.
    const QStringList table = sixLines(dbf::Error(QStringLiteral("/data/details.dbf"), QStringLiteral("truncated record")), where);
    EXPECT_EQ(table[0], QStringLiteral("Error number: 1104"));
    EXPECT_TRUE(table[1].contains(QStringLiteral("details.dbf"))) << table[1].toStdString();

    // A thrown int is no std::exception and has no message to ask for; it still gets the general
    // number and the catcher's place.
    const ErrorReport unknown = describeError(std::make_exception_ptr(42), where);
    EXPECT_EQ(unknown.number, errornumber::Other);
    EXPECT_EQ(unknown.routine, where.routine);
}

TEST(ErrorHandler, LeagueLineNamesTheCurrentLeague)
{
    Database db;
    EXPECT_EQ(db.currentLeagueId(), 0);  // no list open
    db.putTable(QStringLiteral("competities"), leagueList({}), 1);
    EXPECT_EQ(db.currentLeagueId(), 0);  // the list is empty
    // Takes the place of the empty list under the same name; 17 is current first because
    // `leagueList` ends at the top.
    db.putTable(QStringLiteral("competities"), leagueList({17, 23}), 1);
    EXPECT_EQ(db.currentLeagueId(), 17);
    db.competities().skip(1);
    EXPECT_EQ(db.currentLeagueId(), 23);
}

TEST(ErrorHandler, ShowsEachKindOfFailureItsOwnWay)
{
    Fixture f;
    f.db.putTable(QStringLiteral("competities"), leagueList({8}), 1);

    // An ordinary failure gets the full six lines; League: 8 comes from the current row of the
    // list, as the call passes no league.
    fout(f.db, std::make_exception_ptr(std::runtime_error("disk full")), {QStringLiteral("append"), QStringLiteral("importcomp"), 3});
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(f.prompter.messages[0].icon, Prompter::Icon::Stop);
    const QStringList shown = f.prompter.messages[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[1], QStringLiteral("Error message: disk full"));
    EXPECT_EQ(shown[5], QStringLiteral("League: 8"));

    fout(f.db, std::make_exception_ptr(ProgramError(errornumber::MissingIndex, QStringLiteral("index missing"))), {});
    EXPECT_EQ(f.prompter.messages.size(), 1);  // passes in silence

    // For this number the exception's own text, "cannot activate", is not shown; a fixed text of
    // two lines replaces it.
    fout(f.db, std::make_exception_ptr(ProgramError(errornumber::LinkedObject, QStringLiteral("cannot activate"))), {});
    ASSERT_EQ(f.prompter.messages.size(), 2);
    EXPECT_EQ(f.prompter.messages[1].text, QStringLiteral("Windows OLE error.\nAdd the file once more."));
    EXPECT_EQ(f.prompter.messages[1].title, QStringLiteral("Error"));
    EXPECT_EQ(f.prompter.messages[1].icon, Prompter::Icon::Stop);
}

TEST(ErrorHandler, EventContextNamesReceiverAndEvent)
{
    QPushButton button;
    button.setObjectName(QStringLiteral("okButton"));
    // The event is not sent to the button; the context is read from the two objects, the receiver
    // as class name and object name with a space between.
    QEvent release(QEvent::MouseButtonRelease);
    const ErrorContext c = eventContext(&button, &release);
    EXPECT_EQ(c.routine, QStringLiteral("QPushButton okButton"));
    EXPECT_EQ(c.statement, QStringLiteral("event MouseButtonRelease"));
}

// A failure in a user action is shown, that action ends where it failed, and the program
// handles the next action as usual.
TEST(ErrorHandler, AFailedActionIsAbandonedAndTheProgramGoesOn)
{
    // The cast succeeds because the test program's `main` creates a TabulonApplication; under a
    // plain QApplication it would give null.
    auto* app = qobject_cast<TabulonApplication*>(qApp);
    ASSERT_NE(app, nullptr);
    Fixture f;
    app->installErrorHandler(f.db);

    QPushButton failing(QStringLiteral("Fail"));
    failing.setObjectName(QStringLiteral("failing"));
    QPushButton working(QStringLiteral("Work"));
    int stepsDone = 0;
    int worked = 0;
    // The exception leaves the slot and has to be caught before it gets back to the test, or the
    // clicks that follow would not run.
    QObject::connect(&failing, &QPushButton::clicked, [&] {
        ++stepsDone;
        throw ProgramError(errornumber::Other, QStringLiteral("step two failed"));
        ++stepsDone;  // never reached: the action is abandoned
    });
    QObject::connect(&working, &QPushButton::clicked, [&] { ++worked; });
    failing.show();
    working.show();

    // The working button is clicked between two failures, which shows that the first does no harm
    // to the next action and that a second is still reported.
    QTest::mouseClick(&failing, Qt::LeftButton);
    QTest::mouseClick(&working, Qt::LeftButton);
    QTest::mouseClick(&failing, Qt::LeftButton);

    // The handler was given the fixture's database, so it is removed before the fixture goes out
    // of scope; an early return above this line would skip that.
    app->removeErrorHandler();
    EXPECT_EQ(stepsDone, 2);
    EXPECT_EQ(worked, 1);
    ASSERT_EQ(f.prompter.messages.size(), 2);
    EXPECT_TRUE(f.prompter.messages[0].text.contains(QStringLiteral("Error message: step two failed")));
    EXPECT_TRUE(f.prompter.messages[0].text.contains(QStringLiteral("Line of code with error: ")));
    EXPECT_EQ(f.prompter.messages[0].title, QStringLiteral("Error"));
}
