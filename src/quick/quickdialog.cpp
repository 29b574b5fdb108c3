/*
 * Lists the matches of a period for a chosen set of leagues and writes that list out as HTML
 * pages. The controls are the source of the query: request() gathers them, vulgrid() runs the
 * query and refills the table, and uitvoer() writes the rows that vulgrid() left in m_rows. While
 * m_loading is set vulgrid() does nothing, so controls can be filled from files without a query
 * for each change. The switches, the period and the position of the settings set are read back
 * when the window is built and written when it closes.
 */
#include "quickdialog.h"

#include "common/picturebuttonwidget.h"
#include "base/datetext.h"
#include "base/translate.h"
#include "common/pagewriter.h"
#include "common/selectcompsdialog.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order is shared by the header labels and by the text and alignment arrays in vulgrid(); a
// new column needs a place in all of them, ahead of ColumnCount.
enum Column { ColTime, ColDate, ColHome, ColResult, ColAway, ColumnCount };

const QColor kOwnTeamRow(224, 210, 121);

// A button with one of the program's pictures.
QToolButton* pageButton(Database& db, QWidget* parent, const char* picture)
{
    QToolButton* b = pictureButton(db, parent, picture);
    b->setMinimumSize(32, 28);
    return b;
}

// Sets the option "Selection" when the words box gets the focus.
class FocusSelects : public QObject {
public:
    // The parent owns the filter. It is given the words box itself, so it lives exactly as long as
    // the box it watches.
    FocusSelects(QObject* parent, std::function<void()> onFocus) : QObject(parent), m_onFocus(std::move(onFocus)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_onFocus();
        // The event is passed on and not swallowed, so the box still takes the focus in the normal
        // way.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_onFocus;
};

}  // namespace

// The order of the steps matters: the widgets with their defaults, then the stored choices that
// override them, then the dates, which depend on the period, then the connections, and last the
// first query.
QuickDialog::QuickDialog(Database& db, QWidget* parent) : BaseDialog(db, parent)
{
    // This local name hides QObject::tr, so the texts below go through the program's own
    // translation.
    auto tr = [&db](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Schedule"));

    auto* layout = new QVBoxLayout(this);

    // The week browser and the period.
    auto* weeks = new QFrame(this);
    weeks->setFrameShape(QFrame::StyledPanel);
    setSettingsBackground(db, weeks, u"graphback1"_s);
    auto* wl = new QHBoxLayout(weeks);
    m_previous = new QPushButton(tr("Previous week"), weeks);
    m_next = new QPushButton(tr("Next week"), weeks);
    m_firstLabel = new QLabel(weeks);
    m_lastLabel = new QLabel(weeks);
    for (QLabel* l : {m_firstLabel, m_lastLabel}) {
        setSettingsBackground(db, l, u"graphback1"_s);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(90);
    }
    // The order of the entries carries the meaning: index plus one is the period number used in
    // the settings and in lastDay.
    m_period = new QComboBox(weeks);
    for (const QString& p : quickschedule::periodEntries())
        m_period->addItem(translate(db, p));
    wl->addWidget(m_previous);
    wl->addWidget(m_firstLabel);
    wl->addWidget(new QLabel(u"-"_s, weeks));
    wl->addWidget(m_lastLabel);
    wl->addWidget(m_next);
    wl->addSpacing(16);
    wl->addWidget(new QLabel(tr("Period"), weeks));
    wl->addWidget(m_period);
    wl->addStretch(1);
    layout->addWidget(weeks);

    auto* middle = new QHBoxLayout;
    // League choice.
    auto* leagues = new QGroupBox(this);
    auto* lg = new QGridLayout(leagues);
    m_keuze = new QButtonGroup(this);
    // The fourth option has no text of its own because the "Free selection" button stands beside
    // it in the same grid row.
    const QStringList choices{tr("Current league"), tr("All leagues"), tr("Selection"), QString()};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(choices[i], leagues);
        // The ids 1 to 4 are the numbers that leagueChoice() hands out. Without an explicit id the
        // group would assign negative ones.
        m_keuze->addButton(b, i + 1);
        lg->addWidget(b, i, 0);
    }
    m_woorden = new QLineEdit(leagues);
    m_enOf = new QComboBox(leagues);
    m_enOf->addItems({tr("And"), tr("Or")});
    lg->addWidget(m_woorden, 2, 1);
    lg->addWidget(m_enOf, 2, 2);
    m_free = new QPushButton(tr("Free selection"), leagues);
    m_freeCount = new QLabel(u"0"_s, leagues);
    auto* freeRow = new QHBoxLayout;
    freeRow->addWidget(new QLabel(tr("Number:"), leagues));
    freeRow->addWidget(m_freeCount);
    freeRow->addStretch(1);
    lg->addWidget(m_free, 3, 1);
    lg->addLayout(freeRow, 3, 2);
    m_sets = new QComboBox(leagues);
    lg->addWidget(m_sets, 4, 0, 1, 3);
    middle->addWidget(leagues, 1);

    // The switches.
    auto* switches = new QGroupBox(this);
    auto* sl = new QVBoxLayout(switches);
    m_mijnTeams = new QCheckBox(tr("My teams only"), switches);
    m_tijd = new QCheckBox(tr("Starttime"), switches);
    m_datum = new QCheckBox(tr("Date"), switches);
    m_groepeer = new QCheckBox(tr("Group by date"), switches);
    m_shirts = new QCheckBox(u"Shirts"_s, switches);  // a fixed text in either language
    m_kort = new QCheckBox(tr("Short names"), switches);
    m_extra = new QCheckBox(tr("Extra matches"), switches);
    for (QCheckBox* c : {m_mijnTeams, m_tijd, m_datum, m_groepeer, m_shirts, m_kort, m_extra})
        sl->addWidget(c);
    // These are the defaults for when quick.ini cannot be read; the three switches left out start
    // unchecked.
    for (QCheckBox* c : {m_tijd, m_datum, m_groepeer, m_shirts})
        c->setChecked(true);
    middle->addWidget(switches);

    // The page buttons.
    auto* buttons = new QVBoxLayout;
    m_write = pageButton(db, this, "html16.bmp");
    m_write->setToolTip(u"HTML"_s);  // a fixed text in either language
    m_open = pageButton(db, this, "page_world.bmp");
    m_open->setToolTip(tr("Create and open HTML file(s)"));
    m_upload = pageButton(db, this, "ftp16.bmp");
    m_upload->setToolTip(tr("Upload by FTP"));
    for (QToolButton* b : {m_write, m_open, m_upload})
        buttons->addWidget(b);
    buttons->addStretch(1);
    middle->addLayout(buttons);
    layout->addLayout(middle);

    // The list.
    m_list = new QTableWidget(0, ColumnCount, this);
    m_list->setHorizontalHeaderLabels({tr("Time"), tr("Date"), tr("Home"), tr("Result"), tr("Away")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->verticalHeader()->hide();
    QHeaderView* h = m_list->horizontalHeader();
    for (int c : {ColTime, ColDate, ColResult})
        h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // The two team columns share the width that the other columns leave over.
    for (int c : {ColHome, ColAway})
        h->setSectionResizeMode(c, QHeaderView::Stretch);
    layout->addWidget(m_list, 1);
    resize(760, 560);

    // The settings-set list, the free selection, the league choice of `html.ini`, `quick.ini`.
    m_sets->addItems(quickschedule::settingSets(db));
    // The last entry is the one shown when no other set is remembered.
    m_sets->setCurrentIndex(m_sets->count() - 1);
    m_keuze->button(quickschedule::kCurrentLeague)->setChecked(true);
    // The free selection must be fetched before the first query, since request() passes it along.
    haalcomps();
    bestand1 = quickschedule::settingSetPath(db, u"Html"_s);
    laden();
    quickschedule::Settings s;
    // When the file cannot be read, the defaults set above stay in place.
    if (quickschedule::laden2(quickschedule::quickIniPath(db), s)) {
        // A number outside the range is ignored, so the box keeps its first entry. The file counts
        // from 1, the box from 0.
        if (s.period >= 1 && s.period <= quickschedule::kPeriods)
            m_period->setCurrentIndex(s.period - 1);
        // The remembered set is shown and its league choice applied, so that the list and the
        // choice agree.
        if (s.setPosition >= 1 && s.setPosition < m_sets->count()) {
            // The last position does not come here, as that entry is already shown: with five
            // entries, 1 to 4 are applied and 5 changes nothing. The entry has to be selected
            // first, because the next line takes the file from the box's current text.
            m_sets->setCurrentIndex(s.setPosition - 1);
            bestand1 = quickschedule::settingSetPath(db, m_sets->currentText());
            laden();
        }
        m_mijnTeams->setChecked(s.mijnTeams);
        m_tijd->setChecked(s.page.tijd);
        m_shirts->setChecked(s.page.shirts);
        m_datum->setChecked(s.page.datum);
        m_groepeer->setChecked(s.page.groepeer);
        m_kort->setChecked(s.page.korteNamen);
        m_extra->setChecked(s.extra);
    }
    // The dates are not among the remembered settings, so each opening starts from today. The
    // period must have been restored by now, since the last day is worked out from it.
    m_first = quickschedule::firstDay(db.today());
    m_last = quickschedule::lastDay(m_first, m_period->currentIndex() + 1);

    // Enter in the words box or a list presses none of the buttons.
    for (QPushButton* b : {m_previous, m_next, m_free})
        b->setAutoDefault(false);
    connect(m_previous, &QPushButton::clicked, this, [this] { moveWeeks(-7); });
    connect(m_next, &QPushButton::clicked, this, [this] { moveWeeks(7); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
    // first day stays and the last day is counted anew from it.
    connect(m_period, &QComboBox::activated, this, [this](int index) {
        m_last = quickschedule::lastDay(m_first, index + 1);
        vulgrid();
    });
    // Only a real click arrives here; setChecked from code does not, so code that sets an option
    // has to call vulgrid() itself if the list must follow.
    connect(m_keuze, &QButtonGroup::buttonClicked, this, [this] { vulgrid(); });
    // Focus alone moves the option and runs no query; the list follows with the first change of
    // the words.
    m_woorden->installEventFilter(new FocusSelects(m_woorden, [this] {
        m_keuze->button(quickschedule::kSelection)->setChecked(true);
    }));
    // Unlike the signals above, textChanged also fires when code sets the text, which is why
    // laden() holds m_loading meanwhile.
    connect(m_woorden, &QLineEdit::textChanged, this, [this] { vulgrid(); });
    connect(m_enOf, &QComboBox::activated, this, [this] { vulgrid(); });
    // The option is set first. After the selection window closes, the leagues are fetched again
    // before the query, or the list would show the previous selection.
    connect(m_free, &QPushButton::clicked, this, [this] {
        m_keuze->button(quickschedule::kFreeSelection)->setChecked(true);
        selectcomps(m_db, this);
        haalcomps();
        vulgrid();
    });
    connect(m_sets, &QComboBox::activated, this, &QuickDialog::chooseSet);
    // Just these four bear on the list: two are part of the request and two hide columns. The
    // other three affect the written pages only and are read when those are made.
    for (QCheckBox* c : {m_mijnTeams, m_tijd, m_datum, m_extra})
        connect(c, &QCheckBox::clicked, this, [this] { vulgrid(); });
    connect(m_write, &QToolButton::clicked, this, [this] { uitvoer(pagewriter::kWriteOnly); });
    connect(m_open, &QToolButton::clicked, this, [this] { uitvoer(pagewriter::kOpenInBrowser); });
    connect(m_upload, &QToolButton::clicked, this, &QuickDialog::upload);

    // From here on vulgrid() works, and one call fills the list for everything restored above.
    m_loading = false;
    vulgrid();
    m_next->setFocus();
}

quickschedule::LeagueChoice QuickDialog::leagueChoice() const
{
    // The group reports -1 when no option is checked, which becomes 0 here. "And" counts as 1 and
    // "Or" as 2.
    return {m_keuze->checkedId() < 0 ? 0 : m_keuze->checkedId(), m_woorden->text(), m_enOf->currentIndex() + 1};
}

void QuickDialog::setLeagueChoice(const quickschedule::LeagueChoice& c)
{
    // A number without a button, such as 0, means that no option is to be chosen.
    if (QAbstractButton* b = m_keuze->button(c.keuze)) {
        b->setChecked(true);
    } else if (QAbstractButton* on = m_keuze->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one step.
        m_keuze->setExclusive(false);  // no option chosen
        on->setChecked(false);
        m_keuze->setExclusive(true);
    }
    // This can fire textChanged and with it a query, unless the caller has set m_loading as
    // laden() does.
    m_woorden->setText(c.woorden);
    // A value other than 1 or 2 leaves the box as it is.
    if (c.enOf >= 1 && c.enOf <= 2)
        m_enOf->setCurrentIndex(c.enOf - 1);
}

quickschedule::Settings QuickDialog::settings() const
{
    quickschedule::Settings s;
    s.period = m_period->currentIndex() + 1;
    // Positions count from 1, so 0 stands for no entry chosen.
    s.setPosition = m_sets->currentIndex() + 1;
    s.mijnTeams = m_mijnTeams->isChecked();
    // The values are matched by position and all are booleans, so a swapped pair would compile
    // without complaint. The order is time, date, grouping, shirts, short names.
    s.page = {m_tijd->isChecked(), m_datum->isChecked(), m_groepeer->isChecked(), m_shirts->isChecked(),
              m_kort->isChecked()};
    s.extra = m_extra->isChecked();
    return s;
}

quickschedule::Request QuickDialog::request() const
{
    quickschedule::Request r;
    r.from = m_first;
    r.to = m_last;
    r.choice = leagueChoice();
    // The leagues of the free selection are sent along whichever option is checked; the choice in
    // the request tells which option applies.
    r.atmparray = m_atmparray;
    r.mijnTeams = m_mijnTeams->isChecked();
    r.extra = m_extra->isChecked();
    return r;
}

void QuickDialog::laden()
{
    // The present choice is the starting point, so whatever the reader does not set stays as it is
    // on screen.
    quickschedule::LeagueChoice c = leagueChoice();
    quickschedule::laden(bestand1, c);
    // The earlier value is put back instead of a plain false, so a caller that is still loading
    // does not get queries too early.
    const bool was = m_loading;
    m_loading = true;  // setting the words is no change by the user
    setLeagueChoice(c);
    m_loading = was;
}

void QuickDialog::chooseSet(int index)
{
    if (index < 0 || index >= m_sets->count())
        return;
    // This makes no difference when the box itself sent the index, but keeps the box in step when
    // the method is called directly.
    m_sets->setCurrentIndex(index);
    bestand1 = quickschedule::settingSetPath(m_db, m_sets->itemText(index));
    // The words are set without a query, so the call below is the only one for the new set.
    laden();
    vulgrid();
}

void QuickDialog::haalcomps()
{
    // The list and its count are renewed together; the table is not, so callers run vulgrid()
    // afterwards.
    m_atmparray = quickschedule::haalcomps(m_db);
    m_freeCount->setText(QString::number(m_atmparray.size()));
}

void QuickDialog::showDates()
{
    m_firstLabel->setText(datetext::longText(m_db, m_first));
    m_lastLabel->setText(datetext::longText(m_db, m_last));
}

void QuickDialog::moveWeeks(int days)
{
    // Both ends move by the same number of days, so the length of the period is kept: 4 to 10
    // March becomes 11 to 17 March.
    m_first = m_first.addDays(days);
    m_last = m_last.addDays(days);
    vulgrid();
}

void QuickDialog::vulgrid()
{
    if (m_loading)
        return;
    showDates();
    // The rows are kept in a member because uitvoer() writes them later without a new query.
    m_rows = quickschedule::vulgrid(m_db, request());
    m_list->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const quickschedule::Row& r = m_rows.at(i);
        const QString texts[ColumnCount] = {quickschedule::timeText(r.ctijd), r.cdatum, r.curthuis, r.cuitslag,
                                            r.curuit};
        // Home is set to the right and Away to the left, so both names sit against the result
        // between them.
        const Qt::Alignment align[ColumnCount] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                  Qt::AlignLeft};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(align[c] | Qt::AlignVCenter);
            item->setBackground(r.cmt == 1 ? kOwnTeamRow : QColor(Qt::white));
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // refilling leaks nothing.
            m_list->setItem(i, c, item);
        }
    }
    columns();
    // A refill keeps the scroll position, which would otherwise show the new list from somewhere
    // in its middle.
    if (!m_rows.isEmpty())
        m_list->scrollToTop();
}

void QuickDialog::columns()
{
    // Columns are hidden and not removed, so the Column numbers stay valid and the cells are
    // filled either way.
    m_list->setColumnHidden(ColTime, !m_tijd->isChecked());
    m_list->setColumnHidden(ColDate, !m_datum->isChecked());
}

void QuickDialog::uitvoer(int mode)
{
    printhtml = mode;
    // The pages hold the rows last listed, while the page switches are read at this moment; a
    // changed "Group by date" therefore counts without a refill.
    quickschedule::uitvoer(m_db, m_rows, settings().page, printhtml);
}

void QuickDialog::upload()
{
    // The upload gets three actions to call: write the pages without opening a browser, hide this
    // window, and show it again.
    pagewriter::upload(
        m_db, [this] { uitvoer(pagewriter::kWriteOnly); }, [this] { hide(); }, [this] { QDialog::show(); });
}

void QuickDialog::done(int r)
{
    // The free selection is not part of settings(), so emptying it does not affect the file
    // written next.
    m_atmparray.clear();
    // QDialog's accept and reject both end in done, so the settings are written whether the window
    // is confirmed or cancelled.
    quickschedule::writeQuickIni(m_db, quickschedule::quickIniPath(m_db), settings());
    BaseDialog::done(r);
}

void quick(Database& db, QWidget* parent)
{
    QuickDialog d(db, parent);
    // The call returns only when the window has closed, so the dialog can live on the stack.
    d.exec();
}
