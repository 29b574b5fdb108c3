#include "translationfile.h"

#include "base/translate.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/tabledefs.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <vector>

namespace {
const QString kTalen = tabledefs::talen().openName;
const QString kTag = tabledefs::talen().order;
const QString kEngels = QStringLiteral("engels");
const QString kMytaal = QStringLiteral("mytaal");
constexpr int kWidth = 100;

void show(Database& db, const QString& text, const QString& title, Prompter::Icon icon)
{
    if (db.prompter)
        db.prompter->message(text, title, icon);
}
}

QString importMessage(Database& db, const TranslationImport& r)
{
    QString text;
    if (r.count == 0)
        text = translate(db, QStringLiteral("No lines are added"));
    else if (r.count == 1)
        text = translate(db, QStringLiteral("One line is added"));
    else
        text = QString::number(r.count) + QLatin1Char(' ') + translate(db, QStringLiteral("lines added"));
    if (r.overwrite)
        text += QLatin1Char('/') + translate(db, QStringLiteral("overwritten"));
    return text;
}

TranslationImport importTranslationFile(Database& db, const QString& path)
{
    TranslationImport r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.count = -1;
        show(db, translate(db, QStringLiteral("Can't open file.")) + QLatin1Char('\n') + path,
             translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
        return r;
    }
    const QByteArray all = f.readAll();
    f.close();

    // The lines of 200 characters, as key and own text; the whole file is checked before any
    // row is written.
    struct Entry {
        QString key, own;
    };
    std::vector<Entry> entries;
    qsizetype pos = 0;
    int lineNo = 0;
    while (pos < all.size()) {
        ++lineNo;
        qsizetype end = all.indexOf('\n', pos);
        if (end < 0)
            end = all.size();
        qsizetype len = end - pos;
        if (len > 0 && all.at(pos + len - 1) == '\r')
            --len;
        const QByteArray line = all.mid(pos, len);
        pos = end + 1;
        if (line.size() != 2 * kWidth)
            continue;
        const QString text = cp1252::decode(line);
        QString key = text.left(kWidth);
        while (key.endsWith(QLatin1Char(' ')))
            key.chop(1);
        if (fixedtext::hasControlCharacter(key)) {
            r.count = -1;
            show(db,
                 translate(db, QStringLiteral("File invalid")) + QLatin1Char('\n')
                     + translate(db, QStringLiteral("Line %1: the key holds a control character.")).arg(lineNo),
                 translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
            return r;
        }
        entries.push_back({key, text.mid(kWidth)});
    }

    enum class Answer { NotAsked, Overwrite, Keep } answer = Answer::NotAsked;
    dbf::Table& talen = db.table(kTalen);
    for (const auto& [key, own] : entries) {

        if (talen.seek(kTag, key)) {
            if (answer == Answer::NotAsked) {
                const bool yes = db.prompter
                    && db.prompter->ask(translate(db, QStringLiteral("Overwrite all lines?")),
                                        translate(db, QStringLiteral("Import")), true);
                answer = yes ? Answer::Overwrite : Answer::Keep;
                r.overwrite = yes;
                // The question itself may have added its keys; find the row again.
                talen.seek(kTag, key);
            }
            if (answer == Answer::Overwrite) {
                talen.replace(kMytaal, own);
                ++r.count;
            }
        } else {
            talen.append({{kEngels, key}, {kMytaal, own}});
            ++r.count;
        }
    }
    show(db, importMessage(db, r), translate(db, QStringLiteral("Import")), Prompter::Icon::Information);
    return r;
}

bool exportTranslationFile(Database& db, const QString& path, bool emptyOnly)
{
    dbf::Table& talen = db.table(kTalen);
    talen.setOrder(kTag);
    QByteArray out;
    talen.scan([&](const dbf::Row& row) {
        const QString own = row.str(kMytaal);
        if (emptyOnly && !own.trimmed().isEmpty())
            return;
        cp1252::encodeInto(row.str(kEngels).leftJustified(kWidth, QLatin1Char(' '), true), out);
        cp1252::encodeInto(own.leftJustified(kWidth, QLatin1Char(' '), true), out);
        out.append("\r\n");
    });

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        show(db,
             translate(db, QStringLiteral("Can't create output file.")) + QLatin1Char('\n')
                 + translate(db, QStringLiteral("Check your write permissions in:")) + QLatin1Char('\n') + path,
             translate(db, QStringLiteral("Error")), Prompter::Icon::Stop);
        return false;
    }
    return true;
}

QString proposedTranslationFile(Database& db)
{
    const QString name = translate(db, QStringLiteral("language")) + QStringLiteral(".c_6");
    const QString folder = db.programRow().str(QStringLiteral("bespad")).trimmed();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}
