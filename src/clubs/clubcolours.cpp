/*
 * Picks the chart colours for three teams from their clubs, in series order, because each choice
 * is compared with those already made.
 */
#include "clubcolours.h"

#include "clubs/clubregister.h"
#include "data/database.h"
#include "mainwindow/results/clubinfo.h"
#include "platform/dbf/dbf.h"

using namespace Qt::StringLiterals;

clubcolours::Colours haalclubs(Database& db, const std::array<QString, 3>& teams)
{
    clubcolours::Colours k = {-1, -1, -1};
    const dbf::Table& clubs = db.table(u"clubs"_s);
    // An empty colour in the register is kNoColour, while the result uses -1, so the two must not
    // be mixed.
    auto set = [](int c) { return c != clubregister::kNoColour; };
    for (int i = 0; i < 3; ++i) {
        const int rec = club::find(db, teams[size_t(i)], club::Shorter::Always);
        if (rec == 0)
            continue;
        const dbf::Row r = clubs.row(rec);
        const int c1 = r.integer(u"kleur1"_s);
        const int c2 = r.integer(u"kleur2"_s);
        const int c3 = r.integer(u"kleur3"_s);
        if (!set(c1))
            continue;
        if (i == 0) {
            k[0] = c1;
        } else if (i == 1) {
            // When the first colour is taken and the club has no second one, the series keeps -1.
            if (c1 != k[0])
                k[1] = c1;
            else if (set(c2))
                k[1] = c2;
        } else {
            // With 255 and 65280 taken, a third club with first colour 255 and second 16711680
            // gets 16711680.
            if (c1 != k[0] && c1 != k[1])
                k[2] = c1;
            else if (c2 != k[1])
                k[2] = set(c2) ? c2 : -1;
            else
                k[2] = set(c3) ? c3 : -1;
        }
    }
    return k;
}
