/*
 * Gives a table its record pointer, filter, sorted tags, appends and structure changes on top of a
 * Store, which holds the record bytes. Each Table owns an Impl that enters itself in the Store's
 * list of views and keeps its built tags in step through the hooks it overrides. A tag is an arena
 * of fixed-length byte keys plus the record numbers sorted by key and then by number, built when
 * first read. Changes are encoded into a separate buffer, handed to the Store and then announced
 * to the views. After a rewrite the move to the top may still be due, so code that depends on the
 * pointer settles it first, and code that sets the pointer cancels it.
 */
#include "platform/dbf/dbf.h"

#include "platform/cp1252.h"
#include "platform/dbf/dbfstore.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace dbf {

using detail::Layout;
using detail::Store;

// what() carries the file name and the message joined, as UTF-8; the two parts are also kept
// separately. Without a file, as for a temporary or closed table, the message stands alone.
Error::Error(const QString& file, const QString& message)
    : std::runtime_error((file.isEmpty() ? message : file + QStringLiteral(": ") + message).toStdString()),
      m_file(file), m_message(message)
{
}

// ------------------------------------------------------------------------------------------
// Out of memory

namespace {

// Cold and never inlined, so that the building of the message does not swell the many functions
// that go through guarded().
[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void outOfMemory(const QString& file)
{
    throw Error(file, QStringLiteral("There is not enough memory to hold the table."));
}

// Runs f; running out of memory in it becomes an Error that names the file (file() gives it).
template <typename Name, typename F>
auto guarded(Name&& file, F&& f) -> decltype(f())
{
    // file() is called only after a failure, so a successful call never builds the name.
    // Containers report a size beyond their maximum as length_error instead of bad_alloc, hence
    // the second handler. Other exceptions, Error among them, pass through unchanged.
    try {
        return f();
    } catch (const std::bad_alloc&) {
        outOfMemory(file());
    } catch (const std::length_error&) {
        outOfMemory(file());
    }
}

}  // namespace

// ------------------------------------------------------------------------------------------
// Key texts

namespace {

// STR(value, width): the value rounded to a whole number, right-aligned; asterisks when it
// does not fit.
void writeNumberKey(char* dst, double v, int width)
{
    // Keeps the cast below defined: long long reaches about 9.22e18, and converting NaN, an
    // infinity or a larger value to it would be undefined behaviour.
    if (!std::isfinite(v) || std::fabs(v) >= 1e18) {
        std::memset(dst, '*', size_t(width));
        return;
    }
    long long n = static_cast<long long>(v);  // most keys are whole numbers
    // Only a value with a fraction comes here. llround goes half away from zero: 2.5 becomes 3 and
    // -2.5 becomes -3.
    if (double(n) != v)
        n = std::llround(v);
    const bool neg = n < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    int i = width;
    // Digits are written from the right, and the loop runs at least once so that 0 gives "0". With
    // width 4, 12345 fills the columns with 2345, finds no room for the 1 and turns the whole key
    // into asterisks.
    do {
        if (i == 0) {
            std::memset(dst, '*', size_t(width));
            return;
        }
        dst[--i] = char('0' + u % 10);
        u /= 10;
    } while (u);
    // The sign needs a column of its own: -42 fits width 3 as "-42", but in width 2 it becomes
    // "**".
    if (neg) {
        if (i == 0) {
            std::memset(dst, '*', size_t(width));
            return;
        }
        dst[--i] = '-';
    }
    while (i > 0)
        dst[--i] = ' ';
}

// The key of a number field that holds a whole number as we write them (right-aligned, no
// leading zero or plus, at most 15 digits, or blank for 0) is its own text re-aligned in the
// key's width: no conversion needed. False for any other text.
bool copyWholeNumberKey(char* dst, const char* src, int fieldWidth, int width)
{
    int i = 0;
    while (i < fieldWidth && src[i] == ' ')
        ++i;
    // A blank field counts as 0 and must give the bytes writeNumberKey() gives for 0, or blank and
    // zero would sort apart. width is at least 1 here, as resolve() refuses less.
    if (i == fieldWidth) {
        std::memset(dst, ' ', size_t(width - 1));
        dst[width - 1] = '0';
        return true;
    }
    // from marks the sign or the first digit, so the sign is copied along with the number. A minus
    // with nothing behind it is refused.
    const int from = i;
    if (src[i] == '-' && ++i == fieldWidth)
        return false;
    if (src[i] == '0' && (i != from || i + 1 != fieldWidth))
        return false;  // a leading zero, or "-0"
    // A double holds each whole number of up to 15 digits exactly (2^53 is about 9.007e15), so the
    // copied text and the converted value agree. Longer numbers might be rounded in the conversion
    // and have to take that way.
    if (fieldWidth - i > 15)
        return false;
    // Refuses decimal points, blanks after the number and exponents: "12.50" goes back to the
    // caller to be converted. The subtraction is unsigned, so characters below '0' wrap to large
    // values and one comparison covers both ends.
    for (int k = i; k < fieldWidth; ++k)
        if (unsigned(uchar(src[k])) - unsigned('0') > 9)
            return false;
    // len includes the sign. A number too long for the key becomes asterisks, exactly as in
    // writeNumberKey().
    const int len = fieldWidth - from;
    if (len > width) {
        std::memset(dst, '*', size_t(width));
        return true;
    }
    std::memset(dst, ' ', size_t(width - len));
    std::memcpy(dst + width - len, src + from, size_t(len));
    return true;
}

// A tag's definition together with its sorted form. Once built is set, keys holds keyLen bytes for
// each record and sorted each record number exactly once, deleted and filtered records included;
// visibility is tested only when the tag is read. Hooks that change records must leave both
// members in step.
struct TagData {
    struct Part {
        int field;
        KeyPart::Kind kind;
        int width;  // bytes in the key
        int decimals = 0;  // Descending only
    };
    TagDef def;
    std::vector<Part> parts;
    int keyLen = 0;
    bool built = false;       // keys and order are made when the tag is first used
    QByteArray keys;          // keyLen bytes per record, by record number
    std::vector<int> sorted;  // record numbers in key order, ties in record order
    // Record numbers start at 1, so record r begins at (r - 1) * keyLen. The product is made in
    // size_t because it can pass the range of int: 40 million records with 64-byte keys take
    // 2.56e9 bytes.
    const char* key(int r) const { return keys.constData() + size_t(r - 1) * size_t(keyLen); }
    char* key(int r) { return keys.data() + size_t(r - 1) * size_t(keyLen); }
};

// Sorts the records of a tag by key, ties in record order: a most-significant-byte-first radix
// sort that carries sixteen key bytes with each record (the key arena is read again only each
// sixteen bytes, so never for most keys), skips the bytes a whole group has in common, and
// leaves small groups to an insertion sort. Every pass is stable, so records of one key keep
// the order they came in.
class KeySorter {
public:
    explicit KeySorter(const TagData& t) : m_t(t) {}

    // Reads the record count from the size of the arena, so all keys must be in place and keyLen
    // above 0, which resolve() sees to.
    void sort(std::vector<int>& out)
    {
        const int n = int(m_t.keys.size() / qsizetype(m_t.keyLen));
        m_a.resize(size_t(n));
        m_b.resize(size_t(n));
        const char* k = m_t.keys.constData();
        for (int r = 1; r <= n; ++r, k += m_t.keyLen)
            load(m_a[size_t(r - 1)], k, 0, r);
        out.resize(size_t(n));
        m_out = out.data();
        // An explicit stack replaces recursion, so long common key prefixes cannot exhaust the
        // call stack. The order in which groups are taken does not matter: each one reads and
        // writes only its own range lo..hi of the two entry arrays and of the output.
        m_work.push_back({0, size_t(n), 0, false});
        while (!m_work.empty()) {
            const Group g = m_work.back();
            m_work.pop_back();
            group(g);
        }
    }

private:
    struct Entry {
        quint64 hi, lo;  // key bytes base..base+15 of the group, the first the highest
        int rec;
    };
    struct Group {
        size_t lo, hi;
        int base;    // key bytes before base are equal in the group
        bool inB;    // the entries lie in m_b
    };
    // Up to this size a few comparisons cost less than clearing and summing 256 counters.
    static constexpr size_t kSmall = 32;

    const TagData& m_t;
    std::vector<Entry> m_a, m_b;
    std::vector<Group> m_work;
    int* m_out = nullptr;

    // Packs the bytes with the first one highest, so comparing hi and then lo as integers gives
    // the order memcmp would give. The key "AB" becomes hi = 0x4142000000000000. Bytes past the
    // end of the key are 0, which cannot change the order because all keys of a tag have one
    // length.
    void load(Entry& e, const char* key, int from, int rec) const
    {
        uchar b[16] = {};
        std::memcpy(b, key + from, size_t(std::min(16, m_t.keyLen - from)));
        quint64 hi = 0, lo = 0;
        for (int i = 0; i < 8; ++i) {
            hi = (hi << 8) | b[i];
            lo = (lo << 8) | b[8 + i];
        }
        e = {hi, lo, rec};
    }

    void done(const Entry* e, size_t lo, size_t hi)
    {
        for (size_t i = lo; i < hi; ++i)
            m_out[i] = e[i].rec;
    }

    // Finishes a group or splits it by its first differing byte and pushes the parts. The loop
    // comes round again only after a step to the next sixteen key bytes.
    void group(Group g)
    {
        Entry* e = (g.inB ? m_b : m_a).data();
        for (;;) {
            const size_t n = g.hi - g.lo;
            if (n < 2) {
                done(e, g.lo, g.hi);
                return;
            }
            if (n <= kSmall) {
                insertion(e, g.lo, g.hi, g.base);
                done(e, g.lo, g.hi);
                return;
            }
            // Collects in one pass the bits in which some entry differs from the first one. Zero
            // in both words means all entries agree in the bytes carried.
            quint64 diffHi = 0, diffLo = 0;
            const quint64 hi0 = e[g.lo].hi, lo0 = e[g.lo].lo;
            for (size_t i = g.lo + 1; i < g.hi; ++i) {
                diffHi |= e[i].hi ^ hi0;
                diffLo |= e[i].lo ^ lo0;
            }
            if ((diffHi | diffLo) == 0) {
                // The sixteen bytes are one for the whole group: on to the next sixteen.
                g.base += 16;
                // The keys are equal to their end. Stable passes have kept the records in the
                // order in which they came, by number, so they can be written out as they stand.
                if (g.base >= m_t.keyLen) {
                    done(e, g.lo, g.hi);
                    return;
                }
                // The keys lie scattered in the arena: ask for them a few entries ahead.
                constexpr size_t kAhead = 16;
                for (size_t i = g.lo; i < std::min(g.hi, g.lo + kAhead); ++i)
                    __builtin_prefetch(m_t.key(e[i].rec) + g.base);
                for (size_t i = g.lo; i < g.hi; ++i) {
                    if (i + kAhead < g.hi)
                        __builtin_prefetch(m_t.key(e[i + kAhead].rec) + g.base);
                    // The freshly loaded words are whole again; the clearing done by earlier
                    // passes applied to the sixteen bytes now behind.
                    load(e[i], m_t.key(e[i].rec), g.base, e[i].rec);
                }
                continue;
            }
            // The first byte that differs, in the high or the low word.
            const bool inHi = diffHi != 0;
            // Rounds the count of leading zero bits down to a whole byte. For diffHi = 0x30000
            // that is 46, rounded to 40, and shift is 16: bits 16 to 23 hold the first byte that
            // differs.
            const int shift = 56 - (__builtin_clzll(inHi ? diffHi : diffLo) & ~7);
            auto digit = [&](const Entry& x) { return ((inHi ? x.hi : x.lo) >> shift) & 0xFF; };
            size_t count[256] = {};
            for (size_t i = g.lo; i < g.hi; ++i)
                ++count[digit(e[i])];
            size_t start[256];
            // Buckets start at g.lo, so a group occupies the same range in both arrays and in the
            // output. A finished bucket can therefore be written straight to its final place.
            size_t at = g.lo;
            for (int b = 0; b < 256; ++b) {
                start[b] = at;
                at += count[b];
            }
            // In each bucket the bytes up to this one are equal; clearing them lets the next
            // pass find the next byte that differs.
            const quint64 keep = shift == 0 ? 0 : ~0ULL >> (64 - shift);
            // If the split is in hi, lo has not been used yet and stays whole; if it is in lo, hi
            // was equal throughout and is cleared. With shift 16 keep is 0xFFFF, the two bytes
            // after the split. The case of shift 0 is set apart above because shifting a 64-bit
            // value by 64 is undefined.
            const quint64 keepHi = inHi ? keep : 0, keepLo = inHi ? ~0ULL : keep;
            Entry* to = (g.inB ? m_a : m_b).data();
            // Entries are taken front to back and each bucket is filled front to back, which makes
            // the pass stable. Afterwards start[b] has moved on to the end of bucket b, and the
            // next loop uses it as that.
            for (size_t i = g.lo; i < g.hi; ++i)
                to[start[digit(e[i])]++] = {e[i].hi & keepHi, e[i].lo & keepLo, e[i].rec};
            size_t lo = g.lo;
            for (int b = 0; b < 256; ++b) {
                const size_t hi = start[b];
                // A bucket of one is final at once. Larger ones go on the stack with inB flipped,
                // as their entries now lie in the other array; empty ones are passed over.
                if (hi - lo == 1)
                    m_out[lo] = to[lo].rec;
                else if (hi - lo > 1)
                    m_work.push_back({lo, hi, g.base, !g.inB});
                lo = hi;
            }
            return;
        }
    }

    // Stable: an entry moves only past entries with a greater key. The words of the entries
    // of a group are cleared alike, so they compare as the key bytes do.
    void insertion(Entry* e, size_t lo, size_t hi, int base) const
    {
        // The arena is consulted only when both words are equal and the key goes on past them.
        // With a 40-byte key and base 16, tailFrom is 32 and the last 8 bytes are compared there.
        const int tailFrom = base + 16;
        const size_t tail = tailFrom < m_t.keyLen ? size_t(m_t.keyLen - tailFrom) : 0;
        auto greater = [&](const Entry& x, const Entry& y) {
            if (x.hi != y.hi)
                return x.hi > y.hi;
            if (x.lo != y.lo)
                return x.lo > y.lo;
            return tail && std::memcmp(m_t.key(x.rec) + tailFrom, m_t.key(y.rec) + tailFrom, tail) > 0;
        };
        for (size_t i = lo + 1; i < hi; ++i) {
            const Entry cur = e[i];
            size_t j = i;
            // Strictly greater: with "greater or equal" entries of one key would change places and
            // the order by record number would be lost.
            while (j > lo && greater(e[j - 1], cur)) {
                e[j] = e[j - 1];
                --j;
            }
            e[j] = cur;
        }
    }
};

}  // namespace

// The key of a Descending part (see KeyPart). Values outside its range are held at its ends,
// so the order stays monotonic: above the range first, below zero last.
void writeDescendingKey(char* dst, double v, int width, int decimals)
{
    // top becomes the largest number of width digits, and the key is top minus the scaled value,
    // so larger values give smaller texts. With width 6 and 2 decimals, 12.34 gives 999999 - 1234
    // = "998765" and 20.00 gives "997999", which sorts before it. The width may be at most 18 for
    // top to fit in a long long.
    long long top = 1;
    for (int i = 0; i < width; ++i)
        top *= 10;
    --top;
    // NaN and the infinities are taken as 0, so they get the all-nines key instead of reaching
    // llround, whose result for them is unspecified.
    double scaled = std::isfinite(v) ? v : 0.0;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    long long n = 0;
    if (scaled <= 0)
        n = top;
    else if (scaled >= double(top))
        n = 0;
    else
        n = top - std::llround(scaled);
    // Writes each position, leading zeros included, because texts compared byte by byte need equal
    // length: 42 in width 6 becomes "000042".
    for (int i = width; i > 0; --i) {
        dst[i - 1] = char('0' + n % 10);
        n /= 10;
    }
}

// Makes a search key with the same writer computeKey() uses, so it matches a Number part of the
// same width byte for byte: numKey(42, 6) is "    42". A width below 1 gives a null string.
QString numKey(double value, int width)
{
    if (width <= 0)
        return {};
    QByteArray b(width, ' ');
    writeNumberKey(b.data(), value, width);
    return QString::fromLatin1(b);
}

QString descendingKey(double value, int width, int decimals)
{
    // The same limit as in resolve(): at 19 digits the power of ten would overflow a long long.
    if (width <= 0 || width > 18)
        return {};
    QByteArray b(width, '0');
    writeDescendingKey(b.data(), value, width, decimals);
    return QString::fromLatin1(b);
}

// Year first, so the order of the texts is the order of the dates. An invalid date becomes eight
// blanks, which sort before all digits; computeKey() writes the same for an empty date field.
QString dateKey(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char(' '));
}

// Brings a text to exactly width characters, cut or filled with blanks, so that further key parts
// can be appended at the right offset.
QString padKey(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// ------------------------------------------------------------------------------------------
// Table::Impl

struct Table::Impl : detail::StoreView {
    // Set by the Table constructor once the Impl has its store. The filter needs it to be given a
    // Row, so records cannot be filtered before that.
    Table* q = nullptr;
    // Null once the table is closed; st() turns that into an Error.
    std::shared_ptr<Store> s;
    // The pointer. After a rewrite it goes to the top of the order, but only when it is next
    // used (pendingTop), so that a rewrite builds no tag. Whatever could change where that top
    // lies (a change of the records, of the filter, of the order or its tag) puts it there first.
    mutable int cur = 0;
    // While atEof is set, cur is no position: skip() leaves it on the last record it saw, top()
    // sets it to 0. atBof, in contrast, can be set with cur still on a valid first record, after a
    // skip that ran into the top.
    mutable bool atEof = true;
    mutable bool atBof = false;
    mutable bool pendingTop = false;
    // Called at the head of many operations, so only the flag test is inlined and the search for
    // the top stays out of line.
    void settle() const
    {
        if (Q_UNLIKELY(pendingTop))
            settleNow();
    }
    Q_NEVER_INLINE void settleNow() const;
    void beforeChange() override { settle(); }
    // Built lazily, also by reads of a const Table.
    mutable std::vector<TagData> tags;
    // An index into tags, or -1 for record order. Whatever moves tags about has to adjust it, as
    // storeRebuilt() does.
    int order = -1;
    std::function<bool(const Row&)> filter;

    // The store keeps raw pointers to its views, so an Impl must take itself off the list before
    // it goes.
    ~Impl() override { detach(); }

    void attach(std::shared_ptr<Store> store)
    {
        s = std::move(store);
        s->views.push_back(this);
    }
    // May run twice, from close() and again from the destructor; the second call finds s empty.
    // Leaving the list comes before reset(), which may destroy the store when this was its last
    // owner.
    void detach()
    {
        if (!s)
            return;
        auto& v = s->views;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        s.reset();
    }

    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE static void closed()
    {
        throw Error(QString(), QStringLiteral("The table is closed."));
    }

    // The check for a closed table. visible(), first(), next() and their like use s directly and
    // rely on the public method having come through here first.
    Store& st() const
    {
        if (Q_UNLIKELY(!s))
            closed();
        return *s;
    }

    int field(const QString& name) const
    {
        const int i = st().fieldIndex(name);
        if (i < 0)
            st().fail(QStringLiteral("There is no field named %1.").arg(name));
        return i;
    }

    bool visible(int r) const
    {
        // The first byte of a record is its deletion mark. It is tested before the filter, so a
        // filter never gets to see a deleted record.
        if (*s->rec(r) == '*')
            return false;
        return !filter || filter(Row(q, r));
    }

    // --- Tags ---
    void computeKey(const TagData& t, int r, char* dst) const
    {
        // Writes exactly keyLen bytes, the parts one behind the other, from the record as it now
        // stands in the store. It does not touch the arena, so recordChanged() can compare new
        // bytes with old ones.
        const unsigned char* lower = s->cpage->lower;
        const char* rb = s->rec(r);
        for (const TagData::Part& p : t.parts) {
            const Layout& l = s->layout[size_t(p.field)];
            const char* src = rb + l.offset;
            switch (p.kind) {
            case KeyPart::Number:
                // Both ways must give the same bytes for the same value, or equal numbers would
                // sort apart: "42" is copied and "42.00" converted, and either gives a
                // right-aligned 42.
                if ((l.type != 'N' && l.type != 'F') || !copyWholeNumberKey(dst, src, l.width, p.width))
                    writeNumberKey(dst, s->number(r, p.field), p.width);
                break;
            case KeyPart::Descending:
                writeDescendingKey(dst, s->number(r, p.field), p.width, p.decimals);
                break;
            case KeyPart::Date:
                // A date field already holds yyyyMMdd, so its eight bytes serve as the key. If one
                // of them is not a digit the whole part becomes blanks, as for an empty date.
                if (l.type == 'D') {
                    bool digits = true;
                    for (int i = 0; i < 8; ++i)
                        digits = digits && src[i] >= '0' && src[i] <= '9';
                    if (digits)
                        std::memcpy(dst, src, 8);
                    else
                        std::memset(dst, ' ', 8);
                } else {
                    // A date-and-time field is decoded and contributes its day only; records of
                    // one day then follow in record order unless a further part separates them.
                    const QByteArray k = dateKey(s->date(r, p.field)).toLatin1();
                    std::memcpy(dst, k.constData(), 8);
                }
                break;
            case KeyPart::Lower:
            case KeyPart::AsIs: {
                // Text keys are made from the stored bytes without decoding, so they sort by byte
                // value in the table's code page. A part narrower than the field cuts the text, a
                // wider one is filled with blanks. For Lower, DOS 437 turns 0x8E (Ä) into 0x84
                // (ä).
                const int n = std::min(p.width, l.width);
                if (p.kind == KeyPart::Lower)
                    for (int i = 0; i < n; ++i)
                        dst[i] = char(lower[uchar(src[i])]);
                else
                    std::memcpy(dst, src, size_t(n));
                std::memset(dst + n, ' ', size_t(p.width - n));
                break;
            }
            }
            dst += p.width;
        }
    }

    // The record number breaks ties, so no two entries are equal and each record has exactly one
    // place. That lets posOf() find a record by binary search. memcmp compares bytes as unsigned,
    // in agreement with KeySorter.
    static bool lessKey(const TagData& t, const char* ka, int ra, const char* kb, int rb)
    {
        const int c = std::memcmp(ka, kb, size_t(t.keyLen));
        return c < 0 || (c == 0 && ra < rb);
    }

    // Position of the first entry not less than (key, r).
    static size_t lowerBound(const TagData& t, const char* key, int r)
    {
        // The 0 passed as the value is a dummy, since the comparison uses the captured key and r.
        // As record numbers start at 1, r = 0 gives the place before all records that have this
        // key.
        auto it = std::lower_bound(t.sorted.begin(), t.sorted.end(), 0, [&](int e, int) {
            return lessKey(t, t.key(e), e, key, r);
        });
        return size_t(it - t.sorted.begin());
    }

    // Right only while the arena still holds the key under which r was sorted; a new key may be
    // stored only after this search.
    size_t posOf(const TagData& t, int r) const { return lowerBound(t, t.key(r), r); }

    // The first visible record with `key` (an exact match, trailing blanks ignored) in tag t; 0 if none.
    int firstWithKey(const TagData& t, const QString& key) const;

    // Turns the field names of the definition into field numbers and widths and refuses kinds that
    // do not suit the field. The numbers hold for the present structure only, so storeRebuilt()
    // calls this again. Failures throw, which is why addTag() resolves a tag before it puts it in
    // the list.
    void resolve(TagData& t) const
    {
        t.parts.clear();
        t.keyLen = 0;
        for (const KeyPart& kp : t.def.parts) {
            const int f = s->fieldIndex(kp.field);
            if (f < 0)
                s->fail(QStringLiteral("Tag %1: there is no field named %2.").arg(t.def.name, kp.field));
            const Layout& l = s->layout[size_t(f)];
            // A field of type B is a number when it is 8 bytes wide and is treated as a memo
            // reference at any other width.
            const bool memo = l.type == 'M' || l.type == 'G' || l.type == '0' || (l.type == 'B' && l.width != 8);
            int w = 0;
            switch (kp.kind) {
            case KeyPart::Number:
                if (kp.width < 1 || kp.width > 64)
                    s->fail(QStringLiteral("Tag %1: a number key needs a width of 1 to 64.").arg(t.def.name));
                if (memo || l.type == 'D' || l.type == 'T')
                    s->fail(QStringLiteral("Tag %1: field %2 is not a number.").arg(t.def.name, kp.field));
                w = kp.width;
                break;
            case KeyPart::Descending:
                // Eighteen digits are the most writeDescendingKey() can compute in a long long.
                // Fewer decimals than digits leaves at least one place before the point.
                if (kp.width < 1 || kp.width > 18 || kp.decimals < 0 || kp.decimals >= kp.width)
                    s->fail(QStringLiteral("Tag %1: a descending key needs a width of 1 to 18 and fewer decimals.")
                                .arg(t.def.name));
                if (memo || l.type == 'D' || l.type == 'T' || l.type == 'C' || l.type == 'L')
                    s->fail(QStringLiteral("Tag %1: field %2 is not a number.").arg(t.def.name, kp.field));
                w = kp.width;
                break;
            case KeyPart::Date:
                if (l.type != 'D' && l.type != 'T')
                    s->fail(QStringLiteral("Tag %1: field %2 is not a date.").arg(t.def.name, kp.field));
                w = 8;
                break;
            case KeyPart::Lower:
            case KeyPart::AsIs:
                if (memo || l.type == 'I' || l.type == 'T' || l.type == 'Y' || l.type == 'B')
                    s->fail(QStringLiteral("Tag %1: field %2 cannot be part of a text key.").arg(t.def.name, kp.field));
                // A width of 0 or less stands for the full width of the field.
                w = kp.width > 0 ? kp.width : l.width;
                break;
            }
            t.parts.push_back({f, kp.kind, w, kp.kind == KeyPart::Descending ? kp.decimals : 0});
            t.keyLen += w;
        }
        // Reached by a definition without parts. KeySorter divides by keyLen, so 0 must not get
        // through.
        if (t.keyLen == 0)
            s->fail(QStringLiteral("Tag %1 has an empty key.").arg(t.def.name));
    }

    // built is set last: if memory runs out on the way the tag stays unbuilt, and the next read
    // starts over instead of using half an order.
    void build(TagData& t) const
    {
        const int n = s->nrec;
        t.keys = QByteArray(qsizetype(n) * t.keyLen, Qt::Uninitialized);
        char* k = t.keys.data();
        for (int r = 1; r <= n; ++r, k += t.keyLen)
            computeKey(t, r, k);
        KeySorter(t).sort(t.sorted);
        t.built = true;
    }

    // A tag is built when a read first needs its order (a move of the pointer, a seek, a
    // scan, its keys), not when it is declared or set as the order. Until then changes of the
    // records need no work on it.
    TagData& ready(int i) const
    {
        // The reference points into the tags vector and goes stale when a tag is added or the list
        // is rebuilt.
        TagData& t = tags[size_t(i)];
        if (!t.built)
            build(t);
        return t;
    }
    const TagData& ordered() const { return ready(order); }

    // Brings each built tag up to date after record r was rewritten in the store. Most changes
    // leave the key as it was, and the comparison then ends the work at once.
    void recordChanged(int r) override
    {
        if (tags.empty())
            return;
        std::vector<char> nk;
        for (TagData& t : tags) {
            if (!t.built)
                continue;
            nk.resize(size_t(t.keyLen));
            computeKey(t, r, nk.data());
            if (std::memcmp(nk.data(), t.key(r), size_t(t.keyLen)) == 0)
                continue;
            // The record moves from its place to its new one; only the entries between the two
            // shift (a change of key within a group of like keys moves little).
            const size_t pos = posOf(t, r);
            // to is counted with the old entry still in the list, so a record moving back lands at
            // to - 1. In {4, 7, 2, 9}, record 7 at pos 1 with to = 4 is rotated to {4, 2, 9, 7}.
            // With to equal to pos the rotation does nothing.
            const size_t to = lowerBound(t, nk.data(), r);
            const auto at = t.sorted.begin();
            if (to > pos)
                std::rotate(at + qsizetype(pos), at + qsizetype(pos) + 1, at + qsizetype(to));
            else
                std::rotate(at + qsizetype(to), at + qsizetype(pos), at + qsizetype(pos) + 1);
            // Comes after the searches, since posOf() and lowerBound() need the arena as it was
            // sorted.
            std::memcpy(t.key(r), nk.data(), size_t(t.keyLen));
        }
    }

    void recordAppended(int r) override { recordsAppended(r, 1); }

    // The new records' keys are sorted among themselves, then merged into each built tag in one
    // pass from its end: every entry moves at most once, however many records came. The new
    // records have the highest numbers, so each goes behind the entries of its key.
    void recordsAppended(int first, int count) override
    {
        const int last = first + count - 1;
        std::vector<int> fresh;
        for (TagData& t : tags) {
            if (!t.built)
                continue;
            // The arena grows first and gets all new keys, because less() below reads old and new
            // keys through it.
            t.keys.resize(qsizetype(last) * t.keyLen);
            for (int r = first; r <= last; ++r)
                computeKey(t, r, t.key(r));
            const auto less = [&t](int a, int b) { return lessKey(t, t.key(a), a, t.key(b), b); };
            fresh.resize(size_t(count));
            std::iota(fresh.begin(), fresh.end(), first);
            // Rows often come in key order: then there is nothing to sort.
            if (!std::is_sorted(fresh.begin(), fresh.end(), less))
                std::sort(fresh.begin(), fresh.end(), less);
            std::vector<int>& v = t.sorted;
            size_t end = v.size();  // the old entries not yet placed are v[0, end)
            v.resize(end + size_t(count));
            // Takes the new records from the greatest down. Record j goes to pos + j, as j smaller
            // new ones still have to go before it. With old {1, 2, 3} keyed a, c, e and new 4 and
            // 5 keyed b, d: 3 moves to the end and 5 goes to index 3, then 2 moves to index 2 and
            // 4 goes to index 1, giving {1, 4, 2, 5, 3}.
            for (size_t j = size_t(count); j-- > 0;) {
                const int r = fresh[j];
                // When the last old entry not yet placed sorts before r, the search is left out
                // and nothing moves, so appending in key order costs little.
                size_t pos = end;
                if (end > 0 && !less(v[end - 1], r))
                    pos = size_t(std::lower_bound(v.begin(), v.begin() + qsizetype(end), r, less) - v.begin());
                // Source and target may overlap with the target further right, so the entries have
                // to be moved from the back.
                std::move_backward(v.begin() + qsizetype(pos), v.begin() + qsizetype(end),
                                   v.begin() + qsizetype(end + j + 1));
                v[pos + j] = r;
                end = pos;
            }
        }
    }

    // After a change of structure field numbers and offsets may be different, so tags are resolved
    // again by field name and their keys dropped. A tag goes when one of its fields no longer
    // exists or has become a memo, as dropField() and changeToMemo() can cause.
    void storeRebuilt() override
    {
        // Remembered by name, as dropping tags shifts the indexes. If the tag itself is gone,
        // order stays -1 and the table is in record order.
        const QString current = order >= 0 ? tags[size_t(order)].def.name : QString();
        std::vector<TagData> kept;
        for (TagData& t : tags) {
            bool ok = true;
            for (const KeyPart& kp : t.def.parts) {
                const int f = s->fieldIndex(kp.field);
                if (f < 0) {
                    ok = false;
                    break;
                }
                const char type = s->layout[size_t(f)].type;
                if (type == 'M' || type == 'G')
                    ok = false;
            }
            if (!ok)
                continue;
            resolve(t);
            t.built = false;
            t.keys.clear();
            t.sorted.clear();
            kept.push_back(std::move(t));
        }
        tags = std::move(kept);
        order = -1;
        for (size_t i = 0; i < tags.size(); ++i)
            if (tags[i].def.name.compare(current, Qt::CaseInsensitive) == 0 && !current.isEmpty())
                order = int(i);
        goTopWhenUsed();
    }

    // After a rewrite the pointer goes to the top: in record order at once, in a tag's order
    // when it is next used (a tag not built is built then).
    void goTopWhenUsed()
    {
        if (order < 0) {
            top();
            return;
        }
        // cur is only a placeholder here. Until settle() has run, neither it nor the two flags may
        // be relied on.
        cur = 0;
        atEof = false;
        atBof = false;
        pendingTop = true;
    }

    // The kept records keep their keys and their order among themselves: each built tag is
    // carried over renumbered, without computing a key or sorting again.
    void storeCompacted(const std::vector<int>& kept) override
    {
        // Relies on kept being ascending, as allRecords() makes it, so its last element is the
        // highest old number. newNo turns an old number into the new one, 0 for a dropped record:
        // kept {1, 3, 4} gives 1, 0, 2, 3 for the old records 1 to 4.
        const int oldCount = kept.empty() ? 0 : kept.back();
        std::vector<int> newNo(size_t(oldCount) + 1, 0);
        for (size_t i = 0; i < kept.size(); ++i)
            newNo[size_t(kept[i])] = int(i) + 1;
        for (TagData& t : tags) {
            if (!t.built)
                continue;
            QByteArray keys(qsizetype(kept.size()) * t.keyLen, Qt::Uninitialized);
            char* dst = keys.data();
            for (int r : kept) {
                std::memcpy(dst, t.key(r), size_t(t.keyLen));
                dst += t.keyLen;
            }
            std::vector<int> sorted;
            sorted.reserve(kept.size());
            // New numbers rise with the old ones, so records with equal keys stay in record order
            // without a sort. The test against oldCount comes first because newNo has no element
            // for higher numbers.
            for (int r : t.sorted)
                if (r <= oldCount && newNo[size_t(r)] > 0)
                    sorted.push_back(newNo[size_t(r)]);
            // Replaced only now, since the loops above still read the old arena and the old order.
            t.keys = std::move(keys);
            t.sorted = std::move(sorted);
        }
        goTopWhenUsed();
    }

    // Tag names are compared without regard to case. -1 means there is none, the same value order
    // uses for record order, so callers must tell the two apart.
    int tagIndex(const QString& name) const
    {
        for (size_t i = 0; i < tags.size(); ++i)
            if (tags[i].def.name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // --- Navigation in the current order ---
    int first() const
    {
        // Returns 0 when nothing is visible, which no record can have as its number. With a narrow
        // filter this may run through the whole table.
        if (order < 0) {
            for (int r = 1; r <= s->nrec; ++r)
                if (visible(r))
                    return r;
        } else {
            for (int r : ordered().sorted)
                if (visible(r))
                    return r;
        }
        return 0;
    }
    int last() const
    {
        if (order < 0) {
            for (int r = s->nrec; r >= 1; --r)
                if (visible(r))
                    return r;
        } else {
            const auto& v = ordered().sorted;
            for (auto it = v.rbegin(); it != v.rend(); ++it)
                if (visible(*it))
                    return *it;
        }
        return 0;
    }
    int next(int from) const
    {
        if (order < 0) {
            for (int r = from + 1; r <= s->nrec; ++r)
                if (visible(r))
                    return r;
            return 0;
        }
        const TagData& t = ordered();
        // The starting place is found from the key of the record, so from must be an existing
        // record but may itself be deleted or hidden by the filter.
        for (size_t p = posOf(t, from) + 1; p < t.sorted.size(); ++p)
            if (visible(t.sorted[p]))
                return t.sorted[p];
        return 0;
    }
    int prev(int from) const
    {
        if (order < 0) {
            for (int r = from - 1; r >= 1; --r)
                if (visible(r))
                    return r;
            return 0;
        }
        const TagData& t = ordered();
        // The test compares p before it is lowered, so the loop starts just before the current
        // entry and ends after index 0 without wrapping below zero.
        for (size_t p = posOf(t, from); p-- > 0;)
            if (visible(t.sorted[p]))
                return t.sorted[p];
        return 0;
    }

    void top() const
    {
        // Cleared before the search, so that a filter which asks the table for its position does
        // not start the same search again through settle().
        pendingTop = false;
        atBof = false;
        const int r = first();
        // With nothing visible cur becomes 0 and both flags are set, so the pointer is at the end
        // and at the beginning at once.
        cur = r;
        atEof = r == 0;
        if (atEof)
            atBof = true;
    }
    void bottom() const
    {
        pendingTop = false;
        atBof = false;
        const int r = last();
        cur = r;
        atEof = r == 0;
        if (atEof)
            atBof = true;
    }

    void forEachVisible(const std::function<void(int)>& f) const
    {
        if (order < 0) {
            const int n = s->nrec;  // rows appended by f are not visited
            for (int r = 1; r <= n && r <= s->nrec; ++r)
                if (visible(r))
                    f(r);
        } else {
            // f may change records and so reorder the tag, so the walk goes over a copy and meets
            // each record at most once even when its key moves. Visibility is tested on arrival: a
            // record that f deleted earlier is passed over.
            const std::vector<int> snapshot = ordered().sorted;
            for (int r : snapshot)
                if (visible(r))
                    f(r);
        }
    }

    // Gives the record that calls without a record number act on, and throws when there is none.
    // The deletion mark is not looked at, so recall() can reach a deleted record.
    int writableRecord() const
    {
        settle();
        if (atEof || s->nrec == 0)
            st().fail(QStringLiteral("The record pointer is at the end of the table; there is no record to change."));
        return cur;
    }

    void checkRecord(int r) const
    {
        if (r < 1 || r > st().nrec)
            st().fail(QStringLiteral("There is no record %1 (the table has %2).").arg(r).arg(st().nrec));
    }

    // A record's bytes while it is changed: on the stack for most tables.
    using RecordBuffer = QVarLengthArray<char, 1024>;

    // Record r with encode(store, bytes) applied, written through.
    template <typename Encode>
    void change(int r, Encode&& encode)
    {
        // The record is edited in a copy, so an encode that throws leaves the stored one as it
        // was. The views are told last, as recordChanged() computes the new key from the store.
        Store& S = st();
        checkRecord(r);
        RecordBuffer buf(S.recLen);
        std::memcpy(buf.data(), S.rec(r), size_t(S.recLen));
        encode(S, buf.data());
        S.writeRecord(r, buf.constData());
        S.notifyChanged(r);
    }

    // Encodes values 0..n-1 (field fieldOf(i), value valueOf(i)) into a record's bytes. A memo
    // text is written to the memo file as it is encoded, so the memo fields come last, their
    // texts checked against the code page first: a value that is refused writes no memo block.
    template <typename FieldOf, typename ValueOf>
    static void encodeValues(Store& s, char* buf, qsizetype n, FieldOf&& fieldOf, ValueOf&& valueOf)
    {
        auto isMemo = [&](qsizetype i) {
            const char type = s.layout[size_t(fieldOf(i))].type;
            return type == 'M' || type == 'G';
        };
        bool memo = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (isMemo(i))
                memo = true;
            else
                s.encode(buf, fieldOf(i), valueOf(i));
        }
        if (!memo)
            return;
        if (!s.cpage->isWindows1252())
            for (qsizetype i = 0; i < n; ++i)
                if (isMemo(i) && valueOf(i).isValid() && !valueOf(i).isNull())
                    (void)s.encodeText(valueOf(i).toString());  // throws for a character it cannot hold
        for (qsizetype i = 0; i < n; ++i)
            if (isMemo(i))
                s.encode(buf, fieldOf(i), valueOf(i));
    }

    void setValues(int r, const QList<QPair<int, QVariant>>& values)
    {
        // All field numbers are checked before the first value is encoded, since encodeValues()
        // uses them as indexes without a check.
        Store& S = st();
        for (const auto& [f, v] : values)
            if (f < 0 || f >= S.schema.size())
                S.fail(QStringLiteral("There is no field number %1.").arg(f));
        change(r, [&](Store& s, char* buf) {
            encodeValues(s, buf, values.size(), [&](qsizetype i) { return values[i].first; },
                         [&](qsizetype i) -> const QVariant& { return values[i].second; });
        });
    }

    // Appends `count` records made in buf in one go; the pointer goes to the last.
    int appendBuffer(QByteArray&& buf, int count)
    {
        Store& s = st();
        // Cleared before the append because beforeChange() would otherwise settle the pointer,
        // perhaps building a tag, just to find a top that is replaced a moment later. If the
        // append fails the flag is put back and the top is still due.
        const bool due = pendingTop;
        pendingTop = false;
        int firstNew = 0;
        try {
            firstNew = s.appendRecords(std::move(buf), count);
        } catch (...) {
            pendingTop = due;
            throw;
        }
        s.notifyAppended(firstNew, count);
        // The pointer goes to the last new record even when the filter hides it. appendRows() and
        // appendRecords() both pass on firstNew, the number of the first.
        cur = firstNew + count - 1;
        atEof = false;
        atBof = false;
        return firstNew;
    }

    // The field numbers of named values; an unknown name throws before anything is written.
    using FieldNumbers = QVarLengthArray<int, 64>;
    FieldNumbers byIndex(const QList<QPair<QString, QVariant>>& values) const
    {
        FieldNumbers out(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            out[i] = field(values[i].first);
        return out;
    }

    // Copies field i of old record r into field j of the new record (same kind of field).
    static void copyField(const Store& from, Store& to, char* buf, int j, int r, int i)
    {
        const Layout& a = from.layout[size_t(i)];
        const Layout& b = to.layout[size_t(j)];
        const bool memoA = a.type == 'M' || a.type == 'G';
        const bool memoB = b.type == 'M' || b.type == 'G';
        // Memo contents are taken over as bytes, without decoding, and get a place in the memo
        // file of the new store. Fields of equal type and width are copied as they stand, so their
        // text survives unchanged; only the remaining cases are decoded and encoded again.
        if (memoA && memoB) {
            to.putMemoBytes(buf, j, from.memoBytes(r, i));
        } else if (a.type == b.type && a.width == b.width && !memoA) {
            std::memcpy(buf + b.offset, from.rec(r) + a.offset, size_t(a.width));
        } else {
            to.encode(buf, j, from.value(r, i));
        }
    }

    void rewriteWith(const Schema& schema, const std::vector<int>& recs,
                     const std::function<void(Store&, char*, int)>& fill)
    {
        st().rewrite(schema, recs, fill);
    }

    std::vector<int> allRecords(bool withDeleted) const
    {
        // Ascending by record number; storeCompacted() depends on that. With withDeleted the
        // marked records are included, as the structure changes want it.
        std::vector<int> v;
        v.reserve(size_t(s->nrec));
        for (int r = 1; r <= s->nrec; ++r)
            if (withDeleted || *s->rec(r) != '*')
                v.push_back(r);
        return v;
    }
};

void Table::Impl::settleNow() const
{
    if (!s)
        return;  // closed: every use throws
    // Building the tag of the order can run out of memory, also in a const read.
    guarded([&] { return s->name(); }, [&] { top(); });
}

// ------------------------------------------------------------------------------------------
// Row

static QString fileOf(const Table::Impl& d) { return d.s ? d.s->name() : QString(); }

// Goes through st(), so a Row used after its table was closed throws an Error instead of following
// a null pointer.
static const Store& storeOf(const Table* t, const std::unique_ptr<Table::Impl>& d)
{
    Q_UNUSED(t);
    return d->st();
}

bool Row::isDeleted() const
{
    const Store& s = storeOf(m_t, m_t->d);
    // A number outside the table gives false and no error.
    return m_rec >= 1 && m_rec <= s.nrec && *s.rec(m_rec) == '*';
}

[[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE static void noSuchField(const Store& s, int field)
{
    s.fail(QStringLiteral("There is no field number %1.").arg(field));
}

// The check is inlined into the readers and the throwing part kept out of line, since this runs
// for each value read.
static inline int checkedField(const Store& s, int field)
{
    if (Q_UNLIKELY(field < 0 || field >= s.schema.size()))
        noSuchField(s, field);
    return field;
}

QVariant Row::value(int field) const
{
    return guarded([&] { return fileOf(*m_t->d); }, [&]() -> QVariant {
        const Store& s = storeOf(m_t, m_t->d);
        return s.value(m_rec, checkedField(s, field));
    });
}
// The name is looked up anew at each call. In a loop over many records it is cheaper to fetch the
// number once with fieldIndex() and read by number.
QVariant Row::value(const QString& name) const { return value(m_t->d->field(name)); }
QString Row::str(int field) const
{
    return guarded([&] { return fileOf(*m_t->d); }, [&]() -> QString {
        const Store& s = storeOf(m_t, m_t->d);
        return s.text(m_rec, checkedField(s, field));
    });
}
QString Row::str(const QString& name) const { return str(m_t->d->field(name)); }
double Row::num(int field) const
{
    const Store& s = storeOf(m_t, m_t->d);
    return s.number(m_rec, checkedField(s, field));
}
double Row::num(const QString& name) const { return num(m_t->d->field(name)); }
QDate Row::date(int field) const
{
    const Store& s = storeOf(m_t, m_t->d);
    return s.date(m_rec, checkedField(s, field));
}
QDate Row::date(const QString& name) const { return date(m_t->d->field(name)); }
// The view points into the store's record bytes and copies nothing, padding included, so it should
// be used before the table is changed or closed. A record number out of range gives an empty view;
// a bad field number throws.
QByteArrayView Row::raw(int field) const
{
    const Store& s = storeOf(m_t, m_t->d);
    const Layout& l = s.layout[size_t(checkedField(s, field))];
    if (m_rec < 1 || m_rec > s.nrec)
        return {};
    return QByteArrayView(s.rec(m_rec) + l.offset, l.width);
}

// ------------------------------------------------------------------------------------------
// Table

Table::Table(std::unique_ptr<Impl> impl) : d(std::move(impl)) { d->q = this; }
// Defined here and not in the class because unique_ptr needs the complete Impl to delete it. The
// Impl destructor then takes the view off the store.
Table::~Table() = default;

std::unique_ptr<Table> Table::create(const QString& path, const Schema& schema, OpenMode mode)
{
    return guarded([&] { return path; }, [&]() -> std::unique_ptr<Table> {
        auto impl = std::make_unique<Impl>();
        impl->attach(Store::createFile(path, schema, mode));
        std::unique_ptr<Table> t(new Table(std::move(impl)));
        // Only possible once the Table constructor has set q, which a filter call would need.
        // open() and createTemporary() follow the same order.
        t->d->top();
        return t;
    });
}

std::unique_ptr<Table> Table::open(const QString& path, OpenMode mode)
{
    return guarded([&] { return path; }, [&]() -> std::unique_ptr<Table> {
        auto impl = std::make_unique<Impl>();
        impl->attach(Store::openFile(path, mode));
        std::unique_ptr<Table> t(new Table(std::move(impl)));
        t->d->top();
        return t;
    });
}

std::unique_ptr<Table> Table::createTemporary(const Schema& schema)
{
    return guarded([] { return QString(); }, [&]() -> std::unique_ptr<Table> {
        auto impl = std::make_unique<Impl>();
        impl->attach(Store::createTemporary(schema));
        std::unique_ptr<Table> t(new Table(std::move(impl)));
        t->d->top();
        return t;
    });
}

QString Table::path() const { return d->st().path; }
QString Table::memoPath() const { return d->st().memoPath; }
// A temporary table is known by its empty path; its errors therefore carry no file name either.
bool Table::isTemporary() const { return d->st().path.isEmpty(); }
bool Table::isExclusive() const { return d->st().exclusive; }

void Table::share() { d->st().share(); }
int Table::version() const { return d->st().version; }
QDate Table::lastUpdate() const { return d->st().lastUpdate; }
// Releases this view only; the store lives on while another owner holds it. Calls that need the
// store throw from then on, and closing twice does no harm.
void Table::close() { d->detach(); }

const Schema& Table::fields() const { return d->st().schema; }
int Table::fieldIndex(const QString& name) const { return d->st().fieldIndex(name); }
int Table::recordLength() const { return d->st().recLen; }

int Table::recCount() const { return d->st().nrec; }

// Without a filter the number follows from two counters and costs nothing. With one, each record
// is tested in record order, so no tag has to be built.
int Table::count() const
{
    const Store& s = d->st();
    if (!d->filter)
        return s.nrec - s.ndeleted;
    int n = 0;
    for (int r = 1; r <= s.nrec; ++r)
        if (d->visible(r))
            ++n;
    return n;
}

int Table::countIf(const std::function<bool(const Row&)>& pred) const
{
    const Store& s = d->st();
    int n = 0;
    // pred is asked only about records that pass the deletion mark and the filter, so it narrows
    // the filter and does not replace it.
    for (int r = 1; r <= s.nrec; ++r)
        if (d->visible(r) && pred(Row(this, r)))
            ++n;
    return n;
}

int Table::recNo() const
{
    const Store& s = d->st();
    d->settle();
    if (s.nrec == 0)
        return 0;
    // Past the end the number is one more than the last record: 11 in a table of ten. An empty
    // table gives 0.
    return d->atEof ? s.nrec + 1 : d->cur;
}

bool Table::eof() const
{
    if (d->st().nrec == 0)
        return true;
    d->settle();
    return d->atEof;
}
bool Table::bof() const
{
    if (d->st().nrec == 0)
        return true;
    d->settle();
    return d->atBof;
}
void Table::goTop()
{
    // A closed table throws here, before the search below would use the store.
    d->st();
    guarded([&] { return fileOf(*d); }, [&] { d->top(); });
}
void Table::goBottom()
{
    d->st();
    guarded([&] { return fileOf(*d); }, [&] { d->bottom(); });
}

// Goes to any existing record, deleted or filtered ones included. A top still due is cancelled,
// not looked up, as the pointer gets a new place anyway.
void Table::go(int r)
{
    d->checkRecord(r);
    d->pendingTop = false;
    d->cur = r;
    d->atEof = false;
    d->atBof = false;
}

void Table::skip(int n)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        d->st();
        d->settle();
        if (n > 0) {
            d->atBof = false;
            // Stops as soon as the end is reached, however many steps are left. cur then stays on
            // the last record visited and only atEof marks the end.
            for (int i = 0; i < n && !d->atEof; ++i) {
                const int r = d->next(d->cur);
                if (r == 0)
                    d->atEof = true;
                else
                    d->cur = r;
            }
        } else if (n < 0) {
            for (int i = 0; i < -n; ++i) {
                // From the end the first step back goes to the last visible record itself: in a
                // table of three, skip(1) on record 3 reaches the end and skip(-1) returns to 3.
                // Running into the top sets atBof and leaves cur where it was.
                const int r = d->atEof ? d->last() : d->prev(d->cur);
                if (r == 0) {
                    d->atBof = true;
                    if (d->atEof) {
                        // nothing visible at all: stays at the end
                    }
                    break;
                }
                d->cur = r;
                d->atEof = false;
                d->atBof = false;
            }
        }
    });
}

void Table::replace(const QString& name, const QVariant& v)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        // The record and the field are settled before change() starts, so a missing record or an
        // unknown name fails before anything is encoded.
        const int r = d->writableRecord();
        const int f = d->field(name);
        d->change(r, [&](Store& s, char* buf) { s.encode(buf, f, v); });
    });
}

void Table::replace(const QList<QPair<QString, QVariant>>& values)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        const int r = d->writableRecord();
        const Impl::FieldNumbers idx = d->byIndex(values);
        d->change(r, [&](Store& s, char* buf) {
            Impl::encodeValues(s, buf, values.size(), [&](qsizetype i) { return idx[i]; },
                               [&](qsizetype i) -> const QVariant& { return values[i].second; });
        });
    });
}

void Table::setValue(int r, int field, const QVariant& v)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        // Tested here because the encode call takes the number as given. The record number is
        // checked later, in change().
        if (field < 0 || field >= s.schema.size())
            s.fail(QStringLiteral("There is no field number %1.").arg(field));
        d->change(r, [&](Store& st, char* buf) { st.encode(buf, field, v); });
    });
}
void Table::setValues(int r, const QList<QPair<int, QVariant>>& values)
{
    guarded([&] { return fileOf(*d); }, [&] { d->setValues(r, values); });
}

// Without values the record is a plain copy of blankRec.
int Table::appendBlank() { return append({}); }

int Table::append(const QList<QPair<QString, QVariant>>& values)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> int {
        Store& s = d->st();
        const Impl::FieldNumbers idx = d->byIndex(values);
        Impl::RecordBuffer buf(s.recLen);
        // Starting from the blank record gives each field not named in values the empty form of
        // its type.
        std::memcpy(buf.data(), s.blankRec.constData(), size_t(s.recLen));
        Impl::encodeValues(s, buf.data(), values.size(), [&](qsizetype i) { return idx[i]; },
                           [&](qsizetype i) -> const QVariant& { return values[i].second; });
        // The pointer goes to the new record: a top still due need not be found first.
        const bool due = d->pendingTop;
        d->pendingTop = false;
        int r = 0;
        try {
            r = s.appendRecord(buf.constData());
        } catch (...) {
            d->pendingTop = due;
            throw;
        }
        // Built tags take in the record before the pointer moves, so a following skip() finds it
        // in the order.
        s.notifyAppended(r);
        d->cur = r;
        d->atEof = false;
        d->atBof = false;
        return r;
    });
}

int Table::appendRows(const QList<QList<QPair<QString, QVariant>>>& rows)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> int {
        Store& s = d->st();
        if (rows.isEmpty())
            return 0;
        // May start uninitialised, because each row first copies the blank record over its whole
        // slice.
        QByteArray buf(rows.size() * qsizetype(s.recLen), Qt::Uninitialized);
        // Rows mostly name their fields with the same strings: a name shared with the row
        // before is not looked up again.
        Impl::FieldNumbers idx;
        const QList<QPair<QString, QVariant>>* previous = nullptr;
        for (qsizetype k = 0; k < rows.size(); ++k) {
            const QList<QPair<QString, QVariant>>& values = rows[k];
            // If the number of values differs from the row before, nothing is carried over and
            // each name is looked up.
            if (!previous || previous->size() != values.size())
                idx.resize(values.size(), -1);
            for (qsizetype i = 0; i < values.size(); ++i) {
                const QString& name = values[i].first;
                if (previous && previous->size() == values.size()) {
                    const QString& before = (*previous)[i].first;
                    // Compares addresses, not characters: implicitly shared copies of a string
                    // have one buffer. Equal names in separate buffers just cost another lookup.
                    // The row before can be pointed to safely since rows is not changed during the
                    // loop.
                    if (before.size() == name.size() && before.constData() == name.constData())
                        continue;
                }
                idx[i] = d->field(name);
            }
            previous = &values;
            char* rec = buf.data() + k * s.recLen;
            std::memcpy(rec, s.blankRec.constData(), size_t(s.recLen));
            Impl::encodeValues(s, rec, values.size(), [&](qsizetype i) { return idx[i]; },
                               [&](qsizetype i) -> const QVariant& { return values[i].second; });
        }
        // All rows have been encoded by now, so a value that is refused in the last row keeps the
        // earlier ones from being added too.
        return d->appendBuffer(std::move(buf), int(rows.size()));
    });
}

// Memo fields are refused because their texts would go to the memo file while the record is still
// being made, before it is known whether the batch will be appended.
int RecordValues::checked(int field) const
{
    if (field < 0 || field >= m_s.schema.size())
        m_s.fail(QStringLiteral("There is no field number %1.").arg(field));
    const char type = m_s.layout[size_t(field)].type;
    if (type == 'M' || type == 'G')
        m_s.fail(QStringLiteral("Field %1 is a memo field.").arg(m_s.schema[field].name));
    return field;
}

void RecordValues::setText(int field, QStringView text)
{
    // A text field is encoded straight from the view; other types need a QString first and go
    // through the general encode().
    if (m_s.layout[size_t(checked(field))].type == 'C')
        m_s.encodeChars(m_rec, field, text);
    else
        m_s.encode(m_rec, field, text.toString());
}

void RecordValues::setNumber(int field, double value)
{
    const char type = m_s.layout[size_t(checked(field))].type;
    // N and F fields take the double without the detour over a QVariant, which pays off when many
    // records are filled.
    if (type == 'N' || type == 'F')
        m_s.encodeNumber(m_rec, field, value);
    else
        m_s.encode(m_rec, field, value);
}

void RecordValues::setDate(int field, const QDate& date)
{
    const Layout& l = m_s.layout[size_t(checked(field))];
    if (l.type == 'D') {
        // The slot is the Julian day modulo the number of slots; the unsigned cast keeps it in
        // range for days before day 0. Two days that share a slot displace each other, so the
        // stored day is compared before the bytes are used.
        const qint64 day = date.isValid() ? date.toJulianDay() : 0;
        const size_t slot = size_t(quint64(day) % Dates::kSlots);
        if (date.isValid() && m_dates.day[slot] == day) {
            std::memcpy(m_rec + l.offset, m_dates.bytes[slot], 8);
            return;
        }
        if (m_s.encodeDate(m_rec, field, date)) {
            if (date.isValid()) {
                m_dates.day[slot] = day;
                std::memcpy(m_dates.bytes[slot], m_rec + l.offset, 8);
            }
            return;
        }
            m_s.fail(QStringLiteral("The value \"%1\" is not a date of four-digit years (field %2).")
                         .arg(date.toString(Qt::ISODate), m_s.schema[field].name));
    } else {
        m_s.encode(m_rec, field, date);
    }
}

int Table::appendRecords(int count, const std::function<void(int, RecordValues&)>& fill)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> int {
        Store& s = d->st();
        if (count <= 0)
            return 0;
        QByteArray buf(qsizetype(count) * qsizetype(s.recLen), Qt::Uninitialized);
        // One cache serves all records of the call, so a date that comes up again is copied as
        // eight bytes and not formatted anew.
        RecordValues::Dates dates;
        for (int k = 0; k < count; ++k) {
            char* rec = buf.data() + qsizetype(k) * s.recLen;
            std::memcpy(rec, s.blankRec.constData(), size_t(s.recLen));
            RecordValues values(s, rec, dates);
            // Called for k = 0 to count - 1 in order. Nothing has gone to the store yet, so an
            // exception from fill leaves the table as it was. values points into buf and must not
            // be kept after the call.
            fill(k, values);
        }
        return d->appendBuffer(std::move(buf), count);
    });
}

void Table::deleteRecord() { deleteRecord(d->writableRecord()); }
void Table::deleteRecord(int r)
{
    // Deleting only sets the mark. The record keeps its number and its place in the tags, and
    // visible() passes it over until it is recalled or removed by pack().
    d->checkRecord(r);
    guarded([&] { return fileOf(*d); }, [&] { d->st().setDeleted(r, true); });
}
void Table::deleteRecords(const std::vector<int>& recNos)
{
    // All numbers are checked before the first mark is set, so one bad number leaves all the
    // records untouched.
    for (int r : recNos)
        d->checkRecord(r);
    guarded([&] { return fileOf(*d); }, [&] { d->st().setDeleted(recNos); });
}
void Table::recall() { recall(d->writableRecord()); }
void Table::recall(int r)
{
    d->checkRecord(r);
    guarded([&] { return fileOf(*d); }, [&] { d->st().setDeleted(r, false); });
}

bool Table::hasDeleted() const { return d->st().ndeleted > 0; }

void Table::pack()
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        // Ascending numbers of the records without a deletion mark. The store gets a pointer to
        // this local vector, so it has to live until the call is over.
        const std::vector<int> kept = d->allRecords(false);
        // The views carry their tags over instead of building them again.
        s.compactedFrom = &kept;
        try {
            s.pack(kept);
        } catch (...) {
            // Must be reset on failure as well: the pointer would outlive kept, and a later
            // rewrite could be taken for a compaction.
            s.compactedFrom = nullptr;
            throw;
        }
        s.compactedFrom = nullptr;
    });
}

void Table::zap()
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        // The rows are gone after this call; the views are told in a separate step so that they
        // drop their keys and put the pointer on the empty table.
        s.zap();
        s.notifyRebuilt();
    });
}

// --- Tags ---

void Table::addTag(const TagDef& tag)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        d->st();
        if (tag.name.isEmpty())
            d->s->fail(QStringLiteral("A tag needs a name."));
        // Resolved on the side: if a field is missing or unsuitable, the exception leaves the
        // present tags as they are, also the one to be replaced.
        TagData t;
        t.def = tag;
        d->resolve(t);
        const int existing = d->tagIndex(tag.name);
        if (existing >= 0) {
            if (existing == d->order)
                d->settle();  // a top still due is the top of the old key
            // Takes the same index, so order stays right when the current tag is replaced. The new
            // one is unbuilt and gets its keys at the next read.
            d->tags[size_t(existing)] = std::move(t);
        } else {
            d->tags.push_back(std::move(t));
        }
    });
}

bool Table::hasTag(const QString& name) const { return d->tagIndex(name) >= 0; }

bool Table::isTagBuilt(const QString& name) const
{
    const int i = d->tagIndex(name);
    return i >= 0 && d->tags[size_t(i)].built;
}

QList<TagDef> Table::tags() const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> QList<TagDef> {
        QList<TagDef> out;
        for (const TagData& t : d->tags)
            out.append(t.def);
        return out;
    });
}

void Table::setOrder(const QString& tag)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        d->st();
        // An empty name asks for record order and must be told apart from an unknown one, since
        // both give -1.
        const int i = tag.isEmpty() ? -1 : d->tagIndex(tag);
        if (i < 0 && !tag.isEmpty())
            d->s->fail(QStringLiteral("There is no tag named %1.").arg(tag));
        if (i == d->order)
            return;
        d->settle();  // a top still due is the top of the order it was due in
        // The pointer stays on its record; only what comes before and after it changes. The tag is
        // not built here but at the first move or seek.
        d->order = i;
    });
}

QString Table::order() const { return d->order < 0 ? QString() : d->tags[size_t(d->order)].def.name; }

QString Table::keyOf(const QString& tag, int r) const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> QString {
        d->checkRecord(r);
        const int i = d->tagIndex(tag);
        if (i < 0)
            d->s->fail(QStringLiteral("There is no tag named %1.").arg(tag));
        // Builds the tag when needed, also in this const call. The text returned has the full key
        // length, with its padding blanks.
        const TagData& t = d->ready(i);
        return d->s->cpage->decode(t.key(r), t.keyLen);
    });
}

int Table::Impl::firstWithKey(const TagData& t, const QString& key) const
{
    // The key in the table's code page; a character it cannot hold matches no record.
    QByteArray k(key.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < key.size(); ++i) {
        const int b = s->cpage->fromUnicode(key[i].unicode());
        k[i] = b < 0 ? '\x01' : char(b);
    }
    // A search text longer than the key can still match if only blanks stand beyond the key's
    // length. Anything else there rules out a match at once.
    if (k.size() > t.keyLen) {
        for (qsizetype i = t.keyLen; i < k.size(); ++i)
            if (k[i] != ' ')
                return 0;
        k.truncate(t.keyLen);
    }
    // Filled with blanks to the full length, so the search is for the whole key: "ab" in a key of
    // 6 finds "ab    " but not "abc   ".
    k.resize(t.keyLen, ' ');
    // Record number 0 leads to the first entry of this key. Deleted and filtered records are
    // stepped over, and the loop ends where the key changes, so a hidden first record does not
    // hide the ones behind it.
    for (size_t p = lowerBound(t, k.constData(), 0); p < t.sorted.size(); ++p) {
        const int r = t.sorted[p];
        if (std::memcmp(t.key(r), k.constData(), size_t(t.keyLen)) != 0)
            break;
        if (visible(r))
            return r;
    }
    return 0;
}

bool Table::seek(const QString& key)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> bool {
        Store& s = d->st();
        if (d->order < 0)
            s.fail(QStringLiteral("A seek needs an order (none is set)."));
        // Builds the tag before the pointer is touched. A top still due is dropped afterwards, as
        // the seek decides the position either way.
        const TagData& t = d->ordered();
        d->pendingTop = false;
        const int r = d->firstWithKey(t, key);
        d->atBof = false;
        // A miss puts the pointer at the end but leaves cur alone; a skip(-1) from there goes to
        // the last visible record.
        d->atEof = r == 0;
        if (r != 0)
            d->cur = r;
        return r != 0;
    });
}

int Table::find(const QString& tag, const QString& key) const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> int {
        d->st();
        const int i = d->tagIndex(tag);
        if (i < 0)
            d->s->fail(QStringLiteral("There is no tag named %1.").arg(tag));
        // Searches without moving the pointer or changing the order, but passes over filtered
        // records just as seek() does.
        return d->firstWithKey(d->ready(i), key);
    });
}

std::vector<int> Table::recordsWithKeyPrefix(const QString& tag, const QString& prefix) const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> std::vector<int> {
        const Store& s = d->st();
        const int i = d->tagIndex(tag);
        if (i < 0)
            s.fail(QStringLiteral("There is no tag named %1.").arg(tag));
        const TagData& t = d->ready(i);
        std::vector<int> out;
        // A prefix longer than the key matches nothing. Unlike in firstWithKey(), blanks at its
        // end count as part of it.
        if (prefix.size() > t.keyLen)
            return out;
        // The prefix in the table's code page; a character it cannot hold matches no record.
        QByteArray p(prefix.size(), Qt::Uninitialized);
        for (qsizetype c = 0; c < prefix.size(); ++c) {
            const int b = s.cpage->fromUnicode(prefix[c].unicode());
            if (b < 0)
                return out;
            p[c] = char(b);
        }
        const size_t n = size_t(p.size());
        // Entries sorted by the whole key are also sorted by its first n bytes, so a binary search
        // finds the first match and the rest follow directly. An empty prefix equals each key and
        // gives all records not deleted, in key order.
        auto it = std::lower_bound(t.sorted.begin(), t.sorted.end(), 0, [&](int e, int) {
            return std::memcmp(t.key(e), p.constData(), n) < 0;
        });
        // Only the deletion mark is tested here; the filter has no say in the result.
        for (; it != t.sorted.end() && std::memcmp(t.key(*it), p.constData(), n) == 0; ++it)
            if (*s.rec(*it) != '*')
                out.push_back(*it);
        return out;
    });
}

bool Table::seek(const QString& tag, const QString& key)
{
    // The order stays set after the call, whether or not the key is found.
    setOrder(tag);
    return seek(key);
}

// --- Filter and scans ---

// A top still due is the top without the new filter.
void Table::setFilter(std::function<bool(const Row&)> filter)
{
    d->settle();
    // The pointer is not moved, even if the new filter hides its record; the filter takes effect
    // with the next move.
    d->filter = std::move(filter);
}
void Table::clearFilter()
{
    d->settle();
    d->filter = nullptr;
}
bool Table::hasFilter() const { return bool(d->filter); }

std::vector<int> Table::records() const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> std::vector<int> {
        d->st();
        std::vector<int> out;
        // In the current order, so this can build a tag. The pointer stays where it is, also in
        // scan().
        d->forEachVisible([&](int r) { out.push_back(r); });
        return out;
    });
}

void Table::scan(const std::function<void(const Row&)>& f) const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        d->st();
        d->forEachVisible([&](int r) { f(Row(this, r)); });
    });
}

// --- Structure changes ---

void Table::addField(const FieldDef& field, const QVariant& valueForEveryRow)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        Store::checkField(s.name(), field);
        if (s.fieldIndex(field.name) >= 0)
            s.fail(QStringLiteral("The table already has a field named %1.").arg(field.name));
        // The new field goes to the end, so the existing ones keep their numbers and copyField()
        // can use i for both sides.
        Schema schema = s.schema;
        schema.append(field);
        const int nf = int(s.schema.size());
        const bool set = valueForEveryRow.isValid() && !valueForEveryRow.isNull();
        // Deleted records go into the new table as well, so record numbers stay the same. In the
        // callback s is still the old store and t the one being written.
        d->rewriteWith(schema, d->allRecords(true), [&](Store& t, char* buf, int r) {
            for (int i = 0; i < nf; ++i)
                Impl::copyField(s, t, buf, i, r, i);
            if (set)
                t.encode(buf, nf, valueForEveryRow);
            else {
                // a blank field in the empty form of its type
                QByteArray blank(t.recLen, ' ');
                // A complete blank record is made and only the bytes of the new field are taken
                // from it, so the copied fields in buf are not overwritten.
                t.blankRecord(blank.data());
                const Layout& l = t.layout[size_t(nf)];
                std::memcpy(buf + l.offset, blank.constData() + l.offset, size_t(l.width));
            }
        });
    });
}

void Table::dropField(const QString& name)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        const int drop = d->field(name);
        if (s.schema.size() == 1)
            s.fail(QStringLiteral("The last field of a table cannot be dropped."));
        Schema schema = s.schema;
        schema.removeAt(drop);
        const int nf = int(s.schema.size());
        d->rewriteWith(schema, d->allRecords(true), [&](Store& t, char* buf, int r) {
            // j advances only for fields that stay: dropping field 1 of four copies 0 to 0, 2 to 1
            // and 3 to 2.
            for (int i = 0, j = 0; i < nf; ++i)
                if (i != drop)
                    Impl::copyField(s, t, buf, j++, r, i);
        });
    });
}

void Table::changeToMemo(const QString& name)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        const int f = d->field(name);
        // Already a memo: returns without a rewrite, so the pointer and the tags are left alone.
        if (s.schema[f].type == FieldType::Memo)
            return;
        if (s.schema[f].type != FieldType::Character)
            s.fail(QStringLiteral("Only a text field can become a memo field (%1 is not one).").arg(name));
        Schema schema = s.schema;
        schema[f].type = FieldType::Memo;
        schema[f].decimals = 0;
        const int nf = int(s.schema.size());
        // The text is read from the old store and encoded into the memo of the new one; the other
        // fields go through copyField(). Tags that use this field are dropped in storeRebuilt(),
        // since a memo cannot be part of a key.
        d->rewriteWith(schema, d->allRecords(true), [&](Store& t, char* buf, int r) {
            for (int i = 0; i < nf; ++i)
                if (i == f)
                    t.encode(buf, i, s.text(r, i));
                else
                    Impl::copyField(s, t, buf, i, r, i);
        });
    });
}

void Table::widenField(const QString& name, int width)
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        Store& s = d->st();
        const int f = d->field(name);
        const FieldDef old = s.schema[f];
        if (old.type != FieldType::Character && old.type != FieldType::Numeric)
            s.fail(QStringLiteral("Only a text or number field can be widened (%1 is neither).").arg(name));
        // Tested before the narrower case: the same width needs no rewrite and is no error.
        if (width == old.width)
            return;
        if (width < old.width)
            s.fail(QStringLiteral("Field %1 cannot be made narrower (%2 to %3).").arg(name).arg(old.width).arg(width));
        Schema schema = s.schema;
        schema[f].width = width;
        // The wider definition has to pass the same check as a new field, before the rewrite
        // starts.
        Store::checkField(s.name(), schema[f]);
        const int nf = int(s.schema.size());
        const bool text = old.type == FieldType::Character;
        d->rewriteWith(schema, d->allRecords(true), [&](Store& t, char* buf, int r) {
            for (int i = 0; i < nf; ++i) {
                if (i != f) {
                    Impl::copyField(s, t, buf, i, r, i);
                    continue;
                }
                // Offsets are taken from each store's own layout, as the fields behind the widened
                // one have shifted.
                const char* src = s.rec(r) + s.layout[size_t(i)].offset;
                char* dst = buf + t.layout[size_t(i)].offset;
                const int grow = width - old.width;
                // Text gets its blanks on the right and numbers on the left, so the stored
                // characters are kept without conversion and numbers stay right-aligned: "  42"
                // widened from 4 to 6 becomes "    42".
                if (text) {
                    std::memcpy(dst, src, size_t(old.width));
                    std::memset(dst + old.width, ' ', size_t(grow));
                } else {
                    std::memset(dst, ' ', size_t(grow));
                    std::memcpy(dst + grow, src, size_t(old.width));
                }
            }
        });
    });
}

void Table::copyTo(const QString& path) const
{
    return guarded([&] { return fileOf(*d); }, [&]() -> void {
        // Hands over the numbers from records(): only visible records, in the current order, so
        // the filter and the tag in use decide what is copied and in which sequence.
        d->st().copyTo(path, records());
    });
}

}  // namespace dbf
