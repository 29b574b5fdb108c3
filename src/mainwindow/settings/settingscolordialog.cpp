/*
 * Asks for the colour in Qt's modal dialog, which blocks until it closes.
 */
#include "settingscolordialog.h"

#include "common/qtservicesdialog.h"

#include <QColorDialog>

QColor QtColorChooser::choose(const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, dialogParent(), title);
}
