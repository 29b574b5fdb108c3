#!/usr/bin/env bash
# Draws the program's pictures and writes them into src/images.
# Needs Qt 6 (Gui) and ImageMagick's convert.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
IMAGES="$HERE/../../images"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
g++ -std=c++20 -fPIC -O1 "$HERE/drawimages.cpp" -o "$WORK/drawimages" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$WORK/drawimages" "$WORK/out"
O="$WORK/out"
cp "$O/icon-256.png" "$IMAGES/tabulon.png"
convert "$O/icon-16.png" "$O/icon-24.png" "$O/icon-32.png" "$O/icon-48.png" "$O/icon-64.png" "$O/icon-256.png" "$IMAGES/tabulon.ico"
convert "$O/qmr.png" -quality 92 "$IMAGES/qmr.jpg"
for n in background15 background16 background17; do
  convert "$O/$n.png" -quality 88 "$IMAGES/$n.jpg"
done
for n in banner smallban1; do
  convert "$O/$n.png" -background white -flatten "$IMAGES/$n.gif"
done
cp "$O/logo10.png" "$O/logo10b.png" "$IMAGES/"
# The toolbar's pictures: BMP with an alpha channel (the button shows through), the language
# picture as PNG.
for n in nieuw16 verwijder16 html16 ftp16 export2 import2 sorteer3 ster zoek16 archief16; do
  convert "$O/$n.png" -define bmp:format=bmp4 "BMP:$IMAGES/$n.bmp"
done
cp "$O/taal.png" "$IMAGES/"
# The event kinds' and the weather's pictures (BMP with an alpha channel) and the empty picture.
for n in doelpunt eigendoelpunt gelekaart rodekaart strafschop strafschopmis \
         zonnig half_bewolkt bewolkt regen zon_regen mist onweer sneeuw; do
  convert "$O/$n.png" -define bmp:format=bmp4 "BMP:$IMAGES/$n.bmp"
done
# The pictures of the buttons and grid headings (BMP with an alpha channel) and the placeholder
# of a team without a logo.
for n in wedstrijden straf cijfer soccer_referee disk2 page_world upload16 ongedaan ok open kalender2 \
         speler wedstrijdform minuut; do
  convert "$O/$n.png" -define bmp:format=bmp4 "BMP:$IMAGES/$n.bmp"
done
convert "$O/empty_logo.png" -background none "GIF:$IMAGES/empty_logo.gif"
convert "$O/leeg.png" -background none "GIF:$IMAGES/leeg.gif"
