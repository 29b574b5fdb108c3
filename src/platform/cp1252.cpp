/*
 * Converts text between Windows-1252 bytes and UTF-16 and orders names by their lower-cased bytes.
 * kHigh holds the one range where the code page departs from Latin-1, and both directions rest on
 * it. lowerTable() is built from toUnicode() and fromUnicode(), and compareLower() sends each
 * character through fromUnicode() and then that table. Each byte becomes one UTF-16 unit and each
 * unit one byte, so lengths carry over.
 */
#include "cp1252.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Unicode of bytes 0x80-0x9F; the five undefined bytes map to themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of every byte.
constexpr auto kChars = [] {
    struct {
        char16_t c[256];
    } t{};
    for (int b = 0; b < 256; ++b)
        t.c[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    return t;
}();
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
    // U+20AC is found at index 0 and gives 0x80. U+0081 maps back to 0x81, but U+0080 is not in
    // kHigh and ends at -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

QString decode(const char* data, qsizetype size)
{
    // A negative size means zero-terminated data.
    if (size < 0)
        size = data ? qsizetype(std::strlen(data)) : 0;
    if (size == 0)
        return QString::fromLatin1(data, 0);  // null for no data, empty otherwise
    // One pass straight into the string: Latin-1 agrees with the code page outside 0x80-0x9F,
    // so each byte is widened as it is and the bytes of that range are mended afterwards in
    // the block that holds them.
    QString s(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(s.data());
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The top three bits are 100 only for 0x80-0x9F: 0x93 & 0xE0 is 0x80, a match, while 0xA3 &
    // 0xE0 is 0xA0.
    const __m128i rangeMask = _mm_set1_epi8(char(0xE0));
    const __m128i rangeBits = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
        unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, rangeMask), rangeBits)));
        // Each set bit marks a byte to mend; m &= m - 1 clears the lowest one, so a mask of 6
        // mends offsets 1 and 2.
        for (; m; m &= m - 1) {
            const qsizetype k = i + __builtin_ctz(m);
            out[k] = kHigh[b[k] - 0x80];
        }
    }
    // At most one block of eight, which leaves up to seven bytes to the loop below: 30 bytes go as
    // 16, 8 and 6.
    if (i + 8 <= size) {
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, rangeMask), rangeBits))) & 0xFFu;
        for (; m; m &= m - 1) {
            const qsizetype k = i + __builtin_ctz(m);
            out[k] = kHigh[b[k] - 0x80];
        }
        i += 8;
    }
#endif
    for (; i < size; ++i)
        out[i] = kChars.c[b[i]];
    return s;
}

void encodeInto(const QString& s, QByteArray& out)
{
    const qsizetype at = out.size();
    const qsizetype n = s.size();
    if (out.capacity() < at + n)
        out.reserve(std::max(at + n, 2 * out.capacity()));  // grows by doubling over many calls
    // One byte per UTF-16 unit, so a surrogate pair comes out as two '?'.
    out.resize(at + n);
    char* o = out.data() + at;
    const char16_t* c = reinterpret_cast<const char16_t*>(s.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            o[i] = char(u);
        } else {
            const int b = fromUnicode(u);
            o[i] = b < 0 ? '?' : char(b);
        }
    }
}

QByteArray encode(const QString& s)
{
    QByteArray out;
    encodeInto(s, out);
    return out;
}

const unsigned char* lowerTable()
{
    // Built on the first call and shared by all later ones.
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QChar lower = QChar(toUnicode(uchar(b))).toLower();
            const int back = fromUnicode(lower.unicode());
            // For example 0x8A (Š) gets 0x9A (š), and a digit keeps its own byte.
            t[size_t(b)] = uchar(back < 0 ? b : back);
        }
        return t;
    }();
    return table.data();
}

int compareLower(QStringView a, QStringView b)
{
    const unsigned char* lower = lowerTable();
    auto byteAt = [&](QStringView s, qsizetype i) -> int {
        // Past its end a name reads as blanks, so "Jan" and "Jan " compare equal.
        if (i >= s.size())
            return ' ';
        const int c = fromUnicode(s[i].unicode());
        return lower[c < 0 ? '?' : c];
    };
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = byteAt(a, i), y = byteAt(b, i);
        if (x != y)
            return x - y;
    }
    return 0;
}

}
