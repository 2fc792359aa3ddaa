#!/usr/bin/env bash
# Packs the built Windows programs for users (after scripts/windows.sh):
#   NostrelEC3-<version>-setup.exe    per-user installer (NSIS, makensis)
#   NostrelEC3-<version>-windows.zip  the same programs, runnable unpacked
#   NostrelEC3-<version>-windows-objekti.zip  their object code and link
#                                     commands, for relinking with another Qt
# both with the folder "licence" (the program's terms, UVJETI.txt, shown on
# the installer's licence page, and the texts of everything linked or shipped,
# from the Debian packages the Windows libraries are built from) and the
# program's icon (the .ico the build drew from app/desktop/nostrel.svg for the
# programs' resources, cmake/Ikona.cmake).
#   bash scripts/paket-windows.sh [programs folder] [output folder]
# defaults build-win-qt/bin and build-win-qt/paket. The version is the one the
# programs were built with (their CMake cache).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="$(realpath "${1:-build-win-qt/bin}")"
IZLAZ="$(realpath -m "${2:-build-win-qt/paket}")"
PROGRAMI=(nostrel.exe nostrel-calc.exe nostrel-calc-qt.exe)
for p in "${PROGRAMI[@]}"; do
  [ -f "$BIN/$p" ] || { echo "paket-windows: nema $BIN/$p (prvo bash scripts/windows.sh)" >&2; exit 1; }
done
CACHE="$BIN/../CMakeCache.txt"
VERZIJA="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$CACHE")"
QT_PREFIKS="$(sed -n 's/^Qt6_DIR:PATH=//p' "$CACHE")"
QT_PREFIKS="${QT_PREFIKS%/lib/cmake/Qt6}"
[ -n "$VERZIJA" ] || { echo "paket-windows: nema verzije u $CACHE" >&2; exit 1; }
IFS=. read -r V1 V2 V3 V4 <<<"$VERZIJA"
VERZIJA4="${V1:-0}.${V2:-0}.${V3:-0}.${V4:-0}"
IME="NostrelEC3-$VERZIJA"

PRIPREMA="$IZLAZ/$IME"
rm -rf "$PRIPREMA"
mkdir -p "$PRIPREMA/licence"
cp "${PROGRAMI[@]/#/$BIN/}" "$PRIPREMA/"

# The icon the programs carry; the installer's side picture (welcome and
# finish pages, 164 x 314 as the wizard asks) is the same drawing on the
# icon's own blue.
IKONA="$BIN/../resursi/ikona"
[ -f "$IKONA/nostrel.ico" ] || { echo "paket-windows: nema $IKONA/nostrel.ico" >&2; exit 1; }
cp "$IKONA/nostrel.ico" "$PRIPREMA/"
SLIKA="$IZLAZ/strana.bmp"
convert -size 164x314 'xc:#2f4f6f' \( "$IKONA/nostrel-256.png" -resize 128x128 \) \
  -geometry +18+60 -composite -type TrueColor BMP3:"$SLIKA"

# Licences: the Debian copyright file of each source the programs contain, and
# every common licence text those files refer to (on Windows there is no
# /usr/share/common-licenses to look them up in). Text files with CRLF.
kopiraj() {  # source file, name in licence/
  sed 's/\r*$/\r/' "$1" >"$PRIPREMA/licence/$2"
}
declare -A KOMPONENTE=(
  [Qt.txt]=libqt6core6 [FreeType.txt]=libfreetype6 [HarfBuzz.txt]=libharfbuzz0b
  [libpng.txt]=libpng16-16 [libjpeg.txt]=libjpeg62-turbo [PCRE2.txt]=libpcre2-16-0
  [zlib.txt]=zlib1g [libzip.txt]=libzip4 [Liberation-pisma.txt]=fonts-liberation
  [MinGW-w64.txt]=mingw-w64-x86-64-dev [GCC-runtime.txt]=gcc-mingw-w64-base
)
for ime in "${!KOMPONENTE[@]}"; do
  kopiraj "/usr/share/doc/${KOMPONENTE[$ime]}/copyright" "$ime"
done
for l in $(grep -oh 'common-licenses/[A-Za-z0-9.-]*[A-Za-z0-9]' "$PRIPREMA"/licence/*.txt |
           sed 's,.*/,,' | sort -u); do
  [ -f "/usr/share/common-licenses/$l" ] && kopiraj "/usr/share/common-licenses/$l" "$l.txt"
done
[ -f "$PRIPREMA/licence/LGPL-3.txt" ] && [ -f "$PRIPREMA/licence/GPL-3.txt" ] ||
  { echo "paket-windows: nedostaje tekst LGPL-3 ili GPL-3" >&2; exit 1; }
# The program's own terms, UTF-8 with a byte order mark (so the installer's
# page reads the Croatian letters).
{ printf '\357\273\277'; sed "s|@VERZIJA@|$VERZIJA|g" scripts/paket-windows/UVJETI.txt; } |
  sed 's/\r*$/\r/' >"$PRIPREMA/licence/UVJETI.txt"
QT_OPCIJE="$(sed -n 's/^qt: //p' "$QT_PREFIKS/kljuc.txt" 2>/dev/null || true)"
sed -e "s|@VERZIJA@|$VERZIJA|g" \
    -e "s|@QT@|$(dpkg-query -W -f='${source:Version}' qt6-base-dev)|g" \
    -e "s|@ZLIB@|$(dpkg-query -W -f='${source:Version}' zlib1g-dev)|g" \
    -e "s|@LIBZIP@|$(dpkg-query -W -f='${source:Version}' libzip-dev)|g" \
    -e "s|@QT_OPCIJE@|${QT_OPCIJE:-vidi scripts/qt-windows.sh}|g" \
    scripts/paket-windows/PROCITAJ.txt | sed 's/\r*$/\r/' >"$PRIPREMA/licence/PROCITAJ.txt"

# The zip: one folder, runnable where it is unpacked.
ZIP="$IZLAZ/$IME-windows.zip"
rm -f "$ZIP"
(cd "$IZLAZ" && zip -q -r -X "$ZIP" "$IME")

# The installer: every staged file listed once, for installing and for the
# uninstaller, which removes exactly these.
LISTA="$IZLAZ/datoteke.nsh"
{
  echo '!ifdef POSTAVI'
  (cd "$PRIPREMA" && find . -type d | sort) | while read -r d; do
    d="${d#./}"; [ "$d" = . ] && d=""
    echo "  SetOutPath \"\$INSTDIR${d:+\\${d//\//\\}}\""
    (cd "$PRIPREMA/${d:-.}" && find . -maxdepth 1 -type f | sort) | while read -r f; do
      echo "  File \"$PRIPREMA/${d:+$d/}${f#./}\""
    done
  done
  echo '!endif'
  echo '!ifdef UKLONI'
  (cd "$PRIPREMA" && find . -type f | sort) | while read -r f; do
    f="${f#./}"; echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
  done
  (cd "$PRIPREMA" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    d="${d#./}"; echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
  done
  echo '!endif'
} >"$LISTA"
# The programs' own object code with their link commands (scripts/paket-windows/
# objekti.sh), published beside the installer for relinking with another Qt.
OBJEKTI="$IZLAZ/$IME-windows-objekti.zip"
rm -rf "$IZLAZ/objekti" "$OBJEKTI"
bash scripts/paket-windows/objekti.sh "$BIN/.." "$QT_PREFIKS" "$IZLAZ/objekti/$IME-objekti"
cp "$PRIPREMA/licence/PROCITAJ.txt" "$IZLAZ/objekti/$IME-objekti/"
(cd "$IZLAZ/objekti" && zip -q -r -X "$OBJEKTI" "$IME-objekti")

SETUP="$IZLAZ/$IME-setup.exe"
VELICINA_KB=$(( ($(du -sb "$PRIPREMA" | cut -f1) + 1023) / 1024 ))
# Shown on the folder page with a decimal comma, as NSIS would in MB.
PROSTOR="$(( VELICINA_KB * 10 / 1024 / 10 )),$(( VELICINA_KB * 10 / 1024 % 10 )) MB"
makensis -V2 -NOCD -DVERZIJA="$VERZIJA" -DVERZIJA4="$VERZIJA4" -DIZVOR="$PRIPREMA" \
  -DDATOTEKE="$LISTA" -DIZLAZ="$SETUP" -DVELICINA_KB="$VELICINA_KB" -DPROSTOR="$PROSTOR" \
  -DSLIKA="$SLIKA" scripts/paket-windows/instalacija.nsi
echo "$(basename "$SETUP") $(( $(stat -c %s "$SETUP") / 1024 )) KiB;" \
     "$(basename "$ZIP") $(( $(stat -c %s "$ZIP") / 1024 )) KiB;" \
     "$(basename "$OBJEKTI") $(( $(stat -c %s "$OBJEKTI") / 1024 )) KiB (u $IZLAZ)"
