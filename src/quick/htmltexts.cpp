/*
 * Moves the style sheet and HTML fragments between the settings row, the editors and style-sheet
 * files. Text to be stored is first checked against the code page that the settings table's own
 * file header names, and one character outside it refuses the whole text. Import turns bytes into
 * text and leaves storing to the caller, while export starts from the stored text and not from an
 * editor. The functions keep no state between calls: row, messages and translations come through
 * the Database passed in.
 */
#include "htmltexts.h"

#include "base/blanks.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "platform/cp1252.h"
#include "platform/dbf/codepage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace htmltexts {

namespace {

constexpr qsizetype kLongestLine = 8192;

// The code page a table file's header names (byte 29, the language driver); Windows-1252 for a
// table without a file or a header too short to say.
const dbf::codepage::CodePage& tableCodePage(const dbf::Table& t)
{
    // The header is read through a file object of its own, so the read position of the open table
    // is not involved.
    QFile f(t.path());
    if (t.path().isEmpty() || !f.open(QIODevice::ReadOnly) || !f.seek(29))
        return dbf::codepage::windows1252();
    char b = 0;
    // A seek past the end can succeed, so the count of bytes read is what shows that the header is
    // too short.
    if (f.read(&b, 1) != 1)
        return dbf::codepage::windows1252();
    // A plain char may be signed; without the cast a byte such as 0xC8 would arrive as -56.
    return dbf::codepage::forHeaderByte(quint8(b));
}

}  // namespace

QString styleSheetField()
{
    return u"stylesheet"_s;
}

QString fragmentField(int what)
{
    switch (what) {
    case 1: return u"begintag"_s;
    case 2: return u"htmltags"_s;
    case 3: return u"eindtag"_s;
    default: return {};
    }
}

QString fragmentCaption(int what)
{
    switch (what) {
    case 1: return u"HTML ahead"_s;
    case 2: return u"HTML between 2 tables"_s;
    case 3: return u"HTML after"_s;
    default: return {};
    }
}

QString stored(Database& db, const QString& field)
{
    return db.goProgramRow() ? db.initfile().str(field) : QString();
}

bool differs(const QString& storedText, const QString& edited)
{
    // CR LF has to be replaced before the lone CR. The other way round "a\r\nb" would become
    // "a\n\nb" and count as changed.
    auto plain = [](QString t) { return trimTrailingBlanks(t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n')); };
    return plain(storedText) != plain(edited);
}

std::optional<QString> firstUnstorable(Database& db, const QString& text)
{
    const dbf::codepage::CodePage& page = tableCodePage(db.initfile());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A negative result means that the page has no place for this UTF-16 unit.
        if (page.fromUnicode(c.unicode()) >= 0)
            continue;
        // A character beyond the basic plane is named whole, not by half of its pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return text.mid(i, 2);
        return QString(c);
    }
    return std::nullopt;
}

bool store(Database& db, const QString& field, const QString& text)
{
    // The check comes before the row is touched, so a refused text leaves the field as it was.
    // Without a prompter it is refused silently.
    if (const auto c = firstUnstorable(db, text)) {
        if (db.prompter)
            db.prompter->message(translate(db, u"This character cannot be stored:"_s) + u" \""_s + *c + u"\""_s,
                                 translate(db, u"Error"_s), Prompter::Icon::Stop);
        return false;
    }
    if (!db.goProgramRow())
        return false;
    db.initfile().replace(field, text);
    return true;
}

QString decodeFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts only when its result becomes a QString, so the type is spelled out:
    // hasError has an answer only after that.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return cp1252::decode(bytes);
}

std::optional<QString> importFile(Database& db, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (db.prompter)
            db.prompter->message(translate(db, u"Can't open file."_s) + u'\n' + QDir::toNativeSeparators(path),
                                 translate(db, u"Error"_s), Prompter::Icon::Stop);
        return std::nullopt;
    }
    return decodeFile(f.readAll());
}

QByteArray exportBytes(const QString& sheet)
{
    QString text = sheet;
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // The split leaves an empty last piece after a final line end: "a\n" gives "a" and "", and an
    // empty text gives just "".
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the text's own last line end
    QByteArray out;
    for (const QString& line : lines) {
        qsizetype from = 0;
        // The body runs once even for an empty line, which so keeps its CR LF. 8,192 characters
        // give one line, 8,193 give two.
        do {
            out += line.mid(from, kLongestLine).toUtf8();
            out += "\r\n";
            from += kLongestLine;
        } while (from < line.size());
    }
    return out;
}

QString exportProposal(Database& db)
{
    const QString bespad = db.goProgramRow() ? db.initfile().str(u"bespad"_s).trimmed() : QString();
    return fixedtext::joinPath(bespad, u"Korvel.css"_s);
}

bool exportSheet(Database& db, const QString& path)
{
    const QByteArray data = exportBytes(stored(db, styleSheetField()));
    QSaveFile f(pagewriter::lowerFileName(path));
    // The data goes to a temporary file that takes the real name only at commit, so a failed write
    // leaves an existing file alone.
    if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit())
        return true;
    if (db.prompter)
        db.prompter->notice(u"Cannot open or create output file"_s);
    return false;
}

}  // namespace htmltexts
