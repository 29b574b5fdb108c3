#!/usr/bin/env python3
"""Builds the seed translation file nl.txt from the fragments in translations/nl/.

A fragment line is "English key<TAB>Dutch text". nl.txt holds one line per key: the key in
columns 1-100 and the Dutch text in columns 101-200, Windows-1252, lines ending CR LF.
A key may stand in several fragments, always with the same Dutch text: one English text has
one translation, so a fragment that gives it another is an error.
"""
import sys

out, fragments = sys.argv[1], sorted(sys.argv[2:])
seen = {}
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
                if seen[key][0] != text:
                    sys.exit(f"{path}:{n}: '{key}' is translated as '{text}' here and as "
                             f"'{seen[key][0]}' in {seen[key][1]}")
                continue
            seen[key] = (text, path)
            lines.append(key.ljust(100) + text.ljust(100))
with open(out, "wb") as f:
    for line in lines:
        f.write(line.encode("cp1252") + b"\r\n")
