/*
 * Builds the club editor and carries each edit to the `clubs` table. A chooser item holds its
 * club's record number; show() puts that in m_rec, and the methods that edit or delete one club
 * work on m_rec and return when it is 0. Field and colour edits write straight to that record,
 * while changes to the list of clubs go through refill(), which rebuilds the chooser and then
 * calls show(). m_filling silences the chooser meanwhile, and m_adding switches the add and delete
 * buttons to their second role. Page output, file import and upload are handed to other modules.
 */
#include "clubsdialog.h"

#include "common/picturebuttonwidget.h"
#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "clubs/clublist.h"
#include "clubs/clubregister.h"
#include "common/pagewriter.h"
#include "common/kalenderdialog.h"
#include "data/database.h"
#include "data/logo.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingscolordialog.h"
#include "platform/dbf/dbf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// `field` is the table's field name and also the box's object name, `label` the key given to
// translate(), and `width` the most characters the box accepts.
struct FieldBox {
    const char* field;
    const char* label;
    int width;
};
// The 14 shown fields, in the order of the dialog.
constexpr FieldBox kFields[] = {
    {"adres", "Address", 30},      {"plaats", "Zip+Town", 30},     {"land", "Country", 30},
    {"telefoon", "Telephonenr", 20}, {"telefax", "Faxnumber", 20}, {"email", "Email", 100},
    {"website", "Website", 100},   {"stadion", "Stadium", 30},     {"capaciteit", "Capacity", 6},
    {"opgericht", "Since", 10},    {"leden", "Total members", 6},  {"bijnaam", "Nickname", 20},
    {"clublied", "Clubsong", 30},  {"voorzitter", "President", 30},
};

// These fields are shown and stored as whole numbers. The colours are numbers too, but have
// buttons instead of boxes.
bool isNumber(const QString& f)
{
    return f == u"capaciteit"_s || f == u"leden"_s;
}

// Red is in the lowest byte, then green, then blue: 255 is pure red, and 15790320 (240 + 61440 +
// 15728640) gives 240 for all three.
QColor colourOf(int n)
{
    return QColor(n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff);
}

void paint(QPushButton* b, int n, bool caption)
{
    // name() gives the "#rrggbb" form that a style sheet reads, "#ff0000" for 255.
    b->setStyleSheet(u"background-color: %1;"_s.arg(colourOf(n).name()));
    b->setText(caption ? u"X"_s : QString());
}

}  // namespace

ClubsDialog::ClubsDialog(Database& db, QWidget* parent, ColorChooser* colours)
    : BaseDialog(db, parent)
    , m_colours(colours)
{
    // A chooser made here is kept in both pointers, and the destructor deletes only m_ownColours.
    // One passed in stays the caller's and must live as long as the dialog uses it.
    if (!m_colours)
        m_colours = m_ownColours = new QtColorChooser;
    // Hides QObject::tr() within the constructor, so that the captions below go through the
    // program's own translation.
    auto tr = [&](const char* key) { return translate(m_db, QLatin1StringView(key)); };
    setWindowTitle(tr("Clubinfo"));
    setObjectName(u"clubs"_s);

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    m_chooser = new QComboBox(this);
    m_chooser->setMinimumWidth(240);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(30);
    // The name box shares its place with the chooser and is only visible while a club is being
    // added.
    m_name->hide();
    m_import = pictureButton(m_db, this, "open.bmp");
    m_import->setToolTip(tr("Import from file"));
    m_deleteAll = pictureButton(m_db, this, "verwijder16.bmp");
    m_deleteAll->setToolTip(tr("Delete all clubs"));
    m_delete = pictureButton(m_db, this, "verwijder16.bmp");
    m_delete->setToolTip(tr("Delete this club"));
    m_addLeague = pictureButton(m_db, this, "nieuw16.bmp");
    m_addLeague->setToolTip(tr("Add clubs from opened league"));
    m_add = pictureButton(m_db, this, "nieuw16.bmp");
    m_add->setToolTip(tr("Add club"));
    head->addWidget(m_chooser, 1);
    head->addWidget(m_name, 1);
    for (QToolButton* b : {m_import, m_deleteAll, m_delete, m_addLeague, m_add})
        head->addWidget(b);
    top->addLayout(head);

    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    int row = 0;
    for (const FieldBox& f : kFields) {
        const QString field = QString::fromLatin1(f.field);
        auto* label = new QLabel(tr(f.label), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(field);
        box->setMaxLength(f.width);
        // 999999 is the largest number that fits the 6 characters of both number fields.
        if (isNumber(field))
            box->setValidator(new QIntValidator(0, 999999, box));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (field == u"opgericht"_s) {
            m_calendar = pictureButton(m_db, this, "kalender2.bmp");
            grid->addWidget(m_calendar, row, 2);
            connect(m_calendar, &QToolButton::clicked, this, [this] {
                if (m_rec == 0)
                    return;
                dbf::Table& t = m_db.table(u"clubs"_s);
                const QString picked = kalender(m_db, t.row(m_rec).date(u"opgericht"_s), this);
                if (picked.isEmpty())
                    return;
                // The record is made current only after the calendar has closed, right before
                // replace(), which writes to the current record. show() then reads the box's text
                // back from the table.
                t.go(m_rec);
                t.replace(u"opgericht"_s, datetext::parse(m_db, picked));
                show(m_chooser->currentIndex());
            });
        }
        // Stores when the box is left or Enter is pressed, not at each key. `field` is captured by
        // value because the lambda outlives this turn of the loop.
        connect(box, &QLineEdit::editingFinished, this, [this, field] { storeField(field); });
        m_fields.append({field, box});
        ++row;
    }
    body->addLayout(grid, 1);

    auto* side = new QVBoxLayout;
    auto* colourBox = new QGroupBox(tr("Clubcolors"), this);
    auto* colourRow = new QHBoxLayout(colourBox);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(colourBox);
        b->setObjectName(u"kleur%1"_s.arg(i + 1));
        b->setFixedSize(40, 24);
        // Colours are numbered 1 to 3, as in the field names, while m_colour counts from 0.
        connect(b, &QPushButton::clicked, this, [this, i] { pickColour(i + 1); });
        colourRow->addWidget(b);
        m_colour[size_t(i)] = b;
    }
    side->addWidget(colourBox);
    m_logo = new QLabel(this);
    m_logo->setFixedSize(100, 100);
    m_logo->setAlignment(Qt::AlignCenter);
    m_shirt = new QLabel(this);
    m_shirt->setFixedSize(100, 100);
    m_shirt->setAlignment(Qt::AlignCenter);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_logo);
    pictures->addWidget(m_shirt);
    side->addLayout(pictures);

    m_leagueOnly = new QCheckBox(tr("This league only"), this);
    m_short = new QRadioButton(tr("Short"), this);
    m_full = new QRadioButton(tr("Full"), this);
    m_short->setChecked(true);
    auto* layoutGroup = new QButtonGroup(this);
    layoutGroup->addButton(m_short);
    layoutGroup->addButton(m_full);
    side->addWidget(m_leagueOnly);
    auto* options = new QHBoxLayout;
    options->addWidget(m_short);
    options->addWidget(m_full);
    side->addLayout(options);
    auto* writeRow = new QHBoxLayout;
    m_write = pictureButton(m_db, this, "html16.bmp");
    m_writeOpen = pictureButton(m_db, this, "page_world.bmp");
    m_upload = pictureButton(m_db, this, "upload16.bmp");
    for (QToolButton* b : {m_write, m_writeOpen, m_upload})
        writeRow->addWidget(b);
    side->addLayout(writeRow);
    side->addStretch(1);
    body->addLayout(side);
    top->addLayout(body);

    // refill() changes the index several times while it works and calls show() itself, so the
    // signal is ignored until it is done.
    connect(m_chooser, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling)
            show(i);
    });
    connect(m_add, &QToolButton::clicked, this, &ClubsDialog::add);
    // While a name is being typed this button is Cancel and deletes nothing.
    connect(m_delete, &QToolButton::clicked, this, [this] { m_adding ? endAdding() : remove(); });
    connect(m_deleteAll, &QToolButton::clicked, this, &ClubsDialog::removeAll);
    connect(m_addLeague, &QToolButton::clicked, this, &ClubsDialog::addLeague);
    connect(m_import, &QToolButton::clicked, this, &ClubsDialog::import);
    connect(m_write, &QToolButton::clicked, this, [this] { uitvoer(1); });
    connect(m_writeOpen, &QToolButton::clicked, this, [this] { uitvoer(2); });
    connect(m_upload, &QToolButton::clicked, this, &ClubsDialog::upload);

    // Opening: the register in its name order, the first club shown.
    m_db.table(u"clubs"_s).setOrder(u"clubnaam"_s);
    refill();
    // Must follow refill(), which sets both the chooser's count and the m_rec that
    // setGroupEnabled() reads.
    setGroupEnabled(m_chooser->count() > 0);
    // isOpen() is tested first, so the league table is only asked for its count when it is open.
    // Without a league the layout choice is off too, until import() turns it on again.
    const bool noLeague = !m_db.isOpen(u"competities"_s) || m_db.competities().count() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_leagueOnly, m_addLeague, m_short, m_full})
        w->setEnabled(!noLeague);
}

ClubsDialog::~ClubsDialog()
{
    delete m_ownColours;
}

QLineEdit* ClubsDialog::fieldBox(const QString& field) const
{
    for (const auto& [f, box] : m_fields)
        if (f == field)
            return box;
    return nullptr;
}

// Selects the club named `select`, else the first, or none (-1) in an empty register. Case is
// ignored because addClub() may have found a club stored in another case: typing "fc north" then
// selects "FC North". show() is called directly at the end, as the chooser's signal is silenced
// here.
void ClubsDialog::refill(const QString& select)
{
    m_filling = true;
    m_chooser->clear();
    for (const clubregister::Choice& c : clubregister::chooser(m_db))
        m_chooser->addItem(c.naam, c.recNo);
    int index = m_chooser->count() > 0 ? 0 : -1;
    if (!select.isEmpty())
        for (int i = 0; i < m_chooser->count(); ++i)
            if (m_chooser->itemText(i).compare(select, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
    m_chooser->setCurrentIndex(index);
    m_filling = false;
    show(index);
}

void ClubsDialog::show(int index)
{
    // Index -1 gives record 0, "no club"; the boxes below are then emptied without reading any
    // field of the row.
    m_rec = index >= 0 ? m_chooser->itemData(index).toInt() : 0;
    const dbf::Table& t = m_db.table(u"clubs"_s);
    const dbf::Row r = t.row(m_rec);
    for (const auto& [field, box] : m_fields) {
        QString text;
        if (m_rec > 0) {
            if (field == u"opgericht"_s)
                text = datetext::longText(m_db, r.date(field));
            else if (isNumber(field))
                text = QString::number(qint64(r.num(field)));
            else
                text = r.str(field).trimmed();
        }
        box->setText(text);
    }
    // No club to edit: nothing to type into or colour.
    if (!m_adding)
        setFieldsEnabled(m_rec > 0);
    // Not tied to m_adding: the colour buttons depend only on whether a club is shown.
    for (QPushButton* b : m_colour)
        b->setEnabled(m_rec > 0);
    plaatjes();
}

// The pictures are looked up by the name in the chooser, the colours by record number, so both
// must already point to the same club when this runs.
void ClubsDialog::plaatjes()
{
    const QString name = m_chooser->currentText();
    auto picture = [&](QLabel* label, int shirt) {
        const QString file = m_rec > 0 ? getLogo(m_db, name, shirt, 0) : QString();
        const QPixmap p(file);
        // A picture that is missing or cannot be loaded gives a null pixmap, and its label is
        // hidden. Others are scaled to fit with their proportions kept: 200 by 50 becomes 100 by
        // 25.
        label->setVisible(!p.isNull());
        label->setPixmap(p.isNull() ? QPixmap() : p.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    picture(m_logo, 0);
    picture(m_shirt, 1);
    const dbf::Row r = m_db.table(u"clubs"_s).row(m_rec);
    for (int i = 0; i < 3; ++i) {
        // Without a club the buttons are plain grey; the X is kept for a club that has no colour
        // in that place.
        if (m_rec == 0) {
            paint(m_colour[size_t(i)], clubregister::kNoColour, false);
            continue;
        }
        const int n = r.integer(u"kleur%1"_s.arg(i + 1));
        paint(m_colour[size_t(i)], n, n == clubregister::kNoColour);
    }
    update();
}

void ClubsDialog::storeField(const QString& field)
{
    if (m_rec == 0)
        return;
    QLineEdit* box = fieldBox(field);
    dbf::Table& t = m_db.table(u"clubs"_s);
    t.go(m_rec);
    if (field == u"opgericht"_s) {
        const QString text = box->text().trimmed();
        const QDate d = datetext::parse(m_db, text);
        // An emptied box is passed on to the table, but text that is no valid date is not stored.
        // Either way the box is then refilled from the table, so a mistyped date gives way to the
        // stored one.
        if (text.isEmpty() || d.isValid())
            t.replace(field, d);
        box->setText(datetext::longText(m_db, t.date(field)));
    } else if (isNumber(field)) {
        // toInt() gives 0 for text that is no number.
        t.replace(field, box->text().trimmed().toInt());
    } else {
        t.replace(field, box->text());
    }
}

// `i` runs from 1 to 3. The picked colour is packed the way colourOf() unpacks it: red 255, green
// 128, blue 0 becomes 255 + 256 * 128 = 33023.
void ClubsDialog::pickColour(int i)
{
    if (m_rec == 0)
        return;
    dbf::Table& t = m_db.table(u"clubs"_s);
    const QString field = u"kleur%1"_s.arg(i);
    const QColor c = m_colours->choose(colourOf(t.row(m_rec).integer(field)), QString());
    // Cancelling removes the colour.
    const int n = c.isValid() ? c.red() + 256 * c.green() + 65536 * c.blue() : clubregister::kNoColour;
    t.go(m_rec);
    t.replace(field, n);
    paint(m_colour[size_t(i - 1)], n, !c.isValid());
}

// Switches the buttons that need at least one club. Add and import are left out, since they are
// the way to fill an empty register. The colour buttons also need a club to be shown.
void ClubsDialog::setGroupEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_deleteAll, m_upload, m_calendar, m_delete, m_write, m_writeOpen})
        w->setEnabled(on);
    for (QPushButton* b : m_colour)
        b->setEnabled(on && m_rec > 0);
}

void ClubsDialog::setFieldsEnabled(bool on)
{
    for (const auto& [field, box] : m_fields)
        box->setEnabled(on);
    // The calendar button writes to the same field as the date box, so it goes on and off with the
    // boxes.
    m_calendar->setEnabled(on && m_chooser->count() > 0);
}

// Works in two steps: the first click puts the name box in the chooser's place, the second adds
// the typed name. A second click with an empty box just ends the adding.
void ClubsDialog::add()
{
    if (!m_adding) {
        m_adding = true;
        m_name->clear();
        m_chooser->hide();
        m_import->hide();
        m_name->show();
        m_name->setFocus();
        m_delete->setToolTip(translate(m_db, u"Cancel"_s));
        // m_rec still points to the club shown before, so typing in the boxes now would change
        // that club.
        setFieldsEnabled(false);
        return;
    }
    const QString typed = m_name->text().trimmed();
    if (!typed.isEmpty()) {
        clubregister::addClub(m_db, typed);
        // Clears m_adding before refill(), whose show() then opens the boxes for the club just
        // added, even when the register was empty before.
        endAdding();
        // Cut the same way as in addClub(), as the chooser's text must match in full to be
        // selected.
        refill(typed.left(30).trimmed());
        setGroupEnabled(true);
        return;
    }
    endAdding();
}

// Serves both Cancel and a finished add. m_rec was not changed by the adding, so after Cancel the
// earlier club can be edited again.
void ClubsDialog::endAdding()
{
    m_adding = false;
    m_name->hide();
    m_chooser->show();
    m_import->show();
    m_delete->setToolTip(translate(m_db, u"Delete this club"_s));
    setFieldsEnabled(m_rec > 0);
}

// Without a prompter nothing can be confirmed, so nothing is deleted. Afterwards refill() shows
// the first remaining club.
void ClubsDialog::remove()
{
    if (m_rec == 0 || !m_db.prompter)
        return;
    if (!m_db.prompter->ask(translate(m_db, u"Delete this club?"_s), translate(m_db, u"Delete club"_s)))
        return;
    clubregister::deleteClub(m_db, m_rec);
    refill();
    // With the last club gone, show() has already turned off the boxes, the calendar and the
    // colours; these buttons follow here.
    if (m_chooser->count() == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{m_deleteAll, m_upload, m_delete})
            w->setEnabled(false);
}

void ClubsDialog::removeAll()
{
    if (!m_db.prompter
        || !m_db.prompter->question(u"Zeker weten !!!"_s, u"De info van alle clubs verwijderen"_s,
                                    Prompter::Icon::Exclamation, true))
        return;
    clubregister::deleteAllClubs(m_db);
    refill();
    // Runs after refill(), so m_rec is already 0 and the boxes are empty.
    setGroupEnabled(false);
}

void ClubsDialog::addLeague()
{
    if (m_db.prompter && m_db.prompter->ask(translate(m_db, u"Add all clubs from current league?"_s), translate(m_db, u"Add"_s)))
        clubregister::addLeagueClubs(m_db);
    // Runs whatever the answer was. currentText() returns a copy, so the name survives the
    // clearing of the chooser and the same club is selected again.
    refill(m_chooser->currentText());
    if (m_chooser->count() > 0)
        setGroupEnabled(true);
}

void ClubsDialog::import()
{
    const clubregister::Summary s = clubregister::importFile(m_db);
    if (s.imported)
        refill();
    // The register may have been empty before, or the layout choice off for want of a league, so
    // both are turned on once there is a club to write.
    if (m_chooser->count() > 0) {
        setGroupEnabled(true);
        m_short->setEnabled(true);
        m_full->setEnabled(true);
    }
    plaatjes();
}

void ClubsDialog::uitvoer(int mode)
{
    printhtml = mode;
    // A tick in a disabled box does not count: without a league the page lists every club.
    const bool leagueOnly = m_leagueOnly->isEnabled() && m_leagueOnly->isChecked();
    clublist::uitvoer(m_db, leagueOnly, m_full->isChecked() ? clublist::Layout::Full : clublist::Layout::Short, printhtml);
}

// Gives the uploader three actions: write the page without opening it, hide this dialog, and show
// it again. QDialog::show() is named in full because show(int) hides it in this class.
void ClubsDialog::upload()
{
    pagewriter::upload(
        m_db, [this] { uitvoer(1); }, [this] { hide(); }, [this] { QDialog::show(); });
}

void clubs(Database& db, QWidget* parent)
{
    // The dialog lives on the stack and exec() returns when it is closed.
    ClubsDialog d(db, parent);
    d.exec();
}
