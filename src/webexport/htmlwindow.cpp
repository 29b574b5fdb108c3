/*
 * Shows the settings window for the HTML export and starts the export from it. build() creates the
 * widgets, options() gathers them into an HtmlOptions and setOptions() does the reverse; loading,
 * saving, writing and uploading go through that pair. m_bestand1 names the settings file in use,
 * m_atmparray holds the free selection and m_volgorde the section order, which has no widget of
 * its own. Changes that affect other widgets end in updateDependents(), which m_filling silences
 * while setOptions() is busy. Closing passes through done(), which stores which groups are
 * expanded.
 */
#include "htmlwindow.h"

#include "base/services.h"
#include "base/translate.h"
#include "common/freeselection.h"
#include "common/kalenderdialog.h"
#include "common/selectcompsdialog.h"
#include "data/database.h"
#include "webexport/htmlexport.h"
#include "webexport/htmlvolgordedialog.h"
#include "webexport/selectkolommendialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace {

const QColor kTicked(255, 255, 255);
const QColor kUnticked(202, 196, 154);

// Without autoFillBackground a child widget leaves its Window colour unpainted, so the tint would
// not show. The palette is copied from the widget first, which keeps its other colours.
void paintGroup(QWidget* g, bool ticked)
{
    g->setAutoFillBackground(true);
    QPalette p = g->palette();
    p.setColor(QPalette::Window, ticked ? kTicked : kUnticked);
    g->setPalette(p);
}

// QButtonGroup answers -1 when no button is checked; this turns it into 0. The ids that build()
// numbers itself start at 1, so 0 stays free for "nothing chosen".
int checkedId(const QButtonGroup* g)
{
    return std::max(0, g->checkedId());
}

void check(QButtonGroup* g, int id)
{
    // An id without a button, such as 0, clears the group, so what checkedId() read as 0 comes
    // back as no choice.
    if (QAbstractButton* b = g->button(id)) {
        b->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the loop and then put back as it was.
        const bool ex = g->exclusive();
        g->setExclusive(false);
        for (QAbstractButton* x : g->buttons())
            x->setChecked(false);
        g->setExclusive(ex);
    }
}

// Positions count from 1, and 0 means no entry. With five entries, 5 selects index 4, while 0 or 6
// selects index -1, which position() reads back as 0.
void setPosition(QComboBox* c, int position)
{
    c->setCurrentIndex(position >= 1 && position <= c->count() ? position - 1 : -1);
}

int position(const QComboBox* c)
{
    return c->currentIndex() + 1;
}

}  // namespace

// The order matters: build() comes first because the later steps touch the widgets, and m_bestand1
// must be set before laden() reads it. laden() ends in updateDependents() whether or not a file
// was read, so the date and round boxes hidden here are shown again if the filter asks for them.
HtmlWindow::HtmlWindow(Database& db, int argument, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, u"Export to HTML"_s));
    build();
    // The groups' state of the last closing; all collapsed the first time.
    const WindowState s = readWindowState(htmlWindowIniPath(db));
    for (int g = 0; g < 4; ++g)
        setGroupExpanded(g, s.expanded[g]);
    fillSets(u"Html"_s);
    m_bestand1 = htmlIniPath(db);
    m_date->hide();
    m_datePick->hide();
    m_round->hide();
    haalcomps();
    laden();
    // Waits for the event loop that html() starts with exec(). Run directly from the constructor,
    // the upload would call accept() while there is no loop to end, and exec() would then open the
    // window after all.
    if (argument == 1)
        QTimer::singleShot(0, this, [this] { uploadPages(); });
}

// Three items go into the root layout in this order: the top group, the scroll area and the button
// bar. fitWindow() fetches the first and the last by index, so an item added between them needs a
// change there too.
void HtmlWindow::build()
{
    Database& db = m_db;
    auto tr = [&db](const QString& key) { return translate(db, key); };
    auto box = [&tr](const QString& key, QWidget* parent) { return new QCheckBox(tr(key), parent); };
    auto* root = new QVBoxLayout(this);

    // Leagues, order, layout, output.
    auto* top = new QGroupBox(this);
    auto* tg = new QGridLayout(top);
    m_keuze = new QButtonGroup(this);
    // The fourth button has no caption because the free selection button stands beside it and
    // names it. The ids are 1 to 4, in the order of this list.
    const QStringList choices{tr(u"Current league"_s), tr(u"All leagues"_s), tr(u"Selection"_s), QString()};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(choices.at(i), top);
        m_keuze->addButton(b, i + 1);
        tg->addWidget(b, i, 0);
    }
    m_woorden = new QLineEdit(top);
    tg->addWidget(m_woorden, 2, 1);
    m_enOf = new QComboBox(top);
    m_enOf->addItems({tr(u"And"_s), tr(u"Or"_s)});
    tg->addWidget(m_enOf, 2, 2);
    auto* free = new QPushButton(tr(u"Free selection"_s), top);
    tg->addWidget(free, 3, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr(u"Number:"_s), top));
    m_count = new QLabel(u"0"_s, top);
    countRow->addWidget(m_count);
    tg->addLayout(countRow, 3, 2);
    // textEdited fires for typing and not for setText(), so setOptions() can fill in the words
    // without moving the choice to the selection.
    connect(m_woorden, &QLineEdit::textEdited, this, [this] { m_keuze->button(kSelection)->setChecked(true); });
    connect(free, &QPushButton::clicked, this, [this] {
        m_keuze->button(kFreeSelection)->setChecked(true);
        selectcomps(m_db, this);
        // Read again however the dialog was closed, so that m_atmparray and the number shown
        // follow the selection file.
        haalcomps();
    });
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(tr(u"Order"_s), top));
    auto* order = new QPushButton(u"..."_s, top);
    orderRow->addWidget(order);
    tg->addLayout(orderRow, 0, 3);
    connect(order, &QPushButton::clicked, this, [this] { htmlvolgorde(m_db, this, m_volgorde); });
    tg->addWidget(new QLabel(tr(u"Layout"_s), top), 1, 3);
    m_layout = new QComboBox(top);
    m_layout->addItems({tr(u"Under each other"_s), tr(u"2 leagues next to each other"_s), tr(u"3 leagues next to each other"_s),
                        tr(u"4 leagues next to each other"_s), tr(u"All of 1 league next to each other"_s)});
    tg->addWidget(m_layout, 1, 4);
    m_seperate = box(u"Seperate files"_s, top);
    m_automatic = box(u"Automatic"_s, top);
    m_uploadZip = box(u"Upload Zip"_s, top);
    m_zipLink = box(u"Zip hyperlink"_s, top);
    tg->addWidget(m_seperate, 2, 3);
    tg->addWidget(m_automatic, 2, 4);
    tg->addWidget(m_uploadZip, 3, 3);
    tg->addWidget(m_zipLink, 3, 4);
    root->addWidget(top);

    // The section groups scroll when the screen is too low for all of them expanded.
    auto* sectionsWidget = new QWidget(this);
    auto* sectionsColumn = new QVBoxLayout(sectionsWidget);
    sectionsColumn->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, contents wider than the area could not be reached; fitWindow()
    // therefore gives the area a minimum width.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);

    // League information.
    m_infoGroup = new QGroupBox(this);
    auto* ig = new QHBoxLayout(m_infoGroup);
    m_leagueInfo = box(u"League information"_s, m_infoGroup);
    ig->addWidget(m_leagueInfo);
    sectionsColumn->addWidget(m_infoGroup);

    // A collapsible group: its first line stays, the body folds away.
    auto group = [this](int g, QWidget* first) {
        // g runs from 0 to 3 and is the index shared by m_arrows, m_bodies and m_groups; the empty
        // body is returned for the caller to fill. The arrow gets its direction from
        // setGroupExpanded(), which the constructor calls for the four groups.
        auto* gb = new QGroupBox(this);
        auto* v = new QVBoxLayout(gb);
        auto* head = new QHBoxLayout;
        m_arrows[g] = new QToolButton(gb);
        m_arrows[g]->setAutoRaise(true);
        head->addWidget(m_arrows[g]);
        // The first line is made before its group exists, with the window as parent, and moves
        // into the group here.
        first->setParent(gb);
        head->addWidget(first);
        head->addStretch();
        v->addLayout(head);
        m_bodies[g] = new QWidget(gb);
        v->addWidget(m_bodies[g]);
        m_groups[g] = gb;
        connect(m_arrows[g], &QToolButton::clicked, this, [this, g] { setGroupExpanded(g, !groupExpanded(g)); });
        return m_bodies[g];
    };

    // Results.
    m_results = box(u"Results"_s, this);
    {
        QWidget* body = group(0, m_results);
        auto* l = new QHBoxLayout(body);
        m_resultsLinks = box(u"Hyperlinks"_s, body);
        m_resultsShirts = box(u"Shirts"_s, body);
        l->addWidget(m_resultsLinks);
        l->addWidget(m_resultsShirts);
        l->addStretch();
    }
    // League tables.
    auto* tablesFirst = new QWidget(this);
    {
        auto* h = new QHBoxLayout(tablesFirst);
        h->setContentsMargins(0, 0, 0, 0);
        m_table = box(u"League table"_s, tablesFirst);
        m_tableHome = box(u"League table home"_s, tablesFirst);
        m_tableAway = box(u"League table away"_s, tablesFirst);
        h->addWidget(m_table);
        h->addWidget(m_tableHome);
        h->addWidget(m_tableAway);
        QWidget* body = group(1, tablesFirst);
        auto* l = new QGridLayout(body);
        // The position in this list is the filter value: updateDependents() compares it with the
        // kFilter constants, so the entries and those constants must keep the same order.
        m_filter = new QComboBox(body);
        for (const QString& e : filterEntries())
            m_filter->addItem(tr(e));
        l->addWidget(m_filter, 0, 0);
        m_date = new QLineEdit(body);
        m_datePick = new QToolButton(body);
        m_datePick->setText(u"..."_s);
        m_round = new QSpinBox(body);
        m_round->setRange(1, 38);
        m_round->setValue(38);
        auto* dr = new QHBoxLayout;
        dr->addWidget(m_date);
        dr->addWidget(m_datePick);
        dr->addWidget(m_round);
        l->addLayout(dr, 0, 1);
        m_periodHomeAway = box(u"Period home/away"_s, body);
        l->addWidget(m_periodHomeAway, 0, 2);
        m_compressed = box(u"Compressed League Table"_s, body);
        auto* compressed = new QPushButton(tr(u"Compressed"_s), body);
        l->addWidget(m_compressed, 1, 0);
        l->addWidget(compressed, 1, 1);
        m_tableLinks = box(u"Hyperlinks"_s, body);
        m_tabs = box(u"Tabs"_s, body);
        m_tableShirts = box(u"Shirts"_s, body);
        l->addWidget(m_tableLinks, 2, 0);
        l->addWidget(m_tabs, 2, 1);
        l->addWidget(m_tableShirts, 2, 2);
        connect(compressed, &QPushButton::clicked, this, [this] { selectkolommen(m_db, this); });
        connect(m_datePick, &QToolButton::clicked, this, [this] { pickDate(m_date, false); });
        // Connected after the entries are in: adding the first item to an empty combo box makes it
        // current and emits this signal, and updateDependents() would then read widgets that
        // build() has not created yet.
        connect(m_filter, &QComboBox::currentIndexChanged, this, [this] { updateDependents(); });
    }
    // Match schedule.
    m_schedule = box(u"Match schedule"_s, this);
    {
        QWidget* body = group(2, m_schedule);
        auto* l = new QGridLayout(body);
        // row runs down the grid. The extra matches take row 0 and the three match kinds row 1, so
        // the four range buttons stand on rows 2 to 5. The dates, periods and rounds use row + 1
        // to row + 3, that is 3 to 5, beside their own buttons, and the order line follows on row
        // 6.
        int row = 0;
        m_extra = box(u"Extra matches"_s, body);
        l->addWidget(m_extra, row++, 0);
        m_which = new QButtonGroup(this);
        const QStringList which{tr(u"All matches"_s), tr(u"Results"_s), tr(u"Fixtures"_s)};
        for (int i = 0; i < 3; ++i) {
            auto* b = new QRadioButton(which.at(i), body);
            m_which->addButton(b, i + 1);
            l->addWidget(b, row, i);
        }
        ++row;
        m_range = new QButtonGroup(this);
        const QStringList ranges{tr(u"All matches"_s), tr(u"Date"_s), tr(u"Period"_s), tr(u"Round"_s)};
        for (int i = 0; i < 4; ++i) {
            auto* b = new QRadioButton(ranges.at(i), body);
            m_range->addButton(b, i + 1);
            l->addWidget(b, row + i, 0);
        }
        m_dateFrom = new QLineEdit(body);
        m_dateTo = new QLineEdit(body);
        auto* pickFrom = new QToolButton(body);
        auto* pickTo = new QToolButton(body);
        pickFrom->setText(u"..."_s);
        pickTo->setText(u"..."_s);
        auto* dates = new QHBoxLayout;
        dates->addWidget(new QLabel(tr(u"from"_s), body));
        dates->addWidget(m_dateFrom);
        dates->addWidget(pickFrom);
        dates->addWidget(new QLabel(tr(u"up to"_s), body));
        dates->addWidget(m_dateTo);
        dates->addWidget(pickTo);
        l->addLayout(dates, row + 1, 1, 1, 3);
        m_periodFrom = new QComboBox(body);
        m_periodTo = new QComboBox(body);
        m_roundFrom = new QComboBox(body);
        m_roundTo = new QComboBox(body);
        for (int p = 1; p <= 6; ++p) {
            m_periodFrom->addItem(QString::number(p));
            m_periodTo->addItem(QString::number(p));
        }
        for (int r = 1; r <= 92; ++r) {
            m_roundFrom->addItem(QString::number(r));
            m_roundTo->addItem(QString::number(r));
        }
        // A combo box selects its first item as it is added. Index -1 undoes that, so position()
        // gives 0 until a period or round is set.
        for (QComboBox* c : {m_periodFrom, m_periodTo, m_roundFrom, m_roundTo})
            c->setCurrentIndex(-1);
        auto* periods = new QHBoxLayout;
        periods->addWidget(new QLabel(tr(u"from"_s), body));
        periods->addWidget(m_periodFrom);
        periods->addWidget(new QLabel(tr(u"up to"_s), body));
        periods->addWidget(m_periodTo);
        l->addLayout(periods, row + 2, 1, 1, 3);
        auto* rounds = new QHBoxLayout;
        rounds->addWidget(new QLabel(tr(u"from"_s), body));
        rounds->addWidget(m_roundFrom);
        rounds->addWidget(new QLabel(tr(u"up to"_s), body));
        rounds->addWidget(m_roundTo);
        l->addLayout(rounds, row + 3, 1, 1, 3);
        row += 4;
        // Makes a handler that checks range button id when its inputs are used. It is tied to
        // textEdited and activated, which come from the user alone, so a range set by setOptions()
        // is not overruled by the dates, periods and rounds filled in after it.
        auto choose = [this](int id) { return [this, id] { m_range->button(id)->setChecked(true); }; };
        connect(m_dateFrom, &QLineEdit::textEdited, this, choose(kRangeDate));
        connect(m_dateTo, &QLineEdit::textEdited, this, choose(kRangeDate));
        // The range switches to dates before the calendar opens and stays there if it is
        // cancelled; the true then empties the date box.
        connect(pickFrom, &QToolButton::clicked, this, [this] { m_range->button(kRangeDate)->setChecked(true); pickDate(m_dateFrom, true); });
        connect(pickTo, &QToolButton::clicked, this, [this] { m_range->button(kRangeDate)->setChecked(true); pickDate(m_dateTo, true); });
        for (QComboBox* c : {m_periodFrom, m_periodTo})
            connect(c, &QComboBox::activated, this, choose(kRangePeriod));
        for (QComboBox* c : {m_roundFrom, m_roundTo})
            connect(c, &QComboBox::activated, this, choose(kRangeRound));

        l->addWidget(new QLabel(tr(u"Order by"_s), body), row, 0);
        m_orderBy = new QButtonGroup(this);
        auto* byRound = new QRadioButton(tr(u"Round"_s), body);
        auto* byDate = new QRadioButton(tr(u"Date"_s), body);
        m_orderBy->addButton(byRound, kOrderRound);
        m_orderBy->addButton(byDate, kOrderDate);
        l->addWidget(byRound, row, 1);
        l->addWidget(byDate, row, 2);
        m_reversed = box(u"Reversed"_s, body);
        l->addWidget(m_reversed, row++, 3);

        l->addWidget(new QLabel(tr(u"Show"_s), body), row++, 0);
        m_time = box(u"Time"_s, body);
        m_dash = box(u"\"-\" between teams"_s, body);
        m_dateColumn = box(u"Date"_s, body);
        m_periodRound = box(u"Period/round"_s, body);
        m_referee = box(u"Referee"_s, body);
        l->addWidget(m_time, row, 0);
        l->addWidget(m_dash, row, 1);
        l->addWidget(m_dateColumn, row, 2);
        l->addWidget(m_periodRound, row++, 3);
        l->addWidget(m_referee, row, 0);
        m_extraColumn = new QCheckBox(body);
        m_extraKind = new QComboBox(body);
        m_extraKind->addItems({tr(u"Match.nr"_s), tr(u"Tel.nr"_s)});
        auto* extraRow = new QHBoxLayout;
        extraRow->addWidget(m_extraColumn);
        extraRow->addWidget(m_extraKind);
        l->addLayout(extraRow, row++, 1);
        connect(m_extraKind, &QComboBox::activated, this, [this] { m_extraColumn->setChecked(true); });

        l->addWidget(new QLabel(tr(u"Group by"_s), body), row, 0);
        m_groupPeriod = box(u"Period"_s, body);
        m_groupRound = box(u"Round"_s, body);
        m_groupDate = box(u"Date"_s, body);
        l->addWidget(m_groupPeriod, row, 1);
        l->addWidget(m_groupRound, row, 2);
        l->addWidget(m_groupDate, row++, 3);

        m_myTeams = box(u"My teams only"_s, body);
        m_freeTeams = box(u"Free teams"_s, body);
        m_headerAbove = box(u"Header above table"_s, body);
        m_details = box(u"Matchdetails"_s, body);
        m_report = box(u"Matchreport"_s, body);
        m_weather = box(u"Weather"_s, body);
        m_cumulative = box(u"Cumulative"_s, body);
        m_popup = box(u"Popup"_s, body);
        m_halftime = box(u"Halftime results"_s, body);
        m_scheduleLinks = box(u"Hyperlinks"_s, body);
        m_scheduleShirts = box(u"Shirts"_s, body);
        const QList<QCheckBox*> rest{m_myTeams, m_freeTeams, m_headerAbove, m_details, m_report, m_weather,
                                     m_cumulative, m_popup, m_halftime, m_scheduleLinks, m_scheduleShirts};
        // Four boxes to a row: index 5, the weather, lands on the second row in the second column,
        // and index 10 on the third row in the third.
        for (int i = 0; i < rest.size(); ++i)
            l->addWidget(rest.at(i), row + i / 4, i % 4);
        connect(m_orderBy, &QButtonGroup::idClicked, this, [this] { updateDependents(); });
        connect(m_groupDate, &QCheckBox::toggled, this, [this] { updateDependents(); });
    }
    // Statistics.
    auto* statsFirst = new QWidget(this);
    {
        auto* h = new QGridLayout(statsFirst);
        h->setContentsMargins(0, 0, 0, 0);
        // The kinds' plural names: srtdet records 1, 2, 4, 3, 5, 6, 7, 8.
        static const int records[kStatLists] = {1, 2, 4, 3, 5, 6, 7, 8};
        static const char16_t* const keys[kStatLists] = {u"Topscorers", u"Own goals", u"Red cards", u"Yellow cards",
                                                         u"Penalties", u"Penalties missed", u"1st extra", u"2nd extra"};
        const bool kinds = db.isOpen(u"srtdet"_s);
        for (int k = 0; k < kStatLists; ++k) {
            QString caption = tr(QString::fromUtf16(keys[k]));
            bool shown = true;
            if (kinds) {
                const dbf::Table& t = db.table(u"srtdet"_s);
                if (records[k] <= t.recCount()) {
                    const dbf::Row row = t.row(records[k]);
                    const QString plural = row.str(u"srtomsmv"_s).trimmed();
                    if (!plural.isEmpty())
                        caption = plural;
                    // The last two kinds are hidden when their srtoms is blank. Their boxes are
                    // still created, because options() and setOptions() go through the whole of
                    // m_stats.
                    if (k >= 6)
                        shown = !row.str(u"srtoms"_s).trimmed().isEmpty();
                }
            }
            m_stats[k] = new QCheckBox(caption, statsFirst);
            m_stats[k]->setVisible(shown);
            h->addWidget(m_stats[k], k / 4, k % 4);
        }
        QWidget* body = group(3, statsFirst);
        auto* l = new QGridLayout(body);
        l->addWidget(new QLabel(tr(u"Options"_s), body), 0, 0);
        m_statsMyTeams = box(u"My teams only"_s, body);
        m_teamNames = box(u"Show teamnames"_s, body);
        m_top = box(u"Top"_s, body);
        m_topCount = new QSpinBox(body);
        m_topCount->setRange(1, 99);
        m_topCount->setValue(10);
        m_picture = box(u"Show picture"_s, body);
        m_statsCumulative = box(u"Cumulative"_s, body);
        m_statsShirts = box(u"Shirts"_s, body);
        l->addWidget(m_statsMyTeams, 1, 0);
        l->addWidget(m_teamNames, 1, 1);
        auto* topRow = new QHBoxLayout;
        topRow->addWidget(m_top);
        topRow->addWidget(m_topCount);
        l->addLayout(topRow, 1, 2);
        l->addWidget(m_picture, 2, 0);
        l->addWidget(m_statsCumulative, 2, 1);
        l->addWidget(m_statsShirts, 2, 2);
    }
    for (QGroupBox* g : m_groups)
        sectionsColumn->addWidget(g);
    sectionsColumn->addStretch();
    m_scroll->setWidget(sectionsWidget);
    root->addWidget(m_scroll, 1);

    // Every section box repaints its group.
    QList<QCheckBox*> sections{m_leagueInfo, m_results, m_table, m_tableHome, m_tableAway, m_schedule};
    for (QCheckBox* s : m_stats)
        sections << s;
    // toggled also fires when setOptions() ticks a box; m_filling keeps those signals from acting
    // on a half-filled window.
    for (QCheckBox* s : sections)
        connect(s, &QCheckBox::toggled, this, [this] { updateDependents(); });

    // Button bar.
    auto* bar = new QHBoxLayout;
    auto button = [this, bar, &tr](QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tr(tip));
        b->setIconSize(QSize(28, 28));
        bar->addWidget(b);
        return b;
    };
    connect(button(QStyle::SP_FileIcon, u"HTML"_s), &QToolButton::clicked, this, &HtmlWindow::writePages);
    connect(button(QStyle::SP_DialogOpenButton, u"Create and open HTML file(s)"_s), &QToolButton::clicked, this,
            &HtmlWindow::writeAndOpen);
    connect(button(QStyle::SP_ArrowUp, u"Upload by FTP"_s), &QToolButton::clicked, this, &HtmlWindow::uploadPages);
    bar->addSpacing(20);
    connect(button(QStyle::SP_DialogSaveButton, u"Save settings"_s), &QToolButton::clicked, this, &HtmlWindow::bewaren);
    connect(button(QStyle::SP_DriveFDIcon, u"Save as"_s), &QToolButton::clicked, this, &HtmlWindow::saveAs);
    connect(button(QStyle::SP_DirOpenIcon, u"Open settings"_s), &QToolButton::clicked, this, &HtmlWindow::openSettings);
    m_sets = new QComboBox(this);
    m_sets->setMinimumWidth(160);
    bar->addWidget(m_sets);
    bar->addStretch();
    root->addLayout(bar);
    // activated comes from the user's choice and not from setCurrentIndex(), so fillSets() can
    // rebuild the list without loading a set.
    connect(m_sets, &QComboBox::activated, this, [this] { chooseSet(m_sets->currentText()); });

    // Defaults.
    setOptions(HtmlOptions{});
}

bool HtmlWindow::groupExpanded(int g) const
{
    // isHidden() tells the body's own state. isVisible() would be false for an expanded body too
    // while the window is hidden, as it is when done() asks after an upload.
    return !m_bodies[g]->isHidden();
}

// g is 0 to 3 here, without the league information group, which does not collapse. Folding changes
// the height needed, so the window is fitted again after each call.
void HtmlWindow::setGroupExpanded(int g, bool expanded)
{
    m_bodies[g]->setVisible(expanded);
    m_arrows[g]->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    // Before the window is first shown nothing recomputes the group's size by itself: without
    // this the window opens at the height of the expanded groups, its collapsed ones stretched.
    m_groups[g]->layout()->invalidate();
    m_groups[g]->updateGeometry();
    fitWindow();
}

// Gives the section area the height of its contents as far as the screen allows. If 1040 pixels
// are available, the rest takes 300 and the frame 40, the room is 700: contents of 900 get 700 and
// a scroll bar, contents of 500 get 500 and none. The room is never set below 120, and without a
// screen it equals the wanted height.
void HtmlWindow::fitWindow()
{
    QWidget* sections = m_scroll->widget();
    sections->layout()->invalidate();
    const QSize wanted = sections->sizeHint();
    int room = wanted.height();
    if (const QScreen* s = screen()) {
        // What the window holds besides the groups, and its frame (a guess until it is shown).
        // The top group above, the button bar below.
        QLayout* root = layout();
        const QMargins m = root->contentsMargins();
        // Three items leave two gaps, hence twice the spacing; index 1 is the scroll area itself.
        const int others = m.top() + m.bottom() + 2 * root->spacing() + root->itemAt(0)->sizeHint().height()
                           + root->itemAt(2)->sizeHint().height();
        const int frame = isVisible() ? frameGeometry().height() - height() : 40;
        room = std::max(120, s->availableGeometry().height() - others - frame);
    }
    const bool scrolls = wanted.height() > room;
    m_scroll->setFixedHeight(std::min(wanted.height(), room));
    m_scroll->setMinimumWidth(wanted.width() + (scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0));
    adjustSize();
    if (isVisible()) {
        if (const QScreen* s = screen()) {
            // Keep the button bar on the screen.
            const QRect avail = s->availableGeometry();
            const QRect f = frameGeometry();
            // QRect::bottom() is top + height - 1, hence the + 1: with a bottom of 1039 and a
            // frame 800 high, the window moves to 240. A frame taller than the screen stops at the
            // top edge, which keeps its title bar in reach.
            if (f.bottom() > avail.bottom())
                move(x(), std::max(avail.top(), avail.bottom() - f.height() + 1));
        }
    }
}

// Counts the groups as they stand on the screen: 0 is the league information and 1 to 4 are
// m_groups[0] to m_groups[3], one higher than the index setGroupExpanded() takes.
QWidget* HtmlWindow::groupBox(int g) const
{
    return g == 0 ? static_cast<QWidget*>(m_infoGroup) : m_groups[g - 1];
}

void HtmlWindow::haalcomps()
{
    m_atmparray = readFreeSelection(freeSelectionPath(m_db));
    m_count->setText(QString::number(m_atmparray.size()));
}

// Reads the widgets as they are, hidden or disabled ones included, so a round or a free teams tick
// survives while it cannot be used. Lists and button groups give 0 when nothing is chosen. A new
// option needs a line here and one in setOptions(), or its value is lost between loading and
// saving.
HtmlOptions HtmlWindow::options() const
{
    HtmlOptions o;
    o.keuze = checkedId(m_keuze);
    o.volgorde = m_volgorde;
    o.woorden = m_woorden->text();
    o.enOf = position(m_enOf);
    o.layout = position(m_layout);
    o.seperateFiles = m_seperate->isChecked();
    o.automatic = m_automatic->isChecked();
    o.uploadZip = m_uploadZip->isChecked();
    o.zipHyperlink = m_zipLink->isChecked();
    o.leagueInfo = m_leagueInfo->isChecked();
    o.results = m_results->isChecked();
    o.resultsHyperlinks = m_resultsLinks->isChecked();
    o.resultsShirts = m_resultsShirts->isChecked();
    o.table = m_table->isChecked();
    o.tableHome = m_tableHome->isChecked();
    o.tableAway = m_tableAway->isChecked();
    o.filter = position(m_filter);
    o.round = m_round->value();
    o.date = m_date->text();
    o.periodHomeAway = m_periodHomeAway->isChecked();
    o.compressed = m_compressed->isChecked();
    o.tableHyperlinks = m_tableLinks->isChecked();
    o.tabs = m_tabs->isChecked();
    o.tableShirts = m_tableShirts->isChecked();
    o.schedule = m_schedule->isChecked();
    o.extraMatches = m_extra->isChecked();
    o.which = checkedId(m_which);
    o.range = checkedId(m_range);
    o.dateFrom = m_dateFrom->text();
    o.dateTo = m_dateTo->text();
    o.periodFrom = position(m_periodFrom);
    o.periodTo = position(m_periodTo);
    o.roundFrom = position(m_roundFrom);
    o.roundTo = position(m_roundTo);
    o.orderBy = checkedId(m_orderBy);
    o.reversed = m_reversed->isChecked();
    o.time = m_time->isChecked();
    o.dash = m_dash->isChecked();
    o.dateColumn = m_dateColumn->isChecked();
    o.periodRound = m_periodRound->isChecked();
    o.referee = m_referee->isChecked();
    o.extraColumn = m_extraColumn->isChecked();
    o.extraKind = position(m_extraKind);
    o.groupPeriod = m_groupPeriod->isChecked();
    o.groupRound = m_groupRound->isChecked();
    o.groupDate = m_groupDate->isChecked();
    o.myTeamsOnly = m_myTeams->isChecked();
    o.freeTeams = m_freeTeams->isChecked();
    o.headerAbove = m_headerAbove->isChecked();
    o.matchDetails = m_details->isChecked();
    o.matchReport = m_report->isChecked();
    o.weather = m_weather->isChecked();
    o.cumulative = m_cumulative->isChecked();
    o.popup = m_popup->isChecked();
    o.halftime = m_halftime->isChecked();
    o.scheduleHyperlinks = m_scheduleLinks->isChecked();
    o.scheduleShirts = m_scheduleShirts->isChecked();
    for (int k = 0; k < kStatLists; ++k)
        o.stats[k] = m_stats[k]->isChecked();
    o.statsMyTeams = m_statsMyTeams->isChecked();
    o.teamNames = m_teamNames->isChecked();
    o.top = m_top->isChecked();
    o.topCount = m_topCount->value();
    o.picture = m_picture->isChecked();
    o.statsCumulative = m_statsCumulative->isChecked();
    o.statsShirts = m_statsShirts->isChecked();
    return o;
}

void HtmlWindow::setOptions(const HtmlOptions& o)
{
    // Some of the signals set off below call updateDependents(), which would read a mix of old and
    // new values. m_filling turns those calls away and one call at the end covers them all; a
    // return added in between would leave the window deaf to later changes.
    m_filling = true;
    check(m_keuze, o.keuze);
    m_volgorde = o.volgorde;
    m_woorden->setText(o.woorden);
    setPosition(m_enOf, o.enOf);
    setPosition(m_layout, o.layout);
    m_seperate->setChecked(o.seperateFiles);
    m_automatic->setChecked(o.automatic);
    m_uploadZip->setChecked(o.uploadZip);
    m_zipLink->setChecked(o.zipHyperlink);
    m_leagueInfo->setChecked(o.leagueInfo);
    m_results->setChecked(o.results);
    m_resultsLinks->setChecked(o.resultsHyperlinks);
    m_resultsShirts->setChecked(o.resultsShirts);
    m_table->setChecked(o.table);
    m_tableHome->setChecked(o.tableHome);
    m_tableAway->setChecked(o.tableAway);
    setPosition(m_filter, o.filter);
    // A spin box clamps to its range: a stored round of 50 becomes 38, and options() then gives
    // 38.
    m_round->setValue(o.round);
    m_date->setText(o.date);
    m_periodHomeAway->setChecked(o.periodHomeAway);
    m_compressed->setChecked(o.compressed);
    m_tableLinks->setChecked(o.tableHyperlinks);
    m_tabs->setChecked(o.tabs);
    m_tableShirts->setChecked(o.tableShirts);
    m_schedule->setChecked(o.schedule);
    m_extra->setChecked(o.extraMatches);
    check(m_which, o.which);
    check(m_range, o.range);
    m_dateFrom->setText(o.dateFrom);
    m_dateTo->setText(o.dateTo);
    setPosition(m_periodFrom, o.periodFrom);
    setPosition(m_periodTo, o.periodTo);
    setPosition(m_roundFrom, o.roundFrom);
    setPosition(m_roundTo, o.roundTo);
    check(m_orderBy, o.orderBy);
    m_reversed->setChecked(o.reversed);
    m_time->setChecked(o.time);
    m_dash->setChecked(o.dash);
    m_dateColumn->setChecked(o.dateColumn);
    m_periodRound->setChecked(o.periodRound);
    m_referee->setChecked(o.referee);
    m_extraColumn->setChecked(o.extraColumn);
    setPosition(m_extraKind, o.extraKind);
    m_groupPeriod->setChecked(o.groupPeriod);
    m_groupRound->setChecked(o.groupRound);
    m_groupDate->setChecked(o.groupDate);
    m_myTeams->setChecked(o.myTeamsOnly);
    m_freeTeams->setChecked(o.freeTeams);
    m_headerAbove->setChecked(o.headerAbove);
    m_details->setChecked(o.matchDetails);
    m_report->setChecked(o.matchReport);
    m_weather->setChecked(o.weather);
    m_cumulative->setChecked(o.cumulative);
    m_popup->setChecked(o.popup);
    m_halftime->setChecked(o.halftime);
    m_scheduleLinks->setChecked(o.scheduleHyperlinks);
    m_scheduleShirts->setChecked(o.scheduleShirts);
    for (int k = 0; k < kStatLists; ++k)
        m_stats[k]->setChecked(o.stats[k]);
    m_statsMyTeams->setChecked(o.statsMyTeams);
    m_teamNames->setChecked(o.teamNames);
    m_top->setChecked(o.top);
    m_topCount->setValue(o.topCount);
    m_picture->setChecked(o.picture);
    m_statsCumulative->setChecked(o.statsCumulative);
    m_statsShirts->setChecked(o.statsShirts);
    m_filling = false;
    updateDependents();
}

// Brings visibility, enabling and colours in line with the options. It changes no value, so it
// cannot set itself off again through the signals that call it.
void HtmlWindow::updateDependents()
{
    if (m_filling)
        return;
    const int f = position(m_filter);
    m_date->setVisible(f == kFilterUpToDate);
    m_datePick->setVisible(f == kFilterUpToDate);
    m_round->setVisible(f == kFilterUpToRound);
    m_periodHomeAway->setVisible(f == kFilterAllPeriods);
    const HtmlOptions o = options();
    m_freeTeams->setEnabled(freeTeamsEnabled(o));
    paintGroup(m_infoGroup, o.leagueInfo);
    paintGroup(m_groups[0], o.results);
    paintGroup(m_groups[1], o.table || o.tableHome || o.tableAway);
    paintGroup(m_groups[2], o.schedule);
    paintGroup(m_groups[3], std::any_of(std::begin(o.stats), std::end(o.stats), [](bool b) { return b; }));
}

// o starts from the window's present values and is put back only when loading succeeds. On failure
// the values stay and just the dependent widgets are refreshed.
void HtmlWindow::laden()
{
    HtmlOptions o = options();
    // The namespace must be spelled out, because inside the class the member of the same name
    // hides the function; the same goes for bewaren() and putout().
    if (htmloptions::laden(m_bestand1, o))
        setOptions(o);
    else
        updateDependents();
}

void HtmlWindow::bewaren()
{
    htmloptions::bewaren(m_db, m_bestand1, options());
}

// Selects the entry called shown, which must match in case, as findText() does by default. If it
// is missing the last entry is selected, and with an empty list count() - 1 is -1, no selection.
void HtmlWindow::fillSets(const QString& shown)
{
    m_sets->clear();
    m_sets->addItems(optionSets(m_db.dbpad));
    const int i = m_sets->findText(shown);
    m_sets->setCurrentIndex(i >= 0 ? i : m_sets->count() - 1);
}

// m_bestand1 changes before loading and keeps the new path even if loading fails, so the next
// bewaren() writes there.
void HtmlWindow::chooseSet(const QString& entry)
{
    m_bestand1 = optionSetPath(m_db.dbpad, entry);
    laden();
}

void HtmlWindow::saveAs()
{
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->saveFile(translate(m_db, u"Instellingen:"_s), m_bestand1, u"*.ini"_s);
    if (chosen.trimmed().isEmpty())
        return;
    // A settings file is created under its lower-cased name.
    const QFileInfo fi(chosen);
    // The folder keeps its case: /Data/Cup.INI becomes /Data/cup.ini. From here on bewaren()
    // writes to this file too.
    m_bestand1 = QDir(fi.absolutePath()).filePath(fi.fileName().toLower());
    htmloptions::bewaren(m_db, m_bestand1, options());
    fillSets(optionSetName(m_bestand1));
}

void HtmlWindow::openSettings()
{
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->openFile(translate(m_db, u"Instellingen laden"_s), m_db.dbpad, u"*.ini"_s);
    if (chosen.trimmed().isEmpty())
        return;
    // The path is kept as chosen, so a later bewaren() writes to this same file. Filling the list
    // loads nothing; laden() does that from the path.
    m_bestand1 = chosen;
    fillSets(optionSetName(chosen));
    laden();
}

// An empty string means that no date was picked. With emptyOnCancel it clears the box, as for the
// schedule's dates; without it the old text stays, as for the league table's date.
void HtmlWindow::pickDate(QLineEdit* box, bool emptyOnCancel)
{
    const QString picked = kalender(m_db, QDate(), this);
    if (!picked.isEmpty() || emptyOnCancel)
        box->setText(picked);
}

// Exports what the window shows now, whether or not it was saved. voorbeeld is 1 when the call
// comes from writeAndOpen() and 0 otherwise.
void HtmlWindow::putout(int voorbeeld, bool uploading)
{
    htmlexport::putout(m_db, options(), m_atmparray, voorbeeld, uploading);
}

void HtmlWindow::writePages()
{
    putout(0, false);
    accept();
}

void HtmlWindow::writeAndOpen()
{
    putout(1, false);
    accept();
}

// The pages are written first and then sent. hide() takes the window away during the transfer and
// also tells the loop of exec() to end, but that loop cannot return before this handler does, so
// the upload still runs and accept() still reaches done().
void HtmlWindow::uploadPages()
{
    putout(0, true);
    hide();
    htmlexport::upload(m_db, options());
    accept();
}

// accept() and reject() both end here, so the expanded groups are stored either way. The options
// are not stored by this method; bewaren() and saveAs() do that.
void HtmlWindow::done(int r)
{
    WindowState s;
    for (int g = 0; g < 4; ++g)
        s.expanded[g] = groupExpanded(g);
    writeWindowState(m_db, htmlWindowIniPath(m_db), s);
    BaseDialog::done(r);
}

// Returns once the window is closed. With argument 1 the window starts the upload itself and then
// closes without a click.
void html(Database& db, int argument, QWidget* parent)
{
    HtmlWindow w(db, argument, parent);
    w.exec();
}
