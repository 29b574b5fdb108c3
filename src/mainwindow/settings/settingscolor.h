#pragma once
// The colour dialog of the settings pages, behind an interface so that tests choose the colours.
#include <QColor>
#include <QString>

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // The chosen colour, or an invalid colour when the dialog is cancelled.
    virtual QColor choose(const QColor& initial, const QString& title) = 0;
};
