#!/usr/bin/env python3
"""Writes golden.c_1 (the league of buildGoldenLeague in tests/exchange/exchangetest.cpp) and the
person and club files of tests/exchange/personfile_test.cpp, laid out column by column.

Made independently of the program's writer, from the file layout, so that the golden file checks
the writer rather than echoing it. Run: python3 makegolden.py (writes beside this script).
"""
import os

def t(s, w):          # text, left-aligned, cut/filled to w
    return s[:w].ljust(w)

def n(v, w, d=0):     # number, right-aligned, decimal comma
    s = f"{v:.{d}f}".replace(".", ",") if d else str(int(v))
    return s.rjust(w) if len(s) <= w else "*" * w

def dt(d):            # (y, m, d) or None
    return "00/00/0000" if d is None else f"{d[2]:02d}/{d[1]:02d}/{d[0]:04d}"

def block(k, text):
    lines = text.replace("\r\n", "\r").replace("\n", "\r").split("\r")
    if text.endswith(("\r", "\n")):
        lines = lines[:-1]
    if not text:
        return [f"^{k}${k}"]
    return [f"^{k}" + lines[0]] + ["  " + l for l in lines[1:]] + [f"${k}"]

ID = 7
NAME = "Eredivisie Test League Season 2023/24 (golden)"
N = 3
out = []
first = ("com310" + n(ID, 4) + n(N, 2) + t(NAME, 30)
         + "3" + "1" + "0" + "1" + "1"      # puntwin puntgel puntver uitslagen punten
         + "1" + "9" + "2" + "1"            # kampioen, promotie 12 written as 9, nacomp, degradatie
         + n(2, 2) + n(28, 3) + "2" + "9"   # mijnteam kolom soortcomp lettersize
         + t(NAME[30:], 30)
         + "1" + "3" + "4" + n(90, 3)       # schema textschema halfdubbel speeltijd
         + t("Assist", 20) + t("", 20) + n(4, 2))
out.append(first)

teams = [
    dict(Team="Ajax", Sortteam="AJA", logo="teams\\ajax.png", mindering=-3, schemanr=1, myteam=0,
         aanvang="1430", T={3: "2", 4: "1", 5: "0", 6: "0", 55: "4", 56: "0"}, R={3: "1", 4: "0"}),
    dict(Team="Feyenoord", Sortteam="FEY", logo="", mindering=0, schemanr=2, myteam=1, aanvang="2000",
         T={1: "1", 2: "1", 5: "3", 6: "2"}, R={1: "0", 2: "1"}),
    dict(Team="PSV", Sortteam="PSV", logo="teams/psv.gif", mindering=2, schemanr=3, myteam=0, aanvang="",
         T={3: "0", 4: "5", 51: "1", 52: "2"}, R={}),
]
for tm in teams:
    line = "1" + t(tm["Team"], 30) + t(tm["Sortteam"], 3)
    line += "".join(t(tm["T"].get(k, ""), 3) for k in range(1, 2 * N + 1))
    line += t(tm["logo"], 100) + n(tm["mindering"], 3) + n(tm["schemanr"], 2) + n(tm["myteam"], 1) + t(tm["aanvang"], 4)
    line += "".join(t(tm["T"].get(50 + k, ""), 3) for k in range(1, 2 * N + 1))
    line += "".join(t(tm["R"].get(k, ""), 3) for k in range(1, 2 * N + 1))
    line += "".join(t(tm["R"].get(50 + k, ""), 3) for k in range(1, 2 * N + 1))
    assert len(line) == 144 + 24 * N
    out.append(line)

# (team1, team2, date, scheids, periode, ronde, minder1, minder2, bijzonder, aanvang, wnummer, trainer1, trainer2, toeschouw, tekst)
matches = [
    (1, 2, (2023, 8, 12), "Björn Kuipers", 1, 1, 0, 0, "", "1430", "NL-0001", "John van 't Schip", "Arne Slot", 54000,
     "Ajax started strongly.\r\nFeyenoord came back.\r\nA hard-fought win."),
    (1, 3, None, "", 0, 2, -2, 0, "", "", "", "", "", 0, ""),
    (1, 28, (2024, 5, 1), "", 0, 6, 0, 0, "ABD", "", "", "", "", 0, ""),
    (2, 1, (2023, 12, 3), "", 0, 3, 0, 0, "", "", "", "", "", 0, "First line\r\n$2 stays in the report"),
    (2, 3, (2024, 1, 14), "", 2, 4, 0, 0, "", "", "", "", "", 0, ""),
    (3, 26, (2024, 4, 1), "", 0, 5, 0, 0, "", "", "", "", "", 0, ""),
    (7, 0, (2023, 7, 20), "", 0, 0, 0, 0, "", "", "", "", "", 0, "Friendly report"),
]
for m in matches:
    line = ("2" + n(ID, 4) + n(m[0], 2) + n(m[1], 2) + dt(m[2]) + t(m[3], 30) + n(m[4], 1) + n(m[5], 2)
            + n(m[6], 3) + n(m[7], 3) + t(m[8], 3) + t(m[9], 4) + t(m[10], 8) + t(m[11], 30) + t(m[12], 30) + n(m[13], 6))
    assert len(line) == 139
    out.append(line)
    out += block(2, m[14])

events = [  # match-key order, ties in entry order
    (1, 2, 10, "A", "Brian Brobbey", 1), (1, 2, 55, "B", "Steven Berghuis", 1), (1, 2, 70, "C", "Santiago Giménez", 2),
    (1, 2, 0, "A", "Steven Berghuis", 1), (1, 2, 80, "G", "Steven Berghuis", 1), (1, 2, 85, "F", "Brian Brobbey", 1),
    (2, 1, 33, "A", "Santiago Giménez", 1), (7, 0, 5, "A", "Steven Bergwijn", 1),
]
for e in events:
    line = "3" + n(ID, 4) + n(e[0], 2) + n(e[1], 2) + n(e[2], 3) + t(e[3], 20) + t(e[4], 30) + n(e[5], 1)
    assert len(line) == 63
    out.append(line)

lineups = [
    (1, 2, 1, "Brian Brobbey", 0, 90, 0, 7.5), (1, 2, 2, "Santiago Giménez", 0, 75, 5, 6.0),
    (2, 1, 1, "Calvin Stengs", 46, 90, 0, 0.0),
]
for u in lineups:
    line = "4" + n(ID, 4) + n(u[0], 2) + n(u[1], 2) + n(u[2], 1) + t(u[3], 30) + n(u[4], 3) + n(u[5], 3) + n(u[6], 3) + n(u[7], 4, 1)
    assert len(line) == 53
    out.append(line)

manual = [("Ajax", 2, 1, 1, 0, 4, 3, 1), ("Feyenoord", 2, 0, 1, 1, 1, 2, 5), ("PSV", 10, 8, 1, 1, 25, 30, 10)]
for m in manual:
    line = "5" + t(m[0], 30) + n(m[1], 2) + n(m[2], 2) + n(m[3], 2) + n(m[4], 2) + n(m[5], 3) + n(m[6], 4) + n(m[7], 4)
    assert len(line) == 50
    out.append(line)

extras = [  # by date, an empty date first
    ("Feyenoord", "Heracles", "", "", None, "", "", "", 8, ""),
    ("Ajax", "Celtic FC", "  2", "  1", (2023, 7, 20), "Friendly", "  1", "  0", 7, "Pre-season\r\nin Amsterdam"),
]
for x in extras:
    line = ("6" + t(x[0], 30) + t(x[1], 30) + t(x[2], 3) + t(x[3], 3) + dt(x[4]) + t(x[5], 20) + t(x[6], 3)
            + t(x[7], 3) + n(x[8], 2))
    assert len(line) == 105
    out.append(line)
    out += block(6, x[9])

out.append("7")
out += block(7, "Promoted from the Eerste Divisie.\r\nTwo rounds.")
out.append("9" + n(len(out) + 1, 6))

here = os.path.dirname(os.path.abspath(__file__))

def save(name, lines):
    with open(os.path.join(here, name), "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")

save("golden.c_1", out)

# Players that pass the filter "active", in the order club + name.
players = [
    ("Ajax", "Steven Berghuis", (1991, 12, 19), 3500000, "Midfielder", "Netherlands", 1, (2012, 8, 11), 1),
    ("Feyenoord", "Santiago Giménez", (2001, 4, 18), 12000000, "Forward", "Mexico", 1, None, 1),
]
lines = ["Spelers"]
for p_ in players:
    line = t(p_[0], 30) + t(p_[1], 30) + dt(p_[2]) + n(p_[3], 8) + t(p_[4], 20) + t(p_[5], 20) + n(p_[6], 1) + dt(p_[7]) + n(p_[8], 1)
    assert len(line) == 130
    lines.append(line)
save("players.c_2", lines)

save("referees.c_3", ["Arbiters", "Björn Kuipers", "Danny Makkelie", "Serdar Gözübüyük Referee 30chr"])

clubs = [
    ("Ajax", "Johan Cruijff Boulevard 29", "Godenzonen", 55865, "Wij zijn Ajax", "info@ajax.nl", "rood-wit", "Nederland",
     100000, (1900, 3, 18), "Amsterdam", "Johan Cruijff ArenA", "", "020-3111444", "John van 't Schip", "Michael van Praag",
     "https://www.ajax.nl", 255, 16777215, 15790320),
    ("PSV", "", "", 0, "", "", "", "", 0, None, "Eindhoven", "", "", "", "", "", "", 0, 0, 0),
]
lines = ["Clubinfo"]
for c in clubs:
    line = (t(c[0], 30) + t(c[1], 30) + t(c[2], 20) + n(c[3], 6) + t(c[4], 30) + t(c[5], 100) + t(c[6], 20) + t(c[7], 30)
            + n(c[8], 6) + dt(c[9]) + t(c[10], 30) + t(c[11], 30) + t(c[12], 20) + t(c[13], 20) + t(c[14], 30)
            + t(c[15], 30) + t(c[16], 100) + n(c[17], 10) + n(c[18], 10) + n(c[19], 10))
    assert len(line) == 572
    lines.append(line)
save("clubs.c_4", lines)

save("managers.c_5", ["Managers", t("Feyenoord", 30) + t("Arne Slot", 30), t("PSV", 30) + t("Peter Bosz", 30)])
