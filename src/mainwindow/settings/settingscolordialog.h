#pragma once
// The colour chooser of the running program: Qt's colour dialog over the active window.
#include "mainwindow/settings/settingscolor.h"

class QtColorChooser : public ColorChooser {
public:
    QColor choose(const QColor& initial, const QString& title) override;
};
