/*
 * Collects the name and teams of a new league and creates it on confirmation. Teams gather in
 * aClubs, through addTeam() or through takeOver() from the open league, and deleteShown() takes
 * them out by their place in shownEntries(). confirm() checks the input, writes the team table
 * under the id from newLeagueId(), then the settings row and last the list row, so the league is
 * listed only once the rest exists. Messages and questions go through m_db.prompter, which must be
 * set.
 */
#include "newleague.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kMaxTeams = 24;

QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

}  // namespace

NewLeague::NewLeague(Database& db)
    : m_db(db)
{
    // The take-over button needs a league that was open when the dialog opened.
    m_leagueWasOpen = db.nAantalTeams != 0;
    // Zeroed only after the line above has read it; the other way round m_leagueWasOpen would be
    // false every time.
    db.nAantalTeams = 0;
}

QString NewLeague::proposedShortName(const QString& teamText)
{
    if (teamText.isEmpty())
        return {};
    // "ajax" gives "Aja" and "PSV" gives "Psv"; a shorter text gives what there is, "az" becoming
    // "Az".
    return teamText.left(1).toUpper() + teamText.mid(1, 2).toLower();
}

QList<NewLeague::Entry> NewLeague::shownEntries() const
{
    // Sorts a copy and leaves aClubs alone; while orderByShortName is on, an index into the result
    // is therefore not an index into aClubs.
    QList<Entry> shown = aClubs;
    if (orderByShortName)
        std::stable_sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) {
            return a.text().compare(b.text(), Qt::CaseInsensitive) < 0;
        });
    return shown;
}

NewLeague::AddResult NewLeague::addTeam(const QString& teamText, const QString& shortText)
{
    Prompter& p = *m_db.prompter;
    const QString error = translate(m_db, QStringLiteral("Error"));
    // Tested first, so with 24 teams even a blank text gets this message.
    if (aClubs.size() >= kMaxTeams) {
        p.message(translate(m_db, QStringLiteral("Maximum of 24 teams!")), error, Prompter::Icon::Stop);
        return AddResult::Refused;
    }
    if (teamText.trimmed().isEmpty())
        return AddResult::Ignored;
    if (teamText.contains(QLatin1Char('"'))) {
        p.message(translate(m_db, QStringLiteral("You are not allowed to use double quotes (\")!")), error,
                  Prompter::Icon::Stop);
        return AddResult::Refused;
    }
    const QString name = teamText.trimmed().left(30);
    const QString typedShort = shortText.trimmed().left(3);
    for (const Entry& e : std::as_const(aClubs)) {
        if (e.name.trimmed().compare(teamText.trimmed(), Qt::CaseInsensitive) == 0) {
            p.message(translate(m_db, QStringLiteral("This team already exists!")), error, Prompter::Icon::Stop);
            return AddResult::Refused;
        }
        // A shared short name is allowed after a yes. The loop then goes on, so the question
        // returns for each further entry with that short name, and an equal team name later in the
        // list still refuses.
        if (e.shortName.trimmed().compare(shortText.trimmed(), Qt::CaseInsensitive) == 0) {
            const QString q = translate(m_db, QStringLiteral("This short name already used!")) + QLatin1Char('\n')
                + translate(m_db, QStringLiteral("Continue?"));
            if (!p.question(q, translate(m_db, QStringLiteral("Attention")), Prompter::Icon::Exclamation, false))
                return AddResult::Refused;
        }
    }
    Entry e;
    e.name = name;
    // Without a typed short name the team name supplies it in its own case, padded to three
    // characters: "ajax" gives "aja", "AZ" gives "AZ" and a blank.
    e.shortName = (typedShort.isEmpty() ? name.left(3) : typedShort).leftJustified(3, QLatin1Char(' '));
    aClubs.append(e);
    return AddResult::Added;
}

bool NewLeague::deleteShown(int shownIndex)
{
    QList<Entry> shown = shownEntries();
    if (shownIndex < 0 || shownIndex >= shown.size())
        return false;
    const QString q = translate(m_db, QStringLiteral("Delete")) + QLatin1Char(' ') + shown[shownIndex].text().trimmed()
        + QLatin1Char('?');
    const bool yes = m_db.prompter->ask(q, translate(m_db, QStringLiteral("Delete team")), false);
    // A no skips only the removal; aClubs still takes over the shown order below.
    if (yes)
        shown.removeAt(shownIndex);
    aClubs = shown;  // the list is taken over in the order it shows
    return yes;
}

void NewLeague::takeOver()
{
    // Cleared before the table is looked at, so a table without a Team field leaves no teams,
    // though the league name may already have been taken over.
    aClubs.clear();
    dbf::Table& list = m_db.competities();
    if (!list.eof())
        ccnaam = list.str(QStringLiteral("cNaam"));
    dbf::Table& teams = m_db.sfile();
    if (!teams.hasField(QStringLiteral("Team")))
        return;
    for (int rec = 1; rec <= teams.recCount(); ++rec) {
        const dbf::Row r = teams.row(rec);
        if (r.isDeleted())
            continue;
        aClubs.append({r.str(QStringLiteral("Sortteam")).leftJustified(3, QLatin1Char(' ')).left(3),
                       r.str(QStringLiteral("Team"))});
    }
}

bool NewLeague::leagueNameTaken(const QString& name) const
{
    // Case and leading blanks count, trailing white space does not: "Cup" followed by a blank
    // equals "Cup", but "cup" does not.
    const QString wanted = trimRight(name);
    const auto taken = [&](const dbf::Table& list) {
        bool found = false;
        list.scan([&](const dbf::Row& r) {
            if (!found && trimRight(r.str(QStringLiteral("cNaam"))) == wanted)
                found = true;
        });
        return found;
    };
    // The other list first, then the open one; the open list's pointer does not move.
    const QString other = m_db.tablePath(m_db.bArchief ? QStringLiteral("competities") : QStringLiteral("archief"));
    if (QFileInfo::exists(other)) {
        auto otherList = dbf::Table::open(other);
        if (taken(*otherList))
            return true;
    }
    return taken(m_db.competities());
}

bool NewLeague::writeTeamTable(int id)
{
    // The team table is built beside its final name and renamed into place, so a failure
    // leaves no table (and then no list or settings row) behind.
    const QString target = m_db.tablePath(QString::number(id));
    const QString tmp = m_db.tablePath(QStringLiteral("fTmp"));
    QList<Entry> rows;
    for (int i = 0; i < aClubs.size(); ++i)
        rows.append(aClubs[i]);
    // Each slot is the team's place in aClubs, counted from 1, and goes along when the rows are
    // sorted. Short names C, A, B give rows A, B, C with schemanr 2, 3, 1.
    QList<int> slot(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        slot[i] = i + 1;
    if (orderByShortName) {
        QList<int> order(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return rows[a].shortName.compare(rows[b].shortName, Qt::CaseInsensitive) < 0;
        });
        QList<Entry> sorted;
        QList<int> sortedSlot;
        for (int i : order) {
            sorted.append(rows[i]);
            sortedSlot.append(i + 1);
        }
        rows = sorted;
        slot = sortedSlot;
    }
    try {
        QFile::remove(tmp);
        {
            // The inner block ends the life of t before the rename, so the file is not moved while
            // t is still in use.
            auto t = dbf::Table::create(tmp, tabledefs::teamTableSchema(int(rows.size())));
            for (int i = 0; i < rows.size(); ++i)
                t->append({{QStringLiteral("Team"), rows[i].name},
                           {QStringLiteral("Sortteam"), rows[i].shortName},
                           {QStringLiteral("schemanr"), slot[i]}});
        }
        // QFile::rename() does not overwrite, so an existing target has to go first.
        QFile::remove(target);
        // Thrown so that a failed rename reaches the same clean-up and message as a table error.
        if (!QFile::rename(tmp, target))
            throw dbf::Error(target, QStringLiteral("cannot rename"));
    } catch (const dbf::Error&) {
        QFile::remove(tmp);
        QFile::remove(target);
        m_db.prompter->message(translate(m_db, QStringLiteral("Can't create output file.")) + QLatin1Char('\n')
                                   + translate(m_db, QStringLiteral("Check your write permissions in:"))
                                   + QLatin1Char('\n') + QDir::toNativeSeparators(m_db.dbpad),
                               translate(m_db, QStringLiteral("Error")), Prompter::Icon::Stop);
        return false;
    }
    QFile::remove(m_db.tablePath(QStringLiteral("fTmp")).replace(QStringLiteral(".dbf"), QStringLiteral(".bak")));
    return true;
}

bool NewLeague::confirm()
{
    Prompter& p = *m_db.prompter;
    const QString error = translate(m_db, QStringLiteral("Error"));
    if (ccnaam.trimmed().isEmpty()) {
        p.message(translate(m_db, QStringLiteral("League name is empty!")), error, Prompter::Icon::Stop);
        return false;
    }
    if (aClubs.size() < 2) {
        p.message(translate(m_db, QStringLiteral("A league should contain at least 2 teams!")), error,
                  Prompter::Icon::Stop);
        return false;
    }
    // Cut to 60 characters before the test, so the name compared is the name stored.
    const QString name = ccnaam.left(60);
    if (leagueNameTaken(name)) {
        p.message(translate(m_db, QStringLiteral("This league already exists!")), error, Prompter::Icon::Stop);
        return false;
    }

    const int id = newLeagueId(m_db);
    // Closed only once the checks have passed; a refusal above leaves the open team table as it
    // was.
    m_db.closeTable(QStringLiteral("sfile"));
    if (!writeTeamTable(id))
        return false;

    dbf::Table& init = m_db.initfile();

    // The values below go into the current row, so the pointer must stand on this id's row: an
    // existing one is reused and overwritten, otherwise a blank one is added.
    if (!m_db.goLeagueRow(id))
        init.appendBlank();
    // Apart from the id, only resultMode and scheduleOn vary here; the other fields start at fixed
    // values.
    init.replace({{QStringLiteral("puntwin"), 3},
                  {QStringLiteral("puntgel"), 1},
                  {QStringLiteral("puntver"), 0},
                  {QStringLiteral("kleuracht"), 0},
                  {QStringLiteral("kleursel"), 0},
                  {QStringLiteral("kleurkop"), 0},
                  {QStringLiteral("idnr"), 0},
                  {QStringLiteral("competitie"), id},
                  {QStringLiteral("uitslagen"), resultMode},
                  {QStringLiteral("kolom"), 30},
                  {QStringLiteral("punten"), 1},
                  {QStringLiteral("kampioen"), 1},
                  {QStringLiteral("promotie"), 0},
                  {QStringLiteral("nacomp"), 0},
                  {QStringLiteral("degradatie"), 1},
                  {QStringLiteral("mijnteam"), 0},
                  {QStringLiteral("soortcomp"), 1},
                  {QStringLiteral("textschema"), 2},
                  {QStringLiteral("halfdubbel"), 2},
                  {QStringLiteral("schema"), scheduleOn ? 1 : 0}});

    dbf::Table& list = m_db.competities();
    list.append({{QStringLiteral("cNaam"), name}, {QStringLiteral("nId"), id}});

    // Set on success only; after a false return m_newId and newcomp are as they were.
    m_newId = id;
    m_db.newcomp = true;
    return true;
}
