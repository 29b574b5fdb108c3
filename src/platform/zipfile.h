#pragma once
// Zip archives that carry one file.
#include <QString>

namespace zipfile {

// Packs one file into a new archive at zipPath (an existing archive is replaced), stored under
// the file's bare name. The archive appears only when it is complete.
bool pack(const QString& filePath, const QString& zipPath, QString* error = nullptr);

enum class UnpackResult {
    Ok,
    NoArchive,   // missing or unreadable archive
    NotFound,    // no entry with the expected name
    TooLarge,    // the entry is larger than allowed
    Failed,      // damaged entry or the target cannot be written
};

// Writes the archive's entry named exactly `entryName` (a bare file name) to targetPath.
// Entries whose names hold a folder, "..", a drive or an absolute path are never taken, so
// an entry "sub/x.c_1" or "../x.c_1" does not count as "x.c_1". The target appears only when
// the whole entry was read and fits within maxSize bytes (the program's own callers pass
// kMaxTransferBytes, the bound of downloads too).
UnpackResult unpackEntry(const QString& zipPath, const QString& entryName, const QString& targetPath,
                         qint64 maxSize, QString* error = nullptr);

// True for an entry name that is one plain file name.
bool isBareEntryName(const QString& name);

}  // namespace zipfile
