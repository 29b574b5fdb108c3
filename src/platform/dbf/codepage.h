#pragma once
// The code pages a table's header can name (byte 29, the language driver). Our own tables are
// Windows-1252; tables written by other programs are read, and written, in their own code page.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace dbf::codepage {

struct CodePage {
    int number;                  // 1252, 1251, 437, 850
    const char16_t* chars;       // the character of each byte 0-255
    const unsigned char* lower;  // the byte of each byte's lower-case character (itself when none)
    bool isWindows1252() const { return number == 1252; }
    // The byte of a character, or -1 when the code page has none.
    int fromUnicode(char16_t c) const;
    QString decode(const char* data, qsizetype size) const;
    // The characters of `size` bytes written to out (room for `size` characters), as decode()
    // gives them.
    void decodeInto(const char* data, qsizetype size, char16_t* out) const;
    // decode() into s, in the buffer s holds when no other string shares it and it is large
    // enough (no allocation then); a new one otherwise. For size > 0.
    void decodeReusing(const char* data, qsizetype size, QString& s) const;
};

// The code page a header byte names: Windows-1252 when the byte is 0 or one we do not know.
const CodePage& forHeaderByte(quint8 b);
const CodePage& windows1252();

}  // namespace dbf::codepage
