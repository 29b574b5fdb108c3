/*
 * Turns values into fixed-width columns of text and reads such text back. Line appends columns to
 * one byte buffer in Windows-1252, Writer joins finished lines with CR LF and counts them, and
 * saveFile puts the bytes on disk. In the other direction splitLines decodes file bytes into lines
 * and val reads a number from text, with the decimal comma that numText writes.
 */
#include "fixedtext.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>

namespace fixedtext {

// A value too long for its column becomes a row of stars, so later columns keep their place:
// 1234.5 in width 5 with one decimal gives "*****".
QString numText(double v, int width, int decimals)
{
    QString s;
    if (decimals <= 0) {
        s = QString::number(qint64(std::llround(v)));
    } else {
        s = QString::number(v, 'f', decimals);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        // Besides the sign and the comma only zeros are left: "-0,0" has 4 characters and 2 zeros,
        // so -0.04 prints as "0,0".
        if (s.startsWith(QLatin1Char('-')) && s.mid(1).count(QLatin1Char('0')) == s.size() - 2)
            s.remove(0, 1);  // no "-0,0"
    }
    if (s.size() > width)
        return QString(width, QLatin1Char('*'));
    return s.rightJustified(width, QLatin1Char(' '));
}

QString dateText(const QDate& d)
{
    // An invalid date still fills the ten characters of a normal one.
    if (!d.isValid())
        return QStringLiteral("00/00/0000");
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

Line& Line::text(const QString& s, int width)
{
    const qsizetype start = m_bytes.size();
    cp1252::encodeInto(s.left(width), m_bytes);
    // The padding is counted in encoded bytes, not in characters of the string.
    const qsizetype written = m_bytes.size() - start;
    if (written < width)
        m_bytes.append(width - written, ' ');
    return *this;
}

Line& Line::num(double v, int width, int decimals)
{
    m_bytes.append(numText(v, width, decimals).toLatin1());
    return *this;
}

Line& Line::date(const QDate& d)
{
    m_bytes.append(dateText(d).toLatin1());
    return *this;
}

Line& Line::raw(const QString& s)
{
    cp1252::encodeInto(s, m_bytes);
    return *this;
}

void Writer::add(const QByteArray& line)
{
    m_data.append(line);
    m_data.append("\r\n", 2);
    ++m_lines;
}

bool saveFile(const QString& path, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves the old file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// CR LF, a lone CR and a lone LF each end a line. Empty lines are kept, but a line end at the very
// end adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
QStringList splitLines(const QByteArray& data)
{
    QStringList lines;
    const char* p = data.constData();
    const qsizetype n = data.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        lines.append(cp1252::decode(p + start, i - start));
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(cp1252::decode(p + start, n - start));
    return lines;
}

// Reads the leading number and ignores what follows: " -12,5x" gives -12.5, "1.234,5" gives 1.234,
// and text without digits gives 0.
double val(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    double v = 0;
    bool any = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        v = v * 10 + (s[i].unicode() - '0');
        any = true;
        ++i;
    }
    if (i < n && (s[i] == QLatin1Char(',') || s[i] == QLatin1Char('.'))) {
        ++i;
        double scale = 0.1;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            v += (s[i].unicode() - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0;
    return negative ? -v : v;
}

// Here wrap must be above 0, since the cutting loop advances by it.
QStringList textLines(const QString& text, int wrap)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    auto push = [&](qsizetype from, qsizetype len) {
        // The loop below would add nothing for an empty line, and the blank line would be lost.
        if (len == 0) {
            out.append(QString());
            return;
        }
        for (qsizetype k = 0; k < len; k += wrap)
            out.append(text.mid(from + k, qMin<qsizetype>(wrap, len - k)));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        push(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        push(start, n - start);
    return out;
}

QString joinPath(const QString& folder, const QString& fileName)
{
    QString f = folder.trimmed();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (f.isEmpty())
        return fileName;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + fileName;
}

bool hasControlCharacter(QStringView s)
{
    // Tabs and line ends count as control characters too.
    for (QChar c : s)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

}  // namespace fixedtext
