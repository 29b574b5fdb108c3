#include "subsystems.h"

#include "data/tablestore.h"

#include <QWidget>

bool openTableStore(Database& db)
{
    return tabellen(db);
}

QWidget* createMainWindow(Database& db, const QString& parambestand)
{
    // Until the main window is wired in: its empty frame.
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("comp"));
    return frame;
}
