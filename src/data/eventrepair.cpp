#include "eventrepair.h"

#include "base/translate.h"
#include "data/database.h"
#include "data/progress.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace {

using MatchId = std::tuple<int, int, int>;

QChar kindOf(const QString& soort)
{
    const QString t = soort.trimmed();
    return t.isEmpty() ? QChar() : t.at(0);
}

// +1 home goal, -1 away goal, 0 no goal.
int goalSide(QChar kind, int side, int minute)
{
    if (minute == 0)
        return 0;
    if (kind == QLatin1Char('A') || kind == QLatin1Char('F'))
        return side == 1 ? 1 : side == 2 ? -1 : 0;
    if (kind == QLatin1Char('B'))
        return side == 2 ? 1 : side == 1 ? -1 : 0;
    return 0;
}

struct Fields {
    int comp, team1, team2, minuut, bles, soort, speler, side, doel;
    explicit Fields(const dbf::Table& t)
        : comp(t.fieldIndex(QStringLiteral("competitie"))),
          team1(t.fieldIndex(QStringLiteral("team1"))),
          team2(t.fieldIndex(QStringLiteral("team2"))),
          minuut(t.fieldIndex(QStringLiteral("minuut"))),
          bles(t.fieldIndex(QStringLiteral("minuutbles"))),
          soort(t.fieldIndex(QStringLiteral("soort"))),
          speler(t.fieldIndex(QStringLiteral("speler"))),
          side(t.fieldIndex(QStringLiteral("thuisuit"))),
          doel(t.fieldIndex(QStringLiteral("doelpunt")))
    {
    }
};

// Events of one match in time order; ties in the order they were entered.
std::vector<int> matchEvents(dbf::Table& dreg, const Fields& f, int comp, int team1, int team2)
{
    std::vector<int> recs;
    if (!dreg.seek(QStringLiteral("regidx"), tabledefs::matchKey(comp, team1, team2)))
        return recs;
    while (!dreg.eof()) {
        const dbf::Row r = dreg.current();
        if (int(r.num(f.comp)) != comp || int(r.num(f.team1)) != team1 || int(r.num(f.team2)) != team2)
            break;
        recs.push_back(r.recNo());
        dreg.skip();
    }
    std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) {
        const dbf::Row ra = dreg.row(a), rb = dreg.row(b);
        const int ma = int(ra.num(f.minuut)), mb = int(rb.num(f.minuut));
        if (ma != mb)
            return ma < mb;
        return int(ra.num(f.bles)) < int(rb.num(f.bles));
    });
    return recs;
}

int rewriteScores(dbf::Table& dreg, const Fields& f, int comp, int team1, int team2)
{
    int home = 0, away = 0, changed = 0;
    for (int rec : matchEvents(dreg, f, comp, team1, team2)) {
        const dbf::Row r = dreg.row(rec);
        const int g = goalSide(kindOf(r.str(f.soort)), int(r.num(f.side)), int(r.num(f.minuut)));
        QString text;
        if (g > 0)
            text = runningScoreText(++home, away);
        else if (g < 0)
            text = runningScoreText(home, ++away);
        if (r.str(f.doel).trimmed() != text) {
            dreg.setValue(rec, f.doel, text);
            ++changed;
        }
    }
    return changed;
}

// The two team names of each league's matches, read once per league.
class TeamNames {
public:
    explicit TeamNames(Database& db) : m_db(db) {}

    // False when the league's team table does not exist.
    bool load(int comp)
    {
        if (comp == m_comp)
            return m_exists;
        m_comp = comp;
        m_names.clear();
        const QString file = QString::number(comp);
        m_exists = tablestore::tableExists(m_db, file);
        if (!m_exists)
            return false;
        try {
            dbf::Table& t = m_db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(m_db, file),
                                           tabledefs::kSlotLeague);
            const int fTeam = t.fieldIndex(QStringLiteral("Team"));
            for (int rec = 1; rec <= t.recCount(); ++rec)
                m_names.append(t.row(rec).str(fTeam));
        } catch (const std::exception&) {
            // A damaged team table: its events keep their side until it can be read.
        }
        m_db.closeTable(tabledefs::kLeagueOpenName);
        return true;
    }

    QString team(int number) const
    {
        return number >= 1 && number <= m_names.size() ? m_names.at(number - 1) : QString();
    }

private:
    Database& m_db;
    int m_comp = -1;
    bool m_exists = false;
    QStringList m_names;
};

QPair<QString, QString> extraTeams(Database& db, int comp, int teller)
{
    if (!db.isOpen(QStringLiteral("extra")))
        return {};
    const dbf::Table& extra = db.table(QStringLiteral("extra"));
    const int rec = tabledefs::extraMatchRecord(extra, comp, teller);
    if (rec == 0)
        return {};
    const dbf::Row r = extra.row(rec);
    return {r.str(QStringLiteral("team1")), r.str(QStringLiteral("team2"))};
}

bool playsFor(dbf::Table& spelers, const QString& team, const QString& player)
{
    if (team.trimmed().isEmpty())
        return false;
    return spelers.seek(dbf::padKey(team.toLower(), 30) + dbf::padKey(player.toLower(), 30));
}

}  // namespace

QString runningScoreText(int home, int away)
{
    return QString::number(home) + QStringLiteral(" - ") + QString::number(away);
}

int runningScores(Database& db, int competitie, int team1, int team2)
{
    dbf::Table& dreg = db.dreg();
    const QString order = dreg.order();
    const int changed = rewriteScores(dreg, Fields(dreg), competitie, team1, team2);
    dreg.setOrder(order);
    return changed;
}

namespace {

// The raw-bytes tests of the repair's scan. Each gives the answer for the usual stored forms
// without decoding, and decodes what it cannot tell from the bytes: only ASCII bytes are judged,
// since what a byte above 127 stands for depends on the table's code page.

bool asciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool ascii(char c) { return uchar(c) < 0x80; }

// The place of the first byte that is not a blank, b.size() when there is none. Fields are
// mostly blanks (0x20) after their text, so eight of those are passed at a time.
qsizetype firstNonBlank(QByteArrayView b)
{
    static constexpr quint64 kBlanks = 0x2020202020202020ULL;
    qsizetype i = 0;
    for (; i + 8 <= b.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, b.data() + i, 8);
        if (w != kBlanks)
            break;
    }
    while (i < b.size() && asciiBlank(b[i]))
        ++i;
    return i;
}

QByteArrayView trimmedBytes(QByteArrayView b)
{
    qsizetype from = 0, to = b.size();
    while (from < to && asciiBlank(b[from]))
        ++from;
    while (to > from && asciiBlank(b[to - 1]))
        --to;
    return b.sliced(from, to - from);
}

bool hasSide(const dbf::Row& r, const Fields& f)
{
    const QByteArrayView raw = r.raw(f.side);
    if (raw.size() == 1 && !asciiBlank(raw[0]))  // the usual one-byte field, not blank
        return raw[0] == '1' || raw[0] == '2';
    const QByteArrayView b = trimmedBytes(raw);
    if (b.size() == 1)
        return b[0] == '1' || b[0] == '2';
    const int side = int(r.num(f.side));
    return side == 1 || side == 2;
}

bool atMinuteZero(const dbf::Row& r, const Fields& f)
{
    const QByteArrayView b = trimmedBytes(r.raw(f.minuut));
    if (b.isEmpty() || (b.size() == 1 && b[0] == '0'))
        return true;
    if (b[0] >= '1' && b[0] <= '9' && std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return int(r.num(f.minuut)) == 0;
}

bool isGoalKind(const dbf::Row& r, const Fields& f)
{
    // Only the first byte of the trimmed text counts.
    const QByteArrayView raw = r.raw(f.soort);
    const qsizetype first = firstNonBlank(raw);
    if (first == raw.size())
        return false;
    const char c = raw[first];
    const QChar kind = ascii(c) ? QChar(QLatin1Char(c)) : kindOf(r.str(f.soort));
    return kind == QLatin1Char('A') || kind == QLatin1Char('B') || kind == QLatin1Char('F');
}

bool hasScoreText(const dbf::Row& r, const Fields& f)
{
    const QByteArrayView raw = r.raw(f.doel);
    const qsizetype first = firstNonBlank(raw);
    if (first == raw.size())
        return false;
    if (ascii(raw[first]))  // a non-blank ASCII end: not empty
        return true;
    const QByteArrayView b = trimmedBytes(raw);
    if (ascii(b[b.size() - 1]))
        return true;
    return !r.str(f.doel).trimmed().isEmpty();
}

}  // namespace

void herstelregels(Database& db)
{
    dbf::Table& dreg = db.dreg();
    dreg.clearFilter();
    const Fields f(dreg);

    // One pass over the record bytes finds both the events without a side (pass 1) and the
    // matches where a goal lacks its running score (pass 2); which matches these are does not
    // depend on the sides. An event that needs neither is not decoded.
    std::vector<int> sideless;
    std::map<MatchId, std::vector<int>> candidates;  // match -> its goals without a score
    const int nrec = dreg.recCount();
    for (int rec = 1; rec <= nrec; ++rec) {
        const dbf::Row r = dreg.row(rec);
        if (r.isDeleted())
            continue;
        if (!hasSide(r, f))
            sideless.push_back(rec);
        if (hasScoreText(r, f) || !isGoalKind(r, f) || atMinuteZero(r, f))
            continue;
        candidates[{int(r.num(f.comp)), int(r.num(f.team1)), int(r.num(f.team2))}].push_back(rec);
    }
    // Pass 1 takes its events in match-key order.
    if (sideless.size() > 1) {
        std::vector<std::pair<MatchId, int>> keyed;
        keyed.reserve(sideless.size());
        for (int rec : sideless) {
            const dbf::Row r = dreg.row(rec);
            keyed.push_back({{int(r.num(f.comp)), int(r.num(f.team1)), int(r.num(f.team2))}, rec});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            sideless[i] = keyed[i].second;
    }
    dreg.setOrder(QStringLiteral("regidx"));

    // Pass 1: sides.
    if (!sideless.empty()) {
        dbf::Table* spelers = db.isOpen(QStringLiteral("spelers")) ? &db.table(QStringLiteral("spelers")) : nullptr;
        if (spelers)
            spelers->setOrder(QStringLiteral("spelidx"));
        TeamNames names(db);
        for (int rec : sideless) {
            const dbf::Row r = dreg.row(rec);
            const int comp = int(r.num(f.comp)), t1 = int(r.num(f.team1)), t2 = int(r.num(f.team2));
            if (!names.load(comp)) {
                dreg.deleteRecord(rec);
                continue;
            }
            if (!spelers)
                continue;
            QString home, away;
            if (t2 == 0) {
                const auto e = extraTeams(db, comp, t1);
                home = e.first;
                away = e.second;
            } else {
                home = names.team(t1);
                away = t2 <= 24 ? names.team(t2) : t2 > 25 ? names.team(t2 - 25) : QString();
            }
            const QString player = r.str(f.speler);
            if (playsFor(*spelers, home, player))
                dreg.setValue(rec, f.side, 1);
            else if (playsFor(*spelers, away, player))
                dreg.setValue(rec, f.side, 2);
        }
    }

    // Pass 2: running scores. A match counts only through goals that pass 1 left in place.
    std::vector<MatchId> matches;
    for (const auto& [match, goals] : candidates)
        if (std::any_of(goals.begin(), goals.end(), [&](int rec) { return !dreg.row(rec).isDeleted(); }))
            matches.push_back(match);
    if (!matches.empty()) {
        if (db.progress)
            db.progress->start(translate(db, QStringLiteral("Converting matches...")));
        const int total = int(matches.size());
        int k = 0;
        for (const auto& [comp, t1, t2] : matches) {
            ++k;
            if (db.progress)
                db.progress->update(k * 100 / total, QString());
            rewriteScores(dreg, f, comp, t1, t2);
        }
        if (db.progress)
            db.progress->complete(translate(db, QStringLiteral("Done")));
    }

    dreg.setOrder(QStringLiteral("regidx"));
    dreg.clearFilter();
    dreg.goTop();
}
