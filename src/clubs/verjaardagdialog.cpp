/*
 * Lists the players born in a chosen week or month, or the list without a period, and writes a
 * page of birthdays from the same choice. The widgets hold that choice: selection() reads them,
 * toongrid() sets the resulting filter on the `spelers` table and refills the grid, and uitvoer()
 * passes the same filter on with the date range and the column boxes. The table belongs to the
 * database and outlives the dialog, so done() clears the filter, and the destructor does so if
 * done() never ran.
 */
#include "verjaardagdialog.h"

#include "common/picturebuttonwidget.h"
#include "common/headercolourview.h"
#include "base/datetext.h"
#include "base/translate.h"
#include "common/pagewriter.h"
#include "common/kalenderdialog.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

}  // namespace

VerjaardagDialog::VerjaardagDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    auto tr = [&](const char* key) { return translate(m_db, QLatin1StringView(key)); };
    setWindowTitle(tr("Birthdays"));
    setObjectName(u"verjaardag"_s);
    const QDate today = m_db.today();

    auto* top = new QVBoxLayout(this);
    auto* selectRow = new QHBoxLayout;
    m_week = new QRadioButton(tr("Per week"), this);
    m_month = new QRadioButton(tr("Per month"), this);
    m_all = new QRadioButton(u"All"_s, this);
    auto* kinds = new QButtonGroup(this);
    // The group gives the three choices one signal. buttonClicked comes from a user's click and
    // not from setChecked(), so the handlers below can check a button without refilling the grid
    // twice.
    for (QRadioButton* b : {m_week, m_month, m_all})
        kinds->addButton(b);
    m_weekSpin = new QSpinBox(this);
    m_weekSpin->setRange(1, birthdays::kLastWeek);
    // Set before valueChanged is connected; after that, a change of value would switch the choice
    // to the week.
    m_weekSpin->setValue(birthdays::weekNumber(today));
    m_months = new QComboBox(this);
    for (const char* m : {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September",
                          "Oktober", "November", "December"})
        m_months->addItem(QString::fromLatin1(m));
    // Months count from 1 and list entries from 0: in March, month() is 3 and entry 2 is picked.
    // selection() adds the 1 back.
    m_months->setCurrentIndex(today.month() - 1);
    m_month->setChecked(true);
    selectRow->addWidget(m_week);
    selectRow->addWidget(m_weekSpin);
    selectRow->addWidget(m_month);
    selectRow->addWidget(m_months);
    selectRow->addWidget(m_all);
    selectRow->addStretch(1);
    top->addLayout(selectRow);

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setHorizontalHeaderLabels({tr("Player"), tr("Team"), tr("Birthday")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    if (m_db.goProgramRow())
        colourGridHeader(m_db, m_grid->horizontalHeader());
    m_grid->setMinimumSize(460, 260);
    top->addWidget(m_grid, 1);

    auto* lower = new QHBoxLayout;
    auto* order = new QGroupBox(tr("Order by"), this);
    auto* orderLayout = new QVBoxLayout(order);
    m_byDate = new QRadioButton(tr("date"), order);
    m_byName = new QRadioButton(tr("name"), order);
    m_byDate->setChecked(true);
    orderLayout->addWidget(m_byDate);
    orderLayout->addWidget(m_byName);
    lower->addWidget(order);

    auto* range = new QGroupBox(tr("Date selection"), this);
    auto* rangeLayout = new QGridLayout(range);
    // The range starts as the whole current year by the database's date, in the text form that the
    // calendar buttons parse back.
    m_from = new QLineEdit(datetext::longText(m_db, QDate(today.year(), 1, 1)), range);
    m_to = new QLineEdit(datetext::longText(m_db, QDate(today.year(), 12, 31)), range);
    int row = 0;
    for (auto [label, box] : {std::pair{"From", m_from}, std::pair{"To", m_to}}) {
        rangeLayout->addWidget(new QLabel(tr(label), range), row, 0);
        rangeLayout->addWidget(box, row, 1);
        QToolButton* cal = pictureButton(m_db, range, "kalender2.bmp");
        rangeLayout->addWidget(cal, row, 2);
        // The binding `box` stands for another field in each round; the pointer copied into the
        // lambda ties each calendar button to its own date field.
        QLineEdit* target = box;
        connect(cal, &QToolButton::clicked, this, [this, target] {
            const QString picked = kalender(m_db, datetext::parse(m_db, target->text()), this);
            if (!picked.isEmpty())
                target->setText(picked);
        });
        ++row;
    }
    lower->addWidget(range);

    auto* show = new QGroupBox(tr("Show"), this);
    auto* showLayout = new QVBoxLayout(show);
    m_team = new QCheckBox(tr("Team"), show);
    m_dob = new QCheckBox(tr("Date of birth"), show);
    m_age = new QCheckBox(tr("Age"), show);
    for (QCheckBox* c : {m_team, m_dob, m_age}) {
        c->setChecked(true);
        showLayout->addWidget(c);
    }
    lower->addWidget(show);

    auto* buttons = new QVBoxLayout;
    m_write = pictureButton(m_db, this, "html16.bmp");
    m_write->setToolTip(tr("HTML"));
    m_writeOpen = pictureButton(m_db, this, "page_world.bmp");
    m_writeOpen->setToolTip(tr("Create and open HTML file"));
    m_upload = pictureButton(m_db, this, "upload16.bmp");
    m_upload->setToolTip(tr("Create and upload HTML file"));
    for (QToolButton* b : {m_write, m_writeOpen, m_upload})
        buttons->addWidget(b);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    top->addLayout(lower);

    connect(kinds, &QButtonGroup::buttonClicked, this, [this] { toongrid(); });
    connect(m_weekSpin, &QSpinBox::valueChanged, this, [this] {
        m_week->setChecked(true);
        toongrid();
    });
    // activated also fires when the user picks the month already shown, so that choice brings the
    // list back from a week or from all players to the month.
    connect(m_months, &QComboBox::activated, this, [this] {
        m_month->setChecked(true);
        toongrid();
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &VerjaardagDialog::orderBy);
    connect(m_write, &QToolButton::clicked, this, [this] { uitvoer(2); });
    connect(m_writeOpen, &QToolButton::clicked, this, [this] { uitvoer(3); });
    connect(m_upload, &QToolButton::clicked, this, &VerjaardagDialog::upload);

    toongrid();
}

VerjaardagDialog::~VerjaardagDialog()
{
    // A dialog destroyed without done() still has its filter on the table, which may have been
    // closed by then. After done() the table is left alone, as any filter on it is no longer this
    // dialog's.
    if (!m_closed && m_db.isOpen(u"spelers"_s))
        m_db.table(u"spelers"_s).clearFilter();
}

void VerjaardagDialog::done(int r)
{
    m_closed = true;
    m_db.table(u"spelers"_s).clearFilter();
    BaseDialog::done(r);
}

birthdays::Selection VerjaardagDialog::selection() const
{
    birthdays::Selection s;
    // Month is the fallback when neither of the other two is checked. Week and month are both
    // filled in, whatever the kind.
    s.kind = m_week->isChecked() ? birthdays::Selection::Week
           : m_all->isChecked()  ? birthdays::Selection::All
                                 : birthdays::Selection::Month;
    s.week = m_weekSpin->value();
    s.month = m_months->currentIndex() + 1;
    return s;
}

void VerjaardagDialog::toongrid()
{
    dbf::Table& t = m_db.table(u"spelers"_s);
    // The filter must be set before records() is read. Further down, setRowCount() drops surplus
    // rows and setItem() deletes the item it replaces, so a refill leaves no old cells behind.
    t.setFilter(birthdays::filter(selection()));
    const std::vector<int> recs = t.records();
    m_grid->setRowCount(int(recs.size()));
    int row = 0;
    for (int rec : recs) {
        const dbf::Row r = t.row(rec);
        m_grid->setItem(row, 0, new QTableWidgetItem(r.str(u"naam"_s).trimmed()));
        m_grid->setItem(row, 1, new QTableWidgetItem(r.str(u"club"_s).trimmed()));
        m_grid->setItem(row, 2, new QTableWidgetItem(datetext::longText(m_db, r.date(u"geboorte"_s))));
        ++row;
    }
}

void VerjaardagDialog::orderBy(int column)
{
    const char* tags[] = {"spelnaam", "spelidx", "spelgeb"};
    // The column is checked before it indexes the tags; column 2, the birthday, gives `spelgeb`.
    if (column >= 0 && column < 3)
        m_db.table(u"spelers"_s).setOrder(QString::fromLatin1(tags[column]));
    toongrid();
}

void VerjaardagDialog::uitvoer(int mode)
{
    printhtml = mode;
    // The page takes its sort order from the radio buttons, not from the header last clicked in
    // the grid.
    const auto rows = birthdays::curjaar(m_db, m_from->text(), m_to->text(), m_byName->isChecked(),
                                         birthdays::filter(selection()));
    birthdays::uitvoer(m_db, rows, {m_team->isChecked(), m_dob->isChecked(), m_age->isChecked()}, printhtml);
}

void VerjaardagDialog::upload()
{
    // Hiding the dialog ends its running modal loop; BaseDialog::exec() starts a new one if the
    // window is visible again by then. The page itself is written with mode 2, as by the first
    // button.
    pagewriter::upload(
        m_db, [this] { uitvoer(2); }, [this] { hide(); }, [this] { QDialog::show(); });
}

void verjaardag(Database& db, QWidget* parent)
{
    VerjaardagDialog d(db, parent);
    d.exec();
}
