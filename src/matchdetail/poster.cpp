/*
 * Turns poster options into settings lines and back, and builds the poster and the report as lists
 * of HTML lines. matchText() gathers the names, scores, line-ups and logos of a match into one
 * MatchText, which uitvoer() and uitvoer2() format without looking at the match itself.
 * writePoster() and writeReport() pass the result to the page writer. settingsLines() and
 * fromLines() walk the same order tables and must stay in step, since a line in the file is known
 * by its position alone.
 */
#include "poster.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/logo.h"
#include "matchdetail/lineup.h"
#include "matchdetail/matchdetail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace poster {

namespace {

constexpr int kLines = 21;

// The order of the six colours in the settings file, and of the six sizes.
constexpr Element kColourLines[kElements] = {Teams, Date, Players, Location, Starttime, Referee};
// The options are indexed by Element, so these tables translate a position in the file. The third
// colour line belongs to Players, index 5, but the third size line to Starttime, index 2.
constexpr Element kSizeLines[kElements] = {Teams, Date, Starttime, Referee, Location, Players};

QString flag(bool b) { return b ? u"1"_s : u"0"_s; }

QString tr(Database& db, const char* key) { return translate(db, QString::fromUtf8(key)); }

}  // namespace

Options defaults() { return Options{}; }

QString settingsFile(const Database& db) { return QDir(db.dbpad).filePath(u"affiche.ini"_s); }

QStringList settingsLines(const Options& o)
{
    QStringList lines;
    for (Element e : kColourLines)
        lines << QString::number(o.colour[e]).rightJustified(10, QLatin1Char(' '));
    for (Element e : kSizeLines)
        lines << QString::number(o.size[e]).rightJustified(3, QLatin1Char(' '));
    for (bool b : {o.logoHome, o.logoAway, o.showStarttime, o.showDate, o.showReferee, o.showLocation,
                   o.showPlayers, o.labelDate, o.labelStarttime})
        lines << flag(b);
    return lines;
}

// Rebuilds the options by counting through the lines with k, so its three loops must follow
// settingsLines() exactly. A short list or unreadable text does not fail: number() gives 0 for it,
// and lines past the last flag are ignored.
Options fromLines(const QStringList& lines)
{
    auto number = [&](int k) {
        if (k >= lines.size())
            return 0;
        bool ok = false;
        const int v = lines.at(k).trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    Options o;
    int k = 0;
    // Clamping keeps a stray number inside the three colour bytes: 20000000 becomes 16777215, and
    // -5 becomes 0.
    for (Element e : kColourLines)
        o.colour[e] = std::clamp(number(k++), 0, 0xFFFFFF);
    // A missing size reads as 0 and therefore ends at kMinSize, 6, not at the built-in default of
    // that element.
    for (Element e : kSizeLines)
        o.size[e] = std::clamp(number(k++), kMinSize, kMaxSize);
    // Pointers to the fields let one loop assign them in file order. Just the number 1 switches a
    // flag on; 2 or a blank line switches it off.
    for (bool* b : {&o.logoHome, &o.logoAway, &o.showStarttime, &o.showDate, &o.showReferee, &o.showLocation,
                    &o.showPlayers, &o.labelDate, &o.labelStarttime})
        *b = number(k++) == 1;
    return o;
}

Options read(Database& db)
{
    QFile f(settingsFile(db));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return defaults();
    // Splitting at the newline leaves one empty entry after a final line break, which fromLines()
    // never reaches. Carriage returns are removed below, so both kinds of line ending are read.
    QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        l.remove(QLatin1Char('\r'));
    return fromLines(lines);
}

bool save(Database& db, const Options& o)
{
    return pagewriter::write(db, settingsFile(db), settingsLines(o));
}

// --- The pages ------------------------------------------------------------------------------------

QString colourLine(int colour)
{
    // The lowest byte is red, so the bytes come out in the reverse order of the usual hexadecimal
    // notation. The number 255 gives #FF0000 and 16711680 gives #0000FF; padding to two digits
    // keeps small values such as 5 as 05.
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    const QString hex =
        u"%1%2%3"_s.arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
    return u"color : #"_s + hex.toUpper() + QLatin1Char(';');
}

QString sizeLine(int size)
{
    return u"font-size\t: "_s + QString::number(size).rightJustified(10, QLatin1Char(' ')) + u"px;"_s;
}

QString pageLogo(Database& db, const QString& team)
{
    const QString file = getLogo(db, team, 0, 0);
    if (file.isEmpty())
        return {};
    // Just the file name survives, because the page refers to the logo relative to its own folder
    // and not by its place on this computer.
    return u"teams/"_s + QFileInfo(file).fileName();
}

MatchText matchText(Database& db, const matchdetail::Match& m)
{
    MatchText t;
    t.home = m.cT1;
    t.away = m.cT2;
    t.score1 = m.score1;
    t.score2 = m.score2;
    t.date = datetext::longText(db, matchdetail::value(db, m, u"datum"_s).toDate());
    t.aanvang = matchdetail::value(db, m, u"aanvang"_s).toString().trimmed();
    t.referee = matchdetail::value(db, m, u"scheids"_s).toString().trimmed();
    t.tekst = matchdetail::value(db, m, u"tekst"_s).toString();
    t.location = {m.stadion, m.adres, m.plaats};
    // Each side's rows go to its own list in the order lineup::rows() returns them; no sorting
    // happens here.
    for (int side : {1, 2})
        for (const lineup::Row& r : lineup::rows(db, m, side))
            (side == 1 ? t.players1 : t.players2) << r.speler.trimmed();
    t.logo1 = pageLogo(db, m.cT1);
    t.logo2 = pageLogo(db, m.cT2);
    return t;
}

// Builds the page top to bottom: styles, the team block, then a table of three columns with 30, 40
// and 30 percent of the width. The columns are written even when their content is switched off, so
// the layout holds its shape.
QStringList uitvoer(Database& db, const Options& o, const MatchText& m)
{
    const HtmlEntities html;
    QStringList out;
    out << u"<!DOCTYPE html>"_s << u"<html lang=\"en\"><head>"_s << u"<meta charset=\"utf-8\">"_s
        << u"<title>Affiche</title>"_s << u"<style type=\"text/css\">"_s;
    out << u"body { background : #FFFFFF;"_s << u"font-family\t\t: Verdana;"_s << u"font-size\t\t: 11px;"_s
        << u"color\t\t\t: #000000;"_s << u"}"_s;
    // The class number is the element's index plus one, so Teams is tekst1 and Players tekst6. The
    // class names written out further down depend on the order of the enum.
    for (int e = 0; e < kElements; ++e)
        out << u".tekst%1 {"_s.arg(e + 1) << colourLine(o.colour[e]) << sizeLine(o.size[e]) << u"}"_s;
    out << u"</style>"_s << u"</head><body>"_s;

    auto logoLine = [&](const QString& logo) {
        out << u"<img src=\""_s + html.Encode(logo) + u"\" title=\"\" alt=\"\" style=\"width:50px;height:50px;\"> "_s;
    };
    // The team block with the credit line between the two names.
    out << u"<table style=\"width:100%;border:none;\"><tr><td class=\"tekst1\" style=\"text-align:center;\">"_s;
    if (o.logoHome && !m.logo1.isEmpty())
        logoLine(m.logo1);
    out << html.Encode(m.home) + u"</td></tr><tr><td>"_s;
    out << u"<table style=\"border:none;margin-left:auto;margin-right:auto;\"><tr><td>"_s
        << u"<span style=\"font-size:8px;color:#000000;font-weight:bold;\">&copy; "_s;
    // Without a program row the credit stays empty, but its markup is still written.
    out << html.Encode(db.goProgramRow() ? db.initfile().str(u"mywebsite"_s).trimmed() : QString());
    out << u"</span>"_s << u"</td></tr></table>"_s << u"</td>"_s;
    out << u"</tr><tr><td class=\"tekst1\" style=\"text-align:center;\">"_s;
    if (o.logoAway && !m.logo2.isEmpty())
        logoLine(m.logo2);
    out << html.Encode(m.away) + u"</td></tr></table>"_s;
    out << u"<br><br><br>"_s;

    const QString players = html.Encode(tr(db, "Players"));
    auto playerLines = [&](const QStringList& names) {
        for (const QString& n : names)
            out << html.Encode(n.trimmed()) + u"<br>"_s;
    };
    // Left column: the home team's line-up.
    out << u"<table style=\"width:100%;border:none;\"><tr><td class=\"tekst6\" style=\"vertical-align:top;text-align:left;width:30%;\">"_s;
    if (o.showPlayers) {
        out << u"<span style=\"font-weight:bold;\">"_s + players + QLatin1Char(' ') + html.Encode(m.home) + u"</span><br>"_s;
        playerLines(m.players1);
    } else {
        out << u"&nbsp;"_s;
    }

    // Middle column: date, kick-off, referee, location.
    out << u"</td><td style=\"width:40%;text-align:center;vertical-align:bottom;\">"_s
        << u"<table style=\"width:100%;border:none;\">"_s;
    // Opens a row with the cells for word, colon and value, and leaves the last one open. The
    // caller writes the value and closes cell and row; centred() leaves its single cell open in
    // the same way, so both branches share one ending.
    auto labelled = [&](const QString& cls, const char* key) {
        out << u"<tr><td class=\"%1\" style=\"text-align:right;\">"_s.arg(cls) + html.Encode(tr(db, key)) + u"</td>"_s
            << u"<td class=\"%1\"> : </td>"_s.arg(cls) << u"<td class=\"%1\" style=\"text-align:left;\">"_s.arg(cls);
    };
    auto centred = [&](const QString& cls) {
        out << u"<tr><td class=\"%1\" style=\"text-align:center;\" colspan=3>"_s.arg(cls);
    };
    auto valueOrSpace = [&](const QString& v) { return v.isEmpty() ? u"&nbsp;"_s : v; };
    if (o.showDate) {
        out << u"<tr><td colspan=3><hr></td></tr>"_s;
        if (o.labelDate)
            labelled(u"tekst2"_s, "Date");
        else
            centred(u"tekst2"_s);
        out << valueOrSpace(html.Encode(m.date.trimmed())) << u"</td></tr>"_s;
    }
    if (o.showStarttime) {
        if (o.labelStarttime)
            labelled(u"tekst3"_s, "Starttime");
        else
            centred(u"tekst3"_s);
        const QString t = m.aanvang.trimmed();
        // The stored "1930" becomes "19:30". A blank time skips this, since otherwise a lone colon
        // would appear in place of the space.
        out << valueOrSpace(t.isEmpty() ? QString() : html.Encode(t.left(2) + QLatin1Char(':') + t.mid(2, 2)))
            << u"</td></tr>"_s;
    }
    if (o.showReferee) {
        labelled(u"tekst4"_s, "Referee");
        out << valueOrSpace(html.Encode(m.referee.trimmed())) << u"</td></tr>"_s;
    }
    if (o.showLocation) {
        out << u"<tr><td colspan=3><hr></td></tr>"_s
            << u"<tr><td colspan=3 style=\"text-align:center;\"><table class=\"tekst5\"><tr><td>"_s;
        // The first location line is written even when blank; the other two are skipped when
        // blank, so they leave no empty line.
        out << html.Encode(m.location[0].trimmed());
        for (int k : {1, 2})
            if (!m.location[size_t(k)].trimmed().isEmpty())
                out << u"<br>"_s + html.Encode(m.location[size_t(k)].trimmed());
        out << u"</td></tr></table></td></tr>"_s;
    }

    // Right column: the away team's line-up.
    out << u"</table></td><td class=\"tekst6\" style=\"text-align:right;vertical-align:top;width:30%;\">"_s;
    if (o.showPlayers) {
        out << u"<b>"_s + players + QLatin1Char(' ') + html.Encode(m.away) + u"</b><br>"_s;
        playerLines(m.players2);
    } else {
        out << u"&nbsp;"_s;
    }
    out << u"</td></tr></table>"_s << u"</body></html>"_s;
    return out;
}

QStringList uitvoer2(Database& db, const MatchText& m)
{
    const HtmlEntities html;
    QStringList out;
    out << u"<!DOCTYPE html>"_s << u"<html lang=\"en\"><head>"_s << u"<meta charset=\"utf-8\">"_s;
    out << u"<title>"_s + html.Encode(tr(db, "Matchreport")) + u"</title>"_s;
    out << u"<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">"_s;
    out << u"</head><body>"_s << u"<table class=\"tabel\">"_s;
    out << u"<tr><td class='wl'>"_s + html.Encode(m.home) + u"</td>"_s + u"<td class='wk'>"_s
               + html.Encode(m.score1 + u" - "_s + m.score2) + u"</td>"_s + u"<td class='wl'>"_s
               + html.Encode(m.away) + u"</td></tr>"_s;
    out << u"<tr><td class='wl' colspan=3 style='text-align:center;'>"_s + html.Encode(tr(db, "Date")) + u": "_s
               + html.Encode(m.date.trimmed()) + u"</td></tr>"_s;
    // The report text as typed; its own line breaks become the page's.
    QString text = m.tekst;
    // The pairs must be replaced first, or each would turn into two line breaks.
    text.replace(u"\r\n"_s, u"\n"_s).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList body = text.split(QLatin1Char('\n'));
    // split() returns at least one entry even for empty text, so first() and last() exist. With a
    // single line both additions land on that same entry.
    body.first().prepend(u"<tr><td class='wv' colspan=3>"_s);
    body.last().append(u"</td></tr></table>"_s);
    out << body;
    out << u"</body></html>"_s;
    return out;
}

QString writePoster(Database& db, const Options& o, const MatchText& m, int printhtml)
{
    return pagewriter::save(db, u"Affiche"_s, uitvoer(db, o, m), printhtml);
}

QString writeReport(Database& db, const MatchText& m, int printhtml)
{
    return pagewriter::save(db, u"Report"_s, uitvoer2(db, m), printhtml);
}

const std::array<Markup, 9>& markups()
{
    // Built once at the first call, so the returned reference stays valid until the program ends.
    // The array type fixes the number at nine, as does the button array of ReportPage.
    static const std::array<Markup, 9> list{{
        {"B", "Bold", "<B></B>"},
        {"I", "Italic", "<I></I>"},
        {"U", "Underline", "<U></U>"},
        {"P", "Paragraph", "<P></P>"},
        {"><", "Center", "<CENTER></CENTER>"},
        {"", "Image", "<img src='' style='border:none;' alt='' title=''>"},
        {"||||", "Table", "<TABLE><TR><TD></TD></TR></TABLE>"},
        {"   ", "Line", "<HR>"},
        {"Link", "Hyperlink", "<A HREF='' TARGET='_BLANK'></A>"},
    }};
    return list;
}

}  // namespace poster
