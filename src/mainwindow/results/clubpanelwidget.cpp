/*
 * Shows one club as three address lines above eleven rows of caption and value. Captions and
 * values are filled separately, by talen() and setClub(), so a change of language leaves the club
 * in place. Clicks on the two link lines arrive through eventFilter() and open an address built
 * from the stored panel, not from the label text.
 */
#include "clubpanelwidget.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The order is shared with the values array in setClub() and with the two indexes below: index 7
// is "Website" here and p.website there. Change them together.
const char* const kCaptions[11] = {"Nickname", "Stadium", "Capacity", "Clubsong", "Members", "Since",
                                   "President", "Website", "E-mail", "Telephone", "Faxnr"};
constexpr int kWebsite = 7;
constexpr int kMail = 8;
}  // namespace

ClubPanelWidget::ClubPanelWidget(Database& db, QWidget* parent) : QFrame(parent), m_db(db)
{
    setObjectName(QStringLiteral("clubpanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < 3; ++i) {
        m_address[i] = new QLabel(this);
        grid->addWidget(m_address[i], i, 0, 1, 2);
    }
    for (int i = 0; i < 11; ++i) {
        m_captions[i] = new QLabel(this);
        m_values[i] = new QLabel(this);
        m_values[i]->setTextInteractionFlags(Qt::NoTextInteraction);
        grid->addWidget(m_captions[i], 3 + i, 0);
        grid->addWidget(m_values[i], 3 + i, 1);
    }
    // QLabel has no clicked signal, so this widget watches the mouse events of the two link labels
    // itself.
    for (int i : {kWebsite, kMail}) {
        m_values[i]->setCursor(Qt::PointingHandCursor);
        m_values[i]->setStyleSheet(QStringLiteral("color: rgb(0,0,160); text-decoration: underline;"));
        m_values[i]->installEventFilter(this);
    }
    grid->setColumnStretch(1, 1);
    // The last value row is 3 + 10 = 13; the empty row 14 takes the spare height and keeps the
    // lines together at the top.
    grid->setRowStretch(14, 1);
    talen();
}

void ClubPanelWidget::talen()
{
    for (int i = 0; i < 11; ++i)
        m_captions[i]->setText(translate(m_db, QLatin1String(kCaptions[i])));
}

void ClubPanelWidget::setClub(const club::Panel& p)
{
    m_club = p;
    m_address[0]->setText(p.adres);
    m_address[1]->setText(p.plaats);
    m_address[2]->setText(p.land);
    const QString values[11] = {p.bijnaam, p.stadion,   p.capaciteit, p.clublied, p.leden,  p.opgericht,
                                p.voorzitter, p.website, p.email,      p.telefoon, p.telefax};
    for (int i = 0; i < 11; ++i)
        m_values[i]->setText(values[i]);
}

void ClubPanelWidget::openWebsite()
{
    const QString address = club::webAddress(m_club.website);
    // A click does nothing when the text gives no usable address or no shell is set.
    if (!address.isEmpty() && m_db.shell)
        m_db.shell->open(address);
}

void ClubPanelWidget::openMail()
{
    const QString address = club::mailAddress(m_club.email);
    if (!address.isEmpty() && m_db.shell)
        m_db.shell->open(address);
}

bool ClubPanelWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_values[kWebsite])
            openWebsite();
        else if (watched == m_values[kMail])
            openMail();
    }
    // The click is passed on to the base class instead of being swallowed here.
    return QFrame::eventFilter(watched, event);
}
