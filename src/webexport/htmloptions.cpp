/*
 * Turns an HtmlOptions value into the lines of a settings file and back, and finds, names and
 * lists those files in the data folder. Saving runs from bewaren through toLines to writeWhole;
 * loading runs from laden to fromLines, and read puts the defaults underneath first. The line
 * number is the only link between the two directions, so toLines and fromLines must use the same
 * number for the same member. The window state goes through the same writer and number parser with
 * a much shorter file. No option values are kept between calls.
 */
#include "htmloptions.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace htmloptions {

namespace {

// Sizes the list in toLines and stops the reading in laden. A new option on a further line needs
// this raised first, because toLines indexes straight into a list of this length.
constexpr int kLines = 73;
constexpr int kMaxLine = 254;

// The number at the start of a line, leading blanks ignored; 0 when there is none.
int number(const QString& line)
{
    const QString t = line.trimmed();
    int n = 0;
    qsizetype i = 0;
    // Stopping after nine digits keeps the result within an int. The first other character ends
    // the number: "12abc" gives 12, while "-5" gives 0 because the sign is not a digit.
    while (i < t.size() && t.at(i).isDigit() && i < 9) {
        n = n * 10 + t.at(i).digitValue();
        ++i;
    }
    return n;
}

QString flag(bool b)
{
    return b ? u"1"_s : u"0"_s;
}

// A spinner's value in two characters, right-aligned.
QString two(int n)
{
    // The padding is harmless on the way back because number trims it: 7 is written as " 7" and
    // read as 7. A value of three digits is written in full.
    return QString::number(n).rightJustified(2, u' ');
}

// Returns false in every case so that writeWhole can return its result directly. With no prompter
// set, the failure is silent and only the return value tells of it.
bool reportFailure(Database& db, const QString& path)
{
    if (db.prompter)
        db.prompter->message(translate(db, u"Can't create output file."_s) + u'\n'
                                 + translate(db, u"Check your write permissions in:"_s) + u'\n' + u'"'
                                 + QDir::toNativeSeparators(path) + u'"',
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
    return false;
}

bool writeWhole(Database& db, const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& l : lines)
        data += cp1252::encode(l) + "\r\n";
    // QSaveFile collects the data in a temporary file and replaces the target only at commit. If
    // opening, writing or committing fails, the former file stays as it was.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit())
        return true;
    return reportFailure(db, path);
}

// The stat lists' lines: records 1, 2, 4, 3, 5, 6 on lines 21..26, records 7 and 8 on 40, 41.
constexpr int kStatLine[kStatLists] = {21, 22, 23, 24, 25, 26, 40, 41};

// The names are in lower case because optionSets lowers a file's name before looking it up here. A
// new settings file in the data folder that is not an option set must be added, or it shows up in
// the list of sets.
const QStringList& fixedFiles()
{
    static const QStringList names{u"html.ini"_s,          u"affiche.ini"_s, u"extremen.ini"_s,
                                   u"kolommen.ini"_s,      u"freeselection.ini"_s,
                                   u"controle.ini"_s,      u"htmlwindow.ini"_s, u"quick.ini"_s};
    return names;
}

}  // namespace

QStringList filterEntries()
{
    // The order must follow the kFilter constants, since filterEntry uses the position as an
    // index: position 5, kFilterPeriod1, takes element 4, "Period 1".
    return {u"All matches"_s, u"Total + all periods"_s, u"Up to date"_s, u"Up to round"_s,
            u"Period 1"_s,    u"Period 2"_s,            u"Period 3"_s,   u"Period 4"_s,
            u"Period 5"_s,    u"Period 6"_s};
}

QString filterEntry(int position)
{
    const QStringList e = filterEntries();
    return position >= 1 && position <= e.size() ? e.at(position - 1) : e.first();
}

bool freeTeamsEnabled(const HtmlOptions& o)
{
    return o.orderBy == kOrderRound && !o.groupDate;
}

bool anySection(const HtmlOptions& o)
{
    // League information and the zip link do not count: with only those ticked the answer is
    // false.
    if (o.results || o.table || o.tableHome || o.tableAway || o.schedule)
        return true;
    return std::any_of(std::begin(o.stats), std::end(o.stats), [](bool b) { return b; });
}

QString sectionOrder(const QString& volgorde)
{
    // This compares text, not numbers: "7" sorts after "654321" and gives the default order, while
    // a text between the two limits is returned unchanged.
    if (volgorde < u"123456"_s || volgorde > u"654321"_s)
        return u"123456"_s;
    return volgorde;
}

QStringList toLines(const HtmlOptions& o)
{
    QStringList l(kLines);
    // Takes the file's line numbers, which start at 1. A line that is never set stays in the list
    // as an empty one, so the lines after it keep their place.
    auto set = [&l](int line, const QString& v) { l[line - 1] = v; };
    set(1, QString::number(o.keuze));
    set(2, flag(o.statsMyTeams));
    set(3, o.volgorde);
    set(4, flag(o.results));
    set(5, flag(o.table));
    set(6, flag(o.tableHome));
    set(7, flag(o.tableAway));
    set(8, QString::number(o.filter));
    set(9, two(o.round));
    set(10, o.date);
    set(11, flag(o.schedule));
    set(12, flag(o.extraMatches));
    set(13, QString::number(o.which));
    set(14, QString::number(o.range));
    set(15, o.dateFrom);
    set(16, o.dateTo);
    set(17, QString::number(o.periodFrom));
    set(18, QString::number(o.periodTo));
    set(19, two(o.roundFrom));
    set(20, two(o.roundTo));
    for (int k = 0; k < kStatLists; ++k)
        set(kStatLine[k], flag(o.stats[k]));
    set(27, QString::number(o.orderBy));
    set(28, flag(o.time));
    set(29, flag(o.dash));
    set(30, flag(o.teamNames));
    set(31, flag(o.myTeamsOnly));
    set(32, flag(o.extraColumn));
    set(33, flag(o.referee));
    set(34, flag(o.groupPeriod));
    set(35, flag(o.dateColumn));
    set(36, flag(o.periodRound));
    set(37, flag(o.reversed));
    set(38, flag(o.compressed));
    set(39, flag(o.matchReport));
    set(42, o.woorden);
    set(43, QString::number(o.layout));
    set(44, flag(o.top));
    set(45, two(o.topCount));
    set(46, flag(o.picture));
    set(47, flag(o.seperateFiles));
    set(48, flag(o.automatic));
    set(49, flag(o.groupRound));
    set(50, flag(o.groupDate));
    set(51, flag(o.periodHomeAway));
    set(52, QString::number(o.extraKind));
    set(53, flag(o.resultsHyperlinks));
    set(54, flag(o.tableHyperlinks));
    set(55, flag(o.scheduleHyperlinks));
    set(56, flag(o.statsCumulative));
    set(57, flag(o.matchDetails));
    set(58, flag(o.freeTeams));
    set(59, flag(o.leagueInfo));
    set(60, flag(o.headerAbove));
    set(61, flag(o.popup));
    set(62, QString());
    set(63, flag(o.weather));
    set(64, flag(o.cumulative));
    set(65, flag(o.halftime));
    set(66, flag(o.tabs));
    set(67, flag(o.scheduleShirts));
    set(68, flag(o.tableShirts));
    set(69, flag(o.resultsShirts));
    set(70, flag(o.statsShirts));
    set(71, QString::number(o.enOf));
    set(72, flag(o.uploadZip));
    set(73, flag(o.zipHyperlink));
    return l;
}

void fromLines(HtmlOptions& o, const QStringList& lines)
{
    // A file with fewer lines is accepted: each line past its end reads as empty, so its check
    // boxes become false.
    auto text = [&lines](int line) { return line <= lines.size() ? lines.at(line - 1).left(kMaxLine) : QString(); };
    auto num = [&text](int line) { return number(text(line)); };
    auto box = [&num](int line) { return num(line) != 0; };
    // A list keeps its choice unless the file names one.
    auto position = [&num](int line, int& target) {
        if (const int n = num(line); n > 0)
            target = n;
    };
    o.keuze = num(1);
    o.statsMyTeams = box(2);
    o.volgorde = text(3);
    o.results = box(4);
    o.table = box(5);
    o.tableHome = box(6);
    o.tableAway = box(7);
    position(8, o.filter);
    // Only the upper end needs a limit, as position has already refused 0: 12 becomes 10.
    o.filter = std::min(o.filter, kFilterCount);
    // A missing or empty line gives 0 and so becomes round 1, not the default of 38.
    o.round = std::clamp(num(9), 1, 38);  // the spinner's range
    o.date = text(10);
    o.schedule = box(11);
    o.extraMatches = box(12);
    o.which = num(13);
    o.range = num(14);
    o.dateFrom = text(15);
    o.dateTo = text(16);
    position(17, o.periodFrom);
    position(18, o.periodTo);
    position(19, o.roundFrom);
    position(20, o.roundTo);
    for (int k = 0; k < kStatLists; ++k)
        o.stats[k] = box(kStatLine[k]);
    o.orderBy = num(27);
    o.time = box(28);
    o.dash = box(29);
    o.teamNames = box(30);
    o.myTeamsOnly = box(31);
    o.extraColumn = box(32);
    o.referee = box(33);
    o.groupPeriod = box(34);
    o.dateColumn = box(35);
    o.periodRound = box(36);
    o.reversed = box(37);
    o.compressed = box(38);
    o.matchReport = box(39);
    o.woorden = text(42);
    position(43, o.layout);
    o.top = box(44);
    o.topCount = std::clamp(num(45), 1, 99);
    o.picture = box(46);
    o.seperateFiles = box(47);
    o.automatic = box(48);
    o.groupRound = box(49);
    o.groupDate = box(50);
    o.periodHomeAway = box(51);
    position(52, o.extraKind);
    o.resultsHyperlinks = box(53);
    o.tableHyperlinks = box(54);
    o.scheduleHyperlinks = box(55);
    o.statsCumulative = box(56);
    o.matchDetails = box(57);
    o.freeTeams = box(58);
    o.leagueInfo = box(59);
    o.headerAbove = box(60);
    o.popup = box(61);
    o.weather = box(63);
    o.cumulative = box(64);
    o.halftime = box(65);
    o.tabs = box(66);
    o.scheduleShirts = box(67);
    o.tableShirts = box(68);
    o.resultsShirts = box(69);
    o.statsShirts = box(70);
    position(71, o.enOf);
    o.uploadZip = box(72);
    o.zipHyperlink = box(73);
}

QString htmlIniPath(const Database& db)
{
    return QDir(db.dbpad).filePath(u"html.ini"_s);
}

bool laden(const QString& path, HtmlOptions& o)
{
    QFile f(path);
    // Returning before fromLines is what leaves `o` untouched; running it on an empty list would
    // clear the check boxes.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList lines;
    while (!f.atEnd() && lines.size() < kLines) {
        QByteArray b = f.readLine();
        // The file is opened without text translation, so the CR is still there. The loop takes
        // off CR LF as well as a lone LF.
        while (b.endsWith('\n') || b.endsWith('\r'))
            b.chop(1);
        lines << cp1252::decode(b.left(kMaxLine));
    }
    fromLines(o, lines);
    return true;
}

HtmlOptions read(const QString& path)
{
    HtmlOptions o;
    // The result can be ignored, because a failed load leaves the defaults in place.
    laden(path, o);
    return o;
}

bool bewaren(Database& db, const QString& path, const HtmlOptions& o)
{
    return writeWhole(db, path, toLines(o));
}

QStringList optionSets(const QString& dbpad)
{
    QStringList out;
    const QFileInfoList files = QDir(dbpad).entryInfoList({u"*.ini"_s, u"*.INI"_s, u"*.Ini"_s}, QDir::Files, QDir::NoSort);
    for (const QFileInfo& fi : files) {
        if (fi.suffix().toLower() != u"ini"_s || fixedFiles().contains(fi.fileName().toLower()))
            continue;
        const QString name = optionSetName(fi.filePath());
        // Names differing only in case are shown alike, so where the file system allows both
        // "cup.ini" and "CUP.ini" the list holds a single "Cup".
        if (!out.contains(name))
            out << name;
    }
    // `html.ini` is among the fixed files and was skipped in the loop, so this entry appears once,
    // at the end.
    out << u"Html"_s;
    return out;
}

QString optionSetName(const QString& path)
{
    const QString base = QFileInfo(path).completeBaseName();
    QString out;
    bool start = true;
    // Only a blank starts a new word: "my first-set.ini" is shown as "My First-set".
    for (const QChar c : base) {
        out += start ? c.toUpper() : c.toLower();
        start = c == u' ';
    }
    return out;
}

QString optionSetPath(const QString& dbpad, const QString& entry)
{
    // Lowering both sides undoes the capitals that optionSetName adds, so a shown entry leads back
    // to its file.
    const QString wanted = entry.toLower() + u".ini"_s;
    const QFileInfoList files = QDir(dbpad).entryInfoList(QDir::Files);
    for (const QFileInfo& fi : files)
        if (fi.fileName().toLower() == wanted)
            return fi.filePath();
    return QDir(dbpad).filePath(wanted);
}

QString htmlWindowIniPath(const Database& db)
{
    return QDir(db.dbpad).filePath(u"htmlwindow.ini"_s);
}

WindowState readWindowState(const QString& path)
{
    WindowState s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    QStringList lines;
    while (!f.atEnd() && lines.size() < 5)
        lines << QString::fromUtf8(f.readLine());
    // The first line is skipped, so group 0 is read from the second. A group whose line is missing
    // stays collapsed.
    for (int g = 0; g < 4; ++g)
        s.expanded[g] = g + 1 < lines.size() && number(lines.at(g + 1)) != 0;
    return s;
}

bool writeWindowState(Database& db, const QString& path, const WindowState& s)
{
    // The leading "0" fills the line that readWindowState skips; without it every group would be
    // read one line off.
    QStringList lines{u"0"_s};
    for (bool e : s.expanded)
        lines << flag(e);
    return writeWhole(db, path, lines);
}

}  // namespace htmloptions
