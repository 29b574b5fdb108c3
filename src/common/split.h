#pragma once
#include <QString>
#include <QStringList>

// Splits text at every occurrence of delimiter into parts, which it returns as well. The number
// of parts is the number of delimiters plus one; empty parts count ("4..0" gives "4", "" and "0";
// an empty text gives one empty part). The delimiter is compared case-sensitively and may be
// longer than one character; an empty delimiter leaves the text whole.
QStringList& Split(const QString& delimiter, const QString& text, QStringList& parts);
