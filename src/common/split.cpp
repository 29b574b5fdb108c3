#include "split.h"

QStringList& Split(const QString& delimiter, const QString& text, QStringList& parts)
{
    if (delimiter.isEmpty())
        parts = QStringList{text};
    else
        parts = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return parts;
}
