#pragma once
// The one writer of stand-alone pages that the user saves through the dialog "HTML file:": the
// export folder `bespad` and the extension `extensie` (default "html") of the program-wide row
// are proposed, the chosen folder keeps its case, the file name is lower-cased, and the page is
// written whole through QSaveFile in UTF-8 with CR LF line ends.
#include <QString>
#include <QStringList>

#include <functional>

class Database;

namespace pagewriter {

// What happens after the page is written (`printhtml`): 1 nothing more, 2 it is opened in the
// browser.
inline constexpr int kWriteOnly = 1;
inline constexpr int kOpenInBrowser = 2;

// `extensie` of the program-wide row, trimmed; "html" when it is empty.
QString extension(Database& db);

// The file to write as the user chose it in the dialog "HTML file:", which proposes
// `baseName` + "." + extension in the export folder: the chosen folder as it is and the file
// name in lower case. Empty when the dialog is cancelled.
QString choosePath(Database& db, const QString& baseName);

// A path with its file name in lower case and its folders as they are.
QString lowerFileName(const QString& path);

// Writes the lines, each ending in CR LF, as the whole file at `path` (UTF-8). When the file
// cannot be created: "Can't create output file.", "Check your write permissions in:" and the path
// on three lines, stop icon, title "Error"; nothing is written and false is returned.
bool write(Database& db, const QString& path, const QStringList& lines);

// choosePath, write, and for kOpenInBrowser the written page opened through the shell. Returns
// the written path; empty when cancelled or not written.
QString save(Database& db, const QString& baseName, const QStringList& lines, int printhtml);

// The upload of a page: `aBestanden` becomes the single entry "qwerty" (nothing to send), `write`
// writes the page (which puts its path into `aBestanden`), `hide` runs, `updir` becomes `ftpdir`
// of the program-wide row, ftpuphtml sends the page (or says "There are no files to send." when
// none was written) and `show` runs.
void upload(Database& db, const std::function<void()>& write, const std::function<void()>& hide,
            const std::function<void()>& show);

}  // namespace pagewriter
