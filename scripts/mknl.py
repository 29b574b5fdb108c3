#!/usr/bin/env python3
"""Builds the seed translation file nl.txt from the fragments in translations/nl/.

A fragment line is "English key<TAB>Dutch text". nl.txt holds one line per key: the key in
columns 1-100 and the Dutch text in columns 101-200, Windows-1252, lines ending CR LF.
The first fragment (in name order) that gives a key wins.
"""
import sys

out, fragments = sys.argv[1], sorted(sys.argv[2:])
seen = set()
lines = []
for path in fragments:
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            raw = raw.rstrip("\r\n")
            if not raw.strip() or raw.startswith("#"):
                continue
            if "\t" not in raw:
                sys.exit(f"{path}:{n}: expected 'English<TAB>Dutch'")
            key, text = raw.split("\t", 1)
            if len(key) > 100 or len(text) > 100:
                sys.exit(f"{path}:{n}: a text is longer than 100 characters")
            if key in seen:
                continue
            seen.add(key)
            lines.append(key.ljust(100) + text.ljust(100))
with open(out, "wb") as f:
    for line in lines:
        f.write(line.encode("cp1252") + b"\r\n")
