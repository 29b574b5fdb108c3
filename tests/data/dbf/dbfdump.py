# Reads a table with Debian's dbfread and prints it as JSON: fields, live and deleted records.
# Text is decoded in the code page the header names (byte 29: 0x01 DOS 437, 0x02 DOS 850,
# 0xC9 Windows-1251; Windows-1252 otherwise); bytes a code page leaves undefined map to the
# code points of the same number.
import codecs
import datetime
import decimal
import json
import sys

import dbfread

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
    encoding = {0x01: 'cp437', 0x02: 'cp850', 0xC9: 'cp1251'}.get(head[29] if len(head) > 29 else 0, 'cp1252')
    t = dbfread.DBF(sys.argv[1], encoding=encoding, char_decode_errors='keepbyte', load=True,
                    ignore_missing_memofile=True, recfactory=None)
    ENCODING[0] = encoding
    out = {
        'version': t.header.dbversion,
        'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
        'records': [[enc(v) for _, v in r] for r in t.records],
        'deleted': [[enc(v) for _, v in r] for r in t.deleted],
    }
    json.dump(out, sys.stdout, ensure_ascii=True)


main()
