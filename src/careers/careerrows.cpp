/*
 * Supplies the lookups and conversions needed when a person's matches are gathered: event letters
 * to codes, averages in tenths, and match keys to team names and scores. The resolver reads the
 * league names when it is built, but opens league tables and looks up matches on first request. It
 * remembers each outcome, a failed one included. It holds only a reference to the Database, which
 * must therefore outlive it.
 */
#include "careerrows.h"

#include "data/database.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"

using namespace Qt::StringLiterals;

namespace careerrows {

// Only capitals match, so "a" gives LineUp, just as an empty or two-letter text does.
int eventCode(const QString& soort)
{
    const QString s = soort.trimmed();
    if (s.size() != 1)
        return LineUp;
    switch (s.at(0).unicode()) {
    case 'A': return Goal;
    case 'B': return OwnGoal;
    case 'F': return PenaltyScored;
    case 'D': return PenaltyMissed;
    case 'C': return YellowCard;
    case 'G': return KindG;
    case 'E': return RedCard;
    case 'H': return KindH;
    default: return LineUp;
    }
}

QString codePicture(const Database& db, int code, const QString& pictureG, const QString& pictureH)
{
    switch (code) {
    case Goal: return programPicture(db, u"doelpunt.bmp"_s);
    case OwnGoal: return programPicture(db, u"eigendoelpunt.bmp"_s);
    case PenaltyScored: return programPicture(db, u"strafschop.bmp"_s);
    case PenaltyMissed: return programPicture(db, u"strafschopmis.bmp"_s);
    case YellowCard: return programPicture(db, u"gelekaart.bmp"_s);
    case KindG: return pictureG;
    case RedCard: return programPicture(db, u"rodekaart.bmp"_s);
    case KindH: return pictureH;
    default: return {};
    }
}

// A settings row that cannot be reached counts as "no".
bool extraMatchesCount(Database& db)
{
    if (!db.goProgramRow())
        return false;
    return db.initfile().integer(u"inclextmat"_s) == 1;
}

// Collects bytes up to the first character outside ASCII: "Zoë" leaves the prefix "Zo" and clears
// m_ascii, after which mayHold can test the prefix alone.
NameBytes::NameBytes(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            m_ascii = false;
            break;
        }
        m_prefix.append(char(c.unicode()));
    }
}

bool NameBytes::mayHold(QByteArrayView raw) const
{
    if (!raw.startsWith(m_prefix))
        return false;
    if (!m_ascii)
        return true;
    // With a wholly ASCII name the rest of the field must be padding, blanks or NULs; this turns
    // away "Jansen" when the name is "Jan".
    for (qsizetype i = m_prefix.size(); i < raw.size(); ++i)
        if (raw[i] != ' ' && raw[i] != '\0')
            return false;
    return true;
}

QString idText(int id)
{
    return QString::number(id).rightJustified(10, u' ');
}

int averageTenths(qint64 sumTenths, int count)
{
    if (count <= 0 || sumTenths == 0)
        return 0;
    // Half up: floor(sum / count + 1/2), also for a negative sum.
    const qint64 num = 2 * sumTenths + count, den = 2 * qint64(count);
    qint64 q = num / den;
    // Integer division cuts toward zero, so a negative quotient with a remainder is one too high
    // for a floor. A sum of -4 over 3 gives num -5 and den 6, hence q 0, corrected to -1.
    if (num % den != 0 && num < 0)
        --q;
    return int(q);
}

QString tenthsText(int tenths)
{
    // The sign is written separately because -5 / 10 is 0 and would lose it; -5 becomes "-0,5".
    const int a = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? u"-"_s : QString()) + QString::number(a / 10) + u',' + QString::number(a % 10);
}

int tenthsOf(double value)
{
    // The conversion to int cuts toward zero, so half a unit is first added away from zero: 72.999
    // becomes 73 and -72.999 becomes -73.
    return int(value >= 0 ? value * 10 + 0.5 : value * 10 - 0.5);
}

// --- Resolver ---------------------------------------------------------------------------------

struct Resolver::Impl {
    explicit Impl(Database& d) : db(d), guard(d) {}
    Database& db;
    // Declared before `tables`, so on destruction the league tables are closed first and the guard
    // ends after them.
    leaguewalk::ListGuard guard;
    QHash<int, QString> names;
    std::unordered_map<int, std::unique_ptr<dbf::Table>> tables;  // null: no readable table
    QHash<quint64, Match> matches;
};

Resolver::Resolver(Database& db) : d(std::make_unique<Impl>(db))
{
    for (const leaguewalk::League& l : leaguewalk::leagues(db))
        if (!d->names.contains(l.id))
            d->names.insert(l.id, l.name);
}

Resolver::~Resolver() = default;

QString Resolver::leagueName(int league) const
{
    const auto it = d->names.constFind(league);
    return it == d->names.constEnd() ? idText(league) : it.value();
}

const dbf::Table* Resolver::leagueTable(int league)
{
    auto it = d->tables.find(league);
    if (it != d->tables.end())
        return it->second.get();
    // A table held elsewhere or damaged: its matches stay unresolved.
    std::unique_ptr<dbf::Table> t = leaguewalk::openLeagueTable(d->db, league);
    // A null pointer is stored as well, so a league that cannot be opened is tried once per
    // resolver and not again for each of its matches.
    return d->tables.emplace(league, std::move(t)).first->second.get();
}

// The reference points into the hash, and a later call may insert there and move the entries. Use
// or copy the result before asking for another match.
const Match& Resolver::match(int league, int team1, int team2)
{
    const quint64 key = (quint64(quint32(league)) << 16) | (quint64(team1 & 0xff) << 8) | quint64(team2 & 0xff);
    auto it = d->matches.find(key);
    if (it != d->matches.end())
        return it.value();
    Match m;
    if (team2 == 0) {
        // An extra match: its number is the key's team1.
        const dbf::Table& extra = d->db.table(tabledefs::extra().openName);
        if (const int rec = tabledefs::extraMatchRecord(extra, league, team1); rec > 0) {
            const dbf::Row r = extra.row(rec);
            m.found = true;
            m.thuis = r.str(u"team1"_s);
            m.uit = r.str(u"team2"_s);
            m.score1 = r.str(u"uitslag1"_s).trimmed();
            m.score2 = r.str(u"uitslag2"_s).trimmed();
        }
    } else if (const dbf::Table* teams = leagueTable(league)) {
        const int n = teams->recCount();
        const bool second = team2 > 25;
        const int away = second ? team2 - 25 : team2;
        const int fTeam = teams->fieldIndex(u"Team"_s);
        if (fTeam >= 0 && team1 >= 1 && team1 <= n && away >= 1 && away <= n) {
            const auto fields = tabledefs::scoreFields(away, second);
            const int f1 = teams->fieldIndex(fields.first), f2 = teams->fieldIndex(fields.second);
            if (f1 >= 0 && f2 >= 0) {
                // Both scores stand in the home team's row, in the column pair picked by the away
                // number. A team2 of 28 reads the second-part pair of team 3, while the away row
                // supplies just the name.
                const dbf::Row home = teams->row(team1);
                m.found = true;
                m.thuis = home.str(fTeam);
                m.uit = teams->row(away).str(fTeam);
                m.score1 = home.str(f1).trimmed();
                m.score2 = home.str(f2).trimmed();
            }
        }
    }
    return d->matches.insert(key, m).value();
}

}  // namespace careerrows
