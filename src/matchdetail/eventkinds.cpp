/*
 * Reads and writes the event kinds kept in the first records of the srtdet table, and counts how
 * the events in dreg use them. Position ties everything together: row k is record k + 1, and a
 * letter's place in kLetters is its slot in the counts. useCounts scans the database once, after
 * which countOf and leaguesOf answer from its result alone. choosePicture turns a picked file into
 * the form to store, confirm writes it with the names, and pictureShown resolves it for display.
 */
#include "eventkinds.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/settings/settingspaths.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <cstring>

using namespace Qt::StringLiterals;

namespace eventkinds {

namespace {

dbf::Table& srtdet(Database& db) { return db.table(tabledefs::srtdet().openName); }

// The position of a letter is its index in byLetter, so D counts in slot 3. Reordering the letters
// would shift the counts.
const char* const kLetters = "ABCDEFGH";

}  // namespace

// The result has a fixed size even when the table is short. With 6 records, the entry for k = 6
// gets rec 7 and nothing else.
std::array<Kind, kKinds> readKinds(Database& db)
{
    std::array<Kind, kKinds> out;
    const dbf::Table& t = srtdet(db);
    for (int k = 0; k < kKinds; ++k) {
        Kind& kind = out[size_t(k)];
        kind.rec = k + 1;
        if (k + 1 > t.recCount())
            continue;
        const dbf::Row r = t.row(k + 1);
        kind.letter = r.str(u"srtnr"_s).trimmed();
        kind.srtoms = r.str(u"srtoms"_s);
        kind.srtomsmv = r.str(u"srtomsmv"_s);
        kind.srtpic = r.str(u"srtpic"_s).trimmed();
    }
    return out;
}

QString rowPicture(int row)
{
    static const char* const pictures[kKinds] = {"doelpunt.bmp",   "eigendoelpunt.bmp", "gelekaart.bmp",
                                                 "rodekaart.bmp",  "strafschop.bmp",    "strafschopmis.bmp",
                                                 "extra1.bmp",     "extra2.bmp"};
    return row >= 0 && row < kKinds ? QString::fromLatin1(pictures[row]) : QString();
}

Counts useCounts(Database& db)
{
    Counts c;
    const dbf::Table& dreg = db.dreg();
    const int fSoort = dreg.fieldIndex(u"soort"_s), fComp = dreg.fieldIndex(u"competitie"_s);
    // Used as a set: three A events in league 4 and one in league 5 give a count of 4 for A but
    // only two pairs.
    std::map<std::pair<QString, int>, bool> pairs;
    for (int rec = 1; rec <= dreg.recCount(); ++rec) {
        const dbf::Row r = dreg.row(rec);
        if (r.isDeleted())
            continue;
        const QString soort = r.str(fSoort).trimmed();
        const int comp = int(r.num(fComp));
        pairs[{soort, comp}] = true;
        if (soort.size() == 1) {
            // toLatin1 gives 0 for a character outside Latin-1, and strchr then finds the
            // terminator of kLetters. Testing *at keeps that from indexing past the last letter.
            // An unknown letter is not counted, yet its pair is already recorded.
            const char* at = std::strchr(kLetters, soort.at(0).toLatin1());
            if (at && *at)
                ++c.byLetter[size_t(at - kLetters)];
        }
    }
    QHash<int, QString> names;
    {
        // The inner block releases the guard as soon as the names have been copied.
        const leaguewalk::ListGuard guard(db);
        for (const leaguewalk::League& l : leaguewalk::leagues(db))
            names.insert(l.id, l.name);
    }
    // A competition without a matching league stays in the list with an empty name.
    for (const auto& [pair, unused] : pairs)
        c.detcur.push_back({pair.first, pair.second, names.value(pair.second)});
    // Sorts by league name, then letter. Padding the name keeps the letter from being compared
    // with characters of a longer name.
    std::stable_sort(c.detcur.begin(), c.detcur.end(), [](const Usage& a, const Usage& b) {
        const QString ka = dbf::padKey(a.compnaam, 60) + a.soort, kb = dbf::padKey(b.compnaam, 60) + b.soort;
        return ka < kb;
    });
    return c;
}

// The letter is not trimmed here, so anything but exactly one character gives 0.
int countOf(const Counts& c, const QString& letter)
{
    if (letter.size() != 1)
        return 0;
    const char* at = std::strchr(kLetters, letter.at(0).toLatin1());
    return at && *at ? c.byLetter[size_t(at - kLetters)] : 0;
}

// Names come in the sorted order of detcur, and two leagues with the same name appear twice.
QStringList leaguesOf(const Counts& c, const QString& letter)
{
    QStringList out;
    for (const Usage& u : c.detcur)
        if (u.soort == letter)
            out << u.compnaam;
    return out;
}

// Turns "  GELE Kaart " into "Gele kaart". Blank input returns empty, and the check keeps s[0]
// from being touched then.
QString normalise(const QString& name)
{
    QString s = name.trimmed().toLower();
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

// The built-in picture of the row is used both when nothing is stored and when the stored file
// cannot be found.
QString pictureShown(Database& db, int row, const QString& srtpic)
{
    const QString stored = srtpic.trimmed();
    if (!stored.isEmpty()) {
        const QString found =
            settingspaths::findPicture(settingspaths::expand(settingspaths::workingFolder(db), stored));
        if (!found.isEmpty())
            return found;
    }
    return programPicture(db, rowPicture(row));
}

// Both a blank choice and a path that is too long return nullopt, but only the second shows a
// message.
std::optional<QString> choosePicture(Database& db, const QString& chosen)
{
    if (chosen.trimmed().isEmpty())
        return std::nullopt;
    const QString stored = settingspaths::storedFile(settingspaths::workingFolder(db), chosen);
    // The limit applies to the converted path, since that is the text to be stored.
    if (stored.size() > settingspaths::kMaxStoredPath) {
        db.prompter->message(translate(db, u"Unable to load image."_s) + QLatin1Char('\n')
                                 + translate(db, u"The path is too long."_s) + QLatin1Char('\n')
                                 + translate(db, u"Move the file to another folder."_s),
                             translate(db, u"Error"_s), Prompter::Icon::Stop);
        return std::nullopt;
    }
    return stored;
}

bool confirm(Database& db, const Names& names)
{
    // The first six rows are checked before anything is written, so a refusal leaves the table
    // unchanged. "A" fails and "Go" passes; rows 6 and 7 may be blank.
    for (int k = 0; k < 6; ++k)
        if (names.singular[size_t(k)].trimmed().size() < 2 || names.plural[size_t(k)].trimmed().size() < 2) {
            db.prompter->message(translate(db, u"Minimum lengte eerste 6 velden is 2 karakters!"_s),
                                 translate(db, u"Fout"_s), Prompter::Icon::Stop);
            return false;
        }
    dbf::Table& t = srtdet(db);
    const int fOms = t.fieldIndex(u"srtoms"_s), fMv = t.fieldIndex(u"srtomsmv"_s), fPic = t.fieldIndex(u"srtpic"_s);
    // Stops at the last existing record and adds none.
    for (int k = 0; k < kKinds && k + 1 <= t.recCount(); ++k) {
        QList<QPair<int, QVariant>> values{{fOms, normalise(names.singular[size_t(k)])},
                                           {fMv, normalise(names.plural[size_t(k)])}};
        // Only rows 6 and 7, records 7 and 8, take a picture from names; srtpic of the other
        // records is left alone.
        if (k == 6)
            values.append({fPic, names.pictureG.trimmed()});
        if (k == 7)
            values.append({fPic, names.pictureH.trimmed()});
        t.setValues(k + 1, values);
    }
    return true;
}

}  // namespace eventkinds
