/*
 * Builds a league page of two halves, records with averages on the left and a chart with its
 * controls on the right, and keeps both in step with the database. activate() does the loading: it
 * sets the period bounds, lets grafiekinit() refill the team boxes and draw, then computes the
 * records. Choices that change the data end in drawSubject(), which collects the controls through
 * choices() and hands a fresh series table to the ChartView. Kind, series and depth only redraw
 * the table the chart already holds. m_state is the shared copy of the bounds: drawing reads it
 * and not the spin boxes, so it must be updated first.
 */
#include "leaguepage.h"

#include "common/picturebuttonwidget.h"
#include "base/translate.h"
#include "charts/chartpicture.h"
#include "charts/chartview.h"
#include "clubs/clubcolours.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace chartseries;

namespace {

// Top of a spin box's range when its bound has no upper limit of its own, which setBounds()
// recognises by an upper value of 0 or less.
constexpr int kNoUpperLimit = 99999;

QToolButton* chartButton(Database& db, QWidget* parent, const char* picture)
{
    QToolButton* b = pictureButton(db, parent, picture);
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// The widgets must exist before the rest runs: applyChartColours() and the kind and depth calls
// use m_chart, and retranslate() writes to labels and lists made by both build methods. No league
// data is read here; that waits for activate().
LeaguePage::LeaguePage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window), m_random(systemColours())
{
    setObjectName(QStringLiteral("league"));
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    auto* records = new QWidget(this);
    buildRecords(records);
    columns->addWidget(records, 0, Qt::AlignTop);
    auto* chartSide = new QWidget(this);
    buildChart(chartSide);
    columns->addWidget(chartSide, 1);

    // The chart's colours as the program-wide settings hold them when the window opens.
    applyChartColours();
    m_chart->setKind(5);
    m_chart->setDepth(kDepth);
    retranslate();
    showPeriodControls(false);
}

LeaguePage::~LeaguePage() = default;

// Each record takes one grid row with caption, list and number of entries. The texts stay empty
// until retranslate(), the lists until activate().
void LeaguePage::buildRecords(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int r = 0; r < leaguerecords::kRecords; ++r) {
        m_captions[size_t(r)] = new QLabel(parent);
        m_captions[size_t(r)]->setWordWrap(true);
        m_captions[size_t(r)]->setFixedWidth(150);
        m_lists[size_t(r)] = new QComboBox(parent);
        m_lists[size_t(r)]->setFixedWidth(230);
        m_lists[size_t(r)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_counts[size_t(r)] = new QLabel(QStringLiteral("0"), parent);
        m_counts[size_t(r)]->setFixedWidth(28);
        grid->addWidget(m_captions[size_t(r)], r, 0);
        grid->addWidget(m_lists[size_t(r)], r, 1);
        grid->addWidget(m_counts[size_t(r)], r, 2);
    }
    // The row after the last record stays empty as an 8 pixel gap, so the averages go to row + 1.
    const int row = leaguerecords::kRecords;
    m_averageCaption = new QLabel(parent);
    m_goalsCaption = new QLabel(parent);
    m_spectatorsCaption = new QLabel(parent);
    m_goals = new QLabel(parent);
    m_goals->setObjectName(QStringLiteral("goalsAverage"));
    m_spectators = new QLabel(parent);
    m_spectators->setObjectName(QStringLiteral("spectatorsAverage"));
    auto* averages = new QHBoxLayout;
    averages->setSpacing(6);
    averages->addWidget(m_goalsCaption);
    averages->addWidget(m_goals);
    averages->addSpacing(12);
    averages->addWidget(m_spectatorsCaption);
    averages->addWidget(m_spectators);
    averages->addStretch();
    m_averageCaption->setWordWrap(true);
    m_averageCaption->setFixedWidth(150);
    grid->addWidget(m_averageCaption, row + 1, 0);
    // Spans the list and count columns, so the averages don't widen the narrow count column.
    grid->addLayout(averages, row + 1, 1, 1, 2);
    grid->setRowMinimumHeight(row, 8);
}

// The boxes are connected through activated and clicked, which Qt emits for user actions only.
// Refilling them from code therefore draws nothing, and the refilling method has to call
// drawSubject() itself where a drawing is wanted.
void LeaguePage::buildChart(QWidget* parent)
{
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* teams = new QHBoxLayout;
    for (int i = 0; i < kSeries; ++i) {
        // The first series has no check box, so m_shown[0] gets no widget here and must not be
        // dereferenced; choices() reports that series as shown.
        if (i > 0) {
            m_shown[size_t(i)] = new QCheckBox(parent);
            m_shown[size_t(i)]->setChecked(true);
            connect(m_shown[size_t(i)], &QCheckBox::clicked, this, [this] { drawSubject(); });
            teams->addWidget(m_shown[size_t(i)]);
        }
        m_teams[size_t(i)] = new QComboBox(parent);
        m_teams[size_t(i)]->setMinimumWidth(90);
        m_teams[size_t(i)]->setMaxVisibleItems(25);
        connect(m_teams[size_t(i)], &QComboBox::activated, this, [this] { drawSubject(); });
        teams->addWidget(m_teams[size_t(i)], 1);
    }
    column->addLayout(teams);

    auto* choices = new QHBoxLayout;
    m_subject = new QComboBox(parent);
    m_subject->setMinimumWidth(120);
    m_subject->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // the longest subject shows whole
    connect(m_subject, &QComboBox::activated, this, [this] { subjectChosen(); });
    m_kind = new QComboBox(parent);
    m_kind->setMinimumWidth(100);
    connect(m_kind, &QComboBox::activated, this, [this] { kindChosen(); });
    m_row = new QComboBox(parent);
    m_row->addItems({QStringLiteral("Team 1"), QStringLiteral("Team 2"), QStringLiteral("Team 3")});
    m_row->setCurrentIndex(0);
    // Stays off until a one-series kind is selected; fillKinds() and kindChosen() switch it.
    m_row->setEnabled(false);
    connect(m_row, &QComboBox::activated, this, [this] { rowChosen(); });
    m_depth = new QCheckBox(QStringLiteral("3D"), parent);
    m_depth->setChecked(true);
    connect(m_depth, &QCheckBox::clicked, this, [this] { depthToggled(); });
    m_save = chartButton(m_db, parent, "disk2.bmp");
    m_browser = chartButton(m_db, parent, "page_world.bmp");
    m_upload = chartButton(m_db, parent, "upload16.bmp");
    connect(m_save, &QToolButton::clicked, this, [this] { save(); });
    connect(m_browser, &QToolButton::clicked, this, [this] { browserExample(); });
    connect(m_upload, &QToolButton::clicked, this, [this] { saveAndUpload(); });
    choices->addWidget(m_subject);
    choices->addWidget(m_kind);
    choices->addWidget(m_row);
    choices->addWidget(m_depth);
    choices->addStretch();
    choices->addWidget(m_save);
    choices->addWidget(m_browser);
    choices->addWidget(m_upload);
    column->addLayout(choices);

    m_periodRow = new QWidget(parent);
    auto* periods = new QHBoxLayout(m_periodRow);
    periods->setContentsMargins(0, 0, 0, 0);
    periods->setSpacing(2);
    m_minute = new QLabel(m_periodRow);
    periods->addWidget(m_minute);
    // A bound sits between two neighbouring periods, as in P1 [bound] P2 [bound] P3, so the loop
    // stops after the last label without making a spin box.
    for (int p = 0; p < kPeriods; ++p) {
        m_periodLabels[size_t(p)] = new QLabel(QStringLiteral("P%1").arg(p + 1), m_periodRow);
        periods->addWidget(m_periodLabels[size_t(p)]);
        if (p == kPeriods - 1)
            break;
        auto* spin = new QSpinBox(m_periodRow);
        spin->setRange(m_state.lower[size_t(p)], kNoUpperLimit);
        spin->setValue(m_state.value[size_t(p)]);
        // Without this, typing 45 would first report 4, and boundChanged() would adjust the bounds
        // and redraw on the unfinished number.
        spin->setKeyboardTracking(false);
        // Connected after the range and value are set: boundChanged() reads the whole of m_bounds,
        // which is still being filled at this point.
        connect(spin, &QSpinBox::valueChanged, this, [this] { boundChanged(); });
        m_bounds[size_t(p)] = spin;
        periods->addWidget(spin);
    }
    m_reset = chartButton(m_db, m_periodRow, "ongedaan.bmp");
    m_reset->setToolTip(QStringLiteral("Reset"));
    connect(m_reset, &QToolButton::clicked, this, [this] { resetBounds(); });
    periods->addWidget(m_reset);
    periods->addStretch();
    column->addWidget(m_periodRow);

    m_chart = new ChartView(parent);
    column->addWidget(m_chart, 1);
}

// A null source brings back the system colours, because drawSubject() dereferences m_random
// without a check. The new source is used from the next drawing on.
void LeaguePage::setColourSource(std::unique_ptr<ColourSource> source)
{
    m_random = source ? std::move(source) : systemColours();
}

// Refilling the lists emits no activated signal, so the chart keeps its old kind and drawing until
// drawSubject() runs again.
void LeaguePage::retranslate()
{
    for (int r = 0; r < leaguerecords::kRecords; ++r)
        m_captions[size_t(r)]->setText(translate(m_db, leaguerecords::caption(leaguerecords::Record(r))));
    m_averageCaption->setText(translate(m_db, QStringLiteral("Avarage per match")));
    m_goalsCaption->setText(translate(m_db, QStringLiteral("Goals")));
    m_spectatorsCaption->setText(translate(m_db, QStringLiteral("Spectators")));
    m_minute->setText(translate(m_db, QStringLiteral("Minute")));
    m_save->setToolTip(translate(m_db, QStringLiteral("Save")));
    m_browser->setToolTip(translate(m_db, QStringLiteral("Browser example")));
    m_upload->setToolTip(translate(m_db, QStringLiteral("Save and upload")));
    // The subject list anew, subject 1 chosen with its kinds; the chart follows later.
    m_subject->clear();
    for (int s = 1; s <= kSubjects; ++s)
        m_subject->addItem(translate(m_db, subjectText(s)));
    m_subject->setCurrentIndex(0);
    fillKinds(1, QString());
}

// Index and kind number differ, as each subject has its own set of kinds, so every item carries
// its kind as data for currentKind(). The kind to select is looked up by its translated text,
// which lets a choice carry over between subjects.
void LeaguePage::fillKinds(int subject, const QString& keepText)
{
    const std::vector<int> kinds = kindsOf(subject);
    const int kept = keptKind(kinds, keepText, [this](int k) { return translate(m_db, kindText(k)); });
    m_kind->clear();
    for (int k : kinds) {
        m_kind->addItem(translate(m_db, kindText(k)), k);
        if (k == kept)
            m_kind->setCurrentIndex(m_kind->count() - 1);
    }
    m_row->setEnabled(oneSeries(kept));
}

// Falls back to 5, the kind the constructor gives the chart, while the list has no selection.
int LeaguePage::currentKind() const
{
    return m_kind->currentIndex() >= 0 ? m_kind->currentData().toInt() : 5;
}

// Reads whatever row the competition table stands on, so the caller relies on an earlier
// goLeagueRow(). Gives an empty name when there is no current row.
QString LeaguePage::leagueName() const
{
    dbf::Table& list = m_db.competities();
    return list.eof() || list.recCount() == 0 ? QString() : list.str(QStringLiteral("cNaam"));
}

void LeaguePage::applyChartColours()
{
    // Without a program row the chart keeps the background it has.
    if (!m_db.goProgramRow())
        return;
    m_chart->setBackground(colourOf(m_db.initfile().integer(QStringLiteral("graphback1"))),
                           colourOf(m_db.initfile().integer(QStringLiteral("graphback2"))));
}

// Teams and subject are numbered from 1 here: list index 2 becomes team 3, and a box without a
// selection (index -1) becomes 0.
Choices LeaguePage::choices() const
{
    Choices c;
    c.subject = m_subject->currentIndex() + 1;
    for (int i = 0; i < kSeries; ++i)
        c.teams[size_t(i)] = m_teams[size_t(i)]->currentIndex() + 1;
    c.box3Enabled = m_teams[2]->isEnabled();
    c.shown = {true, m_shown[1]->isChecked(), m_shown[2]->isChecked()};
    c.bounds = m_state.value;
    return c;
}

void LeaguePage::showPeriodControls(bool shown)
{
    m_periodShown = shown;
    m_periodRow->setVisible(shown);
}

void LeaguePage::setBounds(const Bounds& b)
{
    // Stored before the widgets are touched, so the state holds the exact values given.
    m_state = b;
    for (size_t k = 0; k < kBounds; ++k) {
        QSpinBox* spin = m_bounds[k];
        // setRange() and setValue() would otherwise emit valueChanged and run boundChanged()
        // halfway through the loop, with some boxes still holding old values.
        const QSignalBlocker block(spin);
        const int upper = b.upper[k] > 0 ? b.upper[k] : kNoUpperLimit;
        // The range is widened to take in the value, since QSpinBox would clamp it and then
        // disagree with m_state. With an upper limit of 90 and a value of 105 the range ends at
        // 105.
        spin->setRange(std::min(b.lower[k], b.value[k]), std::max(upper, b.value[k]));
        spin->setValue(b.value[k]);
        spin->setEnabled(b.enabled[k]);
    }
}

Bounds LeaguePage::bounds() const
{
    return m_state;
}

// --- Activation ------------------------------------------------------------------------------

void LeaguePage::activate()
{
    applyChartColours();
    if (m_db.competities().count() == 0)
        return;
    // Held until the method returns, so it spans the refilling of the chart and the records.
    const PaintSuspension suspend(&m_window);
    const int id = m_db.currentLeagueId();
    m_db.goLeagueRow(id);
    // The bounds of the league's match length; their limits and states stay as they are.
    Bounds b = m_state;
    b.value = defaultBounds(m_db.initfile().eof() ? 0 : m_db.initfile().integer(QStringLiteral("speeltijd")));
    setBounds(b);
    // Comes after setBounds(), because it ends in drawSubject(), which takes the bounds from
    // m_state.
    grafiekinit();

    // The records cover the whole season.
    if (LeagueTablePage* table = m_window.leagueTablePage())
        if (QComboBox* total = table->filterList(LeagueTableKind::Total); total && total->count() > 0) {
            // Sets the filter back to its first entry without setting off the handlers connected
            // to that list.
            const QSignalBlocker block(total);
            total->setCurrentIndex(0);
        }
    const LeagueTableResult standings = maakcursor2(m_db, LeagueFilter::all());
    // Selects the league's row again after the standings were built, so that compute() starts from
    // it.
    m_db.goLeagueRow(id);
    const leaguerecords::Records rec = leaguerecords::compute(m_db, standings.rows);
    for (int r = 0; r < leaguerecords::kRecords; ++r) {
        QComboBox* list = m_lists[size_t(r)];
        const QStringList& entries = rec.lists[size_t(r)];
        list->clear();
        list->addItems(entries);
        // With no counted matches nothing is preselected, even if the list has entries.
        list->setCurrentIndex(rec.countedMatches > 0 && !entries.isEmpty() ? 0 : -1);
        list->setEnabled(!entries.isEmpty());
        m_counts[size_t(r)]->setText(QString::number(entries.size()));
        m_counts[size_t(r)]->setVisible(!entries.isEmpty());
    }
    m_goals->setText(rec.goalsAverage);
    m_spectators->setText(QString::number(rec.spectatorsAverage));
}

// Names and own-team flags are gathered in table order, one per row, so position k - 1 in both
// belongs to team number k.
void LeaguePage::grafiekinit()
{
    const int n = m_db.isOpen(tabledefs::kLeagueOpenName) ? m_db.sfile().recCount() : 0;
    std::vector<int> own;
    QStringList names;
    if (n > 0) {
        const dbf::Table& sfile = m_db.sfile();
        const int fTeam = sfile.fieldIndex(QStringLiteral("Team"));
        const int fMy = sfile.fieldIndex(QStringLiteral("myteam"));
        for (int k = 1; k <= n; ++k) {
            const dbf::Row r = sfile.row(k);
            names << (fTeam >= 0 ? r.str(fTeam) : QString());
            // A missing column gives an empty name or a 0 instead of skipping the row, which keeps
            // the numbering intact.
            own.push_back(fMy >= 0 ? r.integer(QStringLiteral("myteam")) : 0);
        }
    }
    const auto preset = defaultTeams(own);
    for (int i = 0; i < kSeries; ++i) {
        QComboBox* box = m_teams[size_t(i)];
        box->clear();
        box->addItems(names);
        // Presets count from 1 and combo boxes from 0; a preset of 0 would leave the box without a
        // selection.
        box->setCurrentIndex(preset[size_t(i)] - 1);
    }
    // A third team can be chosen only from three teams up; choices() passes this state on as
    // box3Enabled.
    m_teams[2]->setEnabled(n > 2);
    drawSubject();
}

void LeaguePage::drawSubject()
{
    // Without a league or its open table the chart is left as it stands.
    if (m_db.competities().count() == 0 || !m_db.isOpen(tabledefs::kLeagueOpenName))
        return;
    const PaintSuspension suspend(&m_window);
    const Choices c = choices();
    // The series' club colours, looked up for every box whether its series is shown or not.
    const clubcolours::Colours k =
        haalclubs(m_db, {m_teams[0]->currentText(), m_teams[1]->currentText(), m_teams[2]->currentText()});
    m_window.kleur1 = k[0];
    m_window.kleur2 = k[1];
    m_window.kleur3 = k[2];
    // Returns to the current league's row after the club lookup, before build() reads the
    // database.
    m_db.goLeagueRow(m_db.currentLeagueId());
    if (perPeriod(c.subject))
        m_teams[2]->setEnabled(m_db.nAantalTeams > 2);
    showPeriodControls(perPeriod(c.subject));
    // After a language switch the kind list was refilled for subject 1: the chart follows it now.
    if (m_chart->kind() != currentKind())
        m_chart->setKind(currentKind());
    // setDrawing() redraws the chart with the kind settled just above.
    m_chart->setDrawing(build(m_db, c, {m_window.kleur1, m_window.kleur2, m_window.kleur3}, *m_random));
}

// --- Handlers --------------------------------------------------------------------------------

void LeaguePage::subjectChosen()
{
    // Taken before fillKinds() clears the list, which would lose the text to match against the new
    // subject's kinds.
    const QString shown = m_kind->currentText();
    fillKinds(m_subject->currentIndex() + 1, shown);
    m_chart->setKind(currentKind());
    drawSubject();
}

void LeaguePage::kindChosen()
{
    // No new series table is built: the chart redraws the one it holds, so the colours already
    // drawn from m_random stay too.
    m_row->setEnabled(oneSeries(currentKind()));
    m_chart->setKind(currentKind());
}

void LeaguePage::rowChosen()
{
    m_chart->setRow(m_row->currentIndex() + 1);
}

void LeaguePage::depthToggled()
{
    // Depth 0 makes the chart drop its depth faces; ticking the box again restores kDepth.
    m_chart->setDepth(m_depth->isChecked() ? kDepth : 0);
}

void LeaguePage::spinnerz()
{
    // Works on a copy: the values in the boxes go in, the free function of the same name adjusts
    // them, and setBounds() writes the result to m_state and back to the boxes. The leading :: is
    // needed because this member hides that function.
    Bounds b = m_state;
    for (size_t k = 0; k < kBounds; ++k)
        b.value[k] = m_bounds[k]->value();
    ::spinnerz(b);
    setBounds(b);
}

void LeaguePage::boundChanged()
{
    // Must run before drawSubject(), which would otherwise draw with the bounds from before the
    // change.
    spinnerz();
    drawSubject();
}

void LeaguePage::resetBounds()
{
    // The match length is read from the league's row, so that row is selected first.
    m_db.goLeagueRow(m_db.currentLeagueId());
    Bounds b = m_state;
    b.value = defaultBounds(m_db.initfile().eof() ? 0 : m_db.initfile().integer(QStringLiteral("speeltijd")));
    // Unlike activate(), a reset also enables every bound again; the lower and upper limits stay.
    b.enabled.fill(true);
    setBounds(b);
    drawSubject();
}

void LeaguePage::save()
{
    // The subject goes along as its number from 1, and picture() finishes pending layout before it
    // grabs the chart.
    chartpicture::save(m_db, leagueName(), m_subject->currentIndex() + 1, m_chart->picture());
}

void LeaguePage::browserExample()
{
    chartpicture::browserExample(m_db, m_chart->picture());
}

void LeaguePage::saveAndUpload()
{
    chartpicture::saveAndUpload(m_db, leagueName(), m_subject->currentIndex() + 1, m_chart->picture());
}
