// The player event list `speldet`: the player found behind a ranking label, the photo, the
// caption with the count, and the events with the player's own side marked.
#include "statsfixture.h"

#include "mainwindow/settings/personcounts.h"
#include "stats/rankings.h"
#include "stats/speldet.h"
#include "stats/speldetdialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace rankings;

class SpeldetTest : public statsfixture::StatsTest {
protected:
    // A photo file in the club's folder under the data folder's `teams`.
    QString clubPhoto(const char* club, const char* player)
    {
        const QString dir = QDir(t.dataDir).filePath(QStringLiteral("teams/") + QString::fromUtf8(club));
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(QString::fromUtf8(player) + QStringLiteral(".jpg"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
        return path;
    }
    int uidOf(const Result& r, int kind, const QString& label)
    {
        for (const Row& row : r.lists[size_t(kind)].rows)
            if (row.label == label)
                return row.uid;
        return 0;
    }
};

TEST_F(SpeldetTest, ThePlayerBehindALabelAndThePhoto)
{
    // Two players named Kees: the first in name order (then record order) is taken.
    t.db.table("spelers").append({{"naam", "Kees"}, {"club", "Zwaluwen"}, {"actief", 1}});
    t.db.table("spelers").append({{"naam", "Kees"}, {"club", "Ajax"}, {"actief", 1}});
    t.db.table("spelers").append({{"naam", "Jan"}, {"club", "Lions"}, {"actief", 1}});
    const QString zwaluwen = clubPhoto("Zwaluwen", "Kees");
    clubPhoto("Ajax", "Kees");
    const QString fallback = programPicture(t.db, QStringLiteral("foto.gif"));
    const struct {
        const char* label;
        QString photo;
    } cases[] = {
        {"Kees (Lions, Lions 2)", zwaluwen},  // cumulative: the name alone
        {"Kees", zwaluwen},                   // no team: the label whole
        {"KEES (Lions)", zwaluwen},           // looked up by lower-case name
        {"Jan (Lions)", fallback},            // registered, no picture of his own
        {"Ghost", QString()},                 // not registered: no photo
        {" (Lions)", QString()},              // no name: no photo
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(speldet::photo(t.db, QString::fromUtf8(c.label)), c.photo);
    }
}

TEST_F(SpeldetTest, WindowOfARow)
{
    const Result r = maakcursor5(t.db, {QString(), true});
    const struct {
        const char* what;
        int kind;
        QString label;
        int halves;
        QString caption;
        QStringList rows;  // "date|minute|home|away|result", then the red columns
    } cases[] = {
        // A half card: the count with ",5"; the player's own side in red; an unplayed match " - ".
        {"half card", YellowCards, "Kees (Lions, Lions 2)", 5, "Yellow cards (2,5)",
         {"01/02/2024|20|Lions 2|Lions| - |home", "10/03/2024|30|Lions|Bears|2 - 1|home",
          "10/03/2024|60|Lions|Bears|2 - 1|home"}},
        // An away player; the second part's match has no date.
        {"goals", Goals, "Jan (Lions)", 6, "Goals (3)",
         {"|50|Bears|Lions|0 - 3 (0 - 1)|away", "10/03/2024|10|Lions|Bears|2 - 1 (1 - 0)|home",
          "10/03/2024|80|Lions|Bears|2 - 1 (2 - 1)|home"}},
        // A double click on an empty grid: no name, count 0, no events.
        {"empty", KindG, "", 0, " (0)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int uid = c.label.isEmpty() ? 0 : uidOf(r, c.kind, c.label);
        SpeldetDialog d(t.db, c.label, uid, c.kind + 1, c.halves, speldet::eventsOf(r, uid), EventKindButtons{});
        EXPECT_EQ(d.windowTitle(), c.caption);
        EXPECT_EQ(d.nameLabel()->text(), c.label);
        QStringList rows;
        QTableWidget* g = d.events();
        for (int i = 0; i < g->rowCount(); ++i) {
            QStringList cells;
            for (int col = 0; col < 5; ++col)
                cells << (col == 1 ? g->item(i, col)->text().trimmed() : g->item(i, col)->text());
            const bool homeRed = g->item(i, 2)->foreground().color() == QColor(192, 0, 0);
            const bool awayRed = g->item(i, 3)->foreground().color() == QColor(192, 0, 0);
            cells << (homeRed && !awayRed ? "home" : awayRed && !homeRed ? "away" : "both or none");
            rows << cells.join(u'|');
        }
        EXPECT_EQ(rows.join(u'/'), c.rows.join(u'/'));
        EXPECT_EQ(g->currentRow(), c.rows.isEmpty() ? -1 : 0);
        if (c.rows.isEmpty())
            continue;
        // A click below the rows keeps the current row highlighted.
        d.show();
        const QPoint below(10, g->visualRect(g->model()->index(g->rowCount() - 1, 0)).bottom() + 6);
        ASSERT_FALSE(g->indexAt(below).isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, below);
        EXPECT_TRUE(g->selectionModel()->isRowSelected(0, {}));
    }
}

}  // namespace
