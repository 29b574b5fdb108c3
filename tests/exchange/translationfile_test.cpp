// Translation files: a key that holds a control character refuses the whole file.
#include "common/translationfile.h"

#include "exchangetest.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace exchangetest;

namespace {

QByteArray c6Line(const QString& key, const QString& own)
{
    return cp1252::encode(key.leftJustified(100) + own.leftJustified(100)) + "\r\n";
}

}  // namespace

TEST(TranslationFile, AKeyWithAControlCharacterRefusesTheFileAndNamesItsLine)
{
    for (const QChar bad : {QChar(0), QChar(0x1B), QChar(0x7F)}) {
        ExchangeDb t;
        const QString path = t.tmp.filePath("nl.c_6");
        // The bad key comes after a good one: nothing of the file may be stored.
        ASSERT_TRUE(writeFile(path, c6Line("Corner", "Hoekschop") + "short line\r\n"
                                        + c6Line(QString("Go") + bad + "al", "Doelpunt") + c6Line("Referee", "Scheids")));
        const TranslationImport r = importTranslationFile(t.db, path);
        EXPECT_EQ(r.count, -1);
        ASSERT_EQ(t.prompter.messages.size(), 1);
        EXPECT_EQ(t.prompter.messages[0].text, "File invalid\nLine 3: the key holds a control character.");
        EXPECT_EQ(t.prompter.messages[0].title, "Error");
        EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
        // (The message's own texts are keys of their own.)
        EXPECT_FALSE(t.db.table("talen").seek("taalidx", "Corner"));
        EXPECT_FALSE(t.db.table("talen").seek("taalidx", "Referee"));
    }
}

TEST(TranslationFile, ControlCharactersInTheOwnTextAreNotTheKeysRule)
{
    ExchangeDb t;
    const QString path = t.tmp.filePath("nl.c_6");
    ASSERT_TRUE(writeFile(path, c6Line("Corner", QString("Hoek") + QChar(9) + "schop")));
    EXPECT_EQ(importTranslationFile(t.db, path).count, 1);
}
