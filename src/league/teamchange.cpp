/*
 * Inserts a team into an existing league or removes one, and renumbers what the league's tables
 * hold by team number. addTeam and deleteTeam check the request, fill a Journal and hand it to
 * runChange, which replaces the team table by a rewritten copy and then goes through the match
 * tables, the manual table and the settings row. The rename of that copy is the turning point: a
 * failure before it drops the change, a failure after it leaves the journal on disk for
 * finishInterrupted to complete. The later steps must therefore bear being repeated.
 */
#include "teamchange.h"

#include "base/blanks.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "league/scheduleslots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace Qt::StringLiterals;

namespace teamchange {

namespace {

constexpr int kMaxTeams = tabledefs::kMaxTeams;

// A file name as the file system library takes it, in full Unicode on every system.
std::filesystem::path fsPath(const QString& file)
{
    return std::filesystem::path(file.toStdU16String());
}

// Puts `from` in the place of `to` in one step (an existing `to` is replaced).
bool replaceFile(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec && error)
        *error = QString::fromStdString(ec.message());
    return !ec;
}

// --- The team table -------------------------------------------------------------------------

// A result field: its opponent, the part of the schedule, home or away score, half-time twin.
struct ResultField {
    int opponent = 0;
    bool second = false;
    bool away = false;
    bool halfTime = false;
};

// Splits a field name into its meaning, or returns nothing for another kind of field. Odd numbers
// are home scores and even ones away scores; the second part of the schedule starts at 51. T5 is
// opponent 3 at home, T6 the same opponent away, and T55 gives (55 - 49) / 2 = 3, at home in the
// second part. A trailing R marks the half-time twin.
std::optional<ResultField> resultFieldOf(const QString& name)
{
    static const QRegularExpression re(u"^T(\\d{1,2})(R?)$"_s, QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const int nr = m.captured(1).toInt();
    ResultField f;
    f.halfTime = !m.captured(2).isEmpty();
    if (nr >= 1 && nr <= 2 * kMaxTeams) {
        f.opponent = (nr + 1) / 2;
        f.away = nr % 2 == 0;
    } else if (nr >= 51 && nr <= 50 + 2 * kMaxTeams) {
        f.second = true;
        f.opponent = (nr - 49) / 2;
        f.away = nr % 2 == 0;
    } else {
        return std::nullopt;
    }
    return f;
}

// The inverse of resultFieldOf: opponent 3, home, second part gives 2 * 3 - 1 + 50 = 55.
QString nameOf(const ResultField& f)
{
    const int nr = 2 * f.opponent - (f.away ? 0 : 1) + (f.second ? 50 : 0);
    return tabledefs::resultField(nr, f.halfTime);
}

// The eight fields of opponent j, in the order an insertion appends them.
dbf::Schema opponentFields(int j)
{
    // For j = 3 the numbers run 5, 6, 55, 56, first for the final scores and then again for the
    // half-time ones.
    dbf::Schema s;
    for (bool half : {false, true})
        for (bool second : {false, true})
            for (bool away : {false, true})
                s.append(dbf::FieldDef::C(nameOf({j, second, away, half}), 3));
    return s;
}

// The old team number that new team number t had (0 for the inserted team).
int sourceTeam(Kind kind, int k, int t)
{
    if (kind == Kind::Insert)
        return t < k ? t : (t == k ? 0 : t - 1);
    return t < k ? t : t + 1;
}

// --- The journal ------------------------------------------------------------------------------

enum Stage { Commit = 0, Details = 1, Dreg = 2, Detailsspe = 3, Media = 4, Manual = 5, Settings = 6 };

const tabledefs::TableDef& matchTable(int stage)
{
    switch (stage) {
    case Details:
        return tabledefs::details();
    case Dreg:
        return tabledefs::dreg();
    case Detailsspe:
        return tabledefs::detailsspe();
    default:
        return tabledefs::media();
    }
}

// Length of the journal's first line, its newline included. It stays constant so that progress can
// overwrite the line without touching the text behind it.
constexpr int kProgressLength = 32;

// The record of one change, in memory and on disk. The description of the change is written once
// by write; afterwards only stage, rec and before move on, through progress. `count` and
// `mijnteam` hold final values rather than differences, so applying them twice does no harm.
struct Journal {
    Kind kind = Kind::Insert;
    int league = 0;
    int k = 0;
    int count = 0;             // team count afterwards
    int mijnteam = -1;         // the league's own team afterwards; -1: not touched
    bool appendManual = false;  // insertion: a manual-table row for the new team
    QString name;              // the new team (insertion) or the deleted team
    // Progress: the stage under way and the record about to change, with its key before.
    int stage = Commit;
    int rec = 0;
    Key before;

    QString path;
    QFile file;

    bool write()
    {
        // The text goes to a temporary file that is renamed when complete, so a file under the
        // journal's own name has its closing "end" line.
        const QString tmp = path + u".tmp"_s;
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QByteArray text = progressLine();
        text += "kind=" + QByteArray(kind == Kind::Insert ? "insert" : "delete") + '\n';
        text += "league=" + QByteArray::number(league) + '\n';
        text += "k=" + QByteArray::number(k) + '\n';
        text += "count=" + QByteArray::number(count) + '\n';
        text += "mijnteam=" + QByteArray::number(mijnteam) + '\n';
        text += "manual=" + QByteArray::number(appendManual ? 1 : 0) + '\n';
        // Percent encoding keeps a line break in the name from upsetting the line positions that
        // read relies on.
        text += "name=" + name.toUtf8().toPercentEncoding() + '\n';
        text += "end\n";
        const bool ok = f.write(text) == text.size() && f.flush();
        f.close();
        if (!ok) {
            QFile::remove(tmp);
            return false;
        }
        if (!replaceFile(tmp, path, nullptr)) {
            QFile::remove(tmp);
            return false;
        }
        return openForProgress();
    }

    bool openForProgress()
    {
        file.setFileName(path);
        // Unbuffered, so that each progress line is handed to the system before the record it
        // announces is changed.
        return file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    QByteArray progressLine() const
    {
        QByteArray line = QByteArray::number(stage) + ' ' + QByteArray::number(rec) + ' '
            + QByteArray::number(before.team1) + ' ' + QByteArray::number(before.team2);
        line = line.leftJustified(kProgressLength - 1, ' ') + '\n';
        return line;
    }

    // One write of the fixed-length first line: it is there whole or not at all.
    void progress(int s, int r, Key b)
    {
        stage = s;
        rec = r;
        before = b;
        const QByteArray line = progressLine();
        if (!file.seek(0) || file.write(line) != line.size())
            throw dbf::Error(path, u"The journal cannot be written."_s);
    }

    static bool read(const QString& p, Journal& j)
    {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> lines = f.readAll().split('\n');
        if (lines.size() < 9 || lines.value(8) != "end")
            return false;
        const QList<QByteArray> prog = lines[0].simplified().split(' ');
        if (prog.size() != 4)
            return false;
        j.stage = prog[0].toInt();
        j.rec = prog[1].toInt();
        j.before = {prog[2].toInt(), prog[3].toInt()};
        auto value = [&](int i, const char* key) {
            const QByteArray l = lines.value(i);
            const QByteArray prefix = QByteArray(key) + '=';
            return l.startsWith(prefix) ? l.mid(prefix.size()) : QByteArray();
        };
        j.kind = value(1, "kind") == "delete" ? Kind::Delete : Kind::Insert;
        j.league = value(2, "league").toInt();
        j.k = value(3, "k").toInt();
        j.count = value(4, "count").toInt();
        j.mijnteam = value(5, "mijnteam").toInt();
        j.appendManual = value(6, "manual") == "1";
        j.name = QString::fromUtf8(QByteArray::fromPercentEncoding(value(7, "name")));
        j.path = p;
        return j.league > 0 && j.k >= 1 && j.count >= 1 && j.count <= kMaxTeams;
    }

    void remove()
    {
        // Closed first, because Windows does not delete a file that is still open this way.
        file.close();
        QFile::remove(path);
    }
};

QString copyPath(const QString& teamTable)
{
    return teamTable + u".new"_s;
}

// --- The match rows -----------------------------------------------------------------------------

struct MatchFields {
    int competitie, team1, team2;
    explicit MatchFields(const dbf::Table& t)
        : competitie(t.fieldIndex(u"competitie"_s))
        , team1(t.fieldIndex(u"team1"_s))
        , team2(t.fieldIndex(u"team2"_s))
    {
        if (competitie < 0 || team1 < 0 || team2 < 0)
            throw dbf::Error(t.path(), u"The table has no match key."_s);
    }
};

// Renumbers (or deletes) the league's rows among `records` (ascending record numbers), from
// record `from` on. The record at `from` may already have been changed before an interruption:
// it is changed only while it still holds the key the journal noted.
void renumberRows(dbf::Table& t, const std::vector<int>& records, Journal& j, int stage, int from)
{
    const MatchFields f(t);
    for (int rec : records) {
        // Skipping by number works only because `records` ascends: everything below `from` was
        // dealt with before the interruption.
        if (rec < from)
            continue;
        const dbf::Row row = t.row(rec);
        if (row.isDeleted() || int(row.num(f.competitie)) != j.league)
            continue;
        const Key key{int(row.num(f.team1)), int(row.num(f.team2))};
        // Example: inserting at k = 3 turns key (2, 3) of record 17 into (2, 4), with 17, 2 and 3
        // noted beforehand. If the restart finds (2, 4) there, the record is done; shifting it
        // again would give (2, 5).
        if (rec == from && j.stage == stage && j.rec == from && !(key == j.before))
            continue;
        const std::optional<Key> to = shiftKey(j.kind, j.k, key);
        if (!to)
            continue;
        // Must precede the change of the record; otherwise an interruption between the two would
        // leave a changed row that looks untouched.
        j.progress(stage, rec, key);
        // shiftKey returns team 0 for a row in which the deleted team takes part.
        if (to->team1 == 0)
            t.deleteRecord(rec);
        else
            t.setValues(rec, {{f.team1, to->team1}, {f.team2, to->team2}});
    }
}

// Every record of the table, ascending.
std::vector<int> allRecords(const dbf::Table& t)
{
    std::vector<int> recs(size_t(t.recCount()));
    for (int i = 0; i < t.recCount(); ++i)
        recs[size_t(i)] = i + 1;
    return recs;
}

// The records of league `id` in the table's present order when that order is the match key
// (they stand together there), ascending; every record when it is not.
std::vector<int> leagueRecords(const dbf::Table& t, const QString& matchTag, int id)
{
    // The binary searches below need the unfiltered match-key order. The fallback is slower but
    // gives the same outcome, since renumberRows tests the league of every row itself.
    if (t.hasFilter() || t.order().compare(matchTag, Qt::CaseInsensitive) != 0)
        return allRecords(t);
    const std::vector<int> ordered = t.records();
    // The first 8 characters of a match key are the league number, so comparing only those finds
    // the whole block of the league.
    const QString prefix = dbf::numKey(id, 8);
    auto less = [&](int rec, const QString& p) { return t.keyOf(matchTag, rec).left(8) < p; };
    auto lo = std::lower_bound(ordered.begin(), ordered.end(), prefix, less);
    // With <= in place of < the search stops at the first key beyond the league, which is the end
    // of the block.
    auto hi = std::lower_bound(lo, ordered.end(), prefix, [&](int rec, const QString& p) {
        return t.keyOf(matchTag, rec).left(8) <= p;
    });
    std::vector<int> recs(lo, hi);
    // Back to record order, as renumberRows requires.
    std::sort(recs.begin(), recs.end());
    return recs;
}

// Adds or deletes the team's row in the manual table. Rows here are found by team name, so the
// other teams need no renumbering.
void changeManualTable(dbf::Table& t, const Journal& j)
{
    const int fLeague = t.fieldIndex(u"competitie"_s);
    const int fTeam = t.fieldIndex(u"team"_s);
    if (j.kind == Kind::Insert) {
        if (!j.appendManual)
            return;
        // The number of live rows tells whether the append has already happened. Going from 10 to
        // 11 teams, 10 rows mean it is still to be done and 11 that it is finished.
        int rows = 0;
        for (int rec = 1; rec <= t.recCount(); ++rec)
            if (!t.row(rec).isDeleted() && t.row(rec).num(fLeague) == double(j.league))
                ++rows;
        if (rows != j.count - 1)
            return;  // appended before the interruption
        t.append({{u"competitie"_s, j.league}, {u"team"_s, j.name}, {u"wedstrijd"_s, 0}, {u"winst"_s, 0},
                  {u"gelijk"_s, 0}, {u"verlies"_s, 0}, {u"punten"_s, 0}, {u"voor"_s, 0}, {u"tegen"_s, 0}});
        return;
    }
    // A repeated run finds no live row of that name any more and changes nothing.
    const QString name = trimTrailingBlanks(j.name);
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        if (!r.isDeleted() && r.num(fLeague) == double(j.league) && r.str(fTeam) == name)
            t.deleteRecord(rec);
    }
}

void changeSettingsRow(dbf::Table& init, int rec, const Journal& j)
{
    // Sets the final number instead of shifting the present one, so a second run has no effect.
    if (j.mijnteam >= 0 && rec >= 1 && init.row(rec).integer(u"mijnteam"_s) != j.mijnteam)
        init.setValues(rec, {{init.fieldIndex(u"mijnteam"_s), j.mijnteam}});
}

// The stages after the team table took its new form, on tables opened by path.
void finishOnFiles(Database& db, Journal& j)
{
    // A journal still at Commit gets here only when the new team table is in place, so the work
    // starts at the first match table.
    const int startStage = std::max<int>(j.stage, Details);
    for (int stage = Details; stage <= Media; ++stage) {
        if (stage < startStage)
            continue;
        const QString path = tablestore::findFile(db.dbpad, matchTable(stage).fileName());
        if (path.isEmpty())
            continue;
        auto t = dbf::Table::open(path, dbf::OpenMode::Exclusive);
        // Only the interrupted table resumes at its noted record; later tables start from the
        // beginning. A table that is absent is passed over.
        renumberRows(*t, allRecords(*t), j, stage, stage == j.stage ? j.rec : 0);
        // Moves the journal on once the table is finished; after Media the next number is Manual.
        j.progress(stage + 1, 0, {});
    }
    if (startStage <= Manual) {
        const QString path = tablestore::findFile(db.dbpad, tabledefs::handmatig().fileName());
        if (!path.isEmpty()) {
            auto t = dbf::Table::open(path, dbf::OpenMode::Exclusive);
            changeManualTable(*t, j);
        }
        j.progress(Settings, 0, {});
    }
    const QString path = tablestore::findFile(db.dbpad, tabledefs::initfile().fileName());
    if (!path.isEmpty()) {
        auto init = dbf::Table::open(path, dbf::OpenMode::Exclusive);
        const int f = init->fieldIndex(u"competitie"_s);
        // Only the first live settings row of the league is changed.
        for (int rec = 1; rec <= init->recCount(); ++rec)
            if (!init->row(rec).isDeleted() && init->row(rec).num(f) == double(j.league)) {
                changeSettingsRow(*init, rec, j);
                break;
            }
    }
}

// The same stages in the running program, on the shared tables. Only the league's rows are
// visited, found beforehand through the match-key order and then taken in record order.
void finishLive(Database& db, Journal& j)
{
    for (int stage = Details; stage <= Media; ++stage) {
        const tabledefs::TableDef& def = matchTable(stage);
        if (!db.isOpen(def.openName))
            continue;
        dbf::Table& shared = db.table(def.openName);
        renumberRows(shared, leagueRecords(shared, def.order, j.league), j, stage, 0);
        j.progress(stage + 1, 0, {});
    }
    if (db.isOpen(tabledefs::handmatig().openName))
        changeManualTable(db.table(tabledefs::handmatig().openName), j);
    j.progress(Settings, 0, {});
    if (db.goLeagueRow(j.league))
        changeSettingsRow(db.initfile(), db.initfile().recNo(), j);
}

QString error(Database& db)
{
    return translate(db, u"Error"_s);
}

void stop(Database& db, const QString& key)
{
    db.prompter->message(translate(db, key), error(db), Prompter::Icon::Stop);
}

void reportFailure(Database& db, const QString& detail)
{
    db.prompter->message(translate(db, u"The teams of the league could not be changed."_s) + u'\n' + detail,
                         error(db), Prompter::Icon::Stop);
}

// The league's team table: the journal written, the new table written beside the table, then
// renamed into place. Returns false (nothing changed, the copy removed) when it could not be done.
struct NewTeam {
    QString name;
    QString shortName;
    int slot = 0;
};

// Order matters here: journal at Commit, then the copy, then the rename, then the journal at
// Details. As long as the journal says Commit, the record count of the table shows whether the
// rename took place. The shared table is closed beforehand, since the file is opened exclusively
// and then replaced, and is opened again on both ways out.
bool replaceTeamTable(Database& db, Journal& j, int oldCount, const NewTeam& team, QString* detail)
{
    const QString table = tablestore::tableFile(db, QString::number(j.league));
    const QString copy = copyPath(table);
    db.closeTable(tabledefs::kLeagueOpenName);
    try {
        auto old = dbf::Table::open(table, dbf::OpenMode::Exclusive);
        // Record number and team number are the same thing in this table, so a differing count
        // would mix up the renumbering.
        if (old->recCount() != oldCount)
            throw dbf::Error(table, u"The team table does not hold the league's teams."_s);
        dbf::Schema schema = old->fields();
        const int n = j.count;
        if (j.kind == Kind::Insert) {
            schema += opponentFields(n);
        } else {
            // The fields of the highest opponent go, not those of team k, because the results
            // behind k move down. Deleting team 4 of 10 drops T19, T20, T69, T70 and their
            // half-time twins, while T7 receives what T9 held.
            const dbf::Schema gone = opponentFields(oldCount);
            schema.erase(std::remove_if(schema.begin(), schema.end(),
                                        [&](const dbf::FieldDef& f) {
                                            return std::any_of(gone.begin(), gone.end(), [&](const dbf::FieldDef& g) {
                                                return g.name.compare(f.name, Qt::CaseInsensitive) == 0;
                                            });
                                        }),
                         schema.end());
        }
        // The journal comes first, so that a copy left by an interruption is removed.
        if (!j.write())
            throw dbf::Error(j.path, u"The journal cannot be written."_s);
        QFile::remove(copy);
        {
            // The inner block closes the new table before the rename.
            auto t = dbf::Table::create(copy, schema, dbf::OpenMode::Exclusive);
            for (int i = 1; i <= n; ++i) {
                const int from = sourceTeam(j.kind, j.k, i);
                QList<QPair<int, QVariant>> values;
                for (int fi = 0; fi < schema.size(); ++fi) {
                    const QString name = schema[fi].name;
                    if (const auto rf = resultFieldOf(name)) {
                        // Both the row and the opponent in the field name are translated. After an
                        // insertion at 3, field T7 of new team 5 comes from T5 of old team 4. The
                        // new team's row, its column and the columns beyond the team count stay
                        // blank.
                        const int opp = sourceTeam(j.kind, j.k, rf->opponent);
                        if (from == 0 || opp == 0 || rf->opponent > n)
                            continue;
                        ResultField src = *rf;
                        src.opponent = opp;
                        const int of = old->fieldIndex(nameOf(src));
                        if (of >= 0)
                            values.append({fi, old->row(from).value(of)});
                    } else if (from != 0) {
                        // Fields that are not results keep their name and only change rows.
                        const int of = old->fieldIndex(name);
                        if (of >= 0)
                            values.append({fi, old->row(from).value(of)});
                    }
                }
                if (from == 0) {
                    values.append({t->fieldIndex(u"Team"_s), team.name});
                    values.append({t->fieldIndex(u"Sortteam"_s), team.shortName});
                    values.append({t->fieldIndex(u"mindering"_s), 0});
                    values.append({t->fieldIndex(u"schemanr"_s), team.slot});
                    values.append({t->fieldIndex(u"myteam"_s), 0});
                }
                // A field that the league's table lacks has index -1 and is left out.
                values.erase(std::remove_if(values.begin(), values.end(), [](const auto& v) { return v.first < 0; }),
                             values.end());
                // A record is appended even when there is nothing to fill in, so that record i
                // remains team i.
                const int rec = t->appendBlank();
                if (!values.isEmpty())
                    t->setValues(rec, values);
            }
        }
        // The old table must be closed too, as its file is about to be replaced.
        old.reset();
        QString error;
        if (!replaceFile(copy, table, &error))
            throw dbf::Error(table, error);
    } catch (const dbf::Error& e) {
        // The rename is the last step that can throw here, so the old table still stands. The
        // journal goes along with the copy, leaving nothing for the next start to complete.
        QFile::remove(copy);
        j.remove();
        *detail = e.message() + u'\n' + QDir::toNativeSeparators(e.file());
        db.openTable(tabledefs::kLeagueOpenName, table, tabledefs::kSlotLeague);
        return false;
    }
    // From here on the change can only be completed, not taken back.
    j.progress(Details, 0, {});
    db.openTable(tabledefs::kLeagueOpenName, table, tabledefs::kSlotLeague);
    db.nAantalTeams = j.count;
    return true;
}

// The files that the change writes: a file that cannot be written refuses it before anything
// is changed.
bool filesWritable(Database& db, int league, QString* detail)
{
    QStringList files{tablestore::tableFile(db, QString::number(league))};
    for (const auto* def : {&tabledefs::details(), &tabledefs::dreg(), &tabledefs::detailsspe(), &tabledefs::media(),
                            &tabledefs::handmatig(), &tabledefs::initfile()})
        files.append(tablestore::tableFile(db, def->file));
    for (const QString& f : std::as_const(files)) {
        const QFileInfo fi(f);
        if (fi.exists() && !fi.isWritable()) {
            *detail = QDir::toNativeSeparators(f);
            return false;
        }
    }
    // The journal and the table copy are created in this folder, so writable files alone are not
    // enough. Files that do not exist are not held against the change.
    if (!QFileInfo(db.dbpad).isWritable()) {
        *detail = QDir::toNativeSeparators(db.dbpad);
        return false;
    }
    return true;
}

// Fills the part common to both kinds; the stage stays at Commit, and the callers add the name and
// the league's own team.
void newJournal(Journal& j, Database& db, Kind kind, int league, int k, int count)
{
    j.kind = kind;
    j.league = league;
    j.k = k;
    j.count = count;
    j.path = QDir(db.dbpad).filePath(journalFileName());
}

// Carries out a prepared change and reports failures itself. False does not mean that nothing
// changed: if finishLive fails, the team table already has its new form and the journal is kept on
// purpose, so that the remaining tables follow at the next start.
bool runChange(Database& db, Journal& j, int oldCount, const NewTeam& team)
{
    QString detail;
    if (!filesWritable(db, j.league, &detail) || !replaceTeamTable(db, j, oldCount, team, &detail)) {
        reportFailure(db, detail);
        return false;
    }
    try {
        finishLive(db, j);
    } catch (const std::exception& e) {
        const auto* de = dynamic_cast<const dbf::Error*>(&e);
        reportFailure(db, (de ? de->message() + u'\n' + QDir::toNativeSeparators(de->file())
                              : QString::fromLocal8Bit(e.what()))
                              + u'\n' + translate(db, u"The change is completed at the next start."_s));
        return false;
    }
    // Removed last, when no step is left that would need repeating.
    j.remove();
    return true;
}

}  // namespace

QString journalFileName()
{
    return u"teamchange.jnl"_s;
}

// Old number to new number, 0 for the deleted team. With k = 3 an insertion turns 3 into 4; a
// deletion turns 4 into 3 and 3 into 0.
int shiftTeam(Kind kind, int k, int t)
{
    if (kind == Kind::Insert)
        return t >= k ? t + 1 : t;
    return t > k ? t - 1 : (t == k ? 0 : t);
}

// Returns the new key, {0, 0} for a row to delete, or nothing when the row stays as it is. A team2
// above 25 is the opponent plus 25 in the second part of the schedule. Inserting at 3 turns (5,
// 28) into (6, 29): opponent 3 becomes 4 and the 25 is added again. Rows with team2 equal to 0 are
// left alone.
std::optional<Key> shiftKey(Kind kind, int k, Key key)
{
    if (key.team2 == 0)
        return std::nullopt;
    const bool second = key.team2 > 25;
    const int opponent = second ? key.team2 - 25 : key.team2;
    if (kind == Kind::Delete && (key.team1 == k || opponent == k))
        return Key{0, 0};
    const int t1 = shiftTeam(kind, k, key.team1);
    const int o = shiftTeam(kind, k, opponent);
    const Key to{t1, second ? o + 25 : o};
    if (to == key)
        return std::nullopt;
    return to;
}

// Empty input or a full league is ignored silently, while other refusals show a message.
// Everything that depends on the old numbering, such as slots, own team and manual rows, is
// gathered before runChange rewrites the tables.
Outcome addTeam(Database& db, const QString& nameText, const QString& shortText, int k)
{
    const int oldCount = db.nAantalTeams;
    if (oldCount >= kMaxTeams || nameText.trimmed().isEmpty() || shortText.trimmed().isEmpty())
        return Outcome::Ignored;
    const QString name = nameText.trimmed();
    if (name.contains(u'"')) {
        stop(db, u"You are not allowed to use double quotes (\")!"_s);
        return Outcome::Refused;
    }
    const QString shortName = shortText.trimmed();
    if (name.size() > 30 || shortName.size() > 3) {
        stop(db, u"The name is too long!"_s);
        return Outcome::Refused;
    }
    dbf::Table& sfile = db.sfile();
    const int fTeam = sfile.fieldIndex(u"Team"_s);
    const int fSlot = sfile.fieldIndex(u"schemanr"_s);
    QList<int> teamSlots;
    for (int rec = 1; rec <= sfile.recCount(); ++rec) {
        if (sfile.row(rec).str(fTeam) == name) {
            stop(db, u"This team already exists!"_s);
            return Outcome::Refused;
        }
        teamSlots.append(int(sfile.row(rec).num(fSlot)));
    }
    const int n = oldCount + 1;
    // One past the last team is allowed and puts the new team at the end.
    k = std::clamp(k, 1, n);
    const int league = db.currentLeagueId();

    // The league's settings: its own team, its schedule.
    int mijnteam = -1;
    bool scheduleOn = false;
    int schemanr = 0;
    if (db.goLeagueRow(league)) {
        const dbf::Table& init = db.initfile();
        const int mine = init.integer(u"mijnteam"_s);
        // The own team moves up when the new one is put at or before it; 0 stays 0, as k is at
        // least 1. Without a settings row the -1 remains and the field is not touched.
        mijnteam = mine >= k ? mine + 1 : mine;
        scheduleOn = init.integer(u"schema"_s) == 1;
        schemanr = init.integer(u"schemanr"_s);
    }
    NewTeam team{name, shortName.leftJustified(3, u' '), n};
    bool resetSchedule = false;
    if (scheduleOn) {
        teamSlots.append(n);
        const int s = scheduleslots::freeSlot(teamSlots, scheduleslots::slotRange(db, schemanr));
        // Without a free slot the team keeps n, and the schedule is started anew once the change
        // has succeeded.
        if (s != 0)
            team.slot = s;
        else
            resetSchedule = true;
    }

    Journal j;
    newJournal(j, db, Kind::Insert, league, k, n);
    j.mijnteam = mijnteam;
    j.name = name;
    const QString manual = tabledefs::handmatig().openName;
    // The new team gets a manual row only when the league has exactly one for each present team.
    // changeManualTable depends on this count to recognise a row that it has already appended.
    if (db.isOpen(manual))
        j.appendManual = db.table(manual).countIf([&](const dbf::Row& r) {
            return r.integer(u"competitie"_s) == league;
        }) == oldCount;
    if (!runChange(db, j, oldCount, team))
        return Outcome::Failed;

    if (scheduleOn) {
        if (!resetSchedule) {
            db.prompter->message(translate(db, u"Team added at position"_s) + u' ' + QString::number(team.slot) + u' '
                                     + translate(db, u"of the matchschedule."_s),
                                 {}, Prompter::Icon::Information);
        } else {
            schemastart(db);
            db.prompter->message(translate(db, u"Matchschedule has been reset."_s), {}, Prompter::Icon::Information);
        }
    }
    return Outcome::Done;
}

Outcome deleteTeam(Database& db, int k)
{
    const int n = db.nAantalTeams;
    // At least two teams must remain, so a league of two is left as it is.
    if (n < 3 || k < 1 || k > n)
        return Outcome::Ignored;
    const QString q = translate(db, u"All data of this team will be deleted from the league!"_s) + u'\n'
        + translate(db, u"Continue?"_s);
    if (!db.prompter->question(q, translate(db, u"Delete team"_s), Prompter::Icon::Exclamation, false))
        return Outcome::Refused;
    const int league = db.currentLeagueId();
    Journal j;
    newJournal(j, db, Kind::Delete, league, k, n - 1);
    // Read before the change, since afterwards record k is another team.
    j.name = db.sfile().row(k).str(u"Team"_s);
    if (db.goLeagueRow(league)) {
        const int mine = db.initfile().integer(u"mijnteam"_s);
        // With k = 4, own team 4 becomes 0, 6 becomes 5 and 2 stays 2.
        j.mijnteam = mine == k ? 0 : (mine > k ? mine - 1 : mine);
    }
    if (!runChange(db, j, n, {}))
        return Outcome::Failed;

    // The deleted team's match rows are marked deleted, so no read sees them; the start-up
    // compacts every match table (rewriting details here would take longer than the change).
    return Outcome::Done;
}

// Completes or discards a change that was cut short. It opens the tables exclusively by path, so
// they must not be in use elsewhere when it runs.
void finishInterrupted(Database& db)
{
    const QString path = QDir(db.dbpad).filePath(journalFileName());
    QFile::remove(path + u".tmp"_s);
    if (!QFileInfo::exists(path))
        return;
    Journal j;
    if (!Journal::read(path, j)) {
        // Only a whole journal takes its name, so the change it named never began.
        QFile::remove(path);
        return;
    }
    const QString table = tablestore::findFile(db.dbpad, QString::number(j.league) + u".dbf"_s);
    try {
        // The old table has one record more or fewer than j.count, so the count shows whether the
        // rename happened. If it did not, the copy and the journal are removed and the league
        // stays as it was.
        if (j.stage == Commit) {
            bool committed = false;
            if (!table.isEmpty()) {
                auto t = dbf::Table::open(table, dbf::OpenMode::Exclusive);
                committed = t->recCount() == j.count;
            }
            if (!table.isEmpty())
                QFile::remove(copyPath(table));
            if (!committed) {
                QFile::remove(path);
                return;
            }
        }
        if (!j.openForProgress())
            throw dbf::Error(path, u"The journal cannot be written."_s);
        finishOnFiles(db, j);
        j.remove();
    } catch (const dbf::Error& e) {
        // The journal is kept after an error, so the next start tries again from the last noted
        // record.
        if (db.prompter)
            reportFailure(db, e.message() + u'\n' + QDir::toNativeSeparators(e.file()) + u'\n'
                                  + translate(db, u"The change is completed at the next start."_s));
    }
}

}  // namespace teamchange
