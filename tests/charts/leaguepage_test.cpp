// The "League" sub-page in the main window: its activation (team boxes, bounds, records), the
// subject, kind and row lists, the bounds, the club colours, and the three picture buttons
// against a real FTP server; and a picture of every chart kind.
#include "chartsfixture.h"

#include "charts/chartview.h"
#include "charts/leaguepage.h"
#include "common/ftptransfer.h"
#include "common/transferprogress.h"
#include "data/ftpaccount.h"
#include "ftpserver.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "platform/secretstore.h"
#include "stats/statisticspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace chartseries;

namespace {

class LeaguePageTest : public chartsfixture::ChartsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        t.db.shell = &shell;
        t.db.chooser = &chooser;
        league({"Lions", "Tigers", "Bears", "Wolves", "Eagles"},
               {{"speeltijd", 80}, {"halfdubbel", 2}, {"schemanr", 0}});
        // Own teams 2 and 5: the boxes show Tigers, Eagles and Lions.
        for (int k : {2, 5}) {
            t.db.sfile().go(k);
            t.db.sfile().replace(QStringLiteral("myteam"), 1);
        }
        score(1, 2, "3", "1");
        score(2, 3, "0", "0");
        score(4, 1, "2", "2");
        match(1, 2, QDate(2024, 1, 1), 1, 1200);
        event(1, 2, 12, 0, "A", 1, "1 - 0");
        event(1, 2, 40, 0, "A", 2, "1 - 1");
        event(1, 2, 52, 1, "A", 1, "2 - 1");
        event(1, 2, 70, 0, "A", 1, "3 - 1");
        // Lions' club has blue as its first colour.
        t.db.table(QStringLiteral("clubs"))
            .append({{"naam", "Lions"}, {"kleur1", tabledefs::rgb(0, 0, 200)}, {"kleur2", tabledefs::rgb(240, 240, 240)},
                     {"kleur3", tabledefs::rgb(240, 240, 240)}});
        PageHooks hooks;
        addStatisticsPages(t.db, hooks);
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        page = qobject_cast<LeaguePage*>(w->subPages(MainWindow::Statistics)->widget(1));
        ASSERT_TRUE(page);
        page->setColourSource(std::make_unique<chartsfixture::CountingColours>());
        w->subPages(MainWindow::Statistics)->setCurrentIndex(1);
        // The League Table page fills its filter lists at its first activation.
        w->pageFrame()->setCurrentIndex(MainWindow::LeagueTable);
        w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
        QApplication::processEvents();
    }
    void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void chooseKind(const char* text)
    {
        const int i = page->kindList()->findText(QString::fromLatin1(text));
        ASSERT_GE(i, 0) << text;
        choose(page->kindList(), i);
    }
    QStringList items(QComboBox* list)
    {
        QStringList s;
        for (int i = 0; i < list->count(); ++i)
            s << list->itemText(i);
        return s;
    }

    RecordingShell shell;
    ScriptedChooser chooser;
    std::unique_ptr<MainWindow> w;
    LeaguePage* page = nullptr;
};

TEST_F(LeaguePageTest, ActivationSetsBoxesBoundsAndRecords)
{
    EXPECT_EQ(page->teamBox(0)->currentText(), QStringLiteral("Tigers"));
    EXPECT_EQ(page->teamBox(1)->currentText(), QStringLiteral("Eagles"));
    EXPECT_EQ(page->teamBox(2)->currentText(), QStringLiteral("Lions"));
    EXPECT_TRUE(page->teamBox(2)->isEnabled());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(page->bound(k)->value(), 13 * (k + 1));
    EXPECT_FALSE(page->periodControlsShown());
    // Series 3 (Lions) takes its club's colour.
    EXPECT_EQ(w->kleur3, tabledefs::rgb(0, 0, 200));
    EXPECT_EQ(page->chart()->drawing().colours[2], tabledefs::rgb(0, 0, 200));
    EXPECT_EQ(w->kleur1, -1);

    // Records: the first entry shown, an empty list disabled with its count hidden.
    using namespace leaguerecords;
    EXPECT_EQ(page->recordList(BiggestWin)->currentText(), QStringLiteral("Lions - Tigers (3-1)"));
    EXPECT_EQ(page->recordCount(MostGoalsInMatch)->text(), QStringLiteral("2"));
    EXPECT_EQ(page->recordList(FastestGoal)->currentText(), QStringLiteral("Lions - Tigers (12) Jan"));
    EXPECT_TRUE(page->recordCount(BiggestWin)->isVisibleTo(page));
    EXPECT_EQ(page->goalsAverage()->text(), QStringLiteral("2,67"));
    EXPECT_EQ(page->spectatorsAverage()->text(), QStringLiteral("1200"));

    // The records cover the whole season whatever the League Table's filter says.
    QComboBox* total = w->leagueTablePage()->filterList(LeagueTableKind::Total);
    ASSERT_GT(total->count(), 2);
    total->setCurrentIndex(2);
    score(1, 2, "", "");
    score(4, 1, "", "");
    score(2, 3, "", "");
    page->activate();
    EXPECT_EQ(total->currentIndex(), 0);
    EXPECT_FALSE(page->recordList(BiggestWin)->isEnabled());
    EXPECT_FALSE(page->recordCount(BiggestWin)->isVisibleTo(page));
    EXPECT_TRUE(page->goalsAverage()->text().isEmpty());
    // The goal events stay, so the fastest goal is still there.
    EXPECT_TRUE(page->recordList(FastestGoal)->isEnabled());
}

TEST_F(LeaguePageTest, SubjectKindRowAndBounds)
{
    EXPECT_EQ(items(page->subjectList()).size(), 8);
    EXPECT_EQ(items(page->kindList()), QStringList{"Lines"});
    choose(page->subjectList(), 2);  // "Total wins"
    EXPECT_EQ(items(page->kindList()),
              (QStringList{"Multi Bars", "Stacked Bars", "3D Bars", "Horiz. Multibars", "Horiz. Stacked Bars"}));
    EXPECT_EQ(page->kindList()->currentText(), QStringLiteral("Multi Bars"));
    EXPECT_EQ(page->chart()->kind(), 8);
    choose(page->subjectList(), 0);
    EXPECT_EQ(page->kindList()->currentText(), QStringLiteral("Lines"));

    // "Bars" for subject 6 enables the row list and stays for subject 8; subject 2 gives "Lines".
    choose(page->subjectList(), 5);
    EXPECT_TRUE(page->periodControlsShown());
    chooseKind("Bars");
    EXPECT_TRUE(page->rowList()->isEnabled());
    choose(page->rowList(), 2);
    EXPECT_EQ(page->chart()->row(), 3);
    choose(page->subjectList(), 7);
    EXPECT_EQ(page->kindList()->currentText(), QStringLiteral("Bars"));
    EXPECT_TRUE(page->rowList()->isEnabled());
    // Lions' win over Tigers was decided at 52 + 1 (P5 with bounds of 13); Tigers won nothing.
    EXPECT_EQ(page->chart()->drawing().rows[4].chart[2], 1);
    EXPECT_EQ(page->chart()->drawing().rows[4].chart[0], 0);
    choose(page->subjectList(), 1);
    EXPECT_EQ(page->kindList()->currentText(), QStringLiteral("Lines"));
    EXPECT_FALSE(page->rowList()->isEnabled());
    EXPECT_FALSE(page->periodControlsShown());

    // "3D" clears the depth; a bound typed beyond the limit pushes the later ones.
    page->depthBox()->click();
    EXPECT_EQ(page->chart()->depth(), 0);
    choose(page->subjectList(), 5);
    page->bound(2)->setValue(1000);
    EXPECT_EQ(page->bound(2)->value(), 999);
    EXPECT_EQ(page->bound(3)->value(), 1000);
    EXPECT_FALSE(page->bound(3)->isEnabled());
    EXPECT_EQ(page->bound(4)->minimum(), 1001);
    page->resetButton()->click();
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(page->bound(k)->value(), 13 * (k + 1));
        EXPECT_TRUE(page->bound(k)->isEnabled());
    }
    // Subject 6 for Lions in series 3: goals at 12 (P1), 52 and 70 (P5, P6 with bounds of 13).
    EXPECT_EQ(page->chart()->drawing().rows[0].chart[2], 1);
    EXPECT_EQ(page->chart()->drawing().rows[4].chart[2], 1);
    EXPECT_EQ(page->chart()->drawing().rows[5].chart[2], 1);

    // The texts anew (a language switch): subject 1 with its kinds; the chart follows at the next
    // activation.
    chooseKind("Stacked Bars");
    page->retranslate();
    EXPECT_EQ(page->subjectList()->currentIndex(), 0);
    EXPECT_EQ(items(page->kindList()), QStringList{"Lines"});
    EXPECT_EQ(page->chart()->kind(), 9);
    page->activate();
    EXPECT_EQ(page->chart()->kind(), 5);
    EXPECT_EQ(page->chart()->drawing().subtitle, QStringLiteral("Wins/Losses"));
}

TEST_F(LeaguePageTest, TeamBoxesAndTwoTeamLeague)
{
    // A box changed by the user draws again; a series not ticked loses its name and values.
    choose(page->teamBox(0), 3);
    EXPECT_EQ(page->chart()->drawing().names[0], QStringLiteral("Wolves"));
    page->seriesBox(1)->click();
    EXPECT_EQ(page->chart()->drawing().names[1], QString());

    // A league of two teams: box 3 disabled and empty.
    const int two = testdb::createLeague(t.db, "Cup Final", {"Reds", "Blues"});
    testdb::openLeague(t.db, two);
    page->activate();
    EXPECT_EQ(page->teamBox(0)->currentText(), QStringLiteral("Reds"));
    EXPECT_EQ(page->teamBox(1)->currentText(), QStringLiteral("Blues"));
    EXPECT_FALSE(page->teamBox(2)->isEnabled());
    EXPECT_EQ(page->teamBox(2)->currentIndex(), -1);
    EXPECT_FALSE(page->chart()->drawing().built[2]);
    EXPECT_EQ(page->chart()->drawing().title, QStringLiteral("Cup Final"));
}

TEST_F(LeaguePageTest, SaveKeepsTheChosenPathAndFailsLoudly)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Charts Out/MyChart.PNG"));
    QDir().mkpath(QFileInfo(path).path());
    chooser.files = {path};
    page->saveButton()->click();
    ASSERT_EQ(chooser.captions.size(), 1);
    EXPECT_EQ(chooser.captions[0], QStringLiteral("File:"));
    EXPECT_TRUE(chooser.proposals[0].endsWith(QStringLiteral("premier_league_1.png")));
    EXPECT_EQ(chooser.filters[0], QStringLiteral("*.png"));
    const QImage saved(path);
    EXPECT_FALSE(saved.isNull());
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    // A folder that does not exist: the message, and nothing is sent.
    chooser.files = {QDir(dir.path()).filePath(QStringLiteral("missing/chart.png"))};
    page->uploadButton()->click();
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_TRUE(t.prompter.messages[0].text.startsWith(QStringLiteral("Can't create output file.")));
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(t.db.aBestanden, QStringList{"qwerty"});

    // A cancelled dialog: nothing at all.
    chooser.files = {QString()};
    page->saveButton()->click();
    EXPECT_EQ(t.prompter.messages.size(), 1);
}

TEST_F(LeaguePageTest, BrowserExampleOpensTheWrittenPicture)
{
    page->browserButton()->click();
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened[0];
    EXPECT_TRUE(path.startsWith(QDir::tempPath()));
    EXPECT_FALSE(QImage(path).isNull());
    QFile::remove(path);
}

TEST_F(LeaguePageTest, SaveAndUploadSendsThePicture)
{
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.startError().toStdString();
    QTemporaryDir secretDir;
    FileSecretStore secrets(secretDir.path());
    FtpServices services;
    services.secrets = &secrets;
    services.makeProgress = [] { return std::make_unique<NoTransferProgress>(); };
    t.db.ftp = &services;
    dbf::Table& init = t.db.initfile();
    const int rec = t.db.programRecNo();
    init.setValues(rec, {{init.fieldIndex(QStringLiteral("ftpserver")), QStringLiteral("127.0.0.1")},
                         {init.fieldIndex(QStringLiteral("ftpuser")), QStringLiteral("tabulon")},
                         {init.fieldIndex(QStringLiteral("ftpport")), server.port()},
                         {init.fieldIndex(QStringLiteral("ftppassive")), 1},
                         {init.fieldIndex(QStringLiteral("ftpdir")), QString()}});
    ASSERT_TRUE(storeFtpPassword(t.db, QStringLiteral("s3cret pass")));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Chart.png"));
    chooser.files = {path};
    page->uploadButton()->click();
    EXPECT_TRUE(QFile::exists(QDir(server.root()).filePath(QStringLiteral("Chart.png"))));
    EXPECT_EQ(t.db.aBestanden, QStringList{path});
    t.db.ftp = nullptr;
}

TEST_F(LeaguePageTest, NumbersAndPointLabelsShowWhole)
{
    // Bounds pushed beyond 999 keep four digits, each shown whole in its spinner.
    choose(page->subjectList(), 5);
    page->bound(2)->setValue(1000);
    QApplication::processEvents();
    for (int k = 2; k < 5; ++k) {
        const auto* edit = page->bound(k)->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), QString::number(999 + k - 2));
        // The text within the line edit's margins of 2 pixels on either side.
        EXPECT_GE(edit->width() - 4, edit->fontMetrics().horizontalAdvance(edit->text())) << k;
    }

    // No point label of the chart on the sub-page is cut to "...": the running points of a
    // five-team season (11 points) and the six periods, in every kind.
    for (int subject : {1, 5, 7}) {
        choose(page->subjectList(), subject);
        for (int k = 0; k < page->kindList()->count(); ++k) {
            choose(page->kindList(), k);
            QApplication::processEvents();
            page->chart()->picture();
            QStringList cut;
            for (QGraphicsItem* item : page->chart()->scene()->items())
                if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                    if (text->toPlainText().endsWith(QStringLiteral("...")))
                        cut << text->toPlainText();
            EXPECT_TRUE(cut.isEmpty()) << "subject " << subject + 1 << ", "
                                       << page->kindList()->currentText().toStdString() << ": "
                                       << cut.join(u'|').toStdString();
        }
    }
}

TEST(ChartPictures, EveryKindRenders)
{
    chartsfixture::CountingColours colours;
    Drawing d;
    d.title = QStringLiteral("Premier League");
    d.subtitle = QStringLiteral("Goals scored");
    d.subtitleColour = QColor(255, 0, 0);
    d.xAxis = QStringLiteral("Periods");
    d.yAxis = QStringLiteral("Number");
    d.names = {QStringLiteral("Lions"), QStringLiteral("Tigers"), QStringLiteral("Bears")};
    d.colours = {tabledefs::rgb(200, 30, 30), tabledefs::rgb(30, 160, 30), tabledefs::rgb(30, 30, 200)};
    for (int p = 0; p < 6; ++p) {
        SeriesRow r;
        r.chart = {p + 1, 6 - p, (p * 3) % 5};
        r.legend = QStringLiteral("Period %1").arg(p + 1);
        r.color = tabledefs::rgb(40 * p, 200 - 20 * p, 120);
        d.rows.push_back(r);
    }
    QTemporaryDir dir;
    ChartView view;
    view.setBackground(QColor(231, 218, 126), QColor(175, 157, 81));
    view.setDrawing(d);
    for (int kind = 5; kind <= 14; ++kind) {
        view.setKind(kind);
        const QImage img = view.picture(QSize(640, 400));
        ASSERT_EQ(img.size(), QSize(640, 400)) << kind;
        // Beyond the background gradient: the shapes of at least two series' colours.
        QSet<QRgb> seen;
        int reddish = 0, bluish = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QColor c = img.pixelColor(x, y);
                seen.insert(c.rgb());
                if (c.red() > 120 && c.green() < 110 && c.blue() < 110)
                    ++reddish;
                if (c.blue() > 120 && c.red() < 110 && c.green() < 110)
                    ++bluish;
            }
        EXPECT_GT(seen.size(), 60) << kind;
        if (!oneSeries(kind)) {
            EXPECT_GT(reddish, 20) << kind;
            EXPECT_GT(bluish, 20) << kind;
        }
        const QString file = QDir(dir.path()).filePath(QStringLiteral("kind%1.png").arg(kind));
        ASSERT_TRUE(view.savePicture(file)) << kind;
        EXPECT_EQ(QImage(file).size(), QSize(640, 400)) << kind;
    }
}

}  // namespace
