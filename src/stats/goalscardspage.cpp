/*
 * Shows eight player rankings in table grids and opens a player's events on a double click. Data
 * moves one way: the controls become options, maakcursor5() turns these into m_result, and
 * maakgrid5() copies the shown rows into the models. maakgrid5() reads m_result and computes no
 * ranking itself, so it has to run second. A change of the team filter or the box repeats these
 * two steps, while activate() can refill the filter first. A row's uid leads from the grid back to
 * its events in m_result, so models and result must come from the same run.
 */
#include "goalscardspage.h"

#include "base/translate.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"
#include "stats/currentrowview.h"
#include "stats/speldet.h"
#include "stats/speldetdialog.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 18;
constexpr int kCountWidth = 38;

}  // namespace

// One ranking as its grid shows it: the rows that pass the team filter, in display order.
class RankingModel : public QAbstractTableModel {
public:
    explicit RankingModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Replaces rows, caption and picture in one model reset, so the view never sees new rows under
    // an old caption. A reset also drops the view's current index, which is why maakgrid5() sets
    // one again afterwards.
    void reset(std::vector<rankings::Row> rows, const QString& caption, const QPixmap& picture)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_caption = caption;
        m_picture = picture;
        endResetModel();
    }
    // Gives nullptr for a row outside the list, -1 included, so callers can pass an invalid
    // index's row. The pointer refers into m_rows and holds until the next reset().
    const rankings::Row* rowAt(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const rankings::Row* r = rowAt(index.row());
        if (!r)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            // Counts are kept in halves, since a half yellow card counts 1 and a whole event 2: 3
            // halves show as "1,5" and 4 as "2".
            return index.column() == 0 ? r->label : rankings::countText(r->halves);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(index.column() == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                           : Qt::Alignment(Qt::AlignCenter));
        // The colour follows the label text: "Name (Team)" has a bracket and is black, a bare
        // "Name" is red.
        case Qt::ForegroundRole:
            // A row without a team.
            return r->label.contains(u'(') ? QColor(0, 0, 0) : QColor(204, 0, 0);
        case Qt::ToolTipRole:
            return index.column() == 0 ? QVariant(r->label) : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return section == 0 ? m_caption : QString();
        if (role == Qt::DecorationRole && section == 1 && !m_picture.isNull())
            return m_picture;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return {};
    }

private:
    std::vector<rankings::Row> m_rows;
    QString m_caption;
    QPixmap m_picture;
};

GoalsCardsPage::GoalsCardsPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window)
{
    setObjectName(QStringLiteral("goalscards"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);

    auto* controls = new QHBoxLayout;
    m_teams = new QComboBox(this);
    m_teams->setObjectName(QStringLiteral("teamfilter"));
    m_teams->setEditable(false);
    m_teams->setMaxVisibleItems(25);
    m_teams->setMinimumWidth(220);
    controls->addWidget(m_teams);
    m_cumulative = new QCheckBox(this);
    m_cumulative->setObjectName(QStringLiteral("cumulative"));
    m_cumulative->setChecked(true);
    controls->addWidget(m_cumulative);
    controls->addStretch();
    column->addLayout(controls);

    // The index k is the ranking's kind throughout the page; just the object names count from 1,
    // so kind 0 is "ranking1". Each model is a child of its grid and goes with it.
    for (int k = 0; k < rankings::kKinds; ++k) {
        auto* grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("ranking%1").arg(k + 1));
        auto* model = new RankingModel(grid);
        grid->setModel(model);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        grid->setWordWrap(false);
        grid->setCornerButtonEnabled(false);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
        QHeaderView* h = grid->horizontalHeader();
        h->setSectionsMovable(false);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setMinimumSectionSize(kCountWidth);
        h->setSectionResizeMode(QHeaderView::Fixed);
        QFont small = h->font();
        small.setPointSize(8);
        h->setFont(small);
        // An item view gets its mouse events on the viewport, so the filter sits there and not on
        // the grid. The filter installed next runs before this one, but takes single presses only,
        // so double clicks still reach eventFilter().
        grid->viewport()->installEventFilter(this);
        keepCurrentRowOnEmptyPress(grid);
        m_grids[size_t(k)] = grid;
        m_models[size_t(k)] = model;
    }

    // Grids 7 and 8 above the six others, while their kinds have names.
    m_extraRow = new QWidget(this);
    auto* extra = new QHBoxLayout(m_extraRow);
    extra->setContentsMargins(0, 0, 0, 0);
    extra->setSpacing(6);
    extra->addWidget(m_grids[rankings::KindG]);
    extra->addWidget(m_grids[rankings::KindH]);
    column->addWidget(m_extraRow, 1);
    auto* six = new QGridLayout;
    six->setSpacing(6);
    // Three to a row: kind 4 lands in row 1, column 1.
    for (int k = 0; k < 6; ++k)
        six->addWidget(m_grids[size_t(k)], k / 3, k % 3);
    column->addLayout(six, 3);
    placeGrids(false, false);

    // activated and clicked are sent for the user's actions, not for setCurrentIndex() or
    // setChecked(). Code that changes a control must therefore call maakcursor5() and maakgrid5()
    // itself.
    connect(m_teams, &QComboBox::activated, this, [this](int) { rebuildRankings(); });
    connect(m_cumulative, &QCheckBox::clicked, this, [this](bool) { rebuildRankings(); });

    // The events are looked up when the window opens, so they come from the m_result of that
    // moment. exec() returns once the dialog is closed.
    m_open = [this](const DrillDown& d) {
        SpeldetDialog dialog(m_db, d.cSpelnaam, d.nUid, d.nIcon, d.nAantal, speldet::eventsOf(m_result, d.nUid),
                             m_window.eventKindButtons(), this);
        dialog.exec();
    };
}

GoalsCardsPage::~GoalsCardsPage() = default;

void GoalsCardsPage::retranslate()
{
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };
    m_cumulative->setText(tr("Cumulative if more than one team"));
    for (QTableView* g : m_grids)
        g->setToolTip(tr("Doubleclick player for an overview"));
    // Entry 0 is the one translated text in the list; the others are team names. Before the first
    // refill the list is empty and there is nothing to rename.
    if (m_teams->count() > 0)
        m_teams->setItemText(0, tr("All teams"));
}

rankings::Options GoalsCardsPage::options() const
{
    rankings::Options o;
    // Index 0 is "All teams" and -1 an empty list; both leave the team empty, which the rankings
    // take as no filter.
    if (m_teams->currentIndex() > 0)
        o.team = m_teams->currentText();
    o.cumulative = m_cumulative->isChecked();
    return o;
}

void GoalsCardsPage::refillTeams()
{
    const QSignalBlocker block(m_teams);
    m_teams->clear();
    m_teams->addItem(translate(m_db, QStringLiteral("All teams")));
    if (m_db.isOpen(QStringLiteral("sfile"))) {
        const dbf::Table& sfile = m_db.sfile();
        const int fTeam = sfile.fieldIndex(QStringLiteral("Team"));
        // Records count from 1, so entry t of the list is the team of record t, behind "All teams"
        // at 0. Without the field the list holds that first entry alone.
        if (fTeam >= 0)
            for (int t = 1; t <= sfile.recCount(); ++t)
                m_teams->addItem(sfile.row(t).str(fTeam).trimmed());
    }
    m_teams->setCurrentIndex(0);
}

void GoalsCardsPage::activate()
{
    if (m_db.competities().count() == 0)
        return;
    const PaintSuspension suspend(this);
    for (int k = 0; k < 6; ++k)
        m_grids[size_t(k)]->show();
    m_teams->show();
    // Back from the page's own event list: the rankings, the team chosen and the rows stay.
    if (m_window.keepsContentOnce())
        return;
    // The refill comes first because it selects entry 0, and options() reads the selection in the
    // next step.
    refillTeams();
    maakcursor5();
    maakgrid5();
}

void GoalsCardsPage::rebuildRankings()
{
    const PaintSuspension suspend(this);
    maakcursor5();
    maakgrid5();
}

void GoalsCardsPage::maakcursor5()
{
    if (m_db.competities().count() == 0)
        return;  // the rankings keep what they held
    // The leading colons pick the free function; without them the name would find this method.
    // That function also puts its cursors into the database, and it numbers the uids anew, so a
    // uid from an earlier result must not be kept.
    m_result = ::maakcursor5(m_db, options());
}

// The row around the two grids is hidden when both are, so that it takes no height from the six
// below.
void GoalsCardsPage::placeGrids(bool kindG, bool kindH)
{
    m_grids[rankings::KindG]->setVisible(kindG);
    m_grids[rankings::KindH]->setVisible(kindH);
    m_extraRow->setVisible(kindG || kindH);
}

void GoalsCardsPage::maakgrid5()
{
    // The notice may be null. It is hidden before any early return, so it cannot linger from a
    // league that showed it.
    QLabel* notice = m_window.statisticsManualNotice();
    if (notice)
        notice->hide();
    const int league = m_db.currentLeagueId();
    // Without a league the grids are hidden but not emptied: their models keep the old rows until
    // the next full run.
    if (m_db.competities().count() == 0 || league == 0) {
        for (QTableView* g : m_grids)
            g->hide();
        m_extraRow->hide();
        return;
    }
    if (const int rec = m_db.leagueRecNo(league); notice && rec)
        notice->setVisible(m_db.initfile().row(rec).integer(QStringLiteral("soortcomp")) == 2);

    std::array<speldet::KindNames, rankings::kKinds> names;
    for (int k = 0; k < rankings::kKinds; ++k)
        names[size_t(k)] = speldet::kindNames(m_db, k);
    for (int k = 0; k < 6; ++k)
        m_grids[size_t(k)]->show();
    // An empty singular name switches kind G or H off. Its model is still filled below, just not
    // seen.
    placeGrids(!names[rankings::KindG].singular.isEmpty(), !names[rankings::KindH].singular.isEmpty());

    const EventKindButtons& kinds = m_window.eventKindButtons();
    const QColor header = TableColours::ofProgram(m_db).header;
    const QString headerStyle = QStringLiteral("QHeaderView::section { background-color: %1; color: black; "
                                               "border: 1px solid #808080; padding: 1px; font-size: 8pt; }")
                                    .arg(header.name());
    for (int k = 0; k < rankings::kKinds; ++k) {
        const rankings::Ranking& ranking = m_result.lists[size_t(k)];
        std::vector<rankings::Row> shown;
        shown.reserve(ranking.rows.size());
        // The rows are already in display order, and this copy keeps it. Rows filtered out leave
        // no gap, so a grid row number is an index into the model and not into ranking.rows.
        for (const rankings::Row& r : ranking.rows)
            if (r.shown)
                shown.push_back(r);
        QString picture;
        if (k == rankings::KindG)
            picture = kinds.pictureG;
        else if (k == rankings::KindH)
            picture = kinds.pictureH;
        else
            picture = programPicture(m_db, rankings::pictureName(k));
        // Pictures are read once per path. One that fails to load is stored as null and so is
        // tried again at the next run. Higher ones shrink in proportion: 48 by 32 becomes 24 by
        // 16.
        QPixmap pixmap = m_pictures.value(picture);
        if (pixmap.isNull() && !picture.isEmpty()) {
            pixmap = QPixmap(picture);
            if (!pixmap.isNull() && pixmap.height() > 16)
                pixmap = pixmap.scaledToHeight(16, Qt::SmoothTransformation);
            m_pictures.insert(picture, pixmap);
        }
        // The total covers the shown rows only: shown counts of 4 and 3 halves give 7, written
        // "(3,5)".
        const QString caption = names[size_t(k)].plural + QStringLiteral(" (")
                                + rankings::countText(ranking.shownHalves) + u')';
        m_models[size_t(k)]->reset(std::move(shown), caption, pixmap);

        QTableView* grid = m_grids[size_t(k)];
        QHeaderView* h = grid->horizontalHeader();
        // A style sheet is applied anew only when the colour changed: applying one costs.
        if (h->styleSheet() != headerStyle)
            h->setStyleSheet(headerStyle);
        // The label takes the width the fixed count column leaves. There is no horizontal scroll
        // bar, so a long label is cut off and its tool tip gives it in full.
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        h->setSectionResizeMode(1, QHeaderView::Fixed);
        h->resizeSection(1, kCountWidth);
        grid->scrollToTop();
        // An empty ranking gets no current row, and a double click there finds none.
        if (m_models[size_t(k)]->rowCount() > 0)
            grid->setCurrentIndex(m_models[size_t(k)]->index(0, 0));
    }
}

// A row outside the model, such as -1 for a click below the rows, falls back to the grid's current
// row. If there is none either, the window still opens, with an empty name, uid 0 and count 0.
void GoalsCardsPage::rowDoubleClicked(int kind, int row)
{
    if (kind < 0 || kind >= rankings::kKinds)
        return;
    RankingModel* model = m_models[size_t(kind)];
    if (row < 0 || row >= model->rowCount())
        row = m_grids[size_t(kind)]->currentIndex().row();
    DrillDown d;
    d.nIcon = kind + 1;
    if (const rankings::Row* r = model->rowAt(row)) {
        d.cSpelnaam = r->label;
        d.nUid = r->uid;
        d.nAantal = r->halves;
    }
    // The inner function holds d by reference, so it has to be run before this method returns.
    if (m_open)
        m_window.openDrillDown([this, &d] { m_open(d); });
}

bool GoalsCardsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int k = 0; k < rankings::kKinds; ++k) {
            QTableView* grid = m_grids[size_t(k)];
            if (watched != grid->viewport())
                continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons are left to the view, since false passes the event on.
            if (mouse->button() != Qt::LeftButton)
                return false;
            const QModelIndex at = grid->indexAt(mouse->position().toPoint());
            // The clicked row becomes current before the window opens, so it is the one
            // highlighted afterwards. A click below the rows leaves the current row alone, and
            // that row is then opened.
            if (at.isValid())
                grid->setCurrentIndex(at);
            rowDoubleClicked(k, at.isValid() ? at.row() : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
