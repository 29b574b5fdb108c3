/*
 * Builds a window that shows a player's photo, the picture of an event kind, the row's label and a
 * fixed-width list of events. All of it happens in the constructor, from the events the caller
 * passes in and the texts and photo path that speldet supplies. Afterwards one handler remains at
 * work, which keeps the list from staying scrolled sideways.
 */
#include "speldetdialog.h"

#include "common/headercolourview.h"
#include "base/datetext.h"
#include "base/translate.h"
#include "common/basedialog.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/settings/personcounts.h"
#include "stats/currentrowview.h"
#include "stats/speldet.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPhotoWidth = 100;
constexpr int kPhotoHeight = 130;

}  // namespace

SpeldetDialog::SpeldetDialog(Database& db, const QString& cSpelnaam, int nUid, int nIcon, int nAantal,
                             std::vector<rankings::Event> events, const EventKindButtons& kinds,
                             QWidget* parent)
    : BaseDialog(db, parent)
{
    Q_UNUSED(nUid);
    setObjectName(QStringLiteral("speldet"));
    // A close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The grid's numbers start at 1 and the kinds at 0, so 1 to 8 become 0 to 7.
    const int kind = nIcon - 1;
    setWindowTitle(speldet::caption(db, kind, nAantal));

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(kPhotoWidth, kPhotoHeight);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photoPath = speldet::photo(db, cSpelnaam);
    if (!m_photoPath.isEmpty()) {
        const QPixmap p(m_photoPath);
        // An image that cannot be loaded leaves the label blank, at its fixed size. Otherwise it
        // is scaled to fit with its proportions kept: 200 x 400 becomes 65 x 130.
        if (!p.isNull())
            m_photo->setPixmap(p.scaled(m_photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    top->addWidget(m_photo, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    m_kind = new QLabel(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    QString picture;
    // The pictures of G and H come from the caller, as the main window has them; the other kinds
    // use a picture of the program.
    if (kind == rankings::KindG)
        picture = kinds.pictureG;
    else if (kind == rankings::KindH)
        picture = kinds.pictureH;
    else
        picture = programPicture(db, rankings::pictureName(kind));
    m_kind->setPixmap(QPixmap(picture));
    side->addWidget(m_kind, 0, Qt::AlignLeft);
    m_name = new QLabel(cSpelnaam.trimmed(), this);
    m_name->setObjectName(QStringLiteral("name"));
    // font() gives a copy, so the change takes effect only through setFont().
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_name->setMargin(4);
    m_name->setMinimumWidth(380);
    setSettingsBackground(db, m_name, QStringLiteral("graphback1"));
    side->addWidget(m_name);
    side->addStretch();
    top->addLayout(side, 1);
    column->addLayout(top);

    // The events, the player's own side in red.
    auto tr = [&db](const char* key) { return translate(db, QLatin1String(key)); };
    m_events = new QTableWidget(int(events.size()), 5, this);
    m_events->setObjectName(QStringLiteral("events"));
    m_events->setHorizontalHeaderLabels({tr("Date"), tr("Min."), tr("Home"), tr("Away"), tr("Result")});
    m_events->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_events->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_events->setSelectionMode(QAbstractItemView::SingleSelection);
    m_events->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_events->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_events->setWordWrap(false);
    m_events->verticalHeader()->hide();
    m_events->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_events->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* h = m_events->horizontalHeader();
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    QFont small = m_events->font();
    small.setPointSize(8);
    m_events->setFont(small);
    h->setFont(small);
    colourGridHeader(db, h, QStringLiteral("color: black; border: 1px solid #808080; padding: 1px; font-size: 8pt;"));
    // Used twice, for the columns and for the total width below, so that the two cannot drift
    // apart.
    const int widths[5] = {80, 48, 150, 150, 100};
    for (int c = 0; c < 5; ++c)
        m_events->setColumnWidth(c, widths[c]);
    const Qt::Alignment align[5] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                    Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter};
    for (int r = 0; r < int(events.size()); ++r) {
        const rankings::Event& e = events[size_t(r)];
        const QString texts[5] = {datetext::longText(db, e.datum), e.minuut, e.team1, e.team2, e.uitslag};
        for (int c = 0; c < 5; ++c) {
            // The table takes ownership of the item with setItem().
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(align[c]);
            // Column 2 is the home team and column 3 the away team: thuisuit 1 colours the former,
            // 2 the latter, and with another value both stay black.
            const bool own = (c == 2 && e.thuisuit == 1) || (c == 3 && e.thuisuit == 2);
            item->setForeground(own ? QColor(192, 0, 0) : QColor(0, 0, 0));
            m_events->setItem(r, c, item);
        }
    }
    // There is no horizontal scroll bar, so the width must hold all five columns. They add up to
    // 528; with a frame of 1 and a vertical scroll bar of 16 that makes 546.
    int width = 2 * m_events->frameWidth() + m_events->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 5; ++c)
        width += widths[c];
    m_events->setFixedWidth(width);
    m_events->setMinimumHeight(260);
    // Done before the handler below is connected, so this first selection does not trigger it.
    if (!events.empty())
        m_events->setCurrentCell(0, 0);
    // The grid does not stay scrolled sideways.
    connect(m_events, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // A scroll bar that is switched off still has a value, and moving to a partly visible cell
        // can change it.
        if (m_events->horizontalScrollBar()->value() != 0) {
            m_events->horizontalScrollBar()->setValue(0);
            // The row is -1 when there is no current cell. Setting the cell can call this handler
            // again, but the value is 0 by then, so it ends there.
            if (row >= 0)
                m_events->setCurrentCell(row, 0);
        }
    });
    keepCurrentRowOnEmptyPress(m_events);
    column->addWidget(m_events, 1);

    // The size must be settled first, because the centring below subtracts the middle of the
    // dialog's own rectangle.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
