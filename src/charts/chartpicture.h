#pragma once
// The League chart's picture as a file: saved where the user chooses, saved and uploaded to the
// remote folder of the pages, or written to a temporary file and shown in the browser.

#include <QImage>
#include <QString>

class Database;

namespace chartpicture {

// Writes the picture as a PNG file, whole or not at all. When it cannot be written: "Can't create
// output file.", "Check your write permissions in:" and the path, stop icon, title "Error".
bool write(Database& db, const QString& path, const QImage& picture);

// "Save": proposes the picture's file (chartseries::proposedPicture) in the dialog "File:" and
// writes the picture to the path chosen, as it was chosen. Returns the path written; empty when
// the dialog was cancelled or the file could not be written.
QString save(Database& db, const QString& cNaam, int subject, const QImage& picture);

// "Save and upload": "Save", then the written file is sent into `ftpdir` by ftpuphtml. Nothing is
// sent when nothing was written. True when the file was written and sent.
bool saveAndUpload(Database& db, const QString& cNaam, int subject, const QImage& picture);

// "Browser example": the picture in a new file of the system's temporary folder, opened in the
// browser when it was written. Returns the file's path; empty when it could not be written.
QString browserExample(Database& db, const QImage& picture);

}  // namespace chartpicture
