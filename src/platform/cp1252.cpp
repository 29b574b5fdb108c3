#include "cp1252.h"

#include <cstring>

namespace {
// Unicode of bytes 0x80-0x9F; the five undefined bytes map to themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}

namespace cp1252 {

char16_t toUnicode(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
}

int fromUnicode(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

QString decode(const char* data, qsizetype size)
{
    // Latin-1 agrees with the code page outside 0x80-0x9F: convert as Latin-1 (fast), then
    // mend the bytes of that range where there are any. Eight bytes at a time find text
    // without any byte above 0x7F.
    QString s = QString::fromLatin1(data, size);
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, b + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    if (i + 8 > size) {
        while (i < size && b[i] < 0x80)
            ++i;
        if (i == size)
            return s;
    }
    QChar* out = s.data();
    for (; i < size; ++i)
        if ((b[i] & 0xE0) == 0x80)
            out[i] = QChar(kHigh[b[i] - 0x80]);
    return s;
}

void encodeInto(const QString& s, QByteArray& out)
{
    out.reserve(out.size() + s.size());
    for (QChar c : s) {
        const int b = fromUnicode(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
}

QByteArray encode(const QString& s)
{
    QByteArray out;
    encodeInto(s, out);
    return out;
}

}
