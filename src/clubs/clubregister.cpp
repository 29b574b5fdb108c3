/*
 * Keeps the `clubs` table: adds clubs by name, deletes them and takes them over from a club file.
 * A club is known by its lower-cased name key; addClub() looks that key up in the name index,
 * while apply() matches the keys of a file against a hash of the live rows. An import runs from
 * importFile() through read() and apply() to summaryText(). read() only parses and has no access
 * to the database, so a bad file is refused before the register is touched.
 */
#include "clubregister.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/personfile.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace clubregister {

namespace {

dbf::Table& clubs(Database& db)
{
    return db.table(u"clubs"_s);
}

QString tag()
{
    return tabledefs::clubs().order;
}

// The one form in which names are compared, so that "FC North" and "fc north" are the same club
// whether the name was typed, stored or read from a file.
QString keyOf(const QString& name)
{
    return dbf::padKey(name, 30).toLower();
}

int appendClub(Database& db, const QString& naam)
{
    // The colours are given explicitly because a plain 0 is a real colour, black; kNoColour is
    // what the dialog shows as an X.
    return clubs(db).append({{u"naam"_s, naam}, {u"kleur1"_s, kNoColour}, {u"kleur2"_s, kNoColour},
                             {u"kleur3"_s, kNoColour}});
}

bool isNumberField(const char* field)
{
    for (const char* f : {"capaciteit", "leden", "kleur1", "kleur2", "kleur3"})
        if (qstrcmp(f, field) == 0)
            return true;
    return false;
}

bool isColourField(const char* field)
{
    // The comparison must come first: only after five matching characters is field[5] sure to lie
    // within the string, at worst on its closing zero. "kleuren" has an 'e' there and so is no
    // colour field.
    return qstrncmp(field, "kleur", 5) == 0 && field[5] >= '1' && field[5] <= '3';
}

}  // namespace

QList<Choice> chooser(Database& db)
{
    const dbf::Table& t = clubs(db);
    QList<Choice> list;
    // An empty prefix fits every key, so this walks the whole name index.
    for (int rec : t.recordsWithKeyPrefix(tag(), QString()))
        list.append({rec, t.row(rec).str(u"naam"_s).trimmed()});
    return list;
}

int addClub(Database& db, const QString& name, bool* added)
{
    if (added)
        *added = false;
    // Trimmed again after the cut, since that may end on a blank: 29 letters, a blank and a second
    // word are cut to 30 characters and then trimmed to 29.
    const QString naam = name.trimmed().left(30).trimmed();
    if (naam.isEmpty())
        return 0;
    if (const int rec = clubs(db).find(tag(), keyOf(naam)))
        return rec;
    if (added)
        *added = true;
    return appendClub(db, naam);
}

int addLeagueClubs(Database& db)
{
    if (!db.isOpen(u"sfile"_s))
        return 0;
    const dbf::Table& sfile = db.sfile();
    if (!sfile.hasField(u"Team"_s))
        return 0;
    int n = 0;
    for (int rec = 1; rec <= sfile.recCount(); ++rec) {
        if (sfile.row(rec).isDeleted())
            continue;
        bool added = false;
        // An empty team name makes no record and leaves `added` false, so it is not counted.
        addClub(db, sfile.row(rec).str(u"Team"_s), &added);
        n += added ? 1 : 0;
    }
    return n;
}

void deleteClub(Database& db, int recNo)
{
    dbf::Table& t = clubs(db);
    if (recNo >= 1 && recNo <= t.recCount() && !t.row(recNo).isDeleted())
        t.deleteRecord(recNo);
}

void deleteAllClubs(Database& db)
{
    dbf::Table& t = clubs(db);
    // Deleting marks a record and leaves its number in place, so a forward walk by record number
    // skips none.
    for (int rec = 1; rec <= t.recCount(); ++rec)
        if (!t.row(rec).isDeleted())
            t.deleteRecord(rec);
}

File read(const QByteArray& data)
{
    File f;
    const QStringList lines = fixedtext::splitLines(data);
    if (lines.isEmpty()
        || lines.first().trimmed().compare(QLatin1StringView(personfile::kClubsHeader), Qt::CaseInsensitive) != 0)
        return f;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).left(personfile::kClubLineWidth);
        // A line with at most 30 characters between its outer blanks holds no more than a name and
        // is skipped, as is an empty line.
        if (line.trimmed().size() <= 30)
            continue;
        Entry e;
        e.key = keyOf(line.left(30));
        for (const personfile::Column& c : personfile::kClubColumns) {
            const QString field = QString::fromLatin1(c.field);
            if (field == u"kleuren"_s || field == u"trainer"_s)
                continue;
            const QString text = fixedtext::col(line, c.from, c.width);
            if (field == u"opgericht"_s) {
                // A date that cannot be read is left out of the entry, so overwriting a club keeps
                // the date it has.
                if (const QDate d = personfile::readDate(text); d.isValid())
                    e.fields.append({field, d});
            } else if (isColourField(c.field)) {
                // A missing colour is left out, not stored as 0, so that overwriting keeps the old
                // colour and apply() can see which ones to fill in for a new club.
                if (line.size() >= c.from)
                    e.fields.append({field, fixedtext::val(text)});
            } else if (isNumberField(c.field)) {
                e.fields.append({field, fixedtext::val(text)});
            } else {
                e.fields.append({field, text});
            }
        }
        f.entries.append(e);
    }
    f.valid = true;
    return f;
}

Summary apply(Database& db, const QList<Entry>& entries)
{
    Summary s;
    s.imported = true;
    dbf::Table& t = clubs(db);
    const int fNaam = t.fieldIndex(u"naam"_s);
    QHash<QString, int> rows;
    for (int rec = t.recCount(); rec >= 1; --rec) {  // the first of equal names wins
        const dbf::Row row = t.row(rec);
        // Deleted rows stay out of the hash: a club that was deleted earlier is appended as new.
        if (!row.isDeleted())
            rows.insert(keyOf(row.str(fNaam)), rec);
    }
    enum { NotAsked, Yes, No } answer = NotAsked;
    for (const Entry& e : entries) {
        const auto found = rows.constFind(e.key);
        if (found == rows.cend()) {
            QList<QPair<QString, QVariant>> values = e.fields;
            for (const char* colour : {"kleur1", "kleur2", "kleur3"}) {
                const QString f = QString::fromLatin1(colour);
                if (std::none_of(values.cbegin(), values.cend(), [&](const auto& v) { return v.first == f; }))
                    values.append({f, 0});
            }
            // The new record joins the hash, so a second line with the same name counts as an
            // existing club and falls under the question below.
            rows.insert(e.key, t.append(values));
            ++s.written;
            continue;
        }
        if (answer == NotAsked) {
            // Without a prompter the answer is No and existing clubs stay as they are.
            const bool yes = db.prompter
                && db.prompter->ask(translate(db, u"Overwrite all existing clubs?"_s), translate(db, u"Import"_s), true);
            answer = yes ? Yes : No;
            s.overwrite = yes;
        }
        if (answer == No)
            continue;
        QList<QPair<int, QVariant>> values;
        for (const auto& [field, value] : e.fields)
            values.append({t.fieldIndex(field), value});
        t.setValues(*found, values);
        ++s.written;
    }
    return s;
}

// With 12 clubs written after a Yes the untranslated text is "12 clubs are added/overwritten".
QString summaryText(Database& db, const Summary& s)
{
    QString text = s.written == 0 ? translate(db, u"No club is added"_s)
                 : s.written == 1 ? translate(db, u"One club is added"_s)
                                  : QString::number(s.written) + u' ' + translate(db, u"clubs are added"_s);
    if (s.overwrite)
        text += u'/' + translate(db, u"overwritten"_s);
    return text;
}

Summary importFile(Database& db)
{
    if (!db.chooser)
        return {};
    const QString path = db.chooser->openFile(translate(db, u"Import from file"_s), QString(), u"*.c_4"_s);
    if (path.isEmpty())
        return {};
    QFile file(path);
    // Starts invalid, so a file that cannot be opened ends in the same message as one with a wrong
    // first line.
    File f;
    if (file.open(QIODevice::ReadOnly))
        f = read(file.readAll());
    if (!f.valid) {
        if (db.prompter)
            db.prompter->message(translate(db, u"This file is invalid!"_s), translate(db, u"Error"_s), Prompter::Icon::None);
        return {};
    }
    const Summary s = apply(db, f.entries);
    if (db.prompter)
        db.prompter->message(summaryText(db, s), translate(db, u"Import"_s), Prompter::Icon::Information);
    return s;
}

}  // namespace clubregister
