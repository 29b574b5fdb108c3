#pragma once
// A tool button that shows one of the program's pictures (looked up as programPicture does).
class Database;
class QToolButton;
class QWidget;

QToolButton* pictureButton(const Database& db, QWidget* parent, const char* picture);
