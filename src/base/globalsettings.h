#pragma once
// The program-wide settings row of `initfile` and the colour numbers it stores.
#include "base/blanks.h"

#include <QColor>
#include <QString>

class Database;
namespace dbf { class Table; }

// A colour stored as R + 256*G + 65536*B, and back.
QColor colorFromNumber(double n);
qint64 numberFromColor(const QColor& c);

