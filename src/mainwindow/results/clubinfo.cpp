/*
 * Turns club data into display text, link addresses, logo file names and a list of club names.
 * panel() copies one row of the clubs table into strings; webAddress() and mailAddress() later
 * take such strings and return either an address to open or an empty string, so callers need only
 * test for emptiness. The functions keep no data between calls apart from their compiled patterns.
 */
#include "clubinfo.h"

#include "base/datetext.h"
#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace club {

Panel panel(Database& db, int recNo, int datumvorm)
{
    Panel p;
    // Row numbers start at 1, so 0 or less stands for no club and gives a panel of empty lines.
    if (recNo <= 0)
        return p;
    const dbf::Row r = db.table(QStringLiteral("clubs")).row(recNo);
    auto text = [&](const char* f) { return r.str(QLatin1String(f)).trimmed(); };
    auto number = [&](const char* f) {
        // The fraction is cut off before the zero test: 1250.0 becomes "1250", while 0.5 becomes
        // an empty line.
        const qint64 v = qint64(r.num(QLatin1String(f)));
        return v == 0 ? QString() : QString::number(v);
    };
    p.adres = text("adres");
    p.plaats = text("plaats");
    p.land = text("land");
    p.bijnaam = text("bijnaam");
    p.stadion = text("stadion");
    p.capaciteit = number("capaciteit");
    p.clublied = text("clublied");
    p.leden = number("leden");
    p.opgericht = datetext::longText(r.date(QStringLiteral("opgericht")), datumvorm);
    p.voorzitter = text("voorzitter");
    p.website = text("website");
    p.email = text("email");
    p.telefoon = text("telefoon");
    p.telefax = text("telefax");
    return p;
}

QString webAddress(const QString& website)
{
    QString text = website.trimmed();
    if (text.isEmpty())
        return {};
    // A scheme is a word before ":" that has no dot in it ("www.club.nl:8080" has none).
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+\\-]*):"));
    const QRegularExpressionMatch m = schemeRe.match(text);
    if (m.hasMatch()) {
        const QString scheme = m.captured(1).toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return {};
    } else {
        text = QStringLiteral("http://") + text;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

QString mailAddress(const QString& email)
{
    QString text = email.trimmed();
    if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        text = text.mid(7).trimmed();
    static const QRegularExpression mailRe(QStringLiteral("^[^\\s@:/\\\\?#&<>\"']+@[^\\s@:/\\\\?#&<>\"']+$"));
    if (!mailRe.match(text).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(text);
    return url.toString(QUrl::FullyEncoded);
}

QString logoStem(const QString& team)
{
    QString name = team.trimmed();
    // Must come before the replacements, which would turn the "*" into "_" and hide the suffix.
    // "FC A/B (*)" becomes "FC A/B", then "FC A_B" and finally "FC_A_B".
    if (name.endsWith(QLatin1String(" (*)")))
        name.chop(4);
    for (const QChar c : QStringLiteral("/\\:*?<>|\""))
        name.replace(c, QLatin1Char('_'));
    // Blanks left at the ends must go before the next step would turn them into "_".
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

}  // namespace club

namespace club {

QStringList settingsClubList(const dbf::Table& persons, const dbf::Table* sfile)
{
    QStringList list;
    const int f = persons.fieldIndex(QStringLiteral("club"));
    // Every row not marked deleted counts, whatever filter the Persons sub-page has set.
    for (int r = 1; r <= persons.recCount(); ++r) {
        const dbf::Row row = persons.row(r);
        if (row.isDeleted())
            continue;
        const QString name = f >= 0 ? row.str(f) : QString();
        if (!list.contains(name))
            list << name;
    }
    // Sorted before the league's teams are added, so those follow at the end in table order. The
    // comparison goes by character code, which puts "Z" before "a".
    std::sort(list.begin(), list.end());
    if (persons.recCount() == 0)
        list << QString();
    if (sfile) {
        const int t = sfile->fieldIndex(QStringLiteral("Team"));
        // A table without a Team field adds nothing, because the loop then never starts.
        for (int r = 1; t >= 0 && r <= sfile->recCount(); ++r) {
            const QString team = sfile->row(r).str(t);
            if (!list.contains(team))
                list << team;
        }
    }
    return list;
}

}  // namespace club
