#include "blanks.h"

#include <cstring>

namespace {

qsizetype firstNonBlank(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s.at(b) == u' ')
        ++b;
    return b;
}

qsizetype endOfNonBlank(const QString& s, qsizetype from)
{
    qsizetype e = s.size();
    while (e > from && s.at(e - 1) == u' ')
        --e;
    return e;
}

}  // namespace

QString trimBlanks(const QString& s)
{
    const qsizetype b = firstNonBlank(s);
    return s.mid(b, endOfNonBlank(s, b) - b);
}

QString trimTrailingBlanks(const QString& s)
{
    return s.left(endOfNonBlank(s, 0));
}

QString trimLeadingBlanks(const QString& s)
{
    return s.mid(firstNonBlank(s));
}

QByteArrayView trimBlanks(QByteArrayView b)
{
    qsizetype from = 0, to = b.size();
    while (from < to && b[from] == ' ')
        ++from;
    // Fields are mostly blanks at their end: eight of them at a time.
    static constexpr quint64 kBlanks = 0x2020202020202020ULL;
    while (to - from >= 8) {
        quint64 w;
        std::memcpy(&w, b.data() + to - 8, 8);
        if (w != kBlanks)
            break;
        to -= 8;
    }
    while (to > from && b[to - 1] == ' ')
        --to;
    return b.sliced(from, to - from);
}
