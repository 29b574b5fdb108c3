// The export's settings files: html.ini's 73 lines, short files, the option-set list and
// htmlwindow.ini.
#include "webexport/htmloptions.h"

#include "testdb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace {

// The bytes come back unchanged because the file is not opened in text mode, so the tests can
// check CR LF endings exactly. A file that cannot be opened gives an empty array, the same result
// as an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The function returns void because ASSERT_TRUE can only be used in such functions. A failed open
// ends this helper but not the test that called it. The QFile closes on return, so the data is on
// disk before the caller reads the path.
void writeRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

TEST(HtmlIni, DefaultsAreWrittenLineByLine)
{
    testdb::TestDb t;
    const QString path = htmlIniPath(t.db);
    ASSERT_TRUE(bewaren(t.db, path, HtmlOptions{}));
    const QByteArray bytes = readAll(path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 74);  // 73 lines each ending in CR LF
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Takes the 1-based line number that the comments here use, while the list counts from 0:
    // line(73) is lines.at(72). Splitting at the line feed leaves the CR on each piece, and
    // chop(1) removes it.
    auto line = [&lines](int n) { QByteArray l = lines.at(n - 1); l.chop(1); return l; };
    EXPECT_EQ(line(1), "1");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(line(4), "1");
    EXPECT_EQ(line(7), "1");
    EXPECT_EQ(line(8), "1");
    // The round, padded to two places: 38 fills both, while round 7 in the next test is written as
    // " 7".
    EXPECT_EQ(line(9), "38");
    EXPECT_EQ(line(11), "1");
    EXPECT_EQ(line(13), "1");
    EXPECT_EQ(line(17), "0");
    EXPECT_EQ(line(19), " 0");
    EXPECT_EQ(line(21), "0");
    EXPECT_EQ(line(43), "1");
    EXPECT_EQ(line(45), "10");
    EXPECT_EQ(line(52), "1");
    EXPECT_EQ(line(62), "");
    EXPECT_EQ(line(71), "1");
    EXPECT_EQ(line(73), "0");
    // A missing file leaves the options as they are.
    HtmlOptions o;
    o.results = false;
    EXPECT_FALSE(laden(QDir(t.dataDir).filePath(u"none.ini"_s), o));
    EXPECT_FALSE(o.results);
}

TEST(HtmlIni, EveryOptionSurvivesSaveAndLoad)
{
    testdb::TestDb t;
    HtmlOptions o;
    o.keuze = kSelection;
    o.woorden = u"cup final caf\u00e9"_s;
    o.enOf = 2;
    o.volgorde = u"213456"_s;
    o.filter = 10;  // "Period 6"
    o.round = 7;
    o.date = u"01-02-2024"_s;
    o.layout = 5;
    o.periodFrom = 2;
    o.periodTo = 6;
    o.roundFrom = 3;
    o.roundTo = 92;
    o.topCount = 5;
    o.extraKind = kPhoneNumber;
    o.which = kUnplayed;
    o.range = kRangeRound;
    o.orderBy = kOrderDate;
    o.results = false;
    o.stats[2] = true;   // red cards, line 23
    o.stats[7] = true;   // second extra kind, line 41
    o.popup = o.weather = o.zipHyperlink = o.statsShirts = o.groupDate = o.freeTeams = true;
    const QString path = QDir(t.dataDir).filePath(u"my set.ini"_s);
    ASSERT_TRUE(bewaren(t.db, path, o));
    const QList<QByteArray> lines = readAll(path).split('\n');
    EXPECT_EQ(lines.at(7), "10\r");
    EXPECT_EQ(lines.at(8), " 7\r");
    EXPECT_EQ(lines.at(22), "1\r");
    EXPECT_EQ(lines.at(23), "0\r");
    EXPECT_EQ(lines.at(40), "1\r");
    EXPECT_EQ(lines.at(41), "cup final caf\xe9\r");  // Windows-1252, as the other settings files
    EXPECT_EQ(lines.at(70), "2\r");

    // Starts from the defaults, so the comparison holds only if laden restores each value that was
    // changed above.
    HtmlOptions back;
    ASSERT_TRUE(laden(path, back));
    EXPECT_EQ(back, o);
    EXPECT_EQ(filterEntry(back.filter), u"Period 6"_s);
}

TEST(HtmlIni, FileCutShortClearsTheRestAndKeepsLists)
{
    testdb::TestDb t;
    HtmlOptions full;
    full.enOf = 2;
    full.weather = full.cumulative = full.tabs = full.uploadZip = full.zipHyperlink = true;
    full.popup = true;
    QStringList lines = toLines(full);
    lines = lines.mid(0, 61);  // ends after line 61
    const QString path = QDir(t.dataDir).filePath(u"short.ini"_s);
    writeRaw(path, (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());

    HtmlOptions o;
    o.enOf = 2;  // the list's current choice
    o.weather = o.cumulative = o.tabs = o.uploadZip = o.zipHyperlink = true;
    ASSERT_TRUE(laden(path, o));
    EXPECT_TRUE(o.popup);                  // line 61 read
    EXPECT_FALSE(o.weather);               // lines 63 to 73 cleared
    EXPECT_FALSE(o.cumulative);
    EXPECT_FALSE(o.tabs);
    EXPECT_FALSE(o.uploadZip);
    EXPECT_FALSE(o.zipHyperlink);
    EXPECT_EQ(o.enOf, 2);                  // And/Or keeps its choice

    // Only three lines: lists keep their choice, boxes and button groups become 0, texts empty.
    writeRaw(path, "3\r\n1\r\n  654321  \r\n");
    // The filter, layout and text get values of their own first, which tells a kept value from a
    // cleared one after loading.
    HtmlOptions s;
    s.filter = 4;
    s.layout = 3;
    s.woorden = u"x"_s;
    ASSERT_TRUE(laden(path, s));
    // The three lines present fill keuze, statsMyTeams and volgorde in that order. The order text
    // keeps its spaces, as laden does not tidy it.
    EXPECT_EQ(s.keuze, 3);
    EXPECT_TRUE(s.statsMyTeams);
    EXPECT_EQ(s.volgorde, u"  654321  "_s);  // a text as read
    EXPECT_EQ(s.filter, 4);
    EXPECT_EQ(s.layout, 3);
    EXPECT_FALSE(s.results);
    EXPECT_EQ(s.which, 0);
    EXPECT_TRUE(s.woorden.isEmpty());
    EXPECT_EQ(s.round, 1);  // the spinner's lowest value
}

TEST(HtmlIni, SectionOrderIsNormalised)
{
    // The empty, repeating and too short orders fall back to 123456. Orders of six different
    // digits come back unchanged, and that includes 123457, so a digit above 6 does not by itself
    // cause the fallback.
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {{u"", u"123456"}, {u"111111", u"123456"}, {u"7", u"123456"},
                 {u"213456", u"213456"}, {u"654321", u"654321"}, {u"123457", u"123457"}};
    for (const auto& c : cases)
        EXPECT_EQ(sectionOrder(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(HtmlIni, DependentControls)
{
    HtmlOptions o;
    EXPECT_TRUE(freeTeamsEnabled(o));
    o.orderBy = kOrderDate;
    EXPECT_FALSE(freeTeamsEnabled(o));
    // Back to ordering by round, so that grouping by date is the only thing left that can disable
    // the box. Either setting alone is enough to do so.
    o.orderBy = kOrderRound;
    o.groupDate = true;
    EXPECT_FALSE(freeTeamsEnabled(o));

    HtmlOptions none;
    none.results = none.table = none.tableHome = none.tableAway = none.schedule = false;
    // League info and the two zip options are on, yet they do not count as a section. One ticked
    // statistic does.
    none.leagueInfo = none.uploadZip = none.zipHyperlink = true;
    EXPECT_FALSE(anySection(none));
    none.stats[5] = true;
    EXPECT_TRUE(anySection(none));
}

TEST(OptionSets, ListSkipsFixedFilesAndFindsByName)
{
    testdb::TestDb t;
    // The mixed capitals matter: HTML.ini and Quick.INI must be recognised as fixed names whatever
    // their case, and notes.txt drops out by its extension.
    for (const char* name : {"cup.ini", "HTML.ini", "my set.ini", "kolommen.ini", "Quick.INI", "notes.txt"})
        writeRaw(QDir(t.dataDir).filePath(QString::fromLatin1(name)), "1\r\n");
    const QStringList sets = optionSets(t.dataDir);
    // Html comes last although My Set would follow it alphabetically, so it is placed apart from
    // the sorted names. The count of 1 shows that HTML.ini on disk does not add a second entry.
    EXPECT_EQ(sets.last(), u"Html"_s);
    EXPECT_EQ(sets.count(u"Html"_s), 1);
    EXPECT_TRUE(sets.contains(u"Cup"_s));
    EXPECT_TRUE(sets.contains(u"My Set"_s));
    EXPECT_FALSE(sets.contains(u"Kolommen"_s));
    EXPECT_FALSE(sets.contains(u"Quick"_s));
    EXPECT_FALSE(sets.contains(u"Notes"_s));
    // An existing file is found under its spelling on disk, whatever the case of the listed name.
    // A name without a file gets a new path in lower case.
    EXPECT_EQ(QFileInfo(optionSetPath(t.dataDir, u"Html"_s)).fileName(), u"HTML.ini"_s);
    EXPECT_EQ(QFileInfo(optionSetPath(t.dataDir, u"My Set"_s)).fileName(), u"my set.ini"_s);
    EXPECT_EQ(QFileInfo(optionSetPath(t.dataDir, u"New One"_s)).fileName(), u"new one.ini"_s);
}

TEST(HtmlWindowIni, GroupsCollapseAndExpand)
{
    testdb::TestDb t;
    const QString path = htmlWindowIniPath(t.db);
    const WindowState none = readWindowState(path);
    for (bool e : none.expanded)
        EXPECT_FALSE(e);
    WindowState s;
    s.expanded[2] = true;  // only the schedule group
    ASSERT_TRUE(writeWindowState(t.db, path, s));
    EXPECT_EQ(readAll(path), "0\r\n0\r\n0\r\n1\r\n0\r\n");
    writeRaw(path, "0\r\n2\r\n0\r\n");
    const WindowState r = readWindowState(path);
    EXPECT_TRUE(r.expanded[0]);
    EXPECT_FALSE(r.expanded[1]);
    EXPECT_FALSE(r.expanded[2]);
    EXPECT_FALSE(r.expanded[3]);
}

TEST(HtmlIni, UnwritableFileIsReported)
{
    testdb::TestDb t;
    const QString path = QDir(t.dataDir).filePath(u"no/such/folder/html.ini"_s);
    EXPECT_FALSE(bewaren(t.db, path, HtmlOptions{}));
    // An ASSERT, because last() on an empty list is not allowed; the test has to stop here if no
    // message was given.
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_TRUE(t.prompter.messages.last().text.contains(u"Can't create output file."_s));
    EXPECT_TRUE(t.prompter.messages.last().text.contains(u'"'));
}
