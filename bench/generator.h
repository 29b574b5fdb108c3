/*
 * Turns football seasons read from JSON into a folder of dbf tables. loadSeasons yields the usable
 * matches; generate walks through the leagues, saves one team table per league and collects the
 * matches, events, line-ups and persons in shared temporary tables that are saved at the end. A
 * match is tied to its events and line-up rows by the same league id, home number and away number.
 * Nearly all chance comes from one seeded sequence, so the order of the draws decides the
 * contents. benchDataFolder is the way in for benchmark programs and calls generate only when
 * detailsreg.dbf is missing.
 */
#pragma once
// Builds a large data folder from the real seasons in the football fixtures: every season is
// played again in earlier years (its dates moved back, its teams and scores kept), with
// generated referees, managers, squads, match events and line-ups. Used by gendata and by the
// start-up benchmark; later benchmarks reuse it.
//
// About 300 leagues, 110,000 matches, 1,000,000 events, 2,000,000 line-up rows and 20,000
// players in the register.
#include "base/scoretext.h"
#include "buildinfo.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

namespace gen {

// benchDataFolder generates with these defaults; gendata changes only the league counts. The
// values are not checked: squad has to be at least 14 when line-ups are written, as a side lists
// fourteen different players from it, and may not exceed the number of names personName can make,
// or filling a squad would not end.
struct Options {
    int leagues = 300;
    int activeLeagues = 33;       // the most recent ones; the rest is archived
    // Compared with a draw from 1 to 100, so 0 gives no line-ups and 100 gives every match one.
    int lineupPercent = 65;       // share of the matches that have line-ups
    int squad = 25;               // players per team and era
    // Further players per team and era in the register only (reserves, who play no match), so
    // that the players register holds about 20,000 persons.
    int reserves = 5;
    unsigned seed = 20240811;
};

// Counted as generate writes, so a match that is left out is in none of the figures. players
// includes the reserves, and bytes includes the memo files.
struct Stats {
    int leagues = 0;
    int matches = 0;
    int events = 0;
    int lineups = 0;
    int players = 0;
    qint64 bytes = 0;
};

// Index 0 of ft and ht is the home side, 1 the away side. The two half-time values are set
// together or not at all, which lets generate test only ht[0].
struct Match {
    QDate date;
    QString time;   // "20:00"
    int round = 0;
    QString home, away;
    int ft[2] = {0, 0};
    int ht[2] = {-1, -1};  // -1: not known
};

struct Season {
    QString name;
    std::vector<Match> matches;
};

// Files are taken in name order, and that order decides which season becomes which league id in
// generate. Unreadable files are passed over; invalid JSON gives an empty object, thus no matches
// and no season.
inline std::vector<Season> loadSeasons(const QString& folder)
{
    std::vector<Season> out;
    const QStringList files = QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name);
    static const QRegularExpression digits("(\\d+)");
    for (const QString& f : files) {
        QFile file(QDir(folder).filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
        Season s;
        s.name = doc.value("name").toString();
        for (const QJsonValue v : doc.value("matches").toArray()) {
            const QJsonObject m = v.toObject();
            // A fixture that names no stages is kept whole.
            if (m.contains("stage") && m.value("stage").toString() != "Regular")
                continue;
            const QJsonObject score = m.value("score").toObject();
            const QJsonArray ft = score.value("ft").toArray();
            // Without two full-time scores there is no result to store and no goals to generate.
            if (ft.size() != 2)
                continue;
            Match x;
            x.date = QDate::fromString(m.value("date").toString(), "yyyy-MM-dd");
            x.time = m.value("time").toString();
            // The first run of digits is the round: "Matchday 12" gives 12. Without digits the
            // capture is empty and toInt gives 0.
            x.round = digits.match(m.value("round").toString()).captured(1).toInt();
            x.home = m.value("team1").toString();
            x.away = m.value("team2").toString();
            x.ft[0] = ft[0].toInt();
            x.ft[1] = ft[1].toInt();
            const QJsonArray ht = score.value("ht").toArray();
            if (ht.size() == 2) {
                x.ht[0] = ht[0].toInt();
                x.ht[1] = ht[1].toInt();
            }
            s.matches.push_back(x);
        }
        if (!s.matches.empty())
            out.push_back(std::move(s));
    }
    return out;
}

namespace detail {

// The order and length of this list and of lastNames go into personName's remainders, so an added
// or moved name changes the persons that the same seed gives.
inline const QStringList& firstNames()
{
    static const QStringList n = {
        "Jan", "Piet", "Kees", "Daan", "Luuk", "Sem", "Bram", "Thijs", "Jesse", "Ruben", "Stijn", "Lars",
        "Tom", "Nick", "Tim", "Mark", "Frank", "Ronald", "Dennis", "Patrick", "Harry", "Jack", "Oliver",
        "James", "George", "Thomas", "William", "Lucas", "Leon", "Felix", "Jonas", "Paul", "Max", "Ben",
        "Mateo", "Diego", "Carlos", "Andrés", "João", "Sérgio", "Mohamed", "Yusuf", "Karim", "Ibrahim"};
    return n;
}

inline const QStringList& lastNames()
{
    static const QStringList n = {
        "de Jong", "Jansen", "de Vries", "van den Berg", "van Dijk", "Bakker", "Janssen", "Visser",
        "Smit", "Meijer", "de Boer", "Mulder", "de Groot", "Bos", "Vos", "Peters", "Hendriks",
        "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra", "Smits", "de Graaf", "van der Meer",
        "Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies", "Robinson",
        "Wright", "Thompson", "Evans", "Walker", "White", "Roberts", "Green", "Hall", "Müller",
        "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
        "García", "Fernández", "López", "Martínez", "Sánchez", "Pérez", "Gómez", "Ramírez", "Silva",
        "Santos", "Costa", "Oliveira", "Diallo", "Traoré", "Koné", "Mensah", "Osei", "Yilmaz"};
    return n;
}

// generate relies on this order: index 0 goes to the first player of a squad, and the others get 1
// plus a remainder of 3, which is never 0.
inline const QStringList& positions()
{
    static const QStringList p = {"Goalkeeper", "Defender", "Midfielder", "Forward"};
    return p;
}

// The form with a slash is tried first, because the plain four-digit pattern would change only its
// first half. 2000/01 moved by 1 becomes 1999/00, the second part being (1999 + 1) % 100 padded to
// two digits; 2020 becomes 2019. A name without a year gets the shift in brackets, so that its
// repeats still differ.
inline QString shiftedSeasonName(const QString& name, int years)
{
    static const QRegularExpression re("(\\d{4})/(\\d{2})");
    const QRegularExpressionMatch m = re.match(name);
    if (m.hasMatch()) {
        const int y = m.captured(1).toInt() - years;
        QString n = name;
        n.replace(m.capturedStart(), m.capturedLength(),
                  QString("%1/%2").arg(y).arg((y + 1) % 100, 2, 10, QLatin1Char('0')));
        return n;
    }
    static const QRegularExpression year("(\\d{4})");
    const QRegularExpressionMatch y = year.match(name);
    if (y.hasMatch()) {
        QString n = name;
        n.replace(y.capturedStart(), y.capturedLength(), QString::number(y.captured(1).toInt() - years));
        return n;
    }
    return name + QString(" (%1)").arg(years);
}

// Writes a temporary table to its file in one go.
inline qint64 save(dbf::Table& t, const QString& path)
{
    t.copyTo(path);
    qint64 size = QFileInfo(path).size();
    // Memo text lies in a .fpt file next to the table and counts in the size when there is one.
    // The path has to end in a dot and three letters, as these four characters are cut off.
    const QString fpt = path.left(path.size() - 4) + ".fpt";
    if (QFileInfo::exists(fpt))
        size += QFileInfo(fpt).size();
    return size;
}

}  // namespace detail

// Writes the tables into `folder` (made when missing; tables there are replaced). The tables
// that the generator does not write are made by the program's first start.
inline Stats generate(const QString& folder, const QString& fixtures, const Options& o = {})
{
    using namespace tabledefs;
    using detail::save;
    const std::vector<Season> seasons = loadSeasons(fixtures);
    // The league loop divides by the number of seasons, so it cannot run without one. gendata
    // catches this exception and prints it; benchDataFolder passes it on to its caller.
    if (seasons.empty())
        throw std::runtime_error("no seasons found in the fixtures folder");
    QDir().mkpath(folder);
    std::mt19937 rng(o.seed);
    // Both bounds are included. Calls share rng, so a draw added, dropped or moved can change
    // whatever is generated after it.
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The reserves draw from their own sequence, so the rest of the folder is as without them.
    std::mt19937 reserveRng(o.seed + 1);

    Stats st;
    auto details = dbf::Table::createTemporary(tabledefs::details().fields);
    auto dreg = dbf::Table::createTemporary(tabledefs::dreg().fields);
    auto spe = dbf::Table::createTemporary(detailsspe().fields);
    auto spelersT = dbf::Table::createTemporary(spelers().fields);
    auto arbitersT = dbf::Table::createTemporary(arbiters().fields);
    auto trainersT = dbf::Table::createTemporary(trainers().fields);
    auto clubsT = dbf::Table::createTemporary(clubs().fields);
    auto init = dbf::Table::createTemporary(initfile().fields);
    auto active = dbf::Table::createTemporary(competities().fields);
    auto archive = dbf::Table::createTemporary(archief().fields);

    const QStringList& first = detail::firstNames();
    const QStringList& last = detail::lastNames();
    // Makes both names from one number: with 44 first and 70 last names, 1000 gives first[32] and,
    // as 1000 / 97 is 10, last[10], thus Max de Boer. That is 3,080 names at most, so a name can
    // turn up in several teams, and callers that need different names check for it themselves.
    auto personName = [&](quint32 h) {
        return first[int(h % quint32(first.size()))] + " " + last[int((h / 97) % quint32(last.size()))];
    };

    QStringList referees;
    // Sixty different names, the first forty active; matches draw from all sixty.
    for (int i = 0; i < 60; ++i) {
        QString n;
        do {
            n = personName(rng());
        } while (referees.contains(n));
        referees << n;
        arbitersT->append({{"naam", n}, {"actief", i < 40 ? 1 : 0}});
    }

    // Squads per team and era (four seasons), shared by the leagues of that era.
    std::map<std::pair<QString, int>, QStringList> squads;
    // A club gets one row however many eras it plays in, while squads and trainers are made anew
    // for each era.
    QHash<QString, bool> clubSeen;
    // The first request for a team and era makes the squad and also appends its players, reserves,
    // trainer and, for a new team, its club. The returned reference stays valid while other squads
    // are added, since std::map does not move its entries; the match loop holds the squads of both
    // sides at once.
    auto squadOf = [&](const QString& team, int era) -> const QStringList& {
        auto key = std::make_pair(team, era);
        auto it = squads.find(key);
        if (it != squads.end())
            return it->second;
        QStringList names;
        while (names.size() < o.squad) {
            const QString n = personName(rng());
            if (!names.contains(n))
                names << n;
        }
        for (int i = 0; i < names.size(); ++i) {
            // Ages are counted in 2024 for era 0 and four years earlier for each further era: a
            // 20-year-old of era 2 is born in 2024 - 8 - 20 = 1996. Days stop at 28 because every
            // month has them.
            const int age = rnd(18, 35);
            spelersT->append({{"club", team}, {"naam", names[i]},
                              {"geboorte", QDate(2024 - era * 4 - age, rnd(1, 12), rnd(1, 28))},
                              {"waarde", rnd(1, 400) * 50000},
                              {"positie", detail::positions()[i == 0 ? 0 : 1 + i % 3]},
                              {"actief", era == 0 ? 1 : 0}});
            ++st.players;
        }
        QStringList registered = names;  // the squad that plays stays as it is
        // The tries are bounded, so when free names run short this ends with fewer reserves: the
        // default 5 allows 500 tries.
        for (int i = 0, made = 0; made < o.reserves && i < 100 * o.reserves; ++i) {
            const QString n = personName(quint32(reserveRng()));
            if (registered.contains(n))
                continue;
            registered << n;
            spelersT->append({{"club", team}, {"naam", n},
                              {"geboorte", QDate(2024 - era * 4 - 18 - int(reserveRng() % 8), 1 + int(reserveRng() % 12), 1 + int(reserveRng() % 28))},
                              {"positie", detail::positions()[1 + made % 3]}, {"actief", era == 0 ? 1 : 0}});
            ++made;
            ++st.players;
        }
        trainersT->append({{"naam", personName(rng())}, {"club", team}, {"actief", era == 0 ? 1 : 0}});
        if (!clubSeen.contains(team)) {
            clubSeen.insert(team, true);
            clubsT->append({{"naam", team}, {"stadion", team + " Stadium"}, {"capaciteit", rnd(8, 80) * 1000},
                            {"kleur1", rgb(rnd(0, 255), rnd(0, 255), rnd(0, 255))},
                            {"kleur2", rgb(rnd(0, 255), rnd(0, 255), rnd(0, 255))},
                            {"kleur3", kNoClubColour}});
        }
        return squads.emplace(key, names).first->second;
    };

    // The program-wide row.
    Values program = programRowDefaults();
    // League ids run from 1 to o.leagues, so this is the highest one in use. The row goes in
    // before the settings rows that the leagues append to the same table.
    program.append({"idnr", o.leagues});
    program.append({"versie", QString(TABULON_VERSION)});
    init->append(program);

    const int nSeasons = int(seasons.size());
    // Each full pass over the seasons goes one year further back. With 10 seasons, k = 43 is
    // season 3 played 4 years earlier, in era 1, as league 44. Low values of k are thus the most
    // recent, which the choice of active leagues counts on.
    for (int k = 0; k < o.leagues; ++k) {
        const Season& season = seasons[size_t(k % nSeasons)];
        const int years = k / nSeasons;
        const int era = years / 4;
        const int id = k + 1;

        QStringList teams;
        for (const Match& m : season.matches) {
            if (!teams.contains(m.home))
                teams << m.home;
            if (!teams.contains(m.away))
                teams << m.away;
        }
        teams.sort();
        // Teams beyond kMaxTeams get no number; the look-up then gives 0 for them and their
        // matches are skipped.
        const int n = int(std::min<qsizetype>(teams.size(), kMaxTeams));
        QHash<QString, int> number;
        for (int i = 0; i < n; ++i)
            number.insert(teams[i], i + 1);

        // The team table with its results.
        auto team = dbf::Table::createTemporary(teamTableSchema(n));
        QStringList managers;
        for (int i = 0; i < n; ++i) {
            team->append({{"Team", teams[i]}, {"Sortteam", teams[i].left(3)}, {"schemanr", i + 1},
                          {"aanvang", QString("1430")}});
            // Called for its effect: the persons of every numbered team are registered before the
            // first match is made.
            squadOf(teams[i], era);
            // The manager follows from team name and era without a draw, so a team keeps the same
            // one in all its matches of an era.
            managers << personName(quint32(qHash(teams[i]) + quint32(era)));
        }
        // Row and column 0 stay unused, as team numbers start at 1. Team i at home to j is counted
        // apart from j at home to i.
        std::vector<std::vector<int>> meetings(size_t(n + 1), std::vector<int>(size_t(n + 1), 0));

        for (const Match& m : season.matches) {
            const int i = number.value(m.home), j = number.value(m.away);
            if (i == 0 || j == 0 || i == j)
                continue;
            const int meeting = meetings[size_t(i)][size_t(j)]++;
            // Only two home matches against the same opponent can be stored, one in each set of
            // score fields. A third is dropped before anything is drawn or written for it.
            if (meeting > 1)
                continue;
            const bool second = meeting == 1;
            const auto [fh, fa] = scoreFields(j, second);
            const auto [hh, ha] = scoreFields(j, second, true);
            QList<QPair<int, QVariant>> res = {{team->fieldIndex(fh), scoretext::format(m.ft[0], scoretext::kWholeGoals)},
                                               {team->fieldIndex(fa), scoretext::format(m.ft[1], scoretext::kWholeGoals)}};
            if (m.ht[0] >= 0) {
                res.append({team->fieldIndex(hh), scoretext::format(m.ht[0], scoretext::kWholeGoals)});
                res.append({team->fieldIndex(ha), scoretext::format(m.ht[1], scoretext::kWholeGoals)});
            }
            // The result stands in the home team's row; record i is team i because the rows were
            // appended in number order.
            team->setValues(i, res);
            // Adding 25 marks the second home match against the same opponent: 3 becomes 28, which
            // keeps its events and line-ups apart from those of the first.
            const int team2 = second ? j + 25 : j;

            // A 29 February becomes 28 February when the earlier year has no such day.
            const QDate date = m.date.addYears(-years);
            QString kickoff = m.time;
            kickoff.remove(':');
            Values row = {{"competitie", id}, {"team1", i}, {"team2", team2}, {"datum", date},
                          {"scheids", referees[rnd(0, int(referees.size()) - 1)]}, {"speelronde", m.round},
                          {"aanvang", kickoff.left(4)}, {"trainer1", managers[i - 1]},
                          {"trainer2", managers[j - 1]}, {"toeschouw", rnd(5, 60) * 1000},
                          {"weer", rnd(1, 6)}, {"temperatuu", rnd(0, 30)}, {"windkracht", rnd(0, 9)},
                          {"arbcijfer", rnd(50, 90) / 10.0}};
            if (rnd(1, 20) == 1)
                row.append({"tekst", QString("%1 against %2: %3 - %4.").arg(m.home, m.away).arg(m.ft[0]).arg(m.ft[1])});
            details->append(row);
            ++st.matches;

            // Events: the goals (first-half ones before the break when the half-time score is
            // known), then cards and missed penalties, all in time order with running scores.
            struct Ev {
                int minute, added;
                char kind;
                int side;  // the player's side
                QString player;
            };
            std::vector<Ev> evs;
            const QStringList& hs = squadOf(m.home, era);
            const QStringList& as = squadOf(m.away, era);
            // Index 0, the goalkeeper, is never drawn for an event.
            auto playerOf = [&](int side) { return side == 1 ? hs[rnd(1, int(hs.size()) - 1)] : as[rnd(1, int(as.size()) - 1)]; };
            for (int side = 1; side <= 2; ++side) {
                const int goals = m.ft[side - 1];
                // A half-time score above the final one is cut to it. When none is known, half of
                // the goals, rounded down, fall before the break: 1 of 3.
                const int firstHalf = m.ht[side - 1] >= 0 ? std::min(m.ht[side - 1], goals) : goals / 2;
                for (int g = 0; g < goals; ++g) {
                    const bool early = g < firstHalf;
                    int minute = early ? rnd(1, 45) : rnd(46, 90);
                    const int added = (minute == 45 || minute == 90) ? rnd(0, 5) : 0;
                    // Of 100 values, 3 give B, 9 give F and 88 give A. 3 - side swaps 1 and 2, so
                    // an own goal is stored under its scorer's own side.
                    const int r = rnd(1, 100);
                    if (r <= 3)  // an own goal by a player of the other side
                        evs.push_back({minute, added, 'B', 3 - side, playerOf(3 - side)});
                    else
                        evs.push_back({minute, added, r <= 12 ? 'F' : 'A', side, playerOf(side)});
                }
            }
            const int others = rnd(3, 9);
            for (int c = 0; c < others; ++c) {
                const int r = rnd(1, 100);
                const char kind = r <= 88 ? 'C' : r <= 95 ? 'E' : 'D';
                const int side = rnd(1, 2);
                evs.push_back({rnd(1, 90), 0, kind, side, playerOf(side)});
            }
            // Added time orders events within a minute: 45+3 comes after 45 and before 46. The
            // stable sort keeps events of equal time in the order they were made.
            std::stable_sort(evs.begin(), evs.end(), [](const Ev& a, const Ev& b) {
                return a.minute != b.minute ? a.minute < b.minute : a.added < b.added;
            });
            int home = 0, away = 0;
            for (const Ev& e : evs) {
                QString score;
                const bool goal = e.kind == 'A' || e.kind == 'F' || e.kind == 'B';
                if (goal) {
                    // Undoes the swap made for own goals: a B by side 2 counts for the home team.
                    // The last running score therefore equals the full-time score.
                    const bool forHome = (e.kind == 'B') ? e.side == 2 : e.side == 1;
                    (forHome ? home : away)++;
                    score = QString::number(home) + " - " + QString::number(away);
                }
                dreg->append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"minuut", e.minute},
                              {"soort", QString(QChar(e.kind))}, {"speler", e.player}, {"thuisuit", e.side},
                              {"doelpunt", score}, {"minuutbles", e.added}});
                ++st.events;
            }

            // Line-ups: eleven players and three substitutes a side.
            if (rnd(1, 100) <= o.lineupPercent) {
                for (int side = 1; side <= 2; ++side) {
                    const QStringList& squad = side == 1 ? hs : as;
                    std::vector<int> pick(size_t(squad.size()));
                    for (size_t p = 0; p < pick.size(); ++p)
                        pick[p] = int(p);
                    // Place 0 is left out of the shuffle, so the goalkeeper always starts. The
                    // places hold different indices, so no player is listed twice.
                    std::shuffle(pick.begin() + 1, pick.end(), rng);
                    for (int p = 0; p < 14; ++p) {
                        const bool starter = p < 11;
                        // Starters 8 to 10 go off at their minute; substitutes 11 to 13 come on at
                        // theirs and stay until 90. For places 0 to 7 the value is drawn but not
                        // used.
                        const int subMinute = rnd(46, 88);
                        const bool substituted = starter && p >= 8;
                        spe->append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"thuisuit", side},
                                     {"speler", squad[pick[size_t(p)]]},
                                     {"vanmin", starter ? 0 : subMinute},
                                     {"totmin", substituted ? subMinute : 90},
                                     {"strafmin", 0}, {"cijfer", rnd(40, 90) / 10.0}});
                        ++st.lineups;
                    }
                }
            }
        }

        st.bytes += save(*team, QDir(folder).filePath(QString::number(id) + ".dbf"));
        const bool isActive = k < o.activeLeagues;  // the most recent seasons
        (isActive ? active : archive)->append({{"cNaam", detail::shiftedSeasonName(season.name, years)}, {"nId", id}});
        Values settings = leaguelists::newLeagueSettingsRow(id, ProgramValues{}, isActive);
        // Rounded up to an even number: 19 teams give 20, and 20 stay 20.
        settings.append({"schemanr", n % 2 == 0 ? n : n + 1});
        settings.append({"speeltijd", 90});
        settings.append({"promotie", 2});
        settings.append({"degradatie", 3});
        init->append(settings);
        ++st.leagues;
    }

    // The tables below are saved only now because every league adds rows to some of them.
    auto path = [&](const char* file) { return QDir(folder).filePath(QString(file) + ".dbf"); };
    st.bytes += save(*details, path("details"));
    st.bytes += save(*dreg, path("detailsreg"));
    st.bytes += save(*spe, path("detailsspe"));
    st.bytes += save(*spelersT, path("spelers"));
    st.bytes += save(*arbitersT, path("arbiters"));
    st.bytes += save(*trainersT, path("trainers"));
    st.bytes += save(*clubsT, path("clubs"));
    st.bytes += save(*init, path("initfile"));
    st.bytes += save(*active, path("competities"));
    st.bytes += save(*archive, path("archief"));
    return st;
}

// The size of every file in a folder (not its sub-folders).
inline qint64 folderSize(const QString& folder)
{
    qint64 total = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        total += f.size();
    return total;
}

// The data folder a benchmark works on: its first argument that is not a flag, else
// $TABULON_BENCH_DATA, else `fallback`; generated when it holds no tables yet. The other
// arguments are put into `rest` for the benchmark library.
inline QString benchDataFolder(int argc, char** argv, std::vector<char*>& rest, const QString& fallback)
{
    QString folder;
    // The benchmark library expects the program name first, as in argv. The entries are the
    // caller's own pointers, so argv has to outlive rest. A second argument without a dash goes
    // into rest too.
    rest.assign(1, argv[0]);
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-' && folder.isEmpty())
            folder = QString::fromLocal8Bit(argv[i]);
        else
            rest.push_back(argv[i]);
    }
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TABULON_BENCH_DATA", fallback);
    folder = QDir(folder).absolutePath();
    // This one table stands for the whole folder: where it exists the folder is used as it is,
    // whatever options it was made with.
    if (!QFileInfo::exists(folder + "/detailsreg.dbf")) {
        std::fprintf(stderr, "generating %s ...\n", qPrintable(folder));
        generate(folder, QStringLiteral(TABULON_FIXTURES) + "/football");
    }
    return folder;
}

}  // namespace gen
