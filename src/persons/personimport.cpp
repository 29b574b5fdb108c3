/*
 * Turns another user's person file into rows of a register. importFile asks for the file, read
 * checks it whole and builds the entries in memory, and only after that does apply touch the
 * table. The two sides meet in a lower-case key of fixed width: rowKey builds it from a stored
 * row, the entry builders cut it from the line, and both must keep the same shape or known persons
 * are added a second time. The texts and the order that differ between registers come from member.
 */
#include "personimport.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/fixedtext.h"
#include "data/personfile.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QHash>

using namespace Qt::StringLiterals;
using persons::Register;

namespace personimport {

namespace {

struct Member {
    const char* header;   // compared without blanks and ignoring case
    const char* extension;
    const char* overwriteQuestion;
    const char* none;
    const char* one;
    const char* many;
    const char* order;
};

const Member& member(Register r)
{
    static const Member referees{personfile::kRefereesHeader, "c_3", "Overwrite all existing referees?",
                                 "No referee is added", "One referee is added", "referees added", "arbnr"};
    static const Member players{personfile::kPlayersHeader, "c_2", "Overwrite all existing players?",
                                "No player is added", "One player is added", "players added", "spelidx"};
    static const Member managers{personfile::kManagersHeader, "c_5", "Overwrite all existing managers?",
                                 "No manager is added", "One manager is added", "managers added", "traidx"};
    switch (r) {
    case Register::Players: return players;
    case Register::Managers: return managers;
    case Register::Referees: break;
    }
    return referees;
}

QString column(const QString& line, const personfile::Column& c)
{
    return fixedtext::col(line, c.from, c.width);
}

// The name must match a column's field exactly, capitals included: an unknown name yields the
// first column instead of an error.
template <size_t N>
const personfile::Column& columnOf(const std::array<personfile::Column, N>& columns, const char* field)
{
    for (const personfile::Column& c : columns)
        if (qstrcmp(c.field, field) == 0)
            return c;
    return columns[0];
}

// Players and managers get 60 characters, referees 30, as their fClub is -1. The padding keeps
// club and name apart: club "AB" with name "C" differs from club "A" with name "BC".
QString rowKey(const dbf::Row& row, int fClub, int fNaam)
{
    QString k;
    if (fClub >= 0)
        k = dbf::padKey(row.str(fClub), 30);
    k += dbf::padKey(row.str(fNaam), 30);
    return k.toLower();
}

Entry playerEntry(const QString& line)
{
    using personfile::kPlayerColumns;
    Entry e;
    // The first 60 characters of the line already stand as club and name in rowKey's shape, so a
    // short line only needs filling up.
    e.key = dbf::padKey(line.left(60), 60).toLower();
    auto text = [&](const char* f) { return column(line, columnOf(kPlayerColumns, f)); };
    e.fields = {{u"club"_s, text("club")}, {u"naam"_s, text("naam")}, {u"foto"_s, QString()}};
    // A date that cannot be read is left out of the fields altogether, so an overwritten player
    // keeps the date the register already has.
    for (const char* f : {"geboorte", "debuut"})
        if (const QDate d = personfile::readDate(text(f)); d.isValid())
            e.fields.append({QString::fromLatin1(f), d});
    e.fields.append({u"waarde"_s, fixedtext::val(text("waarde"))});
    e.fields.append({u"positie"_s, text("positie")});
    e.fields.append({u"land"_s, text("land")});
    e.fields.append({u"internat"_s, fixedtext::ival(text("internat"))});
    // A digit in the activity column decides, whatever the rest of the line holds.
    const QString a = text("actief");
    // "0" gives 0 and "1" gives 1; a blank, a letter or anything longer than one character gives
    // 1.
    e.fields.append({u"actief"_s, a.size() == 1 && a.at(0).isDigit() ? a.at(0).digitValue() : 1});
    return e;
}

Entry managerEntry(const QString& line)
{
    using personfile::kManagerColumns;
    Entry e;
    e.key = dbf::padKey(line.left(60), 60).toLower();
    e.fields = {{u"club"_s, column(line, columnOf(kManagerColumns, "club"))},
                {u"naam"_s, column(line, columnOf(kManagerColumns, "naam"))},
                {u"foto"_s, QString()},
                {u"actief"_s, 1}};
    return e;
}

Entry refereeEntry(const QString& line)
{
    Entry e;
    const QString name = line.left(personfile::kRefereeWidth);
    e.key = dbf::padKey(name, 30).toLower();
    e.fields = {{u"naam"_s, name}, {u"foto"_s, QString()}, {u"actief"_s, 1}};
    e.activeOnlyWhenNew = true;
    return e;
}

}  // namespace

// valid is set only at the very end, so each early return hands back a file the caller must
// refuse, even when some entries were already collected.
File read(Register r, const QByteArray& data)
{
    File f;
    const QStringList lines = fixedtext::splitLines(data);
    if (lines.isEmpty()
        || lines.first().trimmed().compare(QLatin1StringView(member(r).header), Qt::CaseInsensitive) != 0)
        return f;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (fixedtext::hasControlCharacter(line))
            return f;
        // Counted without outer blanks: a line with nothing beyond the club's 30 columns has no
        // name and is passed over, while 30 columns of club and a name of five give 35 and are
        // taken.
        const qsizetype len = line.trimmed().size();
        if (r == Register::Referees) {
            if (len > 0)
                f.entries.append(refereeEntry(line));
        } else if (len > 30) {
            f.entries.append(r == Register::Players ? playerEntry(line) : managerEntry(line));
        }
    }
    f.valid = true;
    return f;
}

Summary apply(Database& db, Register r, const QList<Entry>& entries)
{
    Summary s;
    s.imported = true;
    dbf::Table& t = persons::table(db, r);
    const int fNaam = t.fieldIndex(u"naam"_s);
    const int fClub = persons::hasClub(r) ? t.fieldIndex(u"club"_s) : -1;

    // Every row of the register, whatever the page's view shows.
    QHash<QString, int> rows;
    rows.reserve(t.recCount() + entries.size());
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row row = t.row(rec);
        // Deleted rows stay out of the map, so a person who was deleted earlier comes back as a
        // new row.
        if (!row.isDeleted())
            rows.insert(rowKey(row, fClub, fNaam), rec);  // the last of equal keys wins
    }

    enum { NotAsked, Yes, No } answer = NotAsked;
    for (const Entry& e : entries) {
        const auto found = rows.constFind(e.key);
        if (found == rows.cend()) {
            const int rec = t.append(e.fields);
            // Entered at once, so a person who stands twice in the file is treated the second time
            // as an existing one, question included.
            rows.insert(e.key, rec);
            ++s.added;
            ++s.written;
            continue;
        }
        if (answer == NotAsked) {
            // Without a prompter the answer is No: new persons are still added and existing ones
            // stay as they are.
            const bool yes = db.prompter
                && db.prompter->ask(translate(db, member(r).overwriteQuestion), translate(db, "Import"), true);
            answer = yes ? Yes : No;
            s.overwrite = yes;
        }
        if (answer == No)
            continue;
        QList<QPair<int, QVariant>> values;
        for (const auto& [field, value] : e.fields) {
            if (e.activeOnlyWhenNew && field == u"actief"_s)
                continue;
            values.append({t.fieldIndex(field), value});
        }
        t.setValues(*found, values);
        ++s.written;
    }
    t.setOrder(QString::fromLatin1(member(r).order));
    t.goTop();
    return s;
}

// written counts added and overwritten rows together: 3 new and 2 overwritten managers give "5
// managers added/overwritten" in English.
QString summaryText(Database& db, Register r, const Summary& s)
{
    const Member& m = member(r);
    QString text = s.written == 0 ? translate(db, m.none)
                 : s.written == 1 ? translate(db, m.one)
                                  : QString::number(s.written) + u' ' + translate(db, m.many);
    if (s.overwrite)
        text += u'/' + translate(db, "overwritten");
    return text;
}

Summary importFile(Database& db, Register r)
{
    if (!db.chooser)
        return {};
    const Member& m = member(r);
    const QString path = db.chooser->openFile(translate(db, "Import"), QString(), u"*."_s + QLatin1StringView(m.extension));
    if (path.isEmpty())
        return {};
    QFile file(path);
    // A file that cannot be opened leaves this invalid and so ends in the same refusal as a wrong
    // header.
    File f;
    if (file.open(QIODevice::ReadOnly))
        f = read(r, file.readAll());
    file.close();
    if (!f.valid) {
        if (db.prompter)
            db.prompter->message(translate(db, "This file is invalid!"), translate(db, "Error"), Prompter::Icon::None);
        Summary refused;
        refused.refused = true;
        return refused;
    }
    const Summary s = apply(db, r, f.entries);
    if (db.prompter)
        db.prompter->message(summaryText(db, r, s), translate(db, "Import"), Prompter::Icon::Information);
    return s;
}

}  // namespace personimport
