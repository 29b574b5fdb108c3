/*
 * Replaces one match date by another in the match rows of chosen leagues, with a particularity
 * code if wanted. The caller fills a Request, for which haalcomps supplies the free selection and
 * readDates the two dates; apply then gets the ids from chosenLeagues and edits the matching rows
 * of the details table. Rows are matched by league id, so no other league has to be made current.
 */
#include "matchdates.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/freeselection.h"
#include "data/database.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace matchdates {

QStringList haalcomps(Database& db)
{
    return readFreeSelection(freeSelectionPath(db));
}

bool readDates(Database& db, const QString& oldText, const QString& newText, Request& r)
{
    // Returns false so that each test can leave in one statement; without a prompter the refusal
    // is silent.
    auto refuse = [&db](const char* text) {
        if (db.prompter)
            db.prompter->message(translate(db, text), translate(db, "Error"), Prompter::Icon::Exclamation);
        return false;
    };
    if (oldText.trimmed().isEmpty() || newText.trimmed().isEmpty())
        return refuse("You have to fill in both dates!");
    // Both dates are stored before they are tested, so after a refusal `r` may hold an invalid
    // one; apply checks them again.
    r.oldDate = datetext::parse(db, oldText.trimmed());
    r.newDate = datetext::parse(db, newText.trimmed());
    // An invalid old date would move every match without a date, an invalid new one clear them.
    if (!r.oldDate.isValid() || !r.newDate.isValid())
        return refuse("Fill in a valid date in both boxes!");
    return true;
}

QList<int> chosenLeagues(Database& db, const Request& r)
{
    QList<int> ids;
    const dbf::Table& list = db.competities();
    const int current = list.recNo();
    for (int rec : list.records()) {
        const dbf::Row row = list.row(rec);
        const int id = row.integer(u"nId"_s);
        bool take = false;
        switch (r.choice) {
        case Choice::CurrentLeague:
            take = rec == current;
            break;
        case Choice::AllLeagues:
            take = true;
            break;
        case Choice::Selection:
            // Every name contains the empty text, so without this test a blank selection would
            // choose all leagues.
            take = !r.selection.trimmed().isEmpty()
                   && row.str(u"cNaam"_s).contains(r.selection.trimmed(), Qt::CaseInsensitive);
            break;
        case Choice::FreeSelection:
            take = inFreeSelection(r.atmparray, id);
            break;
        }
        if (take)
            ids << id;
    }
    return ids;
}

int apply(Database& db, const Request& r)
{
    if (!r.oldDate.isValid() || !r.newDate.isValid())
        return 0;
    dbf::Table& list = db.competities();
    const int current = list.recNo();
    const QList<int> chosen = chosenLeagues(db, r);
    const QSet<int> ids(chosen.begin(), chosen.end());
    int changed = 0;
    if (!ids.isEmpty()) {
        dbf::Table& details = db.details();
        const int fLeague = details.fieldIndex(u"competitie"_s);
        const int fDate = details.fieldIndex(u"datum"_s);
        const int fCode = details.fieldIndex(u"bijzonder"_s);
        const QString code = r.particularity.trimmed();
        for (int rec : details.records()) {
            const dbf::Row row = details.row(rec);
            if (row.date(fDate) != r.oldDate || !ids.contains(int(row.num(fLeague))))
                continue;
            QList<QPair<int, QVariant>> values;
            // With equal dates only the code can be written. An empty code is written too, and
            // clears the field. A row with nothing to write isn't counted.
            if (r.newDate != r.oldDate)
                values.append({fDate, r.newDate});
            if (r.changeParticularities)
                values.append({fCode, code});
            if (!values.isEmpty()) {
                details.setValues(rec, values);
                ++changed;
            }
        }
    }
    // A position outside the list, as when the list is empty, is not restored.
    if (current >= 1 && current <= list.recCount())
        list.go(current);
    return changed;
}

}  // namespace matchdates
