/*
 * Keeps the extra matches of a league in step with the match data stored for them in other tables.
 * An extra match is a row of `extra` whose `teller` holds its number, and the key (league, number,
 * 0) ties it to its rows in `details` and the other match tables. `prepare` hands out missing
 * numbers and leaves `extra` filtered, ordered and on its first row, ready for display. `prepare`,
 * `add` and `numbersInUse` gather matches by record number, so they do not depend on that filter.
 */
#include "extramatches.h"

#include "base/datetext.h"
#include "base/scoretext.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "mainwindow/results/resultsmatrix.h"
#include "platform/dbf/dbf.h"

#include <QSet>

#include <algorithm>

namespace extra {

namespace {

const QString kExtra = QStringLiteral("extra");

dbf::Table& extraTable(Database& db)
{
    return db.table(kExtra);
}

// Every record of the league's extra matches, in record order, whatever filter is set.
std::vector<int> leagueRecords(const dbf::Table& t, int leagueId)
{
    std::vector<int> recs;
    for (int r = 1; r <= t.recCount(); ++r) {
        const dbf::Row row = t.row(r);
        if (!row.isDeleted() && row.integer(QStringLiteral("competitie")) == leagueId)
            recs.push_back(r);
    }
    return recs;
}

// Deletes every row of the match key (league, number, 0) in one match table.
void deleteMatchRows(Database& db, const QString& name, int leagueId, int number)
{
    if (!db.isOpen(name))
        return;
    dbf::Table& t = db.table(name);
    const int f1 = t.fieldIndex(QStringLiteral("team1"));
    const int f2 = t.fieldIndex(QStringLiteral("team2"));
    // Deleted rows keep their record number, so the loop can delete while it counts on, and
    // several rows with the same key are all caught.
    for (int r = 1; r <= t.recCount(); ++r) {
        const dbf::Row row = t.row(r);
        // The 0 in `team2` belongs to the key: for number 7 the row (league, 7, 0) goes, while
        // (league, 7, 3) stays.
        if (!row.isDeleted() && row.integer(QStringLiteral("competitie")) == leagueId
            && int(row.num(f1)) == number && int(row.num(f2)) == 0)
            t.deleteRecord(r);
    }
}

}  // namespace

// Tries 1, 2, 3 and so on, so gaps are filled first: {1, 2, 4} gives 3 and an empty list gives 1.
// Order and duplicates in `taken` make no difference.
int lowestFreeNumber(const QList<int>& taken)
{
    for (int n = 1; n <= maxNumber; ++n)
        if (!taken.contains(n))
            return n;
    return 0;
}

void restrict(Database& db, int leagueId)
{
    dbf::Table& t = extraTable(db);
    // The lambda copies `leagueId` because the table goes on using the filter after this function
    // has returned.
    t.setFilter([leagueId](const dbf::Row& r) {
        return r.integer(QStringLiteral("competitie")) == leagueId;
    });
    t.setOrder(QStringLiteral("extraidx"));
    // Which row comes first depends on both the filter and the order, so this step has to be last.
    t.goTop();
}

QList<int> numbersInUse(Database& db, int leagueId)
{
    const dbf::Table& t = extraTable(db);
    QList<int> numbers;
    for (int r : leagueRecords(t, leagueId)) {
        const int n = t.row(r).integer(QStringLiteral("teller"));
        if (n > 0)
            numbers.append(n);
    }
    return numbers;
}

// Goes over the same record numbers twice: first to count and to look for an overdue match, then
// to number. The count must be complete before numbering starts, because 100 matches of which 1 is
// unnumbered set `tooMany` and leave that one at 0.
Preparation prepare(Database& db, int leagueId, const QDate& today)
{
    Preparation p;
    dbf::Table& t = extraTable(db);
    dbf::Table& details = db.details();
    const std::vector<int> recs = leagueRecords(t, leagueId);
    p.total = int(recs.size());
    for (int r : recs) {
        const dbf::Row row = t.row(r);
        const int number = row.integer(QStringLiteral("teller"));
        if (number == 0) {
            // Without a number there is no match key to look up in `details`, so the match takes
            // no part in the overdue test.
            ++p.unnumbered;
            continue;
        }
        const QDate d = row.date(QStringLiteral("datum"));
        // One overdue match settles the flag; the remaining rows are then read for the count of
        // unnumbered matches alone. A match dated today can already be overdue.
        if (p.overdue || !d.isValid() || d > today)
            continue;
        // One filled score is enough to treat the match as played.
        if (!row.str(QStringLiteral("uitslag1")).trimmed().isEmpty()
            || !row.str(QStringLiteral("uitslag2")).trimmed().isEmpty())
            continue;
        // `str` reads the row that `seek` has just found, so the order of the two conditions
        // matters. A match without a `details` row does not set the flag.
        if (details.seek(QStringLiteral("detidx"), matrix::matchKey(leagueId, number, 0))
            && details.str(QStringLiteral("bijzonder")).trimmed().isEmpty())
            p.overdue = true;
    }
    p.tooMany = p.total > maxNumber;

    if (p.unnumbered > 0 && !p.tooMany) {
        // With at most 99 matches in total there is a free number for each unnumbered one, so
        // `lowestFreeNumber` cannot return 0 here. With 1 and 3 taken, two unnumbered matches get
        // 2 and 4.
        QList<int> taken = numbersInUse(db, leagueId);
        for (int r : recs) {
            if (t.row(r).integer(QStringLiteral("teller")) != 0)
                continue;
            const int number = lowestFreeNumber(taken);
            taken.append(number);
            // `replace`, `str` and `date` below work on the current row, unlike `row(r)`.
            t.go(r);
            t.replace(QStringLiteral("teller"), number);
            const QString text = t.str(QStringLiteral("vrijveld"));
            const QDate date = t.date(QStringLiteral("datum"));
            if (!details.seek(QStringLiteral("detidx"), matrix::matchKey(leagueId, number, 0)))
                details.append({{QStringLiteral("competitie"), leagueId},
                                {QStringLiteral("team1"), number},
                                {QStringLiteral("team2"), 0}});
            // Writes to the row that was found or just appended. A row already present under this
            // key has these values overwritten too.
            details.replace({{QStringLiteral("periode"), 0},
                             {QStringLiteral("speelronde"), 0},
                             {QStringLiteral("minder1"), 0},
                             {QStringLiteral("minder2"), 0},
                             {QStringLiteral("tekst"), text},
                             {QStringLiteral("datum"), date}});
        }
    }
    // Numbering has moved the pointer of `extra`, so the filter, order and first row are set up
    // afterwards.
    restrict(db, leagueId);
    return p;
}

int add(Database& db, int leagueId, const QString& home, const QString& away)
{
    // A number released by `remove` is given out again, which is why `remove` also clears the
    // match data: otherwise the new match would take over the old rows.
    const int number = lowestFreeNumber(numbersInUse(db, leagueId));
    if (number == 0)
        return 0;
    extraTable(db).append({{QStringLiteral("competitie"), leagueId},
                           {QStringLiteral("team1"), home},
                           {QStringLiteral("team2"), away},
                           {QStringLiteral("teller"), number}});
    return number;
}

void remove(Database& db, int recNo)
{
    dbf::Table& t = extraTable(db);
    // League and number are read before anything is deleted, since they form the key for the other
    // tables.
    const dbf::Row row = t.row(recNo);
    const int leagueId = row.integer(QStringLiteral("competitie"));
    const int number = row.integer(QStringLiteral("teller"));
    // A match without a number has no match data of its own: key (league, 0, 0) is nobody's.
    if (number > 0)
        for (const char* name : {"details", "dreg", "detailsspe", "media"})
            deleteMatchRows(db, QLatin1String(name), leagueId, number);
    t.deleteRecord(recNo);
}

void setResult(Database& db, int recNo, double home, double away, int uitslagen)
{
    extraTable(db).setValues(recNo, {{extraTable(db).fieldIndex(QStringLiteral("uitslag1")),
                                      scoretext::formatExtra(home, uitslagen)},
                                     {extraTable(db).fieldIndex(QStringLiteral("uitslag2")),
                                      scoretext::formatExtra(away, uitslagen)}});
}

// With both scores blank, `prepare` sees the match as unplayed again and may report it as overdue.
void clearResult(Database& db, int recNo)
{
    dbf::Table& t = extraTable(db);
    t.setValues(recNo, {{t.fieldIndex(QStringLiteral("uitslag1")), QString()},
                        {t.fieldIndex(QStringLiteral("uitslag2")), QString()}});
}

bool setKind(Database& db, int recNo, const QString& kind)
{
    dbf::Table& t = extraTable(db);
    if (recNo < 1 || recNo > t.recCount())
        return false;
    const QString text = kind.trimmed();
    const int field = t.fieldIndex(QStringLiteral("soort"));
    // An unchanged kind is not written, and the false result tells the caller that its list needs
    // no refresh.
    if (t.row(recNo).str(field) == text)
        return false;
    t.setValues(recNo, {{field, text}});
    return true;
}

// Moves `initfile` to the league's row and leaves it there, unlike `setLeagueNote`.
QString leagueNote(Database& db, int leagueId)
{
    return leagueId > 0 && db.goLeagueRow(leagueId) ? db.initfile().str(QStringLiteral("stylesheet")) : QString();
}

bool setLeagueNote(Database& db, int leagueId, const QString& text)
{
    dbf::Table& init = db.initfile();
    const int rec = init.recNo();
    const bool found = db.goLeagueRow(leagueId);
    if (found)
        init.replace(QStringLiteral("stylesheet"), text);
    // The pointer may have stood outside the records, for instance in an empty table, and then
    // there is no row to go back to.
    if (rec >= 1 && rec <= init.recCount())
        init.go(rec);
    return found;
}

QStringList leagueTeams(Database& db)
{
    QStringList names;
    if (!db.isOpen(QStringLiteral("sfile")))
        return names;
    const dbf::Table& s = db.sfile();
    const int f = s.fieldIndex(QStringLiteral("Team"));
    if (f < 0)
        return names;
    // Blank names are kept, so that entry r - 1 of the list belongs to record r.
    for (int r = 1; r <= s.recCount(); ++r)
        names << s.row(r).str(f).trimmed();
    return names;
}

QStringList allTeams(Database& db)
{
    QSet<QString> seen;
    QStringList names;
    auto addTable = [&](const dbf::Table& t) {
        const int f = t.fieldIndex(QStringLiteral("Team"));
        if (f < 0)
            return;
        for (int r = 1; r <= t.recCount(); ++r) {
            const QString name = t.row(r).str(f).trimmed();
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
        }
    };
    // The current league's table is open already; every other one is read from its file.
    const int leagueId = db.currentLeagueId();
    // With -1 the open table is not used, and the current league is read from its file like the
    // others.
    const int currentId =
        (leagueId != 0 && db.isOpen(QStringLiteral("sfile")) && db.sfile().hasField(QStringLiteral("Team"))) ? leagueId : -1;
    auto addList = [&](const dbf::Table& list) {
        list.scan([&](const dbf::Row& row) {
            const int id = row.integer(QStringLiteral("nId"));
            if (id == currentId) {
                addTable(db.sfile());
                return;
            }
            // A league whose table cannot be read offers no names (the database check reports it).
            std::unique_ptr<dbf::Table> t;
            try {
                t = dbf::Table::open(tablestore::tableFile(db, QString::number(id)));
            } catch (const dbf::Error&) {
                return;
            }
            addTable(*t);
        });
    };
    addList(db.competities());
    // `competities()` gives the list that is open now, so the other one depends on whether the
    // archive is in use.
    const QString other = db.bArchief ? QStringLiteral("competities") : QStringLiteral("archief");
    std::unique_ptr<dbf::Table> otherList;
    // If the other list cannot be opened, `otherList` stays null and the names gathered so far are
    // still returned.
    try {
        otherList = dbf::Table::open(tablestore::tableFile(db, other));
    } catch (const dbf::Error&) {
    }
    if (otherList)
        addList(*otherList);
    // Both the comparison in `seen` and this sort are case-sensitive, so "Home" and "home" are two
    // names and capitals come first.
    std::sort(names.begin(), names.end());
    return names;
}

QString describe(Database& db, int recNo, int datumvorm)
{
    const dbf::Row row = extraTable(db).row(recNo);
    QString text = datetext::longText(row.date(QStringLiteral("datum")), datumvorm);
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    return text + row.str(QStringLiteral("team1")).trimmed() + QStringLiteral(" - ")
           + row.str(QStringLiteral("team2")).trimmed();
}

}  // namespace extra
