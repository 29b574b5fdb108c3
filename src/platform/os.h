#pragma once
// What the program asks of the operating system about itself: its start folder, its version
// and date, and its own pictures.

#include <QDate>
#include <QString>

#include <memory>

namespace os {

// The folder of the program's executable. The seed files (nl.txt, stylesheet.css, datadir),
// the pictures and database.ini are found there.
QString startFolder();

// Makes the start folder the current folder, so that every relative path is taken against it.
// Returns false when the folder cannot be entered.
bool enterStartFolder();

// The program's version text a.b.c, as the build gives it.
QString programVersion();

// The date of the program's executable file, read anew at every call.
QDate programDate();

// The path of one of the program's own pictures in the start folder's "images" folder,
// the name compared without regard to case ("Background15.JPG" finds background15.jpg);
// an empty text when there is no such file.
QString programImage(const QString& name);

// Whether files can be created and written in the folder (false on a read-only file system or
// without write permission).
bool isWritableFolder(const QString& folder);

// The lock of a folder, held by this process while the object lives: an advisory lock (flock)
// on the file `tabulon.lck` in the folder, so a second program on the same folder, whoever
// started it, learns that the folder is in use. A lock left by a program that ended, however
// it ended, no longer counts.
class FolderLock {
public:
    enum class State {
        Held,        // this process holds the folder
        InUse,       // another process holds it
        Unavailable  // no lock can be taken (a read-only folder without a lock file, ...)
    };
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return m_state; }
    QString folder() const { return m_folder; }
    QString filePath() const;
    static QString fileName();

private:
    QString m_folder;
    int m_fd = -1;
    State m_state = State::Unavailable;
};

}  // namespace os
