/*
 * Shows the results matrix of the current league in a grid, lets the score of a selected match be
 * entered or deleted, and swaps the grid for a panel of extra matches. maakcursor rebuilds the
 * data and maakgrid then sets the widgets over it; the second relies on the first, as it reads
 * cursor1 and m_matrix. The selection lives in m_db.xRow and m_db.xCol, shared by the cell
 * colours, the entry buttons and the match details, with 0 for nothing selected. Colours are
 * computed at painting time from that selection, so changing it takes a refresh and no write to
 * cursor1. Column width and font size go into the league's settings row as soon as they are
 * changed.
 */
#include "resultspage.h"

#include "base/datetext.h"
#include "base/scoretext.h"
#include "base/translate.h"
#include "base/services.h"
#include "data/logo.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/clubinfo.h"
#include "mainwindow/results/clubpanelwidget.h"
#include "mainwindow/results/extramatches.h"
#include "mainwindow/results/extramatchwidget.h"
#include "mainwindow/results/resultentry.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "platform/os.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

namespace {

constexpr int kRowHeight = 17;
constexpr int kNameWidth = 140;
constexpr int kLogoSize = 36;
const QString kPressed = QStringLiteral("QToolButton:checked { background: rgb(230,230,230); border: 1px inset grey; }");

// Draws the matrix cells without the view's own focus frame: the selection cross is the mark.
class MatrixCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The selected bit must go as well as the focus bit: with it the style would paint its
    // highlight over the background that cellRole supplies. The option is const, so the bits are
    // cleared in a copy.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(p, o, index);
    }
};

QToolButton* makeButton(QWidget* parent, const QString& text, const QIcon& icon = {})
{
    auto* b = new QToolButton(parent);
    if (!text.isEmpty())
        b->setText(text);
    if (!icon.isNull())
        b->setIcon(icon);
    b->setMinimumSize(24, 24);
    return b;
}

}  // namespace

// Builds the widgets once, without a league; activate brings in the data. `db` and `window` are
// kept as references and must outlive the page. hideEntry and talen come last because they touch
// widgets from all the rows as well as m_extra and m_club.
ResultsPage::ResultsPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window)
{
    setObjectName(QStringLiteral("resultspage"));
    setFocusPolicy(Qt::StrongFocus);

    m_model = new TableModel(this);
    m_model->setCellRoles([this](int row, int column, int role) { return cellRole(row, column, role); });
    m_model->setHeaderRoles([this](int s, Qt::Orientation o, int role) { return headerRole(s, o, role); });
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("matrix"));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new MatrixCellPainter(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // No scroll bars: maakgrid and the width buttons size the grid itself to its rows and columns.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setCornerButtonEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setFixedHeight(21);
    // A low minimum, so that the header does not hold back the narrow columns of reduceColumns,
    // which takes a column of 20 down to 15.
    m_grid->horizontalHeader()->setMinimumSectionSize(5);
    m_grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(128,128,128); }"));
    // This has to come after setModel, which gives the view a new selection model; a connection
    // made to an earlier one would stay silent.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    selectCell(current.row(), current.column());
            });
    // A click on the cell that is current already (after a layout: row 1, column 2) selects it too.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // A click that moved the current cell has already run selectCell through currentChanged.
        // Comparing with the handled cell keeps it from running a second time.
        if (index.isValid() && (index.row() != m_handledRow || index.column() != m_handledColumn))
            selectCell(index.row(), index.column());
    });

    // The two panels have the page as parent but sit in no layout: layoutControls places them, and
    // they stay hidden until asked for.
    m_extra = new ExtraMatchWidget(db, window, this);
    m_extra->hide();
    connect(m_extra, &ExtraMatchWidget::matchChosen, this, &ResultsPage::extraMatchChosen);
    connect(m_extra, &ExtraMatchWidget::detailsRequested, this, &ResultsPage::extraMatchDetails);
    connect(m_extra, &ExtraMatchWidget::entryReset, this, [this] { setEntryVisible(false); });

    m_club = new ClubPanelWidget(db, this);
    m_club->hide();

    // Entry row: home logo and name, the two scores, away name and logo, the three buttons.
    m_entry = new QWidget(this);
    auto* entry = new QHBoxLayout(m_entry);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->setSpacing(6);
    m_homeLogo = new QLabel(m_entry);
    m_awayLogo = new QLabel(m_entry);
    for (QLabel* l : {m_homeLogo, m_awayLogo}) {
        l->setFixedSize(kLogoSize, kLogoSize);
        l->setAlignment(Qt::AlignCenter);
    }
    m_homeName = new QLabel(m_entry);
    m_awayName = new QLabel(m_entry);
    for (QLabel* l : {m_homeName, m_awayName}) {
        l->setMinimumWidth(190);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    m_homeName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_homeScore = new QDoubleSpinBox(m_entry);
    m_awayScore = new QDoubleSpinBox(m_entry);
    // The fixed locale shows half points with a comma, "4,5", as the score texts are stored,
    // whatever locale the system has.
    QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (QDoubleSpinBox* s : {m_homeScore, m_awayScore}) {
        s->setLocale(locale);
        s->setFixedWidth(56);
        s->setAlignment(Qt::AlignRight);
    }
    m_confirm = makeButton(m_entry, {}, style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_delete = makeButton(m_entry, {}, style()->standardIcon(QStyle::SP_DialogDiscardButton));
    m_details = makeButton(m_entry, {}, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    entry->addStretch(1);
    entry->addWidget(m_homeLogo);
    entry->addWidget(m_homeName);
    entry->addWidget(m_homeScore);
    entry->addWidget(m_awayScore);
    entry->addWidget(m_awayName);
    entry->addWidget(m_awayLogo);
    entry->addSpacing(12);
    entry->addWidget(m_confirm);
    entry->addWidget(m_delete);
    entry->addWidget(m_details);
    entry->addStretch(1);
    connect(m_confirm, &QToolButton::clicked, this, &ResultsPage::confirmResult);
    connect(m_delete, &QToolButton::clicked, this, &ResultsPage::deleteResult);
    connect(m_details, &QToolButton::clicked, this, &ResultsPage::matchDetails);

    // Button row: width and font of the team columns, the extra-match panel, the two halves.
    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(3);
    m_wider = makeButton(m_buttons, QStringLiteral("+"));
    m_narrower = makeButton(m_buttons, QStringLiteral("-"));
    m_restore = makeButton(m_buttons, {}, style()->standardIcon(QStyle::SP_BrowserReload));
    m_fontSmaller = makeButton(m_buttons, QStringLiteral("F-"));
    m_fontLarger = makeButton(m_buttons, QStringLiteral("F+"));
    m_extraButton = makeButton(m_buttons, QStringLiteral("Extra"));
    m_half1 = makeButton(m_buttons, QStringLiteral("1"));
    m_half2 = makeButton(m_buttons, QStringLiteral("2"));
    // A checkable button flips by itself on a click, before the slot runs. The slots therefore set
    // the pressed state again from what is really shown.
    for (QToolButton* b : {m_extraButton, m_half1, m_half2}) {
        b->setCheckable(true);
        b->setStyleSheet(kPressed);
    }
    m_extraButton->setMinimumWidth(48);
    for (QToolButton* b : {m_wider, m_narrower, m_restore, m_fontSmaller, m_fontLarger})
        buttons->addWidget(b);
    buttons->addSpacing(10);
    buttons->addWidget(m_extraButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_half1);
    buttons->addWidget(m_half2);
    buttons->addStretch(1);
    m_manualNotice = new QLabel(m_buttons);
    m_manualNotice->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    m_manualNotice->hide();
    buttons->addWidget(m_manualNotice);
    buttons->addStretch(1);
    m_lastUpdateCaption = new QLabel(m_buttons);
    m_lastUpdate = new QLabel(m_buttons);
    buttons->addWidget(m_lastUpdateCaption);
    buttons->addWidget(m_lastUpdate);
    connect(m_wider, &QToolButton::clicked, this, &ResultsPage::enlargeColumns);
    connect(m_narrower, &QToolButton::clicked, this, &ResultsPage::reduceColumns);
    connect(m_restore, &QToolButton::clicked, this, &ResultsPage::restoreColumns);
    connect(m_fontSmaller, &QToolButton::clicked, this, &ResultsPage::smallerFont);
    connect(m_fontLarger, &QToolButton::clicked, this, &ResultsPage::largerFont);
    connect(m_extraButton, &QToolButton::clicked, this, &ResultsPage::toggleExtraPanel);
    connect(m_half1, &QToolButton::clicked, this, [this] { showPart(1); });
    connect(m_half2, &QToolButton::clicked, this, [this] { showPart(2); });
    setPressed(m_half1, true);
    setPressed(m_half2, false);

    // The fonts are members because cellRole hands them out again and again while painting. The
    // size 8 of the team columns holds until maakgrid sets the league's own.
    m_nameFont = font();
    m_boldNameFont = m_nameFont;
    m_boldNameFont.setBold(true);
    m_teamFont = font();
    m_teamFont.setPointSize(8);

    hideEntry();
    talen();
}

ResultsPage::~ResultsPage() = default;

// The English text is the key of each translation. Running this again renews the texts in place,
// the two panels included; the faces of the buttons, such as "F+" and "Extra", stay as they are.
void ResultsPage::talen()
{
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };
    m_details->setToolTip(tr("Match details"));
    m_confirm->setToolTip(tr("Confirm result"));
    m_delete->setToolTip(tr("Delete result"));
    m_lastUpdateCaption->setText(tr("Last update"));
    m_wider->setToolTip(tr("Enlarge columnwidth"));
    m_narrower->setToolTip(tr("Reduce columnwidth"));
    m_restore->setToolTip(tr("Restore columnwidth"));
    m_fontSmaller->setToolTip(tr("Smaller fontsize"));
    m_fontLarger->setToolTip(tr("Larger fontsize"));
    m_extraButton->setToolTip(tr("Extra matches and league information"));
    m_half1->setToolTip(tr("1st Half league"));
    m_half2->setToolTip(tr("2nd Half league"));
    m_manualNotice->setText(tr("Manual league table"));
    m_club->talen();
    m_extra->talen();
}

// --- Builders -------------------------------------------------------------------------------

void ResultsPage::maakcursor()
{
    // Stored before m_matrix is replaced, while the panel still belongs to the league that the
    // last maakgrid gave it.
    m_extra->storeInfo();
    // cursor1 is replaced: the grid lets go of the old one first.
    m_model->setTable(nullptr, {});
    // ndeelschema goes in by reference and comes back as 1 for a league with a single part, so
    // maakgrid and selectCell must read it after this call.
    m_matrix = matrix::maakcursor(m_db, m_window.ndeelschema);
    m_window.window()->setWindowTitle(
        matrix::caption(m_matrix.name, m_db.bArchief, translate(m_db, QStringLiteral("Archive"))));
    m_window.setLeagueCommandsEnabled(m_matrix.hasLeague);
    setLastUpdate(m_matrix.lastUpdate);
}

// Puts the page in its resting state for the league in m_matrix: nothing selected, entry row and
// panels hidden. Without a league it also hides whatever acts on one and returns early; otherwise
// it sets up the spinners, columns and sizes, prepares the extra matches and places the controls.
void ResultsPage::maakgrid()
{
    m_db.goLeagueRow(m_matrix.leagueId);
    m_manualNotice->hide();
    // This moves `initfile` to the program-wide row. The league settings used below come from the
    // copy in m_matrix, so they are not affected.
    m_colours = matrix::Colours::ofProgram(m_db);

    if (!m_matrix.hasLeague) {
        m_model->setTable(nullptr, {});
        m_grid->hide();
        m_extra->hide();
        m_extra->setLeague(0);
        hideEntry();
        m_delete->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(m_wider), static_cast<QWidget*>(m_narrower),
                           static_cast<QWidget*>(m_restore), static_cast<QWidget*>(m_fontSmaller),
                           static_cast<QWidget*>(m_fontLarger), static_cast<QWidget*>(m_extraButton),
                           static_cast<QWidget*>(m_half1), static_cast<QWidget*>(m_half2),
                           static_cast<QWidget*>(m_club), static_cast<QWidget*>(m_lastUpdateCaption),
                           static_cast<QWidget*>(m_lastUpdate)})
            w->hide();
        m_window.setLeagueCommandsEnabled(false);
        // matchDetails does not ask whether there is a league; these zeros are what stops it from
        // working on an earlier match.
        m_db.xRow = m_db.xCol = 0;
        return;
    }

    const matrix::LeagueSettings& s = m_matrix.settings;
    m_manualNotice->setVisible(s.soortcomp == 2);
    m_window.setLeagueCommandsEnabled(true);

    // Resting state.
    m_grid->show();
    m_extra->hide();
    hideEntry();
    m_club->hide();
    m_delete->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(m_wider), static_cast<QWidget*>(m_narrower),
                       static_cast<QWidget*>(m_restore), static_cast<QWidget*>(m_fontSmaller),
                       static_cast<QWidget*>(m_fontLarger), static_cast<QWidget*>(m_extraButton),
                       static_cast<QWidget*>(m_lastUpdateCaption), static_cast<QWidget*>(m_lastUpdate)})
        w->show();
    setPressed(m_extraButton, false);
    m_db.xRow = m_db.xCol = 0;
    // With -1 no cell counts as handled, so a click on the cell used before the rebuild selects it
    // again.
    m_handledRow = m_handledColumn = -1;
    // Only leagues with these values have a second part to show; for others the two buttons would
    // have nothing to switch.
    const bool halves = s.halfdubbel == 3 || s.halfdubbel == 4;
    m_half1->setVisible(halves);
    m_half2->setVisible(halves);
    setPressed(m_half1, m_window.ndeelschema != 2);
    setPressed(m_half2, m_window.ndeelschema == 2);

    // Score spinners.
    for (QDoubleSpinBox* spin : {m_homeScore, m_awayScore}) {
        // The decimals are set before the range, because the spin box rounds its limits to the
        // number of decimals in force.
        spin->setDecimals(scoretext::halfPoints(s.uitslagen) ? 1 : 0);
        spin->setRange(0, scoretext::maximum(s.uitslagen));
        spin->setSingleStep(scoretext::step(s.uitslagen));
    }

    m_db.nAantalTeams = m_matrix.n;
    m_extra->fillLeagueTeams();

    // The grid over cursor1.
    QList<TableModel::Column> columns;
    columns << TableModel::Column::ofField(QStringLiteral("curteam"), {}, Qt::AlignLeft | Qt::AlignVCenter);
    const dbf::Table& sfile = m_db.sfile();
    // The heading of column j is the short name in record j, the same team whose results stand in
    // field j of cursor1. A table without this field gives empty headings.
    const int shortField = sfile.fieldIndex(QStringLiteral("Sortteam"));
    for (int j = 1; j <= m_matrix.n; ++j)
        columns << TableModel::Column::ofField(matrix::cursorField(j),
                                               shortField >= 0 ? sfile.row(j).str(shortField).trimmed() : QString(),
                                               Qt::AlignCenter);
    // The columns follow the field order of cursor1, curteam first and then team 1 to n. cellRole
    // relies on this when it reads a cell by its column number.
    m_model->setTable(&m_db.table(QStringLiteral("cursor1")), columns);
    m_teamFont.setPointSize(s.fontSize());
    m_grid->setColumnWidth(0, kNameWidth);
    setColumnWidths(s.columnWidth());
    // Each team column takes one pixel more than its width for the grid line, and 143 covers the
    // name column of 140 with a little room. 18 teams at width 30 give 18 * 31 + 143 = 701.
    setGridWidth(m_matrix.n * (s.columnWidth() + 1) + 143);
    // The 21 is the fixed height of the header: 18 teams give 17 * 18 + 21 = 327.
    m_grid->setFixedHeight(kRowHeight * m_matrix.n + 21);

    kleurgrid();
    {
        // Setting the current cell would normally run selectCell through currentChanged and open a
        // match nobody chose. With the signals blocked the keyboard merely gets its starting
        // point.
        const QSignalBlocker block(m_grid->selectionModel());
        m_grid->selectionModel()->setCurrentIndex(m_model->index(0, 1), QItemSelectionModel::NoUpdate);
    }

    // The extra matches.
    const extra::Preparation prep = extra::prepare(m_db, m_matrix.leagueId, m_db.today());
    // The message does not stop the build: the panel is still set up below, so that matches can be
    // deleted there. Without a prompter the message is left out.
    if (prep.tooMany && m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("Maximum of 100 extra matches per league!"))
                                   + QLatin1Char('\n')
                                   + translate(m_db, QStringLiteral("You must delete some extra matches first!")),
                               translate(m_db, QStringLiteral("Error")), Prompter::Icon::Exclamation);
    setExtraButtonLook(prep.overdue);
    m_extra->setLeague(m_matrix.leagueId);

    QPalette pal = m_extra->palette();
    pal.setColor(QPalette::Window, m_colours.kop);
    m_extra->setPalette(pal);
    // maakgrid ends with `initfile` on the program-wide row. Code that wants the league's row has
    // to go there first, as storeLeagueValue does.
    m_db.goProgramRow();
    layoutControls();
}

// Makes the view ask for the colours again. Since these depend on xRow and xCol at that moment,
// the selection must be set before the call.
void ResultsPage::kleurgrid()
{
    if (!m_matrix.hasLeague)
        return;
    m_model->refresh();
}

// Model rows count from 0 but records and team numbers from 1, hence row + 1. Columns need no
// shift, because column 0 is the name and column j is team j. The name column passes an empty
// text, as cellLook decides that column by the row alone.
QVariant ResultsPage::cellRole(int row, int column, int role) const
{
    const dbf::Table* cursor = m_model->table();
    // There is no table while maakcursor replaces cursor1 or when there is no league. A repaint at
    // such a moment gets the view's defaults.
    if (!cursor)
        return {};
    switch (role) {
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const QString text = column == 0 ? QString() : cursor->row(row + 1).str(column);
        const matrix::CellLook look = matrix::cellLook(text, row + 1, column, m_db.xRow, m_db.xCol, m_colours);
        return role == Qt::BackgroundRole ? QVariant(look.background) : QVariant(look.foreground);
    }
    case Qt::FontRole:
        // The user's own team, marked by a 1 in myteam, stands out in bold.
        if (column == 0)
            return cursor->row(row + 1).integer(QStringLiteral("myteam")) == 1 ? m_boldNameFont : m_nameFont;
        return m_teamFont;
    default:
        return {};
    }
}

// Handles just the background, which marks the heading of the selected column; for other roles it
// has nothing to add.
QVariant ResultsPage::headerRole(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal)
        return {};
    if (role == Qt::BackgroundRole)
        return matrix::headerColour(section, m_db.xCol, m_colours);
    return {};
}

// --- Activation -------------------------------------------------------------------------------

void ResultsPage::activate()
{
    const PaintSuspension suspend(this);
    maakcursor();
    maakgrid();
    // extraMatchDetails sets extrascherm, so coming back from an extra match opens the panel
    // again. The toggle surely opens it here, as maakgrid has just hidden it. The flag is cleared
    // below so that it works once.
    if (m_db.extrascherm && m_matrix.hasLeague)
        toggleExtraPanel();
    m_db.extrascherm = false;
    setFocus();
}

// The selection is shared through m_db and would outlive the page if it were left set.
void ResultsPage::deactivate()
{
    hideEntry();
    m_db.xRow = 0;
    m_db.xCol = 0;
}

// --- Selection --------------------------------------------------------------------------------

void ResultsPage::selectCell(int row, int column)
{
    // The two limits differ by one: rows count from 0, so n - 1 is the last, while column 0 holds
    // the names, so n is the last team.
    if (!m_matrix.hasLeague || row < 0 || row >= m_matrix.n || column < 0 || column > m_matrix.n)
        return;
    // Noted before the work starts, so that the click signal that follows finds this cell already
    // handled.
    m_handledRow = row;
    m_handledColumn = column;
    const PaintSuspension suspend(this);

    m_db.xRow = row + 1;
    m_db.xCol = column;
    const dbf::Table& sfile = m_db.sfile();
    const QString team = sfile.row(m_db.xRow).str(QStringLiteral("Team")).trimmed();
    const int club = club::find(m_db, team);
    // The name column stands for a club, not a match: it brings up the club panel and the team's
    // logo. For a match the logo is hidden here and comes back through setEntryVisible below.
    if (column == 0) {
        m_club->setClub(club::panel(m_db, club, datetext::programFormat(m_db)));
        m_club->show();
        m_club->raise();
        showLogo(m_homeLogo, team);
        m_homeLogo->show();
    } else {
        m_club->hide();
        m_homeLogo->hide();
    }

    // No match lies here, so the entry controls go. The home logo is not in the list, as the name
    // column has just shown it.
    if (m_db.xRow == m_db.xCol || m_db.xRow < 1 || m_db.xCol < 1) {
        for (QWidget* w : {static_cast<QWidget*>(m_homeName), static_cast<QWidget*>(m_awayName),
                           static_cast<QWidget*>(m_awayLogo), static_cast<QWidget*>(m_homeScore),
                           static_cast<QWidget*>(m_awayScore), static_cast<QWidget*>(m_confirm),
                           static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_details)})
            w->hide();
        // A choice in the name column keeps xRow, so that the team's name stays marked. On the
        // diagonal the row is cleared as well, and nothing remains selected.
        m_db.xCol = 0;
        if (column != 0)
            m_db.xRow = 0;
        kleurgrid();
        return;
    }

    const QString away = sfile.row(m_db.xCol).str(QStringLiteral("Team")).trimmed();
    m_homeName->setText(team);
    m_awayName->setText(away);
    // showLogo just fills the label; setEntryVisible decides whether it is seen.
    showLogo(m_homeLogo, team);
    showLogo(m_awayLogo, away);
    setEntryVisible(true);

    const int part = m_window.ndeelschema;
    const dbf::Row home = sfile.row(m_db.xRow);
    const QString h = home.str(matrix::scoreField(m_db.xCol, part, true));
    const QString a = home.str(matrix::scoreField(m_db.xCol, part, false));
    m_homeScore->setValue(scoretext::value(h));
    m_awayScore->setValue(scoretext::value(a));
    // The stored text is tested and not the spinner, which holds a number either way: a stored "0"
    // is a result that can be deleted, an empty text is not.
    m_delete->setEnabled(!h.trimmed().isEmpty());
    kleurgrid();
}

// The scores and buttons serve scheduled and extra matches alike. The names and logos belong to a
// scheduled match and stay hidden while the extra panel is in view, even when `visible` is true.
void ResultsPage::setEntryVisible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(m_homeScore), static_cast<QWidget*>(m_awayScore),
                       static_cast<QWidget*>(m_confirm), static_cast<QWidget*>(m_delete),
                       static_cast<QWidget*>(m_details)})
        w->setVisible(visible);
    const bool panel = m_extra->isVisible();
    for (QWidget* w : {static_cast<QWidget*>(m_homeName), static_cast<QWidget*>(m_awayName),
                       static_cast<QWidget*>(m_homeLogo), static_cast<QWidget*>(m_awayLogo)})
        w->setVisible(visible && !panel);
    // m_window.detail can be unset, and the button follows it each time the row is shown or
    // hidden. matchDetails tests it again before calling.
    m_details->setEnabled(bool(m_window.detail));
}

void ResultsPage::hideEntry()
{
    setEntryVisible(false);
}

// A path that cannot be loaded leaves the picture null and is treated like no path at all: the
// placeholder appears, with a tooltip naming the file. The label is used again for the next team,
// so a logo that does load has to clear that tooltip.
void ResultsPage::showLogo(QLabel* label, const QString& team)
{
    const QString path = getLogo(m_db, team);
    QPixmap pic;
    if (!path.isEmpty())
        pic.load(path);
    if (pic.isNull()) {
        const QPixmap placeholder(os::programImage(QStringLiteral("empty_logo.gif")));
        label->setPixmap(placeholder.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label->setToolTip(translate(m_db, QStringLiteral("File")) + QLatin1Char(' ')
                          + QDir::toNativeSeparators(QDir(m_db.dbpad).filePath(QStringLiteral("teams/")
                                                                               + club::logoStem(team)))
                          + QLatin1Char(' ') + translate(m_db, QStringLiteral("not found.")));
        return;
    }
    label->setPixmap(pic.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setToolTip(QString());
}

void ResultsPage::setLastUpdate(const QDate& d)
{
    m_lastUpdate->setText(datetext::longText(m_db, d));
}

// --- Result entry -----------------------------------------------------------------------------

void ResultsPage::confirmResult()
{
    if (!m_matrix.hasLeague)
        return;
    // With the panel open the same buttons serve the extra match chosen there. Its record number
    // comes from the panel, not from xRow and xCol, and 0 or less means that none is chosen.
    if (extraPanelOpen()) {
        const int uitslagen = resultentry::resultMode(m_db, m_matrix);
        const int rec = m_extra->selectedRecord();
        if (rec <= 0)
            return;
        extra::setResult(m_db, rec, m_homeScore->value(), m_awayScore->value(), uitslagen);
        m_extra->refreshList();
        m_delete->setEnabled(true);
        return;
    }
    const int xRow = m_db.xRow, xCol = m_db.xCol;
    if (xRow < 1 || xCol < 1 || xRow == xCol)
        return;
    // This stores the scores and rewrites the match's cell in cursor1. When nothing was stored,
    // the date and the Delete button must stay as they are.
    if (!resultentry::confirmInMatrix(m_db, m_matrix, xRow, xCol, m_window.ndeelschema, m_homeScore->value(),
                                      m_awayScore->value()))
        return;
    setLastUpdate(m_db.today());
    m_delete->setEnabled(true);
    // A result changes one cell, so repainting its row is enough and the matrix need not be
    // rebuilt. Model rows count from 0, hence the - 1.
    m_model->refreshRow(xRow - 1);
}

void ResultsPage::deleteResult()
{
    if (!m_matrix.hasLeague)
        return;
    if (extraPanelOpen()) {
        const int rec = m_extra->selectedRecord();
        if (rec <= 0)
            return;
        extra::clearResult(m_db, rec);
        m_extra->refreshList();
        m_delete->setEnabled(false);
        return;
    }
    const int xRow = m_db.xRow, xCol = m_db.xCol;
    if (xRow < 1 || xCol < 1 || xRow == xCol)
        return;
    // The cell gets the text of an unplayed match at once, for instance "!" when its date has been
    // reached, so here too one row is refreshed.
    if (!resultentry::deleteInMatrix(m_db, m_matrix, xRow, xCol, m_window.ndeelschema))
        return;
    setLastUpdate(m_db.today());
    // The focus moves before Delete is disabled; a focused widget that is disabled would pass the
    // focus on to whichever widget comes next.
    m_confirm->setFocus();
    m_delete->setEnabled(false);
    m_model->refreshRow(xRow - 1);
    update();
}

void ResultsPage::matchDetails()
{
    if (!m_window.detail)
        return;
    if (extraPanelOpen()) {
        // The chosen record is passed on even when there is none, as extraMatchDetails refuses 0
        // or less.
        extraMatchDetails(m_extra->selectedRecord());
        return;
    }
    if (m_db.xRow < 1 || m_db.xCol < 1)
        return;
    // A close request is ignored while a scheduled match's details are open.
    const bool guard = m_db.noShutdown;
    // The flag must be set before the details open, since the call below is the time it has to
    // cover.
    m_db.noShutdown = true;
    m_window.detail(m_window.ndeelschema);
    // Put back to its former value and not simply to false, so that a flag set further out
    // survives.
    m_db.noShutdown = guard;
}

// Fills the entry row from record `recNo` of `extra` before showing it, so that scores of an
// earlier match do not appear. Delete is enabled by the stored text of the first score, as in
// selectCell.
void ResultsPage::extraMatchChosen(int recNo)
{
    if (recNo <= 0)
        return;
    const dbf::Row row = m_db.table(QStringLiteral("extra")).row(recNo);
    m_homeScore->setValue(scoretext::value(row.str(QStringLiteral("uitslag1"))));
    m_awayScore->setValue(scoretext::value(row.str(QStringLiteral("uitslag2"))));
    setEntryVisible(true);
    m_delete->setEnabled(!row.str(QStringLiteral("uitslag1")).trimmed().isEmpty());
    m_extra->setKindControlsVisible(true);
    m_extra->refreshKind();
}

// The match is handed over through shared state, which must be complete before the call: `extra`
// stands on the record, xRow carries its teller instead of a team number, and xCol is 0. The flag
// extrascherm makes the next activate open the panel again.
void ResultsPage::extraMatchDetails(int recNo)
{
    if (!m_window.detail || recNo <= 0)
        return;
    dbf::Table& t = m_db.table(QStringLiteral("extra"));
    m_db.extrascherm = true;
    m_db.xRow = t.row(recNo).integer(QStringLiteral("teller"));
    m_db.xCol = 0;
    t.go(recNo);
    // The 9 tells this call apart from the one in matchDetails, which passes the part shown.
    m_window.detail(9);
}

// --- Column width, font size, halves ------------------------------------------------------------

int ResultsPage::columnWidth() const
{
    // The team columns share one width, so the first speaks for all. Without teams there is no
    // column 1 to ask.
    return m_matrix.n > 0 ? m_grid->columnWidth(1) : 0;
}

void ResultsPage::setColumnWidths(int width)
{
    for (int j = 1; j <= m_matrix.n; ++j)
        m_grid->setColumnWidth(j, width);
}

// The grid is centred by its width, so the controls have to be placed again after each change.
void ResultsPage::setGridWidth(int width)
{
    m_grid->setFixedWidth(width);
    layoutControls();
}

// `initfile` often stands on the program-wide row, so the league's row is looked up first; writing
// without that would change the wrong record. If the league has no row, the value is not stored
// and lasts until the next maakgrid.
void ResultsPage::storeLeagueValue(const QString& field, int value)
{
    if (m_db.goLeagueRow(m_matrix.leagueId))
        m_db.initfile().replace(field, value);
}

void ResultsPage::enlargeColumns()
{
    if (m_matrix.n == 0)
        return;
    // The limit is tested before the step, so the grid can end up wider than 768: 18 teams go from
    // 701 to 791, and the next click changes nothing. The grid grows by 5 for each team, which
    // keeps it in line with the sum in maakgrid.
    if (m_grid->width() < 768) {
        setColumnWidths(columnWidth() + 5);
        setGridWidth(m_grid->width() + 5 * m_matrix.n);
    }
    storeLeagueValue(QStringLiteral("kolom"), columnWidth());
}

void ResultsPage::reduceColumns()
{
    if (m_matrix.n == 0)
        return;
    // A width of 20 still goes down to 15, after which the button has no effect. The floor also
    // stays clear of 0, which the settings read as the default of 30.
    if (columnWidth() > 19) {
        setColumnWidths(columnWidth() - 5);
        setGridWidth(m_grid->width() - 5 * m_matrix.n);
    }
    storeLeagueValue(QStringLiteral("kolom"), columnWidth());
}

void ResultsPage::restoreColumns()
{
    if (m_matrix.n == 0)
        return;
    setColumnWidths(30);
    // The same sum as in maakgrid for a width of 30: one pixel for each grid line and 143 for the
    // name column.
    setGridWidth(31 * m_matrix.n + 143);
    storeLeagueValue(QStringLiteral("kolom"), 30);
}

void ResultsPage::smallerFont()
{
    if (m_matrix.n == 0)
        return;
    // The size goes down to 6 here and up to 9 in largerFont. Row height and column widths do not
    // depend on it, so a repaint will do.
    if (m_teamFont.pointSize() > 6) {
        m_teamFont.setPointSize(m_teamFont.pointSize() - 1);
        m_model->refresh();
    }
    storeLeagueValue(QStringLiteral("lettersize"), m_teamFont.pointSize());
}

void ResultsPage::largerFont()
{
    if (m_matrix.n == 0)
        return;
    // A larger size read from the settings row is not brought back to 9; it just stops growing.
    if (m_teamFont.pointSize() < 9) {
        m_teamFont.setPointSize(m_teamFont.pointSize() + 1);
        m_model->refresh();
    }
    storeLeagueValue(QStringLiteral("lettersize"), m_teamFont.pointSize());
}

// setChecked does not send the clicked signal, so the slots connected to the buttons do not run
// from here.
void ResultsPage::setPressed(QToolButton* b, bool pressed)
{
    b->setChecked(pressed);
}

void ResultsPage::showPart(int part)
{
    if (part == 2 && m_matrix.settings.halfdubbel < 3) {
        // The click has already pressed the button, so a refusal has to release it again.
        setPressed(m_half2, false);
        return;
    }
    // Set before the rebuild, because maakcursor picks the score fields and match keys by this
    // part.
    m_window.ndeelschema = part;
    setPressed(m_half1, part == 1);
    setPressed(m_half2, part == 2);
    const PaintSuspension suspend(this);
    // The other part has other results in the same cells, so the data is computed anew. maakgrid
    // then drops the selection, which belonged to the part just left.
    maakcursor();
    maakgrid();
}

// --- Extra-match panel --------------------------------------------------------------------------

bool ResultsPage::extraPanelOpen() const
{
    // isHidden() looks at the panel's own state, so the answer also holds while the page itself is
    // not on screen, where isVisible() would be false.
    return !m_extra->isHidden();
}

void ResultsPage::setExtraButtonLook(bool overdue)
{
    QFont f = m_extraButton->font();
    f.setBold(overdue);
    m_extraButton->setFont(f);
    // A new style sheet replaces the old one entirely, so kPressed is put in again; without it the
    // button would lose its pressed look.
    m_extraButton->setStyleSheet(kPressed + (overdue ? QStringLiteral(" QToolButton { color: rgb(192,0,0); }")
                                                     : QStringLiteral(" QToolButton { color: black; }")));
}

// The panel and the grid take turns in the same place. Each switch also hides the entry row, since
// its scores belong to a match of the side that is being left.
void ResultsPage::toggleExtraPanel()
{
    if (!m_matrix.hasLeague)
        return;
    const PaintSuspension suspend(this);
    m_db.goLeagueRow(m_matrix.leagueId);
    const bool halves = m_matrix.settings.halfdubbel == 3 || m_matrix.settings.halfdubbel == 4;
    if (extraPanelOpen()) {
        // The text is stored while closing, before the panel disappears; opening reads it anew.
        m_extra->storeInfo();
        m_extra->hide();
        m_grid->show();
        for (QWidget* w : {static_cast<QWidget*>(m_wider), static_cast<QWidget*>(m_narrower),
                           static_cast<QWidget*>(m_restore), static_cast<QWidget*>(m_fontSmaller),
                           static_cast<QWidget*>(m_fontLarger)})
            w->show();
        // The buttons for the parts come back only for a league that has two, by the same test as
        // in maakgrid.
        m_half1->setVisible(halves);
        m_half2->setVisible(halves);
        setPressed(m_extraButton, false);
    } else {
        m_extra->refreshInfo();
        m_extra->refreshKind();
        m_grid->hide();
        for (QWidget* w : {static_cast<QWidget*>(m_wider), static_cast<QWidget*>(m_narrower),
                           static_cast<QWidget*>(m_restore), static_cast<QWidget*>(m_fontSmaller),
                           static_cast<QWidget*>(m_fontLarger), static_cast<QWidget*>(m_half1),
                           static_cast<QWidget*>(m_half2), static_cast<QWidget*>(m_homeName),
                           static_cast<QWidget*>(m_awayName), static_cast<QWidget*>(m_homeLogo),
                           static_cast<QWidget*>(m_awayLogo), static_cast<QWidget*>(m_club)})
            w->hide();
        m_extra->show();
        m_extra->raise();
        setPressed(m_extraButton, true);
    }
    // The row stays away until selectCell or extraMatchChosen has a match to put in it.
    setEntryVisible(false);
    m_extra->setKindControlsVisible(false);
    layoutControls();
}

// --- Placement ----------------------------------------------------------------------------------

void ResultsPage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutControls();
}

// Places the rows from the bottom up and gives the rest to the panel: at a height of 600 the
// buttons start at 570, the entry row at 528, and the panel is 520 high. The grid keeps its own
// size and is centred; one wider than the page starts at the left edge.
void ResultsPage::layoutControls()
{
    const int w = width();
    const int h = height();
    const int buttonsTop = h - 30;
    const int entryTop = buttonsTop - kLogoSize - 6;
    m_grid->move(qMax(0, (w - m_grid->width()) / 2), 4);
    m_extra->setGeometry(4, 4, w - 8, qMax(100, entryTop - 8));
    m_entry->setGeometry(4, entryTop, w - 8, kLogoSize);
    m_buttons->setGeometry(4, buttonsTop, w - 8, 26);
    const int clubWidth = 250;
    // The club panel lies over the right side of the grid. It takes the height it asks for, cut
    // off where the entry row begins.
    m_club->setGeometry(w - clubWidth - 4, 4, clubWidth, qMin(m_club->sizeHint().height(), entryTop - 8));
}
