#pragma once
// The one way to suspend the painting of a widget while it is changed in several steps.
//
//   {
//       const PaintSuspension suspend(this);
//       ...                        // no paint event reaches this widget or its children
//   }                              // painted once, as it is now
//
// Suspensions nest: each widget keeps a count of the guards over it, and it paints again only
// when the last of them ends, whatever its parent's or its children's guards did meanwhile.
// Setting "updates enabled" by hand beside these guards would break that count: don't.

#include <QPointer>

class QWidget;

class PaintSuspension {
public:
    explicit PaintSuspension(QWidget* widget);
    ~PaintSuspension();
    PaintSuspension(const PaintSuspension&) = delete;
    PaintSuspension& operator=(const PaintSuspension&) = delete;

    // The number of guards over `widget` itself (not those over its parents).
    static int depth(const QWidget* widget);

private:
    QPointer<QWidget> m_widget;
};
