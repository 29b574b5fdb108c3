/*
 * Shared groundwork for the history reports: word filters, team aliases, a progress bar, the walk
 * over the leagues, record filters and the writing of the page. Reports that go league by league
 * pass a callback to walk; those that scan a whole table ask RowFilter about each record. Both
 * test leagues and teams with the same word filter, so a filter text means the same in either.
 * Lookups by league id are cached, because a scan asks for the same league again and again. A
 * finished report ends in output, which picks the file, writes it and then opens or uploads it.
 */
#include "reportframe.h"

#include "base/services.h"
#include "base/translate.h"
#include "clubs/clublist.h"
#include "common/ftptransfer.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "data/progress.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <memory>

using namespace Qt::StringLiterals;

namespace reportframe {

// --- Word test --------------------------------------------------------------------------------

QStringList words(const QString& filter)
{
    // Runs of blanks give no empty words, so a filter of blanks only has no words and lets
    // everything through.
    return filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

WordFilter::WordFilter(const QString& text, WordMode mode)
    : m_text(text)
    , m_mode(mode)
{
    // The words are lowered once here, so passes has to lower only the text it tests.
    for (const QString& w : words(text))
        m_words << w.toLower();
}

// A word may match inside a longer one: "unit" is found in "United". For "north cup" against
// "North League", And fails on "cup" while Or passes on "north".
bool WordFilter::passes(const QString& text) const
{
    if (m_words.isEmpty())
        return true;
    const QString t = text.toLower();
    if (m_mode == WordMode::And) {
        for (const QString& w : m_words)
            if (!t.contains(w))
                return false;
        return true;
    }
    for (const QString& w : m_words)
        if (t.contains(w))
            return true;
    return false;
}

bool wordTest(const QString& filter, WordMode mode, const QString& text)
{
    return WordFilter(filter, mode).passes(text);
}

// --- Team aliases -----------------------------------------------------------------------------

QString aliasKey(const QString& name)
{
    return name.trimmed().toLower();
}

Aliases::Aliases(Database& db)
{
    const QString openName = tabledefs::aliassen().openName;
    // Without an open alias table there are no rows, and set then returns the plain name.
    if (!db.isOpen(openName))
        return;
    const dbf::Table& t = db.table(openName);
    int fields[kAliasNames];
    for (int k = 0; k < kAliasNames; ++k)
        fields[k] = t.fieldIndex(u"naam"_s + QString::number(k + 1));
    // The order of the records matters, because a later row takes over a name that an earlier row
    // also holds.
    const std::vector<int> recs = t.hasTag(u"aliasidx"_s) ? t.recordsWithKeyPrefix(u"aliasidx"_s, QString())
                                                           : t.records();
    for (int rec : recs) {
        const dbf::Row r = t.row(rec);
        if (r.isDeleted())
            continue;
        AliasRow row;
        for (int k = 0; k < kAliasNames; ++k)
            row[size_t(k)] = fields[k] >= 0 ? r.str(fields[k]) : QString();
        const int index = int(m_rows.size());
        m_rows.push_back(row);
        // All names of a row point to that row, so any of them leads to the full set. Empty names
        // are not entered, or unrelated teams would be joined through them.
        for (const QString& n : row) {
            const QString key = aliasKey(n);
            if (!key.isEmpty())
                m_lastRow.insert(key, index);
        }
    }
}

int Aliases::lastRowHolding(const QString& name) const
{
    const QString key = aliasKey(name);
    if (key.isEmpty())
        return -1;
    return m_lastRow.value(key, -1);
}

AliasRow Aliases::set(const QString& name) const
{
    const int row = lastRowHolding(name);
    if (row >= 0)
        return m_rows[size_t(row)];
    // A team without aliases gets a full row of its own name, so callers can loop over the row
    // without a special case.
    AliasRow same;
    same.fill(name);
    return same;
}

bool teamTest(const Aliases& aliases, const WordFilter& filter, const QString& team)
{
    if (filter.isEmpty())
        return true;
    // The filter must pass on a single alias. With And, one word found in one name and the other
    // word in another name is not enough.
    for (const QString& n : aliases.set(team))
        if (filter.passes(n))
            return true;
    return false;
}

// --- Progress ---------------------------------------------------------------------------------

ProgressRun::ProgressRun(Database& db, const QString& title)
    : m_db(db)
{
    if (m_db.progress)
        m_db.progress->start(title);
}

ProgressRun::~ProgressRun()
{
    // An exception leaving a destructor would end the program, so it is swallowed. The call closes
    // the display when a report is left early.
    try {
        done();
    } catch (...) {
    }
}

void ProgressRun::update(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // Equal percentages are not passed on, which lets callers report as often as they like.
    if (percent == m_last)
        return;
    m_last = percent;
    if (m_db.progress)
        m_db.progress->update(percent, QString());
}

void ProgressRun::step(qint64 k, qint64 n, int from, int to)
{
    if (n <= 0)
        return;
    // Multiplying before dividing keeps the fraction: step 1 of 4 between 50 and 100 gives 50 + 50
    // / 4 = 62.
    update(from + int((to - from) * k / n));
}

void ProgressRun::done()
{
    // Reports call this themselves and the destructor calls it again; only the first call has an
    // effect.
    if (m_done)
        return;
    m_done = true;
    if (m_db.progress)
        m_db.progress->complete(translate(m_db, "Done"));
}

// --- League walk ------------------------------------------------------------------------------

void walk(Database& db, const WordFilter& league, const LeagueVisit& visit, ProgressRun* progress,
          ProgressSpan span)
{
    // The number of leagues of each list, for the bar: the open list fills the first half.
    qint64 inOpen = 0, inOther = 0;
    if (progress) {
        for (const leaguewalk::League& l : leaguewalk::leagues(db))
            ++(l.openList ? inOpen : inOther);
    }
    // A span of 50 to 100 is split at 75: the open list fills 50 to 75, the other list 75 to 100.
    const int middle = span.from + (span.to - span.from) / 2;
    qint64 seenOpen = 0, seenOther = 0;
    leaguewalk::walk(
        db,
        [&](const leaguewalk::League& l) {
            // Counted before the name test, so leagues that the filter drops also move the bar and
            // match the totals counted above.
            if (progress) {
                if (l.openList)
                    progress->step(++seenOpen, inOpen, span.from, middle);
                else
                    progress->step(++seenOther, inOther, middle, span.to);
            }
            return league.passes(l.name);
        },
        [&](const leaguewalk::League& l, const dbf::Table& teams) {
            visit(l, teams);
            return true;
        });
    // Brings the bar to the end of the span even when one of the lists is empty.
    if (progress)
        progress->update(span.to);
}

QStringList teamNames(const dbf::Table& teams)
{
    QStringList names;
    const int fTeam = teams.fieldIndex(u"Team"_s);
    if (fTeam < 0)
        return names;
    const int n = teams.recCount();
    names.reserve(n);
    // No record is left out, not even an empty one: position k must stand for record k + 1, and
    // callers use it to address the table.
    for (int rec = 1; rec <= n; ++rec)
        names << teams.row(rec).str(fTeam);
    return names;
}

QStringList allTeamNames(Database& db)
{
    QSet<QString> seen;
    QStringList names;
    walk(db, WordFilter(), [&](const leaguewalk::League&, const dbf::Table& teams) {
        for (const QString& n : teamNames(teams))
            if (!seen.contains(n)) {
                seen.insert(n);
                names << n;
            }
    });
    // Sorted by character code. Names that differ only in case are both kept, as the set compares
    // exactly.
    std::sort(names.begin(), names.end());
    return names;
}

LeagueTableResult leagueTable(Database& db, const leaguewalk::League& league, const dbf::Table& teams)
{
    return computeLeagueTable(db, LeagueTableKind::Total, LeagueFilter::all(), league.id, teams);
}

// --- League lookup by id ----------------------------------------------------------------------

namespace {

// Reads the rows of a league list file into `out` (ids already there are kept).
void readList(Database& db, const tabledefs::TableDef& def, bool archived, QHash<int, LeagueLookup::League>& out)
{
    const QString path = tablestore::findFile(db.dbpad, def.fileName());
    if (path.isEmpty())
        return;
    std::unique_ptr<dbf::Table> owned;
    const dbf::Table* list = nullptr;
    // When the wanted file is the list already open, that table is used instead of opening the
    // file a second time. `owned` is then empty and otherwise keeps the table alive until the end.
    if (db.isOpen(tabledefs::kLeagueListOpenName)
        && QFileInfo(db.competities().path()) == QFileInfo(path)) {
        list = &db.competities();
    } else {
        try {
            owned = dbf::Table::open(path, dbf::OpenMode::Shared);
        } catch (const dbf::Error&) {
            // A list that cannot be opened adds nothing; its leagues are then unknown to find.
            return;
        }
        list = owned.get();
    }
    const int fName = list->fieldIndex(u"cNaam"_s), fId = list->fieldIndex(u"nId"_s);
    if (fName < 0 || fId < 0)
        return;
    for (int rec = 1; rec <= list->recCount(); ++rec) {
        const dbf::Row r = list->row(rec);
        if (r.isDeleted())
            continue;
        const int id = int(r.num(fId));
        if (!out.contains(id))
            out.insert(id, {id, r.str(fName), archived});
    }
}

}  // namespace

LeagueLookup::LeagueLookup(Database& db)
    : m_db(db)
{
    // The order matters: readList keeps ids already present, so a league in both lists counts as
    // not archived.
    readList(db, tabledefs::competities(), false, m_leagues);
    readList(db, tabledefs::archief(), true, m_leagues);
}

const LeagueLookup::League* LeagueLookup::find(int id) const
{
    const auto it = m_leagues.constFind(id);
    return it == m_leagues.constEnd() ? nullptr : &it.value();
}

// An empty result is cached too, so an unknown or unreadable league is tried only once. The
// reference points into the cache; do not hold it across a call for another id.
const QStringList& LeagueLookup::teams(int id)
{
    auto it = m_teams.find(id);
    if (it != m_teams.end())
        return it.value();
    QStringList names;
    if (find(id)) {
        // A table held elsewhere or damaged: the league has no teams to test.
        if (const std::unique_ptr<dbf::Table> t = leaguewalk::openLeagueTable(m_db, id))
            names = teamNames(*t);
    }
    return m_teams.insert(id, names).value();
}

int teamRecord(int team1, int team2, int side, int n)
{
    if (side != 1 && side != 2)
        return 0;
    int rec = side == 1 ? team1 : team2;
    // Second-round numbers lie 25 higher: with 18 teams, 28 means record 3. A number that is still
    // out of range gives 0, which callers take as no team.
    if (side == 2 && rec > n)
        rec -= 25;
    return rec >= 1 && rec <= n ? rec : 0;
}

std::optional<QString> LeagueLookup::teamOf(int id, int team1, int team2, int side)
{
    const QStringList& names = teams(id);
    const int rec = teamRecord(team1, team2, side, int(names.size()));
    if (rec == 0)
        return std::nullopt;
    return names.at(rec - 1);
}

RowFilter::RowFilter(Database& db, const Filters& filters)
    : m_db(db)
    , m_filters(filters)
{
    // Without filters nothing is loaded, and the empty lookup is the sign for the tests below to
    // pass everything.
    if (filters.isEmpty())
        return;
    m_lookup.emplace(db);
    if (!filters.team.isEmpty())
        m_aliases = Aliases(db);
}

RowFilter::~RowFilter() = default;

bool RowFilter::leaguePasses(int leagueId)
{
    auto lp = m_leaguePasses.constFind(leagueId);
    if (lp == m_leaguePasses.constEnd()) {
        const LeagueLookup::League* l = m_lookup->find(leagueId);
        // A league found in neither list fails, even when only a team filter is set.
        lp = m_leaguePasses.insert(leagueId, l && m_filters.league.passes(l->name));
    }
    return lp.value();
}

bool RowFilter::passes(int leagueId, int team1, int team2, int side)
{
    if (!m_lookup)
        return true;
    if (!leaguePasses(leagueId))
        return false;
    if (m_filters.team.isEmpty())
        return true;
    auto tp = m_teamPasses.find(leagueId);
    if (tp == m_teamPasses.end()) {
        const QStringList& names = m_lookup->teams(leagueId);
        // Slot 0 stays unused, so the index equals the record number. Each team name is tested
        // once per league and later records only read the answer.
        std::vector<signed char> v(size_t(names.size()) + 1, 0);
        for (qsizetype k = 0; k < names.size(); ++k)
            v[size_t(k) + 1] = teamTest(m_aliases, m_filters.team, names.at(k)) ? 1 : 0;
        tp = m_teamPasses.insert(leagueId, std::move(v));
    }
    const int rec = teamRecord(team1, team2, side, int(tp.value().size()) - 1);
    return rec > 0 && tp.value()[size_t(rec)] == 1;
}

// For extra matches the team is looked up by name in their own table, since there is no league
// record number to go by. A match that cannot be found fails a team filter.
bool RowFilter::passesExtra(int leagueId, int teller, int side)
{
    if (!m_lookup)
        return true;
    if (!leaguePasses(leagueId))
        return false;
    if (m_filters.team.isEmpty())
        return true;
    const QString openName = tabledefs::extra().openName;
    if (!m_db.isOpen(openName))
        return false;
    const dbf::Table& extra = m_db.table(openName);
    const int rec = tabledefs::extraMatchRecord(extra, leagueId, teller);
    if (rec == 0)
        return false;
    const QString team = extra.row(rec).str(side == 1 ? u"team1"_s : u"team2"_s);
    return teamTest(m_aliases, m_filters.team, team);
}

// --- Report output ----------------------------------------------------------------------------

QString cleanFileName(const QString& name)
{
    // "Cup 1/2" becomes "Cup_1-2": blanks turn into underscores, characters not allowed in Windows
    // file names into hyphens.
    QString s = name;
    for (QChar& c : s) {
        if (c == QLatin1Char(' '))
            c = QLatin1Char('_');
        else if (QStringView(u"/\\:*?<>|\"").contains(c))
            c = QLatin1Char('-');
    }
    return s;
}

QString proposedFileName(Database& db, const ReportNames& names)
{
    return cleanFileName(names.name) + QLatin1Char('.') + pagewriter::extension(db);
}

// Only the title is encoded here; the body lines go in as they are and must already be HTML.
QStringList page(Database& db, const QString& pageTitle, const QStringList& body)
{
    const HtmlEntities h;
    QStringList lines;
    lines << u"<span class='kop'>"_s + h.Encode(pageTitle) + u"</span><br>"_s;
    lines += body;
    return pageframe::framed(db, lines);
}

// An empty result means that no page was written: there were no rows, no path was chosen or
// writing failed. Opening and uploading come only after a successful write.
QString output(Database& db, const ReportNames& names, bool noRows, const QStringList& body, Output out)
{
    if (noRows) {
        if (db.prompter)
            db.prompter->message(translate(db, "No results found!"), names.messageTitle,
                                 Prompter::Icon::Exclamation);
        return {};
    }
    const QString path = pagewriter::choosePath(db, cleanFileName(names.name));
    if (path.isEmpty())
        return {};
    if (!pagewriter::write(db, path, page(db, names.pageTitle, body)))
        return {};
    db.aBestanden = QStringList{path};
    if (out == Output::CreateAndOpen) {
        if (db.shell)
            db.shell->open(QFileInfo(path).absoluteFilePath());
    } else if (out == Output::CreateAndUpload) {
        db.updir = ftpdir(db);
        ftpuphtml(db);
    }
    return path;
}

QString whole(qint64 v)
{
    return QString::number(v);
}

QString tenthsText(qint64 tenths)
{
    // The sign is taken off first, because -5 / 10 is 0 and would lose it: -5 gives "-0,5" and 25
    // gives "2,5".
    const bool negative = tenths < 0;
    const qint64 a = negative ? -tenths : tenths;
    return (negative ? u"-"_s : QString()) + QString::number(a / 10) + QLatin1Char(',') + QString::number(a % 10);
}

qint64 roundTenths(qint64 tenths)
{
    // Halves go away from zero: 25 gives 3 and -25 gives -3. Integer division cuts towards zero,
    // so negative values are mirrored before the 5 is added.
    return tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
}

}  // namespace reportframe
