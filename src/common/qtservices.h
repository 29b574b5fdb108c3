#pragma once
// The Qt implementations of the outside services that need no widgets. The message boxes and
// file choosers are in qtservicesdialog.h, the passing notice in noticewindow.h.

#include "base/services.h"

#include <QUrl>

// Opens files and web addresses with the desktop's associated program.
class QtShell : public Shell {
public:
    bool open(const QString& fileOrUrl) override;
};

// What Shell::open hands to the desktop: a text with a scheme of two or more letters
// ("https:", "mailto:", "file:") as an address; anything else as a local file, "\" read as a
// folder separator and a relative path taken against the current folder ("C:\x" is a file).
QUrl shellUrl(const QString& fileOrUrl);

// A message text with its carriage returns (alone or before a line feed) as line feeds, the
// way a message box breaks lines.
QString messageLines(const QString& text);
