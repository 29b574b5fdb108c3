/*
 * Shows the extra matches of one league and passes the user's actions on to the functions in
 * `extra`, which do the reading and writing. The current row of the list decides which record the
 * kind box, the delete action and the signals refer to. After a change the list is reloaded and
 * the earlier choice restored by record number, because row positions can shift. The information
 * text is kept apart from the list: it remembers its own league and its last stored contents, so
 * that it can be saved after the panel has moved on to another league.
 */
#include "extramatchwidget.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/results/extramatches.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultsmatrix.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kExtra = QStringLiteral("extra");
const QString kPressed = QStringLiteral("QToolButton:checked { background: rgb(230,230,230); border: 1px inset grey; }");
}  // namespace

// Builds the controls and connects them; the widgets are children of this panel, so Qt deletes
// them with it. The list stays empty until `setLeague` gives the model its table and columns.
ExtraMatchWidget::ExtraMatchWidget(Database& db, MainWindow& window, QWidget* parent)
    : QFrame(parent), m_db(db), m_window(window)
{
    setObjectName(QStringLiteral("extrapanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    column->addWidget(m_title);

    m_model = new TableModel(this);
    m_list = new QTableView(this);
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(18);
    m_list->horizontalHeader()->hide();
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
    column->addWidget(m_list, 1);
    // Covers a change of row by mouse, keyboard or program.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit matchChosen(m_model->recNo(current.row()));
            });
    // Clicking the row that is already current changes no row, so the connection above stays
    // silent and this one reports the match. A click on another row triggers both, so receivers of
    // `matchChosen` must accept the same record twice.
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit matchChosen(m_model->recNo(index.row()));
    });
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit detailsRequested(m_model->recNo(index.row()));
    });
    // The position is in viewport coordinates, as `indexAt` expects. Below the last row the index
    // is invalid and its row is -1, which `deleteMatchAt` accepts.
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& pos) { deleteMatchAt(m_list->indexAt(pos).row()); });

    auto* teams = new QHBoxLayout;
    m_homeTeams = new QComboBox(this);
    m_awayTeams = new QComboBox(this);
    for (QComboBox* c : {m_homeTeams, m_awayTeams}) {
        c->setMaxVisibleItems(20);
        c->setMinimumWidth(200);
        teams->addWidget(c);
    }
    m_homeText = new QLineEdit(this);
    m_awayText = new QLineEdit(this);
    // The text fields start hidden because free input starts unchecked; `freeInputToggled` swaps
    // them with the team boxes.
    for (QLineEdit* e : {m_homeText, m_awayText}) {
        e->setMaxLength(30);
        e->setMinimumWidth(200);
        e->hide();
        teams->addWidget(e);
    }
    m_allTeams = new QToolButton(this);
    m_league = new QToolButton(this);
    for (QToolButton* b : {m_allTeams, m_league}) {
        b->setCheckable(true);
        b->setStyleSheet(kPressed);
        teams->addWidget(b);
    }
    // `clicked` is used and not `toggled`: the fill functions call `setChecked` on both buttons,
    // which would emit `toggled` again but does not emit `clicked`.
    connect(m_allTeams, &QToolButton::clicked, this, &ExtraMatchWidget::fillAllTeams);
    connect(m_league, &QToolButton::clicked, this, &ExtraMatchWidget::fillLeagueTeams);
    m_freeInput = new QCheckBox(this);
    connect(m_freeInput, &QCheckBox::toggled, this, &ExtraMatchWidget::freeInputToggled);
    teams->addWidget(m_freeInput);
    m_add = new QToolButton(this);
    m_add->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    connect(m_add, &QToolButton::clicked, this, &ExtraMatchWidget::addMatch);
    teams->addWidget(m_add);
    teams->addStretch(1);
    column->addLayout(teams);

    auto* kind = new QHBoxLayout;
    m_kindCaption = new QLabel(this);
    m_kind = new QLineEdit(this);
    m_kind->setMaxLength(20);
    m_kind->setFixedWidth(180);
    // `editingFinished` comes on Return and on loss of focus, also when nothing was typed;
    // `storeKind` copes because `extra::setKind` ignores an unchanged kind.
    connect(m_kind, &QLineEdit::editingFinished, this, &ExtraMatchWidget::storeKind);
    m_kindButton = new QToolButton(this);
    m_kindButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(m_kindButton, &QToolButton::clicked, this, &ExtraMatchWidget::chooseKind);
    kind->addWidget(m_kindCaption);
    kind->addWidget(m_kind);
    kind->addWidget(m_kindButton);
    kind->addStretch(1);
    column->addLayout(kind);

    m_infoCaption = new QLabel(this);
    m_infoCaption->setFont(bold);
    column->addWidget(m_infoCaption);
    m_info = new QPlainTextEdit(this);
    m_info->setFixedHeight(90);
    // `QPlainTextEdit` has no `editingFinished` signal, so `eventFilter` watches for the loss of
    // focus.
    m_info->installEventFilter(this);
    column->addWidget(m_info);

    setKindControlsVisible(false);
    talen();
}

ExtraMatchWidget::~ExtraMatchWidget() = default;

// Sets the visible captions and tooltips again from the translation table, so it can be called
// whenever the language changes. The local `tr` hides `QObject::tr`, which sends these texts
// through `translate`.
void ExtraMatchWidget::talen()
{
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };
    m_title->setText(tr("Extra matches"));
    m_infoCaption->setText(tr("League information"));
    m_add->setToolTip(tr("Add"));
    m_freeInput->setText(tr("Free input"));
    m_kindCaption->setText(tr("Type"));
    m_allTeams->setText(tr("All teams"));
    m_allTeams->setToolTip(tr("All teams"));
    m_league->setText(tr("League"));
    m_league->setToolTip(tr("League"));
}

// Changes the table and columns of the list but not the information text, which follows with
// `refreshInfo`. League 0 gives the model no table.
void ExtraMatchWidget::setLeague(int leagueId)
{
    m_leagueId = leagueId;
    const int datumvorm = datetext::programFormat(m_db);
    QList<TableModel::Column> columns;
    // The date format is copied into the column, so a changed setting shows after the next call of
    // `setLeague`.
    columns << TableModel::Column::computed(
        [datumvorm](const dbf::Row& r) { return datetext::longText(r.date(QStringLiteral("datum")), datumvorm); });
    columns << TableModel::Column::ofField(QStringLiteral("team1"));
    // The scores are trimmed because stored padding would push them off the centre of the column.
    columns << TableModel::Column::computed([](const dbf::Row& r) { return r.str(QStringLiteral("uitslag1")).trimmed(); },
                                            {}, Qt::AlignCenter);
    columns << TableModel::Column::computed([](const dbf::Row& r) { return r.str(QStringLiteral("uitslag2")).trimmed(); },
                                            {}, Qt::AlignCenter);
    columns << TableModel::Column::ofField(QStringLiteral("team2"));
    columns << TableModel::Column::ofField(QStringLiteral("soort"));
    m_model->setTable(leagueId > 0 ? &m_db.table(kExtra) : nullptr, columns);
    // One width for each column added above, in the same order; a new column needs a width here
    // and a higher loop limit.
    const int widths[] = {80, 200, 40, 40, 200, 150};
    for (int c = 0; c < 6; ++c)
        m_list->setColumnWidth(c, widths[c]);
}

void ExtraMatchWidget::refreshList()
{
    // The record number must be read before the reload, while the current row still belongs to the
    // old contents.
    const int selected = selectedRecord();
    m_model->reload();
    const int row = m_model->rowOfRecord(selected);
    if (row >= 0) {
        // Restoring the choice is not a new choice by the user, so `matchChosen` is held back. A
        // record that is no longer in the list is not selected again.
        const QSignalBlocker block(m_list->selectionModel());
        m_list->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

int ExtraMatchWidget::selectedRecord() const
{
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    return current.isValid() ? m_model->recNo(current.row()) : 0;
}

// Unlike `refreshList` this lets the signals through, so moving to another row emits
// `matchChosen`. A record that is not in the list changes nothing.
void ExtraMatchWidget::selectRecord(int recNo)
{
    const int row = m_model->rowOfRecord(recNo);
    if (row >= 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ExtraMatchWidget::refreshInfo()
{
    // Saves the text still in the box before it is replaced. When the panel goes from league 3 to
    // league 5, `m_leagueId` is already 5 but `m_infoLeague` is still 3, so the edited text
    // reaches league 3 and the note of league 5 is loaded after that.
    storeInfo();
    m_infoLeague = m_leagueId;
    m_loadedInfo = extra::leagueNote(m_db, m_leagueId);
    m_info->setPlainText(m_loadedInfo);
}

void ExtraMatchWidget::storeInfo()
{
    if (m_infoLeague <= 0)
        return;
    const QString text = m_info->toPlainText();
    // Leaving the box without a change writes nothing.
    if (text == m_loadedInfo)
        return;
    // If the league has no settings row, `m_loadedInfo` keeps its old value and a later call tries
    // again.
    if (extra::setLeagueNote(m_db, m_infoLeague, text))
        m_loadedInfo = text;
}

void ExtraMatchWidget::refreshKind()
{
    const int rec = selectedRecord();
    // `setText` does not emit `editingFinished`, so filling the box stores nothing.
    m_kind->setText(rec > 0 ? m_db.table(kExtra).row(rec).str(QStringLiteral("soort")) : QString());
}

void ExtraMatchWidget::setKindControlsVisible(bool visible)
{
    m_kindCaption->setVisible(visible);
    m_kind->setVisible(visible);
    m_kindButton->setVisible(visible);
    // The button is usable when the window has supplied an `onderhoud` function; this is looked up
    // again at each call.
    m_kindButton->setEnabled(bool(m_window.onderhoud));
}

void ExtraMatchWidget::storeKind()
{
    const int rec = selectedRecord();
    if (rec <= 0)
        return;
    if (extra::setKind(m_db, rec, m_kind->text()))
        refreshList();
}

void ExtraMatchWidget::setTeams(const QStringList& names)
{
    for (QComboBox* c : {m_homeTeams, m_awayTeams}) {
        c->clear();
        c->addItems(names);
        // Both boxes start on the same first name, so `addMatch` refuses the pair until one of
        // them is changed.
        c->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
}

void ExtraMatchWidget::fillLeagueTeams()
{
    // A click on a checkable button flips it, so clicking the active one would switch it off;
    // setting both states keeps exactly one pressed.
    m_league->setChecked(true);
    m_allTeams->setChecked(false);
    // With no leagues in the list the boxes keep the names they had.
    if (m_db.competities().count() == 0)
        return;
    setTeams(extra::leagueTeams(m_db));
}

// Nothing is cached: each call reads the team tables of the leagues again.
void ExtraMatchWidget::fillAllTeams()
{
    m_allTeams->setChecked(true);
    m_league->setChecked(false);
    setTeams(extra::allTeams(m_db));
}

// Hidden controls keep their contents, so switching back and forth loses no input.
void ExtraMatchWidget::freeInputToggled(bool on)
{
    m_homeText->setVisible(on);
    m_awayText->setVisible(on);
    m_homeTeams->setVisible(!on);
    m_awayTeams->setVisible(!on);
    m_allTeams->setVisible(!on);
    m_league->setVisible(!on);
}

void ExtraMatchWidget::addMatch()
{
    if (m_leagueId <= 0)
        return;
    QString home, away;
    if (m_freeInput->isChecked()) {
        home = m_homeText->text().trimmed();
        away = m_awayText->text().trimmed();
        if (home.isEmpty() || away.isEmpty() || home == away)
            return;
    } else {
        home = m_homeTeams->currentText();
        away = m_awayTeams->currentText();
        // This also stops an empty team list, where both texts are empty and therefore equal.
        if (home == away)
            return;
    }
    if (extra::add(m_db, m_leagueId, home, away) == 0) {
        if (m_db.prompter)
            m_db.prompter->message(translate(m_db, QStringLiteral("Maximum of 100 extra matches per league!")),
                                   translate(m_db, QStringLiteral("Error")), Prompter::Icon::Exclamation);
        return;
    }
    // The earlier choice in the list is kept; the new match is not selected by itself.
    emit entryReset();
    setKindControlsVisible(false);
    refreshList();
}

void ExtraMatchWidget::deleteMatchAt(int row)
{
    // The row under the pointer becomes the chosen one; without one, the chosen (or first) match.
    if (row >= 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    int rec = selectedRecord();
    // On an empty list there is no first record either, and the next test ends the action.
    if (rec <= 0)
        rec = m_model->recNo(0);
    if (rec <= 0)
        return;
    const QString text = translate(m_db, QStringLiteral("Delete this match?")) + QLatin1Char('\n')
                         + extra::describe(m_db, rec, datetext::programFormat(m_db));
    // Without a prompter nobody can confirm, so nothing is deleted.
    if (m_db.prompter
        && m_db.prompter->question(text, translate(m_db, QStringLiteral("Delete")), Prompter::Icon::None, true))
        extra::remove(m_db, rec);
    emit entryReset();
    setKindControlsVisible(false);
    refreshList();
    // Comes after the reload, because the chosen record may have gone and the kind box must follow
    // what is left.
    refreshKind();
}

void ExtraMatchWidget::chooseKind()
{
    const int rec = selectedRecord();
    if (!m_window.onderhoud || rec <= 0)
        return;
    m_db.extrascherm = true;
    const QString chosen = m_window.onderhoud(4, m_kind->text().trimmed()).trimmed();
    // An empty answer means that no kind was chosen, and the present one stays.
    if (chosen.isEmpty())
        return;
    const QString current = m_kind->text().trimmed();
    // The question is asked when an existing, different kind would be lost; an empty box or the
    // same kind goes straight on.
    if (!current.isEmpty() && current != chosen) {
        if (!m_db.prompter
            || !m_db.prompter->ask(translate(m_db, QStringLiteral("Overwrite?")),
                                   translate(m_db, QStringLiteral("Overwrite"))))
            return;
    }
    m_kind->setText(chosen);
    // Needed because `setText` does not trigger `storeKind` through the box.
    storeKind();
}

bool ExtraMatchWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_info && event->type() == QEvent::FocusOut)
        storeInfo();
    // The event is passed on after saving, so the text box still handles its own loss of focus.
    return QFrame::eventFilter(watched, event);
}
