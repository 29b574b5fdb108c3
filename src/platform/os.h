#pragma once
// What the program asks of the operating system about itself: its start folder, its version
// and date, and its own pictures.

#include <QDate>
#include <QString>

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

}  // namespace os
