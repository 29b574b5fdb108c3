#include "htmlentities.h"

#include "platform/cp1252.h"

namespace {
// HTML 4 names of the codes 128..255; Z with caron takes the HTML5 names, and the five codes
// that Windows-1252 leaves undefined are written as numbers.
const char* const kNames[128] = {
    "euro", "#129", "sbquo", "fnof", "bdquo", "hellip", "dagger", "Dagger",
    "circ", "permil", "Scaron", "lsaquo", "OElig", "#141", "Zcaron", "#143",
    "#144", "lsquo", "rsquo", "ldquo", "rdquo", "bull", "ndash", "mdash",
    "tilde", "trade", "scaron", "rsaquo", "oelig", "#157", "zcaron", "Yuml",
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect",
    "uml", "copy", "ordf", "laquo", "not", "shy", "reg", "macr",
    "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil",
    "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml",
    "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",
};
}

HtmlEntities::HtmlEntities()
{
    for (int code = 128; code < 256; ++code) {
        windows_1252.append(QChar(cp1252::toUnicode(static_cast<unsigned char>(code))));
        winentities.append(QLatin1Char('&') + QLatin1String(kNames[code - 128]) + QLatin1Char(';'));
    }
    ascii = QStringLiteral("'&\"<>");
    ascentities = {QStringLiteral("&apos;"), QStringLiteral("&amp;"), QStringLiteral("&quot;"),
                   QStringLiteral("&lt;"), QStringLiteral("&gt;")};
}

QString HtmlEntities::Encode(const QString& text) const
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 128) {
            const qsizetype k = ascii.indexOf(c);
            if (k >= 0)
                out += ascentities.at(k);
            else
                out += c;
            continue;
        }
        const int b = cp1252::fromUnicode(u);
        if (b >= 128) {
            out += winentities.at(b - 128);
            continue;
        }
        // A character outside the code page (never one read from a table): its number.
        char32_t cp = u;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        }
        out += QStringLiteral("&#") + QString::number(quint32(cp)) + QLatin1Char(';');
    }
    return out;
}

bool HtmlEntities::IsSafe(const QString& text) const
{
    for (QChar c : text)
        if (c.unicode() >= 128 || ascii.contains(c))
            return false;
    return true;
}
