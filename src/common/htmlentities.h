#pragma once
// Turns a text into pure ASCII HTML: each Windows-1252 character above 127 becomes its entity,
// and the five characters with a meaning in markup or quoted attribute values (' & " < >)
// their named entities. Page writers create one encoder per run.
#include <QString>
#include <QStringList>

class HtmlEntities {
public:
    HtmlEntities();

    QString Encode(const QString& text) const;
    // True when Encode would return the text unchanged.
    bool IsSafe(const QString& text) const;

    QString windows_1252;     // the characters with the codes 128..255, in code order
    QString ascii;            // ' & " < >
    QStringList winentities;  // entry k-1 for the character with code 127 + k
    QStringList ascentities;  // the entities of `ascii`, in its order
};
