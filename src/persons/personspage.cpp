/*
 * Shows the three person registers side by side and lets the user filter, add, edit, delete and
 * rename their rows. The current row of each register's table is the shared state: choosing a grid
 * row moves the table, and the boxes, photo and career totals are then read back from that row.
 * Actions go through the functions of `persons`, after which the counter, the grid and the boxes
 * are refreshed from the table. While the code fills widgets itself, `m_loading` is set so that
 * their signals are not taken for user input. activate() puts the views on the tables when the
 * page is shown, and leave() takes them off again.
 */
#include "personspage.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/basedialog.h"
#include "common/icons.h"
#include "common/kalenderdialog.h"
#include "common/onderhouddialog.h"
#include "data/database.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/personcountwidget.h"
#include "persons/personimport.h"
#include "persons/wijzignaamdialog.h"
#include "platform/dbf/dbf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using persons::Register;

namespace {

// The order the panels are handled in, which is not the numbering of Register. Panels are stored
// at int(r) - 1, so a position in this array must not be used as a panel index.
constexpr std::array<Register, 3> kRegisters{Register::Players, Register::Referees, Register::Managers};

// The career totals' tool tips and pictures, in their order.
struct Career {
    // A key for translate(), not finished text; talen() looks it up again at each language switch.
    const char* tip;
    const char* picture;
};
// The position counts: buildPlayerFields(), talen() and showCareer() pair entry i with label i,
// and activate() treats entries 6 and 7 as the two extra fields. Inserting an entry before them
// shifts both.
constexpr std::array<Career, 11> kCareer{{{"Matches", "wedstrijden.bmp"},
                                          {"Goals", "doelpunt.bmp"},
                                          {"Own goals", "eigendoelpunt.bmp"},
                                          {"Penalties", "strafschop.bmp"},
                                          {"Penalties missed", "strafschopmis.bmp"},
                                          {"Yellow cards", "gelekaart.bmp"},
                                          {"1st Extra field", "extra1.bmp"},
                                          {"2nd Extra field", "extra2.bmp"},
                                          {"Red cards", "rodekaart.bmp"},
                                          {"Time penalties", "straf.bmp"},
                                          {"Average valuation", "cijfer.bmp"}}};

// The text is a fallback that shows only when the icon is null, for instance because its picture
// could not be loaded.
QToolButton* pictureButton(QWidget* parent, const QIcon& icon, const QString& text = {})
{
    auto* b = new QToolButton(parent);
    if (icon.isNull())
        b->setText(text);
    else
        b->setIcon(icon);
    b->setAutoRaise(false);
    return b;
}

// Fits a picture within 14 by 14 pixels and keeps its proportions, so 28 by 14 becomes 14 by 7. A
// picture that cannot be loaded is returned as it is, because Qt warns when a null pixmap is
// scaled.
QPixmap smallPicture(const QString& path)
{
    const QPixmap pm(path);
    return pm.isNull() ? pm : pm.scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon picture(const Database& db, const char* name)
{
    return QIcon(programPicture(db, QString::fromLatin1(name)));
}

}  // namespace

// --- The grid's rows ------------------------------------------------------------------------------

PersonsModel::PersonsModel(Database& db, Register r, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_register(r)
{
}

// Takes the record numbers anew from the table, in its present order and filter. The model reset
// drops the grid's selection, which is why redraw() selects the row again afterwards.
void PersonsModel::reload()
{
    beginResetModel();
    m_rows = persons::table(m_db, m_register).records();
    endResetModel();
}

// Searches the numbers taken by the last reload(). The result is -1 for a record that is not among
// them, such as one the filter hides.
int PersonsModel::rowOf(int recNo) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == recNo)
            return int(i);
    return -1;
}

// A valid parent means a cell, and cells of a table have no children; only the root reports rows.
int PersonsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PersonsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (persons::hasClub(m_register) ? 2 : 1);
}

// Texts are read from the table at each request and only the record numbers are kept. A changed
// name therefore needs a repaint, but an added, deleted or reordered row needs reload().
QVariant PersonsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const dbf::Row row = persons::table(m_db, m_register).row(recordAt(index.row()));
    return row.str(index.column() == 0 ? QStringLiteral("naam") : QStringLiteral("club"));
}

// --- The page -------------------------------------------------------------------------------------

PersonsPage::PersonsPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window)
{
    for (Register r : kRegisters)
        panel(r).reg = r;
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(8);
    h->addWidget(buildPanel(Register::Players), 5);
    h->addWidget(buildPanel(Register::Referees), 2);
    h->addWidget(buildPanel(Register::Managers), 3);
    // Has to come last: it writes to the widgets of all three panels and to the player fields,
    // which exist only once the panels are built.
    talen();
}

// Builds one column and connects its signals. The club widgets are made only for registers that
// keep a club, so code that runs for every register tests those pointers first.
QWidget* PersonsPage::buildPanel(Register r)
{
    Panel& p = panel(r);
    auto* box = new QWidget(this);
    auto* outer = new QHBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* v = new QVBoxLayout;
    v->setSpacing(3);
    outer->addLayout(v, 3);

    p.heading = new QLabel(box);
    QFont bold = p.heading->font();
    bold.setBold(true);
    p.heading->setFont(bold);
    v->addWidget(p.heading);

    auto* filterRow = new QHBoxLayout;
    p.filterLabel = new QLabel(box);
    p.search = new QLineEdit(box);
    p.search->setObjectName(QStringLiteral("search"));
    p.activity = new QComboBox(box);
    filterRow->addWidget(p.filterLabel);
    filterRow->addWidget(p.search, 1);
    filterRow->addWidget(p.activity);
    v->addLayout(filterRow);

    p.grid = new QTableView(box);
    p.model = new PersonsModel(m_db, r, p.grid);
    p.grid->setModel(p.model);
    p.grid->horizontalHeader()->hide();
    p.grid->verticalHeader()->hide();
    p.grid->verticalHeader()->setDefaultSectionSize(18);
    p.grid->horizontalHeader()->setStretchLastSection(true);
    p.grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    p.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    p.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    p.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Mouse and context menu events of an item view arrive at its viewport, not at the view
    // itself, so the filter is installed there.
    p.grid->viewport()->installEventFilter(this);
    v->addWidget(p.grid, 1);

    p.count = new PersonCountWidget(box);
    v->addWidget(p.count);

    auto* nameRow = new QHBoxLayout;
    p.name = new QLineEdit(box);
    // The same limit of 30 characters that adding a person cuts the name to, so what is typed is
    // what gets stored.
    p.name->setMaxLength(30);
    p.name->setObjectName(QStringLiteral("name"));
    p.add = pictureButton(box, addIcon());
    p.add->setObjectName(QStringLiteral("add"));
    p.active = new QCheckBox(box);
    nameRow->addWidget(p.name, 1);
    nameRow->addWidget(p.add);
    nameRow->addWidget(p.active);
    v->addLayout(nameRow);

    if (persons::hasClub(r)) {
        auto* clubRow = new QHBoxLayout;
        p.newTeam = new QCheckBox(box);
        p.clubList = new QComboBox(box);
        p.clubText = new QLineEdit(box);
        p.clubText->setMaxLength(30);
        p.clubText->hide();
        clubRow->addWidget(p.newTeam);
        clubRow->addWidget(p.clubList, 1);
        clubRow->addWidget(p.clubText, 1);
        v->addLayout(clubRow);
        connect(p.newTeam, &QCheckBox::toggled, this, [this, r](bool on) { newTeamToggled(r, on); });
    }

    auto* buttons = new QHBoxLayout;
    p.import = pictureButton(box, picture(m_db, "import2.bmp"), QStringLiteral("..."));
    p.deleteAll = pictureButton(box, picture(m_db, "verwijder16.bmp"), QStringLiteral("X"));
    buttons->addWidget(p.import);
    buttons->addWidget(p.deleteAll);
    if (r == Register::Players) {
        m_birthdays = pictureButton(box, QIcon(), QStringLiteral("*"));
        m_birthdays->setEnabled(false);
        connect(m_birthdays, &QToolButton::clicked, this, [this] {
            if (guarded(Register::Players) && m_openBirthdays)
                m_openBirthdays();
        });
        buttons->addWidget(m_birthdays);
    }
    buttons->addStretch();
    p.photo = new PlayerPhotoWidget(box);
    p.photo->setFixedSize(60, 72);
    p.photo->setFrameShape(QFrame::StyledPanel);
    p.photo->installEventFilter(this);
    // Players have a second column with the photo above their own fields; the other registers put
    // the photo beside the buttons.
    if (r == Register::Players) {
        v->addLayout(buttons);
        auto* right = new QVBoxLayout;
        right->addWidget(p.photo, 0, Qt::AlignHCenter);
        right->addWidget(buildPlayerFields());
        right->addStretch();
        outer->addLayout(right, 2);
    } else {
        buttons->addWidget(p.photo);
        v->addLayout(buttons);
    }

    // textChanged is also emitted when code sets the text, so filterChanged() tests `m_loading`.
    // The activated and clicked signals below come from the user only.
    connect(p.search, &QLineEdit::textChanged, this, [this, r] { filterChanged(r); });
    connect(p.activity, &QComboBox::activated, this, [this, r] { filterChanged(r); });
    connect(p.add, &QToolButton::clicked, this, [this, r] { addPerson(r); });
    connect(p.name, &QLineEdit::returnPressed, this, [this, r] { addPerson(r); });
    connect(p.import, &QToolButton::clicked, this, [this, r] { importPersons(r); });
    connect(p.deleteAll, &QToolButton::clicked, this, [this, r] { deleteAllShown(r); });
    connect(p.active, &QCheckBox::clicked, this, [this, r](bool on) { activeClicked(r, on); });
    // Must follow setModel(), which gives the grid a new selection model. The `m_loading` test
    // keeps a selection made by redraw() from moving the table's current row.
    connect(p.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, r](const QModelIndex& current) {
                if (!m_loading && current.isValid())
                    rowChosen(r, current.row());
            });
    return box;
}

QWidget* PersonsPage::buildPlayerFields()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    // The date buttons open the calendar and show its picture; the list buttons read "...".
    const QIcon calendar = picture(m_db, "kalender2.bmp");
    auto row = [&](int at, QLabel*& label, QLineEdit*& edit, QToolButton** button, bool date = false) {
        label = new QLabel(w);
        edit = new QLineEdit(w);
        g->addWidget(label, at * 2, 0, 1, 2);
        g->addWidget(edit, at * 2 + 1, 0);
        if (button) {
            *button = date ? pictureButton(w, calendar) : pictureButton(w, QIcon(), QStringLiteral("..."));
            g->addWidget(*button, at * 2 + 1, 1);
        }
    };
    row(0, m_landLabel, m_land, &m_landButton);
    row(1, m_geboorteLabel, m_geboorte, &m_geboorteButton, true);
    row(2, m_positieLabel, m_positie, &m_positieButton);
    row(3, m_waardeLabel, m_waarde, nullptr);
    row(4, m_debuutLabel, m_debuut, &m_debuutButton, true);
    m_land->setMaxLength(20);
    m_positie->setMaxLength(20);
    // A line edit holds back editingFinished while its validator does not accept the text, so a
    // number above 99999999 never reaches storeField().
    m_waarde->setValidator(new QIntValidator(0, 99999999, m_waarde));
    m_internat = new QCheckBox(w);
    g->addWidget(m_internat, 10, 0, 1, 2);

    m_overall = new QLabel(w);
    QFont bold = m_overall->font();
    bold.setBold(true);
    m_overall->setFont(bold);
    g->addWidget(m_overall, 11, 0, 1, 2);
    auto* career = new QGridLayout;
    career->setSpacing(1);
    for (size_t i = 0; i < kCareer.size(); ++i) {
        m_careerPictures[i] = new QLabel(w);
        m_careerPictures[i]->setPixmap(smallPicture(programPicture(m_db, QString::fromLatin1(kCareer[i].picture))));
        m_careerValues[i] = new QLabel(w);
        m_careerValues[i]->setMinimumWidth(18);
        career->addWidget(m_careerPictures[i], int(i / 4), int(i % 4) * 2);
        career->addWidget(m_careerValues[i], int(i / 4), int(i % 4) * 2 + 1);
    }
    g->addLayout(career, 12, 0, 1, 2);

    connect(m_land, &QLineEdit::editingFinished, this, [this] { storeField(QStringLiteral("land"), m_land->text()); });
    connect(m_positie, &QLineEdit::editingFinished, this, [this] { storeField(QStringLiteral("positie"), m_positie->text()); });
    connect(m_waarde, &QLineEdit::editingFinished, this, [this] { storeField(QStringLiteral("waarde"), m_waarde->text().toInt()); });
    connect(m_geboorte, &QLineEdit::editingFinished, this, [this] { storeDateText(m_geboorte, QStringLiteral("geboorte")); });
    connect(m_debuut, &QLineEdit::editingFinished, this, [this] { storeDateText(m_debuut, QStringLiteral("debuut")); });
    connect(m_internat, &QCheckBox::clicked, this, [this](bool on) { storeField(QStringLiteral("internat"), on ? 1 : 0); });
    connect(m_landButton, &QToolButton::clicked, this, [this] { pickValue(1); });
    connect(m_positieButton, &QToolButton::clicked, this, [this] { pickValue(2); });
    connect(m_geboorteButton, &QToolButton::clicked, this, [this] { pickDate(QStringLiteral("geboorte")); });
    connect(m_debuutButton, &QToolButton::clicked, this, [this] { pickDate(QStringLiteral("debuut")); });
    return w;
}

// Sets every text in the current language and can be called again at any time. The activity lists
// have to be refilled for this, which loses their choice.
void PersonsPage::talen()
{
    auto tr = [this](const char* key) { return translate(m_db, key); };
    // These three arrays follow the numbering of Register: Referees is 1 and so index 0, Players
    // index 1, Managers index 2.
    const char* headings[] = {"Referees", "Players", "Managers"};
    const char* gridTips[] = {"Doubleclick for referee stats", "Doubleclick for player stats", "Doubleclick for manager stats"};
    const char* deleteTips[] = {"Delete all referees", "Delete all players", "Delete all coaches"};
    for (Register r : kRegisters) {
        Panel& p = panel(r);
        const int i = int(r) - 1;
        p.heading->setText(tr(headings[i]));
        p.filterLabel->setText(tr("Filter"));
        p.grid->setToolTip(tr(gridTips[i]));
        p.deleteAll->setToolTip(tr(deleteTips[i]));
        p.add->setToolTip(tr("Add"));
        p.import->setToolTip(tr("Import"));
        p.active->setText(tr("Active"));
        p.count->setTexts(m_db);
        if (p.newTeam)
            p.newTeam->setText(tr("New team"));
        const bool loading = m_loading;
        m_loading = true;
        p.activity->clear();
        for (const QString& key : persons::activityKeys())
            p.activity->addItem(translate(m_db, key));
        // The entries stand in the order of Activity, so the enum value is also the list index;
        // viewFilter() relies on the same order when it reads the choice back.
        p.activity->setCurrentIndex(int(persons::Activity::Active));
        m_loading = loading;
    }
    m_landLabel->setText(tr("Nationality"));
    m_landButton->setToolTip(tr("Edit nationalities"));
    m_geboorteLabel->setText(tr("Date of birth"));
    m_positieLabel->setText(tr("Position"));
    m_positieButton->setToolTip(tr("Edit positions"));
    m_waardeLabel->setText(tr("Transfervalue"));
    m_debuutLabel->setText(tr("Date of debut"));
    m_internat->setText(tr("International"));
    m_birthdays->setToolTip(tr("Birthdays"));
    // The heading stays as designed in either language; its tool tip follows the language.
    m_overall->setText(QStringLiteral("Overall"));
    m_overall->setToolTip(tr("Overall"));
    for (size_t i = 0; i < kCareer.size(); ++i) {
        m_careerPictures[i]->setToolTip(tr(kCareer[i].tip));
        m_careerValues[i]->setToolTip(tr(kCareer[i].tip));
    }
    // A language switch while the page is shown: its views follow the lists, back on "Active".
    if (isVisible())
        activate();
}

// An empty function disables the button again.
void PersonsPage::setBirthdays(std::function<void()> open)
{
    m_openBirthdays = std::move(open);
    m_birthdays->setEnabled(bool(m_openBirthdays));
}

// Both callbacks may be empty and are tested before use. The totals on screen do not change here;
// they follow at the next showCareer().
void PersonsPage::setHistories(Histories histories)
{
    m_histories = std::move(histories);
}

// The texts as shown, in the order of `kCareer`. The two extra fields are included even while
// their labels are hidden.
QStringList PersonsPage::careerTexts() const
{
    QStringList out;
    for (const QLabel* l : m_careerValues)
        out << l->text();
    return out;
}

// Without a statistics callback every total is blank. A list shorter than the labels blanks the
// rest: nine figures leave labels 9 and 10 empty.
void PersonsPage::showCareer()
{
    const QStringList figures = m_histories.statistics
        ? m_histories.statistics(persons::currentName(m_db, Register::Players)) : QStringList();
    for (size_t i = 0; i < m_careerValues.size(); ++i)
        m_careerValues[i]->setText(qsizetype(i) < figures.size() ? figures[qsizetype(i)] : QString());
}

void PersonsPage::rowDoubleClicked(Register r, int row)
{
    Panel& p = panel(r);
    if (row < 0 || row >= p.model->rowCount())
        return;
    // Selecting the row runs rowChosen(), which moves the table to it.
    if (p.grid->currentIndex().row() != row)
        p.grid->selectRow(row);
    const int rec = p.model->recordAt(row);
    // The history is opened by the name in the table's current row, so this checks first that the
    // table really stands on the row that was clicked.
    if (rec <= 0 || persons::table(m_db, r).recNo() != rec || !persons::hasCurrent(m_db, r) || !m_histories.open)
        return;
    m_histories.open(r, persons::currentName(m_db, r));
}

persons::ViewFilter PersonsPage::viewFilter(Register r) const
{
    const Panel& p = m_panels[size_t(int(r) - 1)];
    persons::ViewFilter f;
    f.search = p.search->text();
    const int a = p.activity->currentIndex();
    // Everything except 1 and 2 means Active, including the -1 that a list without a choice
    // returns.
    f.activity = a == 1 ? persons::Activity::Inactive : a == 2 ? persons::Activity::Both : persons::Activity::Active;
    return f;
}

// Rebuilds all views from what the search boxes and activity lists hold.
void PersonsPage::activate()
{
    // The old value is put back at the end instead of a plain false. Nested calls such as
    // fillClubList() do the same, so the guard stays on until the outermost method is done;
    // otherwise a later redraw() would run rowChosen().
    const bool loading = m_loading;
    m_loading = true;
    // Players, then managers: the row shown in the boxes is found again when it is in the view.
    for (Register r : {Register::Players, Register::Managers}) {
        Panel& p = panel(r);
        // Name and club are read first, because fillClubList() empties the list and showCurrent()
        // overwrites the name. Order and filter must be set before goPerson(), which looks within
        // the view and falls back on its first row.
        const QString club = p.newTeam->isChecked() ? p.clubText->text() : p.clubList->currentText();
        const QString name = p.name->text();
        persons::setPageOrder(m_db, r);
        persons::applyFilter(m_db, r, viewFilter(r));
        persons::goPerson(m_db, r, name, club);
        fillClubList(r);
    }
    // Referees: the view applied, the current row kept.
    persons::applyFilter(m_db, Register::Referees, viewFilter(Register::Referees));
    persons::setPageOrder(m_db, Register::Referees);
    for (Register r : kRegisters) {
        recount(r);
        redraw(r);
        showCurrent(r);
    }
    // The main window decides the pictures of the two extra fields and whether they are in use, so
    // both are taken over at each activation and replace the pictures set when the page was built.
    const EventKindButtons& kinds = m_window.eventKindButtons();
    m_careerPictures[6]->setPixmap(smallPicture(kinds.pictureG));
    m_careerPictures[7]->setPixmap(smallPicture(kinds.pictureH));
    for (size_t i : {size_t(6), size_t(7)}) {
        const bool inUse = i == 6 ? kinds.inUseG : kinds.inUseH;
        m_careerPictures[i]->setVisible(inUse);
        m_careerValues[i]->setVisible(inUse);
    }
    m_loading = loading;
}

// The search boxes and activity lists keep their contents, so the next activate() can apply the
// same views.
void PersonsPage::leave()
{
    persons::removeFilters(m_db);
}

// Leaves the list on its first club, or without a choice when it is empty. showCurrent() puts it
// on the person's own club afterwards.
void PersonsPage::fillClubList(Register r)
{
    Panel& p = panel(r);
    if (!p.clubList)
        return;
    const bool loading = m_loading;
    m_loading = true;
    p.clubList->clear();
    p.clubList->addItems(persons::clubChoices(m_db, r));
    p.clubList->setCurrentIndex(0);
    m_loading = loading;
}

// Brings the grid in line with the table and never the other way round, so the table must already
// stand on the wanted row. If that row is not in the view, nothing stays selected.
void PersonsPage::redraw(Register r)
{
    Panel& p = panel(r);
    const bool loading = m_loading;
    m_loading = true;
    p.model->reload();
    const int row = persons::hasCurrent(m_db, r) ? p.model->rowOf(persons::table(m_db, r).recNo()) : -1;
    if (row >= 0) {
        p.grid->selectRow(row);
        p.grid->scrollTo(p.model->index(row, 0));
    } else {
        p.grid->clearSelection();
    }
    m_loading = loading;
}

// guarded() and deleteAllShown() read the number back from the counter widget, so this must run
// after each change in the rows of a view.
void PersonsPage::recount(Register r)
{
    panel(r).count->setCount(persons::countView(m_db, r));
}

// Tells whether an action on the current row makes sense: the counter shows at least one row and
// the table has a current one.
bool PersonsPage::guarded(Register r) const
{
    return m_panels[size_t(int(r) - 1)].count->count() > 0 && persons::hasCurrent(m_db, r);
}

void PersonsPage::showCurrent(Register r)
{
    Panel& p = panel(r);
    const bool loading = m_loading;
    m_loading = true;
    const bool current = persons::hasCurrent(m_db, r);
    p.name->setText(persons::currentName(m_db, r));
    p.name->setCursorPosition(0);  // a long name shows from its start
    p.active->setChecked(persons::currentActive(m_db, r));
    if (p.clubList && current) {
        // A club that is not in the list leaves the list on its earlier choice.
        const int i = p.clubList->findText(persons::currentClub(m_db, r));
        if (i >= 0)
            p.clubList->setCurrentIndex(i);
    }
    // Without a current row there is no person to look up a picture for, so the placeholder is
    // shown.
    p.photo->showPhoto(current ? persons::photo(m_db, r) : persons::placeholderPhoto(m_db));
    if (r == Register::Players) {
        showPlayerFields();
        showCareer();
    }
    m_loading = loading;
}

// Without a current row all fields become blank and the check box is cleared, so nothing of the
// previous player stays visible.
void PersonsPage::showPlayerFields()
{
    const bool current = persons::hasCurrent(m_db, Register::Players);
    const dbf::Table& t = persons::table(m_db, Register::Players);
    auto text = [&](const char* f) { return current ? t.str(QString::fromLatin1(f)) : QString(); };
    m_land->setText(text("land"));
    m_positie->setText(text("positie"));
    m_waarde->setText(current ? QString::number(qint64(t.num(QStringLiteral("waarde")))) : QString());
    m_geboorte->setText(current ? datetext::longText(m_db, t.date(QStringLiteral("geboorte"))) : QString());
    m_debuut->setText(current ? datetext::longText(m_db, t.date(QStringLiteral("debuut"))) : QString());
    m_internat->setChecked(current && t.integer(QStringLiteral("internat")) == 1);
}

// The one place where the grid moves the table: the row is translated to its record number first,
// because grid positions change with filter and order.
void PersonsPage::rowChosen(Register r, int row)
{
    const int rec = panel(r).model->recordAt(row);
    if (rec <= 0)
        return;
    persons::table(m_db, r).go(rec);
    showCurrent(r);
}

void PersonsPage::filterChanged(Register r)
{
    if (m_loading)
        return;
    refilter(r);
}

// goFirst() must come after the filter, as it goes to the first row of the new view, and before
// redraw(), which selects the table's current row.
void PersonsPage::refilter(Register r)
{
    persons::applyFilter(m_db, r, viewFilter(r));
    persons::goFirst(m_db, r);
    recount(r);
    redraw(r);
    showCurrent(r);
}

// List and text box share one place, and the tick decides which of them is shown and read as the
// club. Unticking refills the list, so clubs that came with newly added persons appear in it.
void PersonsPage::newTeamToggled(Register r, bool ticked)
{
    Panel& p = panel(r);
    p.clubText->setVisible(ticked);
    p.clubList->setVisible(!ticked);
    if (!ticked)
        fillClubList(r);
}

void PersonsPage::addPerson(Register r)
{
    Panel& p = panel(r);
    persons::AddResult result;
    if (r == Register::Referees) {
        result = persons::addReferee(m_db, p.name->text());
    } else {
        const QString club = p.newTeam->isChecked() ? p.clubText->text() : p.clubList->currentText();
        result = r == Register::Players ? persons::addPlayer(m_db, p.name->text(), club)
                                        : persons::addManager(m_db, p.name->text(), club);
    }
    // With any other outcome no row was added, so the grid, the counter and the typed text stay as
    // they are.
    if (result.outcome != persons::AddOutcome::Added)
        return;
    recount(r);
    persons::table(m_db, r).go(result.recNo);
    redraw(r);
    showCurrent(r);
}

void PersonsPage::importPersons(Register r)
{
    // A refused import leaves the view and the current row alone; after any other one the page
    // starts again at the first row.
    if (personimport::importFile(m_db, r).refused)
        return;
    refilter(r);
    // The imported rows have no photo path: the box shows the placeholder until a row is chosen.
    panel(r).photo->showPhoto(persons::placeholderPhoto(m_db));
}

void PersonsPage::deleteAllShown(Register r)
{
    // An empty view returns before the "Are you sure?" question is asked.
    if (panel(r).count->count() <= 0)
        return;
    if (persons::deleteView(m_db, r) == 0)
        return;
    recount(r);
    redraw(r);
    showCurrent(r);
    // Comes after showCurrent(), which would otherwise put the picture of the new current row in
    // the box.
    panel(r).photo->showPhoto(persons::placeholderPhoto(m_db));
}

void PersonsPage::activeClicked(Register r, bool checked)
{
    if (m_loading || !persons::hasCurrent(m_db, r))
        return;
    persons::setActive(m_db, r, checked);
    // In the Active or Inactive view, changing the flag takes the person out of the view.
    // Unticking someone under Active, for example, hides that row, so the first row becomes
    // current; under Both the person stays current.
    if (viewFilter(r).activity != persons::Activity::Both)
        persons::goFirst(m_db, r);
    recount(r);
    redraw(r);
    showCurrent(r);
}

void PersonsPage::photoClicked(Register r)
{
    if (!guarded(r) || !m_db.chooser)
        return;
    const QString file = m_db.chooser->openFile(QString(), QString(),
                                                QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp"));
    if (file.isEmpty())
        return;
    if (persons::choosePhoto(m_db, r, file) == persons::PhotoChoice::Refused)
        return;
    // A player's picture is always looked up anew, and so is that of a referee or manager whose
    // `foto` was emptied because the default picture was chosen. Otherwise the chosen file itself
    // is shown.
    panel(r).photo->showPhoto(r == Register::Players || persons::table(m_db, r).str(QStringLiteral("foto")).isEmpty()
                                  ? persons::photo(m_db, r) : file);
}

void PersonsPage::photoRightClicked(Register r)
{
    if (!guarded(r))
        return;
    // The box is refreshed only when `foto` was really emptied; the lookup then falls back on the
    // default picture or the placeholder.
    if (persons::removePhoto(m_db, r))
        panel(r).photo->showPhoto(persons::photo(m_db, r));
}

// deletePerson() asks the question and leaves a neighbouring row current, which redraw() then
// selects.
void PersonsPage::deleteCurrent(Register r)
{
    if (!persons::deletePerson(m_db, r))
        return;
    recount(r);
    redraw(r);
    showCurrent(r);
}

void PersonsPage::renameCurrent(Register r)
{
    if (!persons::hasCurrent(m_db, r))
        return;
    // The dialog takes the register by its enum number: 1 for referees, 2 for players, 3 for
    // managers. The page is redrawn however the dialog was closed.
    WijzignaamDialog dialog(m_db, int(r), this);
    dialog.exec();
    redraw(r);
    showCurrent(r);
}

void PersonsPage::storeField(const QString& field, const QVariant& value)
{
    if (m_loading)
        return;
    persons::setPlayerField(m_db, field, value);
}

void PersonsPage::storeDateText(QLineEdit* edit, const QString& field)
{
    if (m_loading || !persons::hasCurrent(m_db, Register::Players))
        return;
    // setDateText() stores nothing for an empty text, so clearing a date needs a null date written
    // directly.
    if (edit->text().trimmed().isEmpty())
        persons::setPlayerField(m_db, field, QDate());
    else
        persons::setDateText(m_db, field, edit->text());
    // Shows the stored date again in its long form. After an unreadable text this brings back the
    // old date.
    showPlayerFields();
}

// The same number selects the pick list and the field: 1 is `land`, and the other value in use, 2,
// is `positie`. The boxes are refreshed only when a value was stored.
void PersonsPage::pickValue(int mode)
{
    if (!guarded(Register::Players))
        return;
    const QString field = mode == 1 ? QStringLiteral("land") : QStringLiteral("positie");
    const QString value = onderhoud(m_db, mode, persons::table(m_db, Register::Players).str(field), this);
    if (persons::setPickedValue(m_db, field, value))
        showPlayerFields();
}

void PersonsPage::pickDate(const QString& field)
{
    if (!guarded(Register::Players))
        return;
    const QString text = kalender(m_db, persons::table(m_db, Register::Players).date(field), this);
    // An empty text from the calendar stores nothing, so the old date remains.
    if (persons::setDateText(m_db, field, text))
        showPlayerFields();
}

// Handles the clicks on the photos and grids of all panels. Returning true ends the event here, so
// the widget's own handling of it does not run.
bool PersonsPage::eventFilter(QObject* watched, QEvent* event)
{
    for (Register r : kRegisters) {
        Panel& p = panel(r);
        if (watched == p.photo && event->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton)
                photoClicked(r);
            else if (m->button() == Qt::RightButton)
                photoRightClicked(r);
            return true;
        }
        if (watched == p.grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
            const QModelIndex at = p.grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.isValid())
                rowDoubleClicked(r, at.row());
            return true;
        }
        if (watched == p.grid->viewport() && event->type() == QEvent::ContextMenu) {
            const auto* c = static_cast<QContextMenuEvent*>(event);
            // The row under the pointer is selected first, which also moves the table, so that
            // Delete and Edit name act on the row that was clicked. A click beside the rows keeps
            // the current one.
            const QModelIndex at = p.grid->indexAt(c->pos());
            if (at.isValid())
                p.grid->selectRow(at.row());
            if (!persons::hasCurrent(m_db, r))
                return true;
            QMenu menu(this);
            QAction* del = menu.addAction(translate(m_db, "Delete"));
            QAction* edit = menu.addAction(translate(m_db, "Edit name"));
            // Closing the menu without a choice returns null, which matches neither action.
            QAction* chosen = menu.exec(c->globalPos());
            if (chosen == del)
                deleteCurrent(r);
            else if (chosen == edit)
                renameCurrent(r);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
