#include "icons.h"

#include <QPainter>
#include <QPixmap>

QIcon addIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 90, 20), 2));
    p.setBrush(QColor(60, 160, 60));
    const QPolygonF plus({{12, 4}, {20, 4}, {20, 12}, {28, 12}, {28, 20}, {20, 20}, {20, 28},
                          {12, 28}, {12, 20}, {4, 20}, {4, 12}, {12, 12}});
    p.drawPolygon(plus);
    p.end();
    return QIcon(pm);
}
