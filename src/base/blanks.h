#pragma once
// Blanks around stored texts. Character fields are padded with blanks (0x20) only, so these
// remove blanks and nothing else: a tab or another white-space character stays.
#include <QByteArrayView>
#include <QString>

// The text with its leading and trailing blanks removed.
QString trimBlanks(const QString& s);
// The text without its trailing blanks, as a padded field compares.
QString trimTrailingBlanks(const QString& s);
// The text without its leading blanks.
QString trimLeadingBlanks(const QString& s);

// A stored field's bytes without their leading and trailing blanks.
QByteArrayView trimBlanks(QByteArrayView bytes);
