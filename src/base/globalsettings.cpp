#include "globalsettings.h"

QColor colorFromNumber(double n)
{
    const qint64 v = qint64(n);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor& c)
{
    return qint64(c.red()) + 256 * qint64(c.green()) + 65536 * qint64(c.blue());
}

