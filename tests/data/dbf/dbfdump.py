# Reads a table with Debian's dbfread and prints it as JSON: fields, live and deleted records,
# and the code page it decoded the texts in. That is the code page dbfread's own table of
# language drivers names for the header's byte 29 where it is one of those the engine reads
# (Windows-1252 and 1251, DOS 437 and 850), Windows-1252 for any other byte; bytes a code page
# leaves undefined map to the code points of the same number.
import codecs
import datetime
import decimal
import json
import sys

import dbfread
from dbfread.codepages import guess_encoding

codecs.register_error('keepbyte', lambda e: (chr(e.object[e.start]), e.start + 1))


ENCODING = ['cp1252']


def enc(v):
    if v is None:
        return None
    if isinstance(v, bool):
        return {'l': v}
    if isinstance(v, datetime.datetime):
        return {'t': v.isoformat()}
    if isinstance(v, datetime.date):
        return {'d': v.isoformat()}
    if isinstance(v, (bytes, bytearray)):
        return {'b': bytes(v).decode(ENCODING[0], 'keepbyte')}
    if isinstance(v, decimal.Decimal):
        return float(v)
    return v


def main():
    # dbfread takes a B (double) field for a memo field; the engine's own tests check missing memo files.
    with open(sys.argv[1], 'rb') as f:
        head = f.read(30)
    try:
        encoding = guess_encoding(head[29]) if len(head) > 29 else 'cp1252'
    except LookupError:
        encoding = 'cp1252'
    if encoding not in ('cp1252', 'cp1251', 'cp437', 'cp850'):
        encoding = 'cp1252'
    t = dbfread.DBF(sys.argv[1], encoding=encoding, char_decode_errors='keepbyte', load=True,
                    ignore_missing_memofile=True, recfactory=None)
    ENCODING[0] = encoding
    out = {
        'version': t.header.dbversion,
        'encoding': encoding,
        'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
        'records': [[enc(v) for _, v in r] for r in t.records],
        'deleted': [[enc(v) for _, v in r] for r in t.deleted],
    }
    json.dump(out, sys.stdout, ensure_ascii=True)


main()
