#include "headercolourview.h"

#include "base/globalsettings.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QHeaderView>

QColor gridHeaderColour(const Database& db)
{
    if (db.goProgramRow())
        return colorFromNumber(db.initfile().num(QStringLiteral("kleurkop")));
    return colorFromNumber(tabledefs::kNewRowColours.kleurkop);
}

void colourGridHeader(const Database& db, QHeaderView* header, const QString& more)
{
    QString rules = QStringLiteral("background-color: %1;").arg(gridHeaderColour(db).name());
    if (!more.isEmpty())
        rules += u' ' + more;
    header->setStyleSheet(QStringLiteral("QHeaderView::section { %1 }").arg(rules));
}
