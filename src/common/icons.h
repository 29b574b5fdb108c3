#pragma once
// Small pictures of picture-only buttons, drawn by the program.
#include <QIcon>

QIcon addIcon();
