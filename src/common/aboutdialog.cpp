/*
 * Shows a box of fixed width with the program's facts and a link to its maker. The constructor
 * fills every label once, from the platform helpers, the translations and the maker's address, and
 * nothing is refreshed while the box is open. A click on the link goes through the database's
 * shell service.
 */
#include "aboutdialog.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/updatecheck.h"
#include "common/webframe.h"
#include "data/database.h"
#include "platform/os.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

QString AboutDialog::author()
{
    return QStringLiteral("Korvel Software");
}

AboutDialog::AboutDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    auto tr = [&](const char* key) { return translate(db, QString::fromLatin1(key)); };
    setWindowTitle(QStringLiteral("About"));
    // This replaces the whole set of window flags, including what the base class set. With
    // CustomizeWindowHint only the hints named here count, which leaves a title and a close box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    QIcon icon(QStringLiteral(":/images/tabulon.ico"));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/tabulon.png"));
    setWindowIcon(icon);

    auto* picture = new QLabel(this);
    const QString logo = os::programImage(QStringLiteral("qmr.jpg"));
    // The picture is fitted inside 96 by 96 without distortion: 200 by 100 becomes 96 by 48.
    // Without a file the label stays empty.
    if (!logo.isEmpty())
        picture->setPixmap(QPixmap(logo).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* name = new QLabel(QStringLiteral("<span style=\"font-size:20pt; font-weight:bold\">Tabulon</span>"
                                           "<span style=\"font-size:14pt\"> Software</span>"),
                            this);

    m_version = new QLabel(tr("Version"), this);
    m_versionText = new QLabel(os::programVersion(), this);
    m_date = new QLabel(tr("Date"), this);
    m_dateText = new QLabel(datetext::longText(db, os::programDate()), this);
    m_author = new QLabel(tr("Author"), this);
    auto* authorText = new QLabel(author(), this);
    // The colon is added after translation, so the lookup keys stay plain words.
    for (QLabel* l : {m_version, m_date, m_author})
        l->setText(l->text() + QLatin1Char(':'));

    auto* facts = new QGridLayout;
    facts->addWidget(m_version, 0, 0);
    facts->addWidget(m_versionText, 0, 1);
    facts->addWidget(m_date, 1, 0);
    facts->addWidget(m_dateText, 1, 1);
    facts->addWidget(m_author, 2, 0);
    facts->addWidget(authorText, 2, 1);
    facts->setColumnStretch(1, 1);

    const QString host = makerHost();
    m_freeUse = new QLabel(tr("This program is provided free of charge by") + QLatin1Char(' ') + host + QLatin1Char('.'), this);
    m_support = new QLabel(tr("Would you like to support our work, please contact us at") + QLatin1Char(' ') + host +
                               QLatin1Char('\n') + tr("We thank you for your support!"),
                           this);
    for (QLabel* l : {m_freeUse, m_support})
        l->setWordWrap(true);

    m_linkLabel = new QLabel(tr("Visit our website"), this);
    // Both values are escaped because the label reads them as rich text. The two-argument arg()
    // fills both places in one pass, so a "%20" in the address is not taken for the marker %2.
    m_link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(makerUrl().toHtmlEscaped(), host.toHtmlEscaped()), this);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // If the label opened links itself, linkActivated would not be emitted and the shell service
    // would be bypassed.
    m_link->setOpenExternalLinks(false);
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &QLabel::linkActivated, this, [this](const QString& url) {
        if (m_db.shell)
            m_db.shell->open(url);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(name);
    right->addLayout(facts);
    top->addLayout(right, 1);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(m_linkLabel);
    linkRow->addWidget(m_link);
    linkRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(m_freeUse);
    layout->addWidget(m_support);
    layout->addSpacing(8);
    layout->addLayout(linkRow);
    setFixedWidth(420);

    // The size must be settled before centring, since rect() is used for it. With a free area of
    // 1920 by 1040 at the origin and a box of 420 by 300, the corner goes to (959 - 209, 519 -
    // 149) = (750, 370).
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // The box closes with its close box only.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Escape, so the key is used up here.
        event->accept();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void about(Database& db, QWidget* parent)
{
    AboutDialog dlg(db, parent);
    dlg.exec();
}
