/*
 * Shows a player's history in two linked grids: the totals per league, and the events of the
 * league chosen. The constructor obtains the history once from the career it is given and fills
 * the totals, whose row number equals the league's index in curstat2. A new row there calls
 * showLeague, which asks the history for that league's events and refills the second grid. The
 * function at the end opens the window modally.
 */
#include "spelstatwindow.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "careers/careerrows.h"
#include "careers/historygridwidget.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"
#include "persons/persons.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using careerrows::Code;

namespace {

constexpr int kPhotoWidth = 90;
constexpr int kPhotoHeight = 110;

// The totals grid's columns after the league text, with their pictures.
enum TotalsColumn { Teams = 0, Played, Penalty, Rating, Goals, OwnGoals, Scored, Missed, Red, Yellow, G, H, kTotals };

}  // namespace

SpelstatWindow::SpelstatWindow(Database& db, const QString& naam, const careers::Career& career, QWidget* parent)
    : BaseDialog(db, parent)
{
    setObjectName(QStringLiteral("spelstat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(translate(db, "Player history per season"));
    const EventKindButtons kinds = knoppen(db);
    // Both pictures serve twice: as headings in the totals here, and in showLeague for the events'
    // codes.
    m_pictureG = kinds.pictureG;
    m_pictureH = kinds.pictureH;
    // This is the careers function that computes the history, not the function of the same name
    // below that opens the window.
    m_history = careers::spelstat(db, career);

    auto* outer = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    setSettingsBackground(db, panel, QStringLiteral("graphback1"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);

    auto* top = new QHBoxLayout;
    m_name = new QLabel(naam.trimmed(), panel);
    m_name->setObjectName(QStringLiteral("name"));
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    m_name->setFont(bold);
    top->addWidget(m_name, 1, Qt::AlignTop);
    m_photo = new QLabel(panel);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(kPhotoWidth, kPhotoHeight);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::StyledPanel);
    // No name is passed, so the photo is that of the players register's current row. The register
    // must stand on the player named when the window is opened.
    const QPixmap photo(persons::photo(db, persons::Register::Players));
    if (!photo.isNull())
        m_photo->setPixmap(photo.scaled(m_photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    top->addWidget(m_photo);
    column->addLayout(top);

    // The totals per league, a picture over each column.
    m_totals = new HistoryGridWidget(db, kTotals, panel);
    m_totals->setObjectName(QStringLiteral("totals"));
    m_totals->setColumnWidth(Teams, 300);
    for (int c = 1; c < kTotals; ++c)
        m_totals->setColumnWidth(c, c == Rating ? 40 : 32);
    struct Heading {
        const char* picture;
        const char* meaning;
    };
    // The entries follow the enum's order. The first and the last two are empty because the loop
    // below runs from 1 up to, but not including, G: the league column gets no heading, and the
    // last two take theirs from the event kinds.
    const Heading headings[kTotals] = {{nullptr, nullptr},
                                       {"wedstrijden.bmp", "Matches"},
                                       {"straf.bmp", "Time penalties"},
                                       {"cijfer.bmp", "Average valuation"},
                                       {"doelpunt.bmp", "Goals"},
                                       {"eigendoelpunt.bmp", "Own goals"},
                                       {"strafschop.bmp", "Penalties"},
                                       {"strafschopmis.bmp", "Penalties missed"},
                                       {"rodekaart.bmp", "Red cards"},
                                       {"gelekaart.bmp", "Yellow cards"},
                                       {nullptr, nullptr},
                                       {nullptr, nullptr}};
    for (int c = 1; c < G; ++c)
        m_totals->setHeadingPicture(c, programPicture(db, QString::fromLatin1(headings[c].picture)),
                                    translate(db, headings[c].meaning));
    m_totals->setHeadingPicture(G, m_pictureG, kinds.captions[6]);
    m_totals->setHeadingPicture(H, m_pictureH, kinds.captions[7]);
    // Hidden columns are still filled below, so the enum's values remain valid column numbers
    // whichever kinds are in use.
    m_totals->setColumnHidden(G, !kinds.inUseG);
    m_totals->setColumnHidden(H, !kinds.inUseH);
    m_totals->setStretchColumn(Teams);
    m_totals->reset(int(m_history.curstat2.size()));
    const Qt::Alignment centre = Qt::AlignCenter;
    // Row r shows league r, and showLeague hands the same number to eventsOf, so the grid must
    // keep this order.
    for (int r = 0; r < int(m_history.curstat2.size()); ++r) {
        const careers::League& l = m_history.curstat2[size_t(r)];
        auto n = [](int v) { return QString::number(v); };
        m_totals->setCell(r, Teams, l.teams);
        m_totals->setCell(r, Played, n(l.awed), centre);
        // straf belongs to the time penalties; strafschop and ssmis further down are the penalty
        // kicks. The names are close, so take care not to swap them.
        m_totals->setCell(r, Penalty, n(l.straf), centre);
        m_totals->setCell(r, Rating, careerrows::tenthsText(l.cijfer), centre);
        m_totals->setCell(r, Goals, n(l.doelpunt), centre);
        m_totals->setCell(r, OwnGoals, n(l.eigendp), centre);
        m_totals->setCell(r, Scored, n(l.strafschop), centre);
        m_totals->setCell(r, Missed, n(l.ssmis), centre);
        m_totals->setCell(r, Red, n(l.rood), centre);
        m_totals->setCell(r, Yellow, n(l.geel), centre);
        m_totals->setCell(r, G, n(l.halfgeel), centre);
        m_totals->setCell(r, H, n(l.extrakol), centre);
    }
    m_totals->setMinimumHeight(150);
    column->addWidget(m_totals);

    // The events of the league chosen, the player's side in red.
    m_events = new HistoryGridWidget(db, 6, panel);
    m_events->setObjectName(QStringLiteral("events"));
    const char* titles[5] = {"Date", "Min.", "Home", "Away", "Result"};
    for (int c = 0; c < 5; ++c)
        m_events->setHeadingText(c, translate(db, titles[c]));
    const int widths[6] = {80, 48, 150, 150, 110, 28};
    for (int c = 0; c < 6; ++c)
        m_events->setColumnWidth(c, widths[c]);
    // The events grid is measured before its Result column is made to stretch, so that column
    // counts with its set 110. The set widths add up to 80 + 48 + 150 + 150 + 110 + 28 = 566, to
    // which neededWidth adds the frame and scroll bar. Both grids then take the larger width, and
    // Result absorbs what is left over.
    const int width = std::max(m_events->neededWidth(), m_totals->neededWidth());
    m_events->setFixedWidth(width);
    m_totals->setFixedWidth(width);
    m_events->setStretchColumn(4);
    m_events->setMinimumHeight(220);
    column->addWidget(m_events, 1);

    connect(m_totals, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // A move to another column of the same league must not rebuild the events, which would
        // lose the highlighted row and the scroll position.
        if (row != previous)
            showLeague(row);
    });
    // Selecting the first row fires the connection made above and fills the events. Without
    // leagues there is no signal, so the empty state is set directly.
    if (!m_history.curstat2.empty())
        m_totals->setCurrentCell(0, 0);
    else
        showLeague(-1);

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SpelstatWindow::showLeague(int row)
{
    // The test for a negative row comes before the cast, because -1 as size_t would become a huge
    // index. The list holds pointers to rows and not copies, and is used only within this call.
    const std::vector<const careers::Row*> rows =
        row >= 0 ? m_history.eventsOf(size_t(row)) : std::vector<const careers::Row*>();
    m_events->reset(int(rows.size()));
    const Qt::Alignment centre = Qt::AlignCenter;
    for (int r = 0; r < int(rows.size()); ++r) {
        const careers::Row& e = *rows[size_t(r)];
        m_events->setCell(r, 0, datetext::longText(m_db, e.datum), centre);
        m_events->setCell(r, 1, e.minuut, centre);
        // Side 1 turns the home team red and side 2 the away team; with another value both stay
        // black.
        m_events->setCell(r, 2, e.thuis.trimmed(), Qt::AlignLeft | Qt::AlignVCenter, e.thuisuit == 1);
        m_events->setCell(r, 3, e.uit.trimmed(), Qt::AlignLeft | Qt::AlignVCenter, e.thuisuit == 2);
        m_events->setCell(r, 4, e.uitslag, centre);
        m_events->setPicture(r, 5, careerrows::codePicture(m_db, e.soort, m_pictureG, m_pictureH));
    }
    if (!rows.empty())
        m_events->setCurrentCell(0, 0);
    // Done for an empty list too, so the next league does not start at the scroll position of the
    // last.
    m_events->scrollToTop();
}

void spelstat(Database& db, const QString& naam, const careers::Career& career, QWidget* parent)
{
    SpelstatWindow window(db, naam, career, parent);
    // Blocks until the window is closed, so the caller's career stays in place while the window is
    // open.
    window.exec();
}
