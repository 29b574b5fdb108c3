#include "databasecheck.h"

#include "base/datetext.h"
#include "base/scoretext.h"
#include "base/translate.h"
#include "data/logo.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <cmath>

using tabledefs::resultField;

namespace dbcheck {

namespace {

const QString kSubject = QStringLiteral("subject");
const QString kValue = QStringLiteral("value");
const QString kReason = QStringLiteral("reason");

// Every row of a table that is not marked deleted, whatever filter a screen has put on it,
// in the order of `tag` (ties in record order), or in record order without a tag.
std::vector<int> allRows(const dbf::Table& t, const QString& tag = {},
                         const std::function<bool(const dbf::Row&)>& pred = {})
{
    std::vector<int> recs;
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        if (!r.isDeleted() && (!pred || pred(r)))
            recs.push_back(rec);
    }
    if (!tag.isEmpty() && t.hasTag(tag)) {
        std::vector<std::pair<QString, int>> keyed;
        keyed.reserve(recs.size());
        for (int rec : recs)
            keyed.emplace_back(t.keyOf(tag, rec), rec);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t k = 0; k < recs.size(); ++k)
            recs[k] = keyed[k].second;
    }
    return recs;
}

// A stored path: either separator, relative paths against the working folder; the file name
// is matched without regard to case, as the data may come from Windows.
bool storedFileExists(const QString& stored)
{
    const QString path = QString(stored).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    if (fi.isFile())
        return true;
    return !fi.fileName().isEmpty() && !findFileNoCase(fi.absolutePath(), fi.fileName()).isEmpty();
}

// <data folder>/<folder>/[<club>/]<name>.jpg. A club or name with a character that a Windows
// file name cannot hold names no file.
bool defaultPhotoExists(const Database& db, const QString& folder, const QString& club, const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    for (const QString& part : {club, name})
        for (QChar c : part)
            if (forbidden.contains(c))
                return false;
    QString rel = folder + QLatin1Char('/');
    if (!club.isEmpty())
        rel += club + QLatin1Char('/');
    return storedFileExists(QDir(db.dbpad).filePath(rel + name + QStringLiteral(".jpg")));
}

void add(dbf::Table& c, const QString& subject, const QString& value, const QString& reason)
{
    c.append({{kSubject, subject}, {kValue, value}, {kReason, reason}});
}

void finish(Database& db, dbf::Table& c)
{
    c.setOrder(QString::fromLatin1(kCursorName));
    c.goTop();
    if (db.isOpen(QStringLiteral("initfile")))
        db.programRow();
}

QSet<QString> lowerNames(const dbf::Table& t)
{
    QSet<QString> names;
    for (int rec : allRows(t))
        names.insert(t.row(rec).str(QStringLiteral("naam")).trimmed().toLower());
    return names;
}

qint64 pairKey(int team1, int team2)
{
    return qint64(team1) * 1000 + team2;
}

// Photo findings of one person: none stored and no default file, or a stored file missing.
void photoFindings(Database& db, dbf::Table& c, const QString& subject, const QString& foto, bool defaultExists)
{
    if (foto.trimmed().isEmpty()) {
        if (!defaultExists)
            add(c, subject, foto, translate(db, QStringLiteral("Photo not filled")));
    } else if (!storedFileExists(foto)) {
        add(c, subject, foto, translate(db, QStringLiteral("Photo not found")));
    }
}

bool personPhotos(Database& db, const Options& options, Option option, const QString& table, const QString& folder)
{
    if (!options[option])
        return false;
    dbf::Table& c = resetCursor(db);
    const dbf::Table& t = db.table(table);
    for (int rec : allRows(t, t.order())) {
        const dbf::Row r = t.row(rec);
        const QString name = r.str(QStringLiteral("naam")).trimmed();
        const QString foto = r.str(QStringLiteral("foto"));
        photoFindings(db, c, r.str(QStringLiteral("naam")), foto,
                      foto.trimmed().isEmpty() && defaultPhotoExists(db, folder, QString(), name));
    }
    finish(db, c);
    return true;
}

}  // namespace

Options Options::defaults()
{
    Options o;
    o.on.fill(true);
    o.on[0] = false;
    o.status = Active;
    return o;
}

QString optionCaption(int n)
{
    static const char* const captions[kOptionCount] = {
        "Date filled in detaild",
        "Referee filled in details",
        "Referees in refereedatabase",
        "Goals should correspond with result",
        "Players in playerdatabase",
        "Teamslogos filled and found",
        "Player exists in more than one team",
        "Photos of players",
        "Photos of referees",
        "Matchreport filled",
        "Halftime filled in details",
        "My Teams only",
        "Photos of managers",
    };
    return n >= 1 && n <= kOptionCount ? QString::fromLatin1(captions[n - 1]) : QString();
}

QString iniPath(const Database& db)
{
    return QDir(db.dbpad).filePath(QStringLiteral("controle.ini"));
}

Options readIni(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Options::defaults();
    const QList<QByteArray> lines = f.readAll().split('\n');
    auto number = [&](int k) {
        if (k >= lines.size())
            return 0;
        // A line is read as the number it begins with, as VAL does.
        const QByteArray s = lines[k].trimmed();
        qsizetype e = 0;
        if (e < s.size() && (s[e] == '-' || s[e] == '+'))
            ++e;
        while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e])))
            ++e;
        return s.left(e).toInt();
    };
    Options o;
    for (int k = 1; k <= kOptionCount; ++k)
        o.on[size_t(k)] = number(k - 1) != 0;
    o.status = number(kOptionCount);
    return o;
}

bool writeIni(const QString& path, const Options& options)
{
    QByteArray bytes;
    for (int k = 1; k <= kOptionCount; ++k)
        bytes += (options.on[size_t(k)] ? "1" : "0") + QByteArray("\r\n");
    bytes += QByteArray::number(options.status) + "\r\n";
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

std::unique_ptr<dbf::Table> createCursor()
{
    auto t = dbf::Table::createTemporary(
        {dbf::FieldDef::C(kSubject, 60), dbf::FieldDef::C(kValue, 100), dbf::FieldDef::C(kReason, 40)});
    t->addTag({QString::fromLatin1(kCursorName), {dbf::KeyPart::lower(kSubject), dbf::KeyPart::lower(kValue)}});
    t->setOrder(QString::fromLatin1(kCursorName));
    return t;
}

dbf::Table& resetCursor(Database& db)
{
    const QString name = QString::fromLatin1(kCursorName);
    if (!db.isOpen(name))
        return db.putTable(name, createCursor());
    dbf::Table& c = db.table(name);
    c.zap();
    return c;
}

bool hasLeague(Database& db)
{
    return db.isOpen(QStringLiteral("competities")) && db.competities().count() > 0;
}

bool hasRows(Database& db, const QString& table)
{
    if (!db.isOpen(table))
        return false;
    const dbf::Table& t = db.table(table);
    for (int rec = 1; rec <= t.recCount(); ++rec)
        if (!t.row(rec).isDeleted())
            return true;
    return false;
}

QString matchLabel(Database& db, int team1, int team2, int halfdubbel)
{
    const dbf::Table& sf = db.sfile();
    const bool second = team2 > 25;
    const int away = second ? team2 - 25 : team2;
    auto name = [&](int k) {
        return k >= 1 && k <= sf.recCount() ? sf.row(k).str(QStringLiteral("Team")).trimmed() : QString();
    };
    QString label = name(team1) + QStringLiteral(" - ") + name(away);
    if (second)
        label += QStringLiteral(" (2)");
    else if (halfdubbel == 3 || halfdubbel == 4)
        label += QStringLiteral(" (1)");
    return label;
}

void checkLeague(Database& db, const Options& options)
{
    dbf::Table& c = resetCursor(db);
    const int id = db.currentLeagueId();
    const dbf::Table& sf = db.sfile();
    if (id == 0 || !sf.hasField(QStringLiteral("Team"))) {
        finish(db, c);
        return;
    }
    int halfdubbel = 0;
    dbf::Table& init = db.initfile();
    if (db.goLeagueRow(id))
        halfdubbel = init.integer(QStringLiteral("halfdubbel"));
    const int n = std::min(db.nAantalTeams > 0 ? db.nAantalTeams : sf.recCount(), sf.recCount());

    auto cell = [&](int team1, int field, bool halfTime) {
        const QString name = resultField(field, halfTime);
        return team1 >= 1 && team1 <= sf.recCount() && sf.hasField(name) ? sf.row(team1).str(name).trimmed() : QString();
    };
    // Played: both score cells of the match in the home team's record are filled.
    auto played = [&](int team1, int team2) {
        return !cell(team1, 2 * team2 - 1, false).isEmpty() && !cell(team1, 2 * team2, false).isEmpty();
    };
    auto tr = [&](const char* key) { return translate(db, QString::fromLatin1(key)); };
    auto ofLeague = [id](const dbf::Row& r) {
        return r.integer(QStringLiteral("competitie")) == id && r.integer(QStringLiteral("team1")) != r.integer(QStringLiteral("team2")) &&
               r.integer(QStringLiteral("team2")) != 0;
    };

    // 1. The detail rows of the played matches.
    const dbf::Table& det = db.details();
    const QSet<QString> referees = lowerNames(db.table(QStringLiteral("arbiters")));
    QSet<qint64> withDetails;
    for (int rec : allRows(det, QStringLiteral("detidx"), ofLeague)) {
        const dbf::Row r = det.row(rec);
        const int t1 = r.integer(QStringLiteral("team1"));
        const int t2 = r.integer(QStringLiteral("team2"));
        withDetails.insert(pairKey(t1, t2));
        if (!played(t1, t2))
            continue;
        const QString label = matchLabel(db, t1, t2, halfdubbel);
        const QString date = datetext::longText(db, r.date(QStringLiteral("datum")));
        if (options[HalftimeFilled] && (cell(t1, 2 * t2 - 1, true).isEmpty() || cell(t1, 2 * t2, true).isEmpty()))
            add(c, label, date, tr("Halftime not filled"));
        if (options[DateFilled] && !r.date(QStringLiteral("datum")).isValid())
            add(c, label, date, tr("Date not filled"));
        const QString referee = r.str(QStringLiteral("scheids")).trimmed();
        if (referee.isEmpty() && options[RefereeFilled])
            add(c, label, QString(), tr("Referee not filled"));
        else if (!referees.contains(referee.toLower()) && options[RefereeKnown])
            add(c, label, referee, tr("Referee unknown"));
        if (options[ReportFilled] && r.str(QStringLiteral("tekst")).trimmed().isEmpty())
            add(c, label, date, tr("Matchreport not filled"));
    }

    // 2. The events: their players, and the goals per match.
    const dbf::Table& ev = db.dreg();
    QSet<QString> players;
    if (options[PlayersKnown])
        players = lowerNames(db.table(QStringLiteral("spelers")));
    QHash<qint64, QPair<int, int>> goals;
    for (int rec : allRows(ev, QStringLiteral("regidx"), ofLeague)) {
        const dbf::Row r = ev.row(rec);
        const int t1 = r.integer(QStringLiteral("team1"));
        const int t2 = r.integer(QStringLiteral("team2"));
        const QString kind = r.str(QStringLiteral("soort")).trimmed();
        const int side = r.integer(QStringLiteral("thuisuit"));
        const bool goal = kind == QLatin1String("A") || kind == QLatin1String("F");
        const bool own = kind == QLatin1String("B");
        QPair<int, int>& g = goals[pairKey(t1, t2)];
        if ((goal && side == 1) || (own && side == 2))
            ++g.first;
        else if ((goal && side == 2) || (own && side == 1))
            ++g.second;
        if (options[PlayersKnown]) {
            const QString player = r.str(QStringLiteral("speler")).trimmed();
            if (!player.isEmpty() && !players.contains(player.toLower()))
                add(c, matchLabel(db, t1, t2, halfdubbel), player, tr("Player unknown"));
        }
    }

    // 3. The results of the team table.
    auto myteam = [&](int k) { return k >= 1 && k <= sf.recCount() && sf.row(k).integer(QStringLiteral("myteam")) == 1; };
    auto whole = [](double score) { return QString::number(qint64(std::ceil(score))); };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 2 * n; ++j) {
            const int o = j <= n ? j : j - n;
            const int a = j <= n ? j : j - n + 25;
            if (o == i || !played(i, a))
                continue;
            const QString label = matchLabel(db, i, a, halfdubbel);
            if (!withDetails.contains(pairKey(i, a))) {
                if (options[DateFilled])
                    add(c, label, QString(), tr("Date not filled"));
                if (options[RefereeFilled])
                    add(c, label, QString(), tr("Referee not filled"));
            }
            if (!options[GoalsMatchResult])
                continue;
            const QPair<int, int> g = goals.value(pairKey(i, a));
            const double home = scoretext::value(cell(i, 2 * a - 1, false));
            const double away = scoretext::value(cell(i, 2 * a, false));
            if (double(g.first) != home && (myteam(i) || !options[MyTeamsOnly]))
                add(c, label, QString::number(g.first) + QStringLiteral(" / ") + whole(home), tr("Goals do not match result"));
            if (double(g.second) != away && (myteam(o) || !options[MyTeamsOnly]))
                add(c, label, QString::number(g.second) + QStringLiteral(" / ") + whole(away), tr("Goals do not match result"));
        }
        if (options[LogosFound]) {
            const QString name = sf.row(i).str(QStringLiteral("Team")).trimmed();
            const QString logo = sf.hasField(QStringLiteral("logo")) ? sf.row(i).str(QStringLiteral("logo")).trimmed() : QString();
            if (logo.isEmpty()) {
                if (getLogo(db, name).isEmpty())
                    add(c, name, QString(), tr("Logo not filled"));
            } else if (!storedFileExists(logo)) {
                add(c, name, logo, tr("Logo not filled"));
            }
        }
    }
    finish(db, c);
}

void checkPlayers(Database& db, const Options& options)
{
    dbf::Table& c = resetCursor(db);
    const dbf::Table& t = db.table(QStringLiteral("spelers"));
    auto passes = [&](const dbf::Row& r) {
        switch (options.status) {
        case Active: return r.integer(QStringLiteral("actief")) == 1;
        case Inactive: return r.integer(QStringLiteral("actief")) == 0;
        case Both: return true;
        default: return false;
        }
    };
    bool first = true;
    QString previousName, previousClub;
    for (int rec : allRows(t, QStringLiteral("spelnaam"), passes)) {
        const dbf::Row r = t.row(rec);
        const QString name = r.str(QStringLiteral("naam"));
        const QString club = r.str(QStringLiteral("club")).trimmed();
        const QString foto = r.str(QStringLiteral("foto"));
        const QString subject = name.trimmed() + QStringLiteral(" (") + club + QLatin1Char(')');
        if (options[PlayerInMoreTeams] && !first && name == previousName)
            add(c, subject, foto, translate(db, QStringLiteral("Player also in")) + QLatin1Char(' ') + previousClub);
        if (club.isEmpty())
            add(c, subject, foto, translate(db, QStringLiteral("Team not filled")));
        if (options[PlayerPhotos])
            photoFindings(db, c, subject, foto,
                          foto.trimmed().isEmpty() && defaultPhotoExists(db, QStringLiteral("teams"), club, name.trimmed()));
        first = false;
        previousName = name;
        previousClub = club;
    }
    finish(db, c);
}

bool checkReferees(Database& db, const Options& options)
{
    return personPhotos(db, options, RefereePhotos, QStringLiteral("arbiters"), QStringLiteral("referees"));
}

bool checkManagers(Database& db, const Options& options)
{
    return personPhotos(db, options, ManagerPhotos, QStringLiteral("trainers"), QStringLiteral("managers"));
}

}  // namespace dbcheck
