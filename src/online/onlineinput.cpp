/*
 * Builds and publishes a results-input page for the chosen leagues and keeps the settings behind
 * it. The options travel through ftpup.ini, a text file read and written by line position, while
 * the page password goes to the secret store and leaves only a marker in that file. upload()
 * generates the settings, league, referee and player files from the database, adds the shipped
 * page files, writes them to the local ftp folder and then hands the folder's contents to
 * ftpuphtml(). The .kvl files hold fields closed by '|' in cp1252, so names pass through
 * kvlField() before they are written.
 */
#include "onlineinput.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/freeselection.h"
#include "common/ftptransfer.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"
#include "platform/secretstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <crypt.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace onlineinput {

namespace {

const QString kCrLf = u"\r\n"_s;

QString tr(Database& db, const QString& key)
{
    return translate(db, key);
}

SecretStore* secrets(Database& db)
{
    return db.ftp ? db.ftp->secrets : nullptr;
}

// The key contains the absolute, cleaned path of the database folder, so two databases on one
// machine keep separate page passwords. Moving the folder changes the key, and a password stored
// under the old path is then no longer found.
QString secretKey(Database& db)
{
    return u"pagepass:"_s + QDir::cleanPath(QFileInfo(db.dbpad).absoluteFilePath());
}

void cannotCreate(Database& db, const QString& path)
{
    if (db.prompter)
        db.prompter->message(tr(db, u"Can't create output file."_s) + u"\n"_s +
                                 tr(db, u"Check your write permissions in:"_s) + u"\n"_s + path,
                             tr(db, u"Error"_s), Prompter::Icon::Stop);
}

// A missing line and a line that is not a number both give 0. The callers rely on this: 0 switches
// a flag off.
int digitLine(const QStringList& lines, int i)
{
    return i < lines.size() ? lines.at(i).trimmed().toInt() : 0;
}

}  // namespace

QString ftpFolder(const Database& db)
{
    return QDir(db.dbpad).filePath(u"ftp"_s);
}

QString ftpupPath(const Database& db)
{
    return QDir(ftpFolder(db)).filePath(u"ftpup.ini"_s);
}

// Starts from the defaults of UploadOptions and replaces a choice only when its line holds a value
// in range, so an absent, short or damaged file still gives usable options.
UploadOptions readFtpup(const QString& path)
{
    UploadOptions o;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return o;
    QStringList lines;
    // Line position is the only key to a setting, so empty lines count too and must stay in the
    // list. Lines past the fourteenth are ignored.
    while (!f.atEnd() && lines.size() < 14) {
        QByteArray l = f.readLine();
        while (l.endsWith('\n') || l.endsWith('\r'))
            l.chop(1);
        lines << cp1252::decode(l.left(254));
    }
    const int keuze = digitLine(lines, 0);
    if (keuze >= kCurrentLeague && keuze <= kFreeSelection)
        o.keuze = keuze;
    o.woorden = lines.value(1);
    if (const int v = digitLine(lines, 2); v >= kFromList && v <= kBoth)
        o.scheidsMode = v;
    if (const int v = digitLine(lines, 3); v >= kFromList && v <= kBoth)
        o.spelerMode = v;
    o.datum = digitLine(lines, 4) == 1;
    o.tijd = digitLine(lines, 5) == 1;
    o.scheids = digitLine(lines, 6) == 1;
    o.verslag = digitLine(lines, 7) == 1;
    o.doelpunten = digitLine(lines, 8) == 1;
    o.mijnTeams = digitLine(lines, 9) == 1;
    o.passwordLine = lines.value(10);
    // Index 11 is passed over: writeFtpup() puts a fixed "1" there, and that line must stay so
    // that the half-time flag and the and/or choice keep indexes 12 and 13.
    o.rust = digitLine(lines, 12) == 1;
    if (const int v = digitLine(lines, 13); v == 1 || v == 2)
        o.enOf = v;
    return o;
}

bool writeFtpup(const QString& path, const UploadOptions& o)
{
    auto flag = [](bool b) { return b ? u"1"_s : u"0"_s; };
    // The order here must match the indexes in readFtpup(). The free texts go through kvlField()
    // because a line break inside one of them would shift each setting after it.
    const QStringList lines{QString::number(o.keuze), kvlField(o.woorden), QString::number(o.scheidsMode),
                            QString::number(o.spelerMode), flag(o.datum), flag(o.tijd), flag(o.scheids),
                            flag(o.verslag), flag(o.doelpunten), flag(o.mijnTeams), kvlField(o.passwordLine),
                            u"1"_s, flag(o.rust), QString::number(o.enOf)};
    QByteArray out;
    for (const QString& l : lines)
        out += cp1252::encode(l.left(254) + kCrLf);
    QDir().mkpath(QFileInfo(path).path());
    return fixedtext::saveFile(path, out);
}

// --- The page password ---------------------------------------------------------------------

QString pagePasswordMarker()
{
    // The leading control character sets the marker apart from an ordinary typed password. It is
    // not white space, so the trimming in kvlField() leaves the marker whole on its way to the
    // file.
    return u"\x01protected"_s;
}

QString pagePassword(Database& db, const QString& line11)
{
    if (line11 != pagePasswordMarker())
        return line11.trimmed();
    SecretStore* store = secrets(db);
    return store ? store->read(secretKey(db)).value_or(QString()) : QString();
}

// Sets line11 to what belongs in ftpup.ini, never to the password itself. An empty password
// removes the stored one and counts as success; a missing store or a failed write returns false
// with an empty line.
bool storePagePassword(Database& db, const QString& password, QString* line11)
{
    SecretStore* store = secrets(db);
    const QString pw = password.trimmed();
    if (pw.isEmpty()) {
        if (store)
            store->remove(secretKey(db));
        *line11 = QString();
        return true;
    }
    if (!store || !store->write(secretKey(db), pw)) {
        *line11 = QString();
        return false;
    }
    *line11 = pagePasswordMarker();
    return true;
}

// Makes a salted bcrypt hash, so the same password gives a different result on each call. An empty
// result means failure, which upload() treats as a reason to stop.
QByteArray pageHash(const QString& password)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // With a null pointer for the random bytes, libcrypt fetches its own from the system. The 10
    // is the bcrypt cost, meaning 2^10 = 1024 rounds.
    if (!crypt_gensalt_rn("$2y$", 10, nullptr, 0, salt, sizeof salt))
        return {};
    // crypt_data is many kilobytes large, so it lives on the heap instead of the stack.
    auto data = std::make_unique<crypt_data>();
    // The hash covers the trimmed cp1252 bytes, in which é is one byte and not the two of UTF-8.
    // Whatever checks a password against it must use the same bytes.
    const QByteArray bytes = cp1252::encode(password.trimmed());
    const char* hash = crypt_rn(bytes.constData(), salt, data.get(), sizeof(crypt_data));
    // Failure can show as a null pointer or as a string starting with '*', which is never a valid
    // hash.
    if (!hash || hash[0] == '*')
        return {};
    // The hash lies inside data, so it must be copied before data is freed on return.
    return QByteArray(hash);
}

// --- The files -----------------------------------------------------------------------------

QString phpQuoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            continue;
        // Inside single quotes PHP treats just the backslash and the quote as special: 't Hoekje
        // becomes \'t Hoekje.
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return out;
}

// A '|' or line break inside a name would split a field or a record, so they are removed, not
// escaped: "A|B" becomes "AB".
QString kvlField(const QString& text)
{
    QString out = text;
    out.remove(u'|');
    out.remove(u'\r');
    out.remove(u'\n');
    return out.trimmed();
}

QByteArray settingsPhp(Database& db, const UploadOptions& o, const QByteArray& hash)
{
    QStringList lines{u"<?php"_s};
    auto text = [&lines](const QString& var, const QString& value) {
        lines << u"$"_s + var + u" = '"_s + phpQuoted(value) + u"';"_s;
    };
    auto number = [&lines](const QString& var, int value) {
        lines << u"$"_s + var + u" = "_s + QString::number(value) + u";"_s;
    };
    const QStringList kindVars{u"doelpunt"_s,     u"eigendoelpunt"_s, u"gelekaart"_s, u"rodekaart"_s,
                               u"strafschop"_s,   u"strafschopmis"_s, u"variabel1"_s, u"variabel2"_s};
    const dbf::Table* kinds = db.isOpen(u"srtdet"_s) ? &db.table(u"srtdet"_s) : nullptr;
    // Table rows count from 1 and the list from 0. Without the table, or with fewer than eight
    // rows, the remaining variables are still written, as empty strings.
    for (int r = 1; r <= 8; ++r)
        text(kindVars.at(r - 1),
             kinds && r <= kinds->recCount() ? kinds->row(r).str(u"srtoms"_s).trimmed() : QString());
    lines << QString();
    number(u"setsoort"_s, 1);
    number(u"setdatum"_s, o.datum);
    number(u"settijd"_s, o.tijd);
    number(u"setscheids1"_s, o.scheids);
    number(u"setscheids2"_s, o.scheidsMode - 1);
    number(u"setverslag"_s, o.verslag);
    number(u"setruststand"_s, o.rust);
    number(u"setdoel"_s, o.doelpunten);
    number(u"setspeler"_s, o.spelerMode - 1);
    // A bcrypt hash contains '$' signs. The single quotes written by text() keep PHP from reading
    // them as variables. Without a password this is an empty string.
    text(u"beveiligen"_s, QString::fromLatin1(hash));
    number(u"md5hash"_s, 1);
    lines << QString();
    const QList<QPair<QString, QString>> texts{
        {u"title"_s, u"Results input"_s},     {u"referees"_s, u"Referees"_s},
        {u"emptyline"_s, u"Empty line"_s},    {u"login"_s, u"Login"_s},
        {u"file"_s, u"File"_s},               {u"notfound"_s, u"not found."_s},
        {u"league"_s, u"League"_s},           {u"match"_s, u"Match"_s},
        {u"result"_s, u"Result"_s},           {u"halftime"_s, u"Halftime"_s},
        {u"date"_s, u"Date"_s},               {u"datetype"_s, u"dd-mm-yyyy"_s},
        {u"starttime"_s, u"Starttime"_s},     {u"referee"_s, u"Referee"_s},
        {u"matchreport"_s, u"Matchreport"_s}, {u"maxchars"_s, u"Maximum number of characters"_s},
        {u"save"_s, u"Save"_s},               {u"goalscards"_s, u"Goals and cards"_s},
        {u"minute"_s, u"Minute"_s},           {u"type"_s, u"Type"_s},
        {u"player"_s, u"Player"_s},           {u"delline"_s, u"Delete line"_s},
        {u"delete"_s, u"delete"_s},           {u"addline"_s, u"Add"_s},
        {u"players"_s, u"Players"_s}};
    for (const auto& [var, key] : texts)
        text(var, tr(db, key));
    lines << QString() << u"?>"_s;
    return cp1252::encode(lines.join(kCrLf) + kCrLf);
}

QList<League> chosenLeagues(Database& db, const UploadOptions& o, const QStringList& freeIds, int currentRec)
{
    QList<League> out;
    for (const ChosenLeague& c : chooseLeagues(db, o.keuze, o.woorden, o.enOf, freeIds, currentRec))
        out << League{c.nId, c.cNaam.trimmed()};
    return out;
}

// Writes one line per pairing that has no result yet: league number, league name, row number and
// name of the first team, column number and name of the second. Leagues without a table are
// skipped.
QByteArray inputKvl(Database& db, const UploadOptions& o, const QList<League>& leagues)
{
    const leaguewalk::ListGuard guard(db);
    QString out;
    for (const League& l : leagues) {
        if (!tablestore::tableExists(db, QString::number(l.nId)))
            continue;
        const int halfdubbel = db.goLeagueRow(l.nId) ? db.initfile().integer(u"halfdubbel"_s) : 1;
        const dbf::Table& t = db.openTable(tabledefs::kLeagueOpenName, tablestore::tableFile(db, QString::number(l.nId)),
                                           tabledefs::kSlotLeague);
        const int n = t.recCount();
        const int fTeam = t.fieldIndex(u"Team"_s);
        // Older or other tables may lack this field; the index is then negative and no team counts
        // as mine, so with mijnTeams on such a league yields no lines.
        const int fMy = t.fieldIndex(u"myteam"_s);
        QStringList names;
        QList<bool> mine;
        for (int i = 1; i <= n; ++i) {
            names << kvlField(t.row(i).str(fTeam));
            mine << (fMy >= 0 && t.row(i).num(fMy) == 1);
        }
        const QString lead = QString::number(l.nId) + u'|' + kvlField(l.cNaam) + u'|';
        for (int i = 1; i <= n; ++i) {
            const dbf::Row r = t.row(i);
            // k runs through two blocks of n opponents, the second for leagues where halfdubbel is
            // 3 or 4. With n = 4, k = 6 is opponent j = 2 in the second block, written as column 2
            // + 25 = 27.
            for (int k = 1; k <= 2 * n; ++k) {
                const bool second = k > n;
                const int j = second ? k - n : k;
                const int c = second ? j + 25 : k;
                if (j == i || (second && halfdubbel != 3 && halfdubbel != 4))
                    continue;
                const auto fields = tabledefs::scoreFields(j, second);
                // One filled score field is enough to regard the match as entered and leave it
                // out.
                if (!r.str(fields.first).trimmed().isEmpty() || !r.str(fields.second).trimmed().isEmpty())
                    continue;
                // A match stays in when either of the two teams is marked, not just when both are.
                if (o.mijnTeams && !mine[i - 1] && !mine[j - 1])
                    continue;
                out += lead + QString::number(i) + u'|' + names[i - 1] + u'|' + QString::number(c) + u'|' +
                       names[j - 1] + u'|' + kCrLf;
            }
        }
    }
    return cp1252::encode(out);
}

QByteArray refereesKvl(Database& db)
{
    QString out;
    db.table(u"arbiters"_s).scan([&out](const dbf::Row& r) { out += kvlField(r.str(u"naam"_s)) + u'|' + kCrLf; });
    return cp1252::encode(out);
}

QByteArray playersKvl(Database& db)
{
    QString out;
    db.table(u"spelers"_s).scan([&out](const dbf::Row& r) {
        if (r.integer(u"actief"_s) == 1)
            out += kvlField(r.str(u"naam"_s)) + u'|' + kvlField(r.str(u"club"_s)) + u'|' + kCrLf;
    });
    return cp1252::encode(out);
}

// --- Upload --------------------------------------------------------------------------------

QStringList uploadNames()
{
    // The order matters: upload() builds its list of present files in this order and compares it
    // with the list that the transfer reports.
    return {u".htaccess"_s,   u"korvel.php"_s,   u"input.kvl"_s, u"kalender.html"_s,
            u"referees.kvl"_s, u"settings.php"_s, u"players.kvl"_s};
}

// Reports two stages: written once the local files are all saved, sent once the transfer has also
// delivered them. A refusal or an error along the way returns early with the flags reached so far.
UploadResult upload(Database& db, const UploadOptions& o, const QString& password, const QStringList& freeIds)
{
    UploadResult result;
    if (password.trimmed().isEmpty() && db.prompter &&
        !db.prompter->ask(tr(db, u"The page has no password: anyone who finds it can enter results."_s) +
                              u"\n"_s + tr(db, u"Publish it without a password?"_s),
                          tr(db, u"Attention"_s), true))
        return result;

    const QString folder = ftpFolder(db);
    QDir().mkpath(folder);
    const QDir dir(folder);

    QByteArray hash;
    if (!password.trimmed().isEmpty()) {
        hash = pageHash(password);
        if (hash.isEmpty()) {
            db.prompter->message(tr(db, u"The password could not be protected."_s), tr(db, u"Error"_s),
                                 Prompter::Icon::Stop);
            return result;
        }
    }

    // The page script and its companions as the program ships them, never what lies there.
    const QDir shipped(QDir(db.startDir).filePath(u"online"_s));
    const QList<QPair<QString, QString>> ownFiles{{u"htaccess"_s, u".htaccess"_s},
                                                  {u"korvel.php"_s, u"korvel.php"_s},
                                                  {u"kalender.html"_s, u"kalender.html"_s}};
    // All contents are gathered in memory before the first file is saved, so a missing shipped
    // file or a failed hash leaves the ftp folder's existing files untouched.
    QList<QPair<QString, QByteArray>> files;
    for (const auto& [from, to] : ownFiles) {
        QFile f(shipped.filePath(from));
        if (!f.open(QIODevice::ReadOnly)) {
            db.prompter->message(tr(db, u"File"_s) + u' ' + shipped.filePath(from) + u' ' + tr(db, u"not found."_s),
                                 tr(db, u"Error"_s), Prompter::Icon::Stop);
            return result;
        }
        files.append({to, f.readAll()});
    }
    files.append({u"settings.php"_s, settingsPhp(db, o, hash)});
    if (o.scheids && o.scheidsMode != kManually)
        files.append({u"referees.kvl"_s, refereesKvl(db)});
    if (o.doelpunten && o.spelerMode != kManually)
        files.append({u"players.kvl"_s, playersKvl(db)});
    const int currentRec = db.competities().recNo();
    files.append({u"input.kvl"_s, inputKvl(db, o, chosenLeagues(db, o, freeIds, currentRec))});
    // When a save fails, the files before it have already been replaced, but written stays false
    // and no transfer starts.
    for (const auto& [name, data] : files) {
        if (!fixedtext::saveFile(dir.filePath(name), data)) {
            cannotCreate(db, dir.filePath(name));
            return result;
        }
    }
    result.written = true;

    QStringList paths;
    for (const QString& name : uploadNames())
        paths << dir.filePath(name);
    // The referee and player lists are written only for certain options, so the expected set is
    // taken from what is on disk instead of from the full list of names.
    QStringList present;
    for (const QString& p : paths)
        if (QFileInfo(p).isFile())
            present << QFileInfo(p).fileName();
    // ftpuphtml() receives nothing but db, so the file paths and the remote folder must be set
    // there before the call.
    db.aBestanden = paths;
    db.updir = db.goProgramRow() ? db.initfile().str(u"ftpdir2"_s).trimmed() : QString();
    const FtpResult sent = ftpuphtml(db);
    // A partial transfer does not count as sent: the reported names must equal the present ones in
    // number and order. Only then is the upload date stored.
    result.sent = sent.ok && sent.files == present;
    if (result.sent) {
        const int rec = db.programRecNo();
        if (rec > 0)
            db.initfile().setValues(rec, {{db.initfile().fieldIndex(u"lastupload"_s), db.today()}});
    }
    return result;
}

QString lastUploadText(Database& db)
{
    const int rec = db.programRecNo();
    // Without a program row, or with an empty date in it, the date is invalid and the text becomes
    // "Never".
    const QDate d = rec > 0 ? db.initfile().row(rec).date(u"lastupload"_s) : QDate();
    return d.isValid() ? datetext::longText(db, d) : tr(db, u"Never"_s);
}

}  // namespace onlineinput
