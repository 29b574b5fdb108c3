/*
 * Searches the match reports and the team names for words, and turns a found row back into the
 * current league. zoek filters the reports first and the team names second, collects the hits in a
 * list and writes them to the cursor table in one go. Both passes take their league tables from
 * one TeamTables, so a table opened for the reports serves the names too. openFound works from the
 * league id and archive flag that zoek stored in a row, so the two must agree on the meaning of
 * those columns.
 */
#include "search.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "history/reportframe.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace search {

namespace {

using F = dbf::FieldDef;
using K = dbf::KeyPart;

struct ListedLeague {
    QString name;
    bool archived = false;
};

// The league team tables read so far, each opened once.
class TeamTables {
public:
    // Keeps only a reference, so the object must not outlive the database. Entries are not
    // removed, so a pointer from of() stays valid as long as this object lives.
    explicit TeamTables(Database& db) : m_db(db) {}
    // Null when the league's file does not exist or cannot be read.
    const dbf::Table* of(int id)
    {
        auto it = m_tables.find(id);
        if (it != m_tables.end())
            return it->second.get();
        // A null result is stored too, so a league without a readable table is tried once and not
        // again for each of its reports.
        std::unique_ptr<dbf::Table> t = leaguewalk::openLeagueTable(m_db, id);
        return m_tables.emplace(id, std::move(t)).first->second.get();
    }

private:
    Database& m_db;
    std::map<int, std::unique_ptr<dbf::Table>> m_tables;
};

}  // namespace

std::unique_ptr<dbf::Table> makeCursorc()
{
    auto t = dbf::Table::createTemporary({F::C(u"cur1"_s, 60), F::C(u"cur2"_s, 100), F::C(u"cur3"_s, 10),
                                          F::N(u"cur4"_s, 8), F::N(u"cur5"_s, 2), F::N(u"cur6"_s, 2),
                                          F::N(u"cur7"_s, 1)});
    t->addTag({kOrder, {K::lower(u"cur1"_s), K::lower(u"cur2"_s)}});
    t->setOrder(kOrder);
    return t;
}

int zoek(Database& db, dbf::Table& cursorc, const QString& text, bool orMode)
{
    cursorc.zap();
    const reportframe::WordFilter rule(text, orMode ? reportframe::WordMode::Or : reportframe::WordMode::And);
    QList<tabledefs::Values> rows;

    // Without words no row is collected and control drops to the end, where the emptied cursor and
    // the message are the whole result.
    if (!rule.isEmpty()) {
        // Lives to the end of this block, so it is released before the message box further down
        // appears.
        const leaguewalk::ListGuard guard(db);
        const std::vector<leaguewalk::League> leagues = leaguewalk::leagues(db);
        QHash<int, ListedLeague> byId;
        // The first entry wins when an id occurs twice: a report then shows the name and flag of
        // the league met first.
        for (const leaguewalk::League& l : leagues)
            if (!byId.contains(l.id))
                byId.insert(l.id, {l.name, l.archived});
        // Stands in for the archive flag of a report whose league is not listed: 1 while the
        // active list is open, 0 while the archive is.
        const bool otherList = !db.bArchief;
        TeamTables tables(db);

        // The match reports.
        const dbf::Table& details = db.details();
        const dbf::Table& extra = db.table(tabledefs::extra().openName);
        const int fComp = details.fieldIndex(u"competitie"_s), fT1 = details.fieldIndex(u"team1"_s),
                  fT2 = details.fieldIndex(u"team2"_s), fDatum = details.fieldIndex(u"datum"_s),
                  fTekst = details.fieldIndex(u"tekst"_s);
        const int fxT1 = extra.fieldIndex(u"team1"_s), fxT2 = extra.fieldIndex(u"team2"_s),
                  fxU1 = extra.fieldIndex(u"uitslag1"_s), fxU2 = extra.fieldIndex(u"uitslag2"_s);
        for (int rec = 1; rec <= details.recCount(); ++rec) {
            const dbf::Row r = details.row(rec);
            if (r.isDeleted() || !rule.passes(r.str(fTekst)))
                continue;
            const int id = int(r.num(fComp)), team1 = int(r.num(fT1)), team2 = int(r.num(fT2));
            QString match;
            // Away code 0 sends the lookup to the extra matches, with team1 as the key beside the
            // league id. Without a record there the match text stays empty, but the row is still
            // added.
            if (team2 == 0) {
                const int x = tabledefs::extraMatchRecord(extra, id, team1);
                if (x > 0) {
                    const dbf::Row e = extra.row(x);
                    match = e.str(fxT1).trimmed() + u" - "_s + e.str(fxT2).trimmed() + u" ("_s
                        + e.str(fxU1).trimmed() + u"-"_s + e.str(fxU2).trimmed() + u")"_s;
                }
            } else if (const dbf::Table* teams = tables.of(id)) {
                const int n = teams->recCount();
                // Codes above 24 refer to the same teams again, shifted by 25: 3 and 28 both mean
                // team record 3. The result fields use the unshifted code, so 3 reads results 5
                // and 6 of the home row and 28 reads 55 and 56.
                const int away = team2 > 24 ? team2 - 25 : team2;
                if (team1 < 1 || team1 > n || away < 1 || away > n)
                    continue;  // no such team in this league
                const dbf::Row home = teams->row(team1);
                const int fTeam = teams->fieldIndex(u"Team"_s);
                const int fh = teams->fieldIndex(tabledefs::resultField(2 * team2 - 1)),
                          fa = teams->fieldIndex(tabledefs::resultField(2 * team2));
                match = home.str(fTeam).trimmed() + u" - "_s + teams->row(away).str(fTeam).trimmed() + u" ("_s
                    + (fh >= 0 ? home.str(fh).trimmed() : QString()) + u"-"_s
                    + (fa >= 0 ? home.str(fa).trimmed() : QString()) + u")"_s;
            }
            const auto listed = byId.constFind(id);
            const bool found = listed != byId.constEnd();
            rows.append({{u"cur1"_s, found ? listed->name : QString()},
                         {u"cur2"_s, match},
                         {u"cur3"_s, datetext::longText(db, r.date(fDatum))},
                         {u"cur4"_s, id},
                         {u"cur5"_s, team1},
                         {u"cur6"_s, team2},
                         {u"cur7"_s, (found ? listed->archived : otherList) ? 1 : 0}});
        }

        // The team names: the list that is not open first, then the open one.
        for (bool openList : {false, true}) {
            for (const leaguewalk::League& l : leagues) {
                if (l.openList != openList)
                    continue;
                const dbf::Table* teams = tables.of(l.id);
                if (!teams)
                    continue;
                const int fTeam = teams->fieldIndex(u"Team"_s);
                if (fTeam < 0)
                    continue;
                for (int rec = 1; rec <= teams->recCount(); ++rec) {
                    const QString name = teams->row(rec).str(fTeam).trimmed();
                    if (rule.passes(name))
                        rows.append({{u"cur1"_s, l.name}, {u"cur2"_s, name}, {u"cur3"_s, QString()},
                                     {u"cur4"_s, l.id}, {u"cur5"_s, 0}, {u"cur6"_s, 0},
                                     {u"cur7"_s, l.archived ? 1 : 0}});
                }
            }
        }
    }

    cursorc.appendRows(rows);
    cursorc.setOrder(kOrder);
    cursorc.goTop();
    if (rows.isEmpty() && db.prompter)
        db.prompter->message(translate(db, "No data found!"), translate(db, "Done"), Prompter::Icon::Exclamation);
    return int(rows.size());
}

bool openFound(Database& db, int leagueId, bool archived, const std::function<void()>& rebuild)
{
    bool listed = false;
    // Id and list must both match; the same id in the other list does not count. This check comes
    // before the switch, so an unlisted league leaves the open list alone.
    for (const leaguewalk::League& l : leaguewalk::leagues(db))
        if (l.id == leagueId && l.archived == archived)
            listed = true;
    if (!listed)
        return false;
    if (archived != db.bArchief)
        openarchief(db);
    // Fetched after the possible switch, so that it is the list now open. The pointer is moved
    // before rebuild runs, because rebuild has to see the new current league.
    dbf::Table& list = db.competities();
    const int fId = list.fieldIndex(u"nId"_s);
    for (int rec : list.records()) {
        if (int(list.row(rec).num(fId)) == leagueId) {
            list.go(rec);
            if (rebuild)
                rebuild();
            return true;
        }
    }
    return false;
}

}  // namespace search
