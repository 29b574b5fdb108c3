/*
 * Builds the window that applies a match schedule: the order of the teams, home kick-off times,
 * period boundaries and round dates. The constructor reads the starting values through
 * roundassignment::open and fills three pages from them. From then on the widgets hold the edits,
 * except for the boundaries, which live in m_bounds and are redrawn by showSpinners after each
 * change. confirm gathers everything into one roundassignment::Input for apply. ronde is the
 * entry, and turns the schedule on before it builds the window.
 */
#include "rondedialog.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "common/kalenderdialog.h"
#include "data/database.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon picture(Database& db, const QString& file)
{
    return QIcon(db.startDir + QStringLiteral("/images/") + file);
}

}  // namespace

// m_bounds starts as a copy taken from m_opening, so m_opening has to be initialized first; the
// order of declaration in the class decides that, not the order of this list.
RondeDialog::RondeDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
    , m_opening(roundassignment::open(db))
    , m_bounds(m_opening.bounds)
{
    // Hides the inherited `tr`, so the keys go through the program's own translation.
    const auto tr = [&](const char* key) { return translate(db, key); };
    const roundassignment::Frame& f = m_opening.frame;
    setWindowTitle(tr("Apply match schedule"));

    // The coloured panel with the information lines.
    auto* panel = new QFrame;
    setSettingsBackground(db, panel, QStringLiteral("graphback1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    const QStringList lines = roundassignment::infoLines(db, f);
    // A missing line gives an empty label, so there are four in any case.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(lines.value(i));
        m_info << l;
        panelLayout->addWidget(l);
    }

    m_overwriteDate = new QCheckBox(tr("Overwrite date"));
    m_overwriteTime = new QCheckBox(tr("Overwrite time"));
    m_applyPeriod = new QCheckBox(tr("Apply period"));
    m_fillDates = new QPushButton(tr("Fill dates"));
    m_ok = new QPushButton;
    m_ok->setIcon(picture(db, QStringLiteral("ok.bmp")));
    m_ok->setText(tr("OK"));
    m_ok->setToolTip(tr("OK"));
    // In a dialog Enter can press an auto-default button, so without this Enter in a time or date
    // box could apply the schedule.
    m_ok->setAutoDefault(false);
    m_fillDates->setAutoDefault(false);

    m_pages = new QTabWidget;

    // Division.
    auto* division = new QWidget;
    auto* dl = new QHBoxLayout(division);
    auto* numbers = new QVBoxLayout;
    m_positions = new QListWidget;
    m_positions->setDragDropMode(QAbstractItemView::InternalMove);
    m_positions->setDefaultDropAction(Qt::MoveAction);
    // A second list shows the position numbers. It takes no focus or selection, and its numbers
    // stay put while teams are dragged in the list beside it.
    auto* numberList = new QListWidget;
    numberList->setFocusPolicy(Qt::NoFocus);
    numberList->setSelectionMode(QAbstractItemView::NoSelection);
    numberList->setFixedWidth(40);
    const QString empty = QStringLiteral("--- ") + tr("Empty") + QStringLiteral(" ---");
    for (int p = 1; p <= f.L; ++p) {
        // The team's record number travels with the item as user data, since the text alone would
        // not give it back after a drag. 3 shows the third team name; 0 or a missing position
        // shows the Empty text.
        const int rec = m_opening.positions.value(p - 1);
        auto* item = new QListWidgetItem(rec > 0 ? m_opening.teams.value(rec - 1) : empty);
        item->setData(Qt::UserRole, rec);
        m_positions->addItem(item);
        numberList->addItem(QString::number(p));
    }
    numbers->addWidget(numberList);
    dl->addLayout(numbers);
    dl->addWidget(m_positions, 2);
    auto* kick = new QWidget;
    auto* kl = new QGridLayout(kick);
    auto* kickHeading = new QLabel(tr("Starttime homematches"));
    setSettingsBackground(db, kickHeading, QStringLiteral("graphback1"));
    kl->addWidget(kickHeading, 0, 0, 1, 2);
    // Boxes are added in team order, not in the order of the division list: box i - 1 belongs to
    // team i wherever that team is dragged.
    for (int i = 1; i <= f.n; ++i) {
        auto* box = new QLineEdit(roundassignment::kickoffShown(m_opening.kickoffs.value(i - 1)));
        // With this mask an empty box still returns ":" as its text, and kickoffStored receives
        // that.
        box->setInputMask(QStringLiteral("99:99"));
        box->setFixedWidth(60);
        m_kickoffs << box;
        kl->addWidget(new QLabel(m_opening.teams.value(i - 1)), i, 0);
        kl->addWidget(box, i, 1);
    }
    m_defaultKickoff = new QLineEdit;
    m_defaultKickoff->setInputMask(QStringLiteral("99:99"));
    m_defaultKickoff->setFixedWidth(60);
    kl->addWidget(new QLabel(tr("Default starttime")), f.n + 1, 0);
    kl->addWidget(m_defaultKickoff, f.n + 1, 1);
    kl->setRowStretch(f.n + 2, 1);
    auto* kickScroll = new QScrollArea;
    kickScroll->setWidget(kick);
    kickScroll->setWidgetResizable(true);
    dl->addWidget(kickScroll, 3);
    m_pages->addTab(division, tr("Division"));

    // Period.
    auto* period = new QWidget;
    auto* pl = new QGridLayout(period);
    auto* upTo = new QLabel(tr("Up to round"));
    pl->addWidget(upTo, 0, 1);
    for (int k = 1; k <= roundassignment::kPeriods; ++k) {
        auto* spin = new QSpinBox;
        spin->setFixedWidth(70);
        m_spinners << spin;
        pl->addWidget(new QLabel(tr("Period") + QLatin1Char(' ') + QString::number(k)), k, 0);
        pl->addWidget(spin, k, 1);
        // k is captured by value and counts from 1, as spinnerChanged expects.
        connect(spin, &QSpinBox::valueChanged, this, [this, k] { spinnerChanged(k); });
    }
    m_zeroPeriods = new QToolButton;
    m_zeroPeriods->setIcon(picture(db, QStringLiteral("verwijder16.bmp")));
    m_zeroPeriods->setToolTip(tr("Set all periods to '0'"));
    pl->addWidget(m_zeroPeriods, roundassignment::kPeriods + 1, 1);
    pl->setColumnStretch(2, 1);
    pl->setRowStretch(roundassignment::kPeriods + 2, 1);
    m_pages->addTab(period, tr("Period"));

    // Dates.
    auto* dates = new QWidget;
    auto* gl = new QGridLayout(dates);
    // Rows are made for all kMaxRounds and those past f.N hidden, so index r - 1 fits m_dates for
    // any round. confirm collects the hidden boxes as well.
    for (int r = 1; r <= roundassignment::kMaxRounds; ++r) {
        auto* label = new QLabel(QString::number(r));
        auto* box = new QLineEdit;
        box->setFixedWidth(110);
        auto* cal = new QToolButton;
        cal->setIcon(picture(db, QStringLiteral("kalender2.bmp")));
        m_dates << box;
        m_calendars << cal;
        gl->addWidget(label, r - 1, 0);
        gl->addWidget(box, r - 1, 1);
        gl->addWidget(cal, r - 1, 2);
        const bool shown = r <= f.N;
        label->setVisible(shown);
        box->setVisible(shown);
        cal->setVisible(shown);
        connect(cal, &QToolButton::clicked, this, [this, r] { pickDate(r); });
    }
    gl->setColumnStretch(3, 1);
    gl->setRowStretch(roundassignment::kMaxRounds, 1);
    auto* dateScroll = new QScrollArea;
    dateScroll->setWidget(dates);
    dateScroll->setWidgetResizable(true);
    m_pages->addTab(dateScroll, tr("Dates"));
    m_pages->setCurrentIndex(0);

    auto* checks = new QVBoxLayout;
    checks->addWidget(m_overwriteDate);
    checks->addWidget(m_overwriteTime);
    checks->addWidget(m_applyPeriod);
    auto* top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addLayout(checks);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_fillDates);
    buttons->addWidget(m_ok);
    top->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(m_pages, 1);

    connect(m_ok, &QPushButton::clicked, this, &RondeDialog::confirm);
    connect(m_fillDates, &QPushButton::clicked, this, &RondeDialog::fillDates);
    // Acts on the database at the click, without waiting for OK; m_bounds and the spin boxes are
    // not touched here.
    connect(m_zeroPeriods, &QToolButton::clicked, this, [this] { roundassignment::setAllPeriodsZero(m_db); });

    // Comes after the pages are built because it walks all kPeriods spin boxes.
    showSpinners();
    resize(600, 520);
}

// Reads the record numbers from top to bottom as the list stands now, with 0 for an empty
// position.
QList<int> RondeDialog::shownPositions() const
{
    QList<int> out;
    for (int i = 0; i < m_positions->count(); ++i)
        out << m_positions->item(i)->data(Qt::UserRole).toInt();
    return out;
}

// `to` counts in the list after the entry is taken out: moving 0 to 2 in A, B, C, D gives B, C, A,
// D. takeItem hands over ownership and insertItem gives it back; a `from` outside the list changes
// nothing.
void RondeDialog::moveEntry(int from, int to)
{
    QListWidgetItem* item = m_positions->takeItem(from);
    if (item)
        m_positions->insertItem(to, item);
}

void RondeDialog::showSpinners()
{
    // Setting a range or value can emit valueChanged; the flag stops spinnerChanged from
    // recalculating while the boxes are half updated.
    m_syncing = true;
    for (int k = 0; k < roundassignment::kPeriods; ++k) {
        const roundassignment::Spinner& s = m_bounds[k];
        QSpinBox* spin = m_spinners[k];
        // A boundary out of use may stand above its limit; the box still shows it.
        spin->setRange(qMin(s.low, s.value), qMax(s.high, s.value));
        // The range must admit the value first, or the box would clip it: low 0, high 10 and value
        // 14 need the range 0 to 14.
        spin->setValue(s.value);
        spin->setRange(qMin(s.low, s.value), qMax(s.high, s.value));
        spin->setEnabled(s.enabled);
    }
    m_syncing = false;
}

void RondeDialog::spinnerChanged(int k)
{
    if (m_syncing)
        return;
    // Stores the one changed boundary, passes the whole set to roundassignment::spinners and
    // redraws every box, so that an effect on the others shows at once.
    m_bounds[k - 1].value = m_spinners[k - 1]->value();
    roundassignment::spinners(m_bounds, m_opening.frame.N);
    showSpinners();
}

void RondeDialog::pickDate(int round)
{
    QLineEdit* box = m_dates[round - 1];
    // An empty or unreadable text gives an invalid date, which is passed on as it is. `picker`,
    // when set, takes the calendar's place.
    const QDate d = datetext::parse(m_db, box->text().trimmed());
    const QString picked = picker ? picker(d) : kalender(m_db, d, this);
    // An empty answer leaves the box as it was.
    if (!picked.isEmpty())
        box->setText(picked);
}

void RondeDialog::fillDates()
{
    const QStringList texts = roundassignment::fillDates(m_db);
    // The shorter list ends the loop: boxes past the texts keep their contents, while text typed
    // in the others is replaced. Nothing is applied until confirm.
    for (int r = 1; r <= texts.size() && r <= m_dates.size(); ++r)
        m_dates[r - 1]->setText(texts[r - 1]);
}

void RondeDialog::confirm()
{
    roundassignment::Input in;
    in.positions = shownPositions();
    for (QLineEdit* box : std::as_const(m_kickoffs))
        in.kickoffs << roundassignment::kickoffStored(box->text());
    in.defaultKickoff = roundassignment::kickoffStored(m_defaultKickoff->text());
    // Dates go in as typed, one text per round from round 1, without being parsed here.
    for (QLineEdit* box : std::as_const(m_dates))
        in.dates << box->text();
    in.overwriteDate = m_overwriteDate->isChecked();
    in.overwriteTime = m_overwriteTime->isChecked();
    in.applyPeriod = m_applyPeriod->isChecked();
    // m_bounds can stand in for the spin boxes because spinnerChanged stores each change in it.
    in.bounds = m_bounds;
    roundassignment::apply(m_db, in);
    accept();
}

void ronde(Database& db, QWidget* parent)
{
    // The constructor opens the schedule data at once, so a refusal has to end here, before the
    // window exists.
    if (!roundassignment::turnOnSchedule(db))
        return;
    RondeDialog dlg(db, parent);
    dlg.exec();
}
