/*
 * Writes a team's player statistics as an HTML page. body() builds the table from the cursor that
 * teamstats keeps in the database, leaving out the event kinds not in use. uitvoer1() asks for a
 * path, frames and writes the page, records the file and, if wanted, opens it.
 */
#include "teamhtml.h"

#include "base/blanks.h"
#include "base/services.h"
#include "base/translate.h"
#include "clubs/clublist.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "matchdetail/eventkinds.h"
#include "platform/dbf/dbf.h"
#include "teamstats/teamstats.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace teamhtml {

// Entries 6 and 7, counted from 0, are the kinds G and H; a blank name means the kind is not in
// use.
Kinds Kinds::ofEventKinds(Database& db)
{
    const auto kinds = eventkinds::readKinds(db);
    return {!trimBlanks(kinds[6].srtoms).isEmpty(), !trimBlanks(kinds[7].srtoms).isEmpty()};
}

QString proposedName(const QString& team)
{
    // The one cleaning of names made from data, without the league file's extension.
    QString name = leagueFileName(team);
    // Cuts off the last four characters, so leagueFileName() must end in a dot and three letters.
    name.chop(4);
    return name;
}

QStringList body(Database& db, const QString& team, const QString& league, const Kinds& kinds)
{
    const HtmlEntities html;
    auto tr = [&](const char* key) { return html.Encode(translate(db, QLatin1String(key))); };
    auto icon = [](const char* picture) {
        return u"<td style='text-align:center;'><img src='"_s + QLatin1String(picture) + u"'></td>"_s;
    };
    QStringList out;
    out << u"<br><span class='kop'>"_s + html.Encode(trimBlanks(team)) + u" ("_s + html.Encode(trimBlanks(league))
               + u")</span>"_s;
    out << u"<Table class='tabel'>"_s;
    out << u"<tr class='tabelkop'><td>"_s + tr("Player") + u"</td>"_s;
    for (const char* picture : {"matches.png", "matchesnp.png", "goal.png", "owngoal.png", "penalty.png",
                                "penaltymissed.png", "redcard.png", "yellowcard.png"})
        out << icon(picture);
    if (kinds.g)
        out << u"<td align='center'>"_s + tr("1st") + u"</td>"_s;
    if (kinds.h)
        out << u"<td style='text-align:center;'>"_s + tr("2nd") + u"</td>"_s;
    out << icon("penaltyminute.png") << icon("value.png") << icon("minute.png") + u"</tr>"_s;

    // The rows on one line, in the order the sub-page shows them.
    QString rows;
    const QString name = QString::fromLatin1(teamstats::kCursor);
    if (db.isOpen(name)) {
        const dbf::Table& cursor = db.table(name);
        std::vector<int> fields;
        // Gathered once for all rows, with the same kinds left out as in the heading; otherwise
        // figures would stand under the wrong picture. The name is handled apart because it is
        // text.
        for (int c = teamstats::Played; c < teamstats::kColumns; ++c) {
            if ((c == teamstats::KindG && !kinds.g) || (c == teamstats::KindH && !kinds.h))
                continue;
            fields.push_back(cursor.fieldIndex(teamstats::fieldOf(c)));
        }
        const int fName = cursor.fieldIndex(teamstats::fieldOf(teamstats::Name));
        for (int rec : cursor.records()) {
            const dbf::Row r = cursor.row(rec);
            rows += u"<tr><td class='tsl'>"_s + html.Encode(trimBlanks(r.str(fName))) + u"</td>"_s;
            // Figures are printed as whole numbers, with halves rounded away from zero: 2.5
            // becomes 3.
            for (int f : fields)
                rows += u"<td class='tsk'>"_s + QString::number(std::llround(r.num(f))) + u"</td>"_s;
            rows += u"</tr>"_s;
        }
    }
    // Also closes the table when the cursor is not open; the page then has the heading row alone.
    out << rows + u"</table>"_s;
    return out;
}

QString uitvoer1(Database& db, const QString& team, const Kinds& kinds, int printhtml)
{
    const QString path = pagewriter::choosePath(db, proposedName(trimBlanks(team)));
    // An empty result means that no path was chosen or, further down, that writing failed.
    if (path.isEmpty())
        return {};
    const QString league = db.competities().eof() ? QString() : db.competities().str(u"cNaam"_s);
    if (!pagewriter::write(db, path, pageframe::framed(db, body(db, team, league, kinds))))
        return {};
    // Replaces the earlier list, and only after the file has been written.
    db.aBestanden = QStringList{path};
    if (printhtml == pagewriter::kOpenInBrowser && db.shell)
        db.shell->open(QFileInfo(path).absoluteFilePath());
    return path;
}

}  // namespace teamhtml
