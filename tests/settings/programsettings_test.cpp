/*
 * Drives the program settings page through its widgets and checks what reaches the program's
 * settings row, the previews and the signals sent to the window. A test first scripts the answers
 * of the colour dialog, file dialog or question, then clicks, then reads the field back with
 * programValue. Most changes are stored at the click itself, without a save step; the website
 * waits until its field is left. The page shows stored values after refill, so tests that look at
 * the initial display call it first.
 */
#include "mainwindow/settings/programsettings.h"
#include "mainwindow/settings/programsettingspage.h"

#include "settingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class ProgramSettings : public SettingsTest {
protected:
    ProgramSettings() : page(t.db) { page.setColorChooser(&colors); }

    // Widgets are found by object name, which is the field name itself or that name after
    // preview_, choose_ or default_. Renaming a widget therefore breaks these tests. A missing one
    // is reported here, and null goes back to the caller.
    template <class W>
    W* child(const QString& name)
    {
        W* w = page.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    qint64 number(const char* field) { return qint64(programValue(field).toDouble()); }

    // A picture file beside the start folder whose stored form "../<folder>/<file>" has
    // `length` characters.
    QString pictureOfStoredLength(int length)
    {
        const QString folder = QStringLiteral("pics");
        // The fixed parts are "../" (3), the folder (4), the slash (1) and ".png" (4). For length
        // 100 that leaves 88 letters X, so length must be at least 12. The capitals matter to the
        // tool tip check, which expects the name in lower case.
        const QString file = QString(length - 3 - folder.size() - 1 - 4, QLatin1Char('X')) + QStringLiteral(".png");
        const QString dir = QFileInfo(t.startDir).absolutePath() + QLatin1Char('/') + folder;
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + file;
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(path);
        return path;
    }

    // Belongs to the derived class, so it is built after the database and the scripted choosers of
    // the base class and destroyed before them. It holds a pointer to colors, which needs this
    // order.
    ProgramSettingsPage page;
};

// The stored form of a colour, with red in the lowest byte: rgb(2, 4, 253) is 2 + 1024 + 16580608
// = 16581634. QColor::rgb() has red and blue the other way round.
qint64 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

TEST_F(ProgramSettings, ANewDataFolderShowsDayMonthYearAndTheDefaultPictures)
{
    page.refill();
    EXPECT_EQ(child<QComboBox>("datumvorm")->currentText(), "DD/MM/YYYY");
    for (const char* field : {"mylogo", "mybackgrn1", "mybackgrn2", "mybackgrn3"}) {
        auto* preview = child<QLabel>(QStringLiteral("preview_") + QLatin1String(field));
        EXPECT_EQ(preview->toolTip(), "(default)") << field;
        EXPECT_FALSE(preview->pixmap().isNull()) << field;
    }
    EXPECT_FALSE(child<QCheckBox>("buttontext")->isChecked());
}

TEST_F(ProgramSettings, EveryColourIsStoredAsANumberAtOnce)
{
    QSignalSpy header(&page, &ProgramSettingsPage::headerColourChanged);
    QSignalSpy period(&page, &ProgramSettingsPage::periodColourChanged);
    // Gives each field its own colour, so a button that wrote to another field would show.
    // kleurkop is second in the list and gets (2, 4, 253), the value checked again after the
    // cancelled dialog.
    int k = 1;
    for (const char* field : {"kleuracht", "kleurkop", "kleursel", "kampioen", "promotie", "nacomp",
                              "degradatie", "kleurperio", "graphback1", "graphback2"}) {
        colors.answers = {QColor(k, 2 * k, 255 - k)};
        child<QPushButton>(QLatin1String(field))->click();
        EXPECT_EQ(number(field), rgb(k, 2 * k, 255 - k)) << field;
        ++k;
    }
    // Ten colours were changed, yet each signal came once: the other fields must not set off a
    // redraw of headers or periods.
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(period.count(), 1);

    // A cancelled dialog changes nothing.
    colors.answers = {QColor()};
    child<QPushButton>("kleurkop")->click();
    EXPECT_EQ(number("kleurkop"), rgb(2, 4, 253));
    EXPECT_EQ(header.count(), 1);
}

TEST_F(ProgramSettings, ResetColorsAsksFirst)
{
    // A colour that differs from the default, so that a refused reset and a performed one can be
    // told apart.
    colors.answers = {QColor(1, 1, 1)};
    child<QPushButton>("kleurkop")->click();

    t.prompter.answers = {false};
    child<QToolButton>("resetcolours")->click();
    EXPECT_EQ(number("kleurkop"), rgb(1, 1, 1));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Are you sure?");
    EXPECT_EQ(t.prompter.messages[0].title, "Reset colors");

    t.prompter.answers = {true};
    child<QToolButton>("resetcolours")->click();
    EXPECT_EQ(number("kleuracht"), rgb(204, 204, 204));
    EXPECT_EQ(number("kleurkop"), rgb(161, 169, 86));
    EXPECT_EQ(number("promotie"), rgb(161, 169, 86));
    EXPECT_EQ(number("kleursel"), rgb(226, 158, 109));
    EXPECT_EQ(number("nacomp"), rgb(226, 158, 109));
    EXPECT_EQ(number("kampioen"), rgb(118, 144, 57));
    EXPECT_EQ(number("degradatie"), rgb(212, 115, 47));
    EXPECT_EQ(number("kleurperio"), rgb(212, 115, 47));

    // The chart colours have their own reset.
    colors.answers = {QColor(9, 9, 9), QColor(8, 8, 8)};
    child<QPushButton>("graphback1")->click();
    child<QPushButton>("graphback2")->click();
    t.prompter.answers = {true};
    child<QToolButton>("resetchart")->click();
    EXPECT_EQ(number("graphback1"), rgb(231, 218, 126));
    EXPECT_EQ(number("graphback2"), rgb(175, 157, 81));
}

TEST_F(ProgramSettings, PicturesAreStoredRelativeUpToOneHundredCharacters)
{
    page.refill();
    QSignalSpy banner(&page, &ProgramSettingsPage::bannerChanged);
    const QString sep = QDir::separator();

    // One character over the limit: the field stays empty, the user gets a message and no signal
    // is sent.
    chooser.files = {pictureOfStoredLength(101)};
    child<QToolButton>("choose_mylogo")->click();
    // QString() compares equal to any empty string, so a field holding only blanks passes as well.
    EXPECT_EQ(programValue("mylogo").toString().trimmed(), QString());
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "The path is too long.\nMove the image to another folder.");
    EXPECT_EQ(t.prompter.messages[0].title, "Error");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
    EXPECT_EQ(banner.count(), 0);

    const QString file = pictureOfStoredLength(100);
    chooser.files = {file};
    child<QToolButton>("choose_mylogo")->click();
    const QString stored = programValue("mylogo").toString().trimmed();
    EXPECT_EQ(stored.size(), 100);
    EXPECT_TRUE(stored.startsWith(".." + sep + "pics" + sep));
    ASSERT_EQ(banner.count(), 1);
    // The signal carries the full path, while the field holds the relative one.
    EXPECT_EQ(banner[0][0].toString(), QDir::toNativeSeparators(file));
    // The tool tip shows the full path with the file name in lower case.
    EXPECT_EQ(child<QLabel>("preview_mylogo")->toolTip(),
              QDir::toNativeSeparators(QFileInfo(file).absolutePath() + "/" + QFileInfo(file).fileName().toLower()));

    // A cancelled dialog changes nothing; "Default image" empties the field.
    chooser.files = {QString()};
    child<QToolButton>("choose_mylogo")->click();
    EXPECT_EQ(programValue("mylogo").toString().trimmed(), stored);
    child<QToolButton>("default_mylogo")->click();
    EXPECT_EQ(programValue("mylogo").toString().trimmed(), QString());
    EXPECT_EQ(child<QLabel>("preview_mylogo")->toolTip(), "(default)");
    // The second signal is from "Default image"; the cancelled dialog before it sent none. An
    // empty path stands for the default banner.
    ASSERT_EQ(banner.count(), 2);
    EXPECT_EQ(banner[1][0].toString(), QString());
}

TEST_F(ProgramSettings, BackgroundsChangeTheWindowOnlyForTheOpenList)
{
    page.refill();
    QSignalSpy window(&page, &ProgramSettingsPage::windowBackgroundChanged);
    QSignalSpy pages(&page, &ProgramSettingsPage::pageBackgroundChanged);
    const QString file = pictureOfStoredLength(40);

    // Choosing mybackgrn2 is stored but leaves the window alone; the same file chosen for
    // mybackgrn1 does send the signal.
    chooser.files = {file};
    child<QToolButton>("choose_mybackgrn2")->click();
    EXPECT_FALSE(programValue("mybackgrn2").toString().trimmed().isEmpty());
    EXPECT_EQ(window.count(), 0);

    chooser.files = {file};
    child<QToolButton>("choose_mybackgrn1")->click();
    ASSERT_EQ(window.count(), 1);
    EXPECT_EQ(QFileInfo(window[0][0].toString()), QFileInfo(file));

    chooser.files = {file};
    child<QToolButton>("choose_mybackgrn3")->click();
    child<QToolButton>("default_mybackgrn3")->click();
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(QFileInfo(pages[0][0].toString()), QFileInfo(file));
    // Unlike the banner signal, this one names the default picture's file, although the field
    // itself is emptied.
    EXPECT_EQ(QFileInfo(pages[1][0].toString()).fileName(), "background17.jpg");
    EXPECT_EQ(programValue("mybackgrn3").toString().trimmed(), QString());
}

TEST_F(ProgramSettings, AStoredPictureThatIsGoneShowsTheDefault)
{
    // Stored directly, without the dialog and its checks. refill falls back to the default only in
    // what it shows and leaves the stored path as it was.
    programsettings::store(t.db, "mybackgrn1", "../gone/picture.jpg");
    page.refill();
    EXPECT_EQ(child<QLabel>("preview_mybackgrn1")->toolTip(), "(default)");
    EXPECT_EQ(programValue("mybackgrn1").toString().trimmed(), "../gone/picture.jpg");
}

TEST_F(ProgramSettings, DateFormatSwitchesAtOnceAndAfterARestart)
{
    page.refill();
    QSignalSpy changed(&page, &ProgramSettingsPage::dateFormatChanged);
    auto* list = child<QComboBox>("datumvorm");
    list->setCurrentIndex(1);
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex, so the
    // test sends it itself.
    emit list->activated(1);
    // The stored number is the list index plus one: index 1 is stored as 2.
    EXPECT_EQ(programValue("datumvorm").toInt(), 2);
    EXPECT_EQ(t.db.dateFormat, "yyyy/MM/dd");
    EXPECT_EQ(QDate(2024, 3, 7).toString(t.db.dateFormat), "2024/03/07");
    EXPECT_EQ(changed.count(), 1);
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_EQ(t.db.dateFormat, "MM/dd/yyyy");
    // Opens the data again, so the format must now come from the stored field and not from memory.
    ASSERT_TRUE(t.restart());
    EXPECT_EQ(t.db.dateFormat, "MM/dd/yyyy");
}

TEST_F(ProgramSettings, SwitchesAndWebsiteAreStored)
{
    page.refill();
    QSignalSpy layout(&page, &ProgramSettingsPage::layoutChanged);
    child<QCheckBox>("buttontext")->click();
    EXPECT_EQ(programValue("buttontext").toInt(), 1);
    EXPECT_EQ(layout.count(), 1);
    child<QCheckBox>("buttontext")->click();
    EXPECT_EQ(programValue("buttontext").toInt(), 0);

    child<QCheckBox>("inclextmat")->click();
    EXPECT_EQ(programValue("inclextmat").toInt(), 1);

    auto* site = child<QLineEdit>("mywebsite");
    site->setText("https://example.org/club");
    EXPECT_EQ(programValue("mywebsite").toString().trimmed(), QString());  // not before the field is left
    // setText does not send editingFinished; sending it by hand stands for leaving the field.
    emit site->editingFinished();
    EXPECT_EQ(programValue("mywebsite").toString().trimmed(), "https://example.org/club");

    // A refill shows what is stored.
    site->setText("something else");
    page.refill();
    EXPECT_EQ(site->text(), "https://example.org/club");
    EXPECT_TRUE(child<QCheckBox>("inclextmat")->isChecked());
}
