/*
 * Shows a window with two tabs, one for the settings of an upload and one for fetching, correcting
 * and processing downloaded results. The upload page just holds widgets and emits a signal;
 * FtpDialog reads it, saves the settings and starts the upload. On the download page m_d is the
 * data and the widgets are a view of it: load() fills it, select() shows one match, store() writes
 * edits back and process() hands it on. m_row is the shown match, -1 for none, and m_filling marks
 * changes made by the code itself so that they are not taken for user input.
 */
#include "ftpdialog.h"

#include "common/headercolourview.h"
#include "base/datetext.h"
#include "base/globalsettings.h"
#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/freeselection.h"
#include "common/kalenderdialog.h"
#include "common/selectcompsdialog.h"
#include "data/database.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString txt(Database& db, const QString& key)
{
    return translate(db, key);
}

void colourHeads(Database& db, QTableWidget* t)
{
    colourGridHeader(db, t->horizontalHeader());
}

// Formats a score for its edit box with a decimal comma, as the validator in select() expects.
// With half points 2.5 gives "2,5" and 3 gives "3", because a trailing ".0" is cut off; a score
// that was not given stays blank instead of becoming 0.
QString scoreText(const onlineresults::Score& s, int uitslagen)
{
    if (!s.given)
        return {};
    QString t = QString::number(s.value, 'f', uitslagen == scoretext::kHalfPoints ? 1 : 0);
    if (t.endsWith(u".0"_s))
        t.chop(2);
    return t.replace(u'.', u',');
}

}  // namespace

// --- Upload page -------------------------------------------------------------------------------

FtpUploadPage::FtpUploadPage(Database& db, QWidget* parent) : QWidget(parent), m_db(db)
{
    auto* layout = new QVBoxLayout(this);

    auto* leagues = new QGroupBox(txt(db, u"Select leagues"_s), this);
    auto* lg = new QGridLayout(leagues);
    m_keuze = new QButtonGroup(this);
    // The fourth choice has no text, because the push button beside it carries the words.
    const QStringList choices{txt(db, u"Current league"_s), txt(db, u"All leagues"_s), txt(db, u"Selection"_s), QString()};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(choices[i], leagues);
        // The ids start at 1 so that checkedId() is directly the keuze value of the options.
        m_keuze->addButton(b, i + 1);
        lg->addWidget(b, i, 0);
    }
    m_woorden = new QLineEdit(leagues);
    m_enOf = new QComboBox(leagues);
    m_enOf->addItems({txt(db, u"And"_s), txt(db, u"Or"_s)});
    lg->addWidget(m_woorden, 2, 1);
    lg->addWidget(m_enOf, 2, 2);
    auto* free = new QPushButton(txt(db, u"Free selection"_s), leagues);
    m_freeCount = new QLabel(u"0"_s, leagues);
    lg->addWidget(free, 3, 1);
    lg->addWidget(m_freeCount, 3, 2);
    connect(free, &QPushButton::clicked, this, [this] {
        // The choice is switched before the selection dialog opens, so it stays on free selection
        // however that dialog ends. The count is read afterwards, when the dialog is done with the
        // file.
        m_keuze->button(onlineinput::kFreeSelection)->setChecked(true);
        selectcomps(m_db, this);
        readFreeSelection();
    });
    layout->addWidget(leagues);

    auto* fields = new QGroupBox(txt(db, u"Users are allowed to change the following fields"_s), this);
    auto* fg = new QGridLayout(fields);
    const QStringList modes{txt(db, u"From list only"_s), txt(db, u"Manually only"_s), txt(db, u"Both"_s)};
    m_datum = new QCheckBox(txt(db, u"Date"_s), fields);
    m_tijd = new QCheckBox(txt(db, u"Starttime"_s), fields);
    m_scheids = new QCheckBox(txt(db, u"Referee"_s), fields);
    m_scheidsMode = new QComboBox(fields);
    m_scheidsMode->addItems(modes);
    m_verslag = new QCheckBox(txt(db, u"Matchreport"_s), fields);
    m_doel = new QCheckBox(txt(db, u"Goals and cards"_s), fields);
    m_spelerMode = new QComboBox(fields);
    m_spelerMode->addItems(modes);
    m_rust = new QCheckBox(txt(db, u"Halftime"_s), fields);
    m_mijnTeams = new QCheckBox(txt(db, u"My teams only"_s), fields);
    fg->addWidget(m_datum, 0, 0);
    fg->addWidget(m_tijd, 1, 0);
    fg->addWidget(m_scheids, 2, 0);
    fg->addWidget(m_scheidsMode, 2, 1);
    fg->addWidget(m_verslag, 3, 0);
    fg->addWidget(m_doel, 4, 0);
    fg->addWidget(m_spelerMode, 4, 1);
    fg->addWidget(m_rust, 5, 0);
    fg->addWidget(m_mijnTeams, 6, 0);
    layout->addWidget(fields);

    auto* security = new QGroupBox(txt(db, u"Security"_s), this);
    auto* sg = new QGridLayout(security);
    sg->addWidget(new QLabel(txt(db, u"Protect webpage with password"_s), security), 0, 0);
    m_password = new QLineEdit(security);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(72);
    sg->addWidget(m_password, 0, 1);
    m_show = new QToolButton(security);
    m_show->setText(u"*"_s);
    m_show->setCheckable(true);
    connect(m_show, &QToolButton::toggled, this, [this](bool on) {
        m_password->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    sg->addWidget(m_show, 0, 2);
    // The page's password is always hashed: the box shows it, ticked.
    auto* md5 = new QCheckBox(txt(db, u"MD5 algoritm"_s), security);
    md5->setChecked(true);
    md5->setEnabled(false);
    sg->addWidget(md5, 1, 1);
    layout->addWidget(security);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(txt(db, u"Last upload"_s), this));
    m_lastUpload = new QLabel(this);
    bottom->addWidget(m_lastUpload);
    bottom->addStretch();
    auto* up = new QPushButton(txt(db, u"Upload"_s), this);
    up->setObjectName(u"upload"_s);
    // The page does not upload by itself: the signal leaves the saving and the transfer to
    // FtpDialog.
    connect(up, &QPushButton::clicked, this, &FtpUploadPage::uploadRequested);
    bottom->addWidget(up);
    layout->addLayout(bottom);

    // Gives the widgets the values of default options, so the page is in a defined state before
    // the dialog puts in the stored ones.
    setOptions({}, QString());
    showLastUpload();
}

// Puts stored options into the widgets; options() is its inverse, and a new field has to be added
// to both. The modes count from 1 and the combo boxes from 0, so mode 3 selects index 2. A keuze
// without a button leaves the current choice alone.
void FtpUploadPage::setOptions(const onlineinput::UploadOptions& o, const QString& password)
{
    if (auto* b = m_keuze->button(o.keuze))
        b->setChecked(true);
    m_woorden->setText(o.woorden);
    // Just the value 2 selects "Or"; anything else falls back to "And".
    m_enOf->setCurrentIndex(o.enOf == 2 ? 1 : 0);
    m_scheidsMode->setCurrentIndex(o.scheidsMode - 1);
    m_spelerMode->setCurrentIndex(o.spelerMode - 1);
    m_datum->setChecked(o.datum);
    m_tijd->setChecked(o.tijd);
    m_scheids->setChecked(o.scheids);
    m_verslag->setChecked(o.verslag);
    m_doel->setChecked(o.doelpunten);
    m_mijnTeams->setChecked(o.mijnTeams);
    m_rust->setChecked(o.rust);
    m_password->setText(password);
    // The stored line has no widget, so it is kept here for options() to return unchanged,
    // whatever is typed in the password box.
    m_passwordLine = o.passwordLine;
}

onlineinput::UploadOptions FtpUploadPage::options() const
{
    onlineinput::UploadOptions o;
    // checkedId() is -1 when no button is checked; qMax turns that into the first choice.
    o.keuze = qMax(1, m_keuze->checkedId());
    o.woorden = m_woorden->text();
    o.enOf = m_enOf->currentIndex() + 1;
    o.scheidsMode = m_scheidsMode->currentIndex() + 1;
    o.spelerMode = m_spelerMode->currentIndex() + 1;
    o.datum = m_datum->isChecked();
    o.tijd = m_tijd->isChecked();
    o.scheids = m_scheids->isChecked();
    o.verslag = m_verslag->isChecked();
    o.doelpunten = m_doel->isChecked();
    o.mijnTeams = m_mijnTeams->isChecked();
    o.rust = m_rust->isChecked();
    o.passwordLine = m_passwordLine;
    return o;
}

QString FtpUploadPage::password() const
{
    return m_password->text();
}

void FtpUploadPage::readFreeSelection()
{
    // The leading :: is needed, since the member function of the same name hides the free function
    // that reads the file.
    m_freeCount->setText(QString::number(::readFreeSelection(freeSelectionPath(m_db)).size()));
}

void FtpUploadPage::showLastUpload()
{
    m_lastUpload->setText(onlineinput::lastUploadText(m_db));
}

// --- Download page -----------------------------------------------------------------------------

FtpDownloadPage::FtpDownloadPage(Database& db, QWidget* parent) : QWidget(parent), m_db(db)
{
    auto* layout = new QGridLayout(this);
    m_matches = new QTableWidget(0, 5, this);
    m_matches->setHorizontalHeaderLabels({QString(), txt(db, u"League"_s), txt(db, u"Home"_s), txt(db, u"Away"_s), u"#"_s});
    m_matches->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_matches->setSelectionMode(QAbstractItemView::SingleSelection);
    m_matches->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_matches->verticalHeader()->hide();
    // This call sets all columns at once, so the exceptions for columns 0 and 4 have to come after
    // it.
    m_matches->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_matches->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_matches->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    colourHeads(db, m_matches);
    layout->addWidget(m_matches, 0, 0, 1, 2);

    m_events = new QTableWidget(0, 4, this);
    m_events->setHorizontalHeaderLabels({txt(db, u"Min."_s), u"+"_s, txt(db, u"Type"_s), txt(db, u"Player"_s)});
    m_events->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_events->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_events->verticalHeader()->hide();
    m_events->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_events->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_events->setToolTip(txt(db, u"Verwijder met rechtermuisknop"_s));
    m_events->setContextMenuPolicy(Qt::CustomContextMenu);
    colourHeads(db, m_events);
    // A right click arrives here as a signal because of the custom context menu policy set above.
    connect(m_events, &QWidget::customContextMenuRequested, this, &FtpDownloadPage::eventMenu);
    layout->addWidget(m_events, 0, 2, 1, 2);

    auto* form = new QGridLayout;
    m_league = new QLabel(this);
    m_match = new QLabel(this);
    form->addWidget(new QLabel(u" "_s + txt(db, u"League"_s), this), 0, 0);
    form->addWidget(m_league, 0, 1, 1, 4);
    form->addWidget(new QLabel(u" "_s + txt(db, u"Match"_s), this), 1, 0);
    form->addWidget(m_match, 1, 1, 1, 4);
    form->addWidget(new QLabel(u" "_s + txt(db, u"Result/halftime"_s), this), 2, 0);
    auto* scores = new QHBoxLayout;
    // Boxes 0 and 1 hold the result and 2 and 3 the half-time score, the order that select() and
    // store() rely on. A dash follows each first box of a pair, and a gap separates the pairs.
    for (int i = 0; i < 4; ++i) {
        m_score[i] = new QLineEdit(this);
        m_score[i]->setMaximumWidth(48);
        scores->addWidget(m_score[i]);
        if (i % 2 == 0)
            scores->addWidget(new QLabel(u"-"_s, this));
        else if (i == 1)
            scores->addSpacing(12);
        // textEdited reports typing but not setText(), so filling the boxes in select() does not
        // call store().
        connect(m_score[i], &QLineEdit::textEdited, this, &FtpDownloadPage::store);
    }
    scores->addStretch();
    form->addLayout(scores, 2, 1, 1, 4);
    form->addWidget(new QLabel(u" "_s + txt(db, u"Date"_s), this), 3, 0);
    m_date = new QLineEdit(this);
    form->addWidget(m_date, 3, 1);
    m_calendar = new QToolButton(this);
    m_calendar->setText(u"..."_s);
    m_calendar->setToolTip(txt(db, u"Calendar"_s));
    form->addWidget(m_calendar, 3, 2);
    form->addWidget(new QLabel(txt(db, u"Time"_s), this), 3, 3);
    m_time = new QLineEdit(this);
    m_time->setInputMask(u"99:99"_s);
    m_time->setMaximumWidth(60);
    form->addWidget(m_time, 3, 4);
    form->addWidget(new QLabel(u" "_s + txt(db, u"Referee"_s), this), 4, 0);
    m_referee = new QLineEdit(this);
    m_referee->setMaxLength(30);
    form->addWidget(m_referee, 4, 1, 1, 4);
    layout->addLayout(form, 1, 0, 1, 2);
    m_report = new QPlainTextEdit(this);
    layout->addWidget(m_report, 1, 2, 1, 2);

    m_message = new QLabel(this);
    setSettingsBackground(db, m_message, u"graphback1"_s);
    m_message->setAutoFillBackground(true);
    m_message->hide();
    layout->addWidget(m_message, 2, 0, 1, 4);

    m_mark = new QCheckBox(txt(db, u"Mark"_s), this);
    // Ticked before its handler is connected below, so nothing is marked at this point.
    m_mark->setChecked(true);
    m_download = new QPushButton(txt(db, u"Download"_s), this);
    m_download->setObjectName(u"download"_s);
    m_process = new QPushButton(txt(db, u"Process"_s), this);
    m_process->setObjectName(u"process"_s);
    // There is nothing to process until load() has read the files, and load() is what enables this
    // button.
    m_process->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_mark);
    buttons->addStretch();
    buttons->addWidget(m_download);
    buttons->addWidget(m_process);
    layout->addLayout(buttons, 3, 0, 1, 4);
    layout->setRowStretch(0, 1);

    connect(m_date, &QLineEdit::textEdited, this, &FtpDownloadPage::store);
    connect(m_time, &QLineEdit::textEdited, this, &FtpDownloadPage::store);
    connect(m_referee, &QLineEdit::textEdited, this, &FtpDownloadPage::store);
    connect(m_report, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike textEdited, textChanged also fires when select() puts in the text. Without this
        // test store() would run halfway through the filling, while some boxes still show the
        // previous match.
        if (!m_filling)
            store();
    });
    connect(m_calendar, &QToolButton::clicked, this, [this] {
        if (m_row < 0)
            return;
        const QString chosen = kalender(m_db, m_d.matches[m_row].datum, this);
        if (chosen.isEmpty())
            return;
        // Setting the date by code raises no textEdited signal, so store() is called explicitly to
        // keep the chosen date.
        m_date->setText(chosen);
        store();
    });
    // Clicks, arrow keys and setCurrentCell() all end up here, which makes the table the usual way
    // to change the shown match.
    connect(m_matches, &QTableWidget::currentCellChanged, this, [this](int row) { select(row); });
    connect(m_matches, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Colouring a cell that is already in the table raises itemChanged too, so a refill would
        // otherwise be taken for the user ticking rows.
        if (m_filling || item->column() != 0)
            return;
        // The tick goes into the data first and the table is then redrawn from it, so the rows
        // show what setTick() decided. fillMatches() replaces the item, which must not be used
        // after that call.
        onlineresults::setTick(m_d, item->row(), item->checkState() == Qt::Checked);
        fillMatches();
    });
    connect(m_mark, &QCheckBox::toggled, this, [this](bool on) {
        onlineresults::markAll(m_d, on);
        fillMatches();
        if (!m_d.matches.isEmpty())
            m_matches->setCurrentCell(0, 1);
    });
    connect(m_download, &QPushButton::clicked, this, &FtpDownloadPage::fetch);
    connect(m_process, &QPushButton::clicked, this, &FtpDownloadPage::process);
    // With no match yet, this empties the fields and disables them.
    select(-1);
}

// Runs the transfer and then goes by the presence of kop.out. A failed transfer still leads to
// load() when that file is in the folder; without it a failure just returns, while any other
// status brings the message that there is no match file.
void FtpDownloadPage::fetch()
{
    const QString folder = onlineinput::ftpFolder(m_db);
    QWidget* top = window();
    // The window is shown again right after the transfer, whatever its status, so that the early
    // returns below cannot leave it hidden.
    const auto status = onlineresults::fetch(m_db, folder);
    if (top)
        top->show();
    if (status == onlineresults::FetchStatus::Failed && !QFileInfo::exists(QDir(folder).filePath(u"kop.out"_s)))
        return;
    if (!QFileInfo::exists(QDir(folder).filePath(u"kop.out"_s))) {
        m_db.prompter->message(txt(m_db, u"Matchfile not found"_s), txt(m_db, u"Download information"_s),
                               Prompter::Icon::Information);
        return;
    }
    load();
}

// Reads the downloaded files into m_d, has them checked and shows the first match. The order
// counts: openPage is set before check() receives m_d, and the table is filled afterwards so that
// its colours and ticks show the outcome.
void FtpDownloadPage::load()
{
    const QString folder = onlineinput::ftpFolder(m_db);
    m_d = onlineresults::readFiles(m_db, folder);
    const onlineinput::UploadOptions o = onlineinput::readFtpup(onlineinput::ftpupPath(m_db));
    // True when the settings hold no page password.
    m_d.openPage = onlineinput::pagePassword(m_db, o.passwordLine).isEmpty();
    onlineresults::check(m_db, m_d, onlineresults::readOffer(folder));
    fillMatches();
    // Making a cell current runs select() through the table's signal. An empty list has no cell to
    // choose, so the fields are cleared directly.
    if (!m_d.matches.isEmpty())
        m_matches->setCurrentCell(0, 1);
    else
        select(-1);
    m_matches->setFocus();
    // Nothing on this page enables the button again, so once the files are loaded the user goes on
    // to Process.
    m_download->setEnabled(false);
    m_process->setEnabled(true);
    // Refused lines do not stop the rest: the matches are already in the table when their number
    // and the file that keeps them are reported.
    if (!m_d.refused.isEmpty())
        m_db.prompter->message(QString::number(m_d.refused.size()) + u" "_s +
                                   txt(m_db, u"lines could not be read. They are kept in:"_s) + u"\n"_s +
                                   onlineresults::rejectsPath(m_db, folder),
                               txt(m_db, u"Download information"_s), Prompter::Icon::Exclamation);
}

// Rebuilds all rows from m_d, with row r showing match r, so a table row serves as index into the
// list. Green means foutje is 0, red any other value.
void FtpDownloadPage::fillMatches()
{
    m_filling = true;
    // Remembers the shown match and puts it back at the end, so signals raised by the table during
    // the refill cannot leave another row in m_row.
    const int current = m_row;
    m_matches->setRowCount(int(m_d.matches.size()));
    for (int r = 0; r < m_d.matches.size(); ++r) {
        const onlineresults::MatchLine& m = m_d.matches[r];
        const QColor bg = m.foutje == 0 ? QColor(204, 255, 204) : QColor(255, 204, 204);
        auto* tick = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        // A refused match keeps its tick box visible, but disabled, so it cannot be ticked by
        // hand.
        if (!m.refused())
            flags |= Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        tick->setFlags(flags);
        tick->setCheckState(m.verwerk ? Qt::Checked : Qt::Unchecked);
        const QStringList texts{m.compnaam, m.thuisnaam, m.uitnaam, QString::number(m.regels)};
        m_matches->setItem(r, 0, tick);
        for (int c = 0; c < 4; ++c)
            m_matches->setItem(r, c + 1, new QTableWidgetItem(texts[c]));
        // The cells are in the table by now, so each colour raises itemChanged; m_filling makes
        // the handler skip it.
        for (int c = 0; c < 5; ++c)
            m_matches->item(r, c)->setBackground(bg);
    }
    m_filling = false;
    m_row = current;
}

// Shows match row in the edit fields, or clears them for a row outside the list. It works one way,
// from m_d to the widgets, with m_filling set so that nothing is written back meanwhile.
void FtpDownloadPage::select(int row)
{
    m_row = row >= 0 && row < m_d.matches.size() ? row : -1;
    m_filling = true;
    const bool have = m_row >= 0;
    // A default match stands in when there is none, so the same statements that fill the fields
    // also blank them.
    const onlineresults::MatchLine empty;
    const onlineresults::MatchLine& m = have ? m_d.matches[m_row] : empty;
    m_league->setText(m.compnaam);
    m_match->setText(have ? m.thuisnaam + u" - "_s + m.uitnaam : QString());
    const onlineresults::Score* s[4] = {&m.voor, &m.tegen, &m.ruststand1, &m.ruststand2};
    const bool half = m.uitslagen == scoretext::kHalfPoints;
    for (int i = 0; i < 4; ++i) {
        // The allowed form depends on the match, so the validator is set anew at each selection.
        // With half points one digit with an optional ",0" or ",5" fits, such as "2,5"; otherwise
        // up to three digits, such as "104".
        m_score[i]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(half ? u"^[0-9](,[05]?)?$"_s : u"^[0-9]{0,3}$"_s), m_score[i]));
        m_score[i]->setText(scoreText(*s[i], m.uitslagen));
    }
    m_date->setText(m.datum.isValid() ? datetext::longText(m_db, m.datum) : QString());
    // The time is stored as four digits, so "1930" is shown as "19:30"; store() takes the colon
    // out again.
    m_time->setText(m.aanvang.isEmpty() ? QString() : m.aanvang.left(2) + u":"_s + m.aanvang.mid(2));
    m_referee->setText(m.scheids);
    // The report is kept with carriage returns as line breaks, and the editor needs newlines. The
    // copy is there because replace() changes the string it works on; store() converts the other
    // way.
    m_report->setPlainText(QString(m.verslag).replace(u'\r', u'\n'));
    // The message line is put together from up to three parts: the text for foutje, a translated
    // remark and the note on a duplicate. When all are empty the label is hidden.
    QString text = have ? onlineresults::message(m_db, m.foutje) : QString();
    if (have && !m.remark.isEmpty())
        text += u" "_s + txt(m_db, m.remark);
    if (have && m.duplicate)
        text += u" "_s + txt(m_db, u"This match was entered more than once."_s);
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    // A refused match can be looked at but not changed; store() makes the same test.
    const bool editable = have && !m.refused();
    for (QWidget* w : {static_cast<QWidget*>(m_score[0]), static_cast<QWidget*>(m_score[1]),
                       static_cast<QWidget*>(m_score[2]), static_cast<QWidget*>(m_score[3]),
                       static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_calendar),
                       static_cast<QWidget*>(m_time), static_cast<QWidget*>(m_referee),
                       static_cast<QWidget*>(m_report)})
        w->setEnabled(editable);
    m_filling = false;
    // Comes last because the event list depends on the m_row set above.
    fillEvents();
}

// Lists the events whose key equals that of the shown match, leaving out removed ones.
void FtpDownloadPage::fillEvents()
{
    m_events->setRowCount(0);
    if (m_row < 0)
        return;
    const QString key = m_d.matches[m_row].key();
    for (int i = 0; i < m_d.events.size(); ++i) {
        const onlineresults::EventLine& e = m_d.events[i];
        if (e.removed || e.key() != key)
            continue;
        const int r = m_events->rowCount();
        m_events->insertRow(r);
        const QStringList texts{QString::number(e.minuut), QString::number(e.minuutbles), e.soort2, e.speler};
        // Blue marks events with thuisuit 1, green the others.
        const QColor bg = e.thuisuit == 1 ? QColor(170, 213, 255) : QColor(204, 255, 204);
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setBackground(bg);
            // Table rows and positions in m_d.events differ, because other matches and removed
            // events are skipped. If events 2 and 4 belong to this match, rows 0 and 1 carry those
            // two numbers, and eventMenu() finds the event by them.
            item->setData(Qt::UserRole, i);
            m_events->setItem(r, c, item);
        }
    }
    if (m_events->rowCount() > 0)
        m_events->setCurrentCell(0, 0);
}

// Writes all edit fields back into the shown match, whichever of them changed. It does nothing
// while the fields are being filled, without a match, or for a refused one.
void FtpDownloadPage::store()
{
    if (m_filling || m_row < 0 || m_d.matches[m_row].refused())
        return;
    onlineresults::MatchLine& m = m_d.matches[m_row];
    onlineresults::Score* s[4] = {&m.voor, &m.tegen, &m.ruststand1, &m.ruststand2};
    for (int i = 0; i < 4; ++i)
        if (const auto v = onlineresults::readScore(m_score[i]->text()))
            *s[i] = *v;
    m.datum = datetext::parse(m_db, m_date->text());
    // The input mask leaves its colon in the text even when nothing is typed. Only four remaining
    // characters count as a time: "19:30" is stored as "1930", while "19:3" clears it.
    const QString t = QString(m_time->text()).remove(u':').trimmed();
    m.aanvang = t.size() == 4 ? t : QString();
    m.scheids = m_referee->text().trimmed().left(30);
    m.verslag = m_report->toPlainText().replace(u'\n', u'\r');
}

// Despite its name it opens no menu: a right click on an event asks at once whether to delete it.
// The position is relative to the table's viewport, as itemAt() expects, and a click beside the
// rows is ignored.
void FtpDownloadPage::eventMenu(const QPoint& pos)
{
    QTableWidgetItem* item = m_events->itemAt(pos);
    if (!item)
        return;
    if (!m_db.prompter->ask(txt(m_db, u"Delete line?"_s), txt(m_db, u"Delete"_s)))
        return;
    const int i = item->data(Qt::UserRole).toInt();
    if (i >= 0 && i < m_d.events.size())
        m_d.events[i].removed = true;
    fillEvents();
}

void FtpDownloadPage::process()
{
    // Takes over what the fields hold before the data is handed on.
    store();
    const auto r = onlineresults::process(m_db, m_d, onlineinput::ftpFolder(m_db));
    // The signal closes the dialog, so it is sent on success alone; after a failure the page stays
    // as it is.
    if (r.ok)
        emit processed();
}

// --- The window --------------------------------------------------------------------------------

FtpDialog::FtpDialog(Database& db, QWidget* parent) : BaseDialog(db, parent)
{
    setWindowTitle(txt(db, u"FTP up- and download"_s));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_upload = new FtpUploadPage(db, m_pages);
    m_downloadPage = new FtpDownloadPage(db, m_pages);
    m_pages->addTab(m_upload, txt(db, u"Upload"_s));
    m_pages->addTab(m_downloadPage, txt(db, u"Download"_s));
    layout->addWidget(m_pages);

    const QString folder = onlineinput::ftpFolder(db);
    // mkpath() also creates missing parent folders and succeeds when the folder already exists. A
    // failure is reported, but the window is still built.
    if (!QDir().mkpath(folder))
        db.prompter->message(txt(db, u"Can't create output file."_s) + u"\n"_s + folder, txt(db, u"Error"_s),
                             Prompter::Icon::Stop);
    const onlineinput::UploadOptions o = onlineinput::readFtpup(onlineinput::ftpupPath(db));
    m_upload->setOptions(o, onlineinput::pagePassword(db, o.passwordLine));
    m_upload->readFreeSelection();
    connect(m_upload, &FtpUploadPage::uploadRequested, this, &FtpDialog::upload);
    // Accepting runs done(), so the upload settings are saved after processing as well.
    connect(m_downloadPage, &FtpDownloadPage::processed, this, &QDialog::accept);
    resize(760, 560);
}

// Saves the settings first, so the settings file matches the page before the transfer starts. The
// free selection is read from its file here, because the page keeps just the count.
void FtpDialog::upload()
{
    saveSettings();
    hide();
    onlineinput::upload(m_db, m_upload->options(), m_upload->password(),
                        ::readFreeSelection(freeSelectionPath(m_db)));
    m_upload->showLastUpload();
    show();
}

// Both accepting and rejecting a dialog pass through done(), so the upload settings are stored on
// cancelling too.
void FtpDialog::done(int r)
{
    saveSettings();
    BaseDialog::done(r);
}

// Writes the upload page's choices to the settings file. The password goes through
// storePagePassword() first, since the line it returns is part of what is written; each failure is
// reported and does not stop the caller.
void FtpDialog::saveSettings()
{
    onlineinput::UploadOptions o = m_upload->options();
    QString line11;
    if (!onlineinput::storePagePassword(m_db, m_upload->password(), &line11))
        m_db.prompter->message(txt(m_db, u"The password could not be protected."_s), txt(m_db, u"Error"_s),
                               Prompter::Icon::Stop);
    // Replaces the line that options() carried over from loading, so the file gets the one that
    // belongs to the password now in the box.
    o.passwordLine = line11;
    const QString path = onlineinput::ftpupPath(m_db);
    if (!onlineinput::writeFtpup(path, o))
        m_db.prompter->message(txt(m_db, u"Can't create output file."_s) + u"\n"_s +
                                   txt(m_db, u"Check your write permissions in:"_s) + u"\n"_s + path,
                               txt(m_db, u"Error"_s), Prompter::Icon::Stop);
}

void ftp(Database& db, QWidget* parent)
{
    FtpDialog dialog(db, parent);
    // The result is not used, because the dialog stores its settings itself in done().
    dialog.exec();
}
