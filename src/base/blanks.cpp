#include "blanks.h"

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
