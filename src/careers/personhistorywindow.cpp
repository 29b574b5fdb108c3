/*
 * Shows a person's history in three linked grids and supplies the functions that open such
 * windows. The constructor computes the whole history once, and choosing rows afterwards only
 * reads from it. A new row in the leagues grid leads to showLeague, which fills the matches grid
 * and calls showMatch, which fills the events grid. showMatch finds its match through m_league, so
 * showLeague has to set that first. The last functions pass the windows to the Persons and
 * Referees pages as callbacks.
 */
#include "personhistorywindow.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "careers/careerrows.h"
#include "careers/careers.h"
#include "careers/historygridwidget.h"
#include "careers/spelstatwindow.h"
#include "data/database.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/settings/personcounts.h"
#include "persons/persons.h"
#include "stats/refereespage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

using personhistory::Person;

namespace {

constexpr int kPhotoWidth = 90;
constexpr int kPhotoHeight = 110;
const Qt::Alignment kCentre = Qt::AlignCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

QString n(int v)
{
    return QString::number(v);
}

}  // namespace

PersonHistoryWindow::PersonHistoryWindow(Database& db, Person who, const QString& name, QWidget* parent)
    : BaseDialog(db, parent), m_who(who)
{
    const bool referee = who == Person::Referee;
    setObjectName(referee ? QStringLiteral("arbstat") : QStringLiteral("trastat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(translate(db, referee ? "Referee history per season" : "Manager history per season"));
    const EventKindButtons kinds = knoppen(db);
    // Kept as members because showMatch still needs both pictures for event codes after the
    // constructor has returned.
    m_pictureG = kinds.pictureG;
    m_pictureH = kinds.pictureH;
    m_history = personhistory::compute(db, who, name);
    auto tr = [&db](const char* key) { return translate(db, key); };
    auto pic = [&db](const char* file) { return programPicture(db, QString::fromLatin1(file)); };

    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_name = new QLabel(name.trimmed(), this);
    m_name->setObjectName(QStringLiteral("name"));
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    m_name->setFont(bold);
    m_name->setMargin(6);
    setSettingsBackground(db, m_name, QStringLiteral("graphback1"));
    top->addWidget(m_name, 1, Qt::AlignTop);
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(kPhotoWidth, kPhotoHeight);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::StyledPanel);
    // The referee's photo is looked up by name. The manager's is taken without one, so the
    // register must already stand on the manager named, or name and photo would disagree.
    const QPixmap photo(referee ? personhistory::refereePhoto(db, name) : persons::photo(db, persons::Register::Managers));
    // The label already has its fixed size here, so the photo is fitted into 90 by 110 with its
    // proportions kept: 180 by 180 becomes 90 by 90.
    if (!photo.isNull())
        m_photo->setPixmap(photo.scaled(m_photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    top->addWidget(m_photo);
    column->addLayout(top);

    // Leagues.
    m_leagues = new HistoryGridWidget(db, referee ? 8 : 5, this);
    m_leagues->setObjectName(QStringLiteral("leagues"));
    m_leagues->setHeadingText(0, tr("League"));
    m_leagues->setColumnWidth(0, 260);
    m_leagues->setStretchColumn(0);
    if (referee) {
        for (int c = 1; c < 8; ++c)
            m_leagues->setColumnWidth(c, c == 5 ? 40 : 32);
        m_leagues->setHeadingPicture(1, pic("wedstrijden.bmp"), tr("Matches"));
        m_leagues->setHeadingPicture(2, pic("strafschop.bmp"), tr("Penalties"));
        m_leagues->setHeadingPicture(3, pic("rodekaart.bmp"), tr("Red cards"));
        m_leagues->setHeadingPicture(4, pic("gelekaart.bmp"), tr("Yellow cards"));
        m_leagues->setHeadingPicture(5, pic("cijfer.bmp"), tr("Average valuation"));
        m_leagues->setHeadingPicture(6, m_pictureG, kinds.captions[6]);
        m_leagues->setHeadingPicture(7, m_pictureH, kinds.captions[7]);
        // Columns not in use are hidden rather than left out, so the column numbers used for
        // filling stay the same, and neededWidth passes over them.
        m_leagues->setColumnHidden(6, !kinds.inUseG);
        m_leagues->setColumnHidden(7, !kinds.inUseH);
    } else {
        for (int c = 1; c < 5; ++c)
            m_leagues->setColumnWidth(c, c == 1 ? 32 : 48);
        m_leagues->setHeadingPicture(1, pic("wedstrijden.bmp"), tr("Matches"));
        m_leagues->setHeadingText(2, tr("Win"));
        m_leagues->setHeadingText(3, tr("Draw"));
        m_leagues->setHeadingText(4, tr("Loss"));
    }
    m_leagues->reset(int(m_history.curstat3.size()));
    // The grid row equals the index in curstat3, and showLeague relies on that. Sorting the grid
    // itself would break the link.
    for (int r = 0; r < int(m_history.curstat3.size()); ++r) {
        const personhistory::League& l = m_history.curstat3[size_t(r)];
        m_leagues->setCell(r, 0, l.compnaam.trimmed());
        m_leagues->setCell(r, 1, n(l.wedstr), kCentre);
        if (referee) {
            m_leagues->setCell(r, 2, n(l.strafschop), kCentre);
            m_leagues->setCell(r, 3, n(l.rood), kCentre);
            m_leagues->setCell(r, 4, n(l.geel), kCentre);
            m_leagues->setCell(r, 5, careerrows::tenthsText(l.cijfer), kCentre);
            m_leagues->setCell(r, 6, n(l.halfgeel), kCentre);
            m_leagues->setCell(r, 7, n(l.extrakol), kCentre);
        } else {
            m_leagues->setCell(r, 2, n(l.win), kCentre);
            m_leagues->setCell(r, 3, n(l.gel), kCentre);
            m_leagues->setCell(r, 4, n(l.ver), kCentre);
        }
    }
    m_leagues->setMinimumHeight(130);

    // Matches: the referee's with the rating, the manager's without; G and H while named.
    const int matchColumns = referee ? 10 : 9;
    m_matches = new HistoryGridWidget(db, matchColumns, this);
    m_matches->setObjectName(QStringLiteral("matches"));
    const char* headings[4] = {"Date", "Home", "Away", "Result"};
    for (int c = 0; c < 4; ++c)
        m_matches->setHeadingText(c, tr(headings[c]));
    const int widths[4] = {80, 140, 140, 60};
    // Only the referee's grid has the wider rating column at 7; in the manager's grid that place
    // belongs to the first of the two optional columns.
    for (int i = 0; i < matchColumns; ++i)
        m_matches->setColumnWidth(i, i < 4 ? widths[i] : (referee && i == 7) ? 40 : 32);
    m_matches->setHeadingPicture(4, pic("strafschop.bmp"), tr("Penalties"));
    m_matches->setHeadingPicture(5, pic("rodekaart.bmp"), tr("Red cards"));
    m_matches->setHeadingPicture(6, pic("gelekaart.bmp"), tr("Yellow cards"));
    // From here the column numbers depend on the person: a referee has the rating at 7 and the
    // optional columns at 8 and 9, a manager has the optional ones at 7 and 8. showLeague counts
    // in the same way, so a change here needs the same change there.
    int c = 7;
    if (referee)
        m_matches->setHeadingPicture(c++, pic("cijfer.bmp"), tr("Val."));
    m_matches->setHeadingPicture(c, m_pictureG, kinds.captions[6]);
    m_matches->setColumnHidden(c++, !kinds.inUseG);
    m_matches->setHeadingPicture(c, m_pictureH, kinds.captions[7]);
    m_matches->setColumnHidden(c, !kinds.inUseH);
    m_matches->setMinimumHeight(170);
    m_matches->setStretchColumn(3);

    // Events.
    m_events = new HistoryGridWidget(db, 3, this);
    m_events->setObjectName(QStringLiteral("events"));
    m_events->setHeadingText(0, tr("Min."));
    m_events->setHeadingText(2, tr("Player"));
    m_events->setColumnWidth(0, 48);
    m_events->setColumnWidth(1, 28);
    m_events->setColumnWidth(2, 260);
    m_events->setStretchColumn(2);
    m_events->setMinimumHeight(170);

    // Measured only now that widths and hidden columns are set. The widest grid decides for all
    // three, so their edges line up.
    const int width = std::max({m_leagues->neededWidth(), m_matches->neededWidth(), m_events->neededWidth()});
    for (HistoryGridWidget* g : {m_leagues, m_matches, m_events})
        g->setFixedWidth(width);
    column->addWidget(m_leagues);
    column->addWidget(m_matches, 1);
    column->addWidget(m_events);

    connect(m_leagues, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // The signal also comes when only the column changes. Without this test a click elsewhere
        // in the same row would refill the matches and throw the chosen match back to the first.
        if (row != previous)
            showLeague(row);
    });
    connect(m_matches, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            showMatch(row);
    });
    // Selecting the first league runs showLeague through the connection above, so the connections
    // must be made before this. An empty grid has no cell to select and sends no signal, hence the
    // direct call with -1.
    if (!m_history.curstat3.empty())
        m_leagues->setCurrentCell(m_history.current, 0);
    else
        showLeague(-1);

    // The window takes its final size before the move, because its own centre is used to place it.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PersonHistoryWindow::showLeague(int row)
{
    // Set before the rest because showMatch, called at the end, looks up the match in this league.
    m_league = row;
    const bool referee = m_who == Person::Referee;
    // A named empty list lets the reference below bind without copying a league's list; a row
    // outside the leagues then simply empties the matches grid.
    const std::vector<size_t> none;
    const std::vector<size_t>& list =
        row >= 0 && row < int(m_history.curstat3.size()) ? m_history.curstat3[size_t(row)].matches : none;
    // Replacing the rows can change the current cell, and showMatch would then run on a grid that
    // is only partly filled. Signals stay blocked until all rows are in place.
    m_matches->blockSignals(true);
    m_matches->reset(int(list.size()));
    for (int r = 0; r < int(list.size()); ++r) {
        const personhistory::Match& m = m_history.curstat2[list[size_t(r)]];
        m_matches->setCell(r, 0, datetext::longText(m_db, m.datum), kCentre);
        // The manager's own team is shown in red, on whichever side he stood. A referee belongs to
        // neither side, so both names stay black.
        m_matches->setCell(r, 1, m.thuis.trimmed(), kLeft, !referee && m.thuisuit == 1);
        m_matches->setCell(r, 2, m.uit.trimmed(), kLeft, !referee && m.thuisuit == 2);
        m_matches->setCell(r, 3, m.uitslag, kCentre);
        m_matches->setCell(r, 4, n(m.strafschop), kCentre);
        m_matches->setCell(r, 5, n(m.rood), kCentre);
        m_matches->setCell(r, 6, n(m.geel), kCentre);
        // Follows the constructor's numbering: the rating takes column 7 for a referee and moves
        // the last two one place to the right.
        int c = 7;
        if (referee)
            m_matches->setCell(r, c++, careerrows::tenthsText(m.cijfer), kCentre);
        m_matches->setCell(r, c++, n(m.halfgeel), kCentre);
        m_matches->setCell(r, c, n(m.extrakol), kCentre);
    }
    m_matches->blockSignals(false);
    m_matches->scrollToTop();
    if (!list.empty()) {
        m_matches->setCurrentCell(0, 0);
        // Called directly because setCurrentCell sends no signal when the first cell was already
        // current. When it does send one, showMatch runs twice with the same outcome.
        showMatch(0);
    } else {
        showMatch(-1);
    }
}

void PersonHistoryWindow::showMatch(int row)
{
    // Stays null when there is no league or no such row, which empties the events grid. Otherwise
    // the grid row leads to an index and the index to the match: row 1 of a league with indexes 4
    // and 9 shows curstat2[9].
    const personhistory::Match* m = nullptr;
    if (m_league >= 0 && m_league < int(m_history.curstat3.size())) {
        const std::vector<size_t>& list = m_history.curstat3[size_t(m_league)].matches;
        if (row >= 0 && row < int(list.size()))
            m = &m_history.curstat2[list[size_t(row)]];
    }
    const int count = m ? int(m->events.size()) : 0;
    m_events->reset(count);
    for (int r = 0; r < count; ++r) {
        const personhistory::Event& e = m->events[size_t(r)];
        m_events->setCell(r, 0, e.minuut, kCentre);
        m_events->setPicture(r, 1, careerrows::codePicture(m_db, e.soort, m_pictureG, m_pictureH));
        m_events->setCell(r, 2, e.speler);
    }
    // Only highlights the first event; nothing is connected to this grid's selection.
    if (count > 0)
        m_events->setCurrentCell(0, 0);
    m_events->scrollToTop();
}

void arbstat(Database& db, const QString& name, QWidget* parent)
{
    PersonHistoryWindow window(db, Person::Referee, name, parent);
    // exec returns when the window is closed, so the window and its history can live on the stack.
    window.exec();
}

void trastat(Database& db, const QString& name, QWidget* parent)
{
    PersonHistoryWindow window(db, Person::Manager, name, parent);
    window.exec();
}

PersonsPage::Histories personsHistories(Database& db, QWidget* window)
{
    // Both callbacks hold this pointer, so the career lives as long as either of them. statistics
    // overwrites it and open reads it: for a player, statistics must have run for the same name
    // first, otherwise the window shows the career of the previous one, or an empty one.
    auto career = std::make_shared<careers::Career>();
    PersonsPage::Histories h;
    h.statistics = [&db, career](const QString& naam) {
        *career = careers::statistics(db, naam);
        const auto texts = careers::figureTexts(career->figures);
        return QStringList(texts.begin(), texts.end());
    };
    h.open = [&db, window, career](persons::Register r, const QString& naam) {
        if (r == persons::Register::Players)
            spelstat(db, naam, *career, window);
        else if (r == persons::Register::Referees)
            arbstat(db, naam, window);
        else
            trastat(db, naam, window);
    };
    return h;
}

void addRefereeHistory(Database& db, PageHooks& hooks)
{
    // An empty maker means there is no page to extend, and wrapping it would produce a call to
    // nothing.
    PageMaker& referees = hooks.statistics[3];
    if (!referees)
        return;
    // The capture copies the old maker before the assignment replaces it, so the new one calls the
    // old and not itself. db and, below, the main window are held by reference and must outlive
    // the page.
    referees = [make = referees, &db](MainWindow& w, QWidget* parent) {
        HookedPage page = make(w, parent);
        // If the maker returns another kind of widget the cast gives null and the page passes
        // through unchanged.
        if (auto* p = qobject_cast<RefereesPage*>(page.widget))
            p->setHistoryWindow([&db, &w](const QString& name) { arbstat(db, name, &w); });
        return page;
    };
}
