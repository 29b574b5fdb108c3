/*
 * Tests the look-up of screen texts in the table talen and the text files that carry its rows in
 * and out. A look-up returns the row's own text or falls back to the key, and adds a row for a key
 * it does not find. Import and export work on lines of two fixed columns, which the fixture builds
 * itself so that the expected bytes do not come from the code under test. Answers to questions are
 * queued in the prompter before a call, and its messages are read back after it.
 */
#include "commonfixture.h"

#include "base/translate.h"
#include "common/translationfile.h"
#include "platform/cp1252.h"

#include <QFile>

namespace {

class TranslateTest : public CommonTest {
protected:
    dbf::Table& talen() { return db.table("talen"); }
    void addRow(const QString& key, const QString& own) { talen().append({{"engels", key}, {"mytaal", own}}); }
    int rows() { return talen().count(); }
    // Finds the row through the index taalidx. "<missing>" means that there is no such row, which
    // an empty string could not tell, since a new key is stored with an empty text.
    QString ownText(const QString& key)
    {
        return talen().seek("taalidx", key) ? talen().str("mytaal") : QStringLiteral("<missing>");
    }
    // Both columns are padded to 100 characters and Windows-1252 takes one byte for each, so a
    // line is 200 bytes plus the line end, also with an é in it. Encoded as UTF-8, "Café" would
    // push the second column one byte to the right.
    static QByteArray line(const QString& key, const QString& own)
    {
        return cp1252::encode(key.leftJustified(100) + own.leftJustified(100)) + "\r\n";
    }
    void writeFile(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(TranslateTest, SwitchOffShowsKeysSwitchOnShowsOwnTextTrimmed)
{
    // The two leading spaces are there to be trimmed: the look-up below gives "Doelpunt" without
    // them.
    addRow("Goal", "  Doelpunt");
    addRow("Period", "");
    db.mijntaal = 0;
    EXPECT_EQ(translate(db, "Goal"), "Goal");
    db.mijntaal = 1;
    EXPECT_EQ(translate(db, "Goal"), "Doelpunt");
    EXPECT_EQ(translate(db, "Period"), "Period");  // empty own text: the key
    EXPECT_EQ(translate(db, "goal"), "goal");       // keys match with case: a new key
    EXPECT_EQ(rows(), 3);
}

TEST_F(TranslateTest, NewKeyIsAddedOnceWithEmptyText)
{
    db.mijntaal = 1;
    EXPECT_EQ(translate(db, "Wind force"), "Wind force");
    EXPECT_EQ(translate(db, "Wind force"), "Wind force");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(ownText("Wind force"), "");
}

TEST_F(TranslateTest, PlainAndU8LiteralsAreReadAsUtf8)
{
    addRow(QString::fromUtf8("Caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9"), "Kroeg");
    db.mijntaal = 1;
    // The bytes c3 a9 are é in UTF-8, written as escapes so that the literal does not depend on
    // the encoding of the source. A hex escape takes in every hex digit that follows it, so the
    // next character must not be 0-9 or a-f; here it is a space, an s, an n or the end.
    const char* plain = "Caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9";
    EXPECT_EQ(translate(db, plain), "Kroeg");
    EXPECT_EQ(translate(db, u8"Caf\u00e9 r\u00e9sum\u00e9"), "Kroeg");
    // A blank key gives an empty text and no row, which is why the count below is still 1.
    EXPECT_EQ(translate(db, u8"  "), "");
    EXPECT_EQ(rows(), 1);  // both found the one row
    EXPECT_EQ(translate(db, u8"\u00c9\u00e9n"), QString::fromUtf8("\xc3\x89\xc3\xa9n"));
    EXPECT_EQ(ownText(QString::fromUtf8("\xc3\x89\xc3\xa9n")), "");
}

TEST_F(TranslateTest, EmptyOrBlankKeyAddsNothing)
{
    EXPECT_EQ(translate(db, ""), "");
    EXPECT_EQ(translate(db, "   "), "");
    EXPECT_EQ(rows(), 0);
}

TEST_F(TranslateTest, ImportAddsNewKeysAndPassesOverLinesOfOtherLengths)
{
    addRow("Goal", "Doelpunt");
    // A line is taken when it has exactly 200 bytes before its line end. "Short" is cut to 199 and
    // "Long" gets a "!" as byte 201, so neither is imported.
    QByteArray bytes = line("Goal", "Goal!") + line("Referee", "Scheidsrechter") + line("Café", "Kroeg")
                     + line("Short", "x").left(199) + "\r\n" + line("Long", "x").left(200) + "!\r\n";
    bytes += line("Last", "Laatste").left(200);  // no line end at the end of the file
    writeFile(path("nl.c_6"), bytes);
    prompter.answers = {false};

    const TranslationImport r = importTranslationFile(db, path("nl.c_6"));
    // Referee, Café and Last are counted. Goal exists and the answer was No, so it keeps its text
    // and does not count.
    EXPECT_EQ(r.count, 3);
    EXPECT_FALSE(r.overwrite);
    EXPECT_EQ(ownText("Goal"), "Doelpunt");
    EXPECT_EQ(ownText("Referee"), "Scheidsrechter");
    EXPECT_EQ(ownText("Café"), "Kroeg");
    EXPECT_EQ(ownText("Last"), "Laatste");
    EXPECT_EQ(ownText("Short"), "<missing>");
    EXPECT_EQ(ownText("Long"), "<missing>");
    // The prompter records the question as well as the result, so the question is message 0 and
    // the count is message 1.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0].text, "Overwrite all lines?");
    EXPECT_EQ(prompter.messages[0].title, "Import");
    EXPECT_EQ(prompter.messages[1].text, "3 lines added");
    EXPECT_EQ(prompter.messages[1].icon, Prompter::Icon::Information);
}

TEST_F(TranslateTest, ImportAsksOnceAndYesOverwritesEveryExistingKey)
{
    addRow("Goal", "Doelpunt");
    addRow("Referee", "Arbiter");
    writeFile(path("t.c_6"), line("Goal", "Goal!") + line("Referee", "Scheidsrechter") + line("New", "Nieuw"));
    prompter.answers = {true};
    const TranslationImport r = importTranslationFile(db, path("t.c_6"));
    EXPECT_EQ(prompter.questions, 1);
    // Two rows overwritten and one added: with Yes the count covers both kinds.
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(ownText("Goal"), "Goal!");
    EXPECT_EQ(ownText("Referee"), "Scheidsrechter");
    EXPECT_EQ(prompter.lastText(), "3 lines added/overwritten");
}

TEST_F(TranslateTest, ImportCountMessages)
{
    addRow("Goal", "Doelpunt");
    writeFile(path("t.c_6"), line("Goal", "x"));
    prompter.answers = {false};
    importTranslationFile(db, path("t.c_6"));
    EXPECT_EQ(prompter.lastText(), "No lines are added");
    EXPECT_EQ(ownText("Goal"), "Doelpunt");

    writeFile(path("t.c_6"), line("Goal", "x") + line("Corner", "Hoekschop"));
    prompter.answers = {true};
    importTranslationFile(db, path("t.c_6"));
    EXPECT_EQ(prompter.lastText(), "2 lines added/overwritten");

    // The key is new, so there is nothing to ask about, and the message takes its singular form
    // without "overwritten".
    writeFile(path("t.c_6"), line("Throw-in", "Inworp"));
    importTranslationFile(db, path("t.c_6"));
    EXPECT_EQ(prompter.lastText(), "One line is added");
}

TEST_F(TranslateTest, ExportWritesFixedColumnsInKeyOrderAndRoundTrips)
{
    addRow("Referee", "Scheidsrechter");
    addRow("Goal", "Doelpunt");
    addRow("Café", "");
    ASSERT_TRUE(exportTranslationFile(db, path("all.c_6"), false));
    const QByteArray all = readFile(path("all.c_6"));
    // The rows were added as Referee, Goal, Café; the file follows the key order instead.
    EXPECT_EQ(all, line("Café", "") + line("Goal", "Doelpunt") + line("Referee", "Scheidsrechter"));

    // With true as the last argument, just the rows without an own text are written.
    ASSERT_TRUE(exportTranslationFile(db, path("empty.c_6"), true));
    EXPECT_EQ(readFile(path("empty.c_6")), line("Café", ""));

    // Into an empty table the export comes back whole.
    talen().zap();
    // The answer is queued but not used: no key exists after the zap, so no question is asked, as
    // the count of 0 below shows.
    prompter.answers = {true};
    EXPECT_EQ(importTranslationFile(db, path("all.c_6")).count, 3);
    EXPECT_EQ(ownText("Goal"), "Doelpunt");
    EXPECT_EQ(ownText("Referee"), "Scheidsrechter");
    EXPECT_EQ(ownText("Café"), "");
    EXPECT_EQ(prompter.questions, 0);

    // Re-importing the empty-lines file with Yes leaves those rows empty.
    prompter.answers = {true};
    importTranslationFile(db, path("empty.c_6"));
    EXPECT_EQ(ownText("Café"), "");
}

TEST_F(TranslateTest, ExportOfAnEmptyTableIsAnEmptyFile)
{
    ASSERT_TRUE(exportTranslationFile(db, path("none.c_6"), false));
    EXPECT_EQ(readFile(path("none.c_6")), QByteArray());
}

TEST_F(TranslateTest, ExportThatCannotBeWrittenSaysSoAndWritesNothing)
{
    addRow("Goal", "Doelpunt");
    // The parent folders do not exist and the export does not make them, so opening the file
    // fails.
    const QString p = path("missing/folder/t.c_6");
    EXPECT_FALSE(exportTranslationFile(db, p, false));
    EXPECT_FALSE(QFile::exists(p));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "Can't create output file.\nCheck your write permissions in:\n" + p);
    EXPECT_EQ(prompter.messages[0].title, "Error");
    EXPECT_EQ(prompter.messages[0].icon, Prompter::Icon::Stop);
}

TEST_F(TranslateTest, ProposedExportNameIsTranslatedInTheExportFolder)
{
    // The folder comes from the setting bespad and the name from the translation of "language":
    // with "taal" as its own text the proposal is taal.c_6.
    global().replace("bespad", t.dataDir);
    addRow("language", "taal");
    db.mijntaal = 1;
    EXPECT_EQ(proposedTranslationFile(db), path("taal.c_6"));
}

}  // namespace
