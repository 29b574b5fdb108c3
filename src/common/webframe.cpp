#include "webframe.h"

#include "base/translate.h"
#include "buildinfo.h"
#include "base/globalsettings.h"
#include "common/htmlentities.h"
#include "data/database.h"

#include <QIODevice>
#include <QUrl>

namespace {

int styleMode(dbf::Table& init)
{
    const int mode = init.integer(QStringLiteral("ssextern"));
    return (mode == 1 || mode == 3) ? mode : 2;
}

// A text placed inside a single-quoted script string that ends up as document text: entities
// keep quotes, markup and backslashes from breaking the script or the document.
QString scriptText(const QString& s)
{
    static const HtmlEntities entities;
    return entities.Encode(s).replace(QLatin1Char('\\'), QStringLiteral("&#92;"));
}

void writeDetails(Database& db, QIODevice* js)
{
    const QString title = scriptText(translate(db, QStringLiteral("Matchdetails")));
    const char* const lines[] = {
        "function details(rows) {",
        "\tvar home = '';",
        "\tvar away = '';",
        "\tvar layout = 0;",
        // The page writer has entity-encoded the texts; a quote left in a path must not end its attribute.
        "\tfunction esc(s) { return String(s).replace(/\"/g,'&quot;'); }",
        "\tfunction pic(p) { return (p == '') ? '' : ' style=\"background-image:url(&quot;' + esc(p) + '&quot;);background-repeat:no-repeat;height:32px;padding-left:32px;\"'; }",
        "\tvar w = window.open('', 'display', 'width=600,height=400,status=no,scrollbars=yes');",
        "\tvar d = w.document;",
        "\td.open();",
        "\td.write('<!DOCTYPE html>');",
        "\td.write('<html lang=\"en\"><head><meta charset=\"utf-8\">');",
        "\td.write('<title>@TITLE@</title>');",
        "\td.write('<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">');",
        "\td.write('</head><body>');",
        "\td.write('<table class=\"tabel\">');",
        "\tfor (var i = 0; i < rows.length; i++) {",
        "\t\tvar r = rows[i];",
        "\t\tif (r[0] == 0) {",
        "\t\t\tlayout = r[6];",
        "\t\t\td.write('<tr><td class=\"wl\" align=\"right\"' + pic(r[4]) + '>' + r[1] + '</td><td class=\"wk\" align=\"center\">' + r[3] + '</td><td class=\"wl\"' + pic(r[5]) + '>' + r[2] + '</td></tr>');",
        "\t\t} else if (r[0] == 1) {",
        "\t\t\td.write('<tr><td colspan=\"3\" align=\"right\"><img src=\"' + esc(r[1]) + '.gif\" border=\"0\">&nbsp;' + r[2] + '&#176;C&nbsp;<img src=\"windsock.gif\" border=\"0\">&nbsp;' + r[3] + 'Bft</td></tr>');",
        "\t\t} else if (r[0] == 2) {",
        "\t\t\tvar img = '<img src=\"' + esc(r[3]) + '\" title=\"' + esc(r[4]) + '\" border=\"0\">';",
        "\t\t\tif (layout == 1) {",
        "\t\t\t\tif (r[2] == 1) { home += r[1] + ' ' + img + '<br>'; } else { away += img + ' ' + r[1] + '<br>'; }",
        "\t\t\t} else if (r[2] == 1) {",
        "\t\t\t\td.write('<tr><td class=\"wwd\" align=\"right\">' + r[1] + ' ' + img + '</td><td>&nbsp;</td><td class=\"wwd\">&nbsp;</td></tr>');",
        "\t\t\t} else {",
        "\t\t\t\td.write('<tr><td class=\"wwd\">&nbsp;</td><td>&nbsp;</td><td class=\"wwd\">' + img + ' ' + r[1] + '</td></tr>');",
        "\t\t\t}",
        "\t\t} else {",
        "\t\t\td.write('<tr><td class=\"wv\" colspan=\"3\">' + r[1] + '</td></tr>');",
        "\t\t}",
        "\t}",
        "\tif (layout == 1) {",
        "\t\td.write('<tr><td class=\"wwd\" align=\"right\" valign=\"top\">' + home + '</td><td>&nbsp;</td><td class=\"wwd\" align=\"left\" valign=\"top\">' + away + '</td></tr>');",
        "\t}",
        "\td.write('</table></body></html>');",
        "\td.close();",
        "}",
    };
    for (const char* l : lines)
        writeLine(js, QString::fromLatin1(l).replace(QLatin1String("@TITLE@"), title));
}

}  // namespace

void writeLine(QIODevice* f, const QString& text)
{
    if (!f)
        return;
    QByteArray b = text.toUtf8();
    b.append("\r\n");
    f->write(b);
}

QString makerHost()
{
    return QUrl(QStringLiteral(TABULON_MAKER_URL)).host();
}

QString relativeAddress(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}

void printheader(Database& db, const PageFiles& files, int afdruk, const QString& js)
{
    Q_UNUSED(afdruk);
    dbf::Table& init = db.programRow();
    const int mode = styleMode(init);
    QIODevice* page = files.gnExpFile;

    if (mode != 3) {
        writeLine(page, QStringLiteral("<!DOCTYPE html>"));
        writeLine(page, QStringLiteral("<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korvel :: Tabulon :: ")
                            + makerHost() + QStringLiteral("</title>"));
        if (mode == 1) {
            writeLine(page, QStringLiteral("<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">"));
        } else {
            writeLine(page, QStringLiteral("<style type=\"text/css\">"));
            writeLine(page, init.str(QStringLiteral("stylesheet")));
            writeLine(page, QStringLiteral("</style>"));
        }
    }
    if (!js.trimmed().isEmpty()) {
        QString name = js.trimmed();
        name = name.mid(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1).toLower();
        writeLine(page, QStringLiteral("<script type='text/javascript' src='") + relativeAddress(name)
                            + QStringLiteral("'></script>"));
        writeDetails(db, files.gnExpFile2);
        db.programRow();
    }
    if (mode != 3)
        writeLine(page, QStringLiteral("</head><body>"));
    writeLine(page, trimBlanks(init.str(QStringLiteral("begintag"))));
}

void printfooter(Database& db, const PageFiles& files, int afdruk)
{
    Q_UNUSED(afdruk);
    dbf::Table& init = db.programRow();
    writeLine(files.gnExpFile, trimBlanks(init.str(QStringLiteral("eindtag"))));
    if (styleMode(init) != 3)
        writeLine(files.gnExpFile, QStringLiteral("</body></html>"));
}

void jstabheader(Database& db, const PageFiles& files)
{
    Q_UNUSED(db);
    const char* const lines[] = {
        "<script type='text/javascript'>",
        "function show_next(cnr,tab_name) {",
        "\tlast_tab = eval('last_tab'+cnr);",
        "\tdocument.getElementById(last_tab).className = 'tab';",
        "\tdocument.getElementById(tab_name).className = 'tab_active';",
        "\tdocument.getElementById(last_tab+'_data').style.display = 'none';",
        "\tdocument.getElementById(tab_name+'_data').style.display = '';",
        "\teval('last_tab'+cnr+'=tab_name');",
        "}",
        "function show_hover(cnr,tab_name) {",
        "\tlast_tab = eval('last_tab'+cnr);",
        "\tif (last_tab!=tab_name) { document.getElementById(tab_name).className = 'tab_hover'; }",
        "}",
        "function show_orig(cnr,tab_name) {",
        "\tlast_tab = eval('last_tab'+cnr);",
        "\tif (tab_name==last_tab) { document.getElementById(tab_name).className = 'tab_active';",
        "\t} else { document.getElementById(tab_name).className = 'tab'; }",
        "}",
        "</script>",
    };
    for (const char* l : lines)
        writeLine(files.gnExpFile, QString::fromLatin1(l));
}
