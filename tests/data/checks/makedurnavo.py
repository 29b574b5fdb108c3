#!/usr/bin/env python3
"""Writes the test data folder of the older edition, Durnavo, into durnavo/datadir.

The tables are dBASE III files (version 0x03, or 0x83 with a .DBT memo file of 512-byte
blocks), written by this script alone, with upper-case file names and the shorter layouts of
that edition. Run it again after changing it; the output is kept in the repository.

    makedurnavo.py OUTPUT_FOLDER
"""
import datetime
import os
import struct
import sys


def table(path, fields, rows, deleted=()):
    """fields: (name, type, width, decimals); rows: lists of values (str, number, date, None)."""
    memo_blocks = []
    has_memo = any(f[1] == "M" for f in fields)

    def memo(text):
        if not text:
            return b" " * 10
        block = 1 + sum(len(b) // 512 for b in memo_blocks)
        data = text.encode("cp1252") + b"\x1a\x1a"
        data += b"\0" * (-len(data) % 512)
        memo_blocks.append(data)
        return str(block).rjust(10).encode("ascii")

    def cell(field, value):
        name, kind, width, dec = field
        if kind == "C":
            return (value or "").encode("cp1252")[:width].ljust(width)
        if kind == "N":
            if value is None:
                return b" " * width
            text = ("%.*f" % (dec, value)) if dec else str(int(value))
            return text.rjust(width).encode("ascii")
        if kind == "D":
            return value.strftime("%Y%m%d").encode("ascii") if value else b" " * 8
        if kind == "M":
            return memo(value)
        raise ValueError(kind)

    reclen = 1 + sum(f[2] for f in fields)
    records = b""
    for i, row in enumerate(rows):
        records += b"*" if i in deleted else b" "
        for f, v in zip(fields, row):
            records += cell(f, v)
    headlen = 32 + 32 * len(fields) + 1
    today = datetime.date(2008, 5, 17)
    head = struct.pack("<BBBBIHH", 0x83 if has_memo else 0x03, today.year - 1900, today.month, today.day,
                       len(rows), headlen, reclen)
    head += b"\0" * 17 + b"\x03" + b"\0" * 2
    for name, kind, width, dec in fields:
        head += name.upper().encode("ascii").ljust(11, b"\0") + kind.encode("ascii") + b"\0" * 4
        head += bytes([width, dec]) + b"\0" * 14
    head += b"\x0d"
    with open(path, "wb") as f:
        f.write(head + records + b"\x1a")
    if has_memo:
        next_free = 1 + sum(len(b) // 512 for b in memo_blocks)
        with open(path[:-4] + ".DBT", "wb") as f:
            f.write(struct.pack("<I", next_free) + b"\0" * 508)
            for b in memo_blocks:
                f.write(b)


def C(n, w):
    return (n, "C", w, 0)


def N(n, w, d=0):
    return (n, "N", w, d)


def D(n):
    return (n, "D", 8, 0)


def M(n):
    return (n, "M", 10, 0)


def teams(n, names, results, narrow=False):
    """A team table of the older structure: first-part results only, no half-time fields."""
    fields = [C("Team", 30), C("Sortteam", 3)]
    for k in range(1, 2 * n + 1):
        fields.append(N("T%d" % k, 2) if narrow and k == 2 * n else C("T%d" % k, 2 if narrow else 3))
    fields += [C("logo", 100), N("mindering", 3)]
    rows = []
    for i, name in enumerate(names):
        row = [name, name[:3]]
        for k in range(1, 2 * n + 1):
            v = results.get((i + 1, k), "")
            row.append((int(v) if v else None) if narrow and k == 2 * n else v)
        row += ["", 0]
        rows.append(row)
    return fields, rows


def main(out):
    os.makedirs(out, exist_ok=True)
    d = datetime.date
    lists = [C("cNaam", 60), N("nId", 8)]
    table(os.path.join(out, "COMPETITIES.DBF"), lists,
          [["Eredivisie 1999", 3], ["Keuken Kampioen", 5], ["Lost league", 9], ["Gone", 11]], deleted={3})
    table(os.path.join(out, "ARCHIEF.DBF"), lists, [["Old cup", 4], ["Stray", 6]])

    # League 3: three teams, the narrow results of the oldest layout (T6 even a number field).
    f, r = teams(3, ["Ajax", "PSV", "Feyenoord"], {(1, 3): "2", (1, 4): "1", (2, 1): "0", (2, 2): "0", (3, 6): "4"},
                 narrow=True)
    table(os.path.join(out, "3.DBF"), f, r)
    for ident, names in ((4, ["Cup A", "Cup B"]), (5, ["X", "Y"]), (6, ["S", "T"])):
        f, r = teams(2, names, {(1, 3): "1", (1, 4): "1"})
        table(os.path.join(out, "%d.DBF" % ident), f, r)

    table(os.path.join(out, "DETAILS.DBF"),
          [N("competitie", 8), N("team1", 2), N("team2", 2), D("datum"), M("tekst"), C("scheids", 30)],
          [[3, 1, 2, d(1999, 8, 14), "Great game", "Kuipers"], [3, 2, 1, d(1999, 9, 1), "", ""],
           [5, 1, 2, d(2005, 1, 1), "Not taken", "X"], [4, 1, 2, d(2001, 5, 5), "", "Blom"]])
    table(os.path.join(out, "DETAILSREG.DBF"),
          [N("competitie", 8), N("team1", 2), N("team2", 2), N("minuut", 3), C("soort", 20), C("speler", 30),
           N("thuisuit", 1)],
          [[3, 1, 2, 12, "A", "JAN SMIT", 1], [3, 1, 2, 80, "A", "Nieuw", 2], [5, 1, 2, 5, "A", "X", 1]])
    table(os.path.join(out, "DETAILSSPE.DBF"),
          [N("competitie", 8), N("team1", 2), N("team2", 2), N("thuisuit", 1), C("speler", 30)],
          [[3, 1, 2, 1, "JAN SMIT"]])
    table(os.path.join(out, "MEDIA.DBF"),
          [N("competitie", 8), N("team1", 2), N("team2", 2), C("bestand", 100), C("omschrijv", 100)],
          [[3, 1, 2, "c:\\durnavo\\foto.jpg", "Photo"]])
    table(os.path.join(out, "EXTRA.DBF"),
          [N("competitie", 8), C("team1", 30), C("team2", 30), C("uitslag1", 3), C("uitslag2", 3), M("vrijveld"),
           D("datum")],
          [[3, "Ajax", "Celtic", "  2", "  0", "A friendly", d(1999, 7, 20)]])
    table(os.path.join(out, "INITFILE.DBF"),
          [N("puntwin", 1), N("kleurkop", 10), N("idnr", 8), M("stylesheet"), N("competitie", 8), N("halfdubbel", 1),
           C("ftpuser", 50), C("ftppass", 20), C("ftpserver", 50), N("mylang", 1)],
          [[2, 12345, 7, "old style sheet", 0, 2, "olduser", "geheim", "ftp.old.nl", 1],
           [2, 0, 0, "League information of 3", 3, 4, "", "", "", 0],
           [3, 0, 0, "", 5, 2, "", "", "", 0]])
    table(os.path.join(out, "SPELERS.DBF"),
          [C("club", 30), C("naam", 30), C("foto", 100), D("geboorte"), N("actief", 1)],
          [["Ajax", "JAN SMIT", "smit.jpg", d(1970, 2, 3), 1], ["PSV", "Nieuw", "", None, 0]])
    table(os.path.join(out, "ARBITERS.DBF"), [C("naam", 30), C("foto", 100)],
          [["kuipers", "kuipers.jpg"], ["Blom", ""]])
    table(os.path.join(out, "CLUBS.DBF"), [C("naam", 30), C("website", 100)], [["AJAX", "http://old.ajax.nl"]])
    table(os.path.join(out, "LANDEN.DBF"), [C("land", 20)], [["Nederland"], ["Belgie"]])
    table(os.path.join(out, "BIJZONDER.DBF"), [C("heden", 3), C("omschrijv", 30)], [["ABD", "Abandoned (old)"]])
    table(os.path.join(out, "ALIASSEN.DBF"), [C("naam1", 30), C("naam2", 30), C("naam3", 30)],
          [["Ajax", "AFC Ajax", "Ajax Amsterdam"]])
    with open(os.path.join(out, "controle.ini"), "wb") as f:
        f.write(b"0\r\n" * 13 + b"3\r\n")
    with open(os.path.join(out, "Export.INI"), "wb") as f:
        f.write(b"[export]\r\nfolder=c:\\web\r\n")
    with open(os.path.join(out, "notes.txt"), "wb") as f:
        f.write(b"not a settings file\r\n")


main(sys.argv[1])
