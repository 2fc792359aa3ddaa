#!/usr/bin/env bash
# The Windows installer and portable zip, after scripts/windows.sh has built
# build-win-qt/ (nostrel.exe, nostrel-calc.exe, nostrel-calc-qt.exe):
#   build-win-qt/paket/NostrelEC3-<version>-setup.exe   (makensis, per user)
#   build-win-qt/paket/NostrelEC3-<version>-windows.zip (runnable unpacked)
# Both hold the programs, the icon (app/desktop/nostrel.svg as .ico) and the
# licence texts of everything linked or carried (folder licence/).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=build-win-qt/bin
IZLAZ=build-win-qt/paket
VERZIJA="$(sed -n 's/^project(NostrelEC3 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
for p in nostrel.exe nostrel-calc.exe nostrel-calc-qt.exe; do
  [ -f "$BIN/$p" ] || { echo "paket-windows: nema $BIN/$p (prvo scripts/windows.sh)" >&2; exit 1; }
done

rm -rf "$IZLAZ"
MAPA="$IZLAZ/Nostrel EC3"
mkdir -p "$MAPA/licence"
cp "$BIN/nostrel.exe" "$BIN/nostrel-calc.exe" "$BIN/nostrel-calc-qt.exe" "$MAPA/"
convert -background none app/desktop/nostrel.svg -define icon:auto-resize=256,48,32,16 \
  "$MAPA/nostrel.ico"

L="$MAPA/licence"
cp paket/PROCITAJ-LICENCE.txt "$L/PROCITAJ.txt"
cp /usr/share/common-licenses/LGPL-3 "$L/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$L/GPL-3.txt"
kopiraj() { cp "/usr/share/doc/$1/copyright" "$L/$2.txt"; }
kopiraj libqt6core6 Qt
kopiraj libfreetype6 FreeType
kopiraj libharfbuzz0b HarfBuzz
kopiraj libpng16-16 libpng
kopiraj libjpeg62-turbo libjpeg
kopiraj libpcre2-16-0 PCRE2
kopiraj zlib1g zlib
kopiraj libzip4 libzip
kopiraj fonts-liberation Liberation
# Windows' own line ends in the texts.
for f in "$L"/*.txt; do sed -i 's/\r*$/\r/' "$f"; done

SETUP="$IZLAZ/NostrelEC3-$VERZIJA-setup.exe"
makensis -V2 -DVERZIJA="$VERZIJA" -DIZVOR="$(realpath "$MAPA")" \
  -DIZLAZ="$(realpath -m "$SETUP")" paket/nostrel.nsi
ZIP="$IZLAZ/NostrelEC3-$VERZIJA-windows.zip"
(cd "$IZLAZ" && python3 -m zipfile -c "NostrelEC3-$VERZIJA-windows.zip" "Nostrel EC3")
ls -l --block-size=K "$SETUP" "$ZIP" | awk '{print $9, $5}'
