// The Windows-1252 decoder works on blocks of bytes: every byte value at every place of texts
// of every length up to a few blocks decodes to its own character, and nothing outside the
// text is read (the texts lie in buffers of exactly their size, under AddressSanitizer).
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Codec, EveryByteAtEveryPlaceDecodesToItsCharacter)
{
    for (int size = 1; size <= 40; ++size) {
        for (int at = 0; at < size; ++at) {
            for (int b = 0; b < 256; ++b) {
                std::vector<char> text(size_t(size), char(0x80 + (size + at) % 32));  // mended bytes around
                text[size_t(at)] = char(b);
                const QString s = cp1252::decode(text.data(), size);
                ASSERT_EQ(s.size(), size);
                for (int i = 0; i < size; ++i)
                    ASSERT_EQ(s[i].unicode(), cp1252::toUnicode(uchar(text[size_t(i)])))
                        << "size " << size << ", byte " << b << " at " << at << ", char " << i;
                ASSERT_EQ(cp1252::encode(s), QByteArray(text.data(), size));
            }
        }
    }
}

TEST(Codec, KnownCharactersAndEmptyTexts)
{
    EXPECT_EQ(cp1252::decode(QByteArray("caf\xE9 \x80 \x93ja\x94 \x9F")), QString::fromUtf8("café € “ja” Ÿ"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("€ – ſ")), QByteArray("\x80 \x96 ?"));
    EXPECT_TRUE(cp1252::decode(nullptr, 0).isEmpty());
    EXPECT_TRUE(cp1252::decode("x", 0).isEmpty());
}

}  // namespace
