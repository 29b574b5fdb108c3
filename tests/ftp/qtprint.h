#pragma once
// Readable failure output for Qt texts in this test program (include before any assertion on
// QString, QStringList or QByteArray values, in every file of the program).
#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << (b.size() > 80 ? b.left(80).toHex().toStdString() + "..." : b.toStdString()) << '"';
}
