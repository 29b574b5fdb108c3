/*
 * Shows the names of the current league and its teams in edit boxes and passes the edited set to
 * `teamnames::store`, which does the checking and writing. The constructor fills the boxes from
 * `teamnames::current`, and `confirm` collects them in the same order, so box i belongs to team
 * record i + 1 both ways.
 */
#include "teamnamesdialog.h"

#include "base/translate.h"
#include "data/database.h"
#include "league/teamnames.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TeamNamesDialog::TeamNamesDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, "Edit teamnames"));
    const teamnames::Names names = teamnames::current(db);
    m_count = int(names.teams.size());

    auto* leagueLabel = new QLabel(translate(db, "League"));
    setSettingsBackground(db, leagueLabel, QStringLiteral("graphback1"));
    m_league = new QLineEdit(names.league);
    m_league->setMaxLength(60);
    auto* top = new QFrame;
    top->setFrameShape(QFrame::StyledPanel);
    setSettingsBackground(db, top, QStringLiteral("graphback1"));
    auto* topRow = new QHBoxLayout(top);
    topRow->addWidget(leagueLabel);
    topRow->addWidget(m_league, 1);

    // Two columns of twelve teams.
    auto* teamsFrame = new QFrame;
    teamsFrame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(teamsFrame);
    grid->setVerticalSpacing(2);
    // All 24 places are built whatever the size of the league; places past its last team are empty
    // and disabled.
    for (int i = 0; i < 24; ++i) {
        auto* name = new QLineEdit(names.teams.value(i));
        name->setMaxLength(30);
        auto* shortName = new QLineEdit(names.shorts.value(i));
        shortName->setMaxLength(3);
        shortName->setFixedWidth(48);
        name->setEnabled(i < m_count);
        shortName->setEnabled(i < m_count);
        const int row = i % 12;
        // Each half takes three grid columns: number, name, short name. Team 14 (i = 13) lands in
        // row 1 with its number in column 3.
        const int col = (i / 12) * 3;
        grid->addWidget(new QLabel(QString::number(i + 1)), row, col);
        grid->addWidget(name, row, col + 1);
        grid->addWidget(shortName, row, col + 2);
        m_teams.append(name);
        m_shorts.append(shortName);
    }

    m_players = new QCheckBox(translate(db, "Change teams of players also"));
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setToolTip(QStringLiteral("OK"));
    m_ok->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_players);
    bottom->addStretch();
    bottom->addWidget(m_ok);

    auto* v = new QVBoxLayout(this);
    v->addWidget(top);
    v->addWidget(teamsFrame);
    v->addLayout(bottom);
    connect(m_ok, &QPushButton::clicked, this, &TeamNamesDialog::confirm);
    resize(640, sizeHint().height());
}

void TeamNamesDialog::confirm()
{
    teamnames::Names names;
    names.league = m_league->text();
    // Stopping at `m_count` keeps the disabled boxes out; their empty text would make `store`
    // refuse the whole set.
    for (int i = 0; i < m_count; ++i) {
        names.teams.append(m_teams[i]->text());
        names.shorts.append(m_shorts[i]->text());
    }
    names.players = m_players->isChecked();
    // After a refusal, which `store` has already reported, the dialog stays open with the typed
    // names.
    if (teamnames::store(m_db, names))
        accept();
}

bool clubnamen(Database& db, QWidget* parent)
{
    TeamNamesDialog dlg(db, parent);
    return dlg.exec() == QDialog::Accepted;
}
