#pragma once
// What the careers and the person histories share: the event codes of the kind letters, the
// team names and scores of a match found by its key in any league of both lists, the league
// names by id, and the texts of counts and averages.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>

#include <memory>
#include <unordered_map>

class Database;
namespace dbf {
class Table;
}

namespace careerrows {

// The event codes: 1 goal (A), 2 own goal (B), 3 penalty scored (F), 4 penalty missed (D),
// 5 yellow card (C), 6 kind G, 7 red card (E), 8 kind H; 0 for a line-up entry, a marker row or
// a kind letter that is none of these.
enum Code { LineUp = 0, Goal = 1, OwnGoal, PenaltyScored, PenaltyMissed, YellowCard, KindG, RedCard, KindH };
int eventCode(const QString& soort);
// The picture that stands for a code: the program's own for 1 to 5 and 7, the kinds' pictures
// as given for 6 and 8; empty for 0.
QString codePicture(const Database& db, int code, const QString& pictureG, const QString& pictureH);

// Whether extra matches count in the careers and histories: `inclextmat` of the program-wide
// settings row is 1. Leaves `initfile` on that row.
bool extraMatchesCount(Database& db);

// A match's teams and scores as found in its league's team table or, for an extra match
// (team2 0), in `extra`.
struct Match {
    bool found = false;   // false: league table missing, team number out of range, extra match missing
    QString thuis, uit;   // the team names
    QString score1, score2;  // trimmed; empty when not played
    // "3 - 1", " - " for a match not played.
    QString resultText() const { return score1 + QStringLiteral(" - ") + score2; }
    bool hasResult() const { return !score1.isEmpty() && !score2.isEmpty(); }
};

// Finds the matches of any league by their key. Each league's team table is opened once,
// read-only, beside the current one; `competities`, its pointer and `sfile` stay as they are
// (a ListGuard keeps them while the resolver lives). `extra` is read through its tag `extratel`
// over all its rows, whatever restriction a page keeps on it, and neither moved nor reordered.
class Resolver {
public:
    explicit Resolver(Database& db);
    ~Resolver();
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    // The match (league, team1, team2) of the match key; an away number above 25 is a match of
    // the second part, its away team record team2 - 25. A home or away number outside the
    // league's teams finds nothing, and nothing past the team table is read.
    const Match& match(int league, int team1, int team2);
    // The league's name cNaam from either list, the open one first; the id as right-aligned
    // text of width 10 when it is in neither.
    QString leagueName(int league) const;

private:
    const dbf::Table* leagueTable(int league);
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A quick test on a name field's bytes that never turns away a row holding the name exactly:
// the name's leading ASCII part (the same bytes in every code page the tables use), followed,
// when the whole name is ASCII, by blanks only. Rows that pass are then compared as text, so a
// full read of a large table decodes only the few rows that may hold the name.
class NameBytes {
public:
    explicit NameBytes(const QString& name);
    bool mayHold(QByteArrayView raw) const;

private:
    QByteArray m_prefix;
    bool m_ascii = true;
};

// The league id as the cursors keep it before the name is known: right-aligned in 10.
QString idText(int id);
// An average in tenths from a sum in tenths over a count: rounded half up to a tenth; 0 when the
// count or the sum is 0.
int averageTenths(qint64 sumTenths, int count);
// Tenths as the figures show them: one decimal after a decimal comma ("3,5", "0,0").
QString tenthsText(int tenths);
// A rating field in tenths (N(4,1)).
int tenthsOf(double value);

}  // namespace careerrows
