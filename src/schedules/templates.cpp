/*
 * Checks the text of a schedule file, stores it as a numbered template, and reads or deletes such
 * templates. A template lives in two tables: a row in `schemas` with its number, name and team
 * count, and a row per pairing in `schema`. `checkText` produces the `FileCheck` that
 * `importTemplate` stores without testing it again, so the caller looks at `ok()` in between.
 * Deleting consults `leaguesUsing` first, because leagues refer to a template by its number.
 */
#include "templates.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace templates {

namespace {

// 46 is a full schedule of 24 teams, 2 * (24 - 1); 92 leaves room for that to be played twice.
constexpr int kMaxRounds = 46;
constexpr int kMaxSlots = 24;
constexpr int kMaxScheduleRound = 92;

// A field read as a number from its beginning: leading blanks skipped, an optional sign, digits
// and decimals; whatever follows is ignored; no number reads 0.
int fieldNumber(const QByteArray& field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    double v = 0;
    // The limit keeps `v` below ten million, so the conversion to `int` cannot overflow however
    // many digits follow.
    while (i < field.size() && field[i] >= '0' && field[i] <= '9' && v < 1e6)
        v = v * 10 + (field[i++] - '0');
    if (i < field.size() && field[i] == '.') {
        double scale = 0.1;
        ++i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
            v += (field[i++] - '0') * scale;
            scale /= 10;
        }
    }
    const int n = int(std::lround(v));
    return negative ? -n : n;
}

// Whether the numbers are exactly 1..size.
bool runsFromOne(const QSet<int>& numbers)
{
    // The numbers are distinct, so if none lies outside 1..size there is no gap: 1, 2, 4 fails
    // because 4 exceeds the size 3. An empty set passes, and `checkText` catches it by its counts.
    for (int x : numbers)
        if (x < 1 || x > numbers.size())
            return false;
    return true;
}

}  // namespace

// The checks on the numbers run in a fixed order and a later one overwrites the code of an earlier
// one, so the last failure found is reported. A malformed line is different: once the lines are
// read, it ends the check with code 1 and no rows.
FileCheck checkText(const QByteArray& text)
{
    FileCheck c;
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line break after the last line
    for (QByteArray line : std::as_const(lines)) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > kMaxLine)
            line.truncate(kMaxLine);
        QList<QByteArray> fields = line.split(';');
        // One closing semicolon is allowed: "1;2;3;" splits into four fields and loses the empty
        // last one. An empty line between others has one field and fails.
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        if (fields.size() != 3) {
            c.error = 1;
            continue;
        }
        // The file order is round, home, away. The template number is still 0, since it is chosen
        // at import.
        c.rows.append({0, fieldNumber(fields[0]), fieldNumber(fields[1]), fieldNumber(fields[2])});
    }
    if (c.error == 1) {
        c.rows.clear();
        return c;
    }

    QMap<int, int> homeCount, awayCount, roundCount;
    for (const ScheduleRow& r : std::as_const(c.rows)) {
        ++homeCount[r.nThuis];
        ++awayCount[r.nUit];
        ++roundCount[r.nDag];
    }
    const QSet<int> H(homeCount.keyBegin(), homeCount.keyEnd());
    const QSet<int> A(awayCount.keyBegin(), awayCount.keyEnd());
    const QSet<int> rounds(roundCount.keyBegin(), roundCount.keyEnd());
    const int h = int(H.size());
    const int a = int(A.size());
    const int r = int(rounds.size());

    if (!runsFromOne(H))
        c.error = 1;
    if (!runsFromOne(A))
        c.error = 2;
    if (r < 1 || h < 2 || a < 2)
        c.error = 3;
    if (r > kMaxRounds || h > kMaxSlots || a > kMaxSlots)
        c.error = 4;
    // The rounds run from 1 without gaps, and the later meetings' rounds stay within the 92
    // rounds a league can have.
    const bool half = r == h - 1 && r == a - 1;
    // The added rounds are the largest shift `pairRound` gives to a later meeting. For 24 teams a
    // half schedule ends on 23 + 69 = 92 and a full one on 46 + 46 = 92, just within the limit.
    const int lastDay = rounds.isEmpty() ? 0 : *std::max_element(rounds.begin(), rounds.end());
    if (!runsFromOne(rounds) || lastDay + (half ? 3 * h - 3 : 2 * h - 2) > kMaxScheduleRound)
        c.error = 5;
    if (h != a)
        c.error = 6;
    if (!half && (r != 2 * (h - 1) || r != 2 * (a - 1)))
        c.error = 7;
    for (auto it = homeCount.cbegin(); it != homeCount.cend(); ++it) {
        // A full schedule gives a team as many home as away matches. In a half one with an even
        // number of teams the total is odd, so the two differ by 1: 14 teams, 13 matches, split 7
        // and 6.
        const int x = it.value();
        if (!awayCount.contains(it.key())) {
            c.error = 8;
            continue;
        }
        const int y = awayCount.value(it.key());
        if (!half && x != y)
            c.error = 9;
        if (half && std::abs(x - y) != 1)
            c.error = 10;
    }
    // 14 teams need 7 matches in each round. An odd number of teams can never satisfy this.
    for (int count : std::as_const(roundCount))
        if (2 * count != h)
            c.error = 11;
    if (c.ok()) {
        c.teams = h;
        c.rounds = r;
    }
    return c;
}

FileCheck checkFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        FileCheck c;
        c.error = 1;
        return c;
    }
    return checkText(f.readAll());
}

QString errorTitle(Database& db, int error)
{
    return translate(db, "Error") + u" ("_s + QString::number(error) + u")"_s;
}

QString requirementsText(Database& db)
{
    QString text = translate(db, "The import file should meet the following requirements:");
    for (const char* line : {"semicolon seperated CSV file", "3 fields each line (round,home,away)",
                             "each team plays each other 1 or 2 times (half or full schedule)",
                             "the number of matches each round is half the number of teams",
                             "a team must be used once each round", "number of rounds is a half or a full schedule",
                             "teamnumbering should start by 1 and should be a contiguous range",
                             "roundnumbering should start by 1 and should be a contiguous range"})
        text += u"\n- "_s + translate(db, line);
    return text;
}

int freeNumber(Database& db)
{
    QSet<int> taken;
    db.table(tabledefs::schemas().openName).scan([&](const dbf::Row& r) { taken.insert(r.integer(u"nSchema"_s)); });
    // The lowest free number is taken, so gaps are filled before higher numbers are used.
    for (int nr = kFirstOwn; nr <= kLastOwn; ++nr)
        if (!taken.contains(nr))
            return nr;
    return 0;
}

int importTemplate(Database& db, const QString& name, const FileCheck& file)
{
    const int nr = freeNumber(db);
    if (nr == 0) {
        if (db.prompter)
            db.prompter->message(translate(db, "You have reached the maximum of 50 schedules!"), translate(db, "Error"),
                                 Prompter::Icon::Stop);
        return 0;
    }
    dbf::Table& schema = db.table(tabledefs::schema().openName);
    for (const ScheduleRow& r : file.rows)
        schema.append({{u"nSchema"_s, nr}, {u"nDag"_s, r.nDag}, {u"nThuis"_s, r.nThuis}, {u"nUit"_s, r.nUit}});
    db.table(tabledefs::schemas().openName)
        .append({{u"nSchema"_s, nr}, {u"aantalteam"_s, file.teams}, {u"schemanaam"_s, name}});
    if (db.prompter)
        db.prompter->message(translate(db, "Import successfull!"), translate(db, "Import"), Prompter::Icon::Information);
    return nr;
}

QStringList leaguesUsing(Database& db, int nSchema)
{
    QStringList names;
    auto look = [&](const dbf::Table& list) {
        for (int rec : list.records()) {
            const dbf::Row r = list.row(rec);
            if (db.goLeagueRow(r.integer(u"nId"_s)) && db.initfile().integer(u"schemanr"_s) == nSchema)
                names << r.str(u"cNaam"_s);
        }
    };
    // `bArchief` tells which of the two league lists is open; the other is read from its file, so
    // that leagues in either list protect the template they use. A missing file counts as an empty
    // list.
    const QString other = db.bArchief ? tabledefs::competities().file : tabledefs::archief().file;
    const QString otherPath = tablestore::tableFile(db, other);
    if (QFile::exists(otherPath)) {
        std::unique_ptr<dbf::Table> list = dbf::Table::open(otherPath);
        look(*list);
    }
    look(db.competities());
    return names;
}

QString inUseText(Database& db, const QStringList& leagues)
{
    QString text = translate(db, "This schedule is in use:") + u" \n- "_s + leagues.value(0);
    if (leagues.size() > 1)
        text += u"\n"_s + translate(db, "and") + u" "_s + QString::number(leagues.size() - 1) + u" "_s
                + translate(db, "other leagues");
    return text;
}

bool deleteTemplate(Database& db, int nSchema)
{
    // The refusals come before the question, so the user is not asked about a template that must
    // stay.
    if (nSchema < kFirstOwn) {
        if (db.prompter)
            db.prompter->message(translate(db, "Default matchschedules cannot be deleted!"), translate(db, "Error"),
                                 Prompter::Icon::Stop);
        return false;
    }
    const QStringList users = leaguesUsing(db, nSchema);
    if (!users.isEmpty()) {
        if (db.prompter)
            db.prompter->message(inUseText(db, users), translate(db, "Error"), Prompter::Icon::Stop);
        return false;
    }
    if (!db.prompter
        || !db.prompter->question(translate(db, "Delete this schedule?"), translate(db, "Delete"), Prompter::Icon::None))
        return false;
    dbf::Table& schema = db.table(tabledefs::schema().openName);
    // The pairings must go along with the row in `schemas`: `freeNumber` looks only at that table,
    // so pairings left behind would join a later template with the same number.
    for (int rec : schema.records())
        if (schema.row(rec).integer(u"nSchema"_s) == nSchema)
            schema.deleteRecord(rec);
    dbf::Table& schemas = db.table(tabledefs::schemas().openName);
    for (int rec : schemas.records())
        if (schemas.row(rec).integer(u"nSchema"_s) == nSchema)
            schemas.deleteRecord(rec);
    return true;
}

QList<ScheduleRow> templateRows(Database& db, int nSchema)
{
    QList<ScheduleRow> rows;
    dbf::Table& schema = db.table(tabledefs::schema().openName);
    const QString order = schema.order();
    schema.setOrder(u"schema1idx"_s);
    // The whole table is scanned and filtered, so the rows come in the order of `schema1idx`; the
    // order set before is put back afterwards.
    schema.scan([&](const dbf::Row& r) {
        if (r.integer(u"nSchema"_s) == nSchema)
            rows.append({nSchema, r.integer(u"nDag"_s), r.integer(u"nThuis"_s), r.integer(u"nUit"_s)});
    });
    schema.setOrder(order);
    return rows;
}

}  // namespace templates
