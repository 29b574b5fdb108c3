#pragma once
// Windows-1252, the code page of the tables and exchange files.
#include <QByteArray>
#include <QString>

namespace cp1252 {
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& b) { return decode(b.constData(), b.size()); }
// Characters outside the code page become '?'.
QByteArray encode(const QString& s);
// Appends the encoding of s to out.
void encodeInto(const QString& s, QByteArray& out);
// Unicode code point of byte b (0-255); the five undefined bytes map to themselves.
char16_t toUnicode(unsigned char b);
// The byte of a character, or -1 when the code page has none.
int fromUnicode(char16_t c);
// The byte of each byte's lower-case character (itself when it has none): the order of the
// tables' lower-cased tags.
const unsigned char* lowerTable();
// Orders two names as a lower-cased tag orders them: each character lower-cased and taken by
// its Windows-1252 byte (z 0x7A, then š 0x9A, then å 0xE5; a character outside the
// code page counts as '?'), the shorter name padded with blanks. Below 0, 0 or above 0.
int compareLower(QStringView a, QStringView b);
}
