/*
 * Derives the numbers of a league's schedule from its template, proposes the values a dialog opens
 * with, and writes the user's choices into the team table and the match rows. `open` and `apply`
 * both start from `frame`, so positions and rounds mean the same when reading and when writing.
 * `apply` expects boundaries that have been through `spinners`. It stores the slots first, because
 * `pairRound` turns two slots into the round that then decides date and period.
 */
#include "roundassignment.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "league/scheduleslots.h"

using namespace Qt::StringLiterals;

namespace roundassignment {

namespace {

dbf::Table& schemasTable(Database& db) { return db.table(tabledefs::schemas().openName); }
dbf::Table& schemaTable(Database& db) { return db.table(tabledefs::schema().openName); }

// The league's match rows in match-key order.
std::vector<int> leagueRows(Database& db, int id)
{
    dbf::Table& details = db.details();
    KeepOrder keep(details);
    details.setOrder(u"detidx"_s);
    std::vector<int> rows;
    for (int rec : details.records())
        if (details.row(rec).integer(u"competitie"_s) == id)
            rows.push_back(rec);
    return rows;
}

}  // namespace

Frame frame(Database& db)
{
    Frame f;
    f.leagueId = db.currentLeagueId();
    f.n = db.nAantalTeams;
    f.L = f.n % 2 == 0 ? f.n : f.n + 1;
    int schemanr = 0;
    int halfdubbel = 1;
    if (db.goLeagueRow(f.leagueId)) {
        schemanr = db.initfile().integer(u"schemanr"_s);
        halfdubbel = db.initfile().integer(u"halfdubbel"_s);
    }
    // `T` is set only when the template is found; with number 0 or a failed search it stays 0 and
    // `L` keeps the value from the team count. A template that is found replaces `L` by its own
    // team count, which may differ from `n`.
    if (schemanr != 0) {
        dbf::Table& schemas = schemasTable(db);
        KeepOrder keep(schemas);
        if (schemas.seek(u"schemasidx"_s, dbf::numKey(schemanr, 2))) {
            f.T = schemanr;
            f.aantalteam = schemas.integer(u"aantalteam"_s);
            f.schemanaam = schemas.str(u"schemanaam"_s);
            f.L = f.aantalteam;
        }
    }
    // With 14 positions and `halfdubbel` 2 this gives 13 * 2 = 26 rounds. Without teams or a
    // template `L` is 0 and the product negative; the bound makes it 0, so lists can be sized from
    // `N`.
    f.N = qBound(0, (f.L - 1) * halfdubbel, kMaxRounds);
    return f;
}

bool turnOnSchedule(Database& db)
{
    const int id = db.currentLeagueId();
    if (!db.goLeagueRow(id) || db.initfile().integer(u"schema"_s) != 0)
        return true;
    const QString text = translate(db, "Turn on schedule?") + u"\n"_s + translate(db, "The rounds will be overwritten!");
    // Without a prompter the answer counts as No.
    if (!db.prompter || !db.prompter->ask(text, translate(db, "Schedule is turned off")))
        return false;
    db.goLeagueRow(id);
    db.initfile().replace(u"schema"_s, 1);
    schemastart(db);
    return true;
}

QStringList infoLines(Database& db, const Frame& f)
{
    if (f.T == 0)
        return {};
    return {u" "_s + translate(db, "Schedule") + u": "_s + f.schemanaam,
            u" "_s + translate(db, "Teams") + u": "_s + QString::number(f.aantalteam),
            u" "_s + translate(db, "Type") + u": "_s + (f.T > 24 ? translate(db, "manual") : translate(db, "default")),
            u" ID: "_s + QString::number(f.T)};
}

void spinners(Spinners& s, int N)
{
    // Lets the last period in use end at `N`: with `N` 26, boundaries 10 and 27 become 10 and 26.
    // A boundary already at `N` leaves the ones after it beyond `N`.
    for (int k = 0; k < kPeriods - 1; ++k)
        if (s[k].value < N && s[k + 1].value > N) {
            s[k + 1].value = N;
            s[k + 1].high = N;
        }
    // Going upward lets one correction push the next: 5, 5, 5 becomes 5, 6, 7. `periodOf` takes
    // the first boundary that fits and so relies on this rising order.
    for (int k = 0; k < kPeriods - 1; ++k)
        if (s[k].value >= s[k + 1].value)
            s[k + 1].value = s[k].value + 1;
    s[0].enabled = true;
    // A boundary past `N` follows one that has already reached `N`, so its period has no rounds
    // and is switched off.
    for (int k = 1; k < kPeriods; ++k)
        s[k].enabled = s[k].value <= N;
    for (int k = 1; k < kPeriods; ++k)
        s[k].low = s[k - 1].value + 1;
}

QList<RoundInfo> roundInfo(Database& db, const Frame& f)
{
    QList<RoundInfo> info(f.N);
    const dbf::Table& details = db.details();
    for (int rec : leagueRows(db, f.leagueId)) {
        const dbf::Row r = details.row(rec);
        const int round = r.integer(u"speelronde"_s);
        if (round < 1 || round > f.N)
            continue;
        info[round - 1] = {r.integer(u"periode"_s), r.date(u"datum"_s)};
    }
    return info;
}

Opening open(Database& db)
{
    Opening o;
    o.frame = frame(db);
    const Frame& f = o.frame;
    dbf::Table& sfile = db.sfile();
    const int fSlot = sfile.fieldIndex(u"schemanr"_s);
    QList<int> teamSlots;
    for (int i = 1; i <= f.n; ++i) {
        const dbf::Row r = sfile.row(i);
        o.teams << r.str(u"Team"_s);
        o.kickoffs << r.str(u"aanvang"_s);
        int slot = r.integer(u"schemanr"_s);
        if (slot == 0) {
            // Stored while opening, so the slot stays even if nothing is applied afterwards.
            sfile.setValue(i, fSlot, i);
            slot = i;
        }
        teamSlots << slot;
    }
    o.positions = scheduleslots::positions(teamSlots, f.L);

    // Boundaries from the periods the rounds have now.
    const QList<RoundInfo> info = roundInfo(db, f);
    // A boundary is the last round before the period changes, counted from period 1. With 26
    // rounds, period 1 up to round 10 and period 2 after it, round 11 sets the first boundary to
    // 10. The others are filled as 27 to 31, and `spinners` then pulls 27 back to 26.
    std::array<int, kPeriods> b{};
    int set = 0;
    int current = 1;
    for (int r = 2; r <= f.N && set < kPeriods; ++r) {
        if (info[r - 1].period != current) {
            b[set++] = r - 1;
            current = info[r - 1].period;
        }
    }
    for (int k = set; k < kPeriods; ++k)
        b[k] = f.N + k;
    for (int k = 0; k < kPeriods; ++k) {
        o.bounds[k].value = b[k];
        o.bounds[k].low = 1;
        o.bounds[k].high = f.N + k;
    }
    spinners(o.bounds, f.N);
    return o;
}

QStringList fillDates(Database& db)
{
    const Frame f = frame(db);
    QStringList texts;
    for (const RoundInfo& r : roundInfo(db, f))
        texts << datetext::longText(db, r.date);
    return texts;
}

// A template row gives one meeting; the others follow at multiples of `L` - 1 rounds. With `L` 14
// and `nDag` 3, the pairing as listed is round 3 in part 1 and 29 in part 2, the reversed one 16
// and 42. The listed direction is tried first, so a template holding both directions uses its own
// day for each.
int pairRound(Database& db, int T, int L, int homeSlot, int awaySlot, bool secondPart)
{
    if (T == 0)
        return -1;
    dbf::Table& schema = schemaTable(db);
    KeepOrder keep(schema);
    auto key = [T](int h, int a) { return dbf::numKey(T, 2) + dbf::numKey(h, 2) + dbf::numKey(a, 2); };
    if (schema.seek(u"schema2idx"_s, key(homeSlot, awaySlot)))
        return schema.integer(u"nDag"_s) + (secondPart ? 2 * L - 2 : 0);
    if (schema.seek(u"schema2idx"_s, key(awaySlot, homeSlot)))
        return schema.integer(u"nDag"_s) + (secondPart ? 3 * L - 3 : L - 1);
    return -1;
}

int periodOf(int round, const Spinners& s)
{
    // The first period counts whatever its flag says. With boundaries 10 and 26 in use, round 10
    // is period 1, round 11 is period 2 and round 27 gives 0.
    for (int k = 0; k < kPeriods; ++k)
        if ((k == 0 || s[k].enabled) && round <= s[k].value)
            return k + 1;
    return 0;
}

void apply(Database& db, const Input& in)
{
    const Frame f = frame(db);
    dbf::Table& sfile = db.sfile();
    const int fSlot = sfile.fieldIndex(u"schemanr"_s);
    const int fTeamKick = sfile.fieldIndex(u"aanvang"_s);

    // Slots: each record gets the position the user put it on.
    for (int p = 1; p <= f.L && p <= in.positions.size(); ++p) {
        const int rec = in.positions[p - 1];
        if (rec >= 1 && rec <= f.n && int(sfile.row(rec).num(fSlot)) != p)
            sfile.setValue(rec, fSlot, p);
    }
    // Read back from the table, so a team missing from the given positions takes part with the
    // slot it already had.
    std::vector<int> slot(f.n + 1, 0);
    for (int i = 1; i <= f.n; ++i)
        slot[i] = sfile.row(i).integer(u"schemanr"_s);

    // The dates of the shown boxes, read once.
    std::vector<QDate> dates(f.N + 1);
    for (int r = 1; r <= f.N && r <= in.dates.size(); ++r)
        dates[r] = datetext::parse(db, in.dates[r - 1].trimmed());

    dbf::Table& details = db.details();
    dbf::Table& schema = schemaTable(db);
    KeepOrder keepDetails(details), keepSchema(schema);
    details.setOrder(u"detidx"_s);
    const int fRound = details.fieldIndex(u"speelronde"_s);
    const int fDate = details.fieldIndex(u"datum"_s);
    const int fKick = details.fieldIndex(u"aanvang"_s);
    const int fPeriod = details.fieldIndex(u"periode"_s);

    for (int i = 1; i <= f.n; ++i) {
        const QString homeBox = i <= in.kickoffs.size() ? in.kickoffs[i - 1].trimmed() : QString();
        // The second half of the loop is the second part of the schedule: with 14 teams, `j` 16
        // means opponent 2, stored as `team2` 27.
        for (int j = 1; j <= 2 * f.n; ++j) {
            const bool second = j > f.n;
            const int o = second ? j - f.n : j;
            if (o == i)
                continue;
            const int team2 = second ? o + 25 : o;
            int rec;
            if (details.seek(tabledefs::matchKey(f.leagueId, i, team2))) {
                rec = details.recNo();
            } else {
                rec = details.append({{u"competitie"_s, f.leagueId}, {u"team1"_s, i}, {u"team2"_s, team2},
                                      {u"periode"_s, 0}, {u"speelronde"_s, 0}, {u"minder1"_s, 0}, {u"minder2"_s, 0}});
            }
            const dbf::Row row = details.row(rec);
            QList<QPair<int, QVariant>> values;
            int round = row.integer(u"speelronde"_s);
            const int found = pairRound(db, f.T, f.L, slot[i], slot[o], second);
            // When the template lacks the pairing, round, date and time stay as they are, and a
            // period is chosen from the stored round.
            if (found >= 0) {
                round = found;
                values.append({fRound, round});
                // The range test must come before `dates[round]`, because a pairing can fall
                // beyond `N`: with 14 positions and `halfdubbel` 1 a reversed pairing lands on
                // round 14 or later while `N` is 13.
                if ((in.overwriteDate || !row.date(fDate).isValid()) && round >= 1 && round <= f.N
                    && dates[round].isValid())
                    values.append({fDate, dates[round]});
                if (in.overwriteTime || row.str(fKick).isEmpty()) {
                    if (!homeBox.isEmpty()) {
                        values.append({fKick, homeBox});
                        if (sfile.row(i).str(fTeamKick) != homeBox)
                            sfile.setValue(i, fTeamKick, homeBox);
                    } else {
                        // Unlike a time from the team's own box, the default is not copied into
                        // the team's record.
                        values.append({fKick, in.defaultKickoff.trimmed()});
                    }
                }
            }
            if (in.applyPeriod)
                values.append({fPeriod, round <= f.N ? periodOf(round, in.bounds) : 0});
            if (!values.isEmpty())
                details.setValues(rec, values);
        }
    }
}

bool setAllPeriodsZero(Database& db)
{
    if (!db.prompter
        || !db.prompter->question(translate(db, "Are you sure?"), translate(db, "Set all periods to '0'"),
                                  Prompter::Icon::Exclamation, true))
        return false;
    const int id = db.currentLeagueId();
    dbf::Table& details = db.details();
    const int fPeriod = details.fieldIndex(u"periode"_s);
    for (int rec : leagueRows(db, id))
        if (details.row(rec).integer(u"periode"_s) != 0)
            details.setValue(rec, fPeriod, 0);
    return true;
}

QString kickoffShown(const QString& stored)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return {};
    return s.left(2) + u":"_s + s.mid(2, 2);
}

QString kickoffStored(const QString& shown)
{
    // A box holding nothing but the colon and blanks comes back empty, which `apply` takes as a
    // team without its own time.
    QString s = shown;
    s.remove(u':');
    return s.trimmed();
}

}  // namespace roundassignment
