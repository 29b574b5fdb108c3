#include "rankings.h"

#include "base/blanks.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace rankings {

namespace {

// Away codes above this one are the second part of the schedule (opponent + 25).
constexpr int kSecondPart = 25;

// The cursors' letters, in the order of the kinds.
constexpr char kLetters[kKinds] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};

// The byte of a character in the tables' code page ('?' for one it has not).
inline int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const int b = cp1252::fromUnicode(u);
    return b < 0 ? '?' : b;
}

// Orders two texts as a text tag orders them: by their Windows-1252 bytes, the shorter padded
// with blanks. Below 0, 0 or above 0.
int compareStored(QStringView a, QStringView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = i < a.size() ? byteOf(a[i]) : ' ';
        const int y = i < b.size() ? byteOf(b[i]) : ' ';
        if (x != y)
            return x - y;
    }
    return 0;
}

// Texts by their bytes in the tables' code page, for orders that compare many texts many
// times: compare(i, j) orders texts i and j as compareStored does.
class StoredTexts {
public:
    explicit StoredTexts(size_t count) { m_spans.reserve(count); }
    void add(QStringView s)
    {
        const size_t from = m_bytes.size();
        m_bytes.resize(from + size_t(s.size()));
        char* out = m_bytes.data() + from;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t u = s[i].unicode();
            out[i] = char(u < 0x80 ? int(u) : byteOf(s[i]));
        }
        m_spans.push_back({from, size_t(s.size())});
    }
    // The first eight bytes of text i, blanks after its end, the first byte highest: texts
    // whose prefixes differ compare as their prefixes do.
    quint64 prefix(size_t i) const
    {
        const Span& a = m_spans[i];
        uchar b[8];
        std::memset(b, ' ', sizeof b);
        std::memcpy(b, m_bytes.data() + a.from, std::min<size_t>(a.size, 8));
        quint64 p = 0;
        for (uchar c : b)
            p = p << 8 | c;
        return p;
    }
    int compare(size_t i, size_t j) const
    {
        const Span& a = m_spans[i];
        const Span& b = m_spans[j];
        const size_t n = std::min(a.size, b.size);
        if (const int c = std::memcmp(m_bytes.data() + a.from, m_bytes.data() + b.from, n))
            return c;
        const bool aLonger = a.size > n;
        const Span& longer = aLonger ? a : b;
        for (size_t k = n; k < longer.size; ++k) {
            const int x = uchar(m_bytes[longer.from + k]);
            if (x != ' ')
                return aLonger ? x - ' ' : ' ' - x;
        }
        return 0;
    }

private:
    struct Span {
        size_t from, size;
    };
    std::string m_bytes;
    std::vector<Span> m_spans;
};

// A label or team text as a C(90) field keeps it.
QString cut(const QString& s)
{
    return trimTrailingBlanks(s.left(kLabelWidth));
}

// Whether `team` is one of the items of a cumulative team list, case ignored.
bool listHolds(const QStringList& teams, const QString& team)
{
    for (const QString& t : teams)
        if (t.compare(team, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A whole-number field's value: straight from its bytes when they are blanks, an optional
// minus and digits, else as the engine reads it.
int wholeNumber(QByteArrayView b, const dbf::Row& r, int field)
{
    qsizetype i = 0;
    while (i < b.size() && b[i] == ' ')
        ++i;
    const bool negative = i < b.size() && b[i] == '-';
    if (negative)
        ++i;
    if (i == b.size() || b.size() - i > 9)
        return int(r.num(field));
    int v = 0;
    for (; i < b.size(); ++i) {
        const unsigned d = unsigned(uchar(b[i])) - unsigned('0');
        if (d > 9)
            return int(r.num(field));
        v = v * 10 + int(d);
    }
    return negative ? -v : v;
}

int wholeNumber(const dbf::Row& r, int field)
{
    return field < 0 ? int(r.num(field)) : wholeNumber(r.raw(field), r, field);
}

// The bytes of some fields of a table's records, found from those of one field: every record
// holds its fields at the same distances from one another, so the distances are taken once
// from the first record.
class FieldBytes {
public:
    FieldBytes(const dbf::Table& t, const std::vector<int>& recs, int anchor, std::initializer_list<int> fields)
        : m_anchor(anchor), m_fields(fields)
    {
        m_ok = !recs.empty() && anchor >= 0
               && std::all_of(m_fields.begin(), m_fields.end(), [](int f) { return f >= 0; });
        if (!m_ok)
            return;
        const dbf::Row r = t.row(recs.front());
        const char* at = r.raw(anchor).data();
        for (int f : m_fields) {
            const QByteArrayView b = r.raw(f);
            m_spans.push_back({b.data() - at, b.size()});
        }
    }
    // The record's bytes of field `fields[i]`, from `at`, the bytes of the anchor field.
    QByteArrayView field(const dbf::Row& r, const char* at, size_t i) const
    {
        if (!m_ok)
            return r.raw(m_fields[i]);
        return QByteArrayView(at + m_spans[i].from, m_spans[i].size);
    }
    bool ok() const { return m_ok; }
    const char* anchor(const dbf::Row& r) const { return m_ok ? r.raw(m_anchor).data() : nullptr; }

private:
    struct Span {
        qsizetype from, size;
    };
    int m_anchor;
    std::vector<int> m_fields;
    std::vector<Span> m_spans;
    bool m_ok = false;
};

// The rankings an event's kind counts in, with the count it adds in halves.
struct Target {
    int kind;
    int halves;
};
int targetsOf(QByteArrayView soort, Target out[2])
{
    if (soort.size() == 1) {
        switch (soort[0]) {
        case 'A': out[0] = {Goals, 2}; return 1;
        case 'F': out[0] = {Goals, 2}; out[1] = {Penalties, 2}; return 2;
        case 'C': out[0] = {YellowCards, 2}; return 1;
        case 'E': out[0] = {RedCards, 2}; return 1;
        case 'B': out[0] = {OwnGoals, 2}; return 1;
        case 'D': out[0] = {MissedPenalties, 2}; return 1;
        case 'G': out[0] = {KindG, 2}; return 1;
        case 'H': out[0] = {KindH, 2}; return 1;
        default: return 0;
        }
    }
    if (soort == QByteArrayView("Halve gele kaart")) {
        out[0] = {YellowCards, 1};
        return 1;
    }
    return 0;
}

// The rankings whose score text carries the event's running score.
bool withRunningScore(int kind)
{
    return kind == Goals || kind == OwnGoals || kind == Penalties;
}

// What the events of one match share: its teams, score text and date.
struct MatchInfo {
    bool hasTeams = false;  // a scheduled match in range, or an extra match with its row
    int homeId = 0, awayId = 0;  // the teams' numbers among the names met (0: none)
    QString home, away;     // the team names (extra match: its texts)
    QString score;          // "2 - 1"; " - " unplayed or without its row
    QDate datum;
    int rank = 0;           // its place in the order of date, home and away
};

// A row while counting.
struct Counting {
    QString label;
    int halves = 0;
    int uid = 0;
    // The numbers of the names met with the row, in order (0: none yet); the teams shown are
    // their names, a name left out when it equals an earlier one, case ignored.
    int firstTeam = 0;
    std::vector<int> moreTeams;
};

struct PendingEvent {
    int uid;
    int match;       // index into the matches met
    int minute;      // index into the minute texts met
    int thuisuit;
    // The running score the score text carries: `runningSize` bytes at `running` in the
    // running scores' bytes, or (runningSize < 0) the text at `running` among those kept
    // whole; none: the match's score.
    int running = 0;
    int runningSize = 0;
};

// The running scores of the events, as the score texts carry them: plain ASCII ones (nearly
// all) as their bytes, any other as the text the table reads.
class RunningScores {
public:
    // Notes the running score of a `doelpunt` field; returns its place and size as
    // PendingEvent keeps them.
    void add(const dbf::Row& r, int field, int* at, int* size)
    {
        const QByteArrayView b = r.raw(field);
        // As the table reads a text: trailing blanks and NULs cut; then the blanks at both ends.
        qsizetype to = b.size();
        while (to > 0 && (b[to - 1] == ' ' || b[to - 1] == '\0'))
            --to;
        qsizetype from = 0;
        while (from < to && b[from] == ' ')
            ++from;
        bool plain = true;
        for (qsizetype i = from; i < to && plain; ++i)
            plain = b[i] >= 0x20 && b[i] < 0x7F;
        if (plain) {
            *at = int(m_bytes.size());
            *size = int(to - from);
            m_bytes.append(b.data() + from, size_t(to - from));
            return;
        }
        QString text = trimBlanks(r.str(field));
        if (text.isEmpty()) {
            *at = *size = 0;
            return;
        }
        *at = int(m_texts.size());
        *size = -1;
        m_texts.push_back(std::move(text));
    }
    // The score text of an event: `score`, with a running score "score (running)", cut to
    // `width` characters.
    QString scoreText(const QString& score, int at, int size, qsizetype width) const
    {
        if (size == 0)
            return score.left(width);
        if (size < 0)
            return QString(score % u" (" % m_texts[size_t(at)] % u')').left(width);
        const qsizetype n = std::min(width, score.size() + 2 + size + 1);
        QString out(n, Qt::Uninitialized);
        QChar* o = out.data();
        qsizetype k = 0;
        auto put = [&](QChar c) {
            if (k < n)
                o[k++] = c;
        };
        for (QChar c : score)
            put(c);
        put(u' ');
        put(u'(');
        for (int i = 0; i < size; ++i)
            put(QLatin1Char(m_bytes[size_t(at + i)]));
        put(u')');
        return out;
    }

private:
    std::string m_bytes;
    std::vector<QString> m_texts;
};

// The players met, numbered from 0 in the order met: a player is its bytes and a team number,
// found with one probe of an open table over the bytes kept side by side.
class PlayerNumbers {
public:
    explicit PlayerNumbers(size_t expected)
    {
        size_t n = 64;
        while (n < 2 * expected)
            n *= 2;
        m_slots.assign(n, -1);
        m_entries.reserve(expected);
    }
    // The player's number; `added` says whether it is new.
    int numberOf(int team, QByteArrayView b, bool* added)
    {
        const quint64 h = hash(team, b);
        size_t i = size_t(h) & (m_slots.size() - 1);
        for (;; i = (i + 1) & (m_slots.size() - 1)) {
            const int e = m_slots[i];
            if (e < 0)
                break;
            const Entry& x = m_entries[size_t(e)];
            if (x.hash == h && x.team == team && x.size == size_t(b.size())
                && std::memcmp(m_bytes.data() + x.from, b.data(), x.size) == 0) {
                *added = false;
                return e;
            }
        }
        const int id = int(m_entries.size());
        m_entries.push_back({h, m_bytes.size(), size_t(b.size()), team});
        m_bytes.append(b.data(), size_t(b.size()));
        m_slots[i] = id;
        if (2 * m_entries.size() > m_slots.size())
            grow();
        *added = true;
        return id;
    }

private:
    struct Entry {
        quint64 hash;
        size_t from, size;
        int team;
    };
    static quint64 hash(int team, QByteArrayView b)
    {
        // Eight bytes at a time, the last word padded with zeros.
        quint64 h = 0x9e3779b97f4a7c15ULL ^ (quint64(unsigned(team)) << 32) ^ quint64(b.size());
        const char* p = b.data();
        qsizetype n = b.size();
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * 0xff51afd7ed558ccdULL;
            h ^= h >> 32;
        }
        if (n > 0) {
            quint64 w = 0;
            std::memcpy(&w, p, size_t(n));
            h = (h ^ w) * 0xff51afd7ed558ccdULL;
        }
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }
    void grow()
    {
        m_slots.assign(2 * m_slots.size(), -1);
        for (size_t e = 0; e < m_entries.size(); ++e) {
            size_t i = size_t(m_entries[e].hash) & (m_slots.size() - 1);
            while (m_slots[i] >= 0)
                i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = int(e);
        }
    }
    std::vector<int> m_slots;
    std::vector<Entry> m_entries;
    std::string m_bytes;
};

// The minute texts met, each made once: an event's minute and added minutes find theirs with
// one look-up (a table for the usual ones).
class MinuteTexts {
public:
    int idOf(int minuut, int bles)
    {
        // Added minutes of 0 or below write nothing, so they share a text.
        bles = std::max(0, bles);
        if (minuut >= 0 && minuut < kMinutes && bles < kAdded) {
            int& slot = m_usual[size_t(minuut * kAdded + bles)];
            if (slot < 0)
                slot = add(minuut, bles);
            return slot;
        }
        const int key = (minuut + 1000) * 1000 + bles;
        const auto it = m_other.constFind(key);
        if (it != m_other.constEnd())
            return *it;
        const int id = add(minuut, bles);
        m_other.insert(key, id);
        return id;
    }
    const QString& text(int id) const { return m_texts[size_t(id)]; }
    // Each text's place in the order of the stored texts (equal texts share one).
    std::vector<int> ranks() const
    {
        std::vector<int> order(m_texts.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return compareStored(m_texts[size_t(a)], m_texts[size_t(b)]) < 0; });
        std::vector<int> rank(m_texts.size());
        for (size_t i = 0; i < order.size(); ++i)
            rank[size_t(order[i])] = i > 0 && compareStored(m_texts[size_t(order[i - 1])], m_texts[size_t(order[i])]) == 0
                                         ? rank[size_t(order[i - 1])]
                                         : int(i);
        return rank;
    }

private:
    static constexpr int kMinutes = 128, kAdded = 16;
    int add(int minuut, int bles)
    {
        m_texts.push_back(minuteText(minuut, bles));
        return int(m_texts.size()) - 1;
    }
    std::vector<int> m_usual = std::vector<int>(size_t(kMinutes * kAdded), -1);
    QHash<int, int> m_other;
    std::vector<QString> m_texts;
};

}  // namespace

int srtdetRecord(int kind)
{
    // Records 1..8 are the kinds A, B, C, E, F, D, G, H.
    static constexpr int records[kKinds] = {1, 3, 4, 2, 5, 6, 7, 8};
    return kind >= 0 && kind < kKinds ? records[kind] : 0;
}

QString pictureName(int kind)
{
    static const char* const names[kKinds] = {"doelpunt.bmp",   "gelekaart.bmp",     "rodekaart.bmp",
                                              "eigendoelpunt.bmp", "strafschop.bmp", "strafschopmis.bmp",
                                              "extra1.bmp",     "extra2.bmp"};
    return kind >= 0 && kind < kKinds ? QString::fromLatin1(names[kind]) : QString();
}

QString countText(int halves)
{
    const int whole = halves / 2;
    if (halves % 2 == 0)
        return QString::number(whole);
    return (halves < 0 && whole == 0 ? u"-"_s : QString()) + QString::number(whole) + u",5"_s;
}

QString minuteText(int minuut, int minuutbles)
{
    QString s = QString::number(minuut).rightJustified(3, u' ');
    if (minuutbles > 0)
        s += u'+' + QString::number(minuutbles);
    return s;
}

QString cursorName(int kind)
{
    return u"cursor5"_s + QLatin1Char(kLetters[kind]);
}

QString labelTag(int kind)
{
    return u"cur5"_s + QLatin1Char(kLetters[kind]) + u"asort"_s;
}

QString displayTag(int kind)
{
    return u"cur5"_s + QLatin1Char(kLetters[kind]) + u"bsort"_s;
}

Result computeRankings(Database& db, const Options& options)
{
    Result out;
    const int leagueId = db.currentLeagueId();
    if (leagueId == 0)
        return out;
    out.built = true;

    // The league's rule on extra matches, read without moving `initfile`.
    bool extraCounts = false;
    if (const int rec = db.leagueRecNo(leagueId))
        extraCounts = db.initfile().row(rec).integer(u"inclextmat"_s) == 1;

    // The team table: names, and the score fields read once per match met.
    const dbf::Table& sfile = db.sfile();
    const int teams = sfile.recCount();
    const int fTeam = sfile.fieldIndex(u"Team"_s);
    std::vector<QString> teamNames(size_t(teams) + 1);
    for (int t = 1; t <= teams; ++t)
        teamNames[size_t(t)] = fTeam >= 0 ? trimBlanks(sfile.row(t).str(fTeam)) : QString();
    // The away codes run up to the second part's last (opponent + 25); their score fields are
    // looked up once.
    const int maxCode = teams + kSecondPart;
    std::vector<int> scoreFields(size_t(2 * maxCode) + 1, -1);
    for (int k = 1; k <= 2 * maxCode; ++k)
        scoreFields[size_t(k)] = sfile.fieldIndex(tabledefs::resultField(k));

    // The league's match rows and extra matches, each read once.
    const QString leagueKey = dbf::numKey(leagueId, 8);
    const dbf::Table& details = db.details();
    QHash<int, QDate> dates;  // team1 * 100 + team2
    {
        const int fTeam1 = details.fieldIndex(u"team1"_s);
        const int fTeam2 = details.fieldIndex(u"team2"_s);
        const int fDatum = details.fieldIndex(u"datum"_s);
        for (int rec : details.recordsWithKeyPrefix(u"detidx"_s, leagueKey)) {
            const dbf::Row r = details.row(rec);
            const int key = int(r.num(fTeam1)) * 100 + int(r.num(fTeam2));
            if (!dates.contains(key))
                dates.insert(key, r.date(fDatum));
        }
    }
    struct ExtraRow {
        QString team1, team2, score;
    };
    QHash<int, ExtraRow> extras;  // by teller
    if (extraCounts) {
        const dbf::Table& extra = db.table(u"extra"_s);
        for (int rec : extra.recordsWithKeyPrefix(u"extratel"_s, leagueKey)) {
            const dbf::Row r = extra.row(rec);
            const int teller = r.integer(u"teller"_s);
            if (extras.contains(teller))
                continue;
            extras.insert(teller, {trimBlanks(r.str(u"team1"_s)), trimBlanks(r.str(u"team2"_s)),
                                   trimBlanks(r.str(u"uitslag1"_s)) + u" - "_s + trimBlanks(r.str(u"uitslag2"_s))});
        }
    }

    // Team names met, numbered from 1: the league's teams by their numbers, then the names of
    // extra matches.
    std::vector<QString> names(teamNames.begin(), teamNames.end());
    QHash<QString, int> extraNames;
    auto nameId = [&](const QString& name) {
        const auto it = extraNames.constFind(name);
        if (it != extraNames.constEnd())
            return *it;
        names.push_back(name);
        const int id = int(names.size()) - 1;
        extraNames.insert(name, id);
        return id;
    };

    std::vector<MatchInfo> matches;
    // Index into matches: of a scheduled match by its place team1 * (maxCode + 1) + team2, of
    // an extra match by its number.
    std::vector<int> scheduledIndex(size_t(teams + 1) * size_t(maxCode + 1), -1);
    QHash<int, int> extraIndex;
    auto matchOf = [&](int team1, int team2) -> int {
        int* slot = nullptr;
        if (team2 > 0) {
            slot = &scheduledIndex[size_t(team1) * size_t(maxCode + 1) + size_t(team2)];
            if (*slot >= 0)
                return *slot;
        } else {
            const auto found = extraIndex.constFind(team1);
            if (found != extraIndex.constEnd())
                return *found;
        }
        const int key = team1 * 100 + team2;
        MatchInfo m;
        m.datum = dates.value(key);
        if (team2 == 0) {
            const auto e = extras.constFind(team1);
            if (e != extras.constEnd()) {
                m.hasTeams = true;
                m.home = e->team1;
                m.away = e->team2;
                m.homeId = nameId(m.home);
                m.awayId = nameId(m.away);
                m.score = e->score;
            } else {
                m.score = u" - "_s;
            }
        } else {
            const int away = team2 > kSecondPart ? team2 - kSecondPart : team2;
            m.hasTeams = true;
            m.homeId = team1;
            m.awayId = away;
            m.home = teamNames[size_t(team1)];
            m.away = teamNames[size_t(away)];
            const dbf::Row r = sfile.row(team1);
            auto score = [&](int k) {
                const int f = scoreFields[size_t(k)];
                return f >= 0 ? trimBlanks(r.str(f)) : QString();
            };
            m.score = score(2 * team2 - 1) % u" - " % score(2 * team2);
        }
        // As the events cursor keeps them.
        m.home.truncate(30);
        m.away.truncate(30);
        matches.push_back(std::move(m));
        const int index = int(matches.size()) - 1;
        if (slot)
            *slot = index;
        else
            extraIndex.insert(team1, index);
        return index;
    };

    // One pass over the league's events in the standing order of `dreg`. A ranking finds an
    // event's row by its player's bytes and its team's number, else by its label; so labels
    // are made once per row.
    std::array<std::vector<Counting>, kKinds> counting;
    std::array<QHash<QString, int>, kKinds> byLabel;
    // A player (its bytes and team number) met is found with one look-up per event; each
    // ranking keeps the row it counts that player in (-1: not looked up yet).
    std::array<std::vector<int>, kKinds> rowOfPlayer;
    std::vector<PendingEvent> pending;
    RunningScores runningScores;
    MinuteTexts minuteTexts;
    int nextUid = 1;
    const dbf::Table& dreg = db.dreg();
    const int fTeam1 = dreg.fieldIndex(u"team1"_s);
    const int fTeam2 = dreg.fieldIndex(u"team2"_s);
    const int fSoort = dreg.fieldIndex(u"soort"_s);
    const int fSpeler = dreg.fieldIndex(u"speler"_s);
    const int fThuisuit = dreg.fieldIndex(u"thuisuit"_s);
    const int fDoelpunt = dreg.fieldIndex(u"doelpunt"_s);
    const int fMinuut = dreg.fieldIndex(u"minuut"_s);
    const int fBles = dreg.fieldIndex(u"minuutbles"_s);
    const std::vector<int> recs = dreg.recordsWithKeyPrefix(u"regidx"_s, leagueKey);
    pending.reserve(recs.size() + recs.size() / 4);
    // A league has far fewer players than events.
    PlayerNumbers playerNumbers(recs.size() / 4);
    for (int k = 0; k < kKinds; ++k)
        rowOfPlayer[size_t(k)].reserve(recs.size() / 4);
    for (int k : {int(Goals), int(YellowCards)}) {
        counting[size_t(k)].reserve(recs.size() / 8);
        byLabel[size_t(k)].reserve(qsizetype(recs.size() / 8));
    }
    enum { kSoort, kTeam1, kTeam2, kThuisuit, kSpeler, kMinuut, kBles };
    const FieldBytes fields(dreg, recs, fSpeler, {fSoort, fTeam1, fTeam2, fThuisuit, fSpeler, fMinuut, fBles});
    for (size_t i = 0; i < recs.size(); ++i) {
        // The league's events lie apart in the table: the record a few ahead is fetched early.
        if (i + 8 < recs.size())
            __builtin_prefetch(dreg.row(recs[i + 8]).raw(fSpeler).data());
        const dbf::Row r = dreg.row(recs[i]);
        const char* at = fields.anchor(r);
        auto number = [&](size_t i, int field) {
            return fields.ok() ? wholeNumber(fields.field(r, at, i), r, field) : wholeNumber(r, field);
        };
        Target targets[2];
        const int nTargets = targetsOf(trimBlanks(fields.field(r, at, kSoort)), targets);
        if (nTargets == 0)
            continue;
        const int team1 = number(kTeam1, fTeam1);
        const int team2 = number(kTeam2, fTeam2);
        if (team2 < 0 || (team2 == 0 && !extraCounts))
            continue;
        // An event whose team numbers lie outside the league's team table counts nowhere.
        if (team2 > 0) {
            const int away = team2 > kSecondPart ? team2 - kSecondPart : team2;
            if (team1 < 1 || team1 > teams || away < 1 || away > teams)
                continue;
        }
        const int m = matchOf(team1, team2);
        const MatchInfo& match = matches[size_t(m)];
        const int thuisuit = number(kThuisuit, fThuisuit);
        // A scheduled match's away side is side 2; an extra match's home side is side 1.
        const bool homeSide = team2 > 0 ? thuisuit != 2 : thuisuit == 1;
        const int teamId = match.hasTeams ? (homeSide ? match.homeId : match.awayId) : 0;
        const QString& team = names[size_t(teamId)];
        // The row's key: the player, and in the mode with teams in the labels, the team.
        const int keyTeam = options.cumulative ? 0 : teamId;
        const QByteArrayView playerBytes = trimBlanks(fields.field(r, at, kSpeler));
        bool newPlayer = false;
        const int playerId = playerNumbers.numberOf(keyTeam, playerBytes, &newPlayer);
        if (newPlayer) {
            for (std::vector<int>& rowOf : rowOfPlayer)
                rowOf.push_back(-1);
        }
        const int minute = minuteTexts.idOf(number(kMinuut, fMinuut), number(kBles, fBles));
        int runningAt = 0, runningSize = 0;
        for (int i = 0; i < nTargets; ++i) {
            if (withRunningScore(targets[i].kind)) {
                runningScores.add(r, fDoelpunt, &runningAt, &runningSize);
                break;
            }
        }

        for (int i = 0; i < nTargets; ++i) {
            const Target& t = targets[i];
            std::vector<Counting>& rows = counting[size_t(t.kind)];
            int& index = rowOfPlayer[size_t(t.kind)][size_t(playerId)];
            if (index < 0) {
                const QString player = trimBlanks(r.str(fSpeler));
                const QString label = cut(!options.cumulative && match.hasTeams ? QString(player % u" (" % team % u')')
                                                                                 : player);
                int found = byLabel[size_t(t.kind)].value(label, -1);
                if (found < 0) {
                    Counting c;
                    c.label = label;
                    c.uid = nextUid++;
                    found = int(rows.size());
                    byLabel[size_t(t.kind)].insert(label, found);
                    rows.push_back(std::move(c));
                }
                index = found;
            }
            Counting& c = rows[size_t(index)];
            c.halves += t.halves;
            // The teams met: a name is one of them when it equals one, case ignored.
            if ((options.cumulative || c.firstTeam == 0) && teamId != 0 && teamId != c.firstTeam && !team.isEmpty()
                && std::find(c.moreTeams.begin(), c.moreTeams.end(), teamId) == c.moreTeams.end()) {
                if (c.firstTeam == 0)
                    c.firstTeam = teamId;
                else
                    c.moreTeams.push_back(teamId);
            }
            if (withRunningScore(t.kind))
                pending.push_back({c.uid, m, minute, thuisuit, runningAt, runningSize});
            else
                pending.push_back({c.uid, m, minute, thuisuit});
        }
    }

    // The rows as shown: in cumulative mode with their teams, filtered, in display order.
    const QString filterTeam = trimBlanks(options.team);
    std::vector<signed char> shownOfName(names.size(), -1);  // -1: not asked yet
    for (int k = 0; k < kKinds; ++k) {
        Ranking& ranking = out.lists[size_t(k)];
        ranking.rows.reserve(counting[size_t(k)].size());
        for (Counting& c : counting[size_t(k)]) {
            Row row;
            if (c.moreTeams.empty()) {
                row.team = c.firstTeam == 0 ? QString() : cut(names[size_t(c.firstTeam)]);
            } else {
                QStringList teamsMet{names[size_t(c.firstTeam)]};
                for (int id : c.moreTeams)
                    if (!listHolds(teamsMet, names[size_t(id)]))
                        teamsMet.append(names[size_t(id)]);
                row.team = cut(teamsMet.size() == 1 ? teamsMet.first() : teamsMet.join(u", "_s));
            }
            row.label = options.cumulative ? cut(trimBlanks(c.label) % u" (" % trimBlanks(row.team) % u')')
                                           : c.label;
            row.halves = c.halves;
            row.uid = c.uid;
            if (filterTeam.isEmpty()) {
                row.shown = true;
            } else if (c.moreTeams.empty()) {
                // Rows of one team share its answer.
                signed char& known = shownOfName[size_t(c.firstTeam)];
                if (known < 0)
                    known = row.team.contains(filterTeam, Qt::CaseInsensitive) ? 1 : 0;
                row.shown = known == 1;
            } else {
                row.shown = row.team.contains(filterTeam, Qt::CaseInsensitive);
            }
            if (row.shown)
                ranking.shownHalves += row.halves;
            ranking.rows.push_back(std::move(row));
        }
        // Sorted by place, each label's bytes made once, then the rows put in that order.
        const std::vector<Row>& rows = ranking.rows;
        StoredTexts labels(rows.size());
        for (const Row& row : rows)
            labels.add(row.label);
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<quint64> prefixes(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            prefixes[i] = labels.prefix(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (rows[size_t(a)].halves != rows[size_t(b)].halves)
                return rows[size_t(a)].halves > rows[size_t(b)].halves;
            if (prefixes[size_t(a)] != prefixes[size_t(b)])
                return prefixes[size_t(a)] < prefixes[size_t(b)];
            return labels.compare(size_t(a), size_t(b)) < 0;
        });
        std::vector<Row> sorted;
        sorted.reserve(rows.size());
        for (int i : order)
            sorted.push_back(std::move(ranking.rows[size_t(i)]));
        ranking.rows = std::move(sorted);
    }

    // The events, ordered by row, date (undated first), home team, away team and minute text:
    // the matches ranked once by date and names, then the events by row, match and minute.
    {
        // Match i's home team is text 2i, its away team 2i + 1.
        std::vector<qint64> days(matches.size());
        StoredTexts names(2 * matches.size());
        for (size_t i = 0; i < matches.size(); ++i) {
            const MatchInfo& m = matches[i];
            days[i] = m.datum.isValid() ? m.datum.toJulianDay() : std::numeric_limits<qint64>::min();
            names.add(m.home);
            names.add(m.away);
        }
        auto compare = [&](int x, int y) {
            if (days[size_t(x)] != days[size_t(y)])
                return days[size_t(x)] < days[size_t(y)] ? -1 : 1;
            if (const int c = names.compare(2 * size_t(x), 2 * size_t(y)))
                return c;
            return names.compare(2 * size_t(x) + 1, 2 * size_t(y) + 1);
        };
        std::vector<int> order(matches.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return compare(x, y) < 0; });
        // Matches with equal dates and names share a rank.
        for (size_t i = 0; i < order.size(); ++i) {
            int rank = int(i);
            if (i > 0 && compare(order[i - 1], order[i]) == 0)
                rank = matches[size_t(order[i - 1])].rank;
            matches[size_t(order[i])].rank = rank;
        }
    }
    // By row first (a counting sort that keeps the events' order), then within a row, whose
    // events are few, by match and minute.
    std::vector<int> eventOrder(pending.size());
    const std::vector<int> minuteRank = minuteTexts.ranks();
    {
        std::vector<int> start(size_t(nextUid) + 1, 0);
        for (const PendingEvent& p : pending)
            ++start[size_t(p.uid) + 1];
        for (size_t u = 1; u < start.size(); ++u)
            start[u] += start[u - 1];
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (size_t i = 0; i < pending.size(); ++i)
            eventOrder[size_t(fill[size_t(pending[i].uid)]++)] = int(i);
        // Each event's place within its row: its match's rank, then its minute text's.
        std::vector<qint64> place(pending.size());
        for (size_t i = 0; i < pending.size(); ++i)
            place[i] = qint64(matches[size_t(pending[i].match)].rank) << 32 | quint32(minuteRank[size_t(pending[i].minute)]);
        auto before = [&](int x, int y) { return place[size_t(x)] < place[size_t(y)]; };
        for (int u = 1; u < nextUid; ++u) {
            const auto from = eventOrder.begin() + start[size_t(u)];
            const auto to = eventOrder.begin() + start[size_t(u) + 1];
            if (to - from > 32) {
                std::stable_sort(from, to, before);
                continue;
            }
            // A row's few events: an insertion sort, which keeps equal ones in their order.
            for (auto i = from + 1; i < to; ++i) {
                const int e = *i;
                auto j = i;
                for (; j > from && before(e, *(j - 1)); --j)
                    *j = *(j - 1);
                *j = e;
            }
        }
    }
    out.events.reserve(pending.size());
    // The score text as the events cursor keeps it (21 characters), with the running score
    // made here, once per event written.
    constexpr qsizetype kScoreWidth = 21;
    for (int i : eventOrder) {
        const PendingEvent& p = pending[size_t(i)];
        const MatchInfo& match = matches[size_t(p.match)];
        out.events.push_back({p.uid, match.datum, match.home, match.away,
                              runningScores.scoreText(match.score, p.running, p.runningSize, kScoreWidth),
                              minuteTexts.text(p.minute), p.thuisuit});
    }
    return out;
}

}  // namespace rankings

namespace {

using namespace rankings;

dbf::Schema rankingSchema(int kind)
{
    return {dbf::FieldDef::C(u"cspel"_s, kLabelWidth),
            kind == YellowCards ? dbf::FieldDef::N(u"caant"_s, 6, 1) : dbf::FieldDef::N(u"caant"_s, 4),
            dbf::FieldDef::C(u"cteam"_s, kLabelWidth), dbf::FieldDef::N(u"uid"_s, 8)};
}

dbf::Schema eventsSchema()
{
    return {dbf::FieldDef::N(u"uid"_s, 8),      dbf::FieldDef::D(u"datum"_s),   dbf::FieldDef::C(u"team1"_s, 30),
            dbf::FieldDef::C(u"team2"_s, 30),   dbf::FieldDef::C(u"uitslag"_s, 21), dbf::FieldDef::C(u"minuut"_s, 6),
            dbf::FieldDef::N(u"thuisuit"_s, 1)};
}

}  // namespace

rankings::Result maakcursor5(Database& db, const rankings::Options& options)
{
    Result out = computeRankings(db, options);
    if (!out.built)
        return out;

    using dbf::KeyPart;
    const QString filterTeam = trimBlanks(options.team);
    for (int k = 0; k < kKinds; ++k) {
        auto cursor = dbf::Table::createTemporary(rankingSchema(k));
        cursor->addTag({labelTag(k), {KeyPart::asIs(u"cspel"_s)}});
        // 9999 minus the count, then the label; the yellow cards by their exact count.
        cursor->addTag({displayTag(k),
                        {k == YellowCards ? KeyPart::descending(u"caant"_s, 5, 1) : KeyPart::descending(u"caant"_s, 4),
                         KeyPart::asIs(u"cspel"_s)}});
        const int fSpel = cursor->fieldIndex(u"cspel"_s);
        const int fAant = cursor->fieldIndex(u"caant"_s);
        const int fTeam = cursor->fieldIndex(u"cteam"_s);
        const int fUid = cursor->fieldIndex(u"uid"_s);
        // Written in display order, so that the record order is that of the tag, which is built
        // only when a reader moves through it.
        const std::vector<Row>& listed = out.lists[size_t(k)].rows;
        const auto shown = std::find_if(listed.begin(), listed.end(), [](const Row& r) { return r.shown; });
        const int firstShown = shown == listed.end() ? -1 : int(shown - listed.begin());
        const int firstRec = cursor->appendRecords(int(listed.size()), [&](int i, dbf::RecordValues& v) {
            const Row& r = listed[size_t(i)];
            v.setText(fSpel, r.label);
            v.setNumber(fAant, r.halves / 2.0);
            v.setText(fTeam, r.team);
            v.setNumber(fUid, r.uid);
        });
        const int first = firstShown >= 0 ? firstRec + firstShown : 0;
        if (!filterTeam.isEmpty()) {
            cursor->setFilter([fTeam, filterTeam](const dbf::Row& row) {
                return row.str(fTeam).contains(filterTeam, Qt::CaseInsensitive);
            });
        }
        cursor->setOrder(displayTag(k));
        if (first > 0)
            cursor->go(first);
        else
            cursor->goTop();  // no row is shown: at the end
        db.putTable(cursorName(k), std::move(cursor));
    }

    auto events = dbf::Table::createTemporary(eventsSchema());
    events->addTag({QString::fromLatin1(kEventsTag),
                    {KeyPart::num(u"uid"_s, 8), KeyPart::date(u"datum"_s), KeyPart::asIs(u"team1"_s),
                     KeyPart::asIs(u"team2"_s), KeyPart::asIs(u"minuut"_s)}});
    const int fUid = events->fieldIndex(u"uid"_s);
    const int fDatum = events->fieldIndex(u"datum"_s);
    const int fTeam1 = events->fieldIndex(u"team1"_s);
    const int fTeam2 = events->fieldIndex(u"team2"_s);
    const int fUitslag = events->fieldIndex(u"uitslag"_s);
    const int fMinuut = events->fieldIndex(u"minuut"_s);
    const int fThuisuit = events->fieldIndex(u"thuisuit"_s);
    events->appendRecords(int(out.events.size()), [&](int i, dbf::RecordValues& v) {
        const Event& e = out.events[size_t(i)];
        v.setNumber(fUid, e.uid);
        v.setDate(fDatum, e.datum);
        v.setText(fTeam1, e.team1);
        v.setText(fTeam2, e.team2);
        v.setText(fUitslag, e.uitslag);
        v.setText(fMinuut, e.minuut);
        v.setNumber(fThuisuit, e.thuisuit);
    });
    events->setOrder(QString::fromLatin1(kEventsTag));
    if (events->recCount() > 0)
        events->go(1);
    else
        events->goTop();
    db.putTable(QString::fromLatin1(kEventsCursor), std::move(events));
    return out;
}
