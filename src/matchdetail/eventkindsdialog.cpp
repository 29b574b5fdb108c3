/*
 * Builds a modal window with two panels in one layout, the editing rows and a league list, and
 * swaps them so that one shows at a time. The constructor loads kinds and counts once; after that
 * the names live in the line edits and the pictures of rows 6 and 7 in two strings. Choosing or
 * clearing a picture changes only its string and button. confirm() gathers everything into one
 * record and hands it to eventkinds::confirm(), whose answer decides whether the window closes.
 */
#include "eventkindsdialog.h"

#include "common/headercolourview.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPixmap scaled(const QString& path, int w, int h)
{
    // An unreadable picture stays a null pixmap, which Qt would warn about if it were scaled. The
    // aspect ratio is kept, so a 48 x 24 picture asked for at 24 x 24 becomes 24 x 12.
    QPixmap p(path);
    return p.isNull() ? p : p.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

EventKindsDialog::EventKindsDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    auto text = [&](const char* key) { return translate(db, QString::fromUtf8(key)); };
    setWindowTitle(text("Edit details"));
    // Both are snapshots for the life of the dialog: the count buttons and showLeagues() work from
    // them without asking the database again.
    m_kinds = eventkinds::readKinds(db);
    m_counts = eventkinds::useCounts(db);

    auto* layout = new QVBoxLayout(this);
    m_rows = new QWidget;
    auto* grid = new QGridLayout(m_rows);
    auto emphasised = [&](QWidget* w) { setSettingsBackground(db, w, QStringLiteral("graphback1")); };
    for (const auto& [col, key] : {std::pair{2, "singular"}, std::pair{3, "plural"}}) {
        auto* l = new QLabel(text(key));
        l->setAlignment(Qt::AlignCenter);
        emphasised(l);
        grid->addWidget(l, 0, col);
    }
    for (int row = 0; row < eventkinds::kKinds; ++row) {
        auto* number = new QLabel(QString::number(row + 1));
        number->setAlignment(Qt::AlignCenter);
        number->setMinimumWidth(24);
        emphasised(number);
        grid->addWidget(number, row + 1, 0);
        if (row < 6) {
            auto* pic = new QLabel;
            pic->setPixmap(scaled(programPicture(db, eventkinds::rowPicture(row)), 24, 24));
            pic->setAlignment(Qt::AlignCenter);
            grid->addWidget(pic, row + 1, 1);
        } else {
            auto* b = new QToolButton;
            b->setToolTip(text("Choose image, remove with rightmousebutton"));
            b->setIconSize(QSize(24, 24));
            // A tool button emits clicked for the left button only, so the right click has to be
            // caught in eventFilter().
            b->installEventFilter(this);
            connect(b, &QToolButton::clicked, this, [this, row] { choosePicture(row); });
            (row == 6 ? m_pictureG : m_pictureH) = b;
            (row == 6 ? m_storedG : m_storedH) = m_kinds[size_t(row)].srtpic;
            grid->addWidget(b, row + 1, 1);
            // Reads the button and the stored string from the members, so both must be set before
            // this call.
            showPicture(row);
        }
        m_singular[size_t(row)] = new QLineEdit(m_kinds[size_t(row)].srtoms);
        m_singular[size_t(row)]->setMaxLength(20);
        m_plural[size_t(row)] = new QLineEdit(m_kinds[size_t(row)].srtomsmv);
        m_plural[size_t(row)]->setMaxLength(21);
        grid->addWidget(m_singular[size_t(row)], row + 1, 2);
        grid->addWidget(m_plural[size_t(row)], row + 1, 3);
        auto* count = new QPushButton(QString::number(eventkinds::countOf(m_counts, m_kinds[size_t(row)].letter)));
        count->setFlat(true);
        count->setMinimumWidth(60);
        emphasised(count);
        // The row is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(count, &QPushButton::clicked, this, [this, row] { showLeagues(row); });
        m_count[size_t(row)] = count;
        grid->addWidget(count, row + 1, 4);
    }
    layout->addWidget(m_rows);

    // The league list of one kind, in the rows' place.
    m_leagues = new QWidget;
    auto* l = new QVBoxLayout(m_leagues);
    m_leagueList = new QTableWidget(0, 1);
    m_leagueList->setHorizontalHeaderLabels({text("League")});
    m_leagueList->horizontalHeader()->setStretchLastSection(true);
    m_leagueList->verticalHeader()->hide();
    m_leagueList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colourGridHeader(db, m_leagueList->horizontalHeader(), QStringLiteral("font-size: 8pt;"));
    l->addWidget(m_leagueList);
    m_close = new QPushButton(text("Close"));
    l->addWidget(m_close);
    // Starts hidden so that the dialog opens on the rows. showLeagues() and the close button each
    // hide one panel and show the other, which keeps exactly one in view.
    m_leagues->hide();
    layout->addWidget(m_leagues);
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_leagues->hide();
        m_rows->show();
    });

    m_confirm = new QPushButton;
    m_confirm->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    layout->addWidget(m_confirm, 0, Qt::AlignRight);
    connect(m_confirm, &QPushButton::clicked, this, &EventKindsDialog::confirm);
}

// Row 6 means G and every other number means H, so callers pass only 6 or 7.
void EventKindsDialog::showPicture(int row)
{
    QToolButton* b = row == 6 ? m_pictureG : m_pictureH;
    b->setIcon(QIcon(scaled(eventkinds::pictureShown(m_db, row, row == 6 ? m_storedG : m_storedH), 24, 24)));
}

// Without a file chooser, or when eventkinds::choosePicture() gives nothing back, the earlier
// picture stays.
void EventKindsDialog::choosePicture(int row)
{
    if (!m_db.chooser)
        return;
    const QString chosen = m_db.chooser->openFile(translate(m_db, QStringLiteral("Choose image, remove with rightmousebutton")),
                                                  QString(), QStringLiteral("*.bmp *.gif *.png *.jpg *.jpeg"));
    const auto stored = eventkinds::choosePicture(m_db, chosen);
    if (!stored)
        return;
    (row == 6 ? m_storedG : m_storedH) = *stored;
    showPicture(row);
}

// An empty string stands for the default picture, so clearing it is enough; the database learns of
// it on confirming.
void EventKindsDialog::defaultPicture(int row)
{
    (row == 6 ? m_storedG : m_storedH).clear();
    showPicture(row);
}

void EventKindsDialog::showLeagues(int row)
{
    const QStringList names = eventkinds::leaguesOf(m_counts, m_kinds[size_t(row)].letter);
    // The cells must exist before items are set. A smaller count also drops the rows left from a
    // kind shown earlier.
    m_leagueList->setRowCount(int(names.size()));
    for (int k = 0; k < names.size(); ++k)
        m_leagueList->setItem(k, 0, new QTableWidgetItem(names[k]));
    m_rows->hide();
    m_leagues->show();
}

void EventKindsDialog::confirm()
{
    // The texts go over as typed, since the length check and normalising belong to
    // eventkinds::confirm(). When that refuses, the dialog stays open with the input intact.
    eventkinds::Names n;
    for (int row = 0; row < eventkinds::kKinds; ++row) {
        n.singular[size_t(row)] = m_singular[size_t(row)]->text();
        n.plural[size_t(row)] = m_plural[size_t(row)]->text();
    }
    n.pictureG = m_storedG;
    n.pictureH = m_storedH;
    if (eventkinds::confirm(m_db, n))
        accept();
}

bool EventKindsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid for mouse events only. Returning
    // true ends the handling of the right click; everything else goes on to the base class.
    if ((watched == m_pictureG || watched == m_pictureH) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        defaultPicture(watched == m_pictureG ? 6 : 7);
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void detonderh(Database& db, QWidget* parent)
{
    EventKindsDialog d(db, parent);
    d.exec();
}
