/*
 * Shows a dialog of checkboxes, one per record, in a league, a match and a player group, and
 * stores the ticks when it closes. A record's number links the parts: box(n) is its checkbox, and
 * entry n - 1 of the flags holds its tick. The constructor creates the boxes, places them in the
 * grids by arithmetic on that number, then loads the stored choice and last hides the kinds that
 * are not in use.
 */
#include "extremendialog.h"

#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/settings/personcounts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The pictures of the six named kinds, in kind order.
const char* const kKindPictures[6] = {"doelpunt.bmp",   "eigendoelpunt.bmp", "strafschop.bmp",
                                      "strafschopmis.bmp", "gelekaart.bmp",  "rodekaart.bmp"};

// A picture that cannot be loaded leaves the label empty, yet the fixed size keeps its place in
// the grid.
QLabel* pictureLabel(const QString& path, QWidget* parent)
{
    auto* l = new QLabel(parent);
    const QPixmap pic(path);
    if (!pic.isNull())
        l->setPixmap(pic.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setFixedSize(22, 22);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A column heading on two lines, broken at the blank nearest its middle.
QLabel* heading(Database& db, const char* key, QWidget* parent)
{
    QString text = translate(db, key);
    // "Most per season" has 15 characters and its middle at 7; of the blanks at 4 and 8 the second
    // is nearer, so the line breaks before "season". On a tie the first blank stays, since the
    // comparison is strict.
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    if (best > 0)
        text[best] = QLatin1Char('\n');
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

ExtremenDialog::ExtremenDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, "Extremities"));
    const EventKindButtons kinds = knoppen(db);
    std::array<QString, extremenini::kKinds> pictureFiles;
    for (int k = 0; k < 6; ++k)
        pictureFiles[size_t(k)] = programPicture(db, QString::fromLatin1(kKindPictures[k]));
    pictureFiles[6] = kinds.pictureG;
    pictureFiles[7] = kinds.pictureH;

    // The boxes must exist before the groups are laid out, since the code below fetches them by
    // number. They start as children of the dialog; adding one to a group's grid hands it to that
    // group.
    for (int n = 1; n <= extremenini::kRecords; ++n) {
        auto* b = new QCheckBox(this);
        b->setObjectName(u"box"_s + QString::number(n));
        m_boxes[size_t(n - 1)] = b;
    }
    // These two stand for no single kind, so they carry their own text.
    box(45)->setText(translate(db, "Biggest win"));
    box(46)->setText(translate(db, "Biggest loss"));

    auto section = [&](const char* title) {
        auto* g = new QGroupBox(translate(db, title), this);
        auto* grid = new QGridLayout(g);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(2);
        return std::pair{g, grid};
    };
    // Row 0 is left for the headings, so kind k stands in row k. The labels are kept by kind and
    // group, so that an unused kind's pictures can be found again.
    auto kindRows = [&](QGridLayout* grid, int sectionIndex, QWidget* owner) {
        for (int k = 1; k <= extremenini::kKinds; ++k) {
            QLabel* pic = pictureLabel(pictureFiles[size_t(k - 1)], owner);
            m_pictures[size_t(k - 1)][size_t(sectionIndex)] = pic;
            grid->addWidget(pic, k, 0);
        }
    };

    // League: four columns, one box per kind in each.
    auto [league, leagueGrid] = section("League");
    kindRows(leagueGrid, 0, league);
    const char* const leagueKeys[4] = {"Most", "Least", "Most per match", "Least per match"};
    for (int c = 0; c < 4; ++c) {
        leagueGrid->addWidget(heading(db, leagueKeys[c], league), 0, c + 1);
        // Column c holds the numbers from 8c + 1: box 26 is c = 3, k = 2, "Least per match" for
        // the second kind.
        for (int k = 1; k <= extremenini::kKinds; ++k)
            leagueGrid->addWidget(box(8 * c + k), k, c + 1, Qt::AlignCenter);
    }

    // Match: Most per kind, the four goal records beside the goals row, the two margins below.
    auto [match, matchGrid] = section("Match");
    kindRows(matchGrid, 1, match);
    const char* const matchKeys[5] = {"Most", "Most scored home", "Most scored away", "Most against home",
                                      "Most against away"};
    for (int c = 0; c < 5; ++c)
        matchGrid->addWidget(heading(db, matchKeys[c], match), 0, c + 1);
    // The numbers go on after the league's 32: 33 to 40 are the kinds, 41 to 44 the goal records,
    // 45 and 46 the margins. The player group starts at 47.
    for (int k = 1; k <= extremenini::kKinds; ++k)
        matchGrid->addWidget(box(32 + k), k, 1, Qt::AlignCenter);
    for (int c = 0; c < 4; ++c)
        matchGrid->addWidget(box(41 + c), 1, c + 2, Qt::AlignCenter);
    matchGrid->addWidget(box(45), 2, 2, 1, 2);
    matchGrid->addWidget(box(46), 3, 2, 1, 2);

    // Player: Most per season per kind.
    auto [player, playerGrid] = section("Player");
    kindRows(playerGrid, 2, player);
    playerGrid->addWidget(heading(db, "Most per season", player), 0, 1);
    for (int k = 1; k <= extremenini::kKinds; ++k)
        playerGrid->addWidget(box(46 + k), k, 1, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(league);
    layout->addWidget(match);
    layout->addWidget(player);

    // The stored choice, every record without the file.
    const extremenini::Flags stored = extremenini::selection(db);
    for (int n = 1; n <= extremenini::kRecords; ++n)
        box(n)->setChecked(stored[size_t(n - 1)]);

    // A kind G or H without a name: its pictures and boxes hidden and cleared.
    const std::pair<int, bool> extraKinds[2] = {{extremenini::kKindG, kinds.inUseG}, {extremenini::kKindH, kinds.inUseH}};
    // Has to follow the loading of the stored choice, which could tick these boxes again.
    for (const auto& [position, inUse] : extraKinds) {
        if (inUse)
            continue;
        for (QLabel* pic : pictures(position))
            pic->hide();
        for (int n : extremenini::recordsOfKind(position)) {
            box(n)->setChecked(false);
            box(n)->hide();
        }
    }
}

extremenini::Flags ExtremenDialog::flags() const
{
    extremenini::Flags f{};
    for (int n = 1; n <= extremenini::kRecords; ++n)
        f[size_t(n - 1)] = box(n)->isChecked();
    return f;
}

// QDialog sends accept, reject and the closing of the window through done, so this one override is
// enough; the flag keeps a second call from writing again.
void ExtremenDialog::done(int r)
{
    // Every way out stores the choice, once.
    if (!m_written) {
        m_written = true;
        extremenini::writeFile(m_db, flags());
    }
    BaseDialog::done(r);
}

void extremen(Database& db, QWidget* parent)
{
    ExtremenDialog dlg(db, parent);
    dlg.exec();
}
