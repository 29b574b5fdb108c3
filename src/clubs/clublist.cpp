/*
 * Writes a web page of clubs, either all of the register or those of the current league's teams.
 * pageClubs yields record numbers of `clubs`, body turns them into table lines in one of two
 * layouts, and pageframe::framed puts the site's head and foot around them. uitvoer asks for the
 * path first and builds the page only once there is one. The record numbers are used straight
 * after they are gathered, with no check in body that they still fit the table.
 */
#include "clublist.h"

#include "base/datetext.h"
#include "base/services.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "common/webframe.h"
#include "data/database.h"
#include "data/logo.h"
#include "data/tabledefs.h"
#include "mainwindow/results/clubinfo.h"
#include "platform/dbf/dbf.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pageframe {

QStringList framed(Database& db, const QStringList& body)
{
    // The head and foot are written to memory buffers instead of files, so that they can be joined
    // with the body as one list of lines.
    QBuffer head;
    head.open(QIODevice::WriteOnly);
    printheader(db, PageFiles{&head});
    QBuffer foot;
    foot.open(QIODevice::WriteOnly);
    printfooter(db, PageFiles{&foot});
    auto lines = [](const QByteArray& bytes) {
        QStringList l = QString::fromUtf8(bytes).split(u"\r\n"_s);
        // Text that ends in a line break splits into one empty item too many: "a", "b" and "" for
        // two lines. Left in, it would put a blank line after the head and the foot.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    };
    return lines(head.data()) + body + lines(foot.data());
}

}  // namespace pageframe

namespace clublist {

namespace {

QString cutMark(const QString& team)
{
    QString t = team.trimmed();
    // The four characters are the space, the brackets and the star. They are cut because the club
    // is looked up by the team's name without the mark.
    if (t.endsWith(u" (*)"_s))
        t.chop(4);
    return t;
}

// The logo's path as the page refers to it, for an attribute: the web form without its script
// escape of apostrophes, entity-encoded.
QString logoSource(Database& db, const HtmlEntities& h, const QString& naam)
{
    QString src = getLogo(db, naam, 0, 1);
    src.replace(u"\\'"_s, u"'"_s);
    return h.Encode(src);
}

}  // namespace

QList<int> pageClubs(Database& db, bool leagueOnly)
{
    const dbf::Table& clubs = db.table(u"clubs"_s);
    QList<int> list;
    if (leagueOnly) {
        // Without an open league table that has team names, the league list is empty and the page
        // holds a table without clubs.
        if (!db.isOpen(u"sfile"_s) || !db.sfile().hasField(u"Team"_s))
            return list;
        const dbf::Table& sfile = db.sfile();
        for (int rec = 1; rec <= sfile.recCount(); ++rec) {
            if (sfile.row(rec).isDeleted())
                continue;
            // A lookup that finds nothing gives 0, and that team is left out. The clubs keep the
            // order of the league table, and two teams that lead to the same club list it twice.
            if (const int club = club::find(db, cutMark(sfile.row(rec).str(u"Team"_s)), club::Shorter::Always))
                list.append(club);
        }
        return list;
    }
    std::vector<std::pair<QString, int>> byName;
    for (int rec = 1; rec <= clubs.recCount(); ++rec)
        if (!clubs.row(rec).isDeleted())
            byName.emplace_back(clubs.row(rec).str(u"naam"_s), rec);
    // The names are compared by character code, so capitals come before small letters. The sort is
    // stable, so clubs with equal names stay in record order.
    std::stable_sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    for (const auto& [name, rec] : byName)
        list.append(rec);
    return list;
}

QStringList body(Database& db, const QList<int>& clubs, Layout layout)
{
    const dbf::Table& t = db.table(u"clubs"_s);
    const HtmlEntities h;
    QStringList out;
    if (layout == Layout::Short) {
        out << u"<table class='tabel'><tr>"_s;
        const char* heads[] = {"Naam", "Adres", "Plaats", "Telefoon", "Telefax", "E-mail"};
        // The last heading closes the row as well. The headings are fixed texts that do not pass
        // through translate, and their order must match the name cell plus the five fields in
        // cells.
        for (int i = 0; i < 6; ++i)
            out << u"<td>"_s + QLatin1StringView(heads[i]) + (i == 5 ? u"</td></tr>"_s : u"</td>"_s);
        for (int rec : clubs) {
            const dbf::Row r = t.row(rec);
            auto v = [&](const char* f) { return h.Encode(r.str(QLatin1StringView(f)).trimmed()); };
            out << u"<tr><td>"_s + v("naam") + u"</td>"_s;
            const char* cells[] = {"adres", "plaats", "telefoon", "telefax", "email"};
            for (int i = 0; i < 5; ++i)
                out << u"<td>"_s + v(cells[i]) + (i == 4 ? u"</td></tr>"_s : u"</td>"_s);
        }
        out << u"</table>"_s;
        return out;
    }

    const int datumvorm = datetext::programFormat(db);
    out << u"<table class='tabel' width='100%'>"_s;
    for (int rec : clubs) {
        const dbf::Row r = t.row(rec);
        auto text = [&](const char* f) { return h.Encode(r.str(QLatin1StringView(f)).trimmed()); };
        // The conversion to a whole number cuts off decimals, and an amount of 0 is shown as "0",
        // not as an empty cell.
        auto number = [&](const char* f) { return QString::number(qint64(r.num(QLatin1StringView(f)))); };
        const QString naam = r.str(u"naam"_s).trimmed();
        auto cell = [](const char* letter, const QString& value) {
            return u"<td><b>"_s + QLatin1StringView(letter) + u"</b> "_s + value + u"</td>"_s;
        };
        // The name cell spans four rows, so each club must produce exactly four table rows, with
        // four further cells in each. One row too few or too many would push the next club's cells
        // out of place.
        out << u"<tr><td rowspan=4>"_s + h.Encode(naam) + u"<br>"_s;
        // The plain path is asked for only to see whether there is a logo; the address in the page
        // comes from logoSource.
        if (!getLogo(db, naam, 0, 0).isEmpty())
            out << u"<img src='"_s + logoSource(db, h, naam) + u"' border=0 width=50 height=50>"_s;
        out << u"</td><td><b>A</b> "_s + text("adres") + u"</td>"_s;
        out << cell("S", text("stadion")) << cell("M", number("leden"))
            << cell("W", text("website")) + u"</tr>"_s;
        out << u"<tr>"_s + cell("P", text("plaats")) << cell("C", number("capaciteit"))
            << cell("S", h.Encode(datetext::longText(r.date(u"opgericht"_s), datumvorm)))
            << cell("E", text("email")) + u"</tr>"_s;
        out << u"<tr>"_s + cell("C", text("land")) << cell("C", text("clublied"))
            << cell("P", text("voorzitter")) << cell("T", text("telefoon")) + u"</tr>"_s;
        // The two blank cells fill the middle columns, so that the last cell stays under the
        // fourth column of the rows above.
        out << u"<tr>"_s + cell("N", text("bijnaam")) << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s
            << cell("F", text("telefax")) + u"</tr>"_s;
    }
    out << u"</table>"_s;
    return out;
}

QStringList page(Database& db, bool leagueOnly, Layout layout)
{
    return pageframe::framed(db, body(db, pageClubs(db, leagueOnly), layout));
}

QString uitvoer(Database& db, bool leagueOnly, Layout layout, int printhtml)
{
    const QString path = pagewriter::choosePath(db, u"clubinfo"_s);
    if (path.isEmpty())
        return {};
    // When writing fails, the empty result is returned before db.aBestanden is touched, so the
    // earlier list of files remains.
    if (!pagewriter::write(db, path, page(db, leagueOnly, layout)))
        return {};
    db.aBestanden = QStringList{path};
    // Without a shell the page is still written and its path returned; it is just not opened.
    if (printhtml == pagewriter::kOpenInBrowser && db.shell)
        db.shell->open(QFileInfo(path).absoluteFilePath());
    return path;
}

}  // namespace clublist
