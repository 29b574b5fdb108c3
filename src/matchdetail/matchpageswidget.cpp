/*
 * The report, line-up, media, history and poster pages build their widgets in their constructors
 * and leave reading and writing to the `matchdetail`, `lineup`, `matchmedia`, `headtohead` and
 * `poster` functions. Line-up and media edits are stored at once, the report when its text loses
 * focus or a button is used, and poster options when they are saved. The line-up and media grids
 * mirror `m_rows` row for row, and `m_filling` keeps a refill from being taken for an edit. Their
 * contents first appear with activate(), which must therefore run when the page is shown.
 */
#include "matchpageswidget.h"

#include "common/headercolourview.h"
#include "base/datetext.h"
#include "common/basedialog.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingscolordialog.h"
#include "matchdetail/matchevents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Grid items carry their record number under this role, so an edit signal can find its record
// without relying on the row position.
constexpr int kRecRole = Qt::UserRole;

QString trk(Database& db, const char* key) { return translate(db, QString::fromUtf8(key)); }

// The proportions are kept, so a 100 by 50 picture asked for at 48 by 48 comes out 48 by 24. A
// file that cannot be loaded gives a null pixmap, which is returned unscaled and shows as nothing.
QPixmap scaled(const QString& path, int w, int h)
{
    QPixmap p(path);
    return p.isNull() ? p : p.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void headerColour(Database& db, QTableWidget* grid)
{
    colourGridHeader(db, grid->horizontalHeader());
}

// The flags and the record are set before the item enters a grid, so they raise no itemChanged
// there. A read-only item can still be selected.
QTableWidgetItem* item(const QString& text, int rec, bool editable)
{
    auto* it = new QTableWidgetItem(text);
    it->setData(kRecRole, rec);
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

}  // namespace

// --- Matchreport -----------------------------------------------------------------------------------

ReportPage::ReportPage(Database& db, const matchdetail::Match& m, QWidget* parent)
    : QWidget(parent), m_db(db), m_match(m)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const auto& markups = poster::markups();
    for (size_t k = 0; k < markups.size(); ++k) {
        auto* b = new QToolButton;
        b->setToolTip(trk(db, markups[k].tooltip));
        // This one button shows a picture instead of its caption, chosen by position, so inserting
        // a markup ahead of it in poster::markups() would move the picture to another button.
        if (k == 5)
            b->setIcon(QIcon(programPicture(db, QStringLiteral("doelpunt.bmp"))));
        else
            b->setText(QString::fromLatin1(markups[k].caption));
        const QString text = QString::fromLatin1(markups[k].text);
        connect(b, &QToolButton::clicked, this, [this, text] {
            // Moving to the end also drops any selection, so the markup is added after the report
            // and replaces nothing.
            m_text->moveCursor(QTextCursor::End);
            m_text->insertPlainText(text);
            // A tool button does not take the focus when clicked, so no FocusOut follows and the
            // new text has to be stored by hand.
            store();
            m_text->setFocus();
        });
        m_markup[k] = b;
        buttons->addWidget(b);
    }
    buttons->addStretch();
    m_globe = new QToolButton;
    m_globe->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    connect(m_globe, &QToolButton::clicked, this, [this] {
        // The edit still has the focus here, so text typed just before the click may not be in the
        // table yet.
        store();
        poster::MatchText t = poster::matchText(m_db, m_match);
        t.tekst = m_text->toPlainText();
        poster::writeReport(m_db, t, 2);
    });
    buttons->addWidget(m_globe);
    layout->addLayout(buttons);
    m_text = new QPlainTextEdit;
    m_text->setPlainText(matchdetail::value(db, m, QStringLiteral("tekst")).toString());
    m_text->installEventFilter(this);
    layout->addWidget(m_text, 1);
}

// The comparison is with what the table holds now, so leaving the edit without a change writes
// nothing.
void ReportPage::store()
{
    const QString text = m_text->toPlainText();
    if (text != matchdetail::value(m_db, m_match, QStringLiteral("tekst")).toString())
        matchdetail::store(m_db, m_match, QStringLiteral("tekst"), text);
}

// The event is passed on after storing; answering true would keep the edit from handling its own
// loss of focus.
bool ReportPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::FocusOut)
        store();
    return QWidget::eventFilter(watched, event);
}

// --- Line-up --------------------------------------------------------------------------------------

LineupPage::LineupPage(Database& db, const matchdetail::Match& m, QWidget* parent)
    : QWidget(parent), m_db(db), m_match(m)
{
    auto* layout = new QGridLayout(this);
    m_team = new QComboBox;
    // The order matters to side(): index 0 is the first team (side 1), index 1 the second (side
    // 2).
    m_team->addItems({m.cT1, m.cT2});
    m_team->setCurrentIndex(0);
    m_activity = new QComboBox;
    // activity() translates these positions, so the order here and its switch must change
    // together.
    m_activity->addItems({trk(db, "Active"), trk(db, "Inactive"), trk(db, "Both")});
    auto* top = new QHBoxLayout;
    top->addWidget(m_team, 1);
    top->addWidget(m_activity);
    layout->addLayout(top, 0, 0, 1, 3);
    layout->addWidget(new QLabel(trk(db, "Available players")), 1, 0);
    m_counter = new QLabel;
    layout->addWidget(m_counter, 1, 1);
    m_list = new QListWidget;
    m_list->setMinimumWidth(200);
    layout->addWidget(m_list, 2, 0, 1, 1);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* caption, const char* tip) {
        auto* b = new QToolButton;
        b->setText(QString::fromLatin1(caption));
        b->setToolTip(trk(db, tip));
        b->setMinimumWidth(36);
        buttons->addWidget(b);
        return b;
    };
    m_in = button(">", "Player in line-up");
    m_allIn = button(">>", "All players in line-up");
    m_out = button("<", "Player out of line-up");
    m_allOut = button("<<", "All players out of line-up");
    buttons->addStretch();
    layout->addLayout(buttons, 2, 1);

    m_grid = new QTableWidget(0, 5);
    m_grid->setHorizontalHeaderLabels({trk(db, "Player"), trk(db, "From"), trk(db, "To"), trk(db, "Pen."), trk(db, "Val.")});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 190);
    for (int c = 1; c < 5; ++c)
        m_grid->setColumnWidth(c, 50);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    headerColour(db, m_grid);
    layout->addWidget(m_grid, 2, 2);
    layout->setColumnStretch(2, 1);

    // `activated` is sent for a choice by the user, not for setCurrentIndex(), so setting a combo
    // box from code does not start this work.
    connect(m_team, &QComboBox::activated, this, [this] {
        rebuildList();
        refreshGrid();
        updateCounter();
    });
    connect(m_activity, &QComboBox::activated, this, [this](int index) {
        // The filter lies on the `spelers` table itself, so it is renewed before the list is read
        // again. The grid needs no refresh, as its rows are read by match and side without regard
        // to activity.
        matchevents::filterPlayers(m_db, m_match, activity());
        rebuildList();
        updateCounter();
        emit activityChosen(index);
    });
    connect(m_in, &QToolButton::clicked, this, &LineupPage::addSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LineupPage::addSelected);
    connect(m_allIn, &QToolButton::clicked, this, &LineupPage::addAll);
    connect(m_out, &QToolButton::clicked, this, &LineupPage::removeCurrent);
    connect(m_allOut, &QToolButton::clicked, this, &LineupPage::removeAll);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (m_filling || it->column() == 0)
            return;
        const int rec = it->data(kRecRole).toInt();
        // Grid column 0 is the name, so the value columns are shifted by one: an edit under "To"
        // in column 2 becomes lineup::Column(1). The enumeration must keep the order of the
        // headers.
        lineup::setValue(m_db, rec, lineup::Column(it->column() - 1), it->text());
        // The refresh shows the value as stored instead of as typed. It waits for the event loop
        // because refilling deletes `it`, which the grid is still working with while this signal
        // runs. With `this` as context, the call is dropped if the page is gone by then.
        QTimer::singleShot(0, this, [this] { refreshGrid(); });
    });
}

// Index 0 falls under the default, and so does -1, when nothing is chosen.
matchdetail::Activity LineupPage::activity() const
{
    switch (m_activity->currentIndex()) {
    case 1: return matchdetail::Activity::Inactive;
    case 2: return matchdetail::Activity::Both;
    default: return matchdetail::Activity::Active;
    }
}

int LineupPage::side() const { return m_team->currentIndex() == 1 ? 2 : 1; }

// This moves the combo box without renewing the filter or the list and without sending
// activityChosen, so a caller that passes on another page's choice starts no loop. The list
// follows at the next activate().
void LineupPage::setActivity(int index) { m_activity->setCurrentIndex(index); }

void LineupPage::activate()
{
    rebuildList();
    refreshGrid();
    updateCounter();
}

void LineupPage::rebuildList()
{
    m_list->clear();
    m_list->addItems(lineup::available(m_db, m_match, activity(), side()));
}

// Grid row n shows `m_rows[n]`. removeCurrent() relies on that, so the two are filled together and
// the grid must not be sorted on its own.
void LineupPage::refreshGrid()
{
    // Without the flag each setItem would reach the itemChanged handler, write the value back and
    // schedule yet another refresh.
    m_filling = true;
    m_rows = lineup::rows(m_db, m_match, side());
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const lineup::Row& r = m_rows[size_t(row)];
        m_grid->setItem(row, 0, item(r.speler, r.rec, false));
        m_grid->setItem(row, 1, item(QString::number(r.vanmin), r.rec, true));
        m_grid->setItem(row, 2, item(QString::number(r.totmin), r.rec, true));
        m_grid->setItem(row, 3, item(QString::number(r.strafmin), r.rec, true));
        // One decimal with a comma: 6.5 shows as 6,5 and 7 as 7,0.
        m_grid->setItem(row, 4, item(QString::number(r.cijfer, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')), r.rec, true));
    }
    // A refill puts the current cell back on the first row, so "<" has a player to work on
    // straight away.
    if (!m_rows.empty())
        m_grid->setCurrentCell(0, 0);
    m_filling = false;
}

// The available players are counted in the list widget but the line-up in the table, so this has
// to run after the list has been rebuilt or changed.
void LineupPage::updateCounter()
{
    m_counter->setText(lineup::counter(m_list->count(), int(lineup::rows(m_db, m_match, side()).size())));
}

// Serves both the ">" button and a double click in the list.
void LineupPage::addSelected()
{
    QListWidgetItem* it = m_list->currentItem();
    // A list can have a current item that is not highlighted; the button must not add a player the
    // user does not see as chosen.
    if (!it || !it->isSelected())
        return;
    if (!lineup::addPlayer(m_db, m_match, side(), it->text()))
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here. Taking out one
    // entry instead of rebuilding keeps the rest of the list in place.
    delete m_list->takeItem(m_list->row(it));
    refreshGrid();
    m_grid->setFocus();
    updateCounter();
}

void LineupPage::addAll()
{
    // The names are copied out first because the list is cleared below. What goes into the line-up
    // is thus what the list shows, under the chosen team and activity.
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    lineup::addAll(m_db, m_match, side(), names);
    m_list->clear();
    refreshGrid();
    updateCounter();
}

void LineupPage::removeCurrent()
{
    const int row = m_grid->currentRow();
    // An empty grid has current row -1, and then there is nothing to remove.
    if (row < 0 || row >= int(m_rows.size()))
        return;
    lineup::removePlayer(m_db, m_match, side(), m_rows[size_t(row)].rec);
    // The list is read again instead of adding the name to it, so lineup::available decides
    // whether and where the player reappears under the chosen activity.
    rebuildList();
    refreshGrid();
    updateCounter();
}

void LineupPage::removeAll()
{
    lineup::removeAll(m_db, m_match, side());
    rebuildList();
    refreshGrid();
    updateCounter();
}

// --- Media ------------------------------------------------------------------------------------------

MediaPage::MediaPage(Database& db, const matchdetail::Match& m, QWidget* parent)
    : QWidget(parent), m_db(db), m_match(m)
{
    auto* layout = new QGridLayout(this);
    m_grid = new QTableWidget(0, 2);
    m_grid->setHorizontalHeaderLabels({trk(db, "File"), trk(db, "Description")});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 220);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    headerColour(db, m_grid);
    layout->addWidget(m_grid, 0, 0, 1, 3);
    m_add = new QPushButton(trk(db, "Add"));
    m_delete = new QPushButton(trk(db, "Delete"));
    m_fit = new QCheckBox(trk(db, "Fit in frame"));
    m_fit->setChecked(true);
    m_notFound = new QLabel(trk(db, "File not found!"));
    m_notFound->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    m_notFound->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(m_add);
    row->addWidget(m_delete);
    row->addWidget(m_fit);
    row->addWidget(m_notFound);
    row->addStretch();
    layout->addLayout(row, 1, 0, 1, 3);
    m_frame = new QScrollArea;
    m_display = new QLabel;
    m_display->setAlignment(Qt::AlignCenter);
    m_display->installEventFilter(this);
    // The scroll area is not set to resize its widget, so the label keeps whatever size it was
    // last given. That is why showCurrent() resizes it by hand in its branches.
    m_frame->setWidget(m_display);
    m_frame->setAlignment(Qt::AlignCenter);
    m_frame->setMinimumSize(300, 200);
    layout->addWidget(m_frame, 0, 3, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);

    connect(m_add, &QPushButton::clicked, this, &MediaPage::addFile);
    connect(m_delete, &QPushButton::clicked, this, &MediaPage::deleteFile);
    connect(m_fit, &QCheckBox::toggled, this, &MediaPage::showCurrent);
    // While refresh() fills the grid, the current cell may move several times; the picture is then
    // loaded once, at its end.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_filling)
            showCurrent();
    });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (m_filling || it->column() != 1)
            return;
        // Unlike the line-up, no refill follows, so the current cell and the picture stay as they
        // are.
        matchmedia::setDescription(m_db, it->data(kRecRole).toInt(), it->text());
    });
}

void MediaPage::activate()
{
    refresh();
    m_grid->setFocus();
}

// `currentRec` names the record to select afterwards. With records 12, 30 and 41 and `currentRec`
// 41, row 2 becomes current; a number that is not among the rows selects the first row, and an
// empty table selects none.
void MediaPage::refresh(int currentRec)
{
    m_filling = true;
    m_rows = matchmedia::rows(m_db, m_match);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    int current = m_rows.empty() ? -1 : 0;
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const matchmedia::Row& r = m_rows[size_t(row)];
        m_grid->setItem(row, 0, item(r.bestand, r.rec, false));
        auto* d = item(r.omschrijv, r.rec, true);
        m_grid->setItem(row, 1, d);
        if (r.rec == currentRec)
            current = row;
    }
    if (current >= 0)
        m_grid->setCurrentCell(current, 1);
    m_filling = false;
    // Called directly because the signal was held back above, and because row 0 may now stand for
    // another file although the current cell has not moved.
    showCurrent();
}

// Besides drawing the chosen file, this sets `m_file`, which a double click opens. It is cleared
// first, so with no row or a missing file a double click does nothing.
void MediaPage::showCurrent()
{
    const int row = m_grid->currentRow();
    m_file.clear();
    m_display->clear();
    if (row < 0 || row >= int(m_rows.size())) {
        m_notFound->hide();
        // Shrinking the label to the frame removes the scroll bars a large picture may have left.
        m_display->resize(m_frame->viewport()->size());
        return;
    }
    m_file = matchmedia::fileOf(m_db, m_rows[size_t(row)].bestand);
    m_notFound->setVisible(m_file.isEmpty());
    if (m_file.isEmpty())
        return;
    const QSize frame = m_frame->viewport()->size();
    if (matchmedia::isPicture(m_file)) {
        QPixmap p(m_file);
        if (m_fit->isChecked()) {
            // Small pictures are enlarged as well: in a frame of 400 by 300, both an 800 by 400
            // and a 100 by 50 picture are drawn at 400 by 200.
            m_display->setPixmap(p.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            m_display->resize(frame);
        } else {
            m_display->setPixmap(p);
            // At its own size the label can be larger than the frame, and the scroll area then
            // offers scroll bars.
            m_display->resize(p.size());
        }
    } else {
        // Another kind of file: its icon and its name; a double click opens it.
        const QIcon icon = QFileIconProvider().icon(QFileInfo(m_file));
        m_display->setPixmap(icon.pixmap(48, 48));
        m_display->setText(QString());
        m_display->setToolTip(QFileInfo(m_file).fileName());
        m_display->resize(frame);
        // A label holds either a text or a picture, so the icon is the last thing set.
        m_display->setPixmap(icon.pixmap(48, 48));
    }
}

// The fitted size depends on the frame, so the file is drawn again when the page changes size.
void MediaPage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_filling)
        showCurrent();
}

void MediaPage::addFile()
{
    // Without a file chooser among the services there is no dialog to show.
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->openFile(trk(m_db, "Select file"), QString(), QStringLiteral("*.*"));
    const auto added = matchmedia::addFile(m_db, m_match, chosen);
    // A cancelled dialog ends here too, since an empty path gives Nothing. For a refused file
    // matchmedia::addFile has already shown its message.
    if (added.result != matchmedia::Added::Added)
        return;
    refresh(added.rec);
    m_grid->setFocus();
}

void MediaPage::deleteFile()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    matchmedia::deleteRow(m_db, m_match, m_rows[size_t(row)].rec);
    // The result of the deletion is not needed: the table is read again either way, so a row that
    // was already gone disappears from the grid as well.
    refresh();
}

void MediaPage::openCurrent()
{
    if (!m_file.isEmpty() && m_db.shell)
        m_db.shell->open(m_file);
}

// A plain label has no double-click signal, so the event is caught here and consumed.
bool MediaPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_display && event->type() == QEvent::MouseButtonDblClick) {
        openCurrent();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- History ----------------------------------------------------------------------------------------

HistoryPage::HistoryPage(Database& db, const matchdetail::Match& m, const headtohead::History& h,
                         const MatchPictures& pictures, QWidget* parent)
    : QWidget(parent), m_db(db), m_history(h), m_pictures(pictures)
{
    auto* layout = new QGridLayout(this);
    auto* figures = new QGridLayout;
    // Column 0 holds the captions, so the teams take columns 1 and 2, with the logo in row 0 and
    // the name in row 1.
    auto team = [&](const QString& name, const QString& logo, int col) {
        auto* l = new QLabel;
        l->setPixmap(scaled(logo, 48, 48));
        l->setAlignment(Qt::AlignCenter);
        figures->addWidget(l, 0, col);
        auto* n = new QLabel(name);
        QFont f = n->font();
        f.setBold(true);
        n->setFont(f);
        n->setAlignment(Qt::AlignCenter);
        setSettingsBackground(db, n, QStringLiteral("graphback1"));
        figures->addWidget(n, 1, col);
    };
    team(m.cT1, pictures.logo1, 1);
    team(m.cT2, pictures.logo2, 2);
    // One line for each team, its six values in the order of `keys` below. Matches and draws are
    // the same for both; wins, goals, best result and last win differ.
    const QString both[2][6] = {
        {QString::number(h.matches), QString::number(h.wins1), QString::number(h.draws), headtohead::wholeNumber(h.goals1),
         headtohead::bestText(h, h.best1), headtohead::lastWinText(db, h.lastWin1)},
        {QString::number(h.matches), QString::number(h.wins2), QString::number(h.draws), headtohead::wholeNumber(h.goals2),
         headtohead::bestText(h, h.best2), headtohead::lastWinText(db, h.lastWin2)}};
    const char* keys[] = {"No. of matches", "Wins", "Draw", "Goals", "Best result", "Last win"};
    for (int k = 0; k < 6; ++k) {
        figures->addWidget(new QLabel(trk(db, keys[k])), k + 2, 0);
        std::array<QLabel*, 2> labels{};
        for (int side : {0, 1}) {
            labels[size_t(side)] = new QLabel(both[side][k]);
            labels[size_t(side)]->setAlignment(Qt::AlignCenter);
            figures->addWidget(labels[size_t(side)], k + 2, side + 1);
        }
        // The untranslated caption is the key, so figure() works the same in any language.
        m_figures.insert(QString::fromLatin1(keys[k]), labels);
    }
    figures->setRowStretch(8, 1);
    layout->addLayout(figures, 0, 0, 2, 1);

    layout->addWidget(new QLabel(trk(db, "Matches")), 0, 1);
    m_meetings = new QTableWidget(int(h.curhis.size()), 3);
    m_meetings->horizontalHeader()->hide();
    m_meetings->verticalHeader()->hide();
    m_meetings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_meetings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_meetings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_meetings->setColumnWidth(0, 85);
    m_meetings->setColumnWidth(2, 60);
    m_meetings->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int row = 0; row < int(h.curhis.size()); ++row) {
        const headtohead::Meeting& mt = h.curhis[size_t(row)];
        // The items carry the meeting's id, but showEvents() goes by row number into `curhis`, so
        // the rows must keep the order of that list.
        m_meetings->setItem(row, 0, item(datetext::longText(db, mt.hisdatum), mt.hisid, false));
        m_meetings->setItem(row, 1, item(mt.hiscomp, mt.hisid, false));
        m_meetings->setItem(row, 2, item(mt.uitslag, mt.hisid, false));
    }
    m_meetings->installEventFilter(this);
    layout->addWidget(m_meetings, 1, 1);
    layout->addWidget(new QLabel(trk(db, "Details")), 0, 2);
    m_events = new QTableWidget(0, 4);
    m_events->horizontalHeader()->hide();
    m_events->verticalHeader()->hide();
    m_events->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_events->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus or selection this grid is display alone, and the keyboard stays with the list
    // of meetings.
    m_events->setFocusPolicy(Qt::NoFocus);
    m_events->setColumnWidth(0, 50);
    m_events->setColumnWidth(1, 28);
    m_events->setColumnWidth(2, 28);
    m_events->setColumnWidth(3, 170);
    layout->addWidget(m_events, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    // Connected after the rows are filled, so building the page does not call showEvents().
    connect(m_meetings, &QTableWidget::currentCellChanged, this, &HistoryPage::showEvents);
}

// `side` is 0 for the first team and 1 for the second, not the 1 and 2 used for the sides of a
// match, and it is not checked. An unknown key yields null labels and so an empty text.
QString HistoryPage::figure(const char* key, int side) const
{
    const auto labels = m_figures.value(QString::fromLatin1(key));
    return labels[size_t(side)] ? labels[size_t(side)]->text() : QString();
}

void HistoryPage::activate()
{
    if (m_meetings->rowCount() > 0)
        m_meetings->setCurrentCell(0, 0);
    m_meetings->setFocus();
    // Needed besides the signal: when the first cell was already current, setCurrentCell reports
    // no change.
    showEvents();
}

void HistoryPage::showEvents()
{
    const int row = m_meetings->currentRow();
    // The old events go before the row is checked, so without a chosen meeting the grid stays
    // empty.
    m_events->setRowCount(0);
    if (row < 0 || row >= int(m_history.curhis.size()))
        return;
    const auto events = m_history.eventsOf(m_history.curhis[size_t(row)].hisid);
    m_events->setRowCount(int(events.size()));
    for (int r = 0; r < int(events.size()); ++r) {
        const headtohead::Event& e = events[size_t(r)];
        m_events->setItem(r, 0, item(e.minuut, 0, false));
        auto* kind = item(QString(), 0, false);
        kind->setIcon(QIcon(scaled(matchevents::kindPicture(m_db, e.soort, m_pictures.kindG, m_pictures.kindH), 20, 20)));
        m_events->setItem(r, 1, kind);
        auto* side = item(QString(), 0, false);
        // 1 shows the first team's shirt and 2 the second's; an event with another value keeps its
        // cell empty.
        if (e.thuisuit == 1 || e.thuisuit == 2)
            side->setIcon(QIcon(scaled(e.thuisuit == 1 ? m_pictures.shirt1 : m_pictures.shirt2, 20, 20)));
        m_events->setItem(r, 2, side);
        m_events->setItem(r, 3, item(e.speler, 0, false));
    }
}

bool HistoryPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_meetings && event->type() == QEvent::FocusIn)
        showEvents();
    return QWidget::eventFilter(watched, event);
}

// --- Poster -----------------------------------------------------------------------------------------

PosterPage::PosterPage(Database& db, const matchdetail::Match& m, const MatchPictures& pictures, QWidget* parent)
    : QWidget(parent), m_db(db), m_match(m), m_ownChooser(std::make_unique<QtColorChooser>()),
      m_chooser(m_ownChooser.get())
{
    // `m_chooser` takes its address from `m_ownChooser` in the initialiser list, so the owner must
    // stay declared ahead of the pointer in the class.
    auto* layout = new QHBoxLayout(this);
    auto* options = new QGridLayout;
    const char* heads[] = {"Show", "Color", "Size", "Text"};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(trk(db, heads[c]));
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        options->addWidget(h, 0, c);
    }
    struct RowDef {
        poster::Element e;
        const char* caption;
    };
    // The rows in the page's order; the team names are always shown, with their two logo boxes.
    const RowDef rows[] = {{poster::Teams, "Teams"},       {poster::Date, "Date"},
                           {poster::Starttime, "Starttime"}, {poster::Referee, "Referee"},
                           {poster::Location, "Location"}, {poster::Players, "Players"}};
    int r = 1;
    for (const RowDef& d : rows) {
        // Teams gets no entry in `m_show`, so code that goes through those boxes must leave it
        // out. options() and setOptions() use the two logo boxes instead.
        if (d.e == poster::Teams) {
            auto* logos = new QVBoxLayout;
            m_logoHome = new QCheckBox(trk(db, "Logo home team"));
            m_logoAway = new QCheckBox(trk(db, "Logo away team"));
            logos->addWidget(m_logoHome);
            logos->addWidget(m_logoAway);
            options->addLayout(logos, r, 0);
        } else {
            m_show[size_t(d.e)] = new QCheckBox(trk(db, d.caption));
            options->addWidget(m_show[size_t(d.e)], r, 0);
        }
        auto* colourButton = new QPushButton(trk(db, d.caption));
        m_colourButtons[size_t(d.e)] = colourButton;
        // The lambda needs its own copy, because `d` refers to the local `rows`, which is gone by
        // the time the button is clicked.
        const poster::Element e = d.e;
        connect(colourButton, &QPushButton::clicked, this, [this, e] { pickColour(e); });
        options->addWidget(colourButton, r, 1);
        auto* size = new QSpinBox;
        // The box also limits values set from code, so a stored size outside the range is brought
        // to the nearest limit when the options are loaded.
        size->setRange(poster::kMinSize, poster::kMaxSize);
        m_sizes[size_t(d.e)] = size;
        options->addWidget(size, r, 2);
        if (d.e == poster::Date) {
            m_labelDate = new QCheckBox;
            m_labelDate->setToolTip(trk(db, "Show text 'date'"));
            options->addWidget(m_labelDate, r, 3);
        } else if (d.e == poster::Starttime) {
            m_labelStarttime = new QCheckBox;
            m_labelStarttime->setToolTip(trk(db, "Show text 'starttime'"));
            options->addWidget(m_labelStarttime, r, 3);
        }
        ++r;
    }
    for (int k = 0; k < 3; ++k) {
        m_location[size_t(k)] = new QLineEdit;
        options->addWidget(m_location[size_t(k)], r++, 0, 1, 4);
    }
    // The three lines start from the match, and changes to them go to the poster without being
    // written back. They are not part of options(), so "Save settings" and "Undo" leave them
    // alone.
    m_location[0]->setText(m.stadion);
    m_location[1]->setText(m.adres);
    m_location[2]->setText(m.plaats);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* tip, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton;
        b->setToolTip(trk(db, tip));
        b->setIcon(style()->standardIcon(icon));
        buttons->addWidget(b);
        return b;
    };
    m_make = button("Make HTML", QStyle::SP_FileIcon);
    m_browser = button("Open in browser", QStyle::SP_DriveNetIcon);
    m_save = button("Save settings", QStyle::SP_DialogSaveButton);
    m_undo = button("Undo", QStyle::SP_ArrowBack);
    buttons->addStretch();
    options->addLayout(buttons, r++, 0, 1, 4);
    options->setRowStretch(r, 1);
    layout->addLayout(options);

    // The sketch of the poster.
    auto* sketch = new QFrame;
    sketch->setFrameShape(QFrame::Box);
    // A child widget does not paint its palette's window colour unless this is switched on; the
    // sketch would otherwise take the grey of the page. The sketch is a fixed example and does not
    // follow the options.
    sketch->setAutoFillBackground(true);
    QPalette p = sketch->palette();
    p.setColor(QPalette::Window, Qt::white);
    sketch->setPalette(p);
    auto* s = new QGridLayout(sketch);
    auto logo = [&](const QString& path, int col) {
        auto* l = new QLabel;
        l->setPixmap(scaled(path, 50, 50));
        l->setAlignment(Qt::AlignCenter);
        s->addWidget(l, 0, col);
    };
    logo(pictures.logo1, 0);
    logo(pictures.logo2, 2);
    auto text = [&](const QString& t, int row, int col, Qt::Alignment a = Qt::AlignCenter) {
        auto* l = new QLabel(t);
        l->setAlignment(a);
        l->setWordWrap(true);
        s->addWidget(l, row, col);
        return l;
    };
    text(m.cT1, 1, 0);
    text(QStringLiteral("-"), 1, 1);
    text(m.cT2, 1, 2);
    text(trk(db, "Hometeam player_1 player_2 player_3"), 2, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* middle = new QVBoxLayout;
    for (const char* key : {"Date", "Starttime", "Referee", "Location"}) {
        auto* l = new QLabel(trk(db, key));
        l->setAlignment(Qt::AlignCenter);
        middle->addWidget(l);
    }
    s->addLayout(middle, 2, 1);
    text(trk(db, "Awayteam player_1 player_2 player_3"), 2, 2, Qt::AlignRight | Qt::AlignTop);
    s->setRowStretch(3, 1);
    sketch->setMinimumWidth(320);
    layout->addWidget(sketch, 1);

    connect(m_make, &QToolButton::clicked, this, [this] { write(1); });
    connect(m_browser, &QToolButton::clicked, this, [this] { write(2); });
    // `this->` is required, since the local layout `options` hides the method of that name.
    connect(m_save, &QToolButton::clicked, this, [this] { poster::save(m_db, this->options()); });
    // "Undo" fills in the program's defaults, not the last saved options, and stores nothing until
    // "Save settings" is used.
    connect(m_undo, &QToolButton::clicked, this, [this] { setOptions(poster::defaults()); });
    // Comes last because setOptions() touches the size boxes, colour buttons and check boxes,
    // which must all exist by then.
    setOptions(poster::read(db));
}

// Defined here, where QtColorChooser is a complete type, as the deleter of `m_ownChooser` needs.
PosterPage::~PosterPage() = default;

// Collects what the page shows now, saved or not. The colours come from `m_colours`, because the
// buttons show a colour but do not hold its number.
poster::Options PosterPage::options() const
{
    poster::Options o;
    o.colour = m_colours;
    // The loop covers all elements, so a new one also needs its row in the constructor, with a
    // size box and a colour button.
    for (int e = 0; e < poster::kElements; ++e)
        o.size[size_t(e)] = m_sizes[size_t(e)]->value();
    o.logoHome = m_logoHome->isChecked();
    o.logoAway = m_logoAway->isChecked();
    o.showDate = m_show[poster::Date]->isChecked();
    o.showStarttime = m_show[poster::Starttime]->isChecked();
    o.showReferee = m_show[poster::Referee]->isChecked();
    o.showLocation = m_show[poster::Location]->isChecked();
    o.showPlayers = m_show[poster::Players]->isChecked();
    o.labelDate = m_labelDate->isChecked();
    o.labelStarttime = m_labelStarttime->isChecked();
    return o;
}

void PosterPage::setOptions(const poster::Options& o)
{
    // Set ahead of the loop, because paintColour() reads the colour from here.
    m_colours = o.colour;
    for (int e = 0; e < poster::kElements; ++e) {
        m_sizes[size_t(e)]->setValue(o.size[size_t(e)]);
        paintColour(poster::Element(e));
    }
    m_logoHome->setChecked(o.logoHome);
    m_logoAway->setChecked(o.logoAway);
    m_show[poster::Date]->setChecked(o.showDate);
    m_show[poster::Starttime]->setChecked(o.showStarttime);
    m_show[poster::Referee]->setChecked(o.showReferee);
    m_show[poster::Location]->setChecked(o.showLocation);
    m_show[poster::Players]->setChecked(o.showPlayers);
    m_labelDate->setChecked(o.labelDate);
    m_labelStarttime->setChecked(o.labelStarttime);
}

// For pure red the style becomes `color: #ff0000;`. The number in `m_colours` remains the value
// that counts, so this must be called after each change of it.
void PosterPage::paintColour(poster::Element e)
{
    // The button holds its colour as the colour of its caption.
    m_colourButtons[size_t(e)]->setStyleSheet(
        QStringLiteral("color: %1;").arg(colorFromNumber(m_colours[size_t(e)]).name()));
}

void PosterPage::pickColour(poster::Element e)
{
    const QColor c = m_chooser->choose(colorFromNumber(m_colours[size_t(e)]), m_colourButtons[size_t(e)]->text());
    // An invalid colour means that none was chosen, and the old one stays.
    if (!c.isValid())
        return;
    m_colours[size_t(e)] = tabledefs::rgb(c.red(), c.green(), c.blue());
    paintColour(e);
}

// Starts from the match's stored data and replaces the three location lines with what stands in
// the boxes, so a changed address reaches this poster alone.
poster::MatchText PosterPage::matchText() const
{
    poster::MatchText t = poster::matchText(m_db, m_match);
    for (int k = 0; k < 3; ++k)
        t.location[size_t(k)] = m_location[size_t(k)]->text();
    return t;
}

// "Make HTML" passes 1 and "Open in browser" 2, and `printhtml` keeps the last one used. Options
// and texts are read from the page at the click, so a poster shows changes that have not been
// saved.
void PosterPage::write(int mode)
{
    printhtml = mode;
    poster::writePoster(m_db, options(), matchText(), printhtml);
}
