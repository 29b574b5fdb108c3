#include "datetext.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace datetext {

bool isKnown(int datumvorm)
{
    return datumvorm >= kDayMonthYear && datumvorm <= kMonthDayYear;
}

QString pattern(int datumvorm)
{
    switch (datumvorm) {
    case kDayMonthYear: return u"dd/MM/yyyy"_s;
    case kYearMonthDay: return u"yyyy/MM/dd"_s;
    case kMonthDayYear: return u"MM/dd/yyyy"_s;
    default: return {};
    }
}

QString name(int datumvorm)
{
    return pattern(datumvorm).toUpper();
}

QString longText(const QDate& d, int datumvorm)
{
    if (!d.isValid())
        return {};
    return d.toString(pattern(isKnown(datumvorm) ? datumvorm : kDayMonthYear));
}

QString shortText(const QDate& d, int datumvorm)
{
    const QString full = longText(d, datumvorm);
    if (full.isEmpty())
        return {};
    // Day/month or month/day in front ("07/03/2024"), or behind the year ("2024/03/07").
    if (full.size() >= 6 && full.at(5) == u'/')
        return full.left(5);
    return full.mid(5, 5);
}

QDate parse(const QString& text, int datumvorm)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QString fmt = pattern(isKnown(datumvorm) ? datumvorm : kDayMonthYear);
    fmt.replace(u"dd"_s, u"d"_s).replace(u"MM"_s, u"M"_s);
    return QDate::fromString(t, fmt);
}

int programFormat(const Database& db)
{
    for (int k = kDayMonthYear; k <= kMonthDayYear; ++k)
        if (db.dateFormat == pattern(k))
            return k;
    return kDayMonthYear;
}

bool applyProgramFormat(Database& db, int datumvorm)
{
    if (!isKnown(datumvorm))
        return false;
    db.dateFormat = pattern(datumvorm);
    return true;
}

QString longText(const Database& db, const QDate& d)
{
    return longText(d, programFormat(db));
}

QDate parse(const Database& db, const QString& text)
{
    return parse(text, programFormat(db));
}

}  // namespace datetext
