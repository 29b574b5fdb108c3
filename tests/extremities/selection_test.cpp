#include "extremitiesfixture.h"

#include "extremities/extremendialog.h"
#include "extremities/extremenini.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

class SelectionTest : public extremitiesfixture::LeaguesTest {
protected:
    QString ini() const { return QDir(t.dataDir).filePath("extremen.ini"); }
    void writeIni(const QByteArray& bytes)
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readIni() const
    {
        QFile f(ini());
        // A file that is absent and one that is empty both give an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // 54 lines of "1" but for the records given as "0".
    static QByteArray lines(std::initializer_list<int> zeros = {})
    {
        QByteArray b;
        // Each record takes three bytes, the digit and CR LF; a test below counts on this when it
        // cuts whole lines off the end.
        for (int n = 1; n <= extremenini::kRecords; ++n)
            b += (std::find(zeros.begin(), zeros.end(), n) != zeros.end() ? "0" : "1") + QByteArray("\r\n");
        return b;
    }
};

TEST_F(SelectionTest, FileReadByLineValue)
{
    // Without a file readFile gives no value, while selection falls back to everything chosen.
    EXPECT_FALSE(extremenini::readFile(t.db).has_value());
    const extremenini::Flags none = extremenini::selection(t.db);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](bool b) { return b; }));

    // Three lines only, written by another editor (LF ends, blanks, another value).
    writeIni("1\n 0\n2\n");
    const std::optional<extremenini::Flags> f = extremenini::readFile(t.db);
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE((*f)[0]);
    EXPECT_FALSE((*f)[1]);
    EXPECT_FALSE((*f)[2]);  // 2 is not "chosen"
    EXPECT_EQ(std::count(f->begin(), f->end(), true), 1);  // missing lines count as 0
}

TEST_F(SelectionTest, WriteGivesFiftyFourLinesWithCrLf)
{
    extremenini::Flags f{};
    f[0] = f[44] = f[53] = true;
    ASSERT_TRUE(extremenini::writeFile(t.db, f));
    const QByteArray bytes = readIni();
    // One digit, CR and LF for each of the 54 records: 162 bytes.
    EXPECT_EQ(bytes.size(), 54 * 3);
    EXPECT_EQ(bytes.left(6), "1\r\n0\r\n");
    EXPECT_EQ(extremenini::readFile(t.db), f);
}

TEST_F(SelectionTest, WriteFailureSaysSoAndKeepsNothingHalfWritten)
{
    QDir(t.dataDir).mkdir("extremen.ini");  // a folder in the file's place cannot be replaced
    EXPECT_FALSE(extremenini::writeFile(t.db, extremenini::Flags{}));
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_TRUE(t.prompter.lastText().startsWith("Can't create output file.\nCheck your write permissions in:\n"));
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(t.prompter.messages.last().icon, Prompter::Icon::Stop);
}

TEST_F(SelectionTest, DialogWithoutFileTicksAllAndStoresUnnamedKindsAsZero)
{
    // A kind is shown only when its record in srtdet has a name, so naming record 8 brings H into
    // view and leaves G hidden.
    nameKind(8, "Corner");  // H named, G not
    {
        ExtremenDialog dlg(t.db);
        for (int n : extremenini::recordsOfKind(extremenini::kKindG)) {
            EXPECT_FALSE(dlg.box(n)->isChecked()) << n;
            EXPECT_TRUE(dlg.box(n)->isHidden()) << n;
        }
        for (QLabel* pic : dlg.pictures(extremenini::kKindG))
            EXPECT_TRUE(pic->isHidden());
        for (QLabel* pic : dlg.pictures(extremenini::kKindH))
            EXPECT_FALSE(pic->isHidden());
        EXPECT_TRUE(dlg.box(8)->isChecked());
        EXPECT_TRUE(dlg.box(1)->isChecked());
        EXPECT_EQ(dlg.box(45)->text(), "Biggest win");
        dlg.show();
        dlg.close();  // the close box
    }
    // The zeros are exactly the records of the unnamed kind G. Record 8 of the named kind H stays
    // 1, like all the others.
    EXPECT_EQ(readIni(), lines({7, 15, 23, 31, 39, 53}));
}

TEST_F(SelectionTest, DialogShowsTheFileAndClosingStoresTheBoxes)
{
    // Kind G unnamed, yet its lines hold 1: they are cleared and stored as 0.
    QByteArray stored = lines({2, 9});
    // Four lines of three bytes go, which leaves 50. The missing ones read as 0, hence the clear
    // box 52 below.
    stored.chop(3 * 4);  // lines 51 to 54 missing
    writeIni(stored);
    {
        ExtremenDialog dlg(t.db);
        EXPECT_FALSE(dlg.box(2)->isChecked());
        EXPECT_TRUE(dlg.box(3)->isChecked());
        EXPECT_FALSE(dlg.box(52)->isChecked());
        EXPECT_FALSE(dlg.box(7)->isChecked());
        dlg.box(2)->setChecked(true);
        dlg.box(3)->setChecked(false);
        dlg.reject();  // the close box
    }
    // Record 2 was ticked and 3 cleared by hand, 9 comes from the file, and 51 to 54 were missing.
    // The others held 1 but belong to G (7, 15, 23, 31, 39) or to H (8, 16, 24, 32, 40), which
    // this test does not name either.
    EXPECT_EQ(readIni(), lines({3, 7, 8, 9, 15, 16, 23, 24, 31, 32, 39, 40, 51, 52, 53, 54}));
}

}  // namespace
