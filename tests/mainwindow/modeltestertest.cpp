// Qt's own model checker over every item model of the program's grids, on real tables and
// cursors and through the rebuilds and refills the screens make: the matrix and extra-match
// models of the Results page, the league-table models of the League Table page, a plain table
// model over a real season's team table, and the translations editor's model.
#include "common/translationsdialog.h"
#include "mainwindow/results/extramatches.h"
#include "mainwindow/results/extramatchwidget.h"
#include "mainwindow/leaguetable/leaguetablemodel.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultentry.h"
#include "mainwindow/results/resultspage.h"
#include "mainwindow/results/resultsmatrix.h"
#include "mainwindow/tablemodel.h"
#include "seasonfixture.h"
#include "testdb.h"

#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects what the model checker reports (it reports each fault as a warning of its own
// category) while it is alive.
class CheckerReports {
public:
    CheckerReports()
    {
        s_reports.clear();
        m_previous = qInstallMessageHandler(&CheckerReports::handle);
    }
    ~CheckerReports() { qInstallMessageHandler(m_previous); }
    QStringList reports() const { return s_reports; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && QByteArray(context.category).startsWith("qt.modeltest"))
            s_reports << message;
        else if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    }
    static inline QStringList s_reports;
    QtMessageHandler m_previous = nullptr;
};

// Qt's model checker over `model`, reporting to the scope's CheckerReports.
std::unique_ptr<QAbstractItemModelTester> checker(QAbstractItemModel* model)
{
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

// Reads every cell and header in every role the grids use, as a view painting them does.
int readEverything(const QAbstractItemModel* m)
{
    int cells = 0;
    const int roles[] = {Qt::DisplayRole, Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole,
                         Qt::FontRole, Qt::ToolTipRole};
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            for (int role : roles)
                m->index(r, c).data(role);
            ++cells;
        }
    for (int c = 0; c < m->columnCount(); ++c)
        for (int role : roles)
            m->headerData(c, Qt::Horizontal, role);
    for (int r = 0; r < m->rowCount(); ++r)
        m->headerData(r, Qt::Vertical, Qt::DisplayRole);
    return cells;
}

class ModelCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.ok); }
    void TearDown() override { w.reset(); }
    int league(const QString& name, const QStringList& teams, const tabledefs::Values& settings = {})
    {
        return testdb::createLeague(t.db, name, teams, false, settings);
    }
    void open()
    {
        t.db.competities().goTop();
        w = std::make_unique<MainWindow>(t.db);
        w->show();
        QApplication::processEvents();
    }

    testdb::TestDb t;
    CheckerReports reports;
    std::unique_ptr<MainWindow> w;
};

}  // namespace

// A table model over a real season's team table: computed and field columns, cell roles,
// records added and deleted, another table and none at all.
TEST_F(ModelCheck, TableModelOverARealTeamTable)
{
    const season::Season s = season::read(QStringLiteral(TABULON_FIXTURES "/football/2023-24_en.2.json"));
    ASSERT_EQ(s.teams.size(), 24);
    const int id = season::createLeague(t.db, s.name, s.teams);
    season::enter(t.db, id, s);
    testdb::openLeague(t.db, id);

    TableModel model;
    const auto check = checker(&model);
    QList<TableModel::Column> columns{
        TableModel::Column::ofField("Team", "Team"),
        TableModel::Column::ofField("Sortteam", "Short", Qt::AlignCenter),
        TableModel::Column::computed([](const dbf::Row& r) { return r.str("T1").trimmed() + "-" + r.str("T2").trimmed(); },
                                     "1"),
        TableModel::Column::ofField("nosuchfield", "None"),
    };
    model.setCellRoles([](int row, int column, int role) -> QVariant {
        if (role == Qt::BackgroundRole && row % 2 == 0)
            return QColor(204, 204, 204);
        if (role == Qt::FontRole && column == 0) {
            QFont f;
            f.setBold(row == 3);
            return f;
        }
        return {};
    });
    model.setTable(&t.db.sfile(), columns);
    EXPECT_EQ(model.rowCount(), 24);
    EXPECT_EQ(readEverything(&model), 24 * 4);
    EXPECT_EQ(model.index(0, 0).data().toString(), s.teams[0]);

    // A team table read again after a record is added and after one is deleted.
    dbf::Table& sfile = t.db.sfile();
    sfile.append({{"Team", "Extra FC"}});
    model.reload();
    EXPECT_EQ(model.rowCount(), 25);
    sfile.deleteRecord(25);
    model.reload();
    EXPECT_EQ(model.rowCount(), 24);
    model.refresh();
    model.refreshRow(23);
    model.refreshRow(24);  // out of range: nothing
    EXPECT_EQ(readEverything(&model), 24 * 4);

    // Another table with fewer columns, then none.
    model.setTable(&t.db.competities(), {TableModel::Column::ofField("cNaam", "League")});
    EXPECT_EQ(model.rowCount(), t.db.competities().count());
    readEverything(&model);
    model.setTable(nullptr, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(reports.reports(), QStringList());
}

// The Results page's matrix and extra-match models through every rebuild a user sets off:
// another league (other team count), the same league again, a part switch, results stored and
// cleared, extra matches added and deleted, and an empty league list.
TEST_F(ModelCheck, ResultsPageModelsThroughRebuilds)
{
    const int first = league("Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"}, {{"halfdubbel", 4}});
    league("Eerste divisie", {"Cambuur", "Volendam", "Heracles"});
    open();
    ResultsPage* page = w->resultsPage();
    const auto matrixCheck = checker(page->matrixModel());
    const auto extraCheck = checker(page->extraPanel()->model());

    EXPECT_EQ(page->matrixModel()->rowCount(), 4);
    readEverything(page->matrixModel());
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(page->matrixModel()->rowCount(), 3);
    EXPECT_EQ(page->matrixModel()->columnCount(), 4);
    readEverything(page->matrixModel());
    emit w->leagueCombo()->activated(1);
    emit w->leagueCombo()->activated(0);
    EXPECT_EQ(page->matrixModel()->rowCount(), 4);

    page->showPart(2);
    readEverything(page->matrixModel());
    page->showPart(1);
    page->grid()->setCurrentIndex(page->matrixModel()->index(0, 2));
    ASSERT_EQ(t.db.xRow, 1);
    ASSERT_EQ(t.db.xCol, 2);
    page->confirmResult();
    page->deleteResult();
    readEverything(page->matrixModel());

    // Extra matches added and deleted refill the panel's list.
    page->toggleExtraPanel();
    ASSERT_GT(extra::add(t.db, first, "Ajax", "Celtic"), 0);
    ASSERT_GT(extra::add(t.db, first, "PSV", "Porto"), 0);
    page->extraPanel()->refreshList();
    EXPECT_EQ(page->extraPanel()->model()->rowCount(), 2);
    readEverything(page->extraPanel()->model());
    extra::remove(t.db, page->extraPanel()->model()->recNo(0));
    page->extraPanel()->refreshList();
    EXPECT_EQ(page->extraPanel()->model()->rowCount(), 1);
    readEverything(page->extraPanel()->model());
    page->toggleExtraPanel();

    // No league at all: an empty matrix.
    for (const int rec : t.db.competities().records())
        t.db.competities().deleteRecord(rec);
    t.db.rebuild();
    EXPECT_EQ(page->matrixModel()->rowCount(), 0);
    readEverything(page->matrixModel());
    EXPECT_EQ(reports.reports(), QStringList());
}

// The three league-table models through activations, filters, a change of league and a
// refill with fewer rows, and the model's own rows straight from a cursor.
TEST_F(ModelCheck, LeagueTableModelsThroughRefills)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"}, {{"kampioen", 1}, {"degradatie", 1}});
    league("Eerste divisie", {"Cambuur", "Volendam"});
    open();
    testdb::openLeague(t.db, id);
    t.db.sfile().setValues(1, {{t.db.sfile().fieldIndex("T3"), "2"}, {t.db.sfile().fieldIndex("T4"), "1"}});
    w->pageFrame()->setCurrentIndex(MainWindow::LeagueTable);
    QApplication::processEvents();
    LeagueTablePage* page = w->leagueTablePage();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> checks;
    for (LeagueTableKind k : {LeagueTableKind::Total, LeagueTableKind::Home, LeagueTableKind::Away})
        checks.push_back(checker(page->grid(k)->model()));

    for (int tab : {0, 1, 2, 0}) {
        page->tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    QAbstractItemModel* total = page->grid(LeagueTableKind::Total)->model();
    EXPECT_EQ(total->rowCount(), 4);
    EXPECT_EQ(total->index(0, 0).data().toString(), QStringLiteral("Ajax"));
    readEverything(total);
    emit w->leagueCombo()->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(total->rowCount(), 2);
    readEverything(total);
    EXPECT_EQ(reports.reports(), QStringList());

    // The model on its own, over the total table's cursor, refilled with another table's rows.
    LeagueTableModel model;
    const auto check = checker(&model);
    testdb::openLeague(t.db, id);
    t.db.competities().goTop();
    const LeagueTableResult r = maakcursor2(t.db);
    ASSERT_TRUE(r.built);
    const dbf::Table& cursor = t.db.table(cursorName(LeagueTableKind::Total));
    ZonePlaces places;
    places.kampioen = 1;
    places.degradatie = 1;
    const TableColours colours = TableColours::newRow();
    model.setHeaders({"Team", "Plyd", "Win", "Draw", "Loss", "Point", "Scrd", "Agnst", "Gbln"});
    model.reset(LeagueTableModel::linesOf(cursor, true, places, colours), LeagueTableModel::halfPoints(cursor),
                colours.points, colours.periodWinner);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(0, 0).data().toString().trimmed(), QStringLiteral("Ajax"));
    EXPECT_EQ(model.index(0, 5).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), colours.champion);
    EXPECT_EQ(model.index(3, 0).data(Qt::BackgroundRole).value<QColor>(), colours.relegation);
    EXPECT_EQ(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    readEverything(&model);
    model.reset(std::vector<LeagueTableModel::Line>(2), false, colours.points, colours.periodWinner);
    EXPECT_EQ(model.rowCount(), 2);
    model.reset({}, false, colours.points, colours.periodWinner);
    EXPECT_EQ(model.rowCount(), 0);
    readEverything(&model);
    EXPECT_EQ(reports.reports(), QStringList());
}

// The translations editor's model over the real translations, all rows and the empty ones,
// with an own text stored in place.
TEST(ModelCheckTranslations, TalenModelOverTheRealTranslations)
{
    testdb::Options o;
    o.translations = true;
    testdb::TestDb t(o);
    ASSERT_TRUE(t.ok);
    CheckerReports reports;
    TalenModel model(t.db);
    const auto check = checker(&model);
    model.reload();
    const int all = model.rowCount();
    EXPECT_GT(all, 100);
    readEverything(&model);
    model.setEmptyOnly(true);
    EXPECT_LE(model.rowCount(), all);
    model.setEmptyOnly(false);
    EXPECT_EQ(model.rowCount(), all);
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.flags(model.index(0, c)) & Qt::ItemIsEditable)
            model.setData(model.index(0, c), QStringLiteral("Eigen tekst"), Qt::EditRole);
    readEverything(&model);
    EXPECT_EQ(reports.reports(), QStringList());
}
