#pragma once
// Fixed-column text of the exchange files (.c_1 to .c_5): Windows-1252, lines ending CR LF,
// texts left-aligned and filled with blanks, numbers right-aligned with a decimal comma,
// dates "dd/mm/yyyy" ("00/00/0000" when empty).

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace fixedtext {

// One line under construction.
class Line {
public:
    Line() { m_bytes.reserve(160); }
    explicit Line(const char* start) : Line() { m_bytes.append(start); }
    // The text cut or filled with blanks to `width` characters.
    Line& text(const QString& s, int width);
    // The number right-aligned in `width`; a number that does not fit is written as asterisks.
    Line& num(double v, int width, int decimals = 0);
    Line& date(const QDate& d);
    Line& raw(const QString& s);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A whole file: lines with CR LF, counted.
class Writer {
public:
    void add(const QByteArray& line);
    void add(const Line& line) { add(line.bytes()); }
    int lines() const { return m_lines; }
    const QByteArray& data() const { return m_data; }
    void reserve(qsizetype n) { m_data.reserve(n); }

private:
    QByteArray m_data;
    int m_lines = 0;
};

QString numText(double v, int width, int decimals = 0);
QString dateText(const QDate& d);

// Writes `data` as the whole file at `path` (through a temporary file renamed into place).
bool saveFile(const QString& path, const QByteArray& data);

// Splits a file into its lines (CR LF, CR or LF), decoded from Windows-1252.
QStringList splitLines(const QByteArray& data);

// The columns `from` (counted from 1) to `from + width - 1` of a line; short when the line is.
inline QString col(const QString& line, int from, int width) { return line.mid(from - 1, width); }

// The number at the start of a text, as dBASE's VAL reads it: leading blanks, a sign, digits and
// a decimal comma (or point); 0 when there is none.
double val(QStringView s);
inline int ival(QStringView s) { return int(val(s)); }

// Splits a text into its lines at its line breaks (CR LF, CR or LF); a break at the very end
// starts no further line. A line longer than `wrap` characters is wrapped there.
QStringList textLines(const QString& text, int wrap = 8192);

// Whether a text holds a control character (NUL, the other C0 codes, DEL or a C1 code), which
// no name in an exchange file may hold.
bool hasControlCharacter(QStringView s);

// Joins a folder and a file name; a folder may be written with "\" and may end with a separator.
QString joinPath(const QString& folder, const QString& fileName);

}  // namespace fixedtext
