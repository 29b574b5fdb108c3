#include "programcommands.h"

#include "buildinfo.h"
#include "base/errorhandler.h"
#include "base/services.h"
#include "data/database.h"

#include <QCoreApplication>

void pShutdown()
{
    QCoreApplication::exit(0);
}

QString secretText(const Database& db)
{
    const int nId = db.currentLeagueId();
    int counts[8] = {};
    if (nId != 0 && db.isOpen(QStringLiteral("dreg"))) {
        // Every event of the league, whatever filter a screen has set on `dreg`; reading rows
        // by number moves no pointer.
        const dbf::Table& dreg = db.dreg();
        const int n = dreg.recCount();
        for (int rec = 1; rec <= n; ++rec) {
            const dbf::Row row = dreg.row(rec);
            if (row.isDeleted() || row.integer(QStringLiteral("competitie")) != nId)
                continue;
            const QString soort = row.str(QStringLiteral("soort"));
            if (soort.size() == 1 && soort[0] >= QLatin1Char('A') && soort[0] <= QLatin1Char('H'))
                ++counts[soort[0].unicode() - 'A'];
        }
    }
    QString text = QStringLiteral("League number: ") + QString::number(nId) + QLatin1Char('\n');
    for (int k = 0; k < 8; ++k)
        text += QString(QLatin1Char(char('A' + k))) + QLatin1Char(':') + QString::number(counts[k]) + QLatin1Char('\n');
    return text;
}

void secret(Database& db)
{
    const QString text = secretText(db);
    if (db.prompter)
        db.prompter->message(text, QStringLiteral("League info"), Prompter::Icon::Information);
}

QString testUpdateAddress()
{
    return QStringLiteral(TABULON_MAKER_URL) + QStringLiteral("/tabulon/download.php?program=tabulon&update=test");
}

void updatetest(Database& db)
{
    if (db.shell)
        db.shell->open(testUpdateAddress());
}
