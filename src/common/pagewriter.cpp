#include "pagewriter.h"

#include "base/services.h"
#include "common/ftptransfer.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/fixedtext.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pagewriter {

QString extension(Database& db)
{
    const QString ext = db.goProgramRow() ? db.initfile().str(u"extensie"_s).trimmed() : QString();
    return ext.isEmpty() ? u"html"_s : ext;
}

QString lowerFileName(const QString& path)
{
    QString p = path;
    const qsizetype cut = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    return p.left(cut + 1) + p.mid(cut + 1).toLower();
}

QString choosePath(Database& db, const QString& baseName)
{
    if (!db.chooser)
        return {};
    const QString ext = extension(db);
    const QString bespad = db.goProgramRow() ? db.initfile().str(u"bespad"_s).trimmed() : QString();
    const QString proposed = fixedtext::joinPath(bespad, baseName + QLatin1Char('.') + ext);
    const QString chosen = db.chooser->saveFile(translate(db, u"HTML file:"_s), proposed, u"*."_s + ext);
    if (chosen.trimmed().isEmpty())
        return {};
    return lowerFileName(chosen);
}

bool write(Database& db, const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += "\r\n";
    }
    QSaveFile f(path);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
    if (!ok && db.prompter)
        db.prompter->message(translate(db, u"Can't create output file."_s) + QLatin1Char('\n')
                                 + translate(db, u"Check your write permissions in:"_s) + QLatin1Char('\n')
                                 + QDir::toNativeSeparators(path),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
    return ok;
}

QString save(Database& db, const QString& baseName, const QStringList& lines, int printhtml)
{
    const QString path = choosePath(db, baseName);
    if (path.isEmpty() || !write(db, path, lines))
        return {};
    if (printhtml == kOpenInBrowser && db.shell)
        db.shell->open(QFileInfo(path).absoluteFilePath());
    return path;
}

void upload(Database& db, const std::function<void()>& write, const std::function<void()>& hide,
            const std::function<void()>& show)
{
    db.aBestanden = QStringList{u"qwerty"_s};
    write();
    hide();
    db.updir = ftpdir(db);
    ftpuphtml(db);
    show();
}

}  // namespace pagewriter
