/*
 * Reads and changes the line-up rows of one match, which are found through the match key and not
 * through the table's position. rows() narrows them to one side and supplies the record numbers
 * that the removing functions use. addPlayer() and available() look at both sides, so a name
 * entered for one team is neither accepted nor offered for the other. setValue() works on a bare
 * record number, which the caller must take from rows() while that row still exists.
 */
#include "lineup.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lineup {

namespace {

dbf::Table& spe(Database& db) { return db.table(tabledefs::detailsspe().openName); }

// xColB is 25 higher for the second meeting, so the two meetings of the same teams keep separate
// line-ups.
QString key(const Match& m) { return tabledefs::matchKey(m.comp, m.xRow, m.xColB); }

// The match's rows in name order (tag spe2idx), deleted ones left out.
std::vector<int> matchRecords(Database& db, const Match& m)
{
    return spe(db).recordsWithKeyPrefix(u"spe2idx"_s, key(m));
}

// Gives 0 when the league has no settings row; a player added then gets 0 as the last minute.
int speeltijd(Database& db, const Match& m)
{
    const int rec = db.leagueRecNo(m.comp);
    return rec > 0 ? db.initfile().row(rec).integer(u"speeltijd"_s) : 0;
}

}  // namespace

// Every side other than 2 counts as the home team.
QString teamOf(const Match& m, int side) { return side == 2 ? m.cT2 : m.cT1; }

std::vector<Row> rows(Database& db, const Match& m, int side)
{
    const dbf::Table& t = spe(db);
    const int fSpeler = t.fieldIndex(u"speler"_s), fSide = t.fieldIndex(u"thuisuit"_s),
              fVan = t.fieldIndex(u"vanmin"_s), fTot = t.fieldIndex(u"totmin"_s),
              fStraf = t.fieldIndex(u"strafmin"_s), fCijfer = t.fieldIndex(u"cijfer"_s);
    std::vector<Row> out;
    for (int rec : matchRecords(db, m)) {
        const dbf::Row r = t.row(rec);
        // The match key does not hold the side, so both teams come back from the tag and are
        // separated here.
        if (int(r.num(fSide)) != side)
            continue;
        out.push_back({rec, r.str(fSpeler), side, int(r.num(fVan)), int(r.num(fTot)), int(r.num(fStraf)),
                       r.num(fCijfer)});
    }
    return out;
}

bool inLineup(Database& db, const Match& m, const QString& name)
{
    const dbf::Table& t = spe(db);
    const int fSpeler = t.fieldIndex(u"speler"_s);
    // addPlayer() stores at most 30 characters, so a longer name must be cut in the same way
    // before it can compare equal.
    const QString n = name.left(30);
    for (int rec : matchRecords(db, m))
        if (t.row(rec).str(fSpeler) == n)
            return true;
    return false;
}

QStringList available(Database& db, const Match& m, Activity a, int side)
{
    const dbf::Table& players = db.table(tabledefs::spelers().openName);
    const int fNaam = players.fieldIndex(u"naam"_s), fClub = players.fieldIndex(u"club"_s),
              fActief = players.fieldIndex(u"actief"_s);
    const QString home = m.cT1.toLower(), away = m.cT2.toLower(), team = teamOf(m, side);
    QSet<QString> taken;
    const dbf::Table& t = spe(db);
    const int fSpeler = t.fieldIndex(u"speler"_s);
    // The names of both sides are gathered, not only those of the side asked for.
    for (int rec : matchRecords(db, m))
        taken.insert(t.row(rec).str(fSpeler));
    QStringList out;
    for (int rec : players.recordsWithKeyPrefix(u"spelidx"_s, QString())) {
        const dbf::Row r = players.row(rec);
        const QString club = r.str(fClub).trimmed();
        const QString lower = club.toLower();
        if ((lower != home && lower != away) || !matchdetail::passes(a, int(r.num(fActief))))
            continue;
        const QString name = r.str(fNaam);
        if (club != team || name.trimmed().isEmpty() || taken.contains(name))
            continue;
        out << name;
    }
    return out;
}

QString counter(int available, int inLineup)
{
    return QString::number(available) + QLatin1Char('/') + QString::number(inLineup);
}

std::optional<int> addPlayer(Database& db, const Match& m, int side, const QString& name)
{
    const QString n = name.left(30);
    if (n.trimmed().isEmpty() || inLineup(db, m, n))
        return std::nullopt;
    // The first three fields must be the values that key() uses, otherwise matchRecords() would
    // not find the new row.
    return spe(db).append({{u"competitie"_s, m.comp},
                           {u"team1"_s, m.xRow},
                           {u"team2"_s, m.xColB},
                           {u"thuisuit"_s, side == 2 ? 2 : 1},
                           {u"speler"_s, n},
                           {u"vanmin"_s, 0},
                           {u"totmin"_s, speeltijd(db, m)},
                           {u"strafmin"_s, 0},
                           {u"cijfer"_s, 0}});
}

int addAll(Database& db, const Match& m, int side, const QStringList& names)
{
    int added = 0;
    // addPlayer() looks at the line-up again for each name, so a name that occurs twice in the
    // list is added and counted once.
    for (const QString& n : names)
        if (addPlayer(db, m, side, n))
            ++added;
    return added;
}

bool removePlayer(Database& db, const Match& m, int side, int rec)
{
    // Looking the record up among the rows of this match and side means that a number belonging to
    // another match or to the other team deletes nothing.
    for (const Row& r : rows(db, m, side))
        if (r.rec == rec) {
            spe(db).deleteRecord(rec);
            return true;
        }
    return false;
}

int removeAll(Database& db, const Match& m, int side)
{
    int n = 0;
    // rows() returns a finished list, so deleting records does not disturb the loop.
    for (const Row& r : rows(db, m, side)) {
        spe(db).deleteRecord(r.rec);
        ++n;
    }
    return n;
}

bool setValue(Database& db, int rec, Column c, const QString& typed)
{
    dbf::Table& t = spe(db);
    // The order must follow the enum Column, whose value is the index here.
    static const char* const fields[] = {"vanmin", "totmin", "strafmin", "cijfer"};
    const QString field = QString::fromLatin1(fields[int(c)]);
    const matchdetail::Range held = matchdetail::fieldRange(db, tabledefs::detailsspe().openName, field);
    if (c != Column::Val) {
        // A field of three digits holds -99 to 999; clamped with 0 to 999 this leaves 0 to 999, so
        // negative minutes are refused.
        const auto v = matchdetail::checkNumber(db, typed, matchdetail::clamp({0, 999}, held));
        if (!v)
            return false;
        t.setValue(rec, t.fieldIndex(field), *v);
        return true;
    }
    QString s = typed.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = s.isEmpty();
    const double v = s.isEmpty() ? 0 : s.toDouble(&ok);
    const double max = held.max + 0.9;  // the whole part the field holds and one decimal
    if (!ok || v < 0 || v > max || !std::isfinite(v)) {
        db.prompter->message(translate(db, u"Enter a number from %1 to %2."_s)
                                 .arg(0)
                                 .arg(QString::number(max, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
        return false;
    }
    // Rounds to one decimal, so 7.26 is stored as 7.3.
    t.setValue(rec, t.fieldIndex(field), std::round(v * 10) / 10);
    return true;
}

}  // namespace lineup
