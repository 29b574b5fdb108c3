/*
 * Exports a league to a fixed-column text file and imports such a file as a new league. Export
 * gathers the league's record numbers from the match tables, combines them with the settings row
 * and the open team table into one byte array and saves that. Import reads and checks the file in
 * memory first, then writes the tables while an undo object remembers what to take back. A clone
 * is an export to a fixed file name followed by an import that leaves out results, reports and
 * events. Both directions rely on the list record and the open team table belonging to the same
 * league.
 */
#include "leaguefile.h"

#include "base/blanks.h"

#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/eventrepair.h"
#include "data/fixedtext.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

using fixedtext::col;
using fixedtext::ival;
using fixedtext::Line;
using fixedtext::val;
using fixedtext::Writer;

namespace {

const QString kCloneFile = QStringLiteral("kloon.c_1");
const QString kLogFile = QStringLiteral("importlog.txt");
// Export wraps block texts at this length. Import peeks the same number of bytes, plus two for the
// line break, to judge the first line.
constexpr int kTextWrap = 8192;

QString tr(Database& db, const char* key) { return translate(db, QString::fromUtf8(key)); }

void tell(Database& db, const QString& text, const QString& title, Prompter::Icon icon)
{
    // Without a prompter the message is dropped and the caller carries on, so exports and imports
    // also run with no screen attached.
    if (db.prompter)
        db.prompter->message(text, title, icon);
}

void refuse(Database& db, const QString& text) { tell(db, text, tr(db, "Error"), Prompter::Icon::Stop); }

void passingNotice(Database& db, const QString& text)
{
    if (db.prompter)
        db.prompter->notice(text);
}

// --- Reading table rows, whatever filter or order a screen left on a table -----------------

QString fstr(const dbf::Row& r, int f) { return f < 0 ? QString() : r.str(f); }
// A negative index stands for a field the table lacks. It gives 0 here, and empty text or an empty
// date in the sister functions, so the export writes blank or zero columns instead of failing.
double fnum(const dbf::Row& r, int f) { return f < 0 ? 0.0 : r.num(f); }
int fint(const dbf::Row& r, int f) { return f < 0 ? 0 : int(r.num(f)); }
QDate fdate(const dbf::Row& r, int f) { return f < 0 ? QDate() : r.date(f); }

// Walks the physical records from 1 up and skips those marked deleted. The count is taken once
// before the loop, so records appended by the callback are not visited. The ascending order
// matters: the stable sort in LeagueIndex relies on it to keep ties in record order.
template <class F>
void forEachRecord(const dbf::Table& t, F&& f)
{
    const int n = t.recCount();
    for (int rec = 1; rec <= n; ++rec) {
        const dbf::Row row = t.row(rec);
        if (!row.isDeleted())
            f(row);
    }
}

// The rows of one league in the match tables, in the order in which the file holds them:
// matches, events and line-ups in match-key order, extra matches by date, the hand-entered
// table in record order (ties always in record order).
struct LeagueRows {
    // These are record numbers, not copies of rows. They hold good as long as the tables are not
    // packed or reordered between building the index and writing the file.
    std::vector<int> details, events, lineups, manual, extras;
};

// Maps a league number to its record numbers in the five match tables. Everything is gathered in
// the constructor: a full export passes -1 and so scans the tables once for the whole run, while a
// single export passes its league and can use the match-key tag instead of a scan.
class LeagueIndex {
public:
    // onlyId >= 0 collects one league only.
    LeagueIndex(Database& db, int onlyId)
    {
        collectByKey(db.details(), tabledefs::details().order, onlyId, &LeagueRows::details);
        collectByKey(db.dreg(), tabledefs::dreg().order, onlyId, &LeagueRows::events);
        collectByKey(db.table(QStringLiteral("detailsspe")), tabledefs::detailsspe().order, onlyId,
                     &LeagueRows::lineups);
        collectInOrder(db.table(QStringLiteral("handmatig")), onlyId, &LeagueRows::manual);
        collectByDate(db.table(QStringLiteral("extra")), onlyId, &LeagueRows::extras);
    }
    // A league without rows in these tables gives five empty lists, so the caller needs no check
    // of its own.
    LeagueRows rows(int id) const { return m_rows.value(id); }

private:
    // A record number with up to two sort keys. Keys that a collector does not fill stay 0 and
    // then count as ties.
    struct Keyed {
        int rec;
        int k1;
        int k2;
    };
    // Groups the rows by league, lets `key` fill the sort keys, sorts each group and stores the
    // record numbers in the list that `member` points to. The three collectors differ in the
    // table, the list and the keys they pass.
    template <class Key>
    void collect(const dbf::Table& t, int onlyId, std::vector<int> LeagueRows::*member, Key key)
    {
        const int fc = t.fieldIndex(QStringLiteral("competitie"));
        QHash<int, std::vector<Keyed>> groups;
        forEachRecord(t, [&](const dbf::Row& r) {
            const int id = fint(r, fc);
            if (onlyId >= 0 && id != onlyId)
                return;
            Keyed k{r.recNo(), 0, 0};
            key(r, k);
            groups[id].push_back(k);
        });
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            auto& v = it.value();
            // The sort has to be stable: rows with equal keys, such as several events of one
            // match, must stay in record order. With both keys left at 0 the whole group keeps
            // that order.
            std::stable_sort(v.begin(), v.end(), [](const Keyed& a, const Keyed& b) {
                return a.k1 != b.k1 ? a.k1 < b.k1 : a.k2 < b.k2;
            });
            std::vector<int>& out = m_rows[it.key()].*member;
            out.reserve(v.size());
            for (const Keyed& k : v)
                out.push_back(k.rec);
        }
    }
    // One league's rows are reached through the table's match-key tag (league, team1, team2;
    // ties in record order), without reading the other leagues' rows.
    void collectByKey(const dbf::Table& t, const QString& matchTag, int onlyId, std::vector<int> LeagueRows::*member)
    {
        // The short way needs both a single league and the tag in the open table. Otherwise the
        // code below scans the table and sorts on team1 and team2 itself, which gives the same
        // order of matches.
        if (onlyId >= 0 && t.hasTag(matchTag)) {
            m_rows[onlyId].*member = t.recordsWithKeyPrefix(matchTag, dbf::numKey(onlyId, 8));
            return;
        }
        const int f1 = t.fieldIndex(QStringLiteral("team1"));
        const int f2 = t.fieldIndex(QStringLiteral("team2"));
        collect(t, onlyId, member, [&](const dbf::Row& r, Keyed& k) {
            k.k1 = fint(r, f1);
            k.k2 = fint(r, f2);
        });
    }
    void collectByDate(const dbf::Table& t, int onlyId, std::vector<int> LeagueRows::*member)
    {
        const int fd = t.fieldIndex(QStringLiteral("datum"));
        collect(t, onlyId, member, [&](const dbf::Row& r, Keyed& k) {
            const QDate d = fdate(r, fd);
            // Turns the date into one sortable number: 14 March 2021 becomes 2021 * 10000 + 3 *
            // 100 + 14 = 20210314. A match without a date gets -1 and so comes before the dated
            // ones.
            k.k1 = d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : -1;
        });
    }
    void collectInOrder(const dbf::Table& t, int onlyId, std::vector<int> LeagueRows::*member)
    {
        collect(t, onlyId, member, [](const dbf::Row&, Keyed&) {});
    }

    QHash<int, LeagueRows> m_rows;
};

// --- Writing ----------------------------------------------------------------------------------

void addTextBlock(Writer& w, char kind, const QString& text)
{
    // The opening and closing marks carry the digit of the record they follow, so a match report
    // stands between "^2" and "$2" and an extra-match text between "^6" and "$6".
    const QByteArray open = QByteArray("^") + kind;
    const QByteArray close = QByteArray("$") + kind;
    const QStringList lines = fixedtext::textLines(text, kTextWrap);
    if (lines.isEmpty()) {
        // An empty text still gets its block, as the single line "^2$2". readTextBlock recognises
        // this form.
        w.add(open + close);
        return;
    }
    w.add(Line(open.constData()).raw(lines.first()));
    // Continuation lines start with two blanks. Without them a text line such as "3 goals" would
    // read as an event record; written as "  3 goals" it cannot, and readTextBlock cuts the blanks
    // off again.
    for (qsizetype i = 1; i < lines.size(); ++i)
        w.add(Line("  ").raw(lines[i]));
    w.add(close);
}

// A place count in its single column: 10 and more do not fit and are written as 9.
int oneDigit(double v) { return std::clamp(int(v), 0, 9); }

QString resultName(int number, bool halfTime) { return tabledefs::resultField(number, halfTime); }

// Builds the whole file in memory. The teams come from the open `sfile` and not from `id`, so the
// caller must have opened that league's team table first, and `rows` must have been collected for
// the same id. The column positions here are the ones readBody and importLeague read back; a
// change on one side needs the same change on the other.
QByteArray leagueBytes(Database& db, int id, const QString& cNaam, const LeagueRows& rows)
{
    Writer w;
    w.reserve(64 * 1024);

    // First line.
    const dbf::Table& init = db.initfile();
    const int srec = db.leagueRecNo(id);
    // A league without a settings row exports every setting as 0. On import, writeSettingsRow
    // replaces several of these zeros by defaults.
    auto setting = [&](const char* field) -> double {
        return srec ? init.row(srec).num(QString::fromLatin1(field)) : 0.0;
    };
    const dbf::Table& srtdet = db.table(QStringLiteral("srtdet"));
    // Records 7 and 8 of `srtdet` hold the user's names for the event kinds G and H. They travel
    // with the file so that the import can compare them with the names in the receiving data.
    auto kindName = [&](int rec) {
        return rec <= srtdet.recCount() ? srtdet.row(rec).str(QStringLiteral("srtoms")) : QString();
    };

    const dbf::Table& teams = db.sfile();
    std::vector<int> teamRecs;
    // The team count comes from the undeleted rows, the same rows that become team lines below.
    // The import refuses a file in which the two numbers differ.
    forEachRecord(teams, [&](const dbf::Row& r) { teamRecs.push_back(r.recNo()); });
    const int n = int(teamRecs.size());

    // The name is brought to exactly 60 characters and written in two halves, at columns 13 to 42
    // and 59 to 88. The import joins them again.
    const QString name = cNaam.leftJustified(60, QLatin1Char(' '), true);
    Line first("com310");
    first.num(id, 4).num(n, 2).text(name.left(30), 30);
    // One-column settings pass through oneDigit because a number too wide for its column is
    // written as asterisks, which would read back as 0. A count of 12 is written as 9.
    first.num(oneDigit(setting("puntwin")), 1)
        .num(oneDigit(setting("puntgel")), 1)
        .num(oneDigit(setting("puntver")), 1)
        .num(oneDigit(setting("uitslagen")), 1)
        .num(oneDigit(setting("punten")), 1)
        .num(oneDigit(setting("kampioen")), 1)
        .num(oneDigit(setting("promotie")), 1)
        .num(oneDigit(setting("nacomp")), 1)
        .num(oneDigit(setting("degradatie")), 1)
        .num(setting("mijnteam"), 2)
        .num(setting("kolom"), 3)
        .num(oneDigit(setting("soortcomp")), 1)
        .num(oneDigit(setting("lettersize")), 1)
        .text(name.mid(30), 30)
        .num(oneDigit(setting("schema")), 1)
        .num(oneDigit(setting("textschema")), 1)
        .num(oneDigit(setting("halfdubbel")), 1)
        .num(setting("speeltijd"), 3)
        .text(kindName(7), 20)
        .text(kindName(8), 20)
        .num(setting("schemanr"), 2);
    w.add(first);

    // Team lines.
    {
        // Returns the field indexes of one set of results, two per team: with 18 teams, numbers 1
        // to 36, or 51 to 86 for base 50. Looking them up before the team loop avoids a search by
        // name for every cell.
        auto fields = [&](int base, bool half) {
            std::vector<int> f;
            for (int k = 1; k <= 2 * n; ++k)
                f.push_back(teams.fieldIndex(resultName(base + k, half)));
            return f;
        };
        const std::vector<int> t1 = fields(0, false), t51 = fields(50, false);
        const std::vector<int> t1r = fields(0, true), t51r = fields(50, true);
        const int fTeam = teams.fieldIndex(QStringLiteral("Team"));
        const int fSort = teams.fieldIndex(QStringLiteral("Sortteam"));
        const int fLogo = teams.fieldIndex(QStringLiteral("logo"));
        const int fMind = teams.fieldIndex(QStringLiteral("mindering"));
        const int fSlot = teams.fieldIndex(QStringLiteral("schemanr"));
        const int fMine = teams.fieldIndex(QStringLiteral("myteam"));
        const int fTime = teams.fieldIndex(QStringLiteral("aanvang"));
        for (int rec : teamRecs) {
            const dbf::Row r = teams.row(rec);
            // With n teams the line is 144 + 24 * n characters long: 34 for the mark, name and
            // sort text, 6 * n for the first results, 110 for logo to starting time and 18 * n for
            // the other three sets. readBody computes the same length as its minimum.
            Line l("1");
            l.text(fstr(r, fTeam), 30).text(fstr(r, fSort), 3);
            for (int f : t1)
                l.text(fstr(r, f), 3);
            l.text(fstr(r, fLogo), 100).num(fnum(r, fMind), 3).num(fnum(r, fSlot), 2).num(fnum(r, fMine), 1);
            l.text(fstr(r, fTime), 4);
            // The order of the sets is fixed by the reader: second results, first-half set,
            // second-half set, each 6 * n columns wide.
            for (const auto* set : {&t51, &t1r, &t51r})
                for (int f : *set)
                    l.text(fstr(r, f), 3);
            w.add(l);
        }
    }

    // Match lines with their reports.
    {
        const dbf::Table& t = db.details();
        // Resolves the field names once per table. A field that is missing gives a negative index,
        // which fstr, fnum and fdate turn into blanks, zeros or an empty date.
        auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
        const int team1 = f("team1"), team2 = f("team2"), datum = f("datum"), scheids = f("scheids"),
                  periode = f("periode"), ronde = f("speelronde"), minder1 = f("minder1"),
                  minder2 = f("minder2"), bijzonder = f("bijzonder"), aanvang = f("aanvang"),
                  wnummer = f("wnummer"), trainer1 = f("trainer1"), trainer2 = f("trainer2"),
                  toeschouw = f("toeschouw"), tekst = f("tekst");
        for (int rec : rows.details) {
            const dbf::Row r = t.row(rec);
            Line l("2");
            // Column 2 to 5 hold the league's number in the exporting data. The import does not
            // read them and gives the rows its own new number.
            l.num(id, 4).num(fnum(r, team1), 2).num(fnum(r, team2), 2).date(fdate(r, datum));
            l.text(fstr(r, scheids), 30).num(fnum(r, periode), 1).num(fnum(r, ronde), 2);
            l.num(fnum(r, minder1), 3).num(fnum(r, minder2), 3).text(fstr(r, bijzonder), 3);
            l.text(fstr(r, aanvang), 4).text(fstr(r, wnummer), 8).text(fstr(r, trainer1), 30);
            l.text(fstr(r, trainer2), 30).num(fnum(r, toeschouw), 6);
            w.add(l);
            // The report must follow its match line directly, because the import looks for the
            // block on the very next line.
            addTextBlock(w, '2', fstr(r, tekst));
        }
    }

    // Events.
    {
        const dbf::Table& t = db.dreg();
        auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
        const int team1 = f("team1"), team2 = f("team2"), minuut = f("minuut"), soort = f("soort"),
                  speler = f("speler"), thuisuit = f("thuisuit");
        for (int rec : rows.events) {
            const dbf::Row r = t.row(rec);
            Line l("3");
            l.num(id, 4).num(fnum(r, team1), 2).num(fnum(r, team2), 2).num(fnum(r, minuut), 3);
            // The kind goes out as it stands in the table, filled to 20 columns. The width leaves
            // room for the written-out kind names that kindLetter translates on import.
            l.text(fstr(r, soort), 20).text(fstr(r, speler), 30).num(fnum(r, thuisuit), 1);
            w.add(l);
        }
    }

    // Line-ups.
    {
        const dbf::Table& t = db.table(QStringLiteral("detailsspe"));
        auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
        const int team1 = f("team1"), team2 = f("team2"), thuisuit = f("thuisuit"), speler = f("speler"),
                  vanmin = f("vanmin"), totmin = f("totmin"), strafmin = f("strafmin"), cijfer = f("cijfer");
        for (int rec : rows.lineups) {
            const dbf::Row r = t.row(rec);
            Line l("4");
            l.num(id, 4).num(fnum(r, team1), 2).num(fnum(r, team2), 2).num(fnum(r, thuisuit), 1);
            l.text(fstr(r, speler), 30).num(fnum(r, vanmin), 3).num(fnum(r, totmin), 3);
            // The mark is the one number here with a decimal: 7.5 is written as " 7,5" in four
            // columns, and the import reads it with val instead of ival.
            l.num(fnum(r, strafmin), 3).num(fnum(r, cijfer), 4, 1);
            w.add(l);
        }
    }

    // The hand-entered table.
    {
        const dbf::Table& t = db.table(QStringLiteral("handmatig"));
        auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
        const int team = f("team"), wedstrijd = f("wedstrijd"), winst = f("winst"), gelijk = f("gelijk"),
                  verlies = f("verlies"), punten = f("punten"), voor = f("voor"), tegen = f("tegen");
        for (int rec : rows.manual) {
            const dbf::Row r = t.row(rec);
            Line l("5");
            // This line carries neither a league number nor a match key; the team is identified by
            // its name alone.
            l.text(fstr(r, team), 30).num(fnum(r, wedstrijd), 2).num(fnum(r, winst), 2);
            l.num(fnum(r, gelijk), 2).num(fnum(r, verlies), 2).num(fnum(r, punten), 3);
            l.num(fnum(r, voor), 4).num(fnum(r, tegen), 4);
            w.add(l);
        }
    }

    // Extra matches with their texts.
    {
        const dbf::Table& t = db.table(QStringLiteral("extra"));
        auto f = [&](const char* name) { return t.fieldIndex(QString::fromLatin1(name)); };
        const int team1 = f("team1"), team2 = f("team2"), uitslag1 = f("uitslag1"), uitslag2 = f("uitslag2"),
                  datum = f("datum"), soort = f("soort"), rust1 = f("rust1"), rust2 = f("rust2"),
                  teller = f("teller"), vrijveld = f("vrijveld");
        for (int rec : rows.extras) {
            const dbf::Row r = t.row(rec);
            Line l("6");
            l.text(fstr(r, team1), 30).text(fstr(r, team2), 30).text(fstr(r, uitslag1), 3);
            l.text(fstr(r, uitslag2), 3).date(fdate(r, datum)).text(fstr(r, soort), 20);
            // `teller` is the number by which match, event and line-up lines refer to this extra
            // match: they carry it as team1, with team2 set to 0.
            l.text(fstr(r, rust1), 3).text(fstr(r, rust2), 3).num(fnum(r, teller), 2);
            w.add(l);
            addTextBlock(w, '6', fstr(r, vrijveld));
        }
    }

    // League information.
    w.add(QByteArray("7"));
    // The block is written even when there is no text or no settings row, so a "7" line is
    // followed by at least "^7$7".
    addTextBlock(w, '7', srec ? init.row(srec).str(QStringLiteral("stylesheet")) : QString());

    // Closing line: the number of lines, itself included.
    w.add(Line("9").num(w.lines() + 1, 6));
    return w.data();
}

// Writes the current league to `path`; a file that cannot be written gives the passing notice.
bool writeLeague(Database& db, const QString& path, const LeagueRows& rows)
{
    // The name comes from the list record the table stands on and the number from the database's
    // current league. The caller must have moved both, and opened the team table, before this
    // call.
    const dbf::Table& list = db.competities();
    const QByteArray bytes = leagueBytes(db, db.currentLeagueId(), list.str(QStringLiteral("cNaam")), rows);
    if (fixedtext::saveFile(path, bytes))
        return true;
    passingNotice(db, QStringLiteral("Cannot open or create output file"));
    return false;
}

// Tests in this order because the list may not be touched before it is known to be open. An empty
// list, or one standing before its first or after its last record, has no current league.
bool hasCurrentLeague(Database& db)
{
    if (!db.isOpen(QStringLiteral("competities")) || !db.isOpen(QStringLiteral("sfile")))
        return false;
    const dbf::Table& list = db.competities();
    return list.count() > 0 && !list.eof() && !list.bof() && list.recNo() > 0;
}

// --- Reading --------------------------------------------------------------------------------

struct FileTeam {
    // Index of the line in the file, counted from 0. The structures for matches, events, line-ups
    // and extra matches store it in the same way.
    int line = 0;
    // Kept beside `team` because the import log prints the name as it stood in the file, while the
    // table gets the cleaned one.
    QString rawName;  // columns 2-31 as read
    QString team;
    QString sortteam;
    // Each set holds 2 * n results, empty ones included, so the position in the list gives the
    // field number. For a "lopend" file just the first set is filled.
    QStringList first, second, firstHalf, secondHalf;  // T1.., T51.., T1R.., T51R..
    QString logo;
    int mindering = 0;
    int schemanr = 0;
    int myteam = 0;
    QString aanvang;
};

struct FileMatch {
    int line = 0;
    // team2 has three ranges: 1 to n is a team number, 26 to 25 + n means team2 - 25 in a second
    // series (30 is team 5), and 0 marks an extra match whose number stands in team1.
    int team1 = 0, team2 = 0;
    QDate datum;
    QString scheids;
    int periode = 0, speelronde = 0, minder1 = 0, minder2 = 0;
    QString bijzonder, aanvang, wnummer, trainer1, trainer2;
    int toeschouw = 0;
    QString tekst;
};

struct FileEvent {
    int line = 0;
    int team1 = 0, team2 = 0, minuut = 0;
    QString soort, speler;
    int thuisuit = 0;
};

struct FileLineup {
    int line = 0;
    int team1 = 0, team2 = 0, thuisuit = 0;
    QString speler;
    int vanmin = 0, totmin = 0, strafmin = 0;
    double cijfer = 0;
};

struct FileManual {
    QString team;
    int wedstrijd = 0, winst = 0, gelijk = 0, verlies = 0, punten = 0, voor = 0, tegen = 0;
};

struct FileExtra {
    int line = 0;
    QString team1, team2, uitslag1, uitslag2;
    QDate datum;
    QString soort, rust1, rust2;
    int teller = 0;
    QString vrijveld;
};

// The whole file in memory. importLeague fills the tag, name, team count and settings from the
// first line; readBody fills the lists and the information text. Nothing is written to the tables
// until both are done.
struct LeagueFile {
    QString tag;
    QString name;  // 60 characters
    int n = 0;
    int puntwin = 0, puntgel = 0, puntver = 0, uitslagen = 0, punten = 0;
    int kampioen = 0, promotie = 0, nacomp = 0, degradatie = 0, mijnteam = 0, kolom = 0;
    int soortcomp = 0, lettersize = 0, schema = 0, textschema = 0, halfdubbel = 0, speeltijd = 0;
    int schemanr = 0;
    // The exporting user's names for the event kinds G and H, still filled with blanks;
    // VariableKinds trims them before comparing.
    QString nameG, nameH;

    QList<FileTeam> teams;
    QList<FileMatch> matches;
    QList<FileEvent> events;
    QList<FileLineup> lineups;
    QList<FileManual> manual;
    QList<FileExtra> extras;
    QString info;
};

// Date of columns from..from+9 ("dd/mm/yyyy"); empty unless day, month and year are sound.
QDate readDate(const QString& line, int from)
{
    const int day = ival(col(line, from, 2));
    const int month = ival(col(line, from + 3, 2));
    const int year = ival(col(line, from + 6, 4));
    // The range check turns the empty date "00/00/0000" away at once. A date such as 31/02/2020
    // passes it and is caught by isValid below, so both end as an empty date rather than a refused
    // file.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

// A text block of kind k starting at lines[start] ("^k" and the text's first line). It ends at a
// line that begins with "$k"; the one-line form "^k$k" is an empty text.
QString readTextBlock(const QStringList& lines, qsizetype start, QChar kind)
{
    const QString open = QLatin1Char('^') + kind;
    const QString close = QLatin1Char('$') + kind;
    // A record without a block is allowed and has an empty text, so the import does not fail on
    // files that leave the block out.
    if (start >= lines.size() || !lines[start].startsWith(open))
        return {};
    const QString rest = lines[start].mid(2);
    QStringList body;
    bool closed = false;
    for (qsizetype j = start + 1; j < lines.size(); ++j) {
        const QString& l = lines[j];
        if (l.startsWith(close)) {
            closed = true;
            break;
        }
        // A block without its closing mark must not swallow the records after it. Continuation
        // lines start with blanks, so a digit or "^" in the first column belongs to something new.
        if (!l.isEmpty() && (l[0].isDigit() || l[0] == QLatin1Char('^')))
            break;  // the next record: the block was the one-line form
        body.append(l);
    }
    // `closed` tells two cases apart: "^2$2" with no closing line after it is the empty text,
    // while the same line followed by a separate "$2" is a text that really begins with "$2".
    if (!closed && body.isEmpty() && rest.startsWith(close))
        return {};
    // Lines are joined with a carriage return, which also follows the last one: the lines "^2abc",
    // "  def" and "$2" give "abc", CR, "def", CR.
    QString text = rest + QLatin1Char('\r');
    for (const QString& l : body)
        text += l.mid(2) + QLatin1Char('\r');
    return text;
}

// Older files name the event kinds in the kind column.
QString kindLetter(const QString& text)
{
    // Two names lead to the letter D. The comparison is exact, capitals included.
    static const QHash<QString, QString> old = {
        {QStringLiteral("Doelpunt"), QStringLiteral("A")},
        {QStringLiteral("Eigen doelpunt"), QStringLiteral("B")},
        {QStringLiteral("Gele kaart"), QStringLiteral("C")},
        {QStringLiteral("Strafschop mis"), QStringLiteral("D")},
        {QStringLiteral("Gemiste strafschop"), QStringLiteral("D")},
        {QStringLiteral("Rode kaart"), QStringLiteral("E")},
        {QStringLiteral("Strafschop"), QStringLiteral("F")},
        {QStringLiteral("Halve gele kaart"), QStringLiteral("G")},
    };
    const QString t = text.trimmed();
    // A text that is not in the list is returned as it is without its trailing blanks, so the
    // column holding "A" and 19 blanks gives "A".
    return old.value(t, trimTrailingBlanks(text));
}

// Reads the lines after the first into f and checks them. Returns the refusal, if any.
std::optional<QString> readBody(Database& db, const QStringList& lines, bool clone, LeagueFile& f)
{
    // The caller must have filled the tag, team count, name and `uitslagen` from the first line,
    // since the checks below depend on them. The first problem ends the reading and leaves `f`
    // partly filled, so a refused file must not be used further.
    const int n = f.n;
    const bool lopend = f.tag == QLatin1String("lopend");
    // The kind of score that scoretext accepts. 0 counts as 1, the same default that
    // writeSettingsRow stores.
    const int mode = f.uitslagen == 0 ? 1 : f.uitslagen;
    auto lineNo = [](qsizetype i) { return QString::number(i + 1); };

    auto outOfRange = [&](qsizetype i, int number, bool extra) {
        return tr(db, "File invalid (team number)") + QLatin1Char('\n')
               + (extra ? tr(db, "Line %1: extra match number %2 is out of range.")
                        : tr(db, "Line %1: team number %2 is out of range."))
                     .arg(lineNo(i))
                     .arg(number);
    };
    // A match key: team1 1..n with team2 1..n or 26..25+n; an extra match 1..99 with 0.
    auto checkKey = [&](qsizetype i, int team1, int team2) -> std::optional<QString> {
        // An extra match is tested first, because its team1 is a match number and may exceed the
        // number of teams.
        if (team2 == 0) {
            if (team1 < 1 || team1 > 99)
                return outOfRange(i, team1, true);
            return std::nullopt;
        }
        if (team1 < 1 || team1 > n)
            return outOfRange(i, team1, false);
        // With 18 teams, team2 may be 1 to 18 or 26 to 43. The values 19 to 25 belong to neither
        // series and are refused.
        if (!((team2 >= 1 && team2 <= n) || (team2 >= 26 && team2 <= 25 + n)))
            return outOfRange(i, team2, false);
        return std::nullopt;
    };
    // A match, event or line-up line must hold its key (team1 and team2, columns 6 to 9); a cut
    // line would otherwise read as the key of another match.
    constexpr int kKeyEnd = 9;
    // Gives the refusal text with the line counted from 1, the length found and the length needed.
    // It reads the line by its index, so `i` must be a valid position in `lines`.
    auto tooShort = [&](qsizetype i, int needed) {
        return tr(db, "File invalid (line too short)") + QLatin1Char('\n')
               + tr(db, "Line %1 holds %2 characters; it needs at least %3.")
                     .arg(lineNo(i))
                     .arg(lines[i].size())
                     .arg(needed);
    };
    auto badName = [&](qsizetype i) {
        return tr(db, "File invalid (name)") + QLatin1Char('\n')
               + tr(db, "Line %1: a name holds a control character.").arg(lineNo(i));
    };
    // Team lines of the current version carry every result column; older versions may be shorter.
    const int teamLineLength = f.tag == QLatin1String("com310") ? 144 + 24 * n : 0;
    // Keys of extra matches (team2 0) met in match, event and line-up lines: the file must hold
    // each one's extra-match line.
    QList<QPair<qsizetype, int>> extraKeys;

    auto badScore = [&](qsizetype i, const QString& s) {
        return tr(db, "File invalid (score)") + QLatin1Char('\n')
               + tr(db, "Line %1: \"%2\" is not a valid score.").arg(lineNo(i), s.trimmed());
    };

    if (fixedtext::hasControlCharacter(f.name))
        return badName(0);

    // Keys and extra-match numbers met so far. They let a duplicate be refused at its own line,
    // before a second row for the same match could reach the tables.
    QSet<quint32> matchKeys;
    QSet<int> extraNumbers;
    const qsizetype last = lines.size() - 1;  // the closing line
    // Starts at 1 because the caller has read the first line, and stops before the closing line.
    // The caller has made sure that there are at least two lines.
    for (qsizetype i = 1; i < last; ++i) {
        const QString& l = lines[i];
        if (l.isEmpty())
            continue;
        const QChar kind = l[0];
        // A clone needs just teams and matches. Skipping the rest here also skips its checks, so a
        // bad event line does not stop a clone.
        if (clone && kind != QLatin1Char('1') && kind != QLatin1Char('2'))
            continue;
        switch (kind.unicode()) {
        case '1': {
            // For 18 teams a "com310" line needs 144 + 24 * 18 = 576 characters. Columns past the
            // end of a line read as empty, so a cut line would otherwise lose results without a
            // word. For the other tags the minimum is 0.
            if (!clone && l.size() < teamLineLength)
                return tooShort(i, teamLineLength);
            FileTeam t;
            t.line = int(i);
            t.rawName = col(l, 2, 30);
            if (fixedtext::hasControlCharacter(t.rawName))
                return badName(i);
            // Double quotes in the name become apostrophes, but `rawName` keeps them.
            t.team = trimTrailingBlanks(t.rawName).replace(QLatin1Char('"'), QLatin1Char('\''));
            t.sortteam = trimTrailingBlanks(col(l, 32, 3));
            // The "lopend" form stores a result in two columns, the others in three. Every
            // position after the results shifts with this width.
            const int w = lopend ? 2 : 3;
            for (int k = 0; k < 2 * n; ++k)
                t.first.append(trimTrailingBlanks(col(l, 35 + w * k, w)));
            // With 18 teams and three columns this is 35 + 108 = 143, so the logo fills 143 to 242
            // and the fields up to the starting time end at 252.
            const int after = 35 + 2 * n * w;  // logo
            t.logo = trimTrailingBlanks(col(l, after, 100));
            t.mindering = ival(col(l, after + 100, 3));
            t.schemanr = ival(col(l, after + 103, 2));
            t.myteam = ival(col(l, after + 105, 1));
            t.aanvang = trimTrailingBlanks(col(l, after + 106, 4));
            if (!lopend) {
                // The three further sets follow each other, 6 * n columns apart. With 18 teams
                // they start at 253, 361 and 469, and the last ends at 576, the length required
                // above.
                const int base = after + 110;
                for (int k = 0; k < 2 * n; ++k) {
                    t.second.append(trimTrailingBlanks(col(l, base + 3 * k, 3)));
                    t.firstHalf.append(trimTrailingBlanks(col(l, base + 6 * n + 3 * k, 3)));
                    t.secondHalf.append(trimTrailingBlanks(col(l, base + 12 * n + 3 * k, 3)));
                }
            }
            // A clone does not take over results, so it does not test them either.
            if (!clone)
                for (const QStringList* set : {&t.first, &t.second, &t.firstHalf, &t.secondHalf})
                    for (const QString& s : *set)
                        if (!scoretext::isValid(s, mode))
                            return badScore(i, s);
            f.teams.append(t);
            break;
        }
        case '2': {
            if (l.size() < kKeyEnd)
                return tooShort(i, kKeyEnd);
            FileMatch m;
            m.line = int(i);
            m.team1 = ival(col(l, 6, 2));
            m.team2 = ival(col(l, 8, 2));
            if (auto e = checkKey(i, m.team1, m.team2))
                return e;
            if (m.team2 == 0)
                extraKeys.append({i, m.team1});
            // Packs both numbers into one key: match 3 - 30 becomes 3 * 256 + 30 = 798. This
            // cannot collide because checkKey has already kept both numbers below 256.
            const quint32 key = quint32(m.team1) << 8 | quint32(m.team2);
            if (matchKeys.contains(key))
                return tr(db, "File invalid (match)") + QLatin1Char('\n')
                       + tr(db, "Line %1: the match %2 - %3 is in the file more than once.")
                             .arg(lineNo(i))
                             .arg(m.team1)
                             .arg(m.team2);
            matchKeys.insert(key);
            m.datum = readDate(l, 10);
            m.periode = ival(col(l, 50, 1));
            m.speelronde = ival(col(l, 51, 2));
            m.aanvang = trimTrailingBlanks(col(l, 62, 4));
            // Above this point stand the fields that make up the fixture, which a clone keeps.
            // What follows belongs to the match as played and is left out of a clone.
            if (!clone) {
                m.scheids = trimTrailingBlanks(col(l, 20, 30));
                m.minder1 = ival(col(l, 53, 3));
                m.minder2 = ival(col(l, 56, 3));
                m.bijzonder = trimTrailingBlanks(col(l, 59, 3));
                m.wnummer = trimTrailingBlanks(col(l, 66, 8));
                m.trainer1 = trimTrailingBlanks(col(l, 74, 30));
                m.trainer2 = trimTrailingBlanks(col(l, 104, 30));
                m.toeschouw = ival(col(l, 134, 6));
                // The loop does not jump over the block. Its lines start with "^", a blank or "$"
                // and fall through to the default case.
                m.tekst = readTextBlock(lines, i + 1, QLatin1Char('2'));
            }
            f.matches.append(m);
            break;
        }
        case '3': {
            if (l.size() < kKeyEnd)
                return tooShort(i, kKeyEnd);
            FileEvent e;
            e.line = int(i);
            e.team1 = ival(col(l, 6, 2));
            e.team2 = ival(col(l, 8, 2));
            if (auto err = checkKey(i, e.team1, e.team2))
                return err;
            if (e.team2 == 0)
                extraKeys.append({i, e.team1});
            e.minuut = ival(col(l, 10, 3));
            // Written-out names become letters here, so the code after this, such as the test for
            // G and H in VariableKinds, deals with letters.
            e.soort = kindLetter(col(l, 13, 20));
            e.speler = trimTrailingBlanks(col(l, 33, 30));
            e.thuisuit = ival(col(l, 63, 1));
            f.events.append(e);
            break;
        }
        case '4': {
            // Ten characters hold the key and the side but no player. Such a line is passed over
            // without a refusal, unlike a short match or event line.
            if (l.size() <= 10)
                break;
            FileLineup u;
            u.line = int(i);
            u.team1 = ival(col(l, 6, 2));
            u.team2 = ival(col(l, 8, 2));
            if (auto err = checkKey(i, u.team1, u.team2))
                return err;
            if (u.team2 == 0)
                extraKeys.append({i, u.team1});
            u.thuisuit = ival(col(l, 10, 1));
            u.speler = trimTrailingBlanks(col(l, 11, 30));
            u.vanmin = ival(col(l, 41, 3));
            u.totmin = ival(col(l, 44, 3));
            u.strafmin = ival(col(l, 47, 3));
            u.cijfer = val(col(l, 50, 4));
            f.lineups.append(u);
            break;
        }
        case '5': {
            FileManual m;
            m.team = trimTrailingBlanks(col(l, 2, 30));
            if (fixedtext::hasControlCharacter(m.team))
                return badName(i);
            m.wedstrijd = ival(col(l, 32, 2));
            m.winst = ival(col(l, 34, 2));
            m.gelijk = ival(col(l, 36, 2));
            m.verlies = ival(col(l, 38, 2));
            m.punten = ival(col(l, 40, 3));
            m.voor = ival(col(l, 43, 4));
            m.tegen = ival(col(l, 47, 4));
            f.manual.append(m);
            break;
        }
        case '6': {
            FileExtra x;
            x.line = int(i);
            x.team1 = trimTrailingBlanks(col(l, 2, 30));
            x.team2 = trimTrailingBlanks(col(l, 32, 30));
            if (fixedtext::hasControlCharacter(x.team1) || fixedtext::hasControlCharacter(x.team2))
                return badName(i);
            x.uitslag1 = trimTrailingBlanks(col(l, 62, 3));
            x.uitslag2 = trimTrailingBlanks(col(l, 65, 3));
            x.datum = readDate(l, 68);
            x.soort = trimTrailingBlanks(col(l, 78, 20));
            x.rust1 = trimTrailingBlanks(col(l, 98, 3));
            x.rust2 = trimTrailingBlanks(col(l, 101, 3));
            // Must lie in 1 to 99, the same range checkKey allows for team1 of an extra match, so
            // that the two can be matched up after the loop.
            x.teller = ival(col(l, 104, 2));
            if (x.teller < 1 || x.teller > 99)
                return outOfRange(i, x.teller, true);
            // Two extra matches with one number would leave it open which of them a match or event
            // line refers to.
            if (extraNumbers.contains(x.teller))
                return tr(db, "File invalid (match)") + QLatin1Char('\n')
                       + tr(db, "Line %1: extra match number %2 is in the file more than once.")
                             .arg(lineNo(i))
                             .arg(x.teller);
            extraNumbers.insert(x.teller);
            // Full-time and half-time scores are tested in the same mode as the team results. An
            // invalid one refuses the whole file.
            for (const QString* s : {&x.uitslag1, &x.uitslag2, &x.rust1, &x.rust2})
                if (!scoretext::isValid(*s, mode))
                    return badScore(i, *s);
            x.vrijveld = readTextBlock(lines, i + 1, QLatin1Char('6'));
            f.extras.append(x);
            break;
        }
        case '7':
            f.info = readTextBlock(lines, i + 1, QLatin1Char('7'));
            break;
        default:
            break;  // text-block lines and unknown kinds
        }
    }
    // This has to wait until the loop is over, because extra-match lines come after the match,
    // event and line-up lines that refer to them. A clone skips it: it has read no extra matches
    // and drops their match rows when writing.
    if (!clone)
        for (const auto& [i, number] : extraKeys)
            if (!extraNumbers.contains(number))
                return tr(db, "File invalid (match)") + QLatin1Char('\n')
                       + tr(db, "Line %1: the file holds no extra match number %2.").arg(lineNo(i)).arg(number);
    // Team numbers in the file are positions among the team lines, so a missing or surplus line
    // would attach matches to the wrong teams.
    if (f.teams.size() != n)
        return tr(db, "File invalid (number of teams)") + QLatin1Char('\n')
               + tr(db, "The file holds %1 team lines for %2 teams.").arg(f.teams.size()).arg(n);
    return std::nullopt;
}

// Names of every league in the active list and in the archive, trailing blanks cut.
QStringList allLeagueNames(Database& db)
{
    QStringList names;
    if (db.isOpen(QStringLiteral("competities")))
        forEachRecord(db.competities(), [&](const dbf::Row& r) { names << r.str(QStringLiteral("cNaam")); });
    // The open list is one of the two files, depending on `bArchief`, and the other is read from
    // disk. Both count, so a new league does not get a name that an archived one already has.
    const QString other = tablestore::tableFile(db, db.bArchief ? QStringLiteral("competities") : QStringLiteral("archief"));
    if (QFileInfo::exists(other)) {
        const auto t = dbf::Table::open(other, dbf::OpenMode::Shared);
        forEachRecord(*t, [&](const dbf::Row& r) { names << r.str(QStringLiteral("cNaam")); });
    }
    // Table fields are filled with blanks, while the name to compare with comes without trailing
    // ones. Leading blanks stay.
    for (QString& s : names)
        s = trimTrailingBlanks(s);
    return names;
}

// Cuts a name so that it and its suffix fit `limit` characters (at most `keep` kept).
QString withSuffix(const QString& name, const QString& suffix, int keep, int limit = 60)
{
    // Shortens the name, not the suffix. With a limit of 60 and `keep` 55, the suffix " (12)"
    // leaves 55 characters of the name and " (100)" leaves 54.
    return name.left(std::min<qsizetype>(keep, limit - suffix.size())) + suffix;
}

// The import of the G and H events: the question once per kind and the log.
class VariableKinds {
public:
    // Remembers the user's own names for kind G (index 0) and H (index 1), with an empty name when
    // `srtdet` is shorter. It keeps references to the database and the file, so both must outlive
    // it.
    VariableKinds(Database& db, const LeagueFile& f) : m_db(db), m_file(f)
    {
        const dbf::Table& srtdet = db.table(QStringLiteral("srtdet"));
        for (int k = 0; k < 2; ++k)
            m_own[k] = 7 + k <= srtdet.recCount() ? srtdet.row(7 + k).str(QStringLiteral("srtoms")) : QString();
    }
    // Stays true after closeLog, since the file object is kept. importLeague relies on that when
    // it closes the log first and then asks whether there is one to delete or show.
    bool logBegun() const { return m_log != nullptr; }
    void closeLog()
    {
        if (m_log)
            m_log->close();
    }
    QString logPath() const { return QDir(m_db.dbpad).filePath(kLogFile); }

    // Whether the event is to be added; logs it.
    bool accept(const FileEvent& e)
    {
        const QString kind = e.soort.trimmed();
        // Kinds other than G and H mean the same for every user, so they are accepted without a
        // question and without a line in the log.
        const int k = kind == QLatin1String("G") ? 0 : kind == QLatin1String("H") ? 1 : -1;
        if (k < 0)
            return true;
        // The answer is kept per kind, so a file with forty G events asks once and treats them
        // alike.
        if (!m_asked[k]) {
            m_asked[k] = true;
            const QString fileName = (k == 0 ? m_file.nameG : m_file.nameH).trimmed();
            const QString own = m_own[k].trimmed();
            // No question is needed when both names agree after trimming. Without a prompter the
            // events are added.
            m_accepted[k] = fileName == own || !m_db.prompter
                            || m_db.prompter->ask(
                                (k == 0 ? tr(m_db, "In this file the 1st variable detailline is used:")
                                        : tr(m_db, "In this file the 2nd variable detailline is used:"))
                                    + QStringLiteral("\n     ") + fileName + QStringLiteral("\n\n")
                                    + tr(m_db, "This does not correspond with your own detailline:")
                                    + QStringLiteral("\n     ") + own + QStringLiteral("\n\n")
                                    + tr(m_db, "Would you like to add these lines anyway?"),
                                tr(m_db, "Variable detailline"), false);
        }
        // Logged whatever the answer, so the log also lists the events that were turned down.
        log(e, k);
        return m_accepted[k];
    }

private:
    void log(const FileEvent& e, int k)
    {
        // The log is created at the first G or H event, replacing one from an earlier import. One
        // attempt is made: if it fails, a notice appears once, later events are not logged, and
        // the import goes on.
        if (!m_logTried) {
            m_logTried = true;
            auto file = std::make_unique<QFile>(logPath());
            if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                passingNotice(m_db, QStringLiteral("Cant open file..."));
            } else {
                m_log = std::move(file);
                for (const char* line : {"In this logfile you can find all detaillines which are variable.",
                                         "These 2 extra lines can differ per user.",
                                         "So it is possible that some detaillines does not correspond",
                                         "with your own detaillines."})
                    write(tr(m_db, line));
                write(QString());
            }
        }
        if (!m_log)
            return;
        QString home, away;
        // Here team1 is the number of an extra match and not a team, so the names come from the
        // file's extra-match lines. If none has that number, both names stay blank.
        if (e.team2 == 0) {
            // An extra match: its own two team names.
            for (const FileExtra& x : m_file.extras)
                if (x.teller == e.team1) {
                    home = x.team1;
                    away = x.team2;
                }
        } else {
            home = teamName(e.team1);
            // Brings the second series back to a team number: 30 becomes 30 - 25 = 5.
            away = teamName(e.team2 > 25 ? e.team2 - 25 : e.team2);
        }
        write(home.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral(" - ")
              + away.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("  ")
              + (k == 0 ? tr(m_db, "(1st extra line)") : tr(m_db, "(2nd extra line)")));
    }
    QString teamName(int number) const
    {
        // Team numbers count from 1 in the order of the team lines. A number outside the list
        // gives an empty name, which is then filled with blanks.
        return number >= 1 && number <= m_file.teams.size() ? m_file.teams[number - 1].rawName : QString();
    }
    void write(const QString& line)
    {
        // Encoded as Windows-1252 with CR LF, like the exchange files themselves.
        QByteArray b;
        cp1252::encodeInto(line, b);
        b.append("\r\n");
        m_log->write(b);
    }

    Database& m_db;
    const LeagueFile& m_file;
    QString m_own[2];
    bool m_asked[2] = {false, false};
    bool m_accepted[2] = {true, true};
    bool m_logTried = false;
    std::unique_ptr<QFile> m_log;
};

// The team table of an imported league: the half-time fields come after all others.
dbf::Schema teamSchema(int n)
{
    // The number of fields depends on the number of teams: seven fixed ones and four sets of 2 * n
    // results. With 18 teams that makes 7 + 8 * 18 = 151.
    dbf::Schema s;
    s << dbf::FieldDef::C(QStringLiteral("Team"), 30) << dbf::FieldDef::C(QStringLiteral("Sortteam"), 3);
    for (int k = 1; k <= 2 * n; ++k)
        s << dbf::FieldDef::C(resultName(k, false), 3);
    s << dbf::FieldDef::C(QStringLiteral("logo"), 100) << dbf::FieldDef::N(QStringLiteral("mindering"), 3)
      << dbf::FieldDef::N(QStringLiteral("schemanr"), 2) << dbf::FieldDef::N(QStringLiteral("myteam"), 1)
      << dbf::FieldDef::C(QStringLiteral("aanvang"), 4);
    for (int k = 1; k <= 2 * n; ++k)
        s << dbf::FieldDef::C(resultName(50 + k, false), 3);
    for (int k = 1; k <= 2 * n; ++k)
        s << dbf::FieldDef::C(resultName(k, true), 3);
    for (int k = 1; k <= 2 * n; ++k)
        s << dbf::FieldDef::C(resultName(50 + k, true), 3);
    return s;
}

using Values = QList<QPair<QString, QVariant>>;

// A team's slot: up to 24 as read, above 24 raised to even, 0 becomes the team number.
int teamSlot(int slot, int teamNumber)
{
    // A slot of 0 means none was stored, so the third team gets slot 3. Further on 25 becomes 26,
    // while 23 and 26 stay as they are. The settings row computes its own value from these same
    // results.
    if (slot == 0)
        return teamNumber;
    if (slot > 24 && slot % 2 == 1)
        return slot + 1;
    return slot;
}

// Builds the team table under a temporary name and copies it to `target` when it is complete. Rows
// are appended in file order, so the record number of a team equals the team number used in the
// match rows.
void writeTeamTable(Database& db, const LeagueFile& f, bool clone, const QString& target)
{
    const QString tmpPath = db.tablePath(QStringLiteral("fTmp"));
    {
        // The inner block ends the life of the table object before the temporary file is deleted
        // below; on Windows a file that is still open cannot normally be removed.
        auto tmp = dbf::Table::create(tmpPath, teamSchema(f.n), dbf::OpenMode::Exclusive);
        for (qsizetype t = 0; t < f.teams.size(); ++t) {
            const FileTeam& team = f.teams[t];
            Values v;
            v.reserve(7 + 8 * f.n);
            v << qMakePair(QStringLiteral("Team"), QVariant(team.team))
              << qMakePair(QStringLiteral("Sortteam"), QVariant(team.sortteam))
              << qMakePair(QStringLiteral("logo"), QVariant(team.logo))
              << qMakePair(QStringLiteral("schemanr"), QVariant(teamSlot(team.schemanr, int(t) + 1)))
              << qMakePair(QStringLiteral("aanvang"), QVariant(team.aanvang));
            // For a clone the deduction, own-team mark and results are left out of the row, so the
            // new league starts with a clean slate.
            if (!clone) {
                v << qMakePair(QStringLiteral("mindering"), QVariant(team.mindering))
                  << qMakePair(QStringLiteral("myteam"), QVariant(team.myteam));
                auto put = [&](const QStringList& set, int base, bool half) {
                    // The list position gives the field: entry 0 of the second set goes to number
                    // 51. Empty results are left out of the row.
                    for (qsizetype k = 0; k < set.size(); ++k)
                        if (!set[k].isEmpty())
                            v << qMakePair(resultName(base + int(k) + 1, half), QVariant(set[k]));
                };
                put(team.first, 0, false);
                put(team.second, 50, false);
                put(team.firstHalf, 0, true);
                put(team.secondHalf, 50, true);
            }
            tmp->append(v);
        }
        tmp->copyTo(target);
    }
    QFile::remove(tmpPath);
    // Cutting four characters takes off the extension, so this names the backup file beside the
    // temporary table.
    QFile::remove(db.tablePath(QStringLiteral("fTmp")).chopped(4) + QStringLiteral(".bak"));
}

void writeSettingsRow(Database& db, const LeagueFile& f, int id, bool clone)
{
    dbf::Table& init = db.initfile();
    // A row that already carries the new number is reused and overwritten. importLeague saves its
    // contents with undo.settingsRow before calling this.
    int rec = db.leagueRecNo(id);
    if (!rec)
        rec = init.append({{QStringLiteral("competitie"), id}});
    // `replace` works on the current record, so the table must stand on the right row first.
    init.go(rec);
    // For these settings 0 means not filled in: a playing time of 0 becomes 90, points for a win
    // 3. Settings where 0 is a real choice, such as points for a defeat, are stored as read.
    auto orDefault = [](int v, int def) { return v == 0 ? def : v; };
    // The own team is a team number, so one above the number of teams is dropped. A clone starts
    // without an own team.
    const int mijnteam = (clone || f.mijnteam > f.n) ? 0 : f.mijnteam;
    Values v = {
        {QStringLiteral("puntwin"), orDefault(f.puntwin, 3)},
        {QStringLiteral("puntgel"), orDefault(f.puntgel, 1)},
        {QStringLiteral("puntver"), f.puntver},
        {QStringLiteral("uitslagen"), orDefault(f.uitslagen, 1)},
        {QStringLiteral("punten"), orDefault(f.punten, 1)},
        {QStringLiteral("kampioen"), f.kampioen},
        {QStringLiteral("promotie"), f.promotie},
        {QStringLiteral("nacomp"), f.nacomp},
        {QStringLiteral("degradatie"), f.degradatie},
        {QStringLiteral("mijnteam"), mijnteam},
        {QStringLiteral("kolom"), orDefault(f.kolom, 30)},
        {QStringLiteral("soortcomp"), f.soortcomp},
        {QStringLiteral("lettersize"), orDefault(f.lettersize, 8)},
        {QStringLiteral("schema"), orDefault(f.schema, 1)},
        {QStringLiteral("textschema"), orDefault(f.textschema, 2)},
        {QStringLiteral("halfdubbel"), orDefault(f.halfdubbel, 2)},
        {QStringLiteral("speeltijd"), orDefault(f.speeltijd, 90)},
    };
    // A clone takes the schedule number from the first line as it was. A normal import derives it
    // from the slots of the teams, so that the largest slot fits.
    if (clone) {
        v.append({QStringLiteral("schemanr"), f.schemanr});
    } else {
        // The largest team slot, raised to even.
        int largest = 0;
        // Uses teamSlot just as the team table does, so both agree. With 17 teams and no stored
        // slots the largest is 17, which is stored as 18.
        for (qsizetype t = 0; t < f.teams.size(); ++t)
            largest = std::max(largest, teamSlot(f.teams[t].schemanr, int(t) + 1));
        v.append({QStringLiteral("schemanr"), largest % 2 ? largest + 1 : largest});
    }
    // A clone has not read the information block, so it stores an empty text here.
    v.append({QStringLiteral("stylesheet"), f.info});
    init.replace(v);
}

void writeMatchRows(Database& db, const LeagueFile& f, int id, bool clone, VariableKinds& kinds)
{
    // Each table's rows are appended at once.
    dbf::Table& details = db.details();
    // Collected per table and handed over in one call; the same list is cleared and reused for the
    // next table.
    QList<Values> rows;
    rows.reserve(f.matches.size());
    for (const FileMatch& m : f.matches) {
        if (clone && m.team2 == 0)
            continue;  // the clone has no extra matches, so neither their match rows
        Values v = {
            {QStringLiteral("competitie"), id},
            {QStringLiteral("team1"), m.team1},
            {QStringLiteral("team2"), m.team2},
            {QStringLiteral("periode"), m.periode},
            {QStringLiteral("speelronde"), m.speelronde},
            {QStringLiteral("aanvang"), m.aanvang},
        };
        // Without a date the field is left out of the row instead of being given an invalid date.
        // Extra matches are treated in the same way below.
        if (m.datum.isValid())
            v.append({QStringLiteral("datum"), m.datum});
        if (!clone) {
            v << qMakePair(QStringLiteral("scheids"), QVariant(m.scheids))
              << qMakePair(QStringLiteral("minder1"), QVariant(m.minder1))
              << qMakePair(QStringLiteral("minder2"), QVariant(m.minder2))
              << qMakePair(QStringLiteral("bijzonder"), QVariant(m.bijzonder))
              << qMakePair(QStringLiteral("wnummer"), QVariant(m.wnummer))
              << qMakePair(QStringLiteral("trainer1"), QVariant(m.trainer1))
              << qMakePair(QStringLiteral("trainer2"), QVariant(m.trainer2))
              << qMakePair(QStringLiteral("toeschouw"), QVariant(m.toeschouw));
            if (!m.tekst.isEmpty())
                v << qMakePair(QStringLiteral("tekst"), QVariant(m.tekst));
        }
        rows.append(std::move(v));
    }
    details.appendRows(rows);
    // For a clone the fixtures are the last thing written; events, line-ups, the hand-entered
    // table and extra matches stay out.
    if (clone)
        return;

    dbf::Table& dreg = db.dreg();
    rows.clear();
    rows.reserve(f.events.size());
    for (const FileEvent& e : f.events) {
        // This may put a question to the user in the middle of the import, when the match rows are
        // already in the table. A refused event is left out, but its match stays.
        if (!kinds.accept(e))
            continue;
        rows.append({{QStringLiteral("competitie"), id},
                     {QStringLiteral("team1"), e.team1},
                     {QStringLiteral("team2"), e.team2},
                     {QStringLiteral("minuut"), e.minuut},
                     {QStringLiteral("soort"), e.soort},
                     {QStringLiteral("speler"), e.speler},
                     {QStringLiteral("thuisuit"), e.thuisuit}});
    }
    dreg.appendRows(rows);

    dbf::Table& spe = db.table(QStringLiteral("detailsspe"));
    rows.clear();
    rows.reserve(f.lineups.size());
    for (const FileLineup& u : f.lineups)
        rows.append({{QStringLiteral("competitie"), id},
                    {QStringLiteral("team1"), u.team1},
                    {QStringLiteral("team2"), u.team2},
                    {QStringLiteral("thuisuit"), u.thuisuit},
                    {QStringLiteral("speler"), u.speler},
                    {QStringLiteral("vanmin"), u.vanmin},
                    {QStringLiteral("totmin"), u.totmin},
                    {QStringLiteral("strafmin"), u.strafmin},
                    {QStringLiteral("cijfer"), u.cijfer}});
    spe.appendRows(rows);

    dbf::Table& hand = db.table(QStringLiteral("handmatig"));
    rows.clear();
    for (const FileManual& m : f.manual)
        rows.append({{QStringLiteral("competitie"), id},
                     {QStringLiteral("team"), m.team},
                     {QStringLiteral("wedstrijd"), m.wedstrijd},
                     {QStringLiteral("winst"), m.winst},
                     {QStringLiteral("gelijk"), m.gelijk},
                     {QStringLiteral("verlies"), m.verlies},
                     {QStringLiteral("punten"), m.punten},
                     {QStringLiteral("voor"), m.voor},
                     {QStringLiteral("tegen"), m.tegen}});
    hand.appendRows(rows);

    dbf::Table& extra = db.table(QStringLiteral("extra"));
    rows.clear();
    for (const FileExtra& x : f.extras) {
        Values v = {
            {QStringLiteral("competitie"), id},
            {QStringLiteral("team1"), x.team1},
            {QStringLiteral("team2"), x.team2},
            {QStringLiteral("uitslag1"), x.uitslag1},
            {QStringLiteral("uitslag2"), x.uitslag2},
            {QStringLiteral("soort"), x.soort},
            {QStringLiteral("teller"), x.teller},
            {QStringLiteral("rust1"), x.rust1},
            {QStringLiteral("rust2"), x.rust2},
        };
        if (x.datum.isValid())
            v.append({QStringLiteral("datum"), x.datum});
        if (!x.vrijveld.isEmpty())
            v.append({QStringLiteral("vrijveld"), x.vrijveld});
        rows.append(std::move(v));
    }
    extra.appendRows(rows);
}

void openLeagueTable(Database& db, int id)
{
    // A league's team table is a file named after the league's number, so league 12 opens the file
    // for "12" under the shared name of the current league's table.
    db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, QString::number(id)), tabledefs::kSlotLeague);
}

// What an import has written, to take it back when a later step fails: the rows appended to the
// tables it fills (they get the deleted mark), a settings row it changed, the raised `idnr`, the
// new team table and the temporary one. The league that was current before is made current again.
class ImportUndo {
public:
    explicit ImportUndo(Database& db) : m_db(db) {}

    // Must run before the first write: the record counts taken here are the line between rows that
    // were there and rows the import appended.
    void begin()
    {
        // A table that is not open gets -1, which tells takeBack to leave it alone. The counts
        // stand in the order of tables().
        for (const QString& t : tables())
            m_counts.append(m_db.isOpen(t) ? m_db.table(t).recCount() : -1);
        m_listRec = m_db.isOpen(QStringLiteral("competities")) ? m_db.competities().recNo() : 0;
        m_sfile = m_db.isOpen(QStringLiteral("sfile")) ? m_db.sfile().path() : QString();
        m_nAantalTeams = m_db.nAantalTeams;
        // Last: without the program-wide row the import stops here, and `idnr` is not written back.
        m_idnr = m_db.programRow().value(QStringLiteral("idnr"));
        m_idnrRead = true;
    }
    // The settings row of the new id, when one was there already, as it was.
    void settingsRow(int rec)
    {
        // To be called before the row is changed. The values are kept by field number, so
        // setValues can put them back in one call.
        const dbf::Table& init = m_db.initfile();
        m_settingsRec = rec;
        m_settings.clear();
        for (int f = 0; f < init.fields().size(); ++f)
            m_settings.append({f, init.row(rec).value(f)});
    }
    // Set before the table is created, so that a half-written file is removed as well.
    void teamTable(const QString& path) { m_teamTable = path; }
    void rebuilt() { m_rebuilt = true; }

    // Every step is tried, whatever an earlier one met.
    void takeBack(const QString& logFile)
    {
        // Catches an error in a single step and lets the next one run, since the cause of the
        // failure, such as a full disk, may well still be there.
        auto attempt = [](auto&& f) {
            try {
                f();
            } catch (const std::exception&) {
            }
        };
        const QStringList names = tables();
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (m_counts[i] < 0 || !m_db.isOpen(names[i]))
                continue;
            dbf::Table& t = m_db.table(names[i]);
            // Works from the last record down to the first new one: with 120 records before and
            // 123 now, it marks 123, 122 and 121. The records stay in the file.
            for (int rec = t.recCount(); rec > m_counts[i]; --rec)
                attempt([&] { t.deleteRecord(rec); });
        }
        // Needed for a settings row that existed before the import. One that the import appended
        // lies above the remembered count and is already marked deleted by the loop.
        if (m_settingsRec > 0)
            attempt([&] { m_db.initfile().setValues(m_settingsRec, m_settings); });
        if (m_idnrRead)
            attempt([&] { m_db.programRow().replace(QStringLiteral("idnr"), m_idnr); });
        if (!m_teamTable.isEmpty()) {
            // The new team table may be the open one by now, and it must be closed before its file
            // and memo file are deleted.
            if (m_db.isOpen(QStringLiteral("sfile")) && m_db.sfile().path() == m_teamTable)
                m_db.closeTable(QStringLiteral("sfile"));
            QFile::remove(m_teamTable);
            QFile::remove(m_teamTable.chopped(4) + QStringLiteral(".fpt"));
        }
        const QString tmp = m_db.tablePath(QStringLiteral("fTmp"));
        // Does no harm when writeTeamTable has already cleaned up; removing a file that is not
        // there just fails.
        QFile::remove(tmp);
        QFile::remove(tmp.chopped(4) + QStringLiteral(".bak"));
        if (!logFile.isEmpty())
            QFile::remove(logFile);

        attempt([&] {
            // The remembered record may be 0 when the list was closed, so the number is checked
            // against the table before moving.
            if (m_db.isOpen(QStringLiteral("competities")) && m_listRec >= 1 && m_listRec <= m_db.competities().recCount())
                m_db.competities().go(m_listRec);
        });
        attempt([&] {
            if (!m_sfile.isEmpty())
                m_db.openTable(tabledefs::kLeagueOpenName, m_sfile, tabledefs::kSlotLeague);
        });
        m_db.nAantalTeams = m_nAantalTeams;
        // Comes last, when the former league is current again, and runs just when the import had
        // already reached its own rebuild.
        if (m_rebuilt && m_db.rebuild)
            attempt([&] { m_db.rebuild(); });
    }

private:
    static QStringList tables()
    {
        return {QStringLiteral("competities"), QStringLiteral("initfile"), QStringLiteral("details"),
                QStringLiteral("dreg"),        QStringLiteral("detailsspe"), QStringLiteral("handmatig"),
                QStringLiteral("extra")};
    }

    Database& m_db;
    QList<int> m_counts;
    QVariant m_idnr;
    bool m_idnrRead = false;
    int m_listRec = 0;
    QString m_sfile;
    int m_nAantalTeams = 0;
    int m_settingsRec = 0;
    // Field numbers with their values from before the import.
    QList<QPair<int, QVariant>> m_settings;
    QString m_teamTable;
    bool m_rebuilt = false;
};

}  // namespace

// Turns a league name into a file name by replacing blanks and the characters Windows forbids:
// "Cup A/B" becomes "Cup_A-B.c_1". Different names can give the same result, which exportall has
// to sort out.
QString leagueFileName(const QString& cNaam)
{
    QString s = cNaam.trimmed();
    for (QChar& c : s) {
        if (c == QLatin1Char(' '))
            c = QLatin1Char('_');
        else if (QStringLiteral("/\\:*?<>|\"").contains(c))
            c = QLatin1Char('-');
    }
    // The extension is four characters long; exportall counts on that when it cuts it off to
    // insert a number.
    return s + QStringLiteral(".c_1");
}

namespace {

// The export; true when the file was written.
bool exportTo(Database& db, int kloon, const QString& odir)
{
    if (!hasCurrentLeague(db))
        return false;
    const dbf::Table& list = db.competities();
    const int id = db.currentLeagueId();
    const QString fileName = leagueFileName(list.str(QStringLiteral("cNaam")));
    // Reading the export folder moves `initfile` to the program-wide row. The next statement moves
    // it back to the league.
    const QString bespad = db.goProgramRow() ? db.initfile().str(QStringLiteral("bespad")) : QString();
    db.goLeagueRow(id);  // the screens expect `initfile` on the league's row after an export

    QString path;
    // 1 writes the fixed clone file in the data folder, 2 writes into the folder passed as `odir`,
    // and other values ask the user, with the stored export folder as the suggestion.
    if (kloon == 1) {
        path = QDir(db.dbpad).filePath(kCloneFile);
    } else if (kloon == 2) {
        path = fixedtext::joinPath(odir, fileName);
    } else {
        if (!db.chooser)
            return false;
        path = db.chooser->saveFile(tr(db, "League:"), fixedtext::joinPath(bespad, fileName), QStringLiteral("*.c_1"));
        // An empty path means the choice was cancelled. That returns false, like a failed write,
        // but without a message.
        if (path.isEmpty())
            return false;
    }
    // The index is built after the path is known, so a cancelled export reads no match rows.
    return writeLeague(db, path, LeagueIndex(db, id).rows(id));
}

}  // namespace

void exportLeague(Database& db, int kloon, const QString& odir) { exportTo(db, kloon, odir); }

void exportall(Database& db)
{
    if (!db.chooser || !db.isOpen(QStringLiteral("competities")))
        return;
    const QString bespad = db.goProgramRow() ? db.initfile().str(QStringLiteral("bespad")) : QString();
    const QString folder = db.chooser->folder(tr(db, "Export all leagues"), bespad);
    if (folder.isEmpty())
        return;

    dbf::Table& list = db.competities();
    const int remembered = list.recNo();
    // One index for the whole run: the match tables are scanned once here instead of once per
    // league.
    const LeagueIndex index(db, -1);
    QSet<QString> written;  // file names of this run, lower-cased
    for (int rec : list.records()) {
        list.go(rec);
        const int id = list.integer(QStringLiteral("nId"));
        // A league whose team table is missing is passed over without a message.
        if (!tablestore::tableExists(db, QString::number(id)))
            continue;
        try {
            // leagueBytes takes the teams from the open team table, so it must be switched
            // together with the list record. After a failure the league is skipped, since writing
            // it could put the wrong teams in the file.
            openLeagueTable(db, id);
        } catch (const dbf::Error& e) {
            // A damaged team table: said, and the other leagues are still written.
            refuse(db, QString::fromLocal8Bit(e.what()));
            continue;
        }
        db.goLeagueRow(id);

        // Two leagues whose names give one file name: "Name.c_1", "Name (2).c_1", ...
        QString fileName = leagueFileName(list.str(QStringLiteral("cNaam")));
        const QString base = fileName.chopped(4);
        // Names are compared in lower case because Windows treats "Cup.c_1" and "cup.c_1" as one
        // file. Just the names of this run count, so files from an earlier export to the same
        // folder are replaced.
        for (int k = 2; written.contains(fileName.toLower()); ++k)
            fileName = withSuffix(base, QStringLiteral(" (%1)").arg(k), 60) + QStringLiteral(".c_1");
        written.insert(fileName.toLower());
        // A league that cannot be written gives a notice, and the loop goes on with the next one.
        writeLeague(db, fixedtext::joinPath(folder, fileName), index.rows(id));
    }

    // Brings back the league that was current before the run, both the list record and its team
    // table. The check on the record number covers a list that stood on no valid record.
    if (remembered >= 1 && remembered <= list.recCount()) {
        list.go(remembered);
        const int id = list.integer(QStringLiteral("nId"));
        try {
            if (tablestore::tableExists(db, QString::number(id)))
                openLeagueTable(db, id);
        } catch (const dbf::Error& e) {
            refuse(db, QString::fromLocal8Bit(e.what()));
        }
    }
    tell(db, tr(db, "Export completed"), tr(db, "Export"), Prompter::Icon::Information);
}

// `kloon` chooses the source: 1 the fixed clone file, 2 the path in `cfile`, otherwise a file the
// user picks. It returns true once the league is in the tables. Up to the point where the undo
// object is made nothing is written, so the refusals before it can simply return.
bool importLeague(Database& db, int kloon, const QString& cfile)
{
    const bool clone = kloon == 1;
    QString path;
    if (kloon == 1) {
        path = QDir(db.dbpad).filePath(kCloneFile);
    } else if (kloon == 2) {
        path = cfile;
    } else if (db.chooser) {
        path = db.chooser->openFile(tr(db, "Import league"), QString(), QStringLiteral("*.c_1"));
    }
    // A cancelled choice and a path that is no file both end here without a message.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(db, tr(db, "File invalid (startrecord)"));
        return false;
    }
    // The first line and its version tag, before the rest of the file is read.
    LeagueFile f;
    // `peek` leaves the read position where it is, so readAll further down still returns the file
    // from its start.
    const QStringList head = fixedtext::splitLines(file.peek(kTextWrap + 2));
    QString first = head.isEmpty() ? QString() : trimLeadingBlanks(head.first());
    f.tag = first.left(6).toLower();
    static const QStringList accepted = {QStringLiteral("lopend"), QStringLiteral("com201"),
                                         QStringLiteral("com210"), QStringLiteral("com310")};
    // Thirteen characters are the least that can hold the tag, the team count and one character of
    // the name.
    if (!accepted.contains(f.tag) || first.size() < 13) {
        // An unknown version is told apart from a file of another kind: the tag "com400" is
        // reported as version 4.0.0, and anything not starting with "com" as an invalid first
        // line.
        if (f.tag.startsWith(QLatin1String("com")))
            refuse(db, tr(db, "This file can only be used for Tabulon version") + QLatin1Char(' ')
                           + QStringList{f.tag.mid(3, 1), f.tag.mid(4, 1), f.tag.mid(5, 1)}.join(QLatin1Char('.'))
                           + QLatin1Char(' ') + tr(db, "of hoger!") + QLatin1Char('\n')
                           + tr(db, "Download the latest version from our website."));
        else
            refuse(db, tr(db, "File invalid (startrecord)"));
        return false;
    }
    const QStringList lines = fixedtext::splitLines(file.readAll());
    file.close();
    // Leading blanks are cut again on the fully read line, because the column numbers below count
    // from the start of the tag.
    first = trimLeadingBlanks(lines.first());

    // Each half goes back to its own place: the first is filled to 30 characters before the second
    // is added, even when the line is short.
    f.name = (col(first, 13, 30).leftJustified(30, QLatin1Char(' ')) + col(first, 59, 30)).leftJustified(60, QLatin1Char(' '));
    const QString name = trimTrailingBlanks(f.name);
    const QStringList names = allLeagueNames(db);
    const bool nameTaken = names.contains(name);
    QSet<QString> trimmedNames;
    // Kept beside `names` because the search for a free name compares trimmed texts, while
    // `nameTaken` also counts leading blanks.
    for (const QString& s : names)
        trimmedNames.insert(s.trimmed());
    // Only a file the user picked leads to this question. A clone carries the name of an existing
    // league by nature and gets a number without asking.
    if (nameTaken && kloon == 0 && db.prompter
        && !db.prompter->ask(tr(db, "Import as new league?"), tr(db, "League already exists"), false))
        return false;

    f.n = ival(col(first, 11, 2));
    // The count sets the width of the team lines and the range of valid team numbers, so it is
    // checked before the body is read. With at most 24 teams, a second-series number reaches at
    // most 49.
    if (f.n < 2 || f.n > 24) {
        refuse(db, tr(db, "File invalid (number of teams)"));
        return false;
    }
    // The closing line counts itself: a file of 250 lines must end with "9" and 250. This catches
    // a file that was cut off or has gained lines.
    if (lines.size() < 2 || !lines.last().startsWith(QLatin1Char('9'))
        || ival(col(lines.last(), 2, 6)) != lines.size()) {
        refuse(db, tr(db, "File invalid (closerecord)"));
        return false;
    }

    // The columns are those of the first line in leagueBytes. A line too short for a setting gives
    // 0 there, which later becomes a default for some settings.
    auto digit = [&](int c) { return ival(col(first, c, 1)); };
    f.puntwin = digit(43);
    f.puntgel = digit(44);
    f.puntver = digit(45);
    f.uitslagen = digit(46);
    f.punten = digit(47);
    f.kampioen = digit(48);
    f.promotie = digit(49);
    f.nacomp = digit(50);
    f.degradatie = digit(51);
    f.mijnteam = ival(col(first, 52, 2));
    f.kolom = ival(col(first, 54, 3));
    f.soortcomp = digit(57);
    f.lettersize = digit(58);
    f.schema = digit(89);
    f.textschema = digit(90);
    f.halfdubbel = digit(91);
    f.speeltijd = ival(col(first, 92, 3));
    f.nameG = col(first, 95, 20);
    f.nameH = col(first, 115, 20);
    f.schemanr = ival(col(first, 135, 2));

    // The whole file is checked before anything is written.
    if (const auto refusal = readBody(db, lines, clone, f)) {
        refuse(db, *refusal);
        return false;
    }

    // From here on the data change: the new id first, then the team table, then the rows that
    // point at it, and the list row last. Whatever fails on the way (a full disk), everything the
    // import wrote is taken back before the failure is reported.
    ImportUndo undo(db);
    int listRec = 0;
    // Declared outside the `try`, like `undo`, because the failure branch has to close and delete
    // the log. It refers to `f`, so the file's data must stay unchanged while the rows are
    // written.
    VariableKinds kinds(db, f);
    try {
        undo.begin();
        // Comes after undo.begin because making a number raises `idnr`, and its former value must
        // be known by then.
        const int id = newLeagueId(db);
        QString newName = f.name;
        if (nameTaken) {
            newName.clear();
            // Tries " (1)", " (2)" and so on up to " (999)": if "Cup" and "Cup (1)" exist, the new
            // league becomes "Cup (2)". The name is shortened where needed to stay within 60
            // characters.
            for (int k = 1; k <= 999 && newName.isEmpty(); ++k) {
                const QString candidate = withSuffix(name.trimmed(), QStringLiteral(" (%1)").arg(k), 55);
                if (!trimmedNames.contains(candidate))
                    newName = candidate;
            }
            if (newName.isEmpty()) {
                // The league number has already been handed out at this point, so even this early
                // exit goes through the undo. There is no log yet, hence the empty path.
                undo.takeBack(QString());
                refuse(db, tr(db, "Unable to add league"));
                return false;
            }
        }

        // The former league's table is closed before the new one is written. takeBack reopens it
        // after a failure, and openLeagueTable opens the new one after success.
        db.closeTable(QStringLiteral("sfile"));
        const QString tablePath = db.tablePath(QString::number(id));
        undo.teamTable(tablePath);
        writeTeamTable(db, f, clone, tablePath);
        // Has to come before writeSettingsRow, which would overwrite the values to be saved.
        // Without a row there is nothing to save: the new one is undone through the record count.
        if (const int rec = db.leagueRecNo(id))
            undo.settingsRow(rec);
        writeSettingsRow(db, f, id, clone);
        writeMatchRows(db, f, id, clone, kinds);

        dbf::Table& list = db.competities();
        // The list row makes the league visible, so it waits until the rows it leads to are there.
        listRec = list.append({{QStringLiteral("cNaam"), newName}, {QStringLiteral("nId"), id}});
        db.nAantalTeams = f.n;

        // The new league is current; the main window shows it, then the events get their scores.
        list.go(listRec);
        openLeagueTable(db, id);
        if (db.rebuild) {
            // Noted before the call, so that a rebuild failing halfway is also followed by a fresh
            // one for the former league.
            undo.rebuilt();
            db.rebuild();
        }
        herstelregels(db);
        // Position and team table are set once more, so that the new league is current whatever
        // the rebuild and the event repair have left behind.
        db.competities().go(listRec);
        openLeagueTable(db, id);
        db.nAantalTeams = f.n;
    } catch (const std::exception& e) {
        // The log must be closed before takeBack deletes it; Windows does not normally remove an
        // open file.
        kinds.closeLog();
        const QString why = QString::fromUtf8(e.what());
        // The path is passed just when this import started a log. Otherwise a log left by an
        // earlier import would be deleted.
        undo.takeBack(kinds.logBegun() ? kinds.logPath() : QString());
        // On a full disk even a translation's new key cannot be stored: the key itself is shown.
        auto safeTr = [&](const char* key) {
            // This runs inside the failure branch, where a second exception would leave the
            // function before the user has been told anything.
            try {
                return tr(db, key);
            } catch (const std::exception&) {
                return QString::fromUtf8(key);
            }
        };
        tell(db, safeTr("The league could not be imported; nothing of it was kept.") + QLatin1Char('\n') + why,
             safeTr("Error"), Prompter::Icon::Stop);
        return false;
    }

    if (clone)
        tell(db, tr(db, "Clone successfull!"), tr(db, "Clone league"), Prompter::Icon::Information);
    else
        tell(db, tr(db, "Import successfull!"), tr(db, "Import"), Prompter::Icon::Information);

    // There is a log when at least one G or H event was met and the file could be created. It is
    // closed first so that its contents are complete on disk before another program opens it.
    if (kinds.logBegun()) {
        kinds.closeLog();
        if (db.prompter
            && db.prompter->ask(tr(db, "In this league there are one or more variable detaillines.") + QLatin1Char('\n')
                                    + tr(db, "An overview can be found in the file importlog.txt.")
                                    + QStringLiteral("\n\n") + tr(db, "Would you like to view this file now?"),
                                tr(db, "Import log"), false)
            && db.shell)
            db.shell->open(kinds.logPath());
    }
    return true;
}

void klooncomp(Database& db)
{
    // The clone is taken from the current league, so without one there is nothing to do. After a
    // successful import the new copy is the current league.
    if (!hasCurrentLeague(db))
        return;
    // A clone file that could not be written is not read: an older one would clone another league.
    if (exportTo(db, 1, QString()))
        importLeague(db, 1);
}
