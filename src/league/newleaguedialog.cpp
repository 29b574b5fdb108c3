/*
 * Runs the modal window in which a new league is put together, passing what is typed to a
 * NewLeague object that holds the data and makes the checks. Adding, deleting and taking over
 * change that object first, after which refreshList redraws the list, the count and the OK button
 * from it. The league name and the two option groups travel the other way: they stay in the
 * widgets until confirm copies them into the state. The window closes as accepted only when the
 * state reports that the league was created.
 */
#include "newleaguedialog.h"

#include "base/translate.h"
#include "common/basedialog.h"
#include "data/database.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NewLeagueDialog::NewLeagueDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
    , m_state(db)
{
    const auto tr = [&](const char* key) { return translate(db, QString::fromLatin1(key)); };
    setWindowTitle(tr("New league"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);

    auto* leagueLabel = new QLabel(tr("League"));
    setSettingsBackground(db, leagueLabel, QStringLiteral("graphback1"));

    m_league = new QLineEdit;
    m_league->setMaxLength(60);
    m_team = new QLineEdit;
    m_team->setMaxLength(30);
    m_short = new QLineEdit;
    m_short->setMaxLength(3);
    m_short->setFixedWidth(60);
    m_add = new QPushButton(QStringLiteral("+"));
    m_add->setToolTip(tr("Add"));
    m_list = new QListWidget;
    m_list->setToolTip(tr("Delete with rightmousebutton"));
    // A context menu asked for by mouse arrives at the viewport, one asked for by keyboard at the
    // list itself, so both are filtered.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // A fixed-width font keeps the team names in one column behind the short names, which are
    // padded to 3 characters.
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    m_list->setFont(mono);
    m_count = new QLabel(QStringLiteral("0"));
    m_order = new QCheckBox(tr("Order by short name"));
    m_order->setChecked(true);

    auto* resultGroup = new QGroupBox(tr("Input results"));
    m_normal = new QRadioButton(tr("Normal (0-200)"));
    m_half = new QRadioButton(tr("Half points (0-9)"));
    m_normal->setChecked(true);
    auto* rg = new QVBoxLayout(resultGroup);
    rg->addWidget(m_normal);
    rg->addWidget(m_half);

    auto* scheduleGroup = new QGroupBox(tr("Match schedule"));
    m_on = new QRadioButton(tr("On"));
    m_off = new QRadioButton(tr("Off"));
    m_on->setChecked(true);
    auto* sg = new QVBoxLayout(scheduleGroup);
    sg->addWidget(m_on);
    sg->addWidget(m_off);

    m_takeOver = new QPushButton(tr("Take over"));
    m_takeOver->setToolTip(tr("Take over name and teams from current league"));
    // Read once, here: the button does not follow a league that is opened or closed later.
    m_takeOver->setEnabled(m_state.canTakeOver());
    m_ok = new QPushButton(tr("OK"));
    m_ok->setToolTip(tr("OK"));
    m_ok->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(leagueLabel, 0, 0);
    grid->addWidget(m_league, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Team")), 1, 0);
    grid->addWidget(m_team, 1, 1);
    grid->addWidget(new QLabel(tr("Short name")), 1, 2);
    grid->addWidget(m_short, 1, 3);
    grid->addWidget(m_add, 1, 4);
    grid->addWidget(m_list, 2, 0, 4, 2);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Number")));
    countRow->addWidget(m_count);
    countRow->addStretch();
    grid->addLayout(countRow, 2, 2, 1, 3);
    grid->addWidget(m_order, 3, 2, 1, 3);
    grid->addWidget(resultGroup, 4, 2, 1, 3);
    grid->addWidget(scheduleGroup, 5, 2, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_takeOver);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    grid->addLayout(buttons, 6, 0, 1, 5);

    // This also fires on changes made by code and overwrites a short name entered by hand, so a
    // different short name has to be typed after the team name.
    connect(m_team, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_short->setText(NewLeague::proposedShortName(t)); });
    connect(m_add, &QPushButton::clicked, this, &NewLeagueDialog::addTeam);
    connect(m_team, &QLineEdit::returnPressed, this, &NewLeagueDialog::addTeam);
    connect(m_short, &QLineEdit::returnPressed, this, &NewLeagueDialog::addTeam);
    connect(m_order, &QCheckBox::toggled, this, [this](bool on) {
        m_state.orderByShortName = on;
        refreshList();
    });
    connect(m_takeOver, &QPushButton::clicked, this, &NewLeagueDialog::takeOver);
    connect(m_ok, &QPushButton::clicked, this, &NewLeagueDialog::confirm);
    // Buttons in a QDialog are auto-default, so Enter in a team box would press one of them
    // besides firing returnPressed. Switching this off leaves Enter to addTeam alone.
    m_add->setAutoDefault(false);
    m_ok->setAutoDefault(false);
    m_takeOver->setAutoDefault(false);
    resize(520, 380);
}

// Rebuilds the display from the state, which makes the row numbers of the widget equal to the
// positions in shownEntries; deleteShownEntry relies on that. The database's team count follows
// the list too, so it changes while the dialog is still open.
void NewLeagueDialog::refreshList()
{
    m_list->clear();
    for (const NewLeague::Entry& e : m_state.shownEntries())
        m_list->addItem(e.text());
    m_count->setText(QString::number(m_state.count()));
    m_db.nAantalTeams = m_state.count();
    m_ok->setEnabled(m_state.canConfirm());
}

// Only an added team empties the boxes; after Ignored or Refused the text stays so that it can be
// corrected.
void NewLeagueDialog::addTeam()
{
    const auto r = m_state.addTeam(m_team->text(), m_short->text());
    if (r == NewLeague::AddResult::Added) {
        // Clearing the team box triggers the short-name proposal, so the short name is cleared
        // after it.
        m_team->clear();
        m_short->clear();
        refreshList();
    }
    m_team->setFocus();
}

void NewLeagueDialog::deleteShownEntry(int row)
{
    if (m_state.deleteShown(row))
        refreshList();
    m_team->setFocus();
}

// The name and teams come from the state, while the result and schedule buttons keep their present
// choice.
void NewLeagueDialog::takeOver()
{
    m_state.takeOver();
    m_league->setText(m_state.ccnaam);
    m_team->clear();
    m_short->clear();
    refreshList();
}

void NewLeagueDialog::confirm()
{
    m_state.ccnaam = m_league->text();
    // The two buttons share a group box and exclude each other, so reading one is enough.
    m_state.resultMode = m_half->isChecked() ? 2 : 1;
    m_state.scheduleOn = m_on->isChecked();
    if (m_state.confirm())
        accept();
}

bool NewLeagueDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && (watched == m_list || watched == m_list->viewport())) {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        // itemAt expects viewport coordinates, while the event may have been sent to the list;
        // going through the global position fits both cases.
        QListWidgetItem* item = m_list->itemAt(m_list->viewport()->mapFromGlobal(ce->globalPos()));
        if (item)
            m_list->setCurrentItem(item);
        // With no entry under that position the current row stays in force, as with the menu key;
        // -1 means there is none and nothing is asked.
        if (m_list->currentRow() >= 0)
            deleteShownEntry(m_list->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool nieuw(Database& db, QWidget* parent)
{
    NewLeagueDialog dlg(db, parent);
    return dlg.exec() == QDialog::Accepted && db.newcomp;
}
