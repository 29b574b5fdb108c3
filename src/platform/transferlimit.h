#pragma once
// The largest file the program takes in from outside: one download, one unpacked zip entry.
#include <QtGlobal>

inline constexpr qint64 kMaxTransferBytes = 64ll * 1024 * 1024;
