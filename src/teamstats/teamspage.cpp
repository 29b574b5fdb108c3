/*
 * Builds the page's widgets once and refills them for the team chosen in the list. Activation
 * refills the list and computes the league table; `vulstats` then has `teamstats::vulstats` make
 * the cursors in the database, binds the grids to them and copies the remaining figures from
 * `m_result` into labels and lists. Because the cursors are replaced on each run while the models
 * point at them, the models are unbound first. Sorting changes only the order of `curspel`, and
 * the web page is written from that same cursor, so it follows the order last chosen. The column
 * number of `teamstats::Column` ties together buttons, fields, tags and totals.
 */
#include "teamspage.h"

#include "base/blanks.h"
#include "base/datetext.h"
#include "base/translate.h"
#include "common/pagewriter.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "teamstats/teamhtml.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using teamstats::Column;

namespace {

// Width of the name column while both G and H are shown; `placeColumns` adds 32 for each of them
// that is hidden.
constexpr int kNameWidth = 124;
constexpr int kFigureWidth = 32;
constexpr int kMinutesWidth = 42;
constexpr int kStandingWidth = 34;
constexpr int kSmallRowHeight = 15;
// Inner width of a five-match grid. `bindFives` has to divide it up exactly: 78 + 150 + 34 = 262
// for the last matches, 78 + 184 = 262 for the next.
constexpr int kFiveWidth = 262;
constexpr int kListWidth = 268;
constexpr int kButtonHeight = 28;
constexpr int kRowHeight = 18;

// The sort buttons, in column order: picture, the text shown while it is missing, tool tip.
struct ButtonDef {
    const char* picture;  // empty: the kind's own picture (G and H)
    // UTF-8 bytes, not Latin-1: the rating's text has two bytes for one character, so it must be
    // read with `fromUtf8`.
    const char* fallback;
    const char* tip;
};
// The index is the `teamstats::Column` number, also used for `fieldOf` and `tagOf`. A row moved
// here without moving it there would put a picture above the wrong figures and sort by another
// field.
const ButtonDef kButtons[teamstats::kColumns] = {
    {"speler.bmp", "A-Z", "Order by name"},
    {"wedstrijden.bmp", "#", "Order by number of matches"},
    {"wedstrijdform.bmp", "-#", "Order by number of matches not played"},
    {"doelpunt.bmp", "G", "Order by goals"},
    {"eigendoelpunt.bmp", "OG", "Order by own goals"},
    {"strafschop.bmp", "P", "Order by penalties"},
    {"strafschopmis.bmp", "PM", "Order by penalties missed"},
    {"rodekaart.bmp", "R", "Order by red cards"},
    {"gelekaart.bmp", "Y", "Order by yellow cards"},
    {"", "1", "Order by 1st extra column"},
    {"", "2", "Order by 2nd extra column"},
    {"straf.bmp", "PMin", "Order by penalty minutes"},
    {"cijfer.bmp", "\xC3\x98", "Order by average valuation"},
    {"minuut.bmp", "Min", "Order by minutes played"},
};

// The position plus one is the mode handed to `output`, so the order of these rows decides what a
// button does.
const ButtonDef kOutputs[3] = {
    {"html16.bmp", "HTML", "Create HTML"},
    {"page_world.bmp", "HTML+", "Create and open HTML"},
    {"upload16.bmp", "FTP", "Create and upload HTML"},
};

// Falls back to the text when the file is absent and also when it exists but can't be loaded,
// since both leave a null pixmap.
QToolButton* pictureButton(QWidget* parent, const QString& picture, const char* fallback)
{
    auto* b = new QToolButton(parent);
    const QPixmap p = QFileInfo::exists(picture) ? QPixmap(picture) : QPixmap();
    if (p.isNull()) {
        b->setText(QString::fromUtf8(fallback));
    } else {
        b->setIcon(QIcon(p));
        b->setIconSize(QSize(20, 20));
    }
    return b;
}

// A read-only grid without headers or a cell of its own: whole rows, no sideways movement.
void plainGrid(QTableView* g)
{
    // Callers that want another selection mode or scroll bar policy set it after this call, which
    // would otherwise overwrite it.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(kRowHeight);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QString figure(int n)
{
    return QString::number(n);
}

}  // namespace

// Only creates and arranges the widgets; no team data is read here. The figures arrive with
// `activate`, which needs all of these widgets to exist.
TeamsPage::TeamsPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window)
{
    setObjectName(QStringLiteral("teams"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);

    // The list of teams and the output buttons.
    auto* top = new QHBoxLayout;
    m_teams = new QComboBox(this);
    m_teams->setObjectName(QStringLiteral("teamlist"));
    m_teams->setMaxVisibleItems(24);
    m_teams->setMinimumWidth(240);
    // `activated` comes only from a choice by the user, not from `setCurrentIndex`, so filling the
    // list in `activate` doesn't start a run for each change.
    connect(m_teams, &QComboBox::activated, this, [this](int) { vulstats(); });
    top->addWidget(m_teams);
    top->addStretch();
    for (int k = 0; k < 3; ++k) {
        QToolButton* b = pictureButton(this, programPicture(m_db, QLatin1String(kOutputs[k].picture)),
                                       kOutputs[k].fallback);
        b->setObjectName(QStringLiteral("output%1").arg(k + 1));
        // `k` is captured by value because the loop variable is gone when the button is clicked.
        connect(b, &QToolButton::clicked, this, [this, k] { output(k + 1); });
        m_output[size_t(k)] = b;
        top->addWidget(b);
    }
    column->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    column->addLayout(body, 1);

    // Left: the sort buttons, the players, their totals, the place, the standings row and the
    // last and next five matches.
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    for (int c = 0; c < teamstats::kColumns; ++c) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("sort_") + teamstats::fieldOf(c));
        b->setFixedSize(c == Column::Name ? kNameWidth : c == Column::Minutes ? kMinutesWidth : kFigureWidth,
                        kButtonHeight);
        b->setIconSize(QSize(20, 20));
        connect(b, &QToolButton::clicked, this, [this, c] { sortBy(c); });
        // Pictures, and the final width of the name button, are left to `placeColumns`: they
        // depend on the window's event kinds, which can change while the page exists.
        m_buttons[size_t(c)] = b;
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch();
    left->addLayout(buttonRow);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("curspel"));
    m_model = new TableModel(m_grid);
    m_grid->setModel(m_model);
    plainGrid(m_grid);
    // Kept visible even for a short list, so that the width reckoned in `placeColumns` holds for
    // any number of players.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_grid->setMinimumHeight(6 * kRowHeight);
    m_grid->installEventFilter(this);
    left->addWidget(m_grid, 1);

    m_totals = new QTableView(this);
    m_totals->setObjectName(QStringLiteral("totals"));
    m_totalsModel = new QStandardItemModel(1, teamstats::kColumns, m_totals);
    m_totals->setModel(m_totalsModel);
    plainGrid(m_totals);
    // Must follow `plainGrid`, which sets single selection. The totals line is for reading only
    // and takes no focus either.
    m_totals->setSelectionMode(QAbstractItemView::NoSelection);
    m_totals->setFocusPolicy(Qt::NoFocus);
    m_totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly one row: 18 pixels plus the frame above and below.
    m_totals->setFixedHeight(kRowHeight + 2 * m_totals->frameWidth());
    left->addWidget(m_totals);
    left->addSpacing(6);

    auto* info = new QGridLayout;
    info->setHorizontalSpacing(8);
    info->setVerticalSpacing(0);
    m_positionCaption = new QLabel(this);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("position"));
    info->addWidget(m_positionCaption, 0, 0);
    info->addWidget(m_position, 0, 1);
    m_standing = new QTableView(this);
    m_standing->setObjectName(QStringLiteral("standing"));
    m_standingModel = new QStandardItemModel(1, 7, m_standing);
    m_standing->setModel(m_standingModel);
    m_standing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_standing->setSelectionMode(QAbstractItemView::NoSelection);
    m_standing->setFocusPolicy(Qt::NoFocus);
    m_standing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_standing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_standing->verticalHeader()->hide();
    m_standing->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_standing->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_standing->horizontalHeader()->setDefaultSectionSize(kStandingWidth);
    m_standing->horizontalHeader()->setSectionsClickable(false);
    m_standing->horizontalHeader()->setFixedHeight(kRowHeight);
    // Seven columns of 34 make 238 pixels, and the heading and the single row make 36, each plus
    // the frame on both sides. With both scroll bars off, a smaller size would cut off figures.
    m_standing->setFixedSize(7 * kStandingWidth + 2 * m_standing->frameWidth(),
                             2 * kRowHeight + 2 * m_standing->frameWidth());
    info->addWidget(m_standing, 0, 2, 2, 1);
    m_averageCaption = new QLabel(this);
    m_goalsCaption = new QLabel(this);
    m_goalsAverage = new QLabel(this);
    m_goalsAverage->setObjectName(QStringLiteral("goalsaverage"));
    m_spectatorsCaption = new QLabel(this);
    m_attendance = new QLabel(this);
    m_attendance->setObjectName(QStringLiteral("attendance"));
    // "Avarage per match": the goals and the spectators, each beside its caption.
    info->addWidget(m_averageCaption, 0, 3, 1, 2);
    info->addWidget(m_goalsCaption, 1, 3);
    info->addWidget(m_goalsAverage, 1, 4, Qt::AlignRight);
    info->addWidget(m_spectatorsCaption, 2, 3);
    info->addWidget(m_attendance, 2, 4, Qt::AlignRight);
    info->setColumnStretch(5, 1);
    left->addLayout(info);
    left->addSpacing(4);

    // Takes the member pointers by reference because it creates the grid and model and stores them
    // there. The model is a child of its grid and is deleted with it.
    auto makeFive = [this](QTableView*& grid, TableModel*& model, const char* name) {
        grid = new QTableView(this);
        grid->setObjectName(QString::fromLatin1(name));
        model = new TableModel(grid);
        grid->setModel(model);
        plainGrid(grid);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Again after `plainGrid`, whose single selection would mark a row; the colours that
        // `bindFives` gives the cells carry the meaning here.
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        QFont small = grid->font();
        small.setPointSize(8);
        grid->setFont(small);
        grid->verticalHeader()->setMinimumSectionSize(kSmallRowHeight);
        grid->verticalHeader()->setDefaultSectionSize(kSmallRowHeight);
        // Five rows of 15 give 75 pixels plus the frame. No scroll bar is needed, since `compute`
        // cuts both lists to five matches.
        grid->setFixedSize(kFiveWidth + 2 * grid->frameWidth(), 5 * kSmallRowHeight + 2 * grid->frameWidth());
        grid->installEventFilter(this);
    };
    auto* fives = new QGridLayout;
    fives->setHorizontalSpacing(6);
    fives->setVerticalSpacing(0);
    m_lastCaption = new QLabel(this);
    m_nextCaption = new QLabel(this);
    makeFive(m_last, m_lastModel, "laatste");
    makeFive(m_next, m_nextModel, "eerste");
    fives->addWidget(m_lastCaption, 0, 0);
    fives->addWidget(m_nextCaption, 0, 1);
    fives->addWidget(m_last, 1, 0);
    fives->addWidget(m_next, 1, 1);
    fives->setColumnStretch(2, 1);
    left->addLayout(fives);
    body->addLayout(left);

    // Right: the records and the points corrections, each a caption, a list and its count.
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    for (int k = 0; k < teamstats::kLists; ++k) {
        m_captions[size_t(k)] = new QLabel(this);
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("list%1").arg(k + 1));
        box->setFixedWidth(kListWidth);
        // Together with the fixed width this keeps a long match text from widening the box and
        // pushing the layout about.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(20);
        m_lists[size_t(k)] = box;
        m_counts[size_t(k)] = new QLabel(QStringLiteral("0"), this);
        m_counts[size_t(k)]->setMinimumWidth(22);
        m_counts[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(box);
        line->addWidget(m_counts[size_t(k)]);
        line->addStretch();
        right->addWidget(m_captions[size_t(k)]);
        right->addLayout(line);
        right->addSpacing(2);
    }
    right->addStretch();
    body->addLayout(right);
    body->addStretch();

    // Comes last because it writes to the buttons, captions and the standings model created above.
    retranslate();
}

// Sets the fixed texts again through the translation table, so it can be called at any time after
// the widgets exist. Figures and lists are left alone.
void TeamsPage::retranslate()
{
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };
    for (int c = 0; c < teamstats::kColumns; ++c)
        m_buttons[size_t(c)]->setToolTip(tr(kButtons[c].tip));
    for (int k = 0; k < 3; ++k)
        m_output[size_t(k)]->setToolTip(tr(kOutputs[k].tip));
    for (int k = 0; k < teamstats::kLists; ++k)
        m_captions[size_t(k)]->setText(translate(m_db, teamstats::listCaption(k)));
    m_positionCaption->setText(tr("Position"));
    m_averageCaption->setText(tr("Avarage per match"));
    m_goalsCaption->setText(tr("Goals"));
    m_spectatorsCaption->setText(tr("Spectators"));
    m_lastCaption->setText(tr("Last 5 matches"));
    m_nextCaption->setText(tr("Next 5 matches"));
    // Runs through the six translated headings and stands at 6 after the loop, the index of the
    // seventh column, which gets the "-".
    int c = 0;
    for (const char* h : {"PL", "WI", "DR", "LO", "PO", "GB"})
        m_standingModel->setHeaderData(c++, Qt::Horizontal, tr(h));
    // A symbol, the same in every language: no key of the translation table.
    m_standingModel->setHeaderData(c, Qt::Horizontal, QStringLiteral("-"));
    // There is no item yet when the constructor calls this; `showResult` creates it, with the same
    // text, on its first run.
    if (auto* item = m_totalsModel->item(0, 0))
        item->setText(tr("Total"));
}

// Runs at the end of `bindPlayers`, after the grid's model has its columns, because a header
// ignores widths for sections it doesn't have. The totals grid gets the same widths so that its
// figures stand below the players' columns.
void TeamsPage::placeColumns()
{
    // The pictures and the visibility of the G and H buttons as the window's event-kind
    // controls have them; the name column widens by each hidden column.
    const EventKindButtons& kinds = m_window.eventKindButtons();
    for (int c = 0; c < teamstats::kColumns; ++c) {
        // Kind 0 stands for the columns that don't depend on an event kind; their picture name
        // from `kButtons` is passed along with it.
        const char kind = c == Column::KindG ? 'G' : c == Column::KindH ? 'H' : 0;
        const QString picture = kinds.picture(m_db, kind, kButtons[c].picture);
        QToolButton* b = m_buttons[size_t(c)];
        const QPixmap p = QFileInfo::exists(picture) ? QPixmap(picture) : QPixmap();
        // Icon and text exclude each other. Both are set in either case, as the button may still
        // carry the other one from an earlier run.
        if (p.isNull()) {
            b->setIcon(QIcon());
            b->setText(QString::fromUtf8(kButtons[c].fallback));
        } else {
            b->setText(QString());
            b->setIcon(QIcon(p));
        }
    }
    const bool g = kinds.inUseG, h = kinds.inUseH;
    m_buttons[Column::KindG]->setVisible(g);
    m_buttons[Column::KindH]->setVisible(h);
    // With G hidden and H shown this is 124 + 32 = 156, so the name column takes over the space
    // that the hidden column leaves.
    const int nameWidth = kNameWidth + (g ? 0 : kFigureWidth) + (h ? 0 : kFigureWidth);
    m_buttons[Column::Name]->setFixedWidth(nameWidth);
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (QTableView* grid : {m_grid, m_totals}) {
        grid->setColumnHidden(Column::KindG, !g);
        grid->setColumnHidden(Column::KindH, !h);
        for (int c = 0; c < teamstats::kColumns; ++c)
            grid->setColumnWidth(c, c == Column::Name ? nameWidth : c == Column::Minutes ? kMinutesWidth : kFigureWidth);
    }
    // The columns add up to the same total in each case. With 14 columns, all shown: 124 + 42 + 12
    // * 32 = 550; with one hidden: 156 + 42 + 11 * 32 = 550. The 2 taken off are the name and the
    // minutes, which have widths of their own.
    width += nameWidth + kMinutesWidth + (teamstats::kColumns - 2 - (g ? 0 : 1) - (h ? 0 : 1)) * kFigureWidth;
    m_grid->setFixedWidth(width);
    // The totals have no scroll bar but get the grid's full width, which leaves the bar's space
    // empty at the right and keeps the columns aligned.
    m_totals->setFixedWidth(width);
}

void TeamsPage::activate()
{
    // Without any league there is nothing to compute, and the page stays as it is.
    if (m_db.competities().count() == 0)
        return;
    const PaintSuspension suspend(this);
    {
        // Clearing and filling a combo box changes its current index several times. The signals
        // are held back for this block only; the run for the chosen team is the single call at the
        // end.
        const QSignalBlocker block(m_teams);
        m_teams->clear();
        int chosen = -1;
        if (m_db.isOpen(QStringLiteral("sfile"))) {
            const dbf::Table& sfile = m_db.sfile();
            const int fTeam = sfile.fieldIndex(QStringLiteral("Team"));
            const int fMy = sfile.fieldIndex(QStringLiteral("myteam"));
            // A table without the field "Team" gives index -1 and the loop doesn't run, which
            // leaves the list empty. Every record adds an entry, blank names included, because
            // `rec - 1` below is used as the list index.
            for (int rec = 1; fTeam >= 0 && rec <= sfile.recCount(); ++rec) {
                const dbf::Row r = sfile.row(rec);
                m_teams->addItem(trimTrailingBlanks(r.str(fTeam)));
                // Only the first record marked with 1 is taken; later ones don't replace it.
                if (chosen < 0 && fMy >= 0 && r.integer(QStringLiteral("myteam")) == 1)
                    chosen = rec - 1;
            }
        }
        // Without an own team the first entry is chosen (-1 becomes 0); an empty list gets -1, no
        // choice.
        m_teams->setCurrentIndex(m_teams->count() > 0 ? std::max(chosen, 0) : -1);
    }
    // Has to come before `makeCurspel`, which replaces the table that the player model points at.
    unbind();
    teamstats::makeCurspel(m_db);
    // The whole season's table, as the League Table page's "All matches" shows it.
    if (LeagueTablePage* lt = m_window.leagueTablePage())
        if (QComboBox* filter = lt->filterList(LeagueTableKind::Total); filter && filter->count() > 0)
            filter->setCurrentIndex(0);
    // Kept in `m_table` so that choosing another team reuses it; the table covers the whole league
    // and doesn't depend on the team.
    m_table = computeLeagueTable(m_db, LeagueTableKind::Total, LeagueFilter::all());
    vulstats();
}

// Unbind, compute, bind, show: the order matters, because the computation replaces the tables and
// binding looks them up again by name.
void TeamsPage::vulstats()
{
    const PaintSuspension suspend(this);
    // The grids let go of the cursors that are made anew.
    unbind();
    m_result = teamstats::vulstats(m_db, m_teams->currentText(), m_table);
    bindPlayers();
    bindFives();
    if (m_result.found)
        showResult();
}

// The models are given plain pointers to tables owned by the database. Any code that replaces
// `curspel`, `laatste` or `eerste` has to call this first, or the grids would paint from a table
// that is gone.
void TeamsPage::unbind()
{
    m_model->setTable(nullptr, {});
    m_lastModel->setTable(nullptr, {});
    m_nextModel->setTable(nullptr, {});
}

// Builds the columns from `fieldOf` in the order of the sort buttons. The name keeps the default
// alignment, the figures are centred.
void TeamsPage::bindPlayers()
{
    QList<TableModel::Column> columns;
    for (int c = 0; c < teamstats::kColumns; ++c) {
        const QString field = teamstats::fieldOf(c);
        if (c == Column::Name)
            columns.append(TableModel::Column::ofField(field));
        else if (c == Column::Rating)
            columns.append(TableModel::Column::computed(
                [field](const dbf::Row& r) { return teamstats::ratingText(r.num(field)); }, {}, Qt::AlignCenter));
        else
            columns.append(TableModel::Column::ofField(field, {}, Qt::AlignCenter));
    }
    const QString name = QString::fromLatin1(teamstats::kCursor);
    // A null table leaves the grid empty, which is the state before the cursor has been made.
    m_model->setTable(m_db.isOpen(name) ? &m_db.table(name) : nullptr, columns);
    placeColumns();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

// Copies `m_result` into the widgets that aren't bound to a cursor. It is called only for a team
// that was found, so place and totals belong to that team.
void TeamsPage::showResult()
{
    const teamstats::Result& r = m_result;

    // The totals line.
    auto cell = [](const QString& text, Qt::Alignment a = Qt::AlignCenter) {
        // The model takes ownership of the item and deletes the one it replaces, so a fresh item
        // for each run doesn't leak.
        auto* item = new QStandardItem(text);
        item->setTextAlignment(a);
        return item;
    };
    m_totalsModel->setItem(0, 0, cell(translate(m_db, QStringLiteral("Total")), Qt::AlignLeft | Qt::AlignVCenter));
    // Relies on the columns from `Played` to `PenaltyMinutes` being consecutive and on `sums`
    // having the same index. Name, rating and minutes lie outside: the rating is an average, and
    // the minutes have no total.
    for (int c = Column::Played; c <= Column::PenaltyMinutes; ++c)
        m_totalsModel->setItem(0, c, cell(figure(r.totals.sums[size_t(c)])));
    m_totalsModel->setItem(0, Column::Rating, cell(teamstats::ratingText(r.totals.rating)));
    m_totalsModel->setItem(0, Column::Minutes, cell(QString()));

    // The place, the goals average and the standings row.
    m_position->setText(QStringLiteral("(%1)").arg(r.place));
    m_goalsAverage->setText(r.goalsAverage);
    const StandingRow& s = r.standing;
    const bool half = r.halfPoints;
    // Points and goals are kept in tenths and go through `tenthsText`: 30 is shown as 3, or as 3,0
    // in a league with half points.
    const QStringList figures =
        r.hasStanding ? QStringList{figure(s.played), figure(s.won), figure(s.drawn), figure(s.lost),
                                    teamstats::tenthsText(s.points10, half), teamstats::tenthsText(s.goalsFor10, half),
                                    teamstats::tenthsText(s.goalsAgainst10, half)}
                      : QStringList{};
    // All seven cells are written even without a standing, so that the previous team's row doesn't
    // stay on the page.
    for (int c = 0; c < 7; ++c)
        m_standingModel->setItem(0, c, cell(c < figures.size() ? figures[c] : QString()));
    // The heading takes the colour that the program's tables have at this moment, hence set on
    // each run rather than in the constructor.
    const QColor head = TableColours::ofProgram(m_db).header;
    m_standing->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; }").arg(head.name()));
    m_standing->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_standing->setCurrentIndex(m_standingModel->index(0, 0));

    // The records and the points corrections.
    for (int k = 0; k < teamstats::kLists; ++k) {
        QComboBox* box = m_lists[size_t(k)];
        const QStringList& entries = r.lists[size_t(k)];
        box->clear();
        box->addItems(entries);
        box->setEnabled(!entries.isEmpty());
        m_counts[size_t(k)]->setText(figure(int(entries.size())));
        m_counts[size_t(k)]->setVisible(!entries.isEmpty());
        // An entry is shown only once a match has been counted. A team with a points correction
        // but no result yet has a filled, enabled list with its count, but no chosen entry.
        box->setCurrentIndex(r.counted > 0 && !entries.isEmpty() ? 0 : -1);
    }
    m_attendance->setText(figure(r.attendance));
}

// The two tables exist only after a team has been found once; until then the grids are bound to
// nothing.
void TeamsPage::bindFives()
{
    // The last and next five matches.
    auto date = [this](const QString& field) {
        // The date is turned into text when the cell is drawn, so it follows the program's date
        // settings without a new run.
        return TableModel::Column::computed(
            [this, field](const dbf::Row& row) { return datetext::longText(m_db, row.date(field)); }, {},
            Qt::AlignCenter);
    };
    const bool haveLast = m_db.isOpen(QStringLiteral("laatste"));
    m_lastModel->setTable(haveLast ? &m_db.table(QStringLiteral("laatste")) : nullptr,
                          {date(QStringLiteral("cdatum")), TableModel::Column::ofField(QStringLiteral("cwedstrijd")),
                           TableModel::Column::ofField(QStringLiteral("cuitslag"), {}, Qt::AlignCenter)});
    // Looks the table up by name for each cell instead of keeping a pointer, because the next run
    // replaces it. An empty answer means that this function has no value for the role.
    m_lastModel->setCellRoles([this](int row, int, int role) -> QVariant {
        if (role != Qt::ForegroundRole)
            return {};
        const int rec = m_lastModel->recNo(row);
        if (rec == 0)
            return {};
        // `compute` stores 1 for a win (green), 2 for a loss (red) and 3 for a draw, which falls
        // to black.
        switch (m_db.table(QStringLiteral("laatste")).row(rec).integer(QStringLiteral("toto"))) {
        case 1: return QColor(0, 128, 0);
        case 2: return QColor(192, 0, 0);
        default: return QColor(0, 0, 0);
        }
    });
    const bool haveNext = m_db.isOpen(QStringLiteral("eerste"));
    m_nextModel->setTable(haveNext ? &m_db.table(QStringLiteral("eerste")) : nullptr,
                          {date(QStringLiteral("cdatum")),
                           TableModel::Column::ofField(QStringLiteral("cwedstrijd"), {}, Qt::AlignCenter)});
    m_nextModel->setCellRoles([this](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        const int rec = m_nextModel->recNo(row);
        if (rec == 0)
            return {};
        // `ntu` is 1 for a home match, on white; away matches have 2 and a grey background.
        return m_db.table(QStringLiteral("eerste")).row(rec).integer(QStringLiteral("ntu")) == 1
                   ? QColor(255, 255, 255)
                   : QColor(204, 204, 204);
    });
    m_last->setColumnWidth(0, 78);
    // Takes what date and result leave over: 262 - 78 - 34 = 150.
    m_last->setColumnWidth(1, kFiveWidth - 78 - 34);
    m_last->setColumnWidth(2, 34);
    m_next->setColumnWidth(0, 78);
    m_next->setColumnWidth(1, kFiveWidth - 78);
}

// Reorders the existing cursor without computing anything. The tags made by `makeCurspel` put the
// highest count first and equal counts by name; the name column sorts upwards.
void TeamsPage::sortBy(int column)
{
    const QString name = QString::fromLatin1(teamstats::kCursor);
    if (!m_db.isOpen(name) || column < 0 || column >= teamstats::kColumns)
        return;
    dbf::Table& cursor = m_db.table(name);
    cursor.setOrder(teamstats::tagOf(column));
    cursor.goTop();
    // The model has to read the records again after the change of tag; only then do row numbers,
    // and so the first row made current below, match the new order.
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

// Writes the page for the team now in the list from the cursor as it stands, so the players come
// in the order shown in the grid.
void TeamsPage::output(int mode)
{
    if (m_db.competities().count() == 0)
        return;
    // Read at the moment of writing, from the same source as `placeColumns`, so that the page has
    // the G and H columns under the same condition as the grid.
    const EventKindButtons& k = m_window.eventKindButtons();
    const teamhtml::Kinds kinds{k.inUseG, k.inUseH};
    const QString team = m_teams->currentText();
    if (mode == 3) {
        // The first function refers to `team` and `kinds` on this call's stack, so it may be used
        // only while `output` is running.
        pagewriter::upload(
            m_db,
            [&] {
                // For an upload the page is only written, not opened in the browser as mode 2
                // does.
                m_window.printhtml = pagewriter::kWriteOnly;
                teamhtml::uitvoer1(m_db, team, kinds, m_window.printhtml);
            },
            [] {}, [] {});
        return;
    }
    m_window.printhtml = mode == 2 ? pagewriter::kOpenInBrowser : pagewriter::kWriteOnly;
    teamhtml::uitvoer1(m_db, team, kinds, m_window.printhtml);
}

bool TeamsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Covers the three grids on which the constructor installed the filter. The totals and the
    // standings row take no focus, so no keys reach them.
    if ((watched == m_grid || watched == m_last || watched == m_next) && event->type() == QEvent::KeyPress) {
        // Neither moves the highlight away from the first column.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Right || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // All other keys and events take the normal path, so moving up and down through the players
    // still works.
    return QWidget::eventFilter(watched, event);
}

void addTeamsPage(Database& db, PageHooks& hooks)
{
    // Holds the database by reference, so it must outlive the hooks. The page itself is created
    // only when the window calls this function, and belongs to the parent it is given.
    hooks.statistics[2] = [&db](MainWindow& w, QWidget* parent) {
        auto* page = new TeamsPage(db, w, parent);
        // The functions keep a plain pointer to the page and may be called only as long as the
        // page exists.
        return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->retranslate(); }};
    };
}
