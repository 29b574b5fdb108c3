/*
 * Selects players by date of birth and turns their next birthdays into an HTML page. filter wraps
 * passes for use on the register, while curjaar ignores that selection when it gathers rows and
 * only installs it afterwards. Its rows go through body, which makes the table, and uitvoer, which
 * adds the page frame from clublist.h and writes the file. Dates are compared as QDate values and
 * become text only in body.
 */
#include "birthdays.h"

#include "base/datetext.h"
#include "base/services.h"
#include "base/translate.h"
#include "clubs/clublist.h"
#include "common/htmlentities.h"
#include "common/pagewriter.h"
#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace birthdays {

// The weekday of 1 January shifts the day count so that a new week starts on each Sunday. In 2024,
// which began on a Monday, 6 January gives (5 + 1) / 7 + 1 = 1 and Sunday 7 January gives (6 + 1)
// / 7 + 1 = 2. An invalid date gives 0, which is no week.
int weekNumber(const QDate& d)
{
    if (!d.isValid())
        return 0;
    const int firstDay = QDate(d.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0 .. Saturday 6
    return (d.dayOfYear() - 1 + firstDay) / 7 + 1;
}

bool passes(const Selection& s, const QDate& geboorte)
{
    if (!geboorte.isValid())
        return false;
    switch (s.kind) {
    case Selection::Week:
        // The week is counted in the year of birth, so the same day and month can fall in
        // different weeks for players born in different years.
        return weekNumber(geboorte) == s.week;
    case Selection::Month:
        return geboorte.month() == s.month;
    case Selection::All:
        break;
    }
    return true;
}

std::function<bool(const dbf::Row&)> filter(const Selection& s)
{
    // The selection is captured by value, so the filter stays usable after the caller's Selection
    // is gone.
    return [s](const dbf::Row& r) { return passes(s, r.date(u"geboorte"_s)); };
}

// The date of birth must be valid. A birthday that falls today is returned as it is. For one born
// on 29 February and today 1 March 2023, 28 February 2023 has passed, so the result is 29 February
// 2024.
QDate nextBirthday(const QDate& geboorte, const QDate& today)
{
    auto inYear = [&](int year) {
        if (geboorte.month() == 2 && geboorte.day() == 29 && !QDate::isLeapYear(year))
            return QDate(year, 2, 28);
        return QDate(year, geboorte.month(), geboorte.day());
    };
    const QDate d = inYear(today.year());
    return d < today ? inYear(today.year() + 1) : d;
}

QList<Row> curjaar(Database& db, const QString& from, const QString& to, bool byName,
                   const std::function<bool(const dbf::Row&)>& selection)
{
    dbf::Table& t = db.table(u"spelers"_s);
    // The filter has to go before the records are walked, or players outside the dialog's
    // selection would be missing.
    t.clearFilter();
    const QDate today = db.today();
    const QDate lower = datetext::parse(db, from);
    const QDate upper = datetext::parse(db, to);
    QList<Row> rows;
    if (upper.isValid()) {
        const int fNaam = t.fieldIndex(u"naam"_s);
        const int fClub = t.fieldIndex(u"club"_s);
        const int fGeb = t.fieldIndex(u"geboorte"_s);
        for (int rec : t.records()) {
            const dbf::Row r = t.row(rec);
            const QDate born = r.date(fGeb);
            if (!born.isValid())
                continue;
            // Each player is listed at most once, even when the range spans several years, and a
            // To before today lists nobody because next is never earlier than today.
            const QDate next = nextBirthday(born, today);
            if ((lower.isValid() && next < lower) || next > upper)
                continue;
            // The age is the one reached on the listed birthday: born 10 May 1990 with today 1
            // June 2024 gives 10 May 2025 and 35.
            rows.append({r.str(fNaam), r.str(fClub), born, next, next.year() - born.year()});
        }
    }
    // This also runs when To is no date, so the register's filter is replaced even if the list
    // stays empty.
    if (selection)
        t.setFilter(selection);
    if (byName)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return QString::compare(a.jnaam, b.jnaam, Qt::CaseSensitive) < 0;
        });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.jdatum < b.jdatum; });
    return rows;
}

QStringList body(Database& db, const QList<Row>& rows, const Columns& show)
{
    // Translations and names are entity-encoded, so that characters such as & or < show as text
    // and do not break the table.
    const HtmlEntities h;
    auto tr = [&](const char* key) { return h.Encode(translate(db, QLatin1StringView(key))); };
    const int datumvorm = datetext::programFormat(db);
    QStringList out;
    out << u"<br><span class='kop'>"_s + tr("Birthdays") + u"</span><br>"_s;
    out << u"<table class=\"tabel\">"_s;
    out << u"<tr class=\"tabelkop\"><td>"_s + tr("Player") + u"</td>"_s;
    if (show.team)
        out << u"<td>"_s + tr("Team") + u"</td>"_s;
    if (show.dateOfBirth)
        out << u"<td>"_s + tr("Date of birth") + u"</td>"_s;
    out << u"<td>"_s + tr("Birthday") + u"</td>"_s;
    if (show.age)
        out << u"<td>"_s + tr("Age") + u"</td>"_s;
    out << u"</tr>"_s;
    // The cells follow the same three flags in the same order as the heading; a change to one must
    // be made in the other or the columns shift.
    for (const Row& r : rows) {
        out << u"<tr><td class=\"vl\">"_s + h.Encode(r.jnaam.trimmed()) + u"</td>"_s;
        if (show.team)
            out << u"<td class=\"vl\">"_s + h.Encode(r.jteam.trimmed()) + u"</td>"_s;
        if (show.dateOfBirth) {
            const QString born = show.age ? datetext::longText(r.jgeboorte, datumvorm)
                                          : datetext::shortText(r.jgeboorte, datumvorm);
            out << u"<td class=\"vk\">"_s + born + u"</td>"_s;
        }
        out << u"<td class=\"vk\">"_s + datetext::longText(r.jdatum, datumvorm) + u"</td>"_s;
        if (show.age)
            out << u"<td class=\"vk\">"_s + QString::number(r.leeftijd) + u"</td>"_s;
        out << u"</tr>"_s;
    }
    out << u"</table><br>"_s;
    return out;
}

QString uitvoer(Database& db, const QList<Row>& rows, const Columns& show, int printhtml)
{
    const QString path = pagewriter::choosePath(db, translate(db, u"Birthdays"_s));
    if (path.isEmpty())
        return {};
    // The list of written files is set only after a successful write, so a cancelled dialog or a
    // failed write leaves db.aBestanden as it was.
    if (!pagewriter::write(db, path, pageframe::framed(db, body(db, rows, show))))
        return {};
    db.aBestanden = QStringList{path};
    if (printhtml == 3 && db.shell)
        db.shell->open(QFileInfo(path).absoluteFilePath());
    return path;
}

}  // namespace birthdays
