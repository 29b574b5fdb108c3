/*
 * Builds the two dialogs that let the user pick a place in the current league and hands the team
 * number to `teamchange`, which does the work. Both lists are filled from the open team table in
 * record order, so a list position plus one is the team number. The outcome decides whether a
 * dialog stays open, and `nieuwteam` and `teamweg` turn its result into the bool their callers
 * get.
 */
#include "teamdialog.h"

#include "base/translate.h"
#include "common/icons.h"
#include "data/database.h"
#include "league/newleague.h"
#include "league/teamchange.h"
#include "platform/os.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList teamNames(Database& db)
{
    QStringList names;
    dbf::Table& sfile = db.sfile();
    if (!sfile.hasField(QStringLiteral("Team")))
        return names;
    // Records count from 1 and none is skipped, not even one with a blank name, because the
    // dialogs derive the team number from the position in this list.
    for (int rec = 1; rec <= sfile.recCount(); ++rec)
        names.append(sfile.row(rec).str(QStringLiteral("Team")).trimmed());
    return names;
}

}  // namespace

AddTeamDialog::AddTeamDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    const auto tr = [&](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Add team"));
    auto* newLabel = new QLabel(QLatin1Char(' ') + tr("New team"));
    auto* insertLabel = new QLabel(QLatin1Char(' ') + tr("Insert (before)"));
    setSettingsBackground(db, newLabel, QStringLiteral("graphback1"));
    setSettingsBackground(db, insertLabel, QStringLiteral("graphback1"));
    m_name = new QLineEdit;
    m_name->setMaxLength(30);
    m_short = new QLineEdit;
    m_short->setMaxLength(3);
    m_short->setFixedWidth(60);
    m_position = new QComboBox;
    m_position->addItems(teamNames(db));
    m_position->addItem(tr("As last team"));
    // The extra entry behind the teams is preselected, so a team is appended unless the user picks
    // a place.
    m_position->setCurrentIndex(m_position->count() - 1);
    m_position->setMaxVisibleItems(25);
    m_add = new QPushButton(addIcon(), QString());
    m_add->setToolTip(tr("Add"));
    m_add->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(newLabel, 0, 0, 1, 2);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_short, 1, 1);
    grid->addWidget(insertLabel, 2, 0, 1, 2);
    grid->addWidget(m_position, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Each change of the name replaces the short name with a new proposal, including one typed by
    // hand; a short name edited after the name stays.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_short->setText(NewLeague::proposedShortName(t)); });
    connect(m_add, &QPushButton::clicked, this, &AddTeamDialog::add);
    m_name->setFocus();
    resize(360, sizeHint().height());
}

void AddTeamDialog::add()
{
    // Place p (1-based) inserts before team p; "As last team" after the last one.
    const int k = m_position->currentIndex() + 1;
    // With 18 teams, "As last team" has index 18 and gives k = 19, the team count after the
    // change; the first team in the list gives k = 1.
    const auto outcome = teamchange::addTeam(m_db, m_name->text(), m_short->text(), k);
    if (outcome == teamchange::Outcome::Done)
        accept();
    else if (outcome == teamchange::Outcome::Failed)
        reject();
}

DeleteTeamDialog::DeleteTeamDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    const auto tr = [&](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Delete team"));
    m_team = new QComboBox;
    m_team->addItems(teamNames(db));
    m_team->setMaxVisibleItems(24);
    m_team->setCurrentIndex(0);
    const QString picture = os::programImage(QStringLiteral("verwijder16.bmp"));
    // Without the picture file the button shows its caption instead, so it is not left blank.
    m_delete = new QPushButton(picture.isEmpty() ? QIcon() : QIcon(picture), picture.isEmpty() ? tr("Delete") : QString());
    m_delete->setToolTip(tr("Delete"));
    m_delete->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_team, 1);
    row->addWidget(m_delete);
    connect(m_delete, &QPushButton::clicked, this, &DeleteTeamDialog::remove);
    resize(360, sizeHint().height());
}

void DeleteTeamDialog::remove()
{
    const auto outcome = teamchange::deleteTeam(m_db, m_team->currentIndex() + 1);
    if (outcome == teamchange::Outcome::Done)
        accept();
    else if (outcome == teamchange::Outcome::Failed)
        reject();
}

bool nieuwteam(Database& db, QWidget* parent)
{
    AddTeamDialog dlg(db, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool teamweg(Database& db, QWidget* parent)
{
    DeleteTeamDialog dlg(db, parent);
    return dlg.exec() == QDialog::Accepted;
}
