/*
 * Brings the data of another data folder into the program's own: run copies the `.ini` files,
 * merges the shared tables and then copies leagues, while count makes the matching tally without
 * changing a table. Old rows reach new tables through FieldMap, which pairs fields by name and
 * converts values by field type, so the two folders' tables may differ in structure. Errors are
 * caught per file, table or league and handed to report, so that the remaining steps still run.
 * The last step of run sets `idnr`, and for that it depends on a value read before the tables are
 * merged.
 */
#include "takeover.h"

#include "base/errorhandler.h"
#include "data/ftpaccount.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using dbf::FieldDef;
using dbf::FieldType;

namespace takeover {

namespace {

// The field that ties a row to its league by id; in `initfile` the value 0 marks the program-wide
// row instead.
const QString kId = QStringLiteral("competitie");

// Reports a failure through the error handler; the take-over goes on.
void report(Database& db, const QString& what)
{
    // The exception is taken from std::current_exception(), so a call belongs inside a catch
    // block; elsewhere there is no exception to pass on.
    fout(db, std::current_exception(), ErrorContext{what, QStringLiteral("conversie"), 0});
}

// Yields one comparable spelling of a folder: slashes unified, made absolute, `.` and `..`
// resolved as text, lower case. Symbolic links are not followed; isOwnFolder compares canonical
// paths for that.
QString normal(const QString& path)
{
    QString p = QDir::cleanPath(QFileInfo(localFolder(path)).absoluteFilePath());
    return p.toLower();
}

// A Double counts as a number only at width 8; at another width it is handled like a memo, so
// FieldMap leaves it out unless it is asked for by name.
bool isMemo(const FieldDef& f)
{
    return f.type == FieldType::Memo || f.type == FieldType::General ||
           (f.type == FieldType::Double && f.width != 8);
}

// A value of an old row in the form a field of the new table takes.
QVariant convert(const dbf::Row& r, int field, const FieldDef& from, const FieldDef& to)
{
    // The target's type picks the branch; the source's type matters only where the value has to be
    // read in another way.
    switch (to.type) {
    case FieldType::Character:
    case FieldType::Memo:
        return r.str(field);
    case FieldType::Date:
        if (from.type == FieldType::Date)
            return r.date(field);
        if (from.type == FieldType::DateTime)
            return r.value(field).toDateTime().date();
        // No date is drawn from another source type, so the field becomes blank.
        return QDate();
    case FieldType::Logical:
        return r.num(field) != 0.0;
    default:
        if (from.type == FieldType::Character)
            return QString(r.str(field)).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        if (from.type == FieldType::Date || isMemo(from))
            return 0;
        return r.num(field);
    }
}

// Which old field feeds which field of the new table: every field both have, memo and linked
// objects left out unless named in `memos`.
struct FieldMap {
    // Both definitions are copied in, so convert can pick its branch without going back to the
    // tables' schemas.
    struct Pair {
        int from;
        FieldDef fromDef;
        int to;
        FieldDef toDef;
    };
    std::vector<Pair> pairs;

    // Walks the old fields and looks each up by name in the new table, so field order and count
    // may differ. A field without a counterpart is dropped.
    FieldMap(const dbf::Table& source, const dbf::Table& target, const QStringList& memos = {})
    {
        const dbf::Schema& s = source.fields();
        for (int i = 0; i < s.size(); ++i) {
            const int j = target.fieldIndex(s[i].name);
            if (j < 0)
                continue;
            const FieldDef& t = target.fields()[j];
            // A memo passes only if it is named in `memos` and is a memo on both sides. With
            // {"tekst"}, as for `details`, `tekst` is copied and another memo field is skipped.
            if ((isMemo(s[i]) || isMemo(t)) &&
                !(memos.contains(s[i].name, Qt::CaseInsensitive) && isMemo(s[i]) && isMemo(t)))
                continue;
            pairs.push_back({i, s[i], j, t});
        }
        // Has to follow the loop: it treats a target field that is not yet in `pairs` as unmapped.
        zeroTheRest(target);
    }
    // For updating an existing row. Fields without a pair are not in the list, so an update does
    // not hand them a zero as forAppend does.
    QList<QPair<int, QVariant>> byIndex(const dbf::Row& r) const
    {
        QList<QPair<int, QVariant>> v;
        for (const Pair& p : pairs)
            v.append({p.to, convert(r, p.from, p.fromDef, p.toDef)});
        return v;
    }
    // The values of a new row: the old row's, and zero in the number fields only the new table
    // has (texts and dates are blank already).
    QList<QPair<QString, QVariant>> forAppend(const dbf::Row& r) const
    {
        QList<QPair<QString, QVariant>> v;
        for (const Pair& p : pairs)
            v.append({p.toDef.name, convert(r, p.from, p.fromDef, p.toDef)});
        for (const QString& name : zeros)
            v.append({name, 0});
        return v;
    }

private:
    // Names of the Numeric, Float and Integer fields of the target that no old field feeds.
    QStringList zeros;

public:
    void zeroTheRest(const dbf::Table& target)
    {
        for (int j = 0; j < target.fields().size(); ++j) {
            const FieldDef& f = target.fields()[j];
            const bool mapped = std::any_of(pairs.begin(), pairs.end(), [j](const Pair& p) { return p.to == j; });
            if (!mapped && (f.type == FieldType::Numeric || f.type == FieldType::Float || f.type == FieldType::Integer))
                zeros << f.name;
        }
    }
};

// Records that are not marked deleted, in record order, whatever filter is set.
std::vector<int> liveRows(const dbf::Table& t)
{
    // Record numbers start at 1. The list is a snapshot, so rows appended later are not visited by
    // a loop over it.
    std::vector<int> recs;
    for (int rec = 1; rec <= t.recCount(); ++rec)
        if (!t.row(rec).isDeleted())
            recs.push_back(rec);
    return recs;
}

// A null result means that the folder has no such table, which callers treat as nothing to do
// rather than as an error.
std::unique_ptr<dbf::Table> openOld(const QString& src, const QString& file)
{
    const QString path = tablestore::findFile(src, file + QStringLiteral(".dbf"));
    if (path.isEmpty())
        return nullptr;
    return dbf::Table::open(path, dbf::OpenMode::Shared);
}

// The program-wide row of an old `initfile` (which has no index of ours), 0 when there is none.
// This folder's own row is db.programRecNo().
int oldProgramRow(const dbf::Table& t)
{
    for (int rec : liveRows(t))
        if (t.row(rec).integer(kId) == 0)
            return rec;
    return 0;
}

// --- The merge of one shared table --------------------------------------------------------------

using KeyOf = std::function<QString(const dbf::Row&)>;

KeyOf lowerKey(const char* field)
{
    const QString f = QString::fromLatin1(field);
    return [f](const dbf::Row& r) { return r.str(f).toLower(); };
}

KeyOf exactKey(const char* field)
{
    const QString f = QString::fromLatin1(field);
    return [f](const dbf::Row& r) { return r.str(f); };
}

// Two rows are the same entry when these keys are equal. Names of players, referees and clubs are
// compared without regard to case; the other tables need an exact match. `initfile` has no key
// here, because mergeGlobalRow picks its program-wide row by id.
KeyOf keyFor(const QString& table)
{
    if (table == QLatin1String("spelers"))
        return [](const dbf::Row& r) {
            // The separator keeps the two parts apart: club "ab" with name "c" and club "a" with
            // name "bc" would otherwise both give "abc".
            return r.str(QStringLiteral("club")).toLower() + QChar(0x1F) + r.str(QStringLiteral("naam")).toLower();
        };
    if (table == QLatin1String("arbiters") || table == QLatin1String("clubs"))
        return lowerKey("naam");
    if (table == QLatin1String("landen"))
        return exactKey("land");
    if (table == QLatin1String("posities"))
        return exactKey("positie");
    if (table == QLatin1String("bijzonder"))
        return exactKey("heden");
    return exactKey("naam1");  // aliassen
}

// Updates rows whose key is known and appends the rest; rows that only the new table has stay as
// they are. If the target has key a in record 1 and the old rows are a, b, b, the first updates
// record 1, the second is appended, say as record 2, and the third updates record 2, since an
// appended key goes into the index at once.
void mergeRows(const dbf::Table& old, dbf::Table& target, const KeyOf& key)
{
    const FieldMap map(old, target);
    QHash<QString, int> index;  // key -> the first live record of the new table with that key
    for (int rec : liveRows(target)) {
        const QString k = key(target.row(rec));
        if (!index.contains(k))
            index.insert(k, rec);
    }
    for (int rec : liveRows(old)) {
        const dbf::Row r = old.row(rec);
        const QString k = key(r);
        if (const auto it = index.constFind(k); it != index.constEnd())
            target.setValues(*it, map.byIndex(r));
        else
            index.insert(k, target.append(map.forAppend(r)));
    }
}

// The old program-wide row over the new one. The FTP password is never left readable: a
// readable old password goes into the protected store.
void mergeGlobalRow(Database& db, const dbf::Table& old)
{
    dbf::Table& target = db.initfile();
    const int from = oldProgramRow(old);
    const int to = db.programRecNo();
    if (from == 0 || to == 0)
        return;
    const QString pass = QStringLiteral("ftppass");
    // Read before the merge, because the next statement can copy the old `ftppass` over it along
    // with the other shared fields.
    const QString previous = target.row(to).str(pass);
    target.setValues(to, FieldMap(old, target).byIndex(old.row(from)));
    if (old.fieldIndex(pass) < 0 || target.fieldIndex(pass) < 0)
        return;
    const QString oldPassword = old.row(from).str(pass).trimmed();
    // The marker from the old row has by now been copied into the new one, so the value saved in
    // `previous` is put back.
    if (oldPassword == ftpPassMarker()) {
        // Protected in another data folder's store: it cannot be read from here.
        target.setValues(to, {{target.fieldIndex(pass), previous}});
        return;
    }
    storeFtpPassword(db, oldPassword);
}

// --- Leagues -----------------------------------------------------------------------------

// The team table of an older structure in the form this program writes: T1 .. T(2n) text
// fields of width 3, their second-part and half-time twins, schemanr, myteam and aanvang.
dbf::Schema upgradedSchema(const dbf::Schema& old, int n)
{
    // n is the number of teams. Each loop pass handles one result column and its three twins, two
    // of them at number j + 50. With n = 18, j runs from 1 to 36 and those twins from 51 to 86.
    dbf::Schema s = old;
    // Gives the field's position or -1. Position 0 is a valid hit, so the checks below compare
    // with 0 instead of testing for non-zero.
    auto has = [&](const QString& name) {
        for (int i = 0; i < s.size(); ++i)
            if (s[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    auto addText = [&](const QString& name) {
        if (has(name) < 0)
            s.append(FieldDef::C(name, 3));
    };
    for (int j = 1; j <= 2 * n; ++j) {
        const QString t = tabledefs::resultField(j);
        // An existing column keeps its position and name but becomes text of width 3, even if it
        // was numeric before; convert then fills it through str().
        if (const int i = has(t); i >= 0)
            s[i] = FieldDef::C(s[i].name, 3);
        else
            s.append(FieldDef::C(t, 3));
        addText(tabledefs::resultField(j + 50));
        addText(tabledefs::resultField(j, true));
        addText(tabledefs::resultField(j + 50, true));
    }
    if (has(QStringLiteral("schemanr")) < 0)
        s.append(FieldDef::N(QStringLiteral("schemanr"), 2));
    if (has(QStringLiteral("myteam")) < 0)
        s.append(FieldDef::N(QStringLiteral("myteam"), 1));
    if (has(QStringLiteral("aanvang")) < 0)
        s.append(FieldDef::C(QStringLiteral("aanvang"), 4));
    return s;
}

// Writes the upgraded copy of an old team table into the data folder in one piece.
void copyTeamTable(const QString& oldPath, const QString& newPath)
{
    auto old = dbf::Table::open(oldPath, dbf::OpenMode::Shared);
    // Each live row is one team, so their number sets how many result columns the new structure
    // gets. Rows marked deleted are neither counted nor copied.
    const std::vector<int> recs = liveRows(*old);
    // The rows are gathered in a temporary table; the file under the new name is written only by
    // copyTo, after every row has been converted.
    auto copy = dbf::Table::createTemporary(upgradedSchema(old->fields(), int(recs.size())));
    // Naming every field lifts FieldMap's memo rule for fields that are memos on both sides.
    const FieldMap map(*old, *copy, [&] {
        QStringList memos;
        for (const FieldDef& f : old->fields())
            memos << f.name;  // a team table keeps whatever it holds
        return memos;
    }());
    for (int rec : recs)
        copy->append(map.forAppend(old->row(rec)));
    copy->copyTo(newPath);
}

// The rows of one league in an old table, grouped once per table.
struct OldTable {
    std::unique_ptr<dbf::Table> table;
    // Record numbers by league id, in record order, so that a table is scanned once and not again
    // for each league.
    QHash<int, std::vector<int>> rowsOf;
    // Also set when the folder lacks the table, so that oldTable does not look for it again.
    bool failed = false;
};

// Adds the league to the active or the archive list. If that list is the one open in the league
// list slot, which bArchief tells, the row goes through the open table; otherwise the file is
// opened, or created when absent, and the unique_ptr lets go of it on return.
void appendToList(Database& db, bool archived, const QString& name, int id)
{
    const tabledefs::TableDef& def = archived ? tabledefs::archief() : tabledefs::competities();
    const tabledefs::Values row{{u"cNaam"_s, name}, {u"nId"_s, id}};
    if (db.isOpen(tabledefs::kLeagueListOpenName) && db.bArchief == archived) {
        db.competities().append(row);
        return;
    }
    const QString path = tablestore::tableFile(db, def.file);
    auto list = QFileInfo::exists(path) ? dbf::Table::open(path) : dbf::Table::create(path, def.fields);
    list->append(row);
}

// Gives 0 for a list without live rows, which leaves the running maximum in run unchanged.
int highestId(const dbf::Table& list)
{
    int high = 0;
    for (int rec : liveRows(list))
        high = std::max(high, list.row(rec).integer(QStringLiteral("nId")));
    return high;
}

}  // namespace

// keyFor has to know each name here except `initfile`: a name it does not know is merged on
// `naam1`, as `aliassen` is.
const QStringList& mergedTables()
{
    static const QStringList names = {u"arbiters"_s, u"initfile"_s, u"spelers"_s, u"clubs"_s,
                                      u"landen"_s,   u"posities"_s, u"bijzonder"_s, u"aliassen"_s};
    return names;
}

QString localFolder(const QString& folder)
{
    return QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The directory is listed and compared rather than probed by name, so `DATADIR` is found on a
// case-sensitive file system too. A folder that does not exist lists no subfolders and comes back
// as its own path.
QString sourceFolder(const QString& folder)
{
    const QDir dir(localFolder(folder));
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& s : subs)
        if (s.compare(QLatin1String("datadir"), Qt::CaseInsensitive) == 0)
            return dir.filePath(s);
    return dir.path();
}

// The first pass compares paths as text; the second compares canonical paths, so that a symbolic
// link to one of the program's folders is recognised as well.
bool isOwnFolder(const Database& db, const QString& folder)
{
    const QString f = normal(folder);
    for (const QString& own : {QDir::currentPath(), db.startDir, db.dbpad})
        if (!own.isEmpty() && normal(own) == f)
            return true;
    const QString canonical = QFileInfo(localFolder(folder)).canonicalFilePath().toLower();
    // canonicalFilePath() is empty for a path that does not exist. Without this test such a folder
    // would match an own folder that does not exist either.
    if (!canonical.isEmpty())
        for (const QString& own : {QDir::currentPath(), db.startDir, db.dbpad})
            if (!own.isEmpty() && QFileInfo(own).canonicalFilePath().toLower() == canonical)
                return true;
    return false;
}

bool count(Database& db, const QString& folder, Counts& counts)
{
    if (isOwnFolder(db, folder))
        return false;
    const QString src = sourceFolder(folder);
    const QDir dir(src);
    counts.settingsFound = 0;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files))
        counts.settingsFound += fi.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
    counts.tablesFound = 0;
    for (const QString& t : mergedTables())
        counts.tablesFound += !tablestore::findFile(src, t + QStringLiteral(".dbf")).isEmpty();
    counts.leaguesFound = 0;
    for (const QString& listName : {QStringLiteral("competities"), QStringLiteral("archief")}) {
        try {
            auto list = openOld(src, listName);
            if (!list)
                continue;
            for (int rec : liveRows(*list)) {
                const int id = list->row(rec).integer(QStringLiteral("nId"));
                // A listed league counts only if its team table `<id>.dbf` is there too. run also
                // refuses ids in use here, so it can take over fewer than this number.
                counts.leaguesFound += !tablestore::findFile(src, QString::number(id) + QStringLiteral(".dbf")).isEmpty();
            }
        } catch (...) {
            report(db, listName);
        }
    }
    return true;
}

bool anythingFound(const Counts& c)
{
    return c.settingsFound > 0 || c.leaguesFound > 0 || c.tablesFound > 0;
}

void run(Database& db, const QString& folder, const Kinds& kinds, Counts& counts, const std::function<void()>& changed)
{
    auto tick = [&] {
        if (changed)
            changed();
    };
    const QString src = sourceFolder(folder);

    // What the ids given out so far reach, before anything is taken over.
    int highest = 0;
    // Step 2 can copy the old `idnr` over this one. If this folder stood at 40 and the old one at
    // 12, the row holds 12 after the merge, and the 40 saved here lets the last step put it right.
    if (const int g = db.programRecNo())
        highest = db.initfile().row(g).integer(QStringLiteral("idnr"));

    // 1. The settings files, copied over files of the same name.
    if (kinds.settings) {
        counts.settingsDone = 0;
        for (const QFileInfo& fi : QDir(src).entryInfoList(QDir::Files, QDir::Name)) {
            if (fi.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) != 0)
                continue;
            try {
                QFile in(fi.filePath());
                // QSaveFile writes to a temporary file and replaces the target only in commit(),
                // so a failed write leaves an existing file of that name as it was.
                QSaveFile out(QDir(db.dbpad).filePath(fi.fileName()));
                if (!in.open(QIODevice::ReadOnly))
                    throw ProgramError(errornumber::Other, QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(fi.filePath())));
                const QByteArray bytes = in.readAll();
                if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
                    throw ProgramError(errornumber::Other, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(out.fileName())));
                ++counts.settingsDone;
            } catch (...) {
                report(db, fi.fileName());
            }
            // Reached after a failure too, so the display is refreshed for each `.ini` file.
            tick();
        }
    }

    // 2. The eight shared tables, merged by their keys.
    if (kinds.tables) {
        counts.tablesDone = 0;
        for (const QString& name : mergedTables()) {
            try {
                auto old = openOld(src, name);
                // A table that the folder lacks is passed over without an error and is not
                // counted.
                if (!old)
                    continue;
                // Only the program-wide row is taken here; the league rows of `initfile` come with
                // their leagues in step 3.
                if (name == QLatin1String("initfile")) {
                    mergeGlobalRow(db, *old);
                } else {
                    dbf::Table& target = db.table(name);
                    mergeRows(*old, target, keyFor(name));
                    if (name == QLatin1String("spelers"))
                        target.setOrder(QStringLiteral("spelidx"));
                }
                ++counts.tablesDone;
            } catch (...) {
                report(db, name);
            }
            tick();
        }
    }

    // 3. The leagues of the old active list, then those of the old archive.
    if (kinds.leagues) {
        counts.leaguesDone = 0;
        counts.leaguesErrors = 0;
        struct Source {
            QString file;     // the old table
            QString target;   // the new one, by its open name
            QStringList memos;
        };
        // One entry per table that holds rows of a league. File and open name differ in one case:
        // rows of `detailsreg` go into the table open as `dreg`.
        const Source sources[] = {
            {u"details"_s, u"details"_s, {u"tekst"_s}}, {u"detailsreg"_s, u"dreg"_s, {}}, {u"initfile"_s, u"initfile"_s, {}},
            {u"detailsspe"_s, u"detailsspe"_s, {}},  {u"media"_s, u"media"_s, {}},     {u"handmatig"_s, u"handmatig"_s, {}},
            {u"extra"_s, u"extra"_s, {}},
        };
        // Adding to a std::map does not move its other entries, so the references that oldTable
        // returns stay valid.
        std::map<QString, OldTable> olds;
        auto oldTable = [&](const QString& file) -> OldTable& {
            OldTable& o = olds[file];
            // Opens and groups a table at its first use; later leagues reuse the result, and an
            // error is reported once instead of once per league.
            if (!o.table && !o.failed) {
                try {
                    o.table = openOld(src, file);
                    if (o.table)
                        for (int rec : liveRows(*o.table))
                            o.rowsOf[o.table->row(rec).integer(kId)].push_back(rec);
                    else
                        o.failed = true;
                } catch (...) {
                    o.failed = true;
                    report(db, file);
                }
            }
            return o;
        };

        for (const bool archived : {false, true}) {
            const QString listName = archived ? QStringLiteral("archief") : QStringLiteral("competities");
            std::unique_ptr<dbf::Table> list;
            try {
                list = openOld(src, listName);
            } catch (...) {
                report(db, listName);
            }
            if (!list)
                continue;
            for (int rec : liveRows(*list)) {
                const QString name = list->row(rec).str(QStringLiteral("cNaam"));
                const int id = list->row(rec).integer(QStringLiteral("nId"));
                const QString oldTeams = tablestore::findFile(src, QString::number(id) + QStringLiteral(".dbf"));
                // Id 0 would turn the league's settings row into a second program-wide row.
                if (oldTeams.isEmpty() || id <= 0 || db.goLeagueRow(id) || tablestore::tableExists(db, QString::number(id))) {
                    // Covers an id listed twice as well: once the first league has been copied,
                    // its team table exists here and the second is counted as an error.
                    ++counts.leaguesErrors;
                    tick();
                    continue;
                }
                // The league's table first, then the rows that point at it, then its list row.
                try {
                    copyTeamTable(oldTeams, db.tablePath(QString::number(id)));
                } catch (...) {
                    // Only the team table has been attempted for this league so far, so giving up
                    // here leaves no detail rows and no list entry for it.
                    report(db, QString::number(id) + QStringLiteral(".dbf"));
                    ++counts.leaguesErrors;
                    tick();
                    continue;
                }
                for (const Source& s : sources) {
                    OldTable& o = oldTable(s.file);
                    if (!o.table || !o.rowsOf.contains(id))
                        continue;
                    // Caught per table, so a failure in `media`, for example, does not keep the
                    // league's rows in `handmatig` and `extra` from being copied.
                    try {
                        dbf::Table& target = db.table(s.target);
                        const FieldMap map(*o.table, target, s.memos);
                        for (int r : o.rowsOf.value(id)) {
                            const dbf::Row row = o.table->row(r);
                            if (s.file == QLatin1String("initfile") && row.integer(kId) == 0)
                                continue;
                            target.append(map.forAppend(row));
                        }
                    } catch (...) {
                        report(db, s.file);
                    }
                }
                try {
                    appendToList(db, archived, name, id);
                } catch (...) {
                    report(db, listName);
                }
                // Counts a league once its team table is copied, even if one of the steps after
                // that was reported.
                ++counts.leaguesDone;
                tick();
            }
        }
    }

    // No league id is given out twice: idnr reaches every id of both folders' lists and both
    // program-wide rows.
    if (kinds.leagues || kinds.tables) {
        try {
            // Old ids count even for leagues that were not taken over. With this folder at 40,
            // lists reaching 57 and an old `idnr` of 60, the result is 60.
            for (const QString& listName : {QStringLiteral("competities"), QStringLiteral("archief")}) {
                if (auto old = openOld(src, listName))
                    highest = std::max(highest, highestId(*old));
                // The list in the slot is read through the open table; the other is opened from
                // its file for this one look.
                if (db.isOpen(tabledefs::kLeagueListOpenName) && (listName == QLatin1String("archief")) == db.bArchief)
                    highest = std::max(highest, highestId(db.competities()));
                else if (tablestore::tableExists(db, listName))
                    highest = std::max(highest, highestId(*dbf::Table::open(tablestore::tableFile(db, listName))));
            }
            if (auto old = openOld(src, QStringLiteral("initfile")))
                if (const int g = oldProgramRow(*old))
                    highest = std::max(highest, old->row(g).integer(QStringLiteral("idnr")));
            dbf::Table& init = db.initfile();
            // The row is written only when its value differs from the maximum found.
            if (const int g = db.programRecNo(); g != 0 && init.row(g).integer(QStringLiteral("idnr")) != highest)
                init.setValues(g, {{init.fieldIndex(QStringLiteral("idnr")), highest}});
        } catch (...) {
            report(db, QStringLiteral("idnr"));
        }
    }
    closeLeagueTable(db);
}

void closeLeagueTable(Database& db)
{
    db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, tabledefs::dummy().file), tabledefs::kSlotLeague);
}

void restoreLists(Database& db)
{
    closeLeagueTable(db);
    // An active list that is already open stays open and is only moved to its first row. After a
    // reopening bArchief must become false, because appendToList and run read it to tell which
    // list the slot holds.
    if (db.bArchief || !db.isOpen(tabledefs::kLeagueListOpenName)) {
        db.openTable(tabledefs::kLeagueListOpenName, tablestore::tableFile(db, tabledefs::competities().file),
                     tabledefs::kSlotLeagueList);
        db.bArchief = false;
    }
    db.competities().goTop();
}

}  // namespace takeover
