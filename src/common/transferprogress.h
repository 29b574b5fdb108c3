#pragma once
// The progress window of a blocking transfer: the progress of data/progress.h, plus a pause
// that lets the window draw before a call that blocks, and a beat while such a call runs so the
// window keeps painting. The window disappears with its object, with or without a final text.
#include "data/progress.h"

class TransferProgress : public Progress {
public:
    virtual void pause(int ms) = 0;
    virtual void keepAlive() = 0;
};

// A transfer progress that shows nothing, for callers without a window.
class NoTransferProgress : public TransferProgress {
public:
    void start(const QString&) override {}
    void update(int, const QString&) override {}
    void complete(const QString&) override {}
    void pause(int) override {}
    void keepAlive() override {}
};
