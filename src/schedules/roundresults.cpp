/*
 * Reads one round of the current league into a `Round` and writes an edited `Round` back. Scores
 * live in the home team's record of the team table, while round, date, period, match number and
 * particularity code live in the match rows; `vulform` joins the two and `vuluitslagen` splits
 * them again. `showLeague` comes before both, since they work on the current league and its team
 * count. Both take their limits from `matchesAndRounds`, so what is shown and what is stored
 * agree.
 */
#include "roundresults.h"

#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/scoretext.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "mainwindow/results/resultentry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace roundresults {

namespace {

struct LeagueRules {
    int schemanr = 0;
    int halfdubbel = 1;
    int uitslagen = 1;
};

LeagueRules rulesOf(Database& db, int id)
{
    LeagueRules r;
    if (db.goLeagueRow(id)) {
        const dbf::Table& init = db.initfile();
        r.schemanr = init.integer(u"schemanr"_s);
        r.halfdubbel = init.integer(u"halfdubbel"_s);
        r.uitslagen = init.integer(u"uitslagen"_s);
    }
    return r;
}

// The home team's record holds the match; the away number of the second part is the
// opponent's number + 25.
int opponentOf(int team2) { return team2 > 25 ? team2 - 25 : team2; }
// 25 is still an opponent in part 1, while 27 is opponent 2 in part 2.
int partOf(int team2) { return team2 > 25 ? 2 : 1; }

}  // namespace

QList<League> leagues(Database& db)
{
    QList<League> out;
    const dbf::Table& list = db.competities();
    for (int rec : list.records()) {
        const dbf::Row r = list.row(rec);
        const int id = r.integer(u"nId"_s);
        if (db.goLeagueRow(id) && db.initfile().integer(u"schema"_s) == 1)
            out.append({rec, id, r.str(u"cNaam"_s)});
    }
    return out;
}

void showLeague(Database& db, int recNo)
{
    dbf::Table& list = db.competities();
    list.go(recNo);
    const QString path = db.tablePath(QString::number(list.integer(u"nId"_s)));
    // The old table is closed first, so that its own hold on the file cannot block an exclusive
    // open of the same league.
    db.closeTable(tabledefs::kLeagueOpenName);
    std::unique_ptr<dbf::Table> t;
    try {
        t = dbf::Table::open(path, dbf::OpenMode::Exclusive);
    } catch (const dbf::Error&) {
        // Another program holds it: work on it shared.
        t = dbf::Table::open(path, dbf::OpenMode::Shared);
    }
    dbf::Table& sfile = db.putTable(tabledefs::kLeagueOpenName, std::move(t), tabledefs::kSlotLeague);
    db.nAantalTeams = sfile.recCount();
}

void matchesAndRounds(Database& db, int& m, int& R)
{
    const int n = db.nAantalTeams;
    const LeagueRules rules = rulesOf(db, db.currentLeagueId());
    const int templateTeams = roundlimit::templateTeams(db, rules.schemanr);
    // A template sets the matches per round even if the league has fewer teams: 13 teams on a
    // template of 14 give 7, without a template they give 6.
    if (templateTeams > 0)
        m = templateTeams / 2;
    else
        m = n % 2 == 1 ? (n - 1) / 2 : n / 2;
    R = roundlimit::fromTeams(n, rules.halfdubbel, templateTeams);
}

int maxRound(Database& db)
{
    int m = 0, R = 0;
    matchesAndRounds(db, m, R);
    // The dialog can go past the league's last round: with 26 rounds the answer is still 76, and
    // `vulform` fills rounds 27 to 76 without visible slots.
    return std::clamp(R, kMinRounds, kMaxRounds);
}

Round vulform(Database& db, int round)
{
    Round out;
    out.round = round;
    const int id = db.currentLeagueId();
    out.uitslagen = rulesOf(db, id).uitslagen;
    matchesAndRounds(db, out.m, out.R);
    const QString free = translate(db, "Free");
    out.games.resize(kSlots);
    for (int k = 0; k < kSlots; ++k) {
        Slot& s = out.games[k];
        s.home = s.away = free;
        s.visible = k < out.m && round <= out.R;
    }

    const dbf::Table& sfile = db.sfile();
    const int n = sfile.recCount();
    dbf::Table& details = db.details();
    const QString order = details.order();
    // The rows are read in match-key order to fill the slots, and the order found here is put back
    // after the loop.
    details.setOrder(u"detidx"_s);
    int j = 0;
    QDate first, last;
    int period = 0;
    for (int rec : details.records()) {
        const dbf::Row r = details.row(rec);
        if (r.integer(u"competitie"_s) != id || r.integer(u"speelronde"_s) != round)
            continue;
        const int team1 = r.integer(u"team1"_s);
        const int team2 = r.integer(u"team2"_s);
        const int opponent = opponentOf(team2);
        // Both team numbers must exist as records, because they are used as row numbers below.
        if (team2 < 1 || team1 == opponent || team1 < 1 || team1 > n || opponent < 1 || opponent > n)
            continue;
        period = r.integer(u"periode"_s);
        const QDate d = r.date(u"datum"_s);
        if (d.isValid()) {
            if (!first.isValid() || d < first)
                first = d;
            if (!last.isValid() || d > last)
                last = d;
        }
        // This test comes after period and dates, so matches beyond the twelve slots still count
        // in the heading.
        if (j >= kSlots) {
            ++out.more;
            continue;
        }
        Slot& s = out.games[j++];
        s.team1 = team1;
        s.team2 = team2;
        const dbf::Row home = sfile.row(team1);
        const dbf::Row away = sfile.row(opponent);
        s.home = home.str(u"Team"_s);
        s.away = away.str(u"Team"_s);
        s.homeBold = home.integer(u"myteam"_s) == 1;
        s.awayBold = away.integer(u"myteam"_s) == 1;
        const auto fields = tabledefs::scoreFields(opponent, partOf(team2) == 2);
        const QString hs = home.str(fields.first);
        const QString as = home.str(fields.second);
        s.homeScore = scoretext::value(hs);
        s.awayScore = scoretext::value(as);
        // Both scores must be filled in, which keeps a 0-0 result apart from a match without a
        // score.
        s.played = !scoretext::isBlank(hs) && !scoretext::isBlank(as);
        s.wnummer = r.str(u"wnummer"_s);
        s.bijzonder = r.str(u"bijzonder"_s);
    }
    details.setOrder(order);

    out.period = QString::number(period % 10);
    out.heading = translate(db, "Matches");
    if (first.isValid()) {
        out.heading += u" ("_s + datetext::longText(db, first);
        if (last != first)
            out.heading += u" "_s + translate(db, "t/m") + u" "_s + datetext::longText(db, last);
        out.heading += u")"_s;
    }
    // A template of 14 with 13 teams reserves 7 slots but finds 6 matches; the seventh has no
    // match and is hidden.
    for (Slot& s : out.games)
        if (s.home == free && s.away == free && !s.hasMatch())
            s.visible = false;
    return out;
}

void vuluitslagen(Database& db, const Round& r)
{
    int m = 0, R = 0;
    matchesAndRounds(db, m, R);
    if (r.round > R)
        return;
    const int id = db.currentLeagueId();
    dbf::Table& sfile = db.sfile();
    dbf::Table& details = db.details();
    const QString order = details.order();
    for (int k = 0; k < m && k < r.games.size(); ++k) {
        const Slot& s = r.games[k];
        if (!s.hasMatch())
            continue;
        const int opponent = opponentOf(s.team2);
        const int part = partOf(s.team2);
        // An unplayed slot clears the stored score, whatever numbers the slot still holds. The
        // result mode is the one `vulform` read, not looked up again here.
        if (s.played)
            resultentry::storeResult(sfile, s.team1, opponent, part, s.homeScore, s.awayScore, r.uitslagen,
                                     resultentry::Form::RightAligned);
        else
            resultentry::clearResult(sfile, s.team1, opponent, part);
        if (details.seek(u"detidx"_s, tabledefs::matchKey(id, s.team1, s.team2))) {
            const QString nr = s.wnummer.trimmed();
            const QString code = s.bijzonder.trimmed();
            // Compared with the trimmed texts first, so unchanged rows are not written.
            if (details.str(u"wnummer"_s) != nr || details.str(u"bijzonder"_s) != code)
                details.replace({{u"wnummer"_s, nr}, {u"bijzonder"_s, code}});
        }
    }
    details.setOrder(order);
}

int nextUnplayed(Database& db, int from)
{
    const int last = maxRound(db);
    // The search starts after `from`; at or past the maximum the loop does not run and `from`
    // itself comes back. Each step fills a whole round, so a long search walks the match rows many
    // times.
    int round = from;
    while (round < last) {
        ++round;
        const Round r = vulform(db, round);
        for (const Slot& s : r.games)
            if (s.visible && s.hasMatch() && !s.played)
                return round;
    }
    return round;
}

QString pickParticularity(Database& db, const QString& box, const QString& picked)
{
    if (picked.isEmpty())
        return box;
    // Outer blanks are ignored in the comparison, but `picked` is returned as it stands. Without a
    // prompter a different code in the box is kept.
    if (box.trimmed().isEmpty() || box.trimmed() == picked.trimmed())
        return picked;
    if (db.prompter && db.prompter->ask(u"Veld overschrijven?"_s, u"Overschrijven"_s))
        return picked;
    return box;
}

}  // namespace roundresults
