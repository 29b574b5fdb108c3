/*
 * Offers four data checks with their options and swaps the options page for a grid of findings
 * once a check has run. The options are read from the ini file at the start and written back on
 * closing. run() hands them to the chosen check and then has fillFindings() copy the findings from
 * the table named by kCursorName into the grid. saveOptions() closes that table, so findings can't
 * be read after it. The Check values also index the buttons, captions and icons, so their order
 * must stay the same in all of them.
 */
#include "databasecheckdialog.h"

#include "base/translate.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace dbcheck;

namespace {

// The coordinates in the drawing functions below are written for a 32 pixel square and do not
// scale with this value.
constexpr int kIcon = 32;

QPixmap canvas()
{
    QPixmap pm(kIcon, kIcon);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    return pm;
}

// A football (the picture of the current-league check).
QIcon ballIcon()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::black);
    QPolygonF pent;
    for (int k = 0; k < 5; ++k) {
        // The first corner points straight up, because y grows downwards: k = 0 gives (16, 10).
        // The others follow in steps of 72 degrees.
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        pent << QPointF(16 + 6 * std::cos(a), 16 + 6 * std::sin(a));
    }
    p.drawPolygon(pent);
    // Each seam runs outwards from a corner to 2.1 times its distance from the centre, 6 * 2.1 =
    // 12.6, which stays just inside the ball's radius of 13.
    for (const QPointF& c : pent)
        p.drawLine(c, QPointF(16, 16) + (c - QPointF(16, 16)) * 2.1);
    return QIcon(pm);
}

// A figure in a shirt of the given colour; with a second figure behind it for the players.
void figure(QPainter& p, double x, const QColor& shirt)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(x + 5, 3, 9, 9));
    p.setBrush(shirt);
    // The shirt spans x + 1 to x + 18. The curve's control point at x + 9.5 lies under the middle
    // of the head, so the shoulders are even on both sides.
    QPainterPath body;
    body.moveTo(x + 1, 28);
    body.lineTo(x + 2, 16);
    body.quadTo(x + 9.5, 11, x + 17, 16);
    body.lineTo(x + 18, 28);
    body.closeSubpath();
    p.drawPath(body);
}

QIcon playersIcon()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The figure drawn first ends up behind: the blue shirt spans 13 to 30, and the red one, 2 to
    // 19, covers its left part.
    figure(p, 12, QColor(30, 90, 200));
    figure(p, 1, QColor(200, 40, 40));
    return QIcon(pm);
}

// A figure in black holding up a yellow card.
QIcon refereeIcon()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    figure(p, 2, QColor(30, 30, 30));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 215, 0));
    // The card starts at 21, just clear of the shirt, which ends at 2 + 18 = 20.
    p.drawRect(QRectF(21, 4, 8, 11));
    return QIcon(pm);
}

// A figure with a clipboard.
QIcon coachIcon()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    figure(p, 1, QColor(40, 130, 60));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(170, 120, 60));
    p.drawRect(QRectF(19, 12, 11, 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(21, 15, 7, 10));
    return QIcon(pm);
}

// A curved arrow back.
QIcon undoIcon()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    arc.moveTo(9, 13);
    arc.cubicTo(16, 6, 29, 9, 27, 20);
    arc.cubicTo(26, 26, 20, 28, 14, 27);
    p.setPen(QPen(QColor(30, 70, 150), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 150));
    // The arrowhead has its tip at (3, 12) and its base at x 13, so it covers the start of the
    // stroke at (9, 13).
    p.drawPolygon(QPolygonF({{3, 12}, {13, 5}, {13, 19}}));
    return QIcon(pm);
}

}  // namespace

DatabaseCheckDialog::DatabaseCheckDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    auto tr = [&](const char* key) { return translate(db, QString::fromLatin1(key)); };
    setWindowTitle(tr("Check database"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // The options under the heading of the check that uses them.
    for (int n = 1; n <= kOptionCount; ++n)
        m_options[size_t(n)] = new QCheckBox(translate(db, optionCaption(n)), this);
    // Adding a check box to the layout moves it from the dialog into the group box. An option
    // missing from all the lists below would stay a loose child of the dialog, outside any layout.
    // Options are numbered from 1, so slot 0 of m_options stays null.
    auto group = [&](const char* heading, std::initializer_list<int> numbers) {
        auto* box = new QGroupBox(tr(heading), this);
        auto* l = new QVBoxLayout(box);
        for (int n : numbers)
            l->addWidget(m_options[size_t(n)]);
        return box;
    };
    QGroupBox* league = group("Current league", {DateFilled, HalftimeFilled, RefereeFilled, RefereeKnown, ReportFilled,
                                                 GoalsMatchResult, MyTeamsOnly, PlayersKnown, LogosFound});
    QGroupBox* players = group("Players", {PlayerInMoreTeams, PlayerPhotos});
    m_status = new QComboBox(players);
    // The entries stand in the order of the status numbers, entry 0 being status 1. options() and
    // setOptions() convert by adding or taking off 1, so reordering the entries would change what
    // the stored number means.
    m_status->addItems({tr("Active"), tr("Inactive"), tr("Both")});
    players->layout()->addWidget(m_status);
    QGroupBox* referees = group("Referees", {RefereePhotos});
    QGroupBox* managers = group("Managers", {ManagerPhotos});

    auto* optionsPage = new QWidget(this);
    auto* grid = new QGridLayout(optionsPage);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(league, 0, 0, 3, 1);
    grid->addWidget(players, 0, 1);
    grid->addWidget(referees, 1, 1);
    grid->addWidget(managers, 2, 1);
    // The empty fourth row takes the spare height, which keeps the groups together at the top.
    grid->setRowStretch(3, 1);

    // The findings, read-only, whole rows, nothing to size.
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setWordWrap(false);
    m_grid->setColumnWidth(0, 240);
    m_grid->setColumnWidth(1, 150);
    m_grid->setColumnWidth(2, 220);
    const QColor head = colorFromNumber(db.programRow().num(QStringLiteral("kleurkop")));
    m_grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; border: 1px solid %2; padding: 2px; }")
            .arg(head.name(), head.darker(130).name()));
    // Lets eventFilter() see the grid's key presses before the grid handles them.
    m_grid->installEventFilter(this);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            fillFindings();
    });

    // The options page must be added first, because back() returns to index 0.
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(optionsPage);
    m_stack->addWidget(m_grid);

    // The check buttons and "Back to options".
    const QIcon icons[4] = {ballIcon(), playersIcon(), refereeIcon(), coachIcon()};
    const char* captions[4] = {"Current league", "Players", "Referees", "Managers"};
    auto* buttons = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        auto* b = new QToolButton(this);
        b->setText(tr(captions[k]));
        b->setIcon(icons[k]);
        b->setIconSize(QSize(kIcon, kIcon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(96);
        m_checks[size_t(k)] = b;
        buttons->addWidget(b);
        // k is captured by value, so each button keeps its own check number after the loop has
        // moved on.
        connect(b, &QToolButton::clicked, this, [this, k] { run(Check(k)); });
    }
    buttons->addStretch(1);
    m_back = new QToolButton(this);
    m_back->setIcon(undoIcon());
    m_back->setIconSize(QSize(kIcon, kIcon));
    m_back->setToolTip(tr("Back to options"));
    buttons->addWidget(m_back);
    connect(m_back, &QToolButton::clicked, this, &DatabaseCheckDialog::back);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stack, 1);
    layout->addLayout(buttons);

    // A check can only be started when there is a league or when its table has rows.
    m_checks[League]->setEnabled(hasLeague(db));
    m_checks[Players]->setEnabled(hasRows(db, QStringLiteral("spelers")));
    m_checks[Referees]->setEnabled(hasRows(db, QStringLiteral("arbiters")));
    m_checks[Managers]->setEnabled(hasRows(db, QStringLiteral("trainers")));

    resetCursor(db);
    // This writes into the check boxes and the status list, so it has to come after both have been
    // made.
    setOptions(readIni(iniPath(db)));

    resize(640, 420);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

DatabaseCheckDialog::~DatabaseCheckDialog()
{
    // Covers a dialog destroyed without done(). The child widgets still exist in this destructor's
    // body, so options() can read them.
    if (!m_closed)
        saveOptions();
}

bool DatabaseCheckDialog::findingsShown() const
{
    return m_stack->currentWidget() == m_grid;
}

dbcheck::Options DatabaseCheckDialog::options() const
{
    Options o;
    for (int n = 1; n <= kOptionCount; ++n)
        o.on[size_t(n)] = m_options[size_t(n)]->isChecked();
    // With no entry selected, the number that setOptions() stored is returned. A status of 7 from
    // the file selects nothing and is written back as 7, while a status of 2 selects entry 1 and
    // comes back as 1 + 1 = 2.
    o.status = m_status->currentIndex() >= 0 ? m_status->currentIndex() + 1 : m_storedStatus;
    return o;
}

void DatabaseCheckDialog::setOptions(const dbcheck::Options& o)
{
    for (int n = 1; n <= kOptionCount; ++n)
        m_options[size_t(n)]->setChecked(o.on[size_t(n)]);
    m_storedStatus = o.status;
    // Index -1 clears the selection, so a number outside 1 to 3 is not shown as one of the real
    // choices.
    m_status->setCurrentIndex(o.status >= 1 && o.status <= 3 ? o.status - 1 : -1);
}

void DatabaseCheckDialog::run(Check c)
{
    const Options o = options();
    static const char* const subjects[4] = {"Match/team", "Player", "Referee", "Manager"};
    switch (c) {
    case League: checkLeague(m_db, o); break;
    case Players: checkPlayers(m_db, o); break;
    case Referees:
        // The referee and manager checks can report false. The method then ends before the
        // headers, grid and page are touched, so the user stays on the options.
        if (!checkReferees(m_db, o))
            return;
        break;
    case Managers:
        if (!checkManagers(m_db, o))
            return;
        break;
    }
    // The grid is shared by the four checks, so its headers are set anew on each run.
    m_grid->setHorizontalHeaderLabels({translate(m_db, QString::fromLatin1(subjects[c])),
                                       translate(m_db, c == League ? QStringLiteral("Value") : QStringLiteral("Photo")),
                                       translate(m_db, QStringLiteral("Reason"))});
    fillFindings();
    m_stack->setCurrentWidget(m_grid);
    // An empty grid means that the check found nothing. The message follows the page switch, and
    // without a prompter the empty list is the only sign.
    if (m_grid->rowCount() == 0 && m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("All data is OK!")), translate(m_db, QStringLiteral("Done")),
                               Prompter::Icon::Exclamation);
}

void DatabaseCheckDialog::fillFindings()
{
    dbf::Table& c = m_db.table(QString::fromLatin1(kCursorName));
    // The order has the same name as the table. It is set again on each fill, before the records
    // are read, so a click on the first header restores both the order and the start position.
    c.setOrder(QString::fromLatin1(kCursorName));
    const std::vector<int> recs = c.records();
    m_grid->setRowCount(int(recs.size()));
    for (int i = 0; i < int(recs.size()); ++i) {
        const dbf::Row r = c.row(recs[size_t(i)]);
        for (int col = 0; col < 3; ++col)
            m_grid->setItem(i, col, new QTableWidgetItem(r.str(col)));
    }
    // Puts the table on its first record, in step with the grid row selected below.
    c.goTop();
    if (!recs.empty()) {
        m_grid->selectRow(0);
        m_grid->scrollToTop();
    }
}

void DatabaseCheckDialog::back()
{
    m_stack->setCurrentIndex(0);
}

bool DatabaseCheckDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The list moves by rows only: Right arrow and Enter stay in the row.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true uses the key up, so it reaches neither the grid nor the dialog behind it.
        if (key == Qt::Key_Right || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void DatabaseCheckDialog::saveOptions()
{
    // Set before the file is written, so a failed write is reported once and not tried again by
    // done() or the destructor.
    m_closed = true;
    const QString path = iniPath(m_db);
    if (!writeIni(path, options()) && m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("Can't create output file.")) + QLatin1Char('\n') +
                                   translate(m_db, QStringLiteral("Check your write permissions in:")) + QLatin1Char('\n') +
                                   QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'),
                               translate(m_db, QStringLiteral("Error")), Prompter::Icon::Stop);
    m_db.closeTable(QString::fromLatin1(kCursorName));
}

void DatabaseCheckDialog::done(int r)
{
    // The options are saved before the base class ends the modal loop, so they have been written
    // when exec() returns. The flag keeps a second call from saving again.
    if (!m_closed)
        saveOptions();
    BaseDialog::done(r);
}

void controle(Database& db, QWidget* parent)
{
    DatabaseCheckDialog dlg(db, parent);
    dlg.exec();
}
