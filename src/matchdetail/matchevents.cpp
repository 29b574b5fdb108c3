/*
 * Reads and edits the events of one match in `dreg`, and supplies the player list from which an
 * event gets its name and side. filterPlayers leaves an order and a filter on the shared `spelers`
 * table. listedPlayers copies rows into plain values, and the side rules work on such a list
 * rather than on the table. Events are found by the match key, handed out sorted by minute, and
 * afterwards changed by the record number each one carries. releaseFilters ends the session by
 * putting back the two table orders kept in the Match.
 */
#include "matchevents.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace matchevents {

namespace {

dbf::Table& spelers(Database& db) { return db.table(tabledefs::spelers().openName); }

// Two lines, such as "Yes = " plus the home team above "Nee = " plus the away team. Both callers
// rely on this order: a yes answer becomes side 1 (home), a no side 2 (away).
QString askSide(const QString& home, const QString& away, const QString& yes, const QString& no)
{
    return yes + home + QLatin1Char('\n') + no + away;
}

// The lower of the two limits wins: a wanted 999 on a field that holds at most 99 gives 99.
int rangeMax(Database& db, const QString& field, int wanted)
{
    return std::min(wanted, matchdetail::fieldRange(db, tabledefs::dreg().openName, field).max);
}

}  // namespace

// --- Players ----------------------------------------------------------------------------------

void filterPlayers(Database& db, const Match& m, Activity a)
{
    dbf::Table& t = spelers(db);
    const QString home = m.cT1.toLower(), away = m.cT2.toLower();
    const int fClub = t.fieldIndex(u"club"_s), fActief = t.fieldIndex(u"actief"_s);
    t.setOrder(u"spelnaam"_s);
    // The names and field indexes are captured by value because the filter stays on the table
    // after this function has returned.
    t.setFilter([home, away, fClub, fActief, a](const dbf::Row& r) {
        const QString club = r.str(fClub).trimmed().toLower();
        return (club == home || club == away) && matchdetail::passes(a, int(r.num(fActief)));
    });
    t.goTop();
}

QList<Player> listedPlayers(Database& db)
{
    dbf::Table& t = spelers(db);
    const int fNaam = t.fieldIndex(u"naam"_s), fClub = t.fieldIndex(u"club"_s), fActief = t.fieldIndex(u"actief"_s);
    QList<Player> list;
    t.scan([&](const dbf::Row& r) {
        list.append({r.recNo(), r.str(fNaam).trimmed(), r.str(fClub).trimmed(), int(r.num(fActief))});
    });
    return list;
}

// --- Events -------------------------------------------------------------------------------------

void releaseFilters(Database& db, const Match& m)
{
    // Only `spelers` has a filter to drop here; `dreg` just gets its order back.
    dbf::Table& t = spelers(db);
    t.clearFilter();
    t.setOrder(m.spelersOrder);
    db.dreg().setOrder(m.dregOrder);
}

std::vector<Event> events(Database& db, const Match& m)
{
    dbf::Table& dreg = db.dreg();
    // Kept because the seek below works through the `regidx` tag; the order is put back whether or
    // not the match has rows.
    const QString order = dreg.order();
    const int fComp = dreg.fieldIndex(u"competitie"_s), fT1 = dreg.fieldIndex(u"team1"_s),
              fT2 = dreg.fieldIndex(u"team2"_s), fMin = dreg.fieldIndex(u"minuut"_s),
              fBles = dreg.fieldIndex(u"minuutbles"_s), fSoort = dreg.fieldIndex(u"soort"_s),
              fSpeler = dreg.fieldIndex(u"speler"_s), fSide = dreg.fieldIndex(u"thuisuit"_s),
              fDoel = dreg.fieldIndex(u"doelpunt"_s);
    std::vector<Event> list;
    // The match key tag finds the match's rows at once, in the order they were entered.
    if (dreg.seek(u"regidx"_s, tabledefs::matchKey(m.comp, m.xRow, m.xColB))) {
        while (!dreg.eof()) {
            const dbf::Row r = dreg.current();
            // The tag keeps the rows of one match together, so the first row with another key ends
            // the walk. The second team is compared with xColB, the value the key was built from,
            // not with xCol.
            if (int(r.num(fComp)) != m.comp || int(r.num(fT1)) != m.xRow || int(r.num(fT2)) != m.xColB)
                break;
            list.push_back({r.recNo(), int(r.num(fMin)), int(r.num(fBles)), r.str(fSoort).trimmed(),
                            r.str(fSpeler).trimmed(), int(r.num(fSide)), r.str(fDoel).trimmed()});
            dreg.skip();
        }
    }
    dreg.setOrder(order);
    // Added minutes decide only within the same minute: 45+1 comes before 45+3, and both before
    // 46. The sort is stable, so events with equal times stay in the order they were entered.
    std::stable_sort(list.begin(), list.end(), [](const Event& a, const Event& b) {
        return a.minuut != b.minuut ? a.minuut < b.minuut : a.minuutbles < b.minuutbles;
    });
    return list;
}

QString kindPicture(const Database& db, const QString& letter, const QString& pictureG, const QString& pictureH)
{
    static const char* const files[] = {"doelpunt.bmp", "eigendoelpunt.bmp", "gelekaart.bmp", "strafschopmis.bmp",
                                        "rodekaart.bmp", "strafschop.bmp"};
    // A blank letter counts as A.
    const QChar c = letter.trimmed().isEmpty() ? QLatin1Char('A') : letter.trimmed().at(0);
    if (c == QLatin1Char('G'))
        return pictureG;
    if (c == QLatin1Char('H'))
        return pictureH;
    // A to F index the file list, so C gives 2, the yellow card picture. Anything else, lower-case
    // letters included, falls back to entry 0.
    const int k = c >= QLatin1Char('A') && c <= QLatin1Char('F') ? c.unicode() - 'A' : 0;
    return programPicture(db, QString::fromLatin1(files[k]));
}

QList<Kind> kinds(Database& db)
{
    QList<Kind> list;
    db.table(tabledefs::srtdet().openName).scan([&](const dbf::Row& r) {
        const QString name = r.str(u"srtoms"_s).trimmed();
        if (!name.isEmpty())
            list.append({r.str(u"srtnr"_s).trimmed(), name});
    });
    std::stable_sort(list.begin(), list.end(), [](const Kind& a, const Kind& b) { return a.letter < b.letter; });
    return list;
}

// Returns 1 for home and 2 for away. Case is ignored, and the user is asked only when more than
// one listed entry of that name belongs to the two teams, even if both are at the same club. A
// name that is not listed, or whose first entry is at a third club, counts as home.
int sideForAdd(Database& db, const Match& m, const QList<Player>& listed, const QString& name)
{
    const QString n = name.trimmed().toLower();
    const QString home = m.cT1.toLower(), away = m.cT2.toLower();
    int count = 0;
    const Player* first = nullptr;
    for (const Player& p : listed) {
        if (p.naam.toLower() != n)
            continue;
        if (!first)
            first = &p;
        const QString club = p.club.toLower();
        if (club == home || club == away)
            ++count;
    }
    if (count > 1) {
        const QString text = askSide(m.cT1, m.cT2, translate(db, u"Yes"_s) + u" = "_s, translate(db, u"Nee"_s) + u" = "_s);
        return db.prompter->ask(text, translate(db, u"Speler komt 2 keer voor"_s)) ? 1 : 2;
    }
    return first && first->club.toLower() == away ? 2 : 1;
}

// Differs from sideForAdd in two ways: names and clubs must match exactly, case included, and a
// name that is not listed keeps the side the event already has.
int sideForChange(Database& db, const Match& m, const QList<Player>& listed, const QString& name, int current)
{
    const QString n = name.trimmed();
    int count = 0;
    const Player* first = nullptr;
    for (const Player& p : listed) {
        if (p.naam != n)
            continue;
        if (!first)
            first = &p;
        if (p.club == m.cT1 || p.club == m.cT2)
            ++count;
    }
    if (count > 1)
        return db.prompter->ask(askSide(m.cT1, m.cT2, u"Ja = "_s, u"Nee = "_s),
                                translate(db, u"Speler komt 2 keer voor"_s))
                   ? 1
                   : 2;
    if (!first)
        return current;
    return first->club == m.cT2 ? 2 : 1;
}

std::optional<int> addEvent(Database& db, const Match& m, const QList<Player>& listed, int minute,
                            const QString& letter, const QString& player)
{
    if (letter.trimmed().isEmpty() || player.trimmed().isEmpty()) {
        db.prompter->message(translate(db, u"You must fill every field"_s), translate(db, u"Error"_s),
                             Prompter::Icon::Stop);
        return std::nullopt;
    }
    Event e;
    e.minuut = minute;
    e.soort = letter.trimmed();
    e.speler = player.trimmed();
    // This may put a question to the user, so it runs before the append and the row is written
    // with its side already settled.
    e.thuisuit = sideForAdd(db, m, listed, player);
    return appendEvent(db, m.comp, m.xRow, m.xColB, e);
}

// `doelpunt` is written empty whatever the event holds.
QList<QPair<QString, QVariant>> eventValues(int competitie, int team1, int team2, const Event& e)
{
    return {{u"competitie"_s, competitie},
            {u"team1"_s, team1},
            {u"team2"_s, team2},
            {u"minuut"_s, e.minuut},
            {u"soort"_s, e.soort},
            {u"speler"_s, e.speler},
            {u"thuisuit"_s, e.thuisuit},
            {u"doelpunt"_s, QString()},
            {u"minuutbles"_s, e.minuutbles}};
}

int appendEvent(Database& db, int competitie, int team1, int team2, const Event& e)
{
    return db.dreg().append(eventValues(competitie, team1, team2, e));
}

void deleteEvent(Database& db, int rec)
{
    // A record number of 0 or less stands for no event and is ignored.
    if (rec > 0)
        db.dreg().deleteRecord(rec);
}

bool setMinute(Database& db, int rec, const QString& typed)
{
    // checkNumber shows the refusal itself, so a false return means the user has been told and the
    // row is unchanged.
    const auto v = matchdetail::checkNumber(db, typed, {0, rangeMax(db, u"minuut"_s, 999)});
    if (!v)
        return false;
    db.dreg().setValue(rec, db.dreg().fieldIndex(u"minuut"_s), *v);
    return true;
}

bool setAddedMinutes(Database& db, int rec, const QString& typed)
{
    const auto v = matchdetail::checkNumber(db, typed, {0, rangeMax(db, u"minuutbles"_s, 99)});
    if (!v)
        return false;
    db.dreg().setValue(rec, db.dreg().fieldIndex(u"minuutbles"_s), *v);
    return true;
}

void setKind(Database& db, int rec, const QString& letter)
{
    db.dreg().setValue(rec, db.dreg().fieldIndex(u"soort"_s), letter.trimmed());
}

void setPlayer(Database& db, const Match& m, const QList<Player>& listed, int rec, const QString& player)
{
    dbf::Table& dreg = db.dreg();
    // Read before the change, since sideForChange hands it back for a player who is not listed.
    const int current = dreg.row(rec).integer(u"thuisuit"_s);
    const int side = sideForChange(db, m, listed, player, current);
    // Name and side go in together, so the row does not pair the new player with the old side.
    dreg.setValues(rec, {{dreg.fieldIndex(u"speler"_s), player.trimmed()}, {dreg.fieldIndex(u"thuisuit"_s), side}});
}

QString playerPhoto(Database& db, const Match& m, const QString& name)
{
    dbf::Table& t = spelers(db);
    const QString n = name.trimmed().toLower();
    int rec = 0;
    t.scan([&](const dbf::Row& r) {
        // The scan runs on after a hit; the test on 0 keeps the first player of that name.
        if (rec == 0 && r.str(u"naam"_s).trimmed().toLower() == n)
            rec = r.recNo();
    });
    if (rec == 0)
        return programPicture(db, u"foto.gif"_s);
    // toonfoto is given only the database, so the player's record and the league row are made
    // current before the call. `spelers` stays on that player afterwards.
    t.go(rec);
    db.goLeagueRow(m.comp);
    return toonfoto(db);
}

// --- The "Add player" panel ------------------------------------------------------------------

persons::AddResult addPlayer(Database& db, const QString& name, const QString& team, bool active)
{
    // Only the panel's wording and its quote rule are set here; the checking and adding are left
    // to the register's shared routine.
    static const persons::AddRules panel{.exists = "Player already exists.",
                                         .activate = "Set player to active?",
                                         .activateTitle = "Player already exists.",
                                         .transferTitle = "Player exists at",
                                         .refuseQuotes = false};
    return persons::addPerson(db, persons::Register::Players, name, team, active, panel);
}

}  // namespace matchevents
