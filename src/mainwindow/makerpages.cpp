/*
 * Builds the maker's page addresses on top of makerUrl() and picks the target of a banner click,
 * with the product page as the fallback when the program-wide row cannot be reached.
 */
#include "makerpages.h"

#include "common/updatecheck.h"
#include "data/database.h"
#include "data/tablestore.h"

#include <QRegularExpression>

QString makerHomePage()
{
    return makerUrl();
}

QString makerSupportPage()
{
    return makerHomePage() + QStringLiteral("/tabulon/index.php?korvel=support");
}

QString makerProductPage()
{
    return makerHomePage() + QStringLiteral("/tabulon");
}

QString bannerAddress(Database& db)
{
    if (!db.goProgramRow())
        return makerProductPage();
    const dbf::Table& init = db.initfile();
    const QString site = init.str(QStringLiteral("mywebsite")).trimmed();
    const QString mylogo = init.str(QStringLiteral("mylogo")).trimmed();
    if (site.isEmpty() || mylogo.isEmpty())
        return makerProductPage();
    // At least two characters must precede the colon, so "https:" counts as a scheme but a drive
    // letter such as "C:" does not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(site).hasMatch() ? site : QStringLiteral("http://") + site;
}
