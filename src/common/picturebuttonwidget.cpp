#include "picturebuttonwidget.h"

#include "mainwindow/settings/personcounts.h"

#include <QIcon>
#include <QToolButton>

QToolButton* pictureButton(const Database& db, QWidget* parent, const char* picture)
{
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(programPicture(db, QLatin1StringView(picture))));
    return b;
}
