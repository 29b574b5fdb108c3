/*
 * Opens one match, reads and writes its data and hands it back on closing. openMatch() gathers the
 * league settings, teams, scores, clubs and colours into a Match and makes sure that the match has
 * a details row; most later calls take that Match and find their records through the numbers in
 * it. A scheduled match keeps its scores in the home team's record of `sfile`, an extra match in
 * its own row of another table, which is why several functions branch on isExtra(). The rest are
 * helpers for number ranges, kick-off texts, weather, and the lists of referees and managers.
 */
#include "matchdetail.h"

#include "base/roundlimit.h"
#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/clubfind.h"
#include "data/database.h"
#include "data/eventrepair.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingspaths.h"
#include "matchdetail/matchevents.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace matchdetail {

namespace {

dbf::Table& extraTable(Database& db) { return db.table(tabledefs::extra().openName); }

ClubColours clubColours(Database& db, int rec)
{
    // Without a club record `found` stays false, and teamColours() then ignores the colours of
    // this side.
    ClubColours c;
    if (rec <= 0)
        return c;
    const dbf::Row r = db.table(tabledefs::clubs().openName).row(rec);
    c.found = true;
    c.kleur1 = int(r.num(u"kleur1"_s));
    c.kleur2 = int(r.num(u"kleur2"_s));
    return c;
}

bool isColour(int c) { return c != tabledefs::kNoClubColour; }

// The half-time fields of a scheduled match in the home team's record.
QPair<QString, QString> halfFields(const Match& m)
{
    // The last argument selects the half-time fields; openMatch() leaves it out for the full-time
    // ones. Reading, saving and deleting all go through here, so they use the same fields.
    return tabledefs::scoreFields(m.xCol, m.secondPart(), true);
}

void lookUpReferee(Database& db, Match& m)
{
    // The name comes from the details row, so detailsRec must be set before this runs.
    const QString name = value(db, m, u"scheids"_s).toString().trimmed();
    if (name.isEmpty())
        return;
    dbf::Table& arb = db.table(tabledefs::arbiters().openName);
    // The order is noted before the seek and put back straight after it, so it is restored on both
    // ways out.
    const QString order = arb.order();
    const bool known = arb.seek(u"arbnr"_s, name.toLower());
    arb.setOrder(order);
    if (known)
        return;
    // Entered as active, so the new referee appears at once in the list of active ones.
    arb.append({{u"naam"_s, name}, {u"foto"_s, QString()}, {u"actief"_s, 1}});
    m.refereeAdded = true;
    db.prompter->message(translate(db, u"Referee added in database."_s), translate(db, u"Referee unkwown"_s),
                         Prompter::Icon::Information);
}

}  // namespace

// --- Team colours -----------------------------------------------------------------------------

QPair<int, int> teamColours(const ClubColours& home, const ClubColours& away)
{
    // The home team has first choice. The away team takes its first colour if that differs, else
    // its second. Only when it has no second does the home team give way: home A with reserve B
    // against away A without a second gives home B, away A.
    int h = kDefaultHome, a = kDefaultAway;
    bool homeReserve = false;
    int reserve = 0;
    if (home.found && isColour(home.kleur1)) {
        h = home.kleur1;
        // The reserve is noted only beside a valid first colour, so a club with just a second
        // colour plays in the default.
        reserve = home.kleur2;
        homeReserve = isColour(reserve);
    }
    if (away.found && isColour(away.kleur1)) {
        // Compared with the colour chosen so far, so a club colour equal to the home default
        // counts as a clash too.
        if (away.kleur1 != h) {
            a = away.kleur1;
        } else if (isColour(away.kleur2)) {
            a = away.kleur2;
        } else if (homeReserve) {
            // h equals the away team's first colour here, so the home team moves to its reserve
            // and the away team keeps the shared colour. Without a reserve the away team stays on
            // its default.
            h = reserve;
            a = away.kleur1;
        }
    }
    return {h, a};
}

int maakkleur(int colour)
{
    // Lightens a colour: each of the three bytes, lowest first, moves a quarter of the way to 256,
    // three times, in whole numbers. So 0 goes to 64, 112 and 148, and black becomes 148, 148,
    // 148, while 255 stays 255.
    int parts[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    for (int& c : parts)
        for (int k = 0; k < 3; ++k)
            c += (256 - c) / 4;
    // Puts the bytes back in the order in which they were taken out. Values that start at 0 to 255
    // stay below 256 in the steps above.
    return std::min(parts[0], 255) + 256 * std::min(parts[1], 255) + 65536 * std::min(parts[2], 255);
}

// --- Opening ----------------------------------------------------------------------------------

Match openMatch(Database& db, int nSchemadeel)
{
    // The match is taken from the current league and from db.xRow and db.xCol, so the caller must
    // have set these first.
    Match m;
    m.schemadeel = nSchemadeel;
    m.comp = db.currentLeagueId();
    m.xRow = db.xRow;
    m.xCol = m.isExtra() ? 0 : db.xCol;

    // Step 2: the league's settings row.
    if (db.goLeagueRow(m.comp)) {
        // The settings are read from the row that goLeagueRow() has just selected. When it finds
        // none, the fields below keep their initial values.
        const dbf::Table& init = db.initfile();
        m.scheduleOn = init.integer(u"schema"_s) == 1;
        // Every stored value other than kHalfPoints is treated as whole goals.
        m.uitslagen = init.integer(u"uitslagen"_s) == scoretext::kHalfPoints ? scoretext::kHalfPoints
                                                                                : scoretext::kWholeGoals;
        m.roundMax = roundlimit::ofLeague(db, db.nAantalTeams, init.integer(u"schemanr"_s),
                                          init.integer(u"halfdubbel"_s));
    }

    // Step 3.
    m.xColB = m.isExtra() ? 0 : m.xCol + (m.secondPart() ? 25 : 0);

    // Steps 4 and 8: the two sides.
    if (m.isExtra()) {
        dbf::Table& extra = extraTable(db);
        // The match is the current record of the extra table, so that table must already stand on
        // it. The number is kept for the later writes, which do not depend on the position.
        m.extraRec = extra.recNo();
        const dbf::Row r = extra.current();
        m.cT1 = r.str(u"team1"_s).trimmed();
        m.cT2 = r.str(u"team2"_s).trimmed();
        m.score1 = r.str(u"uitslag1"_s).trimmed();
        m.score2 = r.str(u"uitslag2"_s).trimmed();
        m.half1 = r.str(u"rust1"_s).trimmed();
        m.half2 = r.str(u"rust2"_s).trimmed();
    } else {
        const dbf::Table& sfile = db.sfile();
        // Team numbers are record numbers in `sfile`: xRow gives the home team, xCol the away
        // team. All four score fields come from the home record.
        const dbf::Row home = sfile.row(m.xRow);
        m.cT1 = home.str(u"Team"_s).trimmed();
        m.cT2 = sfile.row(m.xCol).str(u"Team"_s).trimmed();
        // Filled for scheduled matches only; an extra match leaves it empty and so gets no
        // kick-off time from it further down.
        m.kickoffDefault = home.str(u"aanvang"_s).trimmed();
        const auto full = tabledefs::scoreFields(m.xCol, m.secondPart());
        const auto half = halfFields(m);
        m.score1 = home.str(full.first).trimmed();
        m.score2 = home.str(full.second).trimmed();
        m.half1 = home.str(half.first).trimmed();
        m.half2 = home.str(half.second).trimmed();
    }

    // Steps 7 and 8: the clubs (by the whole name, else without its last word) and the colour rule.
    m.homeClub = club::find(db, m.cT1, club::Shorter::Always);
    m.awayClub = club::find(db, m.cT2, club::Shorter::Always);
    // The ground and its address are those of the home club; without a club record they stay
    // empty.
    if (m.homeClub > 0) {
        const dbf::Row r = db.table(tabledefs::clubs().openName).row(m.homeClub);
        m.stadion = r.str(u"stadion"_s).trimmed();
        m.adres = r.str(u"adres"_s).trimmed();
        m.plaats = r.str(u"plaats"_s).trimmed();
    }
    // The rule runs on the full colours and the light versions are derived afterwards, so a clash
    // is judged on what the clubs have stored.
    const auto colours = teamColours(clubColours(db, m.homeClub), clubColours(db, m.awayClub));
    m.colour1 = colours.first;
    m.colour2 = colours.second;
    m.kleur1 = maakkleur(m.colour1);
    m.kleur2 = maakkleur(m.colour2);

    // Both orders are noted before filterPlayers() runs, so they are the orders found on opening.
    m.spelersOrder = db.table(tabledefs::spelers().openName).order();
    m.dregOrder = db.dreg().order();

    // Step 9: the players of the two clubs, active, in name order.
    matchevents::filterPlayers(db, m, Activity::Active);

    // Step 11: the events of the match are read through the match-key tag (matchevents::events).

    // Step 12: the match's row.
    dbf::Table& details = db.details();
    const QString key = tabledefs::matchKey(m.comp, m.xRow, m.xColB);
    // A match opened for the first time has no row yet. One is added here, because value() and
    // store() need a valid detailsRec.
    if (details.seek(u"detidx"_s, key)) {
        m.detailsRec = details.recNo();
    } else {
        m.detailsRec = details.append({{u"competitie"_s, m.comp},
                                       {u"team1"_s, m.xRow},
                                       {u"team2"_s, m.xColB},
                                       {u"periode"_s, 0},
                                       {u"speelronde"_s, 0},
                                       {u"minder1"_s, 0},
                                       {u"minder2"_s, 0}});
    }
    // Only an empty time is filled in, so a time already entered for this match wins over the
    // team's default. store() needs the record number set just above.
    if (details.row(m.detailsRec).str(u"aanvang"_s).trimmed().isEmpty() && !m.kickoffDefault.isEmpty())
        store(db, m, u"aanvang"_s, m.kickoffDefault);

    // Step 15: the referee.
    lookUpReferee(db, m);
    return m;
}

void closeMatch(Database& db, const Match& m)
{
    runningScores(db, m.comp, m.xRow, m.xColB);
    matchevents::releaseFilters(db, m);
    // Tables that are not open are passed over, so closing a match does not open them.
    for (const QString& name : {tabledefs::dreg().openName, tabledefs::detailsspe().openName, tabledefs::media().openName,
                                tabledefs::arbiters().openName})
        if (db.isOpen(name))
            db.table(name).clearFilter();
    // The date is edited in the details row; an extra match also keeps one in its own row, which
    // is brought up to date here.
    if (m.isExtra() && m.extraRec > 0) {
        dbf::Table& extra = extraTable(db);
        extra.setValue(m.extraRec, extra.fieldIndex(u"datum"_s), value(db, m, u"datum"_s).toDate());
    }
}

// --- The details row ----------------------------------------------------------------------------

QVariant value(Database& db, const Match& m, const QString& field)
{
    // Reads by record number, so it does not matter where the details table stands.
    const dbf::Row r = db.details().row(m.detailsRec);
    return r.value(field);
}

void store(Database& db, const Match& m, const QString& field, const QVariant& v)
{
    dbf::Table& details = db.details();
    details.setValue(m.detailsRec, details.fieldIndex(field), v);
}

// Works out the whole numbers a field can hold from its width; a minus sign takes one place. Width
// 3 without decimals gives -99 to 999. Width 5 with one decimal loses two places to the point and
// the decimal and gives the same range.
Range fieldRange(Database& db, const QString& table, const QString& field)
{
    const dbf::Table& t = db.table(table);
    const int i = t.fieldIndex(field);
    if (i < 0)
        return {};
    const dbf::FieldDef& f = t.fields().at(i);
    const int digits = f.decimals > 0 ? f.width - f.decimals - 1 : f.width;
    // Nine nines is the largest run of nines that fits a 32-bit int, so wider fields are capped
    // there. The negative side stops at eight nines in the same way.
    const int cap = digits >= 9 ? 999999999 : int(std::pow(10, digits)) - 1;
    const int negative = digits >= 10 ? 99999999 : int(std::pow(10, digits - 1)) - 1;
    return {-negative, cap};
}

Range clamp(Range wanted, Range field)
{
    // Keeps the narrower limit on each side: 0 to 999 wanted in a field of -9 to 99 gives 0 to 99.
    return {std::max(wanted.min, field.min), std::min(wanted.max, field.max)};
}

std::optional<int> checkNumber(Database& db, const QString& text, Range r)
{
    bool ok = false;
    const QString t = text.trimmed();
    // An empty text counts as 0 but still has to lie in the range, so it is refused when the
    // minimum is 1. Texts such as "4.5" or "12a", and numbers too large for an int, fail in
    // toInt() and lead to the message.
    const int v = t.isEmpty() ? 0 : t.toInt(&ok);
    if (t.isEmpty())
        ok = true;
    if (ok && v >= r.min && v <= r.max)
        return v;
    db.prompter->message(translate(db, u"Enter a whole number from %1 to %2."_s).arg(r.min).arg(r.max),
                         translate(db, u"Error"_s), Prompter::Icon::Stop);
    return std::nullopt;
}

QString kickoffShown(const QString& stored)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return {};
    // Expects four digits, hours first: "1930" becomes "19:30".
    return s.left(2) + QLatin1Char(':') + s.mid(2, 2);
}

QString kickoffStored(const QString& shown)
{
    // Keeps the digits only, so "19:30" becomes "1930" again and a field holding just the colon
    // gives an empty text.
    QString digits;
    for (QChar c : shown)
        if (c.isDigit())
            digits += c;
    return digits;
}

// --- Half-time ----------------------------------------------------------------------------------

void saveHalfTime(Database& db, Match& m, double home, double away)
{
    // The texts are formatted once, by the league's way of scoring, and the same texts go into the
    // Match and the table, so the two cannot differ.
    m.half1 = scoretext::format(home, m.uitslagen);
    m.half2 = scoretext::format(away, m.uitslagen);
    if (m.isExtra()) {
        dbf::Table& extra = extraTable(db);
        extra.setValues(m.extraRec, {{extra.fieldIndex(u"rust1"_s), m.half1}, {extra.fieldIndex(u"rust2"_s), m.half2}});
        return;
    }
    dbf::Table& sfile = db.sfile();
    const auto f = halfFields(m);
    sfile.setValues(m.xRow, {{sfile.fieldIndex(f.first), m.half1}, {sfile.fieldIndex(f.second), m.half2}});
}

void deleteHalfTime(Database& db, Match& m)
{
    // Empty texts mean that no half-time score was entered; writing 0 would record a real score,
    // and halfTimeComplete() would then answer true.
    m.half1.clear();
    m.half2.clear();
    if (m.isExtra()) {
        dbf::Table& extra = extraTable(db);
        extra.setValues(m.extraRec, {{extra.fieldIndex(u"rust1"_s), QString()}, {extra.fieldIndex(u"rust2"_s), QString()}});
        return;
    }
    dbf::Table& sfile = db.sfile();
    const auto f = halfFields(m);
    sfile.setValues(m.xRow, {{sfile.fieldIndex(f.first), QString()}, {sfile.fieldIndex(f.second), QString()}});
}

bool halfTimeComplete(const Match& m) { return !m.half1.isEmpty() && !m.half2.isEmpty(); }

// --- Kick-off default ----------------------------------------------------------------------------

bool setKickoffDefault(Database& db, Match& m, const QString& aanvang)
{
    // An extra match has no home record in `sfile` to hold a default.
    if (m.isExtra())
        return false;
    dbf::Table& sfile = db.sfile();
    sfile.setValue(m.xRow, sfile.fieldIndex(u"aanvang"_s), aanvang);
    m.kickoffDefault = aanvang;
    dbf::Table& details = db.details();
    const int fComp = details.fieldIndex(u"competitie"_s), fT1 = details.fieldIndex(u"team1"_s),
              fT2 = details.fieldIndex(u"team2"_s), fAanvang = details.fieldIndex(u"aanvang"_s);
    std::vector<int> recs;
    // Collects every home match of this team in the league, in both parts of the schedule, and
    // leaves out extra matches, whose team2 is 0. The records are only noted during the scan and
    // written afterwards, so that no write happens while the table is being walked.
    details.scan([&](const dbf::Row& r) {
        if (int(r.num(fComp)) == m.comp && int(r.num(fT1)) == m.xRow && int(r.num(fT2)) != 0)
            recs.push_back(r.recNo());
    });
    // Times already entered are overwritten too, unlike in openMatch(), which fills empty ones
    // only.
    for (int rec : recs)
        details.setValue(rec, fAanvang, aanvang);
    return true;
}

// --- Particularity -------------------------------------------------------------------------------

std::optional<QString> particularity(Database& db, const QString& box, const QString& picked)
{
    // Gives the text to put in the box, or nothing to leave the box alone. The question comes up
    // only when the box holds a different text.
    const QString code = picked.trimmed();
    if (code.isEmpty())
        return std::nullopt;
    const QString current = box.trimmed();
    if (current.isEmpty() || current == code)
        return code;
    if (db.prompter->ask(translate(db, u"Veld overschrijven?"_s), translate(db, u"Overschrijven"_s)))
        return code;
    return std::nullopt;
}

// --- Weather ---------------------------------------------------------------------------------

QStringList weatherItems()
{
    // The position in this list is the weather code that weatherPicture() expects, so the two
    // lists must change together.
    return {u"Unknown"_s, u"Sunny"_s, u"Partly cloudy"_s, u"Cloudy"_s, u"Rain"_s,
            u"Changeable"_s, u"Fog"_s, u"Thunderstorm"_s, u"Snow"_s};
}

QString weatherPicture(int weer)
{
    static const char* const pictures[] = {"zonnig.bmp", "half_bewolkt.bmp", "bewolkt.bmp", "regen.bmp",
                                           "zon_regen.bmp", "mist.bmp", "onweer.bmp", "sneeuw.bmp"};
    // Code 0, "Unknown", has no picture, so the table starts at code 1: code 4, "Rain", takes
    // index 3, regen.bmp.
    if (weer < 1 || weer > 8)
        return {};
    return QString::fromLatin1(pictures[weer - 1]);
}

// --- Referee ----------------------------------------------------------------------------------

bool passes(Activity a, int actief)
{
    // A stored value other than 0 or 1 fails both single filters and shows up only under Both.
    switch (a) {
    case Activity::Active: return actief == 1;
    case Activity::Inactive: return actief == 0;
    case Activity::Both: return true;
    }
    return true;
}

QStringList referees(Database& db, Activity a)
{
    dbf::Table& arb = db.table(tabledefs::arbiters().openName);
    // The tag's order is needed only for the scan, to sort the names; the order found is put back
    // before returning.
    const QString order = arb.order();
    arb.setOrder(u"arbnr"_s);
    QStringList names;
    arb.scan([&](const dbf::Row& r) {
        const QString name = r.str(u"naam"_s).trimmed();
        if (!name.isEmpty() && passes(a, r.integer(u"actief"_s)))
            names << name;
    });
    arb.setOrder(order);
    return names;
}

QStringList managers(Database& db, const QString& team, Activity a)
{
    dbf::Table& tr = db.table(tabledefs::trainers().openName);
    const QString order = tr.order();
    tr.setOrder(u"tranaam"_s);
    // Both club names are trimmed and lower-cased, so differences in case or outer blanks do not
    // hide a manager.
    const QString club = team.trimmed().toLower();
    QStringList names;
    tr.scan([&](const dbf::Row& r) {
        const QString name = r.str(u"naam"_s).trimmed();
        if (!name.isEmpty() && r.str(u"club"_s).trimmed().toLower() == club && passes(a, r.integer(u"actief"_s)))
            names << name;
    });
    tr.setOrder(order);
    return names;
}

QString refereePhoto(Database& db, const QString& name)
{
    const QString placeholder = programPicture(db, u"foto.gif"_s);
    const QString n = name.trimmed();
    if (n.isEmpty())
        return placeholder;
    dbf::Table& arb = db.table(tabledefs::arbiters().openName);
    const QString order = arb.order();
    QString stored;
    // The photo is read while the record found is still current, before the order is put back. An
    // unknown name leaves `stored` empty and goes on to the folder search.
    if (arb.seek(u"arbnr"_s, n.toLower()))
        stored = arb.str(u"foto"_s).trimmed();
    arb.setOrder(order);
    const QString work = settingspaths::workingFolder(db);
    // A stored path settles the matter: if its file is not found the placeholder is returned,
    // without a look in the referees folder.
    if (!stored.isEmpty()) {
        const QString found = settingspaths::findPicture(settingspaths::expand(work, stored));
        return found.isEmpty() ? placeholder : found;
    }
    const QString folder = settingspaths::findFolder(db.dbpad, u"referees"_s);
    // With nothing stored, a picture named after the referee is tried, so the name "Smith" looks
    // for Smith.jpg.
    const QString found =
        folder.isEmpty() ? QString() : settingspaths::findPicture(QDir(folder).filePath(n + u".jpg"_s));
    return found.isEmpty() ? placeholder : found;
}

persons::AddResult addReferee(Database& db, const Match& m, const QString& name, bool active)
{
    static const persons::AddRules panel{.exists = "Deze scheidsrechter bestaat al!",
                                         .existsTitle = "Fout",
                                         .activate = "Set referee to active?",
                                         .activateTitle = "Referee already exists.",
                                         .refuseQuotes = false};
    const persons::AddResult result = persons::addPerson(db, persons::Register::Referees, name, {}, active, panel);
    // Only a referee who was added or activated is entered in the match; other outcomes leave the
    // details row as it was. The name is read back from the register, so the match holds the
    // spelling stored there and not the one typed.
    if (result.outcome == persons::AddOutcome::Added || result.outcome == persons::AddOutcome::Activated)
        store(db, m, u"scheids"_s, db.table(tabledefs::arbiters().openName).row(result.recNo).str(u"naam"_s).trimmed());
    return result;
}

}  // namespace matchdetail
