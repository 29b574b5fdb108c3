/*
 * Filters, orders, adds to and deletes from the registers of players, referees and managers, and
 * edits the current person of each. The register is passed along as a parameter and tableName
 * leads to its table; referees have no club, so their club field is -1 and the club tests drop
 * out. Editing works on the table's current row, which goPerson, goFirst or a successful add sets,
 * and hasCurrent must hold before that row is read or written. Questions and messages go through
 * db.prompter, which may be absent, and each function settles what happens then.
 */
#include "persons.h"

#include "base/blanks.h"

#include "base/services.h"
#include "base/translate.h"
#include "base/datetext.h"
#include "data/database.h"
#include "mainwindow/results/clubinfo.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingspaths.h"
#include "platform/dbf/dbf.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace persons {

namespace {

constexpr int kNameWidth = 30;

// A name or club as the register stores it: without leading and trailing blanks, cut to the
// field's width.
QString stored(const QString& s)
{
    QString t = s.trimmed().left(kNameWidth);
    // The cut can end on a blank, hence this second pass: a longer name with a blank as its 30th
    // character is stored with 29 or fewer.
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

void stop(Database& db, const char* key)
{
    if (db.prompter)
        db.prompter->message(translate(db, key), translate(db, "Error"), Prompter::Icon::Stop);
}

bool refuseQuotes(Database& db, const QString& a, const QString& b = {})
{
    if (!a.contains(u'"') && !b.contains(u'"'))
        return false;
    stop(db, "You are not allowed to use double quotes (\")!");
    return true;
}

// Every row not marked deleted, whatever filter the page has set.
template <typename F>
void forEveryRow(const dbf::Table& t, F f)
{
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row row = t.row(rec);
        if (!row.isDeleted())
            f(row);
    }
}

const char* deleteTitle(Register r)
{
    switch (r) {
    case Register::Players: return "Delete player";
    case Register::Managers: return "Delete coach";
    case Register::Referees: break;
    }
    return "Delete referee";
}

const char* deleteAllTitle(Register r)
{
    switch (r) {
    case Register::Players: return "Delete all players";
    case Register::Managers: return "Delete all managers";
    case Register::Referees: break;
    }
    return "Delete all referees";
}

// Serves referees and managers only: a player would get the managers' folder, so defaultPhoto and
// photo deal with players before calling it.
QString personFolder(Register r)
{
    return r == Register::Referees ? u"referees"_s : u"managers"_s;
}

}  // namespace

QString tableName(Register r)
{
    switch (r) {
    case Register::Players: return u"spelers"_s;
    case Register::Managers: return u"trainers"_s;
    case Register::Referees: break;
    }
    return u"arbiters"_s;
}

dbf::Table& table(Database& db, Register r) { return db.table(tableName(r)); }

QStringList activityKeys() { return {u"Active"_s, u"Inactive"_s, u"Both"_s}; }

void applyFilter(Database& db, Register r, const ViewFilter& f)
{
    dbf::Table& t = table(db, r);
    const int fNaam = t.fieldIndex(u"naam"_s);
    const int fClub = hasClub(r) ? t.fieldIndex(u"club"_s) : -1;
    const int fActief = t.fieldIndex(u"actief"_s);
    const QString needle = f.search.trimmed();
    const Activity activity = f.activity;
    if (needle.isEmpty() && activity == Activity::Both) {
        t.clearFilter();
        return;
    }
    // The search text is held as a value; the filter compares with it and nothing else.
    t.setFilter([=](const dbf::Row& row) {
        // Active asks for exactly 1 and Inactive for exactly 0, so a row with another value, say
        // 2, shows under Both only.
        if (activity != Activity::Both) {
            const int actief = int(row.num(fActief));
            if (actief != (activity == Activity::Active ? 1 : 0))
                return false;
        }
        if (needle.isEmpty())
            return true;
        return row.str(fNaam).contains(needle, Qt::CaseInsensitive)
            || (fClub >= 0 && row.str(fClub).contains(needle, Qt::CaseInsensitive));
    });
}

void removeFilters(Database& db)
{
    for (Register r : {Register::Players, Register::Referees, Register::Managers})
        if (db.isOpen(tableName(r)))
            table(db, r).clearFilter();
}

void setPageOrder(Database& db, Register r)
{
    if (r == Register::Players)
        table(db, r).setOrder(u"spelidx"_s);
    else if (r == Register::Referees)
        table(db, r).setOrder(u"arbnr"_s);
}

void goFirst(Database& db, Register r) { table(db, r).goTop(); }

// Looks through the rows of the view only, so a person hidden by the filter is not found and the
// first row becomes current. Capitals count here, unlike in addPerson.
void goPerson(Database& db, Register r, const QString& name, const QString& club)
{
    dbf::Table& t = table(db, r);
    const QString n = trimTrailingBlanks(name);
    const QString c = trimTrailingBlanks(club);
    const int fNaam = t.fieldIndex(u"naam"_s);
    const int fClub = hasClub(r) ? t.fieldIndex(u"club"_s) : -1;
    for (int rec : t.records()) {
        const dbf::Row row = t.row(rec);
        if (row.str(fNaam) == n && (fClub < 0 || row.str(fClub) == c)) {
            t.go(rec);
            return;
        }
    }
    t.goTop();
}

int countView(Database& db, Register r)
{
    switch (r) {
    case Register::Players: return telspelers(db);
    case Register::Managers: return teltrainers(db);
    case Register::Referees: break;
    }
    return telscheids(db);
}

// Referees get no transfer title because addPerson cannot meet one at another club: without clubs
// every equal name counts as the same person.
AddRules pageRules(Register r)
{
    switch (r) {
    case Register::Players: return {.exists = "This player already exists!", .transferTitle = "This player already exists at"};
    case Register::Managers: return {.exists = "This coach already exists!", .transferTitle = "This coach already exists at"};
    case Register::Referees: break;
    }
    return {.exists = "This referee already exists!"};
}

// Works in stages: clean and check the text, look for the same person, ask about namesakes at
// other clubs, and only then write. Before the append nothing is changed except by activating an
// existing person, and that path returns at once.
AddResult addPerson(Database& db, Register r, const QString& name, const QString& club, bool active,
                    const AddRules& rules)
{
    AddResult result;
    const bool clubs = hasClub(r);
    const QString n = stored(name);
    const QString c = clubs ? stored(club) : QString();
    if (n.isEmpty() || (clubs && c.isEmpty()))
        return result;
    // Tests the text as typed, not as stored, so a quote beyond the 30th character refuses it too.
    if (rules.refuseQuotes && refuseQuotes(db, name, clubs ? club : QString())) {
        result.outcome = AddOutcome::Refused;
        return result;
    }
    dbf::Table& t = table(db, r);
    const int fNaam = t.fieldIndex(u"naam"_s);
    const int fClub = clubs ? t.fieldIndex(u"club"_s) : -1;
    const int fActief = t.fieldIndex(u"actief"_s);

    int existing = 0;
    std::vector<int> others;  // the same name at other clubs
    forEveryRow(t, [&](const dbf::Row& row) {
        // Capitals and outer blanks do not count: "jansen" meets "Jansen". The first such row at
        // the same club becomes existing; those at other clubs are collected for the transfer
        // questions.
        if (row.str(fNaam).trimmed().compare(n, Qt::CaseInsensitive) != 0)
            return;
        if (!clubs || row.str(fClub).trimmed().compare(c, Qt::CaseInsensitive) == 0) {
            if (existing == 0)
                existing = row.recNo();
        } else {
            others.push_back(row.recNo());
        }
    });
    if (existing > 0) {
        result.outcome = AddOutcome::Refused;
        // Activation is offered only when the rules carry that question. Declining it leaves the
        // outcome at Refused without a further message.
        if (rules.activate && int(t.row(existing).num(fActief)) != 1) {
            if (db.prompter && db.prompter->ask(translate(db, rules.activate), translate(db, rules.activateTitle))) {
                t.setValue(existing, fActief, 1);
                result.outcome = AddOutcome::Activated;
                result.recNo = existing;
            }
        } else if (db.prompter) {
            db.prompter->message(translate(db, rules.exists), translate(db, rules.existsTitle), Prompter::Icon::Stop);
        }
        return result;
    }

    // Every question first, in name order: Cancel leaves everything as it was.
    const QString nameTag = r == Register::Players ? u"spelnaam"_s : u"tranaam"_s;
    if (others.size() > 1)
        std::stable_sort(others.begin(), others.end(),
                         [&](int a, int b) { return t.keyOf(nameTag, a) < t.keyOf(nameTag, b); });
    // Only rows answered Yes land here. No keeps that person at the other club next to the new
    // row, which is also what happens without a prompter.
    std::vector<int> transfers;
    for (int rec : others) {
        const QString otherClub = t.row(rec).str(fClub).trimmed();
        const Prompter::Answer a = db.prompter
            ? db.prompter->askYesNoCancel(translate(db, "Delete from") + u' ' + otherClub + u'?',
                                          translate(db, rules.transferTitle) + u' ' + otherClub)
            : Prompter::Answer::No;
        if (a == Prompter::Answer::Cancel) {
            result.outcome = AddOutcome::Cancelled;
            return result;
        }
        if (a == Prompter::Answer::Yes)
            transfers.push_back(rec);
    }

    // A player moving to the club keeps his own fields (date of birth, value, position,
    // nationality, international, debut); a manager keeps none.
    QList<QPair<QString, QVariant>> values;
    // With several transfers the last one answered Yes supplies the fields: after Yes for records
    // 4 and 9, in that order, the new row starts as a copy of 9, and both are deleted below. Name,
    // club, photo and activity are then set anew.
    if (r == Register::Players && !transfers.empty()) {
        const dbf::Row last = t.row(transfers.back());
        for (const dbf::FieldDef& f : t.fields())
            values.append({f.name, last.value(f.name)});
    }
    // Replaces a field already copied from the old row instead of listing it twice, whatever
    // capitals the table uses in its field names.
    auto set = [&](const QString& field, const QVariant& v) {
        for (auto& [key, value] : values)
            if (key.compare(field, Qt::CaseInsensitive) == 0) {
                value = v;
                return;
            }
        values.append({field, v});
    };
    set(u"naam"_s, n);
    if (clubs)
        set(u"club"_s, c);
    set(u"foto"_s, QString());
    set(u"actief"_s, active ? 1 : 0);
    // The new row first, so that a failing write deletes nobody.
    result.recNo = t.append(values);
    for (int rec : transfers)
        t.deleteRecord(rec);
    result.transfers = int(transfers.size());
    result.outcome = AddOutcome::Added;
    return result;
}

namespace {

// Only a finished add sets the page's order and moves to the new row; a refusal, a cancel or an
// activation returns before that.
AddResult addOnPage(Database& db, Register r, const QString& name, const QString& club, bool active)
{
    const AddResult result = addPerson(db, r, name, club, active, pageRules(r));
    if (result.outcome != AddOutcome::Added)
        return result;
    dbf::Table& t = table(db, r);
    if (r == Register::Players)
        t.setOrder(u"spelidx"_s);
    else if (r == Register::Managers)
        t.setOrder(u"traidx"_s);
    t.go(result.recNo);
    return result;
}

}  // namespace

AddResult addReferee(Database& db, const QString& name, bool active)
{
    return addOnPage(db, Register::Referees, name, QString(), active);
}

AddResult addPlayer(Database& db, const QString& name, const QString& club, bool active)
{
    return addOnPage(db, Register::Players, name, club, active);
}

AddResult addManager(Database& db, const QString& name, const QString& club, bool active)
{
    return addOnPage(db, Register::Managers, name, club, active);
}

// The number must lie from 1 to recCount before the row may be fetched, so an empty table or a
// position outside the rows gives false. A current row that is marked deleted counts as none.
bool hasCurrent(Database& db, Register r)
{
    const dbf::Table& t = table(db, r);
    const int rec = t.recNo();
    return rec >= 1 && rec <= t.recCount() && !t.row(rec).isDeleted();
}

QString currentName(Database& db, Register r)
{
    return hasCurrent(db, r) ? table(db, r).str(u"naam"_s) : QString();
}

QString currentClub(Database& db, Register r)
{
    return hasClub(r) && hasCurrent(db, r) ? table(db, r).str(u"club"_s) : QString();
}

bool currentActive(Database& db, Register r)
{
    return hasCurrent(db, r) && table(db, r).integer(u"actief"_s) == 1;
}

void setActive(Database& db, Register r, bool active)
{
    if (hasCurrent(db, r))
        table(db, r).replace(u"actief"_s, active ? 1 : 0);
}

bool deletePerson(Database& db, Register r)
{
    if (!hasCurrent(db, r) || !db.prompter)
        return false;
    dbf::Table& t = table(db, r);
    const QString text = translate(db, "Delete") + u' ' + t.str(u"naam"_s) + u'?';
    if (!db.prompter->ask(text, translate(db, deleteTitle(r))))
        return false;
    const int rec = t.recNo();
    // The neighbouring row of the view becomes current: the next one, else the one before.
    const std::vector<int> view = t.records();
    // Worked out before the deletion, while the row is still in the view. With a view of 3, 7, 5,
    // deleting 7 leads to 5 and deleting 5 leads back to 7; when the row is the only one, or
    // stands outside the view, next stays 0 and the table goes to its top.
    int next = 0;
    const auto it = std::find(view.begin(), view.end(), rec);
    if (it != view.end()) {
        if (it + 1 != view.end())
            next = *(it + 1);
        else if (it != view.begin())
            next = *(it - 1);
    }
    t.deleteRecord(rec);
    if (next > 0)
        t.go(next);
    else
        t.goTop();
    return true;
}

bool delspe(Database& db) { return deletePerson(db, Register::Players); }
bool delarb(Database& db) { return deletePerson(db, Register::Referees); }
bool deltra(Database& db) { return deletePerson(db, Register::Managers); }

// Deletes what the view shows, not the whole register: with a filter set, the hidden rows stay.
// Returns the number of rows in that view, or 0 when the question is not confirmed or cannot be
// asked.
int deleteView(Database& db, Register r)
{
    if (!db.prompter)
        return 0;
    if (!db.prompter->question(translate(db, "Are you sure?"), translate(db, deleteAllTitle(r)),
                               Prompter::Icon::Exclamation, true))
        return 0;
    dbf::Table& t = table(db, r);
    const std::vector<int> view = t.records();
    for (int rec : view)
        t.deleteRecord(rec);
    t.goTop();
    return int(view.size());
}

QString placeholderPhoto(const Database& db) { return programPicture(db, u"foto.gif"_s); }

// Only builds the path; whether the file exists is not looked at. cleanPath brings it to the form
// that choosePhoto compares with.
QString defaultPhoto(Database& db, Register r)
{
    const QString name = currentName(db, r).trimmed();
    if (r == Register::Players)
        return QDir::cleanPath(db.dbpad + u"/teams/"_s + clubFolder(currentClub(db, r)) + u'/' + name + u".jpg"_s);
    return QDir::cleanPath(db.dbpad + u'/' + personFolder(r) + u'/' + name + u".jpg"_s);
}

// For referees and managers the row's own `foto` comes first, then the file named after the person
// in the register's folder, then the placeholder.
QString photo(Database& db, Register r)
{
    if (r == Register::Players) {
        db.goLeagueRow(db.currentLeagueId());
        return toonfoto(db);
    }
    if (!hasCurrent(db, r))
        return placeholderPhoto(db);
    const QString work = settingspaths::workingFolder(db);
    const QString own = table(db, r).str(u"foto"_s).trimmed();
    // A filled `foto` decides: when its picture is not found the placeholder is shown, and the
    // folder is not tried.
    if (!own.isEmpty()) {
        const QString found = settingspaths::findPicture(settingspaths::expand(work, own));
        return found.isEmpty() ? placeholderPhoto(db) : found;
    }
    const QString folder = settingspaths::findFolder(db.dbpad, personFolder(r));
    const QString name = currentName(db, r).trimmed();
    if (!folder.isEmpty() && !name.isEmpty()) {
        const QString found = settingspaths::findPicture(QDir(folder).filePath(name + u".jpg"_s));
        if (!found.isEmpty())
            return found;
    }
    return placeholderPhoto(db);
}

PhotoChoice choosePhoto(Database& db, Register r, const QString& file)
{
    if (file.isEmpty() || !hasCurrent(db, r))
        return PhotoChoice::Refused;
    dbf::Table& t = table(db, r);
    const QString full = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    // Choosing the file at the default place empties the field instead of storing a path. Capitals
    // are ignored in the comparison.
    if (full.compare(defaultPhoto(db, r), Qt::CaseInsensitive) == 0) {
        t.replace(u"foto"_s, QString());
        return PhotoChoice::Default;
    }
    const QString path = settingspaths::storedFile(settingspaths::workingFolder(db), file);
    if (!settingspaths::storedPathFits(db, path, "Move the image to another folder.", "Unable to load image."))
        return PhotoChoice::Refused;
    t.replace(u"foto"_s, path);
    return PhotoChoice::Stored;
}

// Empties the field only; the picture file itself stays. False when there was nothing to remove or
// the user declined.
bool removePhoto(Database& db, Register r)
{
    if (!hasCurrent(db, r) || !db.prompter)
        return false;
    dbf::Table& t = table(db, r);
    if (t.str(u"foto"_s).trimmed().isEmpty())
        return false;
    if (!db.prompter->ask(translate(db, "Are you sure?"), translate(db, "Delete image")))
        return false;
    t.replace(u"foto"_s, QString());
    return true;
}

bool setPickedValue(Database& db, const QString& field, const QString& value)
{
    if (value.isEmpty() || !hasCurrent(db, Register::Players))
        return false;
    dbf::Table& t = table(db, Register::Players);
    const QString now = t.str(field);
    // Asks only when a different value would be lost: an empty field is filled, and an equal value
    // written again, without a question. Without a prompter the old value is overwritten.
    if (!now.trimmed().isEmpty() && now != trimTrailingBlanks(value) && db.prompter
        && !db.prompter->ask(translate(db, "Overwrite?"), translate(db, "Overwrite")))
        return false;
    t.replace(field, value);
    return true;
}

// Text that is blank or no valid date leaves the field alone, so a date cannot be emptied this
// way.
bool setDateText(Database& db, const QString& field, const QString& text)
{
    if (text.trimmed().isEmpty() || !hasCurrent(db, Register::Players))
        return false;
    const QDate d = datetext::parse(db, text.trimmed());
    if (!d.isValid())
        return false;
    table(db, Register::Players).replace(field, d);
    return true;
}

void setPlayerField(Database& db, const QString& field, const QVariant& value)
{
    if (hasCurrent(db, Register::Players))
        table(db, Register::Players).replace(field, value);
}

QStringList clubChoices(Database& db, Register r)
{
    // The tests run in this order so that competities is read only when open. Without a league row
    // or an open sfile the list is built with a null league table.
    const bool league = db.isOpen(u"competities"_s) && db.competities().count() > 0 && db.isOpen(u"sfile"_s);
    QStringList list = club::settingsClubList(table(db, r), league ? &db.sfile() : nullptr);
    // Plain string order puts capitals before small letters, so "Zeta" comes before "alfa". The
    // other registers keep the order settingsClubList gives.
    if (r == Register::Players)
        std::sort(list.begin(), list.end());
    return list;
}

}  // namespace persons
