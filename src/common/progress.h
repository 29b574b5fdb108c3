#pragma once
// The progress of a long, blocking operation (an FTP transfer): a window with a title, a bar
// and a line of text. The logic reports through this interface; the window lives in the GUI.
#include <QString>

class Progress {
public:
    virtual ~Progress() = default;  // the window disappears with its object
    virtual void show() = 0;
    virtual void update(int percent, const QString& text) = 0;
    virtual void complete(const QString& text) = 0;
    // Lets the window draw for a moment before a call that blocks.
    virtual void pause(int ms) = 0;
    // Called while a blocking call runs, so the window keeps painting.
    virtual void keepAlive() = 0;
};
