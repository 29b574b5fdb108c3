/*
 * Installs an event filter on a grid's viewport that swallows a mouse press where no item lies,
 * and makes the filter a child of the grid so that both are destroyed together.
 */
#include "currentrowview.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

namespace {

class EmptyPressFilter : public QObject {
public:
    explicit EmptyPressFilter(QAbstractItemView* grid) : QObject(grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress
            && !m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
            m_grid->setFocus(Qt::MouseFocusReason);
            // True ends the handling here, so the view never sees the press that would change its
            // selection.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView* m_grid;
};

}  // namespace

void keepCurrentRowOnEmptyPress(QAbstractItemView* grid)
{
    grid->viewport()->installEventFilter(new EmptyPressFilter(grid));
}
