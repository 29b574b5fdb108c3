/*
 * Builds a settings form for web export and an FTP account, and keeps it in step with one row of a
 * settings table. The constructor makes the controls and their connections, then has retranslate()
 * fill in the texts; load() fills in the values. From there data flows back one field at a time:
 * an edit signal leads to storeValue(), which writes to the row that programRecNo() gives, or does
 * nothing when that number is 0. The password and the TLS choice go through functions of their own
 * instead. The export folder is kept in a stored form and turned into a full path only for
 * display.
 */
#include "ftpsettingspage.h"

#include "base/translate.h"
#include "common/ftptransfer.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/settings/settingspaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The eye of the password box: shows the password while pressed in.
QIcon eyeIcon()
{
    // With both ends at y 10 and control points at y 2 and 18, the lids reach y 6 and 14 halfway,
    // so the pupil, from y 7 to 13, fits between them.
    QPixmap pm(20, 20);
    // A new pixmap has undefined content, so it is cleared before the first stroke.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    QPainterPath outline;
    outline.moveTo(2, 10);
    outline.quadTo(10, 2, 18, 10);
    outline.quadTo(10, 18, 2, 10);
    p.drawPath(outline);
    // The brush is set only after the outline is drawn; set earlier, it would fill the whole eye
    // black.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 10), 3, 3);
    return QIcon(pm);
}

}  // namespace

FtpSettingsPage::FtpSettingsPage(Database& db, QWidget* parent) : QWidget(parent), m_db(db)
{
    auto* outer = new QVBoxLayout(this);

    // Web pages and export.
    auto* web = new QGridLayout;
    // The caption uses `row` and the field beside it `row++`, so the two share a grid line and the
    // next pair moves down one.
    int row = 0;
    web->addWidget(caption(QStringLiteral("Folder Export/HTML")), row, 0);
    m_folder = new QLabel(this);
    m_folder->setFrameShape(QFrame::StyledPanel);
    m_folder->setMinimumWidth(160);
    m_choose = new QToolButton(this);
    m_choose->setText(QStringLiteral("..."));
    m_default = new QToolButton(this);
    m_default->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_choose);
    folderRow->addWidget(m_default);
    web->addLayout(folderRow, row++, 1);

    m_style = new QComboBox(this);
    // Three empty items reserve the places: retranslate() sets texts by index, and setItemText()
    // does nothing for an index that does not exist.
    m_style->addItems({QString(), QString(), QString()});
    web->addWidget(m_style, row++, 1);

    web->addWidget(caption(QStringLiteral("HTML")), row, 0);
    auto* html = new QGridLayout;
    const QStringList htmlKeys{QStringLiteral("HTML ahead"), QStringLiteral("HTML between 2 tables"),
                               QStringLiteral("HTML after")};
    for (int mode = 1; mode <= 3; ++mode) {
        html->addWidget(caption(htmlKeys.at(mode - 1)), mode - 1, 0);
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setFixedWidth(32);
        // `mode` is captured by value, so each button keeps its own number. The editor is looked
        // up at the click, because it can be set long after the button was made.
        connect(b, &QPushButton::clicked, this, [this, mode] {
            if (openHtmlCodes)
                openHtmlCodes(mode);
        });
        m_htmlButtons << b;
        html->addWidget(b, mode - 1, 1);
    }
    web->addLayout(html, row++, 1);

    web->addWidget(caption(QStringLiteral("Extension")), row, 0);
    web->addWidget(addText(QStringLiteral("extensie"), 8), row++, 1);
    web->addWidget(caption(QStringLiteral("Text points penalty/extra points")), row, 0);
    web->addWidget(addText(QStringLiteral("bonustekst"), 40), row++, 1);
    outer->addLayout(web);

    // FTP account.
    auto* ftpBox = new QGroupBox(this);
    ftpBox->setObjectName(QStringLiteral("ftpBox"));
    auto* ftp = new QGridLayout(ftpBox);
    row = 0;
    ftp->addWidget(caption(QStringLiteral("Username")), row, 0);
    ftp->addWidget(addText(QStringLiteral("ftpuser"), 50), row++, 1);

    ftp->addWidget(caption(QStringLiteral("Password")), row, 0);
    m_pass = new QLineEdit(this);
    m_pass->setMaxLength(20);
    m_pass->setEchoMode(QLineEdit::Password);
    m_eye = new QToolButton(this);
    m_eye->setCheckable(true);
    m_eye->setIcon(eyeIcon());
    auto* passRow = new QHBoxLayout;
    passRow->addWidget(m_pass, 1);
    passRow->addWidget(m_eye);
    ftp->addLayout(passRow, row++, 1);

    ftp->addWidget(caption(QStringLiteral("Server")), row, 0);
    ftp->addWidget(addText(QStringLiteral("ftpserver"), 50), row++, 1);
    ftp->addWidget(caption(QStringLiteral("Port")), row, 0);
    QLineEdit* port = addText(QStringLiteral("ftpport"), 5);  // the field holds every port number
    port->setValidator(new QIntValidator(0, 65535, port));
    ftp->addWidget(port, row++, 1);
    m_passive = new QCheckBox(QStringLiteral("Passive"), this);
    ftp->addWidget(m_passive, row++, 1);
    m_tls = new QCheckBox(this);
    ftp->addWidget(m_tls, row++, 1);
    ftp->addWidget(caption(QStringLiteral("HTML folder")), row, 0);
    ftp->addWidget(addText(QStringLiteral("ftpdir"), 100), row++, 1);
    ftp->addWidget(caption(QStringLiteral("Result folder")), row, 0);
    ftp->addWidget(addText(QStringLiteral("ftpdir2"), 100), row++, 1);
    m_test = new QPushButton(QStringLiteral("Test"), this);
    ftp->addWidget(m_test, row++, 1, Qt::AlignLeft);
    outer->addWidget(ftpBox);
    outer->addStretch(1);

    connect(m_choose, &QToolButton::clicked, this, &FtpSettingsPage::chooseFolder);
    connect(m_default, &QToolButton::clicked, this, &FtpSettingsPage::defaultFolder);
    // activated() comes only from a choice by the user, so setCurrentIndex() in load() writes
    // nothing back. The stored mode counts from 1: the second item, index 1, is stored as 2.
    connect(m_style, &QComboBox::activated, this, [this](int index) { storeValue(QStringLiteral("ssextern"), index + 1); });
    connect(m_pass, &QLineEdit::editingFinished, this, &FtpSettingsPage::storePassword);
    connect(m_eye, &QToolButton::toggled, this,
            [this](bool plain) { m_pass->setEchoMode(plain ? QLineEdit::Normal : QLineEdit::Password); });
    // clicked(), unlike toggled(), stays silent when load() calls setChecked(), so showing the
    // stored state does not store it again.
    connect(m_passive, &QCheckBox::clicked, this,
            [this](bool on) { storeValue(QStringLiteral("ftppassive"), on ? 1 : 0); });
    connect(m_tls, &QCheckBox::clicked, this, [this](bool on) { setFtpRequireTls(m_db, on); });
    connect(m_test, &QPushButton::clicked, this, [this] { ftpConnectionTest(m_db); });

    // Comes last because it uses the controls and captions made above.
    retranslate();
}

// Returns a label without text; the key is remembered with it, and retranslate() supplies the
// words in the current language.
QLabel* FtpSettingsPage::caption(const QString& key)
{
    auto* l = new QLabel(this);
    m_captions.append({l, key});
    return l;
}

// Makes a box tied to a table field: the field name serves as object name, as the key in `m_texts`
// by which load() fills it, and as the place where the edited text is stored.
QLineEdit* FtpSettingsPage::addText(const QString& field, int maxLength)
{
    auto* e = new QLineEdit(this);
    e->setMaxLength(maxLength);
    e->setObjectName(field);
    m_texts.insert(field.toLower(), e);
    // Leaving the box or pressing Enter stores the text, not each keystroke. The port is stored as
    // a number, the rest as typed, and a refused user name leaves the row as it was.
    connect(e, &QLineEdit::editingFinished, this, [this, e, field] {
        if (field == QLatin1String("ftpuser") && !accountTextAccepted(e->text(), "The user name cannot hold a line break."))
            return;
        if (field == QLatin1String("ftpport"))
            storeValue(field, e->text().trimmed().toInt());
        else
            storeValue(field, e->text());
    });
    return e;
}

void FtpSettingsPage::retranslate()
{
    for (const auto& [label, key] : m_captions)
        label->setText(translate(m_db, key));
    m_choose->setToolTip(translate(m_db, QStringLiteral("Choose Folder")));
    m_default->setToolTip(translate(m_db, QStringLiteral("Default folder")));
    m_style->setItemText(0, translate(m_db, QStringLiteral("External stylesheet")));
    m_style->setItemText(1, translate(m_db, QStringLiteral("Internal stylesheet")));
    m_style->setItemText(2, translate(m_db, QStringLiteral("<BODY> only")));
    // The group box has no member of its own, so it is found by the object name given in the
    // constructor; the two names must stay equal.
    if (auto* box = findChild<QGroupBox*>(QStringLiteral("ftpBox")))
        box->setTitle(translate(m_db, QStringLiteral("FTP")));
    m_tls->setText(translate(m_db, QStringLiteral("Require TLS")));
    m_eye->setToolTip(translate(m_db, QStringLiteral("Show password")));
}


void FtpSettingsPage::storeValue(const QString& field, const QVariant& value)
{
    const int rec = m_db.programRecNo();
    if (rec == 0)
        return;
    dbf::Table& t = m_db.initfile();
    t.setValues(rec, {{t.fieldIndex(field), value}});
}

// An empty function disables the buttons again.
void FtpSettingsPage::setHtmlCodesEditor(std::function<void(int mode)> editor)
{
    openHtmlCodes = std::move(editor);
    for (QPushButton* b : m_htmlButtons)
        b->setEnabled(bool(openHtmlCodes));
}

void FtpSettingsPage::load()
{
    const int rec = m_db.programRecNo();
    if (rec == 0)
        return;
    dbf::Table& t = m_db.initfile();
    t.go(rec);
    if (t.row(rec).integer(QStringLiteral("ssextern")) == 0)
        storeValue(QStringLiteral("ssextern"), 2);
    // Read after the default is stored, so that a mode of 0 already shows as 2, list index 1.
    const dbf::Row r = t.row(rec);
    // The bounds keep an odd value inside the list: a stored 7 becomes 3 and selects index 2.
    m_style->setCurrentIndex(qBound(1, r.integer(QStringLiteral("ssextern")), 3) - 1);
    showFolder();
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        it.value()->setText(it.key() == QLatin1String("ftpport") ? QString::number(r.integer(it.key()))
                                                                 : r.str(it.key()).trimmed());
    m_pass->setText(ftpPassword(m_db));
    m_passive->setChecked(r.integer(QStringLiteral("ftppassive")) == 1);
    // Without the field `ftptls` in the table the box is shown but cannot be changed.
    m_tls->setEnabled(t.hasField(QStringLiteral("ftptls")));
    m_tls->setChecked(ftpRequireTls(m_db));
}

QString FtpSettingsPage::shownFolder() const
{
    const int rec = m_db.programRecNo();
    const QString stored = rec ? m_db.initfile().row(rec).str(QStringLiteral("bespad")).trimmed() : QString();
    if (stored.isEmpty())
        return {};
    QString full = QDir::toNativeSeparators(
        QDir::cleanPath(settingspaths::expand(settingspaths::workingFolder(m_db), stored)));
#ifdef Q_OS_WIN
    // Windows paths ignore case, so the lower-case form still names the same folder.
    full = full.toLower();
#endif
    return full;
}

void FtpSettingsPage::showFolder()
{
    const QString shown = shownFolder();
    m_folder->setText(shown);
    m_folder->setToolTip(shown);
}

void FtpSettingsPage::chooseFolder()
{
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->folder(translate(m_db, QStringLiteral("Choose Folder")), shownFolder());
    // An empty answer means no folder was chosen, and the stored one stays.
    if (chosen.isEmpty())
        return;
    storeFolder(settingspaths::storedFile(settingspaths::workingFolder(m_db), chosen));
}

void FtpSettingsPage::defaultFolder()
{
    storeFolder(settingspaths::storedFolder(settingspaths::workingFolder(m_db), m_db.dbpad));
}

void FtpSettingsPage::storeFolder(const QString& stored)
{
    if (!settingspaths::storedPathFits(m_db, stored, "Choose another folder."))
        return;
    storeValue(QStringLiteral("bespad"), stored);
    // The label is read back from the table, so it shows what was really stored.
    showFolder();
}

bool FtpSettingsPage::accountTextAccepted(const QString& text, const char* refusal)
{
    if (isSafeFtpText(text))
        return true;
    // Without a prompter the text is still refused, only without a message.
    if (m_db.prompter)
        m_db.prompter->message(translate(m_db, QString::fromUtf8(refusal)), translate(m_db, QStringLiteral("Error")),
                               Prompter::Icon::Stop);
    return false;
}

void FtpSettingsPage::storePassword()
{
    if (!accountTextAccepted(m_pass->text(), "The password cannot hold a line break."))
        return;
    // Storing can fail after the text was accepted, and that gets a message of its own.
    if (!storeFtpPassword(m_db, m_pass->text()) && m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("The password could not be stored.")),
                               translate(m_db, QStringLiteral("Error")), Prompter::Icon::Stop);
}
