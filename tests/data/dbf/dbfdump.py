# Reads a table with Debian's dbfread and prints it as JSON: fields, live and deleted records.
# Text is decoded as Windows-1252; the five bytes the code page leaves undefined map to the
# code points of the same number.
import codecs
import datetime
import decimal
import json
import sys

import dbfread

codecs.register_error('keepbyte', lambda e: (chr(e.object[e.start]), e.start + 1))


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
        return {'b': bytes(v).decode('cp1252', 'keepbyte')}
    if isinstance(v, decimal.Decimal):
        return float(v)
    return v


def main():
    # dbfread takes a B (double) field for a memo field; the engine's own tests check missing memo files.
    t = dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='keepbyte', load=True,
                    ignore_missing_memofile=True, recfactory=None)
    out = {
        'version': t.header.dbversion,
        'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
        'records': [[enc(v) for _, v in r] for r in t.records],
        'deleted': [[enc(v) for _, v in r] for r in t.deleted],
    }
    json.dump(out, sys.stdout, ensure_ascii=True)


main()
