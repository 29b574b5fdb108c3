/*
 * Takes results entered on a web page into the league tables, in steps that pass one Download
 * along. fetch brings the remote files in as kop.out (match lines) and regels.out (event lines),
 * readFiles parses them, and check judges each match against the tables and the Offer from
 * readOffer. setTick and markAll then change which lines are ticked, and process stores the ticked
 * ones and deletes the two files. Matches and events are joined by a text key of league, home and
 * away number. A match's foutje code steers it: from kFirstRefusal upwards it can be neither
 * ticked nor stored.
 */
#include "onlineresults.h"

#include "base/scoretext.h"
#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/transferprogress.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/eventrepair.h"
#include "data/ftpaccount.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "mainwindow/results/resultentry.h"
#include "matchdetail/matchevents.h"
#include "online/onlineinput.h"
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace onlineresults {

namespace {

QString keyOf(int comp, int home, int away)
{
    // The bars keep the numbers apart: 1, 12, 3 gives "1|12|3" and 11, 2, 3 gives "11|2|3".
    // readOffer builds the same text from input.kvl, so the format must change in both places.
    return QString::number(comp) + u'|' + QString::number(home) + u'|' + QString::number(away);
}

// A whole number of digits only (a sign, blanks or decimals make it no number).
std::optional<int> digits(const QString& text, int maxLength = 8)
{
    const QString t = text.trimmed();
    // The cap of 8 digits also keeps toInt within an int, the largest value being 99999999.
    if (t.isEmpty() || t.size() > maxLength)
        return std::nullopt;
    // QChar::isDigit accepts the digits of other scripts too, so the second test limits them to
    // ASCII.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return t.toInt();
}

bool validKickoff(const QString& t)
{
    // The length is taken before digits trims, so the caller passes trimmed text; "930" is refused
    // and "0930" is needed.
    if (t.size() != 4)
        return false;
    const auto v = digits(t, 4);
    // Hours are the first two digits and minutes the last two: "2359" gives 23 and 59 and passes,
    // "2400" fails on 24 and "1260" on 60.
    return v && *v / 100 < 24 && *v % 100 < 60;
}

// The league tables opened as `sfile` one after the other; the open list, its pointer and the
// current league's table are put back on every path.
class CurrentLeague {
public:
    explicit CurrentLeague(Database& db) : m_db(db), m_guard(db) {}
    void restore()
    {
        m_guard.restore();
        // After the restore `sfile` is another table, so the remembered id is dropped and the next
        // open() really opens.
        m_openId = -1;
    }
    // The league's team table open as `sfile`; null when it has no table file.
    dbf::Table* open(int id)
    {
        // Lines of one league in a row reuse the open table. This holds only while nothing else
        // opens `sfile` between two calls; the id must be positive, because -1 marks that nothing
        // is open.
        if (id == m_openId)
            return &m_db.sfile();
        // A league without a table file gives null before anything is changed, so the table opened
        // earlier stays valid under its own id.
        const QString file = id > 0 ? leaguewalk::leagueTableFile(m_db, id) : QString();
        if (file.isEmpty())
            return nullptr;
        m_openId = id;
        return &m_db.openTable(tabledefs::kLeagueOpenName, file, tabledefs::kSlotLeague);
    }

private:
    Database& m_db;
    leaguewalk::ListGuard m_guard;
    int m_openId = -1;
};

struct LeagueInfo {
    QString name;
    // Holds kWholeGoals or kHalfPoints and nothing else, since leagueIndex maps other values to
    // kWholeGoals.
    int uitslagen = 1;
    // From 3 upwards the league has a second part, and check then accepts away numbers above 25.
    int halfdubbel = 1;
};

// The leagues of both lists by id: the open list first, then the other one.
QHash<int, LeagueInfo> leagueIndex(Database& db)
{
    QHash<int, LeagueInfo> out;
    // An id found twice keeps its first name, so the open list wins over the other one.
    for (const leaguewalk::League& l : leaguewalk::leagues(db))
        if (l.id > 0 && !out.contains(l.id))
            out.insert(l.id, {l.name.trimmed(), 1, 1});
    // The settings need a second pass because goLeagueRow moves the row that initfile reads. A
    // league whose row is not found keeps 1 for both settings.
    for (auto it = out.begin(); it != out.end(); ++it) {
        if (db.goLeagueRow(it.key())) {
            const dbf::Table& init = db.initfile();
            it->uitslagen = init.integer(u"uitslagen"_s) == scoretext::kHalfPoints ? scoretext::kHalfPoints
                                                                                  : scoretext::kWholeGoals;
            it->halfdubbel = init.integer(u"halfdubbel"_s);
        }
    }
    return out;
}

QString tr(Database& db, const QString& key)
{
    return translate(db, key);
}

// Kinds A and F count for the side that the event names, kind B for the other side: with B and
// thuisuit 1, side 2 gets the goal, as 3 - 2 is 1. Other kinds count for neither.
bool isGoalFor(const EventLine& e, int side)
{
    const bool scored = e.soort1 == u"A"_s || e.soort1 == u"F"_s;
    if (scored)
        return e.thuisuit == side;
    if (e.soort1 == u"B"_s)
        return e.thuisuit == 3 - side;
    return false;
}

}  // namespace

QString MatchLine::key() const
{
    // The away number goes in as it was sent, so 3 and 28 give different keys even where both mean
    // team 3 in different parts of the season.
    return keyOf(comp, thuis, uit);
}

QString EventLine::key() const
{
    // Must stay equal in form to MatchLine::key, as the events find their match by comparing these
    // texts.
    return keyOf(comp, thuis, uit);
}

// --- Reading ----------------------------------------------------------------------------

QList<QByteArray> fileLines(const QString& path)
{
    QList<QByteArray> out;
    QFile f(path);
    // A missing or unreadable file gives the same empty list as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray all = f.readAll();
    qsizetype start = 0;
    const qsizetype n = all.size();
    // The loop runs one step past the last byte so that a final line without a line end is still
    // taken.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && all[i] != '\r' && all[i] != '\n')
            continue;
        // Empty lines are dropped: "a", CR LF, LF, "b" gives just "a" and "b".
        if (i > start)
            out << all.mid(start, i - start);
        if (i < n && all[i] == '\r' && i + 1 < n && all[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return out;
}

// Has three outcomes: an empty field is a default Score, unreadable text is nullopt, and a number
// is a given Score. Callers must keep the first two apart, because only nullopt is an error.
std::optional<Score> readScore(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return Score{};
    t.replace(u'.', u',');
    // One leading sign is dropped, so "-2.5" becomes "2,5" and is read as 2.5, while "--3" still
    // fails the pattern.
    if (t.startsWith(u'-') || t.startsWith(u'+'))
        t.remove(0, 1);
    static const QRegularExpression number(u"^[0-9]{1,4}(,[0-9]{1,2})?$"_s);
    if (!number.match(t).hasMatch())
        return std::nullopt;
    t.replace(u',', u'.');
    return Score{true, std::fabs(t.toDouble())};
}

QDate readDate(const Database& db, const QString& text)
{
    const QString t = text.trimmed();
    // An empty field gives an invalid QDate, which process takes as "leave the stored date alone".
    if (t.isEmpty())
        return {};
    // The ISO form is tried first; other text goes to the program's own date reading.
    const QDate iso = QDate::fromString(t, u"yyyy-MM-dd"_s);
    if (iso.isValid())
        return iso;
    return datetext::parse(db, t);
}

// Only an over-long line is refused outright, through `refusal`, and the caller must then drop the
// result. Other faults leave a usable MatchLine with a remark, which check turns into a refusal
// that the user can still see in the list.
MatchLine readMatchLine(const Database& db, const QString& raw, int line, QString* refusal)
{
    MatchLine m;
    m.raw = raw;
    m.line = line;
    if (raw.size() > kKopLineMax) {
        if (refusal)
            *refusal = u"The line is too long."_s;
        return m;
    }
    QStringList f = raw.split(u'|');
    if (f.size() > kKopFields) {
        // The eleventh field is all that follows the tenth "|".
        const QString rest = f.mid(kKopFields - 1).join(u'|');
        // An extra "|" thus ends up inside the second half-time score, where readScore rejects it,
        // and the line gets a remark instead of shifted fields.
        f = f.mid(0, kKopFields - 1);
        f << rest;
    }
    // The first fault found is the one kept, so the order of the tests below decides which reason
    // is shown.
    auto note = [&m](const QString& why) {
        if (m.remark.isEmpty())
            m.remark = why;
    };
    // The padding makes the fixed indexes below valid; the remark noted first already keeps such a
    // line from being stored.
    if (f.size() < kKopFields) {
        note(u"The line has fewer than 11 fields."_s);
        while (f.size() < kKopFields)
            f << QString();
    }
    const auto comp = digits(f[0]);
    const auto home = digits(f[1], 2);
    const auto away = digits(f[2], 2);
    // Zero stands for an unreadable number and is itself invalid, so one test covers both. Whether
    // the teams exist in the league is left to check, which has the table.
    m.comp = comp.value_or(0);
    m.thuis = home.value_or(0);
    m.uit = away.value_or(0);
    if (!comp || !home || !away || m.comp <= 0 || m.thuis <= 0 || m.uit <= 0)
        note(u"The league or a team number is not valid."_s);

    // The two arrays run in step: fields 3 and 4 are the result, 9 and 10 the half-time score.
    Score* scores[] = {&m.voor, &m.tegen, &m.ruststand1, &m.ruststand2};
    const int fields[] = {3, 4, 9, 10};
    for (int i = 0; i < 4; ++i) {
        const auto s = readScore(f[fields[i]]);
        if (s)
            *scores[i] = *s;
        else
            note(u"A score is not a number."_s);
    }
    // Half a result is a fault, but half a half-time score is not: process simply leaves that one
    // out.
    if (m.voor.given != m.tegen.given)
        note(u"Only one of the two scores was given."_s);

    const QString kickoff = f[5].trimmed();
    if (!kickoff.isEmpty()) {
        if (validKickoff(kickoff))
            m.aanvang = kickoff;
        else
            note(u"The kick-off is not a time (hhmm)."_s);
    }
    // A date that cannot be read gets no remark; it stays invalid and is not stored.
    m.datum = readDate(db, f[6]);
    m.scheids = f[7].trimmed().left(30);
    // The page sends a line break in the report as the text "#r#n" in either case, and it becomes
    // a single CR here. Trimming comes after the replacement, so breaks at the ends disappear too.
    static const QRegularExpression lineBreak(u"#r#n"_s, QRegularExpression::CaseInsensitiveOption);
    m.verslag = f[8];
    m.verslag.replace(lineBreak, u"\r"_s);
    m.verslag = m.verslag.trimmed();
    // Marks the line as refused until check runs, which sets foutje anew and works from the
    // remark.
    if (!m.remark.isEmpty())
        m.foutje = kTeamsUnknown;
    return m;
}

// Stricter than readMatchLine: a fault in any tested field refuses the whole line, so an EventLine
// that exists has valid numbers, a kind from A to H and side 1 or 2.
std::optional<EventLine> readEventLine(const QString& raw, QString* refusal)
{
    auto refuse = [refusal](const QString& why) -> std::optional<EventLine> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    if (raw.size() > kRegelLineMax)
        return refuse(u"The line is too long."_s);
    // Each field, the last included, ends in a bar, so splitting gives one empty piece after the
    // ninth field, and the indexes 0 to 8 below exist.
    if (raw.count(u'|') != kRegelFields || !raw.endsWith(u'|'))
        return refuse(u"The line does not have 9 fields."_s);
    const QStringList f = raw.split(u'|');
    EventLine e;
    e.raw = raw;
    const auto comp = digits(f[0]);
    const auto home = digits(f[1], 2);
    const auto away = digits(f[2], 2);
    if (!comp || !home || !away || *comp <= 0 || *home <= 0 || *away <= 0)
        return refuse(u"The league or a team number is not valid."_s);
    e.comp = *comp;
    e.thuis = *home;
    e.uit = *away;
    const auto minute = digits(f[3], 3);
    const QString added = f[8].trimmed();
    // Empty added time means 0, whereas text that is not a number refuses the line: "45" with "2"
    // gives minuut 45 and minuutbles 2.
    const auto plus = added.isEmpty() ? std::optional<int>(0) : digits(added, 2);
    if (!minute || !plus)
        return refuse(u"The minute is not valid."_s);
    e.minuut = *minute;
    e.minuutbles = *plus;
    const QString kind = f[4].trimmed().toUpper();
    if (kind.size() != 1 || kind[0] < u'A' || kind[0] > u'H')
        return refuse(u"The kind of event is not valid."_s);
    e.soort1 = kind;
    e.speler = f[5].trimmed().left(30);
    const auto side = digits(f[6], 1);
    // isGoalFor computes the opposite side as 3 - side, which only works for 1 and 2.
    if (!side || (*side != 1 && *side != 2))
        return refuse(u"The side is not valid."_s);
    e.thuisuit = *side;
    return e;
}

// Line numbers count the non-empty lines, as fileLines drops the others, and start again for the
// second file. openPage keeps its default here; check reads it, so a caller that sets it must do
// so before that.
Download readFiles(const Database& db, const QString& ftpFolder)
{
    Download d;
    const QDir dir(ftpFolder);
    int n = 0;
    for (const QByteArray& bytes : fileLines(dir.filePath(u"kop.out"_s))) {
        ++n;
        const QString raw = cp1252::decode(bytes);
        QString refusal;
        MatchLine m = readMatchLine(db, raw, n, &refusal);
        if (!refusal.isEmpty()) {
            d.refused.append({u"kop.out"_s, n, raw, refusal});
            continue;
        }
        // A line with a remark is added as well; only the over-long ones go to the refused list.
        d.matches.append(m);
    }
    n = 0;
    for (const QByteArray& bytes : fileLines(dir.filePath(u"regels.out"_s))) {
        ++n;
        const QString raw = cp1252::decode(bytes);
        QString refusal;
        const auto e = readEventLine(raw, &refusal);
        if (!e) {
            d.refused.append({u"regels.out"_s, n, raw, refusal});
            continue;
        }
        d.events.append(*e);
    }
    return d;
}

Offer readOffer(const QString& ftpFolder)
{
    Offer o;
    const QDir dir(ftpFolder);
    for (const QByteArray& bytes : fileLines(dir.filePath(u"input.kvl"_s))) {
        const QStringList f = cp1252::decode(bytes).split(u'|');
        // Fields 0, 2 and 4 form the key: "12|x|3|y|4|z" gives "12|3|4". They are compared as text
        // with MatchLine::key, so they must have no leading zeros.
        if (f.size() >= 6)
            o.keys.insert(f[0].trimmed() + u'|' + f[2].trimmed() + u'|' + f[4].trimmed());
    }
    const onlineinput::UploadOptions options = onlineinput::readFtpup(dir.filePath(u"ftpup.ini"_s));
    // Without ftpup.ini the defaults apply, and there doelpunten is false, so players are then not
    // held against the list.
    o.playersFromList = options.doelpunten && options.spelerMode == onlineinput::kFromList;
    for (const QByteArray& bytes : fileLines(dir.filePath(u"players.kvl"_s))) {
        // Names are compared in lower case, and check lowers the event's player in the same way.
        const QString name = cp1252::decode(bytes).section(u'|', 0, 0).trimmed().toLower();
        if (!name.isEmpty())
            o.players.insert(name);
    }
    return o;
}

// --- Checks ----------------------------------------------------------------------------

namespace {

// The events of each match key, by their places in the list.
QHash<QString, QList<int>> eventsByKey(const QList<EventLine>& events)
{
    // Holds places in the list, not copies, so it is valid only while the events are neither
    // reordered nor removed. Each match's places run in file order.
    QHash<QString, QList<int>> out;
    for (int i = 0; i < events.size(); ++i)
        out[events[i].key()].append(i);
    return out;
}

QPair<int, int> goalsOf(const QList<EventLine>& events, const QList<int>& which)
{
    int home = 0, away = 0;
    for (int i : which) {
        const EventLine& e = events[i];
        if (isGoalFor(e, 1))
            ++home;
        else if (isGoalFor(e, 2))
            ++away;
    }
    return {home, away};
}

}  // namespace

// Scans all events for one key with the same rule as goalsOf, for a caller that has no index of
// the events.
QPair<int, int> goalCount(const QList<EventLine>& events, const QString& key)
{
    int home = 0, away = 0;
    for (const EventLine& e : events) {
        if (e.key() != key)
            continue;
        if (isGoalFor(e, 1))
            ++home;
        else if (isGoalFor(e, 2))
            ++away;
    }
    return {home, away};
}

// Fills in names, remarks and codes per match, then sets the first ticks and sorts. Meant for
// freshly read lines: a remark present at the start counts as a fault of the line, so a reason
// given by one run refuses the line again in the next.
void check(Database& db, Download& d, const Offer& offer)
{
    // Has to exist before leagueIndex, which moves through the league lists, so that the position
    // from before that is what gets restored.
    CurrentLeague current(db);
    const QHash<int, LeagueInfo> leagues = leagueIndex(db);

    // The kind names, by letter (records 1 to 8 in their physical order).
    QHash<QString, QString> kindNames;
    // The kind names are only for display; without the table soort2 stays empty and the checks go
    // on.
    if (db.isOpen(u"srtdet"_s)) {
        const dbf::Table& kinds = db.table(u"srtdet"_s);
        for (int r = 1; r <= kinds.recCount(); ++r) {
            const dbf::Row row = kinds.row(r);
            if (row.isDeleted())
                continue;
            const QString letter = row.str(u"srtnr"_s).trimmed().toUpper();
            if (!letter.isEmpty() && !kindNames.contains(letter))
                kindNames.insert(letter, row.str(u"srtoms"_s).trimmed());
        }
    }
    const QHash<QString, QList<int>> byKey = eventsByKey(d.events);
    QSet<QString> unlisted;
    for (EventLine& e : d.events) {
        e.soort2 = kindNames.value(e.soort1);
        // One unlisted player refuses the whole match. An event without a name counts as unlisted
        // too, since readOffer puts no empty name in the set.
        if (offer.playersFromList && !offer.players.contains(e.speler.trimmed().toLower()))
            unlisted.insert(e.key());
    }
    QHash<QString, int> keyCount;
    for (const MatchLine& m : d.matches)
        ++keyCount[m.key()];

    for (MatchLine& m : d.matches) {
        // Put aside because the remark is cleared below and given back through refuse, which also
        // sets the code.
        const QString remark = m.remark;
        const QString key = m.key();
        const QList<int> events = byKey.value(key);
        m.foutje = kNoRemark;
        m.regels = int(events.size());
        m.duplicate = keyCount.value(key) > 1;

        // 1. The league.
        const auto league = leagues.constFind(m.comp);
        // Without a league there is no table to test against, so the remaining checks are skipped
        // and the line keeps the remark it had.
        if (league == leagues.constEnd()) {
            m.compnaam = u"NIET GEVONDEN!"_s;
            m.foutje = kLeagueUnknown;
            continue;
        }
        m.compnaam = league->name;
        m.uitslagen = league->uitslagen;
        const double max = scoretext::maximum(m.uitslagen);
        // A refuse() further down replaces this code with kTeamsUnknown.
        for (const Score* s : {&m.voor, &m.tegen, &m.ruststand1, &m.ruststand2})
            if (s->given && s->value > max)
                m.foutje = kResultTooHigh;

        // What the line itself held that is not sound.
        auto refuse = [&m](const QString& why) {
            // The many reasons share one code; the remark tells them apart and keeps the first.
            m.foutje = kTeamsUnknown;
            if (m.remark.isEmpty())
                m.remark = why;
        };
        m.remark.clear();
        if (!remark.isEmpty())
            refuse(remark);

        // 2. The teams.
        dbf::Table* t = current.open(m.comp);
        // A league without a table counts as having no teams, so any team number is refused below.
        const int n = t ? t->recCount() : 0;
        // Away numbers above 25 point to the second part: in a league of 20 teams, 28 is team 3
        // there. 22 stays 22 and is refused as no team of the league.
        const int j = (m.uit > n && m.uit > 25) ? m.uit - 25 : m.uit;
        if (m.thuis < 1 || m.thuis > n || j < 1 || j > n)
            refuse(u"The home or away team is not a team of the league."_s);
        else if (j == m.thuis)
            refuse(u"A team cannot play against itself."_s);
        else if (m.uit > 25 && league->halfdubbel < 3)
            refuse(u"The league has no second part."_s);
        if (!offer.keys.contains(key))
            refuse(u"This match was not offered for input."_s);
        if (unlisted.contains(key))
            refuse(u"A player of the events is not in the list."_s);
        if (t && m.thuis >= 1 && m.thuis <= n) {
            // A team's number is its record number in the league table, so the name is read
            // straight from that row.
            m.thuisnaam = t->row(m.thuis).str(u"Team"_s).trimmed();
            if (j >= 1 && j <= n && j != m.thuis) {
                // The home team's row has a pair of score fields for each opponent and part; a
                // result exists only when both are filled. It is a warning, so it does not replace
                // a refusal.
                const auto fields = tabledefs::scoreFields(j, m.uit > 25);
                const dbf::Row r = t->row(m.thuis);
                if (!r.str(fields.first).trimmed().isEmpty() && !r.str(fields.second).trimmed().isEmpty() &&
                    m.foutje < kFirstRefusal)
                    m.foutje = kResultSet;
            }
        }
        if (t && j >= 1 && j <= n)
            m.uitnaam = t->row(j).str(u"Team"_s).trimmed();

        // 3. The events.
        if (m.foutje < kFirstRefusal) {
            // Compared only when a result came. For 2-1, two events A of side 1 and one B of side
            // 1 fit: the B counts for the away side. A half-point score such as 2.5 can never
            // equal a count and gets the warning.
            const QPair<int, int> goals = goalsOf(d.events, events);
            if (m.voor.given && (goals.first != m.voor.value || goals.second != m.tegen.value))
                m.foutje = kGoalsDiffer;
            if (goals.first > scoretext::kMaxGoals || goals.second > scoretext::kMaxGoals)
                m.foutje = kTooManyGoals;
        }
    }

    // Only lines without any remark start ticked. Lines with a warning, lines sharing a key and
    // everything from an open page wait for the user to tick them.
    for (MatchLine& m : d.matches)
        m.verwerk = m.foutje == kNoRemark && !m.duplicate && !d.openPage;
    // The sort is stable, so lines within a league stay in file order. Indexes passed to setTick
    // refer to this sorted order.
    std::stable_sort(d.matches.begin(), d.matches.end(), [](const MatchLine& a, const MatchLine& b) {
        return cp1252::compareLower(a.compnaam, b.compnaam) < 0;
    });
}

QString message(Database& db, int code)
{
    // kTeamsUnknown also covers the reasons given through refuse in check; the precise one is in
    // the match's remark. Codes without a text give an empty string.
    switch (code) {
    case kResultSet: return u" "_s + tr(db, u"Result already set!"_s);
    case kGoalsDiffer: return u" "_s + tr(db, u"Number of goals doesn't correspond with details!"_s);
    case kTooManyGoals: return u" "_s + tr(db, u"Number of goals is too high!"_s);
    case kLeagueUnknown: return u" "_s + tr(db, u"League unknown!"_s);
    case kTeamsUnknown: return u" "_s + tr(db, u"One or more teams unknown!"_s);
    case kResultTooHigh: return u" "_s + tr(db, u"The result is too high!"_s);
    default: return {};
    }
}

// Returns false when nothing could be changed: an index outside the list or a refused line.
// Ticking one of several lines with the same key unticks the others, so that one result per match
// is stored; unticking leaves the others as they are.
bool setTick(Download& d, int index, bool on)
{
    if (index < 0 || index >= d.matches.size())
        return false;
    MatchLine& m = d.matches[index];
    if (m.foutje >= kFirstRefusal)
        return false;
    if (on && m.duplicate)
        for (int i = 0; i < d.matches.size(); ++i)
            if (i != index && d.matches[i].key() == m.key())
                d.matches[i].verwerk = false;
    m.verwerk = on;
    return true;
}

void markAll(Download& d, bool on)
{
    for (int i = 0; i < d.matches.size(); ++i)
        if (d.matches[i].foutje < kFirstRefusal)
            d.matches[i].verwerk = on;
    if (!on)
        return;
    // Of lines sharing a key the last one stays ticked.
    QSet<QString> seen;
    for (int i = int(d.matches.size()) - 1; i >= 0; --i) {
        MatchLine& m = d.matches[i];
        if (!m.verwerk)
            continue;
        if (seen.contains(m.key()))
            m.verwerk = false;
        seen.insert(m.key());
    }
}

// --- Processing ------------------------------------------------------------------------

double storedValue(double value, int uitslagen)
{
    // Half-point leagues keep whole and half values and round the rest: 2.5 is 25 tenths and stays
    // 2.5, 2.3 ends in 3 and becomes 2, and 2.7 becomes 3. Other leagues round to whole numbers,
    // so 2.5 becomes 3.
    if (uitslagen == scoretext::kHalfPoints) {
        const int tenths = int(std::floor(value * 10 + 0.5));
        const int decimal = tenths % 10;
        if (decimal == 0 || decimal == 5)
            return tenths / 10.0;
    }
    return std::floor(value + 0.5);
}

QString rejectsPath(const Database& db, const QString& ftpFolder)
{
    // One file per day; process adds a block to it when more is rejected on the same day.
    return QDir(ftpFolder).filePath(u"rejects-"_s + db.today().toString(u"yyyy-MM-dd"_s) + u".txt"_s);
}

// Stores the ticked matches in a fixed order: rejects file, match rows and results, events with
// running scores, and last the removal of the input files. An earlier failure therefore leaves
// kop.out and regels.out in place.
ProcessResult process(Database& db, Download& d, const QString& ftpFolder)
{
    ProcessResult result;

    // First keep what is not processed, so nothing is lost when the tables are written.
    QStringList kept;
    QSet<QString> processedKeys;
    // The same condition decides here and in the storing loop below; if they differed, a line
    // could be stored and kept as a reject, or neither.
    for (const MatchLine& m : d.matches)
        if (m.verwerk && m.foutje < kFirstRefusal)
            processedKeys.insert(m.key());
    QStringList keptMatches, keptEvents;
    for (const MatchLine& m : d.matches)
        if (!(m.verwerk && m.foutje < kFirstRefusal))
            keptMatches << m.raw;
    // Events follow their match by key. An event the user removed is kept as a reject even when
    // its match is processed.
    for (const EventLine& e : d.events)
        if (!processedKeys.contains(e.key()) || e.removed)
            keptEvents << e.raw;
    for (const RefusedLine& r : d.refused)
        (r.file == u"kop.out"_s ? keptMatches : keptEvents) << r.raw;
    if (!keptMatches.isEmpty() || !keptEvents.isEmpty()) {
        const QString path = rejectsPath(db, ftpFolder);
        QFile old(path);
        // The file is saved as a whole, so the earlier blocks of the day are read first and the
        // new one goes after them.
        QByteArray data = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
        old.close();
        QString block = u"["_s + db.clock->now().toString(u"yyyy-MM-dd hh:mm:ss"_s) + u"] kop.out\r\n"_s;
        for (const QString& l : keptMatches)
            block += l + u"\r\n"_s;
        block += u"regels.out\r\n"_s;
        for (const QString& l : keptEvents)
            block += l + u"\r\n"_s;
        data += cp1252::encode(block);
        // Without the rejects on disk nothing is stored: the return comes before the first table
        // is touched, and the input files are still there for another try.
        if (!fixedtext::saveFile(path, data)) {
            db.prompter->message(tr(db, u"Can't create output file."_s) + u"\n"_s +
                                     tr(db, u"Check your write permissions in:"_s) + u"\n"_s + path,
                                 tr(db, u"Error"_s), Prompter::Icon::Stop);
            result.ok = false;
            return result;
        }
        result.rejectsPath = path;
    }

    CurrentLeague current(db);
    dbf::Table& details = db.details();
    dbf::Table& dreg = db.dreg();
    const QHash<QString, QList<int>> byKey = eventsByKey(d.events);
    QSet<QString> eventsWritten;
    // The events of every match go into dreg in one append after the matches, and their running
    // scores are written then, match by match.
    QList<QList<QPair<QString, QVariant>>> newEvents;
    struct MatchKey {
        int comp, thuis, uit;
    };
    QList<MatchKey> scored;
    // The rows go in before the running scores are computed for their matches. The exchange
    // empties the list, so a match is not computed twice.
    const auto writeEvents = [&] {
        dreg.appendRows(newEvents);
        newEvents.clear();
        for (const MatchKey& k : std::exchange(scored, {}))
            runningScores(db, k.comp, k.thuis, k.uit);
    };
    try {
        for (const MatchLine& m : d.matches) {
            if (!m.verwerk || m.foutje >= kFirstRefusal)
                continue;
            dbf::Table* t = current.open(m.comp);
            if (!t)
                continue;
            // An away number of 28 gives part 2 and team 3. The key below keeps 28, so the matches
            // of the two parts have their own rows in details and dreg.
            const int part = m.uit > 25 ? 2 : 1;
            const int j = part == 2 ? m.uit - 25 : m.uit;

            // Events of a match whose stored result is overwritten: replace them or keep them.
            bool replaceEvents = false;
            const QString key = tabledefs::matchKey(m.comp, m.thuis, m.uit);
            // Taken before anything is added, so a replacement deletes only the events that were
            // there earlier.
            const std::vector<int> oldEvents = dreg.recordsWithKeyPrefix(u"regidx"_s, key);
            // Asked only for the warning that a result exists. Without a prompter, or when the
            // answer is no, the old events stay and the new ones are added to them.
            if (m.foutje == kResultSet && !oldEvents.empty() && !eventsWritten.contains(m.key()) && db.prompter)
                replaceEvents = db.prompter->ask(
                    m.thuisnaam + u" - "_s + m.uitnaam + u"\n"_s +
                        tr(db, u"This match already has events. Replace them by the events entered online?"_s),
                    tr(db, u"Attention"_s), true);

            // 1. and 2. The match's row and its data.
            int rec = details.find(u"detidx"_s, key);
            // A match without a details row gets one with its key and zeroes, so the values below
            // have a record to go to.
            if (rec <= 0)
                rec = details.append({{u"competitie"_s, m.comp},
                                      {u"team1"_s, m.thuis},
                                      {u"team2"_s, m.uit},
                                      {u"periode"_s, 0},
                                      {u"speelronde"_s, 0},
                                      {u"minder1"_s, 0},
                                      {u"minder2"_s, 0}});
            // Only fields that were filled in are written; an empty kick-off, date, referee or
            // report leaves the stored value as it is.
            QList<QPair<int, QVariant>> values;
            if (!m.aanvang.isEmpty())
                values.append({details.fieldIndex(u"aanvang"_s), m.aanvang});
            if (m.datum.isValid())
                values.append({details.fieldIndex(u"datum"_s), m.datum});
            if (!m.scheids.isEmpty())
                values.append({details.fieldIndex(u"scheids"_s), m.scheids});
            if (!m.verslag.isEmpty())
                values.append({details.fieldIndex(u"tekst"_s), m.verslag});
            if (!values.isEmpty())
                details.setValues(rec, values);

            // 3. The result and the half-time score, each only when both of its scores came.
            if (m.voor.given && m.tegen.given)
                resultentry::storeResult(*t, m.thuis, j, part, storedValue(m.voor.value, m.uitslagen),
                                         storedValue(m.tegen.value, m.uitslagen), m.uitslagen);
            // A single half-time score passes the checks without a remark and is dropped here.
            if (m.ruststand1.given && m.ruststand2.given)
                resultentry::storeHalftime(*t, m.thuis, j, part, storedValue(m.ruststand1.value, m.uitslagen),
                                           storedValue(m.ruststand2.value, m.uitslagen), m.uitslagen);

            // 4. The events, once per match.
            if (!eventsWritten.contains(m.key())) {
                eventsWritten.insert(m.key());
                // The deletion happens at once, while the new events wait in newEvents until
                // writeEvents.
                if (replaceEvents)
                    for (int r : oldEvents)
                        dreg.deleteRecord(r);
                for (int i : byKey.value(m.key())) {
                    const EventLine& e = d.events[i];
                    if (e.removed)
                        continue;
                    matchevents::Event ev;
                    ev.minuut = e.minuut;
                    ev.minuutbles = e.minuutbles;
                    ev.soort = e.soort1;
                    ev.speler = e.speler;
                    ev.thuisuit = e.thuisuit;
                    newEvents.append(matchevents::eventValues(m.comp, m.thuis, m.uit, ev));
                }
                // Added even when no event came, because deleting old events also changes the
                // running scores.
                scored.append({m.comp, m.thuis, m.uit});
            }
            ++result.processed;
        }
    } catch (...) {
        // What was processed before the failure keeps its events, as it keeps its results.
        writeEvents();
        // The rethrow skips the removal below, so the input files stay although part of their
        // lines may already be stored.
        throw;
    }
    writeEvents();
    current.restore();

    // A kop.out that is still there tells fetch that data is unprocessed, so it may go only once
    // all is written.
    QFile::remove(QDir(ftpFolder).filePath(u"kop.out"_s));
    QFile::remove(QDir(ftpFolder).filePath(u"regels.out"_s));
    return result;
}

// --- Fetching --------------------------------------------------------------------------

namespace {

// A name this fetch may take from the server: one of ours, nothing but plain characters.
bool isOwnName(const QString& name, const QString& stem)
{
    // fetch joins the name to a local folder, so separators and ".." must not occur in it.
    // "kop.1.out" passes for the stem "kop"; plain "kop.out" does not, because the page may still
    // be adding to it.
    static const QRegularExpression plain(u"^[A-Za-z0-9._-]{1,80}$"_s);
    return plain.match(name).hasMatch() && name.startsWith(stem + u'.') && name.endsWith(u".out"_s) &&
           name != stem + u".out"_s && !name.contains(u".."_s);
}

}  // namespace

// Moves the page's files aside on the server, downloads and joins them, and deletes the remote
// ones only after saving. An interrupted fetch leaves its renamed files there, and the next one
// picks them up through the listing.
FetchStatus fetch(Database& db, const QString& ftpFolder)
{
    const QDir dir(ftpFolder);
    const QString kop = dir.filePath(u"kop.out"_s);
    const QString regels = dir.filePath(u"regels.out"_s);
    // process removes kop.out at its end, so finding it means earlier results are waiting. On yes
    // the caller gets OldFiles before any connection is made and can process them; on no both
    // files are dropped.
    if (QFileInfo::exists(kop)) {
        const QString text = tr(db, u"The last file has not been processed yet."_s) + u"\n"_s +
                             tr(db, u"This data will be lost!"_s) + u"\n\n"_s +
                             tr(db, u"Process this old data now?"_s);
        if (db.prompter->question(text, tr(db, u"Attention"_s), Prompter::Icon::Exclamation))
            return FetchStatus::OldFiles;
        QFile::remove(kop);
        QFile::remove(regels);
    }
    QDir().mkpath(ftpFolder);

    std::unique_ptr<TransferProgress> progress;
    if (db.ftp && db.ftp->makeProgress)
        progress = db.ftp->makeProgress();
    if (!progress)
        progress = std::make_unique<NoTransferProgress>();
    progress->start(tr(db, u"FTP download"_s));
    progress->update(0, tr(db, u"Connecting..."_s));

    std::unique_ptr<FtpClient> client = db.ftp && db.ftp->makeClient ? db.ftp->makeClient() : makeCurlFtpClient();
    // The callback refers to the local `progress`, which is declared before the client and
    // therefore outlives it.
    client->setKeepAlive([&progress] { progress->keepAlive(); });
    client->setAccount(ftpAccount(db));
    if (!client->connect()) {
        progress->complete(tr(db, u"Unable to make a connection."_s));
        db.prompter->message(tr(db, u"Unable to make a connection."_s), tr(db, u"FTP Message"_s),
                             Prompter::Icon::Information);
        return FetchStatus::Failed;
    }
    progress->update(0, tr(db, u"Connection successfull..."_s));
    // ftpdir2 is read from the row that initfile stands on, so the program row has to be found
    // first.
    if (!db.goProgramRow()) {
        client->disconnect();
        return FetchStatus::Failed;
    }
    const QString remote = db.initfile().str(u"ftpdir2"_s).trimmed();
    // An empty folder name means staying in the folder where the login ends up.
    if (!remote.isEmpty() && !client->changeDir(remote)) {
        progress->complete(tr(db, u"Uploadprocedure interrupted."_s));
        db.prompter->message(tr(db, u"Upload folder does not exist."_s), tr(db, u"Error"_s), Prompter::Icon::Stop);
        client->disconnect();
        return FetchStatus::Failed;
    }

    // The page appends to kop.out and regels.out: move them aside under names of this fetch.
    const QString stamp = db.clock->now().toString(u"yyyyMMddhhmmsszzz"_s);
    // The results are not tested, because either file may be absent when nothing new was entered.
    // The stamp runs to the millisecond and has a fixed width, so names sort by time.
    client->rename(u"kop.out"_s, u"kop."_s + stamp + u".out"_s);
    client->rename(u"regels.out"_s, u"regels."_s + stamp + u".out"_s);

    QStringList names[2];
    const QString stems[2] = {u"kop"_s, u"regels"_s};
    for (int s = 0; s < 2; ++s) {
        QStringList listed;
        client->list(stems[s] + u".*.out"_s, &listed);
        for (const QString& name : listed)
            if (isOwnName(name, stems[s]))
                names[s] << name;
        // Sorting by name puts the oldest fetch first, so the joined file keeps the order of
        // entry.
        names[s].sort();
    }
    // Event lines mean nothing without match lines, so the kop files decide. Event files renamed
    // above stay on the server for a later fetch.
    if (names[0].isEmpty()) {
        progress->complete(tr(db, u"No files found or folder does not exist."_s));
        client->disconnect();
        return FetchStatus::NoFile;
    }

    QByteArray joined[2];
    // Cannot be zero, as there is at least one kop file here, so the percentage below can divide
    // by it.
    const int total = int(names[0].size() + names[1].size());
    int step = 0;
    QStringList fetched;
    for (int s = 0; s < 2; ++s) {
        for (const QString& name : names[s]) {
            ++step;
            progress->update(100 * step / total, tr(db, u"Download file"_s) + u"... ("_s + QString::number(step) +
                                                      u' ' + tr(db, u"of"_s) + u' ' + QString::number(total) + u')');
            // Each file comes in under its own temporary name, so a broken download never stands
            // as kop.out or regels.out.
            const QString part = dir.filePath(name + u".part"_s);
            const bool ok = client->download(name, part);
            QFile f(part);
            QByteArray data;
            if (ok && f.open(QIODevice::ReadOnly))
                data = f.readAll();
            f.close();
            QFile::remove(part);
            // Stops before anything is saved here or deleted there, so a new fetch finds all the
            // files again.
            if (!ok) {
                progress->complete(tr(db, u"File could not be downloaded, procedure interrupted."_s));
                client->disconnect();
                return FetchStatus::Failed;
            }
            // Without a line end the last line of one file and the first of the next would run
            // together into one.
            if (!data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r'))
                data += "\r\n";
            joined[s] += data;
            fetched << name;
        }
    }
    // Both files are kept or neither: a kop.out without its events would look like a complete
    // fetch. regels.out is written even when no events came.
    if (!fixedtext::saveFile(kop, joined[0]) || !fixedtext::saveFile(regels, joined[1])) {
        QFile::remove(kop);
        QFile::remove(regels);
        progress->complete(tr(db, u"Done"_s));
        client->disconnect();
        db.prompter->message(tr(db, u"Can't create output file."_s) + u"\n"_s +
                                 tr(db, u"Check your write permissions in:"_s) + u"\n"_s + ftpFolder,
                             tr(db, u"Error"_s), Prompter::Icon::Stop);
        return FetchStatus::Failed;
    }
    // Only now, with both files kept here, the fetched files go from the server.
    for (const QString& name : fetched)
        client->remove(name);
    client->disconnect();
    progress->complete(tr(db, u"Done"_s));
    return FetchStatus::Fetched;
}

}  // namespace onlineresults
