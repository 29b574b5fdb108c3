/*
 * Runs the modal dialog in which one match is edited: a header of match fields, a page of goals
 * and cards, two small panels for adding a player or referee, and five further pages. The
 * constructor builds the controls, opens the match and then fills them. From then on a bound
 * control stores its own field when it is left or chosen, while the half-time score waits for its
 * button. m_filling keeps the window's own filling from being stored as input. done() stores what
 * is still pending before it closes the match.
 */
#include "detailwindow.h"

#include "common/headercolourview.h"
#include "base/datetext.h"
#include "base/globalsettings.h"
#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/kalenderdialog.h"
#include "common/onderhouddialog.h"
#include "data/database.h"
#include "data/logo.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using matchdetail::Activity;

namespace {

// Each event cell carries the record number of its event here, so an edited cell finds its record
// without relying on its row.
constexpr int kRecRole = Qt::UserRole;

QColor colour(int n) { return colorFromNumber(n); }

// Sets both colour roles because labels fill with Window while edit fields and lists use Base.
// Without autoFillBackground a plain label would not paint its background at all.
void paint(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Relies on the filter boxes being filled in the order Active, Inactive, Both. An empty selection
// (-1) counts as Active.
Activity activityOf(const QComboBox* box)
{
    switch (box->currentIndex()) {
    case 1: return Activity::Inactive;
    case 2: return Activity::Both;
    default: return Activity::Active;
    }
}

// Fits the picture inside w by h without distorting it: 200 by 100 in a 32 by 32 box becomes 32 by
// 16. An unreadable file gives a null pixmap, which empties the label it is set on.
QPixmap scaled(const QString& path, int w, int h)
{
    QPixmap p(path);
    return p.isNull() ? p : p.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

DetailWindow::DetailWindow(Database& db, int nSchemadeel, QWidget* parent)
    : BaseDialog(db, parent)
{
    // Held until the end of the constructor, so that handlers fired while the controls get their
    // values do not write those values back to the tables.
    m_filling = true;
    setWindowTitle(text("Match details"));
    // Pictures of the kinds G and H, from srtdet records 7 and 8.
    const EventKindButtons kindPictures = knoppen(db);
    // Needed before fillHeader, whose call of refreshEvents draws the kind pictures of the rows.
    m_pictureG = kindPictures.pictureG;
    m_pictureH = kindPictures.pictureH;

    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    buildHeader(header);
    layout->addWidget(header);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);
    auto* events = new QWidget;
    buildEventsPage(events);
    m_tabs->addTab(events, text("Goals / cards"));
    buildPanels();

    // The opening steps on the tables.
    m_match = matchdetail::openMatch(db, nSchemadeel);
    // Touches controls of the header, the events page and the quick-add panels, so all three must
    // be built and the match open. It also sets m_shirt1 and m_shirt2, which the picture list
    // below takes over.
    fillHeader();

    // The head-to-head history, and the other five pages.
    m_history = headtohead::maakhistorie(db, m_match.cT1, m_match.cT2);
    // Here variant 0 of the logo is asked for directly, whereas fillHeader tries variant 1 first
    // for the shirts. A team without a logo gets leeg.gif.
    auto logo = [&](const QString& team) {
        const QString l = getLogo(m_db, team, 0);
        return l.isEmpty() ? picture(QStringLiteral("leeg.gif")) : l;
    };
    m_pictures = {m_shirt1, m_shirt2, logo(m_match.cT1), logo(m_match.cT2), m_pictureG, m_pictureH};
    m_report = new ReportPage(db, m_match);
    m_lineup = new LineupPage(db, m_match);
    m_media = new MediaPage(db, m_match);
    m_historyPage = new HistoryPage(db, m_match, m_history, m_pictures);
    m_poster = new PosterPage(db, m_match, m_pictures);
    m_tabs->addTab(m_report, text("Matchreport"));
    m_tabs->addTab(m_lineup, text("Line-up"));
    m_tabs->addTab(m_media, text("Media"));
    m_tabs->addTab(m_historyPage, text("History"));
    m_tabs->addTab(m_poster, text("Poster"));
    // The player filter is shared by the events page and the line-up page.
    connect(m_playerFilter, &QComboBox::activated, m_lineup, &LineupPage::setActivity);
    // setCurrentIndex does not emit activated, so a choice made on the line-up page is shown here
    // without being sent back to it.
    connect(m_lineup, &LineupPage::activityChosen, this, [this](int index) { m_playerFilter->setCurrentIndex(index); });

    // Connected after the pages are added, so that adding them does not trigger an activation. The
    // case numbers are tab positions and must follow the order of the addTab calls: 0 events, 2
    // line-up, 3 media, 4 history. Report and poster need no step here.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        colourTabs();
        switch (m_tabs->currentIndex()) {
        // The list is built again because the player filter may have been changed on the line-up
        // page; the chosen player stays chosen if still listed.
        case 0: refreshPlayers(m_player->currentText()); break;
        case 2: m_lineup->activate(); break;
        case 3: m_media->activate(); break;
        case 4: m_historyPage->activate(); break;
        default: break;
        }
    });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    colourTabs();
    resize(900, 620);
    m_filling = false;
}

DetailWindow::~DetailWindow()
{
    // The controls go before the window's own connections do.
    disconnect(m_focusWatch);
    // Normally done() has already closed the match. This covers a window destroyed without it, and
    // the flag keeps closeMatch from running a second time.
    if (!m_closed) {
        m_closed = true;
        matchdetail::closeMatch(m_db, m_match);
    }
}

QString DetailWindow::text(const char* key) const { return translate(m_db, QString::fromUtf8(key)); }

QString DetailWindow::picture(const QString& name) const { return programPicture(m_db, name); }

// --- Header ---------------------------------------------------------------------------------------

void DetailWindow::buildHeader(QWidget* parent)
{
    // Creates the header controls and connects them, but gives them no match data: m_match is not
    // open yet at this point. The handlers therefore read m_match when they run, not now.
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);

    // Teams and score.
    auto* teams = new QHBoxLayout;
    m_shirtLabel1 = new QLabel;
    m_shirtLabel2 = new QLabel;
    m_name1 = new QLabel;
    m_name2 = new QLabel;
    m_swatch1 = new QLabel;
    m_swatch2 = new QLabel;
    m_score = new QLabel;
    for (QLabel* s : {m_swatch1, m_swatch2})
        s->setFixedSize(18, 18);
    for (QLabel* n : {m_name1, m_name2}) {
        n->setMinimumWidth(200);
        n->setAlignment(Qt::AlignCenter);
        QFont f = n->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 3);
        n->setFont(f);
        setSettingsBackground(m_db, n, QStringLiteral("graphback1"));
    }
    m_score->setAlignment(Qt::AlignCenter);
    m_score->setMinimumWidth(70);
    {
        QFont f = m_score->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        m_score->setFont(f);
    }
    teams->addWidget(m_shirtLabel1);
    teams->addWidget(m_swatch1);
    teams->addWidget(m_name1, 1);
    teams->addWidget(m_score);
    teams->addWidget(m_name2, 1);
    teams->addWidget(m_swatch2);
    teams->addWidget(m_shirtLabel2);
    grid->addLayout(teams, 0, 0, 1, 8);

    auto label = [&](const char* key, int row, int col) {
        auto* l = new QLabel(text(key));
        grid->addWidget(l, row, col);
        return l;
    };

    label("Nr.", 1, 0);
    m_number = new QLineEdit;
    m_number->setMaxLength(8);
    m_number->setToolTip(text("Matchnumber"));
    grid->addWidget(m_number, 1, 1);

    label("Starttime", 1, 2);
    m_kickoff = new QLineEdit;
    // Each 9 demands a digit. A partly filled time is not acceptable input to Qt, so
    // editingFinished is not emitted for it and nothing is stored.
    m_kickoff->setInputMask(QStringLiteral("99:99"));
    m_kickoff->setToolTip(text("Starttime of the match"));
    m_kickoff->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(m_kickoff, 1, 3);

    label("Date", 1, 4);
    auto* dateRow = new QHBoxLayout;
    m_date = new QLineEdit;
    m_date->setToolTip(text("Date of the match"));
    m_date->setMinimumWidth(95);
    m_calendar = new QToolButton;
    m_calendar->setText(QStringLiteral("..."));
    m_calendar->setToolTip(text("Calendar"));
    dateRow->addWidget(m_date);
    dateRow->addWidget(m_calendar);
    grid->addLayout(dateRow, 1, 5);

    label("Referee", 1, 6);
    auto* refRow = new QHBoxLayout;
    m_referee = new QComboBox;
    m_referee->setMinimumWidth(170);
    m_referee->setToolTip(text("Empty with middle mouseclick"));
    m_referee->setContextMenuPolicy(Qt::CustomContextMenu);
    // A combo box has no signal for the middle button, so eventFilter watches for it.
    m_referee->installEventFilter(this);
    m_refereeFilter = new QComboBox;
    m_refereeFilter->addItems({text("Active"), text("Inactive"), text("Both")});
    m_refereeFilter->setToolTip(QStringLiteral("Scheidsrechters actief of niet"));
    refRow->addWidget(m_referee, 1);
    refRow->addWidget(new QLabel(text("Active")));
    refRow->addWidget(m_refereeFilter);
    grid->addLayout(refRow, 1, 7);

    label("Period", 2, 0);
    m_period = new QSpinBox;
    m_period->setRange(0, 6);
    m_period->setToolTip(text("Period of the match"));
    grid->addWidget(m_period, 2, 1);

    label("Round", 2, 2);
    m_round = new QLineEdit;
    m_round->setToolTip(text("Round of the match"));
    grid->addWidget(m_round, 2, 3);

    auto* minder = new QHBoxLayout;
    m_minder1 = new QSpinBox;
    m_minder2 = new QSpinBox;
    for (QSpinBox* s : {m_minder1, m_minder2}) {
        s->setRange(-99, 99);
        minder->addWidget(s);
    }
    m_minder1->setToolTip(text("Points penalty/Extra points home team"));
    m_minder2->setToolTip(text("Points penalty/Extra points away team"));
    grid->addLayout(minder, 2, 5);

    label("Particularity", 2, 6);
    auto* partRow = new QHBoxLayout;
    m_particularity = new QLineEdit;
    m_particularity->setMaxLength(3);
    m_particularity->setToolTip(text("Particularities of the match"));
    m_particularityEdit = new QToolButton;
    m_particularityEdit->setText(QStringLiteral("..."));
    m_particularityEdit->setToolTip(text("Edit particularities"));
    partRow->addWidget(m_particularity);
    partRow->addWidget(m_particularityEdit);
    grid->addLayout(partRow, 2, 7);

    label("Weather conditions", 3, 0);
    auto* weatherRow = new QHBoxLayout;
    m_weather = new QComboBox;
    // The position in this list is the number stored in "weer", so the order of the items is part
    // of the data. hetweer reads position 0 as weather not known.
    for (const QString& key : matchdetail::weatherItems())
        m_weather->addItem(translate(m_db, key));
    m_weatherPicture = new QLabel;
    m_weatherPicture->setFixedSize(32, 32);
    m_temperature = new QLineEdit;
    m_temperature->setMaximumWidth(50);
    m_wind = new QSpinBox;
    m_wind->setRange(0, 15);
    m_wind->setSuffix(QStringLiteral(" Bft"));
    weatherRow->addWidget(m_weather);
    weatherRow->addWidget(m_weatherPicture);
    weatherRow->addWidget(m_temperature);
    weatherRow->addWidget(new QLabel(QStringLiteral("°C")));
    weatherRow->addWidget(m_wind);
    weatherRow->addStretch();
    grid->addLayout(weatherRow, 3, 1, 1, 4);

    auto* halfRow = new QHBoxLayout;
    m_half1 = new QDoubleSpinBox;
    m_half2 = new QDoubleSpinBox;
    m_halfSave = new QToolButton;
    m_halfSave->setText(QStringLiteral("✓"));
    m_halfSave->setToolTip(text("Halftime result"));
    m_halfDelete = new QToolButton;
    m_halfDelete->setText(QStringLiteral("✗"));
    m_halfDelete->setToolTip(text("Delete halftime result"));
    halfRow->addWidget(m_half1);
    halfRow->addWidget(new QLabel(QStringLiteral("-")));
    halfRow->addWidget(m_half2);
    halfRow->addWidget(m_halfSave);
    halfRow->addWidget(m_halfDelete);
    halfRow->addStretch();
    grid->addLayout(halfRow, 3, 5, 1, 3);

    // Storing when a control is left.
    auto bindText = [this](QLineEdit* box, const QString& field) {
        // editingFinished comes with Enter and with loss of focus, which is why the window needs
        // no save button. Box and field name are captured by value since the handler outlives this
        // helper.
        connect(box, &QLineEdit::editingFinished, this, [this, box, field] {
            if (!m_filling)
                matchdetail::store(m_db, m_match, field, box->text().trimmed());
        });
    };
    bindText(m_number, QStringLiteral("wnummer"));
    bindText(m_particularity, QStringLiteral("bijzonder"));
    connect(m_kickoff, &QLineEdit::editingFinished, this, [this] {
        // kickoffStored turns the shown time into its stored form; fillHeader uses kickoffShown
        // for the way back.
        if (!m_filling)
            matchdetail::store(m_db, m_match, QStringLiteral("aanvang"), matchdetail::kickoffStored(m_kickoff->text()));
    });
    connect(m_kickoff, &QWidget::customContextMenuRequested, this, &DetailWindow::kickoffMenu);
    connect(m_date, &QLineEdit::editingFinished, this, &DetailWindow::storeDate);
    connect(m_calendar, &QToolButton::clicked, this, &DetailWindow::calendar);
    auto bindSpin = [this](QSpinBox* box, const QString& field) {
        connect(box, &QSpinBox::editingFinished, this, [this, box, field] {
            if (!m_filling)
                matchdetail::store(m_db, m_match, field, box->value());
        });
    };
    bindSpin(m_period, QStringLiteral("periode"));
    bindSpin(m_minder1, QStringLiteral("minder1"));
    bindSpin(m_minder2, QStringLiteral("minder2"));
    bindSpin(m_wind, QStringLiteral("windkracht"));
    connect(m_round, &QLineEdit::editingFinished, this, [this] {
        // roundMax is read at the moment of editing, because the match is opened after this
        // connection is made.
        storeNumber(m_round, QStringLiteral("speelronde"), {0, m_match.roundMax});
    });
    connect(m_temperature, &QLineEdit::editingFinished, this, [this] {
        storeNumber(m_temperature, QStringLiteral("temperatuu"), {-50, 50});
    });
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the box
    // stores nothing and no check of m_filling is needed.
    connect(m_weather, &QComboBox::activated, this, [this](int index) {
        matchdetail::store(m_db, m_match, QStringLiteral("weer"), index);
        hetweer();
    });
    connect(m_particularityEdit, &QToolButton::clicked, this, &DetailWindow::editParticularity);
    connect(m_referee, &QComboBox::activated, this, [this] {
        // The referee is stored by name, not by record number; refreshReferees later finds the
        // entry again by that text.
        matchdetail::store(m_db, m_match, QStringLiteral("scheids"), m_referee->currentText());
        showRefereePhoto(m_referee->currentText());
    });
    connect(m_referee, &QWidget::customContextMenuRequested, this, &DetailWindow::showRefereePanel);
    connect(m_refereeFilter, &QComboBox::activated, this, &DetailWindow::refreshReferees);
    connect(m_halfSave, &QToolButton::clicked, this, &DetailWindow::saveHalfTime);
    connect(m_halfDelete, &QToolButton::clicked, this, &DetailWindow::deleteHalfTime);
}

void DetailWindow::fillHeader()
{
    // Copies the match and its details record into the controls. The order matters in places:
    // teams and shirts come before the events that show them, manager names before the manager
    // lists, and kinds before the event rows.
    const matchdetail::Match& m = m_match;
    const dbf::Row r = m_db.details().row(m.detailsRec);

    // The round spinner and the half-time spinners by the league's settings.
    m_round->setEnabled(!m.scheduleOn);
    const bool half = scoretext::halfPoints(m.uitslagen);
    for (QDoubleSpinBox* s : {m_half1, m_half2}) {
        // Range and decimals go before the value, since setValue clamps to the one and rounds to
        // the other. With half points one decimal is shown, otherwise none.
        s->setRange(0, scoretext::maximum(m.uitslagen));
        s->setSingleStep(scoretext::step(m.uitslagen));
        s->setDecimals(half ? 1 : 0);
        s->setValue(scoretext::value(s == m_half1 ? m.half1 : m.half2));
    }
    // There is something to delete once the half-time result is complete; saveHalfTime and
    // deleteHalfTime keep the button in step afterwards.
    m_halfDelete->setEnabled(matchdetail::halfTimeComplete(m));

    // The two teams.
    auto shirt = [&](const QString& team) {
        // Tries logo variant 1, then variant 0, then leeg.gif, so a path is always passed on to
        // the shirt labels and the events grid.
        QString s = getLogo(m_db, team, 1);
        if (s.isEmpty())
            s = getLogo(m_db, team, 0);
        return s.isEmpty() ? picture(QStringLiteral("leeg.gif")) : s;
    };
    m_shirt1 = shirt(m.cT1);
    m_shirt2 = shirt(m.cT2);
    m_shirtLabel1->setPixmap(scaled(m_shirt1, 32, 32));
    m_shirtLabel2->setPixmap(scaled(m_shirt2, 32, 32));
    m_name1->setText(m.cT1);
    m_name2->setText(m.cT2);
    paint(m_swatch1, colour(m.colour1));
    paint(m_swatch2, colour(m.colour2));
    m_score->setText(m.score1 + QStringLiteral(" - ") + m.score2);
    // Marks a match without any score; as soon as one side has a score the label keeps its normal
    // look.
    if (m.score1.isEmpty() && m.score2.isEmpty()) {
        m_score->setStyleSheet(QStringLiteral("background-color: rgb(192,0,0); color: white;"));
    }
    m_panelTeam->clear();
    m_panelTeam->addItems({m.cT1, m.cT2});
    m_panelTeam->setCurrentIndex(0);
    m_managerLabel[0]->setText(text("Manager") + QLatin1Char(' ') + m.cT1);
    m_managerLabel[1]->setText(text("Manager") + QLatin1Char(' ') + m.cT2);

    // The bound fields.
    m_number->setText(r.str(QStringLiteral("wnummer")));
    m_kickoff->setText(matchdetail::kickoffShown(r.str(QStringLiteral("aanvang"))));
    m_date->setText(datetext::longText(m_db, r.date(QStringLiteral("datum"))));
    m_period->setValue(r.integer(QStringLiteral("periode")));
    m_round->setText(QString::number(r.integer(QStringLiteral("speelronde"))));
    m_minder1->setValue(r.integer(QStringLiteral("minder1")));
    m_minder2->setValue(r.integer(QStringLiteral("minder2")));
    m_particularity->setText(r.str(QStringLiteral("bijzonder")));
    // Keeps a stored number outside the list from selecting nothing: 12 becomes 8 and -1 becomes
    // 0.
    m_weather->setCurrentIndex(std::clamp(r.integer(QStringLiteral("weer")), 0, 8));
    m_temperature->setText(QString::number(r.integer(QStringLiteral("temperatuu"))));
    m_wind->setValue(r.integer(QStringLiteral("windkracht")));
    for (int side : {0, 1}) {
        // Set before refreshManagers, which looks up the text of this box in the list.
        m_managerBox[side]->setText(r.str(side == 0 ? QStringLiteral("trainer1") : QStringLiteral("trainer2")));
        m_managerBox[side]->setCursorPosition(0);  // a long name shows from its start
        refreshManagers(side);
    }
    m_spectators->setText(QString::number(r.integer(QStringLiteral("toeschouw"))));
    m_rating->setValue(r.num(QStringLiteral("arbcijfer")));

    // Kinds, players, events, referee, weather.
    m_kinds = matchevents::kinds(m_db);
    m_kind->clear();
    for (const auto& k : m_kinds)
        m_kind->addItem(k.name, k.letter);
    m_kind->setCurrentIndex(m_kind->count() > 0 ? 0 : -1);
    refreshPlayers();
    showPlayerPhoto(m_player->currentText());
    refreshEvents();
    refreshReferees();
    showRefereePhoto(r.str(QStringLiteral("scheids")));
    hetweer();

    // Colours of the grid header and the panels' titles.
    const QColor head = gridHeaderColour(m_db);
    colourGridHeader(m_db, m_grid->horizontalHeader());
    // The title labels are found by the object name that buildPanels gives them.
    for (QFrame* panel : {m_playerPanel, m_refPanel})
        if (auto* title = panel->findChild<QLabel*>(QStringLiteral("title")))
            paint(title, head);
}

void DetailWindow::colourTabs()
{
    // The colour is read from the current row of the settings table, so the program's row is made
    // current first; other code may have moved it.
    m_db.goProgramRow();
    const QColor active = colour(int(m_db.initfile().num(QStringLiteral("kleurperio"))));
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->tabBar()->setTabTextColor(i, i == m_tabs->currentIndex() ? active : QColor(Qt::black));
}

void DetailWindow::refreshReferees()
{
    // Taken from the table rather than from the box, which is about to be emptied and may show no
    // selection.
    const QString current = matchdetail::value(m_db, m_match, QStringLiteral("scheids")).toString().trimmed();
    // The earlier value is put back at the end instead of false, so a call during the constructor
    // does not end the constructor's own filling.
    const bool filling = m_filling;
    m_filling = true;
    m_referee->clear();
    m_referee->addItems(matchdetail::referees(m_db, activityOf(m_refereeFilter)));
    // findText gives -1 when the stored referee is outside the filter, for instance an inactive
    // one under Active. The name then appears as placeholder text, so the match does not look as
    // if it had no referee, and the stored field is untouched.
    m_referee->setCurrentIndex(m_referee->findText(current));
    if (m_referee->currentIndex() < 0 && !current.isEmpty()) {
        m_referee->setEditable(false);
        m_referee->setPlaceholderText(current);
    }
    m_filling = filling;
}

void DetailWindow::showRefereePhoto(const QString& name)
{
    m_refereePhoto->setPixmap(scaled(matchdetail::refereePhoto(m_db, name), 90, 110));
}

void DetailWindow::hetweer()
{
    // Position 0, or no selection, means the weather is not known: the picture is hidden and
    // temperature and wind are locked. Their stored values are left as they are.
    const int weer = m_weather->currentIndex();
    const bool known = weer > 0;
    m_weatherPicture->setVisible(known);
    if (known)
        m_weatherPicture->setPixmap(scaled(picture(matchdetail::weatherPicture(weer)), 32, 32));
    m_temperature->setEnabled(known);
    m_wind->setEnabled(known);
}

void DetailWindow::storeNumber(QLineEdit* box, const QString& field, matchdetail::Range range)
{
    if (m_filling)
        return;
    // The caller's range is narrowed by what the database field can hold, so an accepted number
    // also fits in the table.
    const auto fits = matchdetail::clamp(range, matchdetail::fieldRange(m_db, QStringLiteral("details"), field));
    const QString stored = QString::number(matchdetail::value(m_db, m_match, field).toInt());
    // Leaving a box without a change ends here, with no check and no write. The comparison is on
    // text: with 7 stored, "07" goes on, is stored as 7 and is then shown as "7".
    if (box->text().trimmed() == stored)
        return;
    const auto v = matchdetail::checkNumber(m_db, box->text(), fits);
    if (!v) {
        // A refused entry gives way to the stored number, so the box does not keep showing a value
        // that is not in the table, and the cursor returns for another try.
        box->setText(stored);
        box->setFocus();
        return;
    }
    matchdetail::store(m_db, m_match, field, *v);
    box->setText(QString::number(*v));
}

void DetailWindow::storeDate()
{
    if (m_filling)
        return;
    const QString typed = m_date->text().trimmed();
    const QDate stored = matchdetail::value(m_db, m_match, QStringLiteral("datum")).toDate();
    // Compared in the displayed form, so passing through the field does not parse or write
    // anything.
    if (typed == datetext::longText(m_db, stored))
        return;
    // An empty box is a valid answer: it stores a null date and so clears the field. Text that
    // cannot be read as a date brings a message and the stored date back.
    const QDate d = typed.isEmpty() ? QDate() : datetext::parse(m_db, typed);
    if (!typed.isEmpty() && !d.isValid()) {
        m_db.prompter->message(text("Enter a valid date."), text("Error"), Prompter::Icon::Stop);
        m_date->setText(datetext::longText(m_db, stored));
        return;
    }
    matchdetail::store(m_db, m_match, QStringLiteral("datum"), d);
    m_date->setText(datetext::longText(m_db, d));
}

void DetailWindow::calendar()
{
    const QString picked = kalender(m_db, matchdetail::value(m_db, m_match, QStringLiteral("datum")).toDate(), this);
    if (picked.isEmpty())
        return;
    // The picked date takes the same way as a typed one, including the check for no change. An
    // empty result means nothing was picked.
    m_date->setText(picked);
    storeDate();
}

void DetailWindow::editParticularity()
{
    const QString picked = onderhoud(m_db, 3, m_particularity->text(), this);
    // The picked entry is combined with the text already in the box; without a result both box and
    // table keep what they had.
    if (const auto code = matchdetail::particularity(m_db, m_particularity->text(), picked)) {
        m_particularity->setText(*code);
        matchdetail::store(m_db, m_match, QStringLiteral("bijzonder"), *code);
    }
}

void DetailWindow::kickoffMenu()
{
    // An extra match has no team record behind the box: nothing is offered there.
    if (m_match.isExtra())
        return;
    if (!m_db.prompter->ask(QStringLiteral("Voor dit team deze aanvangstijd als standaard instellen?"),
                            QStringLiteral("Tijd instellen")))
        return;
    // Taken from the box as it stands, not from the table.
    const QString aanvang = matchdetail::kickoffStored(m_kickoff->text());
    matchdetail::setKickoffDefault(m_db, m_match, aanvang);
}

void DetailWindow::saveHalfTime()
{
    // The spin boxes themselves are not bound to a field, so changing them has no effect until
    // this runs.
    matchdetail::saveHalfTime(m_db, m_match, m_half1->value(), m_half2->value());
    m_halfDelete->setEnabled(true);
}

void DetailWindow::deleteHalfTime()
{
    matchdetail::deleteHalfTime(m_db, m_match);
    // Resetting the boxes to 0 writes nothing, because they have no storing handler; the deletion
    // above is the change to the tables.
    m_half1->setValue(0);
    m_half2->setValue(0);
    m_halfDelete->setEnabled(false);
}

// --- Goals / cards ----------------------------------------------------------------------------

void DetailWindow::buildEventsPage(QWidget* page)
{
    // Builds the grid of events, the entry fields beside it, and the managers, spectators and
    // referee rating below. As in the header, the controls are connected here and filled later by
    // fillHeader.
    auto* layout = new QGridLayout(page);
    m_grid = new QTableWidget(0, 6);
    m_grid->setHorizontalHeaderLabels({text("Minute"), QStringLiteral("+"), text("Type"), QString(), QString(), text("Player")});
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->setColumnWidth(0, 50);
    m_grid->setColumnWidth(1, 30);
    m_grid->setColumnWidth(2, 120);
    m_grid->setColumnWidth(3, 28);
    m_grid->setColumnWidth(4, 28);
    m_grid->setColumnWidth(5, 180);
    // The six column widths add up to 436, and 20 more leaves some room at the side, 456 in all.
    // Changing a width above means changing this sum too.
    m_grid->setMinimumWidth(50 + 30 + 120 + 28 + 28 + 180 + 20);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Applies to the minute and added-minute columns; refreshEvents takes the editable flag off
    // the other cells, and rowEditors lays combo boxes over kind and player.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_grid, 0, 0, 6, 1);

    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(text("Minute")), 0, 0);
    m_minute = new QLineEdit(QStringLiteral("0"));
    m_minute->setMaxLength(3);
    m_minute->setMaximumWidth(50);
    entry->addWidget(m_minute, 0, 1);
    entry->addWidget(new QLabel(text("Type")), 1, 0);
    m_kind = new QComboBox;
    entry->addWidget(m_kind, 1, 1);
    entry->addWidget(new QLabel(text("Player")), 2, 0);
    m_player = new QComboBox;
    m_player->setMinimumWidth(180);
    m_player->setToolTip(text("Add player quickly with rightmousebutton"));
    m_player->setContextMenuPolicy(Qt::CustomContextMenu);
    entry->addWidget(m_player, 2, 1);
    m_playerFilter = new QComboBox;
    m_playerFilter->addItems({text("Active"), text("Inactive"), text("Both")});
    entry->addWidget(m_playerFilter, 3, 1);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(text("Add"));
    m_delete = new QPushButton(text("Delete"));
    // Stays off until a row is current, since deleteEvent acts on the current row.
    m_delete->setEnabled(false);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    entry->addLayout(buttons, 4, 0, 1, 2);
    layout->addLayout(entry, 0, 1);
    m_playerPhoto = new QLabel;
    m_playerPhoto->setFixedSize(90, 110);
    m_playerPhoto->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_playerPhoto, 0, 2, Qt::AlignTop);

    // Managers, spectators, referee rating and the referee's photo.
    auto* managers = new QGridLayout;
    for (int side : {0, 1}) {
        m_managerLabel[side] = new QLabel;
        m_managerList[side] = new QComboBox;
        m_managerFilter[side] = new QComboBox;
        m_managerFilter[side]->addItems({text("Active"), text("Inactive"), text("Both")});
        m_managerBox[side] = new QLineEdit;
        m_managerBox[side]->setMaxLength(30);
        managers->addWidget(m_managerLabel[side], side * 2, 0, 1, 3);
        managers->addWidget(m_managerList[side], side * 2 + 1, 0);
        managers->addWidget(m_managerFilter[side], side * 2 + 1, 1);
        managers->addWidget(m_managerBox[side], side * 2 + 1, 2);
        const QString field = side == 0 ? QStringLiteral("trainer1") : QStringLiteral("trainer2");
        connect(m_managerList[side], &QComboBox::activated, this, [this, side, field] {
            // setText does not emit editingFinished, so the chosen name must be stored explicitly
            // below. The box remains free for a name that is not in the list.
            m_managerBox[side]->setText(m_managerList[side]->currentText());
            m_managerBox[side]->setCursorPosition(0);
            matchdetail::store(m_db, m_match, field, m_managerList[side]->currentText());
        });
        connect(m_managerBox[side], &QLineEdit::editingFinished, this, [this, side, field] {
            if (!m_filling)
                matchdetail::store(m_db, m_match, field, m_managerBox[side]->text().trimmed());
        });
        connect(m_managerFilter[side], &QComboBox::activated, this, [this, side] { refreshManagers(side); });
    }
    managers->addWidget(new QLabel(text("Spectators")), 4, 0);
    m_spectators = new QLineEdit;
    m_spectators->setMaxLength(6);
    managers->addWidget(m_spectators, 4, 1);
    managers->addWidget(new QLabel(text("Valuation referee")), 5, 0);
    m_rating = new QDoubleSpinBox;
    m_rating->setRange(0, 10);
    m_rating->setSingleStep(0.5);
    m_rating->setDecimals(1);
    m_rating->setToolTip(text("Valuation referee"));
    managers->addWidget(m_rating, 5, 1);
    layout->addLayout(managers, 1, 1, 1, 1);
    m_refereePhoto = new QLabel;
    m_refereePhoto->setFixedSize(90, 110);
    m_refereePhoto->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_refereePhoto, 1, 2, Qt::AlignTop);
    layout->setRowStretch(5, 1);
    layout->setColumnStretch(0, 1);

    connect(m_spectators, &QLineEdit::editingFinished, this, [this] {
        // The upper limit matches the six characters the box accepts.
        storeNumber(m_spectators, QStringLiteral("toeschouw"), {0, 999999});
    });
    connect(m_rating, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!m_filling)
            matchdetail::store(m_db, m_match, QStringLiteral("arbcijfer"), m_rating->value());
    });
    connect(m_add, &QPushButton::clicked, this, &DetailWindow::addEvent);
    connect(m_delete, &QPushButton::clicked, this, &DetailWindow::deleteEvent);
    connect(m_player, &QComboBox::activated, this, [this] { showPlayerPhoto(m_player->currentText()); });
    connect(m_player, &QWidget::customContextMenuRequested, this, &DetailWindow::showPlayerPanel);
    connect(m_playerFilter, &QComboBox::activated, this, [this] {
        // The filter must be applied first: refreshPlayers reads whatever listing the database
        // then holds.
        matchevents::filterPlayers(m_db, m_match, activityOf(m_playerFilter));
        refreshPlayers();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // While refreshEvents rebuilds the grid the current cell jumps about, and the row numbers
        // do not yet match m_events; such changes are ignored.
        if (m_filling || row < 0 || row >= int(m_events.size()))
            return;
        rowEditors(row);
        m_delete->setEnabled(true);
        // Moving sideways within a row keeps the same player, so the photo is not loaded again.
        if (row != previous)
            showPlayerPhoto(m_events[size_t(row)].speler);
    });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Columns 0 and 1 are the typed ones. Without the m_filling check every cell set by
        // refreshEvents would count as an edit.
        if (m_filling || item->column() > 1)
            return;
        // Copied out now because the refresh below deletes this item. That refresh is delayed
        // until control is back in the event loop, as the grid is still handling the item here.
        const int rec = item->data(kRecRole).toInt();
        const bool ok = item->column() == 0 ? matchevents::setMinute(m_db, rec, item->text())
                                            : matchevents::setAddedMinutes(m_db, rec, item->text());
        Q_UNUSED(ok);
        // The row moves to its place (a refused number shows the stored one again).
        QTimer::singleShot(0, this, [this, rec] { refreshEvents(rec); });
    });
}

void DetailWindow::refreshManagers(int side)
{
    const QString team = side == 0 ? m_match.cT1 : m_match.cT2;
    const bool filling = m_filling;
    m_filling = true;
    m_managerList[side]->clear();
    m_managerList[side]->addItems(matchdetail::managers(m_db, team, activityOf(m_managerFilter[side])));
    // A name that is not in the filtered list leaves the list without a selection, while the box
    // keeps showing it.
    m_managerList[side]->setCurrentIndex(m_managerList[side]->findText(m_managerBox[side]->text().trimmed()));
    m_filling = filling;
}

void DetailWindow::refreshPlayers(const QString& choose)
{
    // m_listed holds the same players as the box, and is handed on when an event is added or its
    // player changed. It must be renewed together with the box.
    m_listed = matchevents::listedPlayers(m_db);
    const bool filling = m_filling;
    m_filling = true;
    m_player->clear();
    for (const auto& p : m_listed)
        m_player->addItem(p.naam, p.rec);
    // Falls back to the first player when the wanted one is no longer listed, and to no selection
    // when the list is empty.
    int index = m_player->count() > 0 ? 0 : -1;
    if (!choose.isEmpty()) {
        const int found = m_player->findText(choose);
        if (found >= 0)
            index = found;
    }
    m_player->setCurrentIndex(index);
    m_filling = filling;
}

void DetailWindow::refreshEvents(int currentRec)
{
    const bool filling = m_filling;
    m_filling = true;
    // Reads all events again and rebuilds the grid, because a changed minute can move a row. Row
    // numbers from before the call are no longer valid afterwards, which is why callers pass a
    // record number to get their row back.
    m_events = matchevents::events(m_db, m_match);
    // Takes the editors off while the old rows still exist and forgets the editor row. Otherwise
    // rowEditors(current) below would return at once whenever the event keeps its row number, and
    // the row would have no editors.
    rowEditors(-1);
    m_grid->clearContents();
    m_grid->setRowCount(int(m_events.size()));
    // The rows use kleur1 and kleur2 of the match; the swatches in the header use colour1 and
    // colour2.
    const QColor rowColour[2] = {colour(m_match.kleur1), colour(m_match.kleur2)};
    const QPixmap shirts[2] = {scaled(m_shirt1, 20, 20), scaled(m_shirt2, 20, 20)};
    int current = -1;
    for (int row = 0; row < int(m_events.size()); ++row) {
        const auto& e = m_events[size_t(row)];
        if (e.rec == currentRec)
            current = row;
        // A thuisuit of 2 takes the second team's colour and any other value the first team's. The
        // shirt below is stricter: 1 gives shirts[0], 2 gives shirts[1], anything else no icon.
        const QColor bg = rowColour[e.thuisuit == 2 ? 1 : 0];
        auto cell = [&](int col, const QString& s, bool editable) {
            auto* item = new QTableWidgetItem(s);
            // Lets the itemChanged handler know which event was edited.
            item->setData(kRecRole, e.rec);
            item->setBackground(bg);
            item->setForeground(Qt::black);
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(row, col, item);
            return item;
        };
        cell(0, QString::number(e.minuut), true)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell(1, QString::number(e.minuutbles), true)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell(2, QString(), false);
        const QString kindFile = matchevents::kindPicture(m_db, e.soort, m_pictureG, m_pictureH);
        cell(3, QString(), false)->setIcon(QIcon(scaled(kindFile, 20, 20)));
        QTableWidgetItem* side = cell(4, QString(), false);
        if (e.thuisuit == 1 || e.thuisuit == 2)
            side->setIcon(QIcon(shirts[e.thuisuit - 1]));
        cell(5, e.speler, false);
        QString kindName;
        // A letter that matches no known kind leaves the name empty.
        for (const auto& k : m_kinds)
            if (k.letter == e.soort)
                kindName = k.name;
        m_grid->item(row, 2)->setText(kindName);
    }
    if (current >= 0) {
        // The currentCellChanged handler ignores this while m_filling is set, so the editors are
        // placed by the direct call that follows.
        m_grid->setCurrentCell(current, 0);
        rowEditors(current);
    }
    m_filling = filling;
}

void DetailWindow::rowEditors(int row)
{
    // The kind and the player of the current row are chosen from their lists.
    if (row == m_editorRow)
        return;
    // The bounds are checked because the grid may have fewer rows than when the editors were
    // placed.
    if (m_editorRow >= 0 && m_editorRow < m_grid->rowCount()) {
        m_grid->removeCellWidget(m_editorRow, 2);
        m_grid->removeCellWidget(m_editorRow, 5);
    }
    m_editorRow = row;
    if (row < 0 || row >= int(m_events.size()))
        return;
    const auto& e = m_events[size_t(row)];
    // The handlers below keep this copy and not the reference e, which ends when refreshEvents
    // replaces m_events.
    const int rec = e.rec;
    auto* kind = new QComboBox;
    for (const auto& k : m_kinds)
        kind->addItem(k.name, k.letter);
    // An unknown letter gives -1, so the box shows no kind instead of a wrong one.
    kind->setCurrentIndex(kind->findData(e.soort));
    connect(kind, &QComboBox::activated, this, [this, kind, rec] {
        matchevents::setKind(m_db, rec, kind->currentData().toString());
        // refreshEvents removes this very combo box from the grid, so it waits until the signal
        // has been handled.
        QTimer::singleShot(0, this, [this, rec] { refreshEvents(rec); });
    });
    m_grid->setCellWidget(row, 2, kind);
    auto* player = new QComboBox;
    for (const auto& p : m_listed)
        player->addItem(p.naam);
    // An event may belong to a player outside the current filter. The name is added at the front
    // so that the row still shows it and does not appear to belong to another player.
    if (player->findText(e.speler) < 0)
        player->insertItem(0, e.speler);
    player->setCurrentIndex(player->findText(e.speler));
    connect(player, &QComboBox::activated, this, [this, player, rec] {
        matchevents::setPlayer(m_db, m_match, m_listed, rec, player->currentText());
        showPlayerPhoto(player->currentText());
        QTimer::singleShot(0, this, [this, rec] { refreshEvents(rec); });
    });
    m_grid->setCellWidget(row, 5, player);
    // The boxes cover the cells, so they get the row's own colour; the rule for thuisuit is the
    // same as in refreshEvents.
    const QColor bg = colour(e.thuisuit == 2 ? m_match.kleur2 : m_match.kleur1);
    for (QComboBox* box : {kind, player})
        paint(box, bg);
}

void DetailWindow::addEvent()
{
    // The minute must lie within 0 to 999 and within the field's own range; if it does not,
    // nothing is added and the cursor goes back to the box.
    const auto minute = matchdetail::checkNumber(
        m_db, m_minute->text(), matchdetail::clamp({0, 999}, matchdetail::fieldRange(m_db, QStringLiteral("dreg"), QStringLiteral("minuut"))));
    if (!minute) {
        m_minute->setFocus();
        return;
    }
    // Without a selection an empty letter or name is passed on, and matchevents::addEvent decides
    // on it. When it returns no record, the grid stays as it was.
    const QString letter = m_kind->currentIndex() >= 0 ? m_kind->currentData().toString() : QString();
    const QString player = m_player->currentIndex() >= 0 ? m_player->currentText() : QString();
    const auto rec = matchevents::addEvent(m_db, m_match, m_listed, *minute, letter, player);
    if (rec)
        refreshEvents(*rec);
}

void DetailWindow::deleteEvent()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= int(m_events.size()))
        return;
    // m_events and the grid rows have the same order, so the row number leads to the record. The
    // whole grid is then read again.
    matchevents::deleteEvent(m_db, m_events[size_t(row)].rec);
    refreshEvents();
}

void DetailWindow::showPlayerPhoto(const QString& name)
{
    // With no picture for the name the pixmap is null, so the photo of the previous player
    // disappears.
    m_playerPhoto->setPixmap(scaled(matchevents::playerPhoto(m_db, m_match, name), 90, 110));
}

// --- Quick-add panels -------------------------------------------------------------------------

void DetailWindow::buildPanels()
{
    // One builder for both panels. The controls come back through the reference parameters; a null
    // team pointer leaves out the team row. The rows below move up accordingly: the check box is
    // in row 3 and the buttons in row 4 with a team, or 2 and 3 without.
    auto makePanel = [this](const char* titleKey, QLineEdit*& name, QCheckBox*& active, QPushButton*& ok,
                            QComboBox** team) {
        // A child of the window that is in no layout, so it can float over the pages at the place
        // the show functions choose.
        auto* panel = new QFrame(this);
        panel->setFrameShape(QFrame::Box);
        panel->setAutoFillBackground(true);
        auto* l = new QGridLayout(panel);
        auto* title = new QLabel(text(titleKey));
        title->setObjectName(QStringLiteral("title"));
        title->setAlignment(Qt::AlignCenter);
        l->addWidget(title, 0, 0, 1, 2);
        l->addWidget(new QLabel(text("Name")), 1, 0);
        name = new QLineEdit;
        name->setMaxLength(30);
        l->addWidget(name, 1, 1);
        int row = 2;
        if (team) {
            l->addWidget(new QLabel(text("Team")), row, 0);
            *team = new QComboBox;
            l->addWidget(*team, row++, 1);
        }
        active = new QCheckBox(text("Active"));
        active->setChecked(true);
        l->addWidget(active, row++, 1);
        auto* buttons = new QHBoxLayout;
        ok = new QPushButton(QStringLiteral("OK"));
        ok->setToolTip(text(titleKey));
        auto* cancel = new QPushButton(text("Cancel"));
        cancel->setToolTip(text("Cancel"));
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        l->addLayout(buttons, row, 0, 1, 2);
        connect(cancel, &QPushButton::clicked, panel, &QWidget::hide);
        // Hidden explicitly, as a child would otherwise appear together with the window.
        panel->hide();
        return panel;
    };
    m_playerPanel = makePanel("Add player", m_panelName, m_panelActive, m_panelOk, &m_panelTeam);
    m_refPanel = makePanel("Add referee", m_refName, m_refActive, m_refOk, nullptr);
    connect(m_panelOk, &QPushButton::clicked, this, &DetailWindow::addPlayerFromPanel);
    // Enter in the name field works like the OK button.
    connect(m_panelName, &QLineEdit::returnPressed, this, &DetailWindow::addPlayerFromPanel);
    connect(m_refOk, &QPushButton::clicked, this, &DetailWindow::addRefereeFromPanel);
    connect(m_refName, &QLineEdit::returnPressed, this, &DetailWindow::addRefereeFromPanel);
}

void DetailWindow::showPlayerPanel()
{
    m_panelName->clear();
    // Gives the panel its real width before that width is used for the position.
    m_playerPanel->adjustSize();
    // The box sits inside a tab page, so its lower left corner is converted to coordinates of the
    // window, where the panel lives.
    const QPoint at = m_player->mapTo(this, QPoint(0, m_player->height()));
    // Shifts the panel left when it would stick out: in a window of 900 with a panel of 250, an x
    // of 700 becomes 650.
    m_playerPanel->move(std::min(at.x(), width() - m_playerPanel->width()), at.y());
    m_playerPanel->show();
    m_playerPanel->raise();
    // Comes after show, as a hidden field cannot take the focus. With the focus inside the panel,
    // focusMoved leaves it open.
    m_panelName->setFocus();
}

void DetailWindow::showRefereePanel()
{
    m_refPanel->adjustSize();
    // Placed just under the referee box by the same steps as the player panel.
    const QPoint at = m_referee->mapTo(this, QPoint(0, m_referee->height()));
    m_refPanel->move(std::min(at.x(), width() - m_refPanel->width()), at.y());
    m_refPanel->show();
    m_refPanel->raise();
    m_refName->setFocus();
}

void DetailWindow::focusMoved(QWidget* now)
{
    // A panel hides when the focus leaves it (a message box over the window does not count).
    if (!now || now->window() != this)
        return;
    for (QFrame* panel : {m_playerPanel, m_refPanel})
        if (panel->isVisible() && !panel->isAncestorOf(now))
            panel->hide();
}

void DetailWindow::addPlayerFromPanel()
{
    const bool active = m_panelActive->isChecked();
    const auto added = matchevents::addPlayer(m_db, m_panelName->text(), m_panelTeam->currentText(), active);
    // On any other outcome the panel stays open with the typed name, ready to be corrected.
    if (added.outcome != persons::AddOutcome::Added)
        return;
    const QString name = m_panelName->text().trimmed().left(30);
    refreshPlayers();
    // The new player is chosen in the box if the current filter lets him through. The search goes
    // by record number because two players can have the same name.
    if (matchdetail::passes(activityOf(m_playerFilter), active ? 1 : 0)) {
        for (int i = 0; i < m_player->count(); ++i)
            if (m_player->itemData(i).toInt() == added.recNo)
                m_player->setCurrentIndex(i);
    }
    m_playerPanel->hide();
    showPlayerPhoto(name);
}

void DetailWindow::addRefereeFromPanel()
{
    const auto result = matchdetail::addReferee(m_db, m_match, m_refName->text(), m_refActive->isChecked());
    // Two outcomes count as success: a new referee, or an existing one made active again.
    // Otherwise the panel stays open.
    if (result.outcome != persons::AddOutcome::Added && result.outcome != persons::AddOutcome::Activated)
        return;
    refreshReferees();
    m_refPanel->hide();
    // Shows the photo for the name now stored with the match, not for the text typed in the panel.
    showRefereePhoto(matchdetail::value(m_db, m_match, QStringLiteral("scheids")).toString());
}

bool DetailWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A middle click on the referee box empties the field. The event ends here; everything else
    // goes on to the base class.
    if (watched == m_referee && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        matchdetail::store(m_db, m_match, QStringLiteral("scheids"), QString());
        m_referee->setCurrentIndex(-1);
        // The placeholder may still hold a referee outside the filter, and would keep showing that
        // name after the field was cleared.
        m_referee->setPlaceholderText(QString());
        showRefereePhoto(QString());
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void DetailWindow::done(int r)
{
    // A control being edited is left first, so its value is stored.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    // The report page stores its text here, before closeMatch, since everything still pending must
    // be written while the match is open.
    if (m_report && !m_closed)
        m_report->store();
    if (!m_closed) {
        // Tells the destructor that the match is already closed.
        m_closed = true;
        matchdetail::closeMatch(m_db, m_match);
    }
    BaseDialog::done(r);
}

void detail(Database& db, int nSchemadeel, QWidget* parent)
{
    // exec returns after done() has run, so the match is closed by the time the window goes out of
    // scope here.
    DetailWindow w(db, nSchemadeel, parent);
    w.exec();
}
