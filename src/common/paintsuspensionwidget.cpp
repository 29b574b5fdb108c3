#include "paintsuspensionwidget.h"

#include <QVariant>
#include <QWidget>

namespace {

// The count lives on the widget itself, so it goes with the widget.
constexpr char kDepth[] = "_tabulon_paintSuspensions";

}  // namespace

PaintSuspension::PaintSuspension(QWidget* widget)
    : m_widget(widget)
{
    if (!widget)
        return;
    const int depth = PaintSuspension::depth(widget);
    widget->setProperty(kDepth, depth + 1);
    if (depth == 0)
        widget->setUpdatesEnabled(false);
}

PaintSuspension::~PaintSuspension()
{
    if (!m_widget)
        return;
    const int depth = PaintSuspension::depth(m_widget) - 1;
    m_widget->setProperty(kDepth, depth > 0 ? QVariant(depth) : QVariant());
    // Painting resumes here unless an ancestor is still suspended; then it resumes with it.
    if (depth <= 0)
        m_widget->setUpdatesEnabled(true);
}

int PaintSuspension::depth(const QWidget* widget)
{
    return widget ? widget->property(kDepth).toInt() : 0;
}
