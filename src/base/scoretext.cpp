/*
 * Converts scores to stored text and back; the result mode passed to a call chooses between whole
 * goals and half points. A mode other than kHalfPoints is handled as whole goals. Writing holds a
 * value within the mode's range, while the strict reader refuses text outside it. A second,
 * lenient reader ignores the mode and counts in integer tenths.
 */
#include "scoretext.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace scoretext {

bool halfPoints(int uitslagen)
{
    return uitslagen == kHalfPoints;
}

double maximum(int uitslagen)
{
    return halfPoints(uitslagen) ? kMaxHalfPoints : kMaxGoals;
}

double step(int uitslagen)
{
    return halfPoints(uitslagen) ? 0.5 : 1.0;
}

QString format(double value, int uitslagen)
{
    // A NaN would come out of std::clamp unchanged, and llround has no defined result for it.
    if (std::isnan(value))
        value = 0;
    const double held = std::clamp(value, 0.0, maximum(uitslagen));
    if (!halfPoints(uitslagen))
        return QString::number(qint64(std::llround(held)));
    // Counting in halves leaves only integer work: 4.3 gives llround(8.6) = 9, so 9 / 2 = 4 with
    // remainder 1, written "4,5".
    const qint64 halves = std::llround(held * 2);
    QString s = QString::number(halves / 2);
    if (halves % 2 != 0)
        s += u",5"_s;
    return s;
}

QString formatExtra(double value, int uitslagen)
{
    const QString s = format(value, uitslagen);
    return halfPoints(uitslagen) ? s : s.rightJustified(kWidth, u' ');
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

std::optional<double> parse(QStringView text, int uitslagen)
{
    const QStringView s = text.trimmed();
    if (s.isEmpty() || s.size() > kWidth)
        return std::nullopt;
    auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (halfPoints(uitslagen)) {
        if (!digit(s[0]))
            return std::nullopt;
        const double whole = s[0].unicode() - u'0';
        if (s.size() == 1)
            return whole;
        if (s.size() != 3 || s[1] != u',' || (s[2] != u'0' && s[2] != u'5'))
            return std::nullopt;
        const double v = whole + (s[2] == u'5' ? 0.5 : 0.0);
        // Of the texts that get this far only "9,5" is refused here.
        if (v > kMaxHalfPoints)
            return std::nullopt;
        return v;
    }
    // The length check above allows three digits, so v stays at or below 999 and cannot overflow.
    int v = 0;
    for (QChar c : s) {
        if (!digit(c))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v > kMaxGoals)
        return std::nullopt;
    return double(v);
}

bool isValid(QStringView text, int uitslagen)
{
    return isBlank(text) || parse(text, uitslagen).has_value();
}

int tenths(QStringView text)
{
    qsizetype i = 0;
    const qsizetype len = text.size();
    while (i < len && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < len && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long whole = 0;
    while (i < len && text[i].isDigit() && whole < 100000000) {
        whole = whole * 10 + text[i].digitValue();
        ++i;
    }
    int decimals = 0;
    if (i < len && (text[i] == u',' || text[i] == u'.')) {
        ++i;
        if (i < len && text[i].isDigit()) {
            decimals = text[i].digitValue();
            ++i;
            if (i < len && text[i].isDigit() && text[i].digitValue() >= 5)
                ++decimals;  // to the nearest tenth
        }
    }
    // A decimal rounded up from 9 is 10 here and carries into the whole part: "2,96" gives 2 * 10
    // + 10 = 30.
    const long long v = whole * 10 + decimals;
    return int(negative ? -v : v);
}

double value(QStringView text)
{
    return tenths(text) / 10.0;
}

}  // namespace scoretext
