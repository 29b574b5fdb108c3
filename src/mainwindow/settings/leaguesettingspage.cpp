/*
 * Builds the page of league settings, fills it from the database and writes each edit straight
 * back. The constructor makes the controls and their captions, while the league's values arrive
 * with refill. Number and choice edits go through storeField, team edits through storeTeam, and
 * schedule and folder actions through the functions of `leaguesettings` that may ask or refuse.
 * m_loading is the shared guard: while it is set, control signals store nothing. After a schedule
 * action the list is set again from the stored number, so the page shows what the database holds.
 */
#include "leaguesettingspage.h"

#include "base/translate.h"
#include "base/globalsettings.h"
#include "data/database.h"
#include "mainwindow/settings/leaguesettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Indexed together with kPlaceCaptions and m_places: entry k of each belongs to the same zone. The
// names serve both as database fields and as object names.
const char* const kPlaceFields[4] = {"kampioen", "promotie", "nacomp", "degradatie"};
const char* const kPlaceCaptions[4] = {"Champion/CL", "Promotion/Uefa", "Decision", "Relegation"};
// The position in this list plus 1 is what `textschema` holds, so "Date" at index 2 is stored as
// 3. Reordering the items would change the meaning of stored values.
const char* const kNotPlayedItems[5] = {"Empty", "Particularity", "Date", "Particularity/date",
                                        "Date/particularity"};
// Stored in `halfdubbel` as position plus 1. The first two entries are the ones that lead to
// firstPartRequested.
const char* const kLeagueTypeItems[4] = {"Half league", "Full league", "One and half league",
                                         "Double league"};

// The correction spinners and their column heading, which wraps to fit above them.
const int kCorrectionWidth = 52;

QString f(const char* name) { return QString::fromLatin1(name); }

// A team's check box in the teams list. It takes the width its column has; a name longer than
// that ends in an ellipsis and is shown whole in the tool tip. text() stays the whole name.
class TeamCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Draws the style's normal check box, with the caption replaced in the style option alone.
    // initStyleOption fills in the whole name, so the shortened text has to be set after it.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text = shownText(opt);
        p.drawControl(QStyle::CE_CheckBox, opt);
    }

    bool event(QEvent* e) override
    {
        // Steps in when no tool tip of its own was set. The same shortening as in painting decides
        // whether the name is cut; if it fits, a tip still on screen is hidden. Returning true
        // ends the handling here, so QCheckBox does not process the event as well.
        if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            QStyleOptionButton opt;
            initStyleOption(&opt);
            if (shownText(opt) != text())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QCheckBox::event(e);
    }

private:
    QString shownText(const QStyleOptionButton& opt) const
    {
        // The contents rectangle leaves out the indicator, so the name is measured against the
        // room that really remains for text.
        const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
        return opt.fontMetrics.elidedText(text(), Qt::ElideRight, room.width());
    }
};

}  // namespace

SettingsSpinBox::SettingsSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setKeyboardTracking(false);
    // Works together with validate: a text that is still Intermediate when it is confirmed is
    // replaced by the previous value.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State SettingsSpinBox::validate(QString& text, int& pos) const
{
    // QSpinBox calls 12 Invalid in a 0 to 9 spinner, which would block the second digit. Here it
    // becomes Intermediate: it can be typed, and Enter brings back the earlier value. Letters stay
    // Invalid, and so does a seventh digit of a number out of range.
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Invalid)
        return state;
    // A whole number beyond the range may be typed; it is refused when it is confirmed.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d{1,6}\\s*$"));
    return number.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void paintSisterTabs(Database& db, QWidget* page)
{
    if (!db.isOpen(QStringLiteral("initfile")))
        return;
    // Two nested climbs: `w` is the candidate tab page and `p` searches its ancestors for a tab
    // widget. The inner loop is needed because QTabWidget keeps its pages in an inner stacked
    // widget, so a page's direct parent is not the tab widget itself.
    for (QWidget* w = page; w && w->parentWidget(); w = w->parentWidget()) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(p);
            if (!tabs)
                continue;
            const int shown = tabs->indexOf(w);
            // The nearest tab widget does not have `w` as a page, so `w` lies deeper inside one.
            // The outer loop goes on with its parent.
            if (shown < 0)
                break;
            const QColor colour = colorFromNumber(db.programRow().num(QStringLiteral("kleurperio")));
            // The other captions are reset too, since the tab shown before may still carry the
            // colour.
            for (int i = 0; i < tabs->count(); ++i)
                tabs->tabBar()->setTabTextColor(i, i == shown ? colour : QColor(Qt::black));
            // Stops at the innermost tab widget that holds the page; tab widgets further out keep
            // their colours.
            return;
        }
    }
}

LeagueSettingsPage::LeagueSettingsPage(Database& db, QWidget* parent)
    : QWidget(parent), m_db(db)
{
    // The order matters: setTexts writes to the widgets that build creates.
    build();
    setTexts();
}

// Creates the controls, connects them and lays them out. Check boxes, radio buttons and lists are
// connected through signals that Qt sends for user actions only. The spinners use valueChanged,
// which setValue raises too, so their handlers depend on m_loading.
void LeagueSettingsPage::build()
{
    auto spin = [this](const QString& name, leaguesettings::Range r, int width = 48) {
        auto* s = new SettingsSpinBox(this);
        s->setObjectName(name);
        // The range is set before the caller connects valueChanged. For the playing time this
        // lifts the spinner's initial 0 to 5, and with the connection already made that 5 would be
        // stored as if the user had entered it.
        s->setRange(r.min, r.max);
        s->setFixedWidth(width);
        return s;
    };
    auto storeOnChange = [this](QSpinBox* s, const QString& field) {
        connect(s, &QSpinBox::valueChanged, this, [this, field](int v) { storeField(field, v); });
    };

    // Points.
    m_pointsBox = new QGroupBox(this);
    m_winLabel = new QLabel(this);
    m_drawLabel = new QLabel(this);
    m_lossLabel = new QLabel(this);
    m_win = spin(f("puntwin"), leaguesettings::kPoints);
    m_draw = spin(f("puntgel"), leaguesettings::kPoints);
    m_loss = spin(f("puntver"), leaguesettings::kPoints);
    storeOnChange(m_win, f("puntwin"));
    storeOnChange(m_draw, f("puntgel"));
    storeOnChange(m_loss, f("puntver"));
    m_fixed = new QRadioButton(this);
    m_fixed->setObjectName(f("fixedpoints"));
    m_perGoal = new QRadioButton(this);
    m_perGoal->setObjectName(f("pointpergoal"));
    m_pointsMode = new QButtonGroup(this);
    // The button ids are the values stored in `punten`; refill finds the button to check by the
    // same number.
    m_pointsMode->addButton(m_fixed, 1);
    m_pointsMode->addButton(m_perGoal, 2);
    connect(m_pointsMode, &QButtonGroup::idClicked, this, [this](int id) { storeField(f("punten"), id); });
    {
        // Adding a control to the box's layout also makes the box its parent in place of the page,
        // so it moves and hides with the box.
        auto* g = new QGridLayout(m_pointsBox);
        g->addWidget(m_winLabel, 0, 0);
        g->addWidget(m_win, 0, 1);
        g->addWidget(m_drawLabel, 1, 0);
        g->addWidget(m_draw, 1, 1);
        g->addWidget(m_lossLabel, 2, 0);
        g->addWidget(m_loss, 2, 1);
        g->addWidget(m_fixed, 3, 0, 1, 3);
        g->addWidget(m_perGoal, 4, 0, 1, 3);
        g->setColumnStretch(2, 1);
    }

    // Places of the league-table zones.
    m_placesBox = new QGroupBox(this);
    {
        auto* g = new QGridLayout(m_placesBox);
        for (int k = 0; k < 4; ++k) {
            m_placeLabels[k] = new QLabel(this);
            m_places[k] = spin(f(kPlaceFields[k]), leaguesettings::kPlaces);
            storeOnChange(m_places[k], f(kPlaceFields[k]));
            g->addWidget(m_placeLabels[k], k, 0);
            g->addWidget(m_places[k], k, 1);
        }
        g->setColumnStretch(0, 1);
    }

    m_playtimeLabel = new QLabel(this);
    m_minutesLabel = new QLabel(this);
    m_playtime = spin(f("speeltijd"), leaguesettings::kPlaytime, 56);
    storeOnChange(m_playtime, f("speeltijd"));

    m_notPlayedLabel = new QLabel(this);
    m_notPlayed = new QComboBox(this);
    m_notPlayed->setObjectName(f("textschema"));
    connect(m_notPlayed, &QComboBox::activated, this,
            [this](int index) { storeField(f("textschema"), index + 1); });
    m_leagueTypeLabel = new QLabel(this);
    m_leagueType = new QComboBox(this);
    m_leagueType->setObjectName(f("halfdubbel"));
    connect(m_leagueType, &QComboBox::activated, this, [this](int index) {
        // Stored before the signal is sent, so a directly connected slot that reads the league row
        // finds the new type. Choosing the same entry again also counts as activated and repeats
        // both steps.
        storeField(f("halfdubbel"), index + 1);
        if (index + 1 <= 2)
            emit firstPartRequested();
    });

    // Match schedule.
    m_scheduleBox = new QGroupBox(this);
    m_use = new QCheckBox(this);
    m_use->setObjectName(f("schema"));
    connect(m_use, &QCheckBox::clicked, this, &LeagueSettingsPage::useClicked);
    m_teamsLabel = new QLabel(this);
    m_schedules = new QComboBox(this);
    m_schedules->setObjectName(f("schemanr"));
    connect(m_schedules, &QComboBox::activated, this, &LeagueSettingsPage::scheduleActivated);
    {
        auto* g = new QGridLayout(m_scheduleBox);
        g->addWidget(m_use, 0, 0, 1, 2);
        g->addWidget(m_teamsLabel, 1, 0);
        g->addWidget(m_schedules, 1, 1);
        g->setColumnStretch(1, 1);
    }

    m_extraMatches = new QCheckBox(this);
    m_extraMatches->setObjectName(f("inclextmat"));
    connect(m_extraMatches, &QCheckBox::clicked, this,
            [this](bool on) { storeField(f("inclextmat"), on ? 1 : 0); });

    // Photo folder.
    m_photoBox = new QGroupBox(this);
    m_photoFolder = new QLineEdit(this);
    m_photoFolder->setObjectName(f("fotopad"));
    // The path changes through the two buttons, so a typed folder cannot bypass the length rule.
    m_photoFolder->setReadOnly(true);
    m_chooseFolder = new QToolButton(this);
    m_chooseFolder->setObjectName(f("choosefolder"));
    m_chooseFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_defaultFolder = new QToolButton(this);
    m_defaultFolder->setObjectName(f("defaultfolder"));
    m_defaultFolder->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    connect(m_chooseFolder, &QToolButton::clicked, this, &LeagueSettingsPage::chooseFolder);
    connect(m_defaultFolder, &QToolButton::clicked, this, &LeagueSettingsPage::defaultFolder);
    {
        auto* h = new QHBoxLayout(m_photoBox);
        h->addWidget(m_photoFolder, 1);
        h->addWidget(m_chooseFolder);
        h->addWidget(m_defaultFolder);
    }

    m_inputLabel = new QLabel(this);
    m_inputResults = new QLabel(this);
    m_inputResults->setObjectName(f("uitslagen"));

    // Teams: two columns of twelve rows, check box and correction spinner.
    m_teamsBox = new QGroupBox(this);
    {
        // Columns 0 and 1 hold the name and correction of teams 1 to 12, column 2 is the gap, and
        // columns 3 and 4 hold teams 13 to 24. Row 0 has the headings.
        auto* g = new QGridLayout(m_teamsBox);
        g->setVerticalSpacing(1);
        g->setHorizontalSpacing(4);
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        for (int c = 0; c < 2; ++c) {
            m_myTeamsHeads[c] = new QLabel(this);
            m_correctionHeads[c] = new QLabel(this);
            m_correctionHeads[c]->setWordWrap(true);
            m_correctionHeads[c]->setFont(small);
            m_myTeamsHeads[c]->setFont(small);
            m_correctionHeads[c]->setFixedWidth(kCorrectionWidth);
            g->addWidget(m_myTeamsHeads[c], 0, 3 * c, Qt::AlignBottom);
            g->addWidget(m_correctionHeads[c], 0, 3 * c + 1, Qt::AlignBottom);
        }
        // All 24 rows are made once; refill hides those the league does not need. `team` is the
        // record number in `sfile`, counted from 1, and is captured by value because each handler
        // outlives its loop pass.
        for (int i = 0; i < 24; ++i) {
            const int team = i + 1;
            m_myTeam[i] = new TeamCheckBox(this);
            m_myTeam[i]->setObjectName(f("myteam") + QString::number(team));
            // With the Ignored policy the length of a name does not count in the layout, so a long
            // name cannot widen the page. The minimum width keeps the column readable, and
            // TeamCheckBox shortens what does not fit.
            m_myTeam[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            m_myTeam[i]->setMinimumWidth(96);
            m_correction[i] = spin(f("mindering") + QString::number(team), leaguesettings::kCorrection, kCorrectionWidth);
            connect(m_myTeam[i], &QCheckBox::clicked, this, [this, team](bool on) {
                if (!m_loading)
                    leaguesettings::storeTeam(m_db, team, f("myteam"), on ? 1 : 0);
            });
            connect(m_correction[i], &QSpinBox::valueChanged, this, [this, team](int v) {
                if (!m_loading)
                    leaguesettings::storeTeam(m_db, team, f("mindering"), v);
            });
            // Team 12 (i = 11) lands in row 12 of the first column pair, team 13 (i = 12) in row 1
            // of the second.
            const int col = i < 12 ? 0 : 3;
            g->addWidget(m_myTeam[i], 1 + i % 12, col);
            g->addWidget(m_correction[i], 1 + i % 12, col + 1);
        }
        // The two team columns share the room, with a gap between them; a league of up to
        // twelve teams leaves the second one empty.
        g->setColumnStretch(0, 1);
        g->setColumnMinimumWidth(2, 6);
        g->setColumnStretch(3, 1);
        // Row 13 lies below the last team row and takes the spare height, so the team rows stay
        // close together at the top.
        g->setRowStretch(13, 1);
    }

    // Arrangement: the rules, the lists and folders, the teams; the extra-match switch below
    // the first two.
    auto* rules = new QVBoxLayout;
    rules->addWidget(m_pointsBox);
    rules->addWidget(m_placesBox);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(m_playtimeLabel);
        h->addWidget(m_playtime);
        h->addWidget(m_minutesLabel);
        h->addStretch();
        rules->addLayout(h);
    }
    rules->addStretch();

    auto* lists = new QVBoxLayout;
    lists->setSpacing(3);
    lists->addWidget(m_notPlayedLabel);
    lists->addWidget(m_notPlayed);
    lists->addWidget(m_leagueTypeLabel);
    lists->addWidget(m_leagueType);
    lists->addWidget(m_scheduleBox);
    lists->addWidget(m_photoBox);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(m_inputLabel);
        h->addWidget(m_inputResults);
        h->addStretch();
        lists->addLayout(h);
    }
    lists->addStretch();

    auto* top = new QGridLayout(this);
    top->addLayout(rules, 0, 0);
    top->addLayout(lists, 0, 1);
    top->addWidget(m_extraMatches, 1, 0, 1, 2);
    top->addWidget(m_teamsBox, 0, 2, 2, 1);
    // The teams get the room the rules and lists leave, for long team names.
    top->setColumnStretch(2, 1);
}

void LeagueSettingsPage::setTexts()
{
    // Hides QObject::tr inside this method, so the captions come from the program's own
    // translations.
    const auto tr = [this](const char* key) { return translate(m_db, QString::fromLatin1(key)); };
    m_fixed->setText(tr("Fixed points"));
    m_perGoal->setText(tr("Point per goal"));
    m_pointsBox->setTitle(tr("Points per match"));
    m_winLabel->setText(tr("Win"));
    m_drawLabel->setText(tr("Draw"));
    m_lossLabel->setText(tr("Loss"));
    m_placesBox->setTitle(tr("Promotion/relegation"));
    for (int k = 0; k < 4; ++k)
        m_placeLabels[k]->setText(tr(kPlaceCaptions[k]));
    for (int c = 0; c < 2; ++c) {
        m_myTeamsHeads[c]->setText(tr("My teams"));
        m_correctionHeads[c]->setText(tr("Penalty/bonus points"));
    }
    m_teamsLabel->setText(tr("Nr of teams"));
    m_scheduleBox->setTitle(tr("Match schedule"));
    m_use->setText(tr("Use"));
    m_photoBox->setTitle(tr("Photofolder players"));
    m_chooseFolder->setToolTip(tr("Choose a folder"));
    m_defaultFolder->setToolTip(tr("Default folder"));
    m_leagueTypeLabel->setText(tr("League type"));
    m_notPlayedLabel->setText(tr("Results not played"));
    m_inputLabel->setText(tr("Input results:"));
    m_playtimeLabel->setText(tr("Playtime"));
    m_minutesLabel->setText(tr("minutes"));
    m_extraMatches->setText(tr("Include extra matches in statistics (current league)"));

    // The earlier state is put back afterwards instead of false, so a load that is already under
    // way stays guarded.
    const bool was = m_loading;
    m_loading = true;
    m_notPlayed->clear();
    for (const char* item : kNotPlayedItems)
        m_notPlayed->addItem(tr(item));
    // Adding to an empty list selects its first item. Clearing the choice keeps "Empty" from
    // looking like the league's stored setting.
    m_notPlayed->setCurrentIndex(-1);
    m_leagueType->clear();
    for (const char* item : kLeagueTypeItems)
        m_leagueType->addItem(tr(item));
    m_leagueType->setCurrentIndex(-1);
    m_loading = was;
    // This text depends on both the language and the league row, so it is made again here.
    showInputResults();
}

void LeagueSettingsPage::refill()
{
    paintSisterTabs(m_db, this);
    // Set before the first setValue. A stored value outside a spinner's range is shown at the
    // nearest limit, for instance a playing time of 0 as 5; without the guard, merely opening the
    // page would write that limit back.
    m_loading = true;
    const int n = leaguesettings::teamCount(m_db);

    // Team rows.
    for (int i = 0; i < 24; ++i) {
        // With 11 teams, rows 12 to 24 are hidden and keep their old contents, which are not read
        // from the table.
        const bool shown = i < n;
        if (shown) {
            const dbf::Row r = m_db.sfile().row(i + 1);
            m_myTeam[i]->setText(r.str(QStringLiteral("Team")).trimmed());
            m_myTeam[i]->setChecked(r.integer(QStringLiteral("myteam")) == 1);
            m_correction[i]->setValue(r.integer(QStringLiteral("mindering")));
        }
        m_myTeam[i]->setVisible(shown);
        m_correction[i]->setVisible(shown);
    }
    m_correctionHeads[1]->setVisible(n > 12);
    m_myTeamsHeads[1]->setVisible(n > 12);

    // Without a league row the team rows are already up to date and the other controls keep what
    // they showed. The guard must be lifted on this way out as well, or later edits would not be
    // stored.
    if (!m_db.goLeagueRow(m_db.currentLeagueId())) {
        m_loading = false;
        return;
    }
    dbf::Table& init = m_db.initfile();
    showInputResults();
    // `init` reads whichever record is current. Helpers called in between use the same table, so
    // the league row is looked up again after them.
    m_db.goLeagueRow(m_db.currentLeagueId());

    const int mode = init.integer(QStringLiteral("punten"));
    // There is no button for a value other than 1 or 2, and then neither mode is shown as chosen.
    if (QAbstractButton* b = m_pointsMode->button(mode)) {
        b->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be cleared. Without lifting this for
        // a moment, the mode of the league shown before would stay checked.
        m_pointsMode->setExclusive(false);
        m_fixed->setChecked(false);
        m_perGoal->setChecked(false);
        m_pointsMode->setExclusive(true);
    }
    m_win->setValue(init.integer(QStringLiteral("puntwin")));
    m_draw->setValue(init.integer(QStringLiteral("puntgel")));
    m_loss->setValue(init.integer(QStringLiteral("puntver")));
    for (int k = 0; k < 4; ++k)
        m_places[k]->setValue(init.integer(f(kPlaceFields[k])));
    m_playtime->setValue(init.integer(QStringLiteral("speeltijd")));
    m_extraMatches->setChecked(init.integer(QStringLiteral("inclextmat")) == 1);
    m_use->setChecked(init.integer(QStringLiteral("schema")) == 1);
    m_use->setEnabled(true);
    showPhotoFolder();

    m_db.goLeagueRow(m_db.currentLeagueId());
    // Done before fillSchedules, so the list can select the new number: a league of 11 teams gets
    // 12. It calls store directly because storeField does nothing while m_loading is set.
    if (init.integer(QStringLiteral("schemanr")) == 0)
        leaguesettings::store(m_db, QStringLiteral("schemanr"), leaguesettings::defaultScheduleNumber(n));

    m_db.goLeagueRow(m_db.currentLeagueId());
    const int textschema = init.integer(QStringLiteral("textschema"));
    // Stored 3 selects index 2, "Date". A value outside 1 to 5, such as 0 for a field never set,
    // leaves the list without a choice.
    m_notPlayed->setCurrentIndex(textschema >= 1 && textschema <= 5 ? textschema - 1 : -1);
    const int halfdubbel = init.integer(QStringLiteral("halfdubbel"));
    m_leagueType->setCurrentIndex(halfdubbel >= 1 && halfdubbel <= 4 ? halfdubbel - 1 : -1);

    fillSchedules();
    m_loading = false;
}

void LeagueSettingsPage::fillSchedules()
{
    m_schedules->clear();
    for (const leaguesettings::ScheduleItem& item :
         leaguesettings::scheduleItems(m_db, leaguesettings::teamCount(m_db)))
        m_schedules->addItem(item.text, item.nSchema);
    selectStoredSchedule();
}

void LeagueSettingsPage::selectStoredSchedule()
{
    const bool was = m_loading;
    m_loading = true;
    const int nr = m_db.goLeagueRow(m_db.currentLeagueId()) ? m_db.initfile().integer(QStringLiteral("schemanr")) : 0;
    // findData gives -1 when the stored number is not in the list, for instance because that
    // schedule has too few slots for the league. The list then shows no choice.
    m_schedules->setCurrentIndex(m_schedules->findData(nr));
    m_loading = was;
}

// The guard sits here, so the handlers that call this need no test of their own.
void LeagueSettingsPage::storeField(const QString& field, int value)
{
    if (!m_loading)
        leaguesettings::store(m_db, field, value);
}

void LeagueSettingsPage::useClicked(bool checked)
{
    if (m_loading)
        return;
    const bool done = checked ? leaguesettings::turnScheduleOn(m_db) : leaguesettings::turnScheduleOff(m_db);
    // The box has already changed by the time of the click, so after a No or a failed store it is
    // turned back to its former state.
    if (!done) {
        const QSignalBlocker block(m_use);
        m_use->setChecked(!checked);
    }
    // Applying a schedule may raise the stored schedule number.
    selectStoredSchedule();
}

void LeagueSettingsPage::scheduleActivated(int index)
{
    if (m_loading || index < 0)
        return;
    // The result is not needed: the list already shows the new choice, and the selection that
    // follows returns it to the stored number if the change was refused.
    leaguesettings::chooseSchedule(m_db, m_schedules->itemData(index).toInt());
    selectStoredSchedule();
}

void LeagueSettingsPage::showInputResults()
{
    int mode = 0;
    // setTexts runs this from the constructor too, so the table is tested for being open before
    // the row is looked up. Without a row the mode stays 0 and the text is cleared.
    if (m_db.isOpen(QStringLiteral("initfile")) && m_db.goLeagueRow(m_db.currentLeagueId()))
        mode = m_db.initfile().integer(QStringLiteral("uitslagen"));
    if (mode == 1)
        m_inputResults->setText(translate(m_db, QStringLiteral("Normal (0-200)")));
    else if (mode == 2)
        m_inputResults->setText(translate(m_db, QStringLiteral("Half points (0-9)")));
    else
        m_inputResults->clear();
}

void LeagueSettingsPage::showPhotoFolder()
{
    const QString shown = leaguesettings::shownPhotoFolder(m_db);
    m_photoFolder->setText(shown);
    m_photoFolder->setToolTip(shown);
    // A path too long for the field shows its beginning instead of its end; the tool tip has the
    // whole path.
    m_photoFolder->setCursorPosition(0);
    m_photoFolder->setMinimumWidth(120);
}

void LeagueSettingsPage::chooseFolder()
{
    // After a cancelled or refused choice the stored folder is unchanged, so the field is left as
    // it is.
    if (leaguesettings::choosePhotoFolder(m_db) == leaguesettings::FolderResult::Stored)
        showPhotoFolder();
}

void LeagueSettingsPage::defaultFolder()
{
    if (leaguesettings::defaultPhotoFolder(m_db) == leaguesettings::FolderResult::Stored)
        showPhotoFolder();
}
