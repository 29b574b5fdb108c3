/*
 * Tests the dialog that edits the table talen in a grid, and shows several dialogs in both
 * languages. Edits in the grid go straight to the table, and the tests read them back there. File
 * names and answers are queued in the chooser and the prompter of the base fixture before an
 * import or export starts, so no real file dialog or question blocks the run. Building a dialog
 * translates its texts, which adds keys to the same table that the grid lists, so the tests avoid
 * fixed row numbers and counts.
 */
#include "commonfixture.h"

#include "common/kalenderdialog.h"
#include "common/onderhouddialog.h"
#include "common/selectcompsdialog.h"
#include "common/translationsdialog.h"
#include "platform/cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace {

class TranslationsDialogTest : public CommonTest {
protected:
    // The keys go in out of order, so a grid in key order can't come from the order of entry. Goal
    // has no own text and is the row that the filter for empty lines must keep.
    void SetUp() override
    {
        CommonTest::SetUp();
        dbf::Table& t = db.table("talen");
        t.append({{"engels", "Referee"}, {"mytaal", "Scheidsrechter"}});
        t.append({{"engels", "Goal"}, {"mytaal", ""}});
        t.append({{"engels", "Corner"}, {"mytaal", "Hoekschop"}});
    }
    // Collects the display text of one column from top to bottom, so an index in one column's list
    // is the grid row and fits the other column too.
    static QStringList column(const TranslationsDialog& dlg, int c)
    {
        QStringList out;
        for (int r = 0; r < dlg.model()->rowCount(); ++r)
            out << dlg.model()->index(r, c).data().toString();
        return out;
    }
};

TEST_F(TranslationsDialogTest, GridListsKeysInOrderAndStoresEditsAtOnce)
{
    TranslationsDialog dlg(db);
    EXPECT_EQ(dlg.windowTitle(), "Edit languages");
    EXPECT_EQ(dlg.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "English");
    EXPECT_EQ(dlg.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "My language");
    // The dialog's own texts are keys as well.
    const QStringList keys = column(dlg, 0);
    // Compared with its own sorted copy, because the dialog's texts stand between the three keys
    // of SetUp.
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys, sorted);
    EXPECT_TRUE(keys.contains("Referee") && keys.contains("Edit languages") && keys.contains("My language"));
    EXPECT_EQ(column(dlg, 1).at(keys.indexOf("Referee")), "Scheidsrechter");
    EXPECT_EQ(dlg.grid()->currentIndex().row(), 0);
    // The key column is read-only: a changed key would no longer be found by the texts that use
    // it.
    EXPECT_FALSE(dlg.model()->flags(dlg.model()->index(0, 0)) & Qt::ItemIsEditable);

    // No save step follows. The seek below finds the new text in the table as soon as setData
    // returns.
    ASSERT_TRUE(dlg.model()->setData(dlg.model()->index(keys.indexOf("Goal"), 1), "Doelpunt", Qt::EditRole));
    dbf::Table& t = db.table("talen");
    ASSERT_TRUE(t.seek("taalidx", "Goal"));
    EXPECT_EQ(t.str("mytaal"), "Doelpunt");
}

TEST_F(TranslationsDialogTest, EmptyLinesOnlyLimitsGridAndExportButNotImport)
{
    TranslationsDialog dlg(db);
    // Corner has an own text and drops out of the grid; Goal is empty and stays.
    dlg.emptyOnlyBox()->setChecked(true);
    EXPECT_FALSE(column(dlg, 0).contains("Corner"));
    EXPECT_TRUE(column(dlg, 0).contains("Goal"));

    // The chooser hands out this path instead of asking, and records the caption and the proposed
    // name for the checks below.
    chooser.files = {path("out.c_6")};
    dlg.exportFile();
    EXPECT_EQ(chooser.captions.last(), "Export file:");
    EXPECT_TRUE(chooser.proposals.last().endsWith("language.c_6"));
    QFile f(path("out.c_6"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray exported = f.readAll();
    EXPECT_FALSE(exported.contains("Corner"));
    EXPECT_TRUE(exported.contains("Goal"));
    f.close();

    // An import while the filter is on still finds the rows that it hides.
    QFile in(path("in.c_6"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(cp1252::encode(QString("Corner").leftJustified(100) + QString("Corner!").leftJustified(100)) + "\r\n");
    // Closed before the import, so that the bytes are on disk when the dialog opens the file
    // itself.
    in.close();
    prompter.answers = {false};
    chooser.files = {path("in.c_6")};
    const int before = db.table("talen").count();
    dlg.importFile();
    EXPECT_EQ(prompter.lastText(), "No lines are added");
    EXPECT_LE(db.table("talen").count() - before, 3);  // only the message keys were new
    dbf::Table& t = db.table("talen");
    ASSERT_TRUE(t.seek("taalidx", "Corner"));
    EXPECT_EQ(t.str("mytaal"), "Hoekschop");
    // If the filter hid Corner from the import too, the key would look new and a second row would
    // be added.
    EXPECT_EQ(t.countIf([](const dbf::Row& r) { return r.str("engels") == "Corner"; }), 1);

    chooser.files = {QString()};  // cancelled: nothing happens
    const int messages = prompter.messages.size();
    dlg.importFile();
    EXPECT_EQ(prompter.messages.size(), messages);
}

// The dialogs in English and Dutch. With TABULON_SCREENSHOTS set to a folder, each is saved there.
TEST_F(TranslationsDialogTest, DialogsShowTheirTextsInDutch)
{
    dbf::Table& talen = db.table("talen");
    // Removes the rows of SetUp, so the Dutch texts come from the built nl.txt alone.
    talen.zap();
    ASSERT_GT(tablestore::loadTranslations(talen, QStringLiteral(TABULON_BIN_DIR "/nl.txt")), 0);
    db.competities().append({{"cNaam", "Eredivisie"}, {"nId", 3}});
    db.competities().append({{"cNaam", "Premier League"}, {"nId", 12}});
    db.table("landen").append({{"land", "Nederland"}});
    db.table("bijzonder").append({{"heden", "ABD"}, {"omschrijv", "Gestaakt"}});

    const QString shots = qEnvironmentVariable("TABULON_SCREENSHOTS");
    for (int lang = 0; lang <= 1; ++lang) {
        // Set before the dialogs are built, as their titles are checked right after construction.
        // 0 shows the English keys, 1 the own texts.
        db.mijntaal = lang;
        const QString suffix = lang ? "_nl.png" : "_en.png";
        // The picture is taken in each run, so the dialogs are painted even when no folder is set;
        // only the saving depends on the folder.
        auto shoot = [&](QDialog& d, const QString& name) {
            d.show();
            const QPixmap pm = d.grab();
            EXPECT_FALSE(pm.isNull());
            if (!shots.isEmpty())
                pm.save(shots + "/" + name + suffix);
        };
        KalenderDialog k(db, QDate(2024, 3, 10));
        EXPECT_EQ(k.windowTitle(), lang ? "Kalender" : "Calendar");
        EXPECT_EQ(k.monthList()->currentText(), lang ? "Maart" : "March");
        shoot(k, "kalender");
        // The number picks the table to edit, as the titles show: 1 is for nationalities and 3 for
        // particularities.
        OnderhoudDialog o1(db, 1, "Nederland");
        EXPECT_EQ(o1.windowTitle(), lang ? "Nationaliteiten bewerken" : "Edit nationalities");
        shoot(o1, "onderhoud1");
        OnderhoudDialog o3(db, 3, "");
        EXPECT_EQ(o3.windowTitle(), lang ? "Bijzonderheden bewerken" : "Edit particularities");
        shoot(o3, "onderhoud3");
        SelectcompsDialog s(db);
        EXPECT_EQ(s.windowTitle(), lang ? "Vrije selectie" : "Free selection");
        s.list()->item(1)->setSelected(true);
        shoot(s, "selectcomps");
        TranslationsDialog e(db);
        EXPECT_EQ(e.windowTitle(), lang ? "Talen bewerken" : "Edit languages");
        EXPECT_EQ(e.emptyOnlyBox()->text(), lang ? "Alleen lege regels" : "Empty lines only");
        shoot(e, "edittalen");
    }
}

}  // namespace
