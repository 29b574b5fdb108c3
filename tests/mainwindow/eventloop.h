#pragma once
// Running code in the main window's tests as the event loop runs it.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace eventloop {

// Lets the loop deliver what is queued, paint events included.
inline void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// Runs `f` as an event handler of its own (from the event loop, as a click or a key does) and
// lets the loop go on, so that what the window queues after a handler runs too.
inline void asHandler(const std::function<void()>& f)
{
    bool done = false;
    QTimer::singleShot(0, [&] {
        f();
        done = true;
    });
    QTRY_VERIFY(done);
    settle();
}

}  // namespace eventloop
