// One order of names for the tables' lower-cased tags and for every comparison of names in the
// program: lower-cased, by Windows-1252 code.
#include "platform/cp1252.h"
#include "platform/dbf/dbf.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dbf;

namespace {

TEST(NameOrder, TagsAndCompareLowerAgreeByWindows1252Code)
{
    // Unicode order of the lower-cased names would be ajax, zaandam, ZWOLLE, åtvidaberg, šibenik, ...
    const QStringList names = {"Šibenik", "ZWOLLE", "Åtvidaberg", "ajax", "zaandam", "Œuvre", "Ajax B", "ÿpsilon"};
    const QStringList expected = {"ajax", "Ajax B", "zaandam", "ZWOLLE", "Šibenik", "Œuvre", "Åtvidaberg", "ÿpsilon"};

    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return cp1252::compareLower(a, b) < 0; });
    EXPECT_EQ(sorted, expected);

    auto t = Table::createTemporary({FieldDef::C("naam", 20)});
    for (const QString& n : names)
        t->append({{"naam", n}});
    t->addTag({"lower", {KeyPart::lower("naam")}});
    t->setOrder("lower");
    QStringList tagOrder;
    t->scan([&](const Row& r) { tagOrder << r.str("naam"); });
    EXPECT_EQ(tagOrder, expected);

    EXPECT_EQ(cp1252::compareLower(u"Ajax", u"ajax   "), 0);  // trailing blanks as a padded key
    EXPECT_LT(cp1252::compareLower(u"ajax", u"ajax!"), 0);
    EXPECT_GT(cp1252::compareLower(u"š", u"z"), 0);
    EXPECT_LT(cp1252::compareLower(u"š", u"å"), 0);
}

}  // namespace
