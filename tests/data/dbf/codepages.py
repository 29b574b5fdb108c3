# Writes codepages.txt beside it: every byte of the code pages the table engine reads, as
# Python's own codecs decode it. Run once, with Debian's Python, from the checkout:
#   /usr/bin/python3 tests/data/dbf/codepages.py > tests/data/dbf/codepages.txt
# The tests compare the engine's tables with this file, so it is never derived from them.
import sys

CODE_PAGES = ['cp1252', 'cp1251', 'cp437', 'cp850']

out = sys.stdout
out.write("# Bytes 0x00-0xFF of each code page as Python's codecs decode them: code page, byte, Unicode\n"
          "# code point in hex, or - where the codec leaves the byte undefined. Generated once with\n"
          "# /usr/bin/python3; an independent reference for the engine's own tables.\n")
for name in CODE_PAGES:
    for b in range(256):
        try:
            point = '%04X' % ord(bytes([b]).decode(name))
        except UnicodeDecodeError:
            point = '-'
        out.write('%s %02X %s\n' % (name, b, point))
