#pragma once
// The passing notice: a small window at the top right of the program's window that shows a
// text for a few seconds and needs no answer. A click hides it at once.

#include <QLabel>
#include <QTimer>

class NoticeWindow : public QLabel {
    Q_OBJECT
public:
    // Shows text in the one notice window (replacing a notice still shown) and returns at once.
    static void showNotice(const QString& text);
    // The notice window, or null when none was shown yet.
    static NoticeWindow* instance();

    static constexpr int kShowMilliseconds = 3000;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    NoticeWindow();
    void place();
    QTimer m_timer;
};
