/*
 * Turns the bytes of a table's text into UTF-16 and single characters back into bytes, for
 * Windows-1252, Windows-1251, DOS 437 and DOS 850. For each page makeTables() derives a 256-entry
 * character table and a table of lower-case bytes on first use; both stay for the life of the
 * program, and the CodePage objects hold bare pointers into them. Decoding is one lookup per byte,
 * encoding a linear search through the upper half. Windows-1252 goes through cp1252 for decode()
 * and fromUnicode(), but decodeInto() reads the character table for it too. forHeaderByte() picks
 * the page and falls back to Windows-1252.
 */
#include "platform/dbf/codepage.h"

#include "platform/cp1252.h"

#include <QChar>

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dbf::codepage {

namespace {

// Unicode of bytes 0x80-0xFF. A byte the code page leaves undefined (0x98 of Windows-1251)
// maps to the code point of the same number, as Windows-1252's five do.
constexpr char16_t kDos437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char16_t kDos850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Holds bytes 0x80-0xBF only. From 0xC0 on the page runs parallel to the Cyrillic block, and
// tables1251() computes the character: 0xE0 gives 0x0410 + 0x20 = 0x0430.
constexpr char16_t kWin1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

struct Tables {
    std::array<char16_t, 256> chars{};
    std::array<unsigned char, 256> lower{};
};

// The reverse lookup used while the tables are made. A character below 0x80 is its own byte in
// each page, so only the upper half is searched; the first match wins and -1 means the page lacks
// the character.
int byteOf(const std::array<char16_t, 256>& chars, char16_t c)
{
    if (c < 0x80)
        return c;
    for (int b = 0x80; b < 256; ++b)
        if (chars[size_t(b)] == c)
            return b;
    return -1;
}

template <typename High>
Tables makeTables(High high)
{
    Tables t;
    // high() is called for bytes from 0x80 on only, which is why the callers' lambdas can index
    // their arrays with b - 0x80 unchecked.
    for (int b = 0; b < 256; ++b)
        t.chars[size_t(b)] = b < 0x80 ? char16_t(b) : high(b);
    // Needs chars complete, as the lower-case form may lie at any other byte. In DOS 437 byte 0xE4
    // (U+03A3) maps to 0xE5 (U+03C3), while 0xE2 (U+0393) stays as it is because U+03B3 is not in
    // the page.
    for (int b = 0; b < 256; ++b) {
        const int back = byteOf(t.chars, QChar(t.chars[size_t(b)]).toLower().unicode());
        t.lower[size_t(b)] = uchar(back < 0 ? b : back);
    }
    return t;
}

const Tables& tables1252()
{
    // A function-local static is built once, also when several threads come first together, and
    // its address stays fixed, which the pointers kept in a CodePage depend on. The other three
    // functions work the same way.
    static const Tables t = makeTables([](int b) { return cp1252::toUnicode(uchar(b)); });
    return t;
}
const Tables& tables1251()
{
    static const Tables t = makeTables([](int b) { return b >= 0xC0 ? char16_t(0x0410 + b - 0xC0) : kWin1251High[b - 0x80]; });
    return t;
}
const Tables& tables437()
{
    static const Tables t = makeTables([](int b) { return kDos437[b - 0x80]; });
    return t;
}
const Tables& tables850()
{
    static const Tables t = makeTables([](int b) { return kDos850[b - 0x80]; });
    return t;
}

}  // namespace

int CodePage::fromUnicode(char16_t c) const
{
    if (isWindows1252())
        return cp1252::fromUnicode(c);
    if (c < 0x80)
        return c;
    // Must agree with byteOf() above: lowest matching byte first, -1 for a character without a
    // byte. Callers have to test for -1 before they narrow the result to a char.
    for (int b = 0x80; b < 256; ++b)
        if (chars[b] == c)
            return b;
    return -1;
}

QString CodePage::decode(const char* data, qsizetype size) const
{
    if (isWindows1252())
        return cp1252::decode(data, size);
    if (size == 0)
        return QString::fromLatin1(data, 0);
    QString s(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(s.data());
    // The bytes are read as unsigned because plain char may be signed: 0xE9 would then index chars
    // at -23.
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = chars[b[i]];
    return s;
}

void CodePage::decodeInto(const char* data, qsizetype size, char16_t* out) const
{
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
#ifdef __SSE2__
    // Bytes below 0x80 are the same characters in every code page: each block is widened as it
    // is, and its bytes from 0x80 on are mended afterwards.
    const __m128i zero = _mm_setzero_si128();
    // Runs only while sixteen whole bytes remain, so neither the read nor the two eight-character
    // writes pass the end. The unaligned forms are used because data and out carry no promise of
    // alignment.
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
        // Bit n of the mask is set when byte n of the block is 0x80 or more; m &= m - 1 clears the
        // lowest set bit. A mask of 0x22 mends characters i + 1 and i + 5 and then stops, so a
        // pure ASCII block skips the loop.
        for (unsigned m = unsigned(_mm_movemask_epi8(v)); m; m &= m - 1) {
            const qsizetype k = i + __builtin_ctz(m);
            out[k] = chars[b[k]];
        }
    }
#endif
    // Takes the up to fifteen bytes the blocks leave over, or the whole input when SSE2 is not
    // there and i is still 0.
    for (; i < size; ++i)
        out[i] = chars[b[i]];
}

void CodePage::decodeReusing(const char* data, qsizetype size, QString& s) const
{
    // Both conditions matter: writing into a shared buffer would first copy it, and growing past
    // the capacity would allocate. Within the capacity resize() only sets the length, and the old
    // characters are overwritten below.
    if (s.isDetached() && s.capacity() >= size)
        s.resize(size);
    else
        s = QString(size, Qt::Uninitialized);
    decodeInto(data, size, reinterpret_cast<char16_t*>(s.data()));
}

const CodePage& windows1252()
{
    // The lower-case table comes from cp1252 itself; the one makeTables() derives for this page is
    // not used here.
    static const CodePage cp{1252, tables1252().chars.data(), cp1252::lowerTable()};
    return cp;
}

const CodePage& forHeaderByte(quint8 b)
{
    // The number is what isWindows1252() tests, so these three pages take the table-driven paths
    // in decode() and fromUnicode().
    static const CodePage cp1251{1251, tables1251().chars.data(), tables1251().lower.data()};
    static const CodePage cp437{437, tables437().chars.data(), tables437().lower.data()};
    static const CodePage cp850{850, tables850().chars.data(), tables850().lower.data()};
    // The language drivers of dBASE and FoxPro: several name one code page (US, Dutch, German
    // ... DOS), the secondary ones DOS 850.
    switch (b) {
    case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19: case 0x1B:
        return cp437;
    case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D: case 0x25: case 0x37:
        return cp850;
    case 0xC9:
        return cp1251;
    default:
        return windows1252();
    }
}

}  // namespace dbf::codepage
