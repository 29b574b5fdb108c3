/*
 * Lays out a small frameless window with a picture at the left and a column of texts at the right.
 * The constructor does it all in order: style, labels, nested layouts, then size and position,
 * which depend on the finished layout. Only the version label is kept, so that versionText can
 * read it back.
 */
#include "splash60.h"

#include "platform/os.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

// The splash shows before the translations are open, so its texts are the English ones.
splash60::splash60(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splash60"));
    // runProgram owns the splash through a unique_ptr, so closing it must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A QWidget subclass needs this attribute for the style sheet's background and border to be
    // painted.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("splash60 { background: #fbf8ee; border: 1px solid #1f3a5f; }"
                                 " QLabel { color: #1f3a5f; }"));

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    const QPixmap pic(os::programImage(QStringLiteral("qmr.jpg")));
    if (!pic.isNull())
        logo->setPixmap(pic);
    // Without a picture the label still takes 160 by 160, so the texts keep their place.
    logo->setFixedSize(pic.isNull() ? QSize(160, 160) : pic.size());

    auto* name = new QLabel(QStringLiteral("Tabulon"), this);
    name->setObjectName(QStringLiteral("product"));
    QFont big = name->font();
    big.setPointSize(26);
    big.setBold(true);
    name->setFont(big);

    auto* versionCaption = new QLabel(QStringLiteral("Version"), this);
    m_version = new QLabel(os::programVersion(), this);
    m_version->setObjectName(QStringLiteral("version"));
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(versionCaption);
    versionRow->addWidget(m_version);
    versionRow->addStretch();

    auto* init = new QLabel(QStringLiteral("initializing"), this);
    auto* wait = new QLabel(QStringLiteral("One moment please..."), this);
    QFont italic = wait->font();
    italic.setItalic(true);
    init->setFont(italic);
    wait->setFont(italic);

    // With their height fixed, spare height goes to the stretches above and below and the texts
    // stay centred.
    for (QLabel* l : {name, versionCaption, m_version, init, wait})
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch(1);
    texts->addWidget(name);
    texts->addLayout(versionRow);
    texts->addSpacing(14);
    texts->addWidget(init);
    texts->addWidget(wait);
    texts->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 24, 16);
    row->setSpacing(20);
    row->addWidget(logo);
    row->addLayout(texts);

    adjustSize();
    // adjustSize has just applied the layout's wish; this sets a floor under it, so 380 by 210
    // becomes 420 by 210. Centring follows because it uses the final size.
    setFixedSize(qMax(width(), 420), qMax(height(), 192));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

QString splash60::versionText() const
{
    return m_version->text();
}
