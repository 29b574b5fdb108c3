/*
 * Shows one round of one league in a fixed grid of match slots and hands each edit over at once,
 * without an OK step. Choosing a league runs start(), which makes that league current and then
 * calls vulform(); a new round number runs vulform() directly. vulform() loads the round into
 * m_shown and from there into the controls, while vuluitslagen() goes the other way, from the
 * controls into m_shown and on to roundresults. The flag m_filling keeps the two directions apart,
 * so that filling a control does not count as an edit. Closing the dialog makes the league of the
 * opening current again.
 */
#include "uitslagendialog.h"

#include "base/scoretext.h"
#include "base/translate.h"
#include "common/onderhouddialog.h"
#include "data/database.h"
#include "schedules/roundassignment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

UitslagenDialog::UitslagenDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    const auto tr = [&](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Results per round"));
    // Must be read before start() at the end of the constructor, which can make another league
    // current; done() returns to this record number.
    m_nOrigcom = db.competities().recNo();

    m_leagues = new QComboBox;
    m_leagues->setMinimumWidth(260);
    m_previous = new QToolButton;
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(tr("Previous league"));
    m_next = new QToolButton;
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(tr("Next league"));
    m_round = new QSpinBox;
    m_round->setRange(1, roundresults::kMinRounds);
    m_round->setValue(1);
    auto* roundCaption = new QLabel(tr("Round"));
    setSettingsBackground(db, roundCaption, QStringLiteral("graphback1"));
    auto* periodCaption = new QLabel(tr("Period"));
    setSettingsBackground(db, periodCaption, QStringLiteral("graphback1"));
    m_period = new QLabel(QStringLiteral("0"));
    m_heading = new QLabel(tr("Matches"));
    m_more = new QLabel;
    m_more->hide();
    m_notPlayed = new QToolButton;
    m_notPlayed->setText(tr("Not played"));
    const QString search = db.startDir + QStringLiteral("/images/zoek16.bmp");
    m_notPlayed->setIcon(QFile::exists(search) ? QIcon(search) : style()->standardIcon(QStyle::SP_ArrowForward));
    m_notPlayed->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_notPlayed->setToolTip(tr("Find next round with unplayed matches"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_previous);
    top->addWidget(m_leagues, 1);
    top->addWidget(m_next);
    auto* roundRow = new QHBoxLayout;
    roundRow->addWidget(roundCaption);
    roundRow->addWidget(m_round);
    roundRow->addWidget(periodCaption);
    roundRow->addWidget(m_period);
    roundRow->addStretch();
    roundRow->addWidget(m_notPlayed);

    auto* grid = new QGridLayout;
    grid->addWidget(m_heading, 0, 0, 1, 5);
    grid->addWidget(new QLabel(tr("Nr.")), 0, 6);
    grid->addWidget(new QLabel(tr("Particularity")), 0, 7, 1, 2);
    // k counts from 1 because it is also the grid row, row 0 being the captions. Slot k is
    // therefore kept at m_slots[k - 1], and the handlers that receive k subtract one again.
    for (int k = 1; k <= roundresults::kSlots; ++k) {
        SlotControls c;
        c.home = new QLabel;
        c.away = new QLabel;
        c.home->setMinimumWidth(150);
        c.away->setMinimumWidth(150);
        c.homeScore = new QDoubleSpinBox;
        c.awayScore = new QDoubleSpinBox;
        c.played = new QCheckBox;
        c.number = new QLineEdit;
        c.number->setMaxLength(8);
        c.number->setFixedWidth(80);
        c.particularity = new QLineEdit;
        c.particularity->setMaxLength(3);
        c.particularity->setFixedWidth(45);
        c.pick = new QToolButton;
        c.pick->setText(QStringLiteral("..."));
        c.pick->setToolTip(tr("Particularity"));
        grid->addWidget(c.home, k, 0);
        grid->addWidget(c.homeScore, k, 1);
        grid->addWidget(c.awayScore, k, 2);
        grid->addWidget(c.away, k, 3);
        grid->addWidget(c.played, k, 4);
        grid->addWidget(c.number, k, 6);
        grid->addWidget(c.particularity, k, 7);
        grid->addWidget(c.pick, k, 8);
        m_slots << c;
        // valueChanged is also emitted when the program sets a score, so scoreChanged() has to
        // test m_filling.
        connect(c.homeScore, &QDoubleSpinBox::valueChanged, this, [this, k] { scoreChanged(k); });
        connect(c.awayScore, &QDoubleSpinBox::valueChanged, this, [this, k] { scoreChanged(k); });
        // clicked and textEdited come from the user only, not from setChecked() or setText(), so
        // filling the form does not set these three off.
        connect(c.played, &QCheckBox::clicked, this, [this] { vuluitslagen(); });
        connect(c.number, &QLineEdit::textEdited, this, [this] { vuluitslagen(); });
        connect(c.particularity, &QLineEdit::textEdited, this, [this] { vuluitslagen(); });
        connect(c.pick, &QToolButton::clicked, this, [this, k] { pickParticularity(k); });
    }
    grid->setColumnStretch(5, 1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(roundRow);
    main->addLayout(grid);
    main->addWidget(m_more);
    main->addStretch();

    m_list = roundresults::leagues(db);
    // Stays 0 when the remembered record is not in the list, so the dialog then opens on the first
    // league.
    int selected = 0;
    for (int i = 0; i < m_list.size(); ++i) {
        m_leagues->addItem(m_list[i].name);
        if (m_list[i].recNo == m_nOrigcom)
            selected = i;
    }
    // Connected after the names are added, because the first addItem() on an empty box already
    // changes the current index and would run start() too early.
    connect(m_leagues, &QComboBox::currentIndexChanged, this, &UitslagenDialog::start);
    connect(m_previous, &QToolButton::clicked, this, [this] { m_leagues->setCurrentIndex(m_leagues->currentIndex() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { m_leagues->setCurrentIndex(m_leagues->currentIndex() + 1); });
    connect(m_round, &QSpinBox::valueChanged, this, [this] { vulform(); });
    connect(m_notPlayed, &QToolButton::clicked, this, &UitslagenDialog::notPlayed);
    // The signal is held back so that start() runs once, through the call below. That call is
    // needed in any case: choosing index 0 when it is already current emits nothing.
    m_leagues->blockSignals(true);
    m_leagues->setCurrentIndex(selected);
    m_leagues->blockSignals(false);
    start(selected);
}

UitslagenDialog::~UitslagenDialog() = default;

// Makes the league at this list index current and fills the form with the same round number as
// before. An index outside the list only sets the arrow buttons.
void UitslagenDialog::start(int index)
{
    // The arrow buttons step the index by one without a check of their own, so disabling them at
    // both ends is what keeps the index in the list. With an empty list both are off.
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index >= 0 && index < m_leagues->count() - 1);
    if (index < 0 || index >= m_list.size())
        return;
    // The league of the chosen name: the first row of that name.
    int rec = m_list[index].recNo;
    for (const roundresults::League& l : std::as_const(m_list))
        if (l.name == m_list[index].name) {
            rec = l.recNo;
            break;
        }
    roundresults::showLeague(m_db, rec);
    const int top = roundresults::maxRound(m_db);
    m_round->blockSignals(true);
    // The maximum does not drop below the round on show, since the spinner would otherwise clamp
    // its value. With round 30 on show and a league of 22 rounds the maximum becomes 30, and the
    // round stays 30.
    m_round->setMaximum(qMax(top, m_round->value()));
    m_round->blockSignals(false);
    vulform();
}

// Loads the chosen round into m_shown and copies it to the controls, replacing whatever they held.
void UitslagenDialog::vulform()
{
    // Raised until the last control is set. Changing a score box's decimals, range or value can
    // emit valueChanged, and without the flag that would tick the match as played and write back a
    // half-filled round.
    m_filling = true;
    m_shown = roundresults::vulform(m_db, m_round->value());
    const bool half = scoretext::halfPoints(m_shown.uitslagen);
    for (int k = 0; k < roundresults::kSlots; ++k) {
        const roundresults::Slot& s = m_shown.games[k];
        SlotControls& c = m_slots[k];
        // Decimals and range come before the values further down, because setValue() rounds and
        // clamps to the limits in force. A score of 2.5 would lose its half under the zero
        // decimals of the league shown before.
        for (QDoubleSpinBox* spin : {c.homeScore, c.awayScore}) {
            spin->setDecimals(half ? 1 : 0);
            spin->setSingleStep(scoretext::step(m_shown.uitslagen));
            spin->setRange(0, scoretext::maximum(m_shown.uitslagen));
        }
        c.home->setText(s.home);
        c.away->setText(s.away);
        // One copy of the font serves both labels, and bold is set either way, so a slot does not
        // keep the bold of an earlier round.
        QFont f = c.home->font();
        f.setBold(s.homeBold);
        c.home->setFont(f);
        f.setBold(s.awayBold);
        c.away->setFont(f);
        c.homeScore->setValue(s.homeScore);
        c.awayScore->setValue(s.awayScore);
        c.played->setChecked(s.played);
        c.number->setText(s.wnummer);
        c.particularity->setText(s.bijzonder);
        for (QWidget* w : {static_cast<QWidget*>(c.home), static_cast<QWidget*>(c.away),
                           static_cast<QWidget*>(c.homeScore), static_cast<QWidget*>(c.awayScore),
                           static_cast<QWidget*>(c.played), static_cast<QWidget*>(c.number),
                           static_cast<QWidget*>(c.particularity), static_cast<QWidget*>(c.pick)}) {
            // Enabled and visible are separate: a slot can stay on show without a match, and is
            // then greyed out.
            w->setEnabled(s.hasMatch());
            w->setVisible(s.visible);
        }
    }
    m_period->setText(m_shown.period);
    m_heading->setText(m_shown.heading);
    m_more->setVisible(m_shown.more > 0);
    if (m_shown.more > 0)
        m_more->setText(translate(m_db, "Further matches of this round are not shown:") + QLatin1Char(' ')
                        + QString::number(m_shown.more));
    m_filling = false;
}

// Copies all slots, not just the edited one, into m_shown and passes the whole round on. What is
// not copied here, such as the team names, keeps the values vulform() loaded.
void UitslagenDialog::vuluitslagen()
{
    if (m_filling)
        return;
    for (int k = 0; k < roundresults::kSlots; ++k) {
        roundresults::Slot& s = m_shown.games[k];
        const SlotControls& c = m_slots[k];
        s.homeScore = c.homeScore->value();
        s.awayScore = c.awayScore->value();
        s.played = c.played->isChecked();
        s.wnummer = c.number->text();
        s.bijzonder = c.particularity->text();
    }
    roundresults::vuluitslagen(m_db, m_shown);
}

// A score changed by the user marks the match as played, also when it is changed back to 0.
void UitslagenDialog::scoreChanged(int k)
{
    if (m_filling)
        return;
    // setChecked() does not emit clicked, so the call below is the one that stores both the score
    // and the tick.
    m_slots[k - 1].played->setChecked(true);
    vuluitslagen();
}

// Lets the user pick a code for slot k, through the picker when one is set and the onderhoud list
// otherwise. roundresults gets the old text and the pick, and its answer is what the box shows.
void UitslagenDialog::pickParticularity(int k)
{
    QLineEdit* box = m_slots[k - 1].particularity;
    const QString picked = picker ? picker(box->text()) : onderhoud(m_db, 3, box->text(), this);
    box->setText(roundresults::pickParticularity(m_db, box->text(), picked));
    // setText() does not emit textEdited, so the change has to be stored explicitly.
    vuluitslagen();
}

void UitslagenDialog::notPlayed()
{
    const int round = roundresults::nextUnplayed(m_db, m_round->value());
    // Setting the spinner is what loads the round, through valueChanged. When the number stays the
    // same, nothing is emitted and the form is left as it is.
    m_round->setValue(qMin(round, m_round->maximum()));
}

// accept() and reject() both end here, so the league is restored whichever way the dialog closes.
void UitslagenDialog::done(int r)
{
    // The league that was current when the dialog opened is current again.
    dbf::Table& list = m_db.competities();
    // A number outside 1 to recCount() names no row, and the current league is then left alone.
    if (m_nOrigcom >= 1 && m_nOrigcom <= list.recCount())
        roundresults::showLeague(m_db, m_nOrigcom);
    BaseDialog::done(r);
}

// Runs the dialog modally. When turnOnSchedule() returns false no dialog is built, so the current
// league does not change.
void uitslagen(Database& db, QWidget* parent)
{
    if (!roundassignment::turnOnSchedule(db))
        return;
    UitslagenDialog dlg(db, parent);
    dlg.exec();
}
