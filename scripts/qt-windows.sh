#!/usr/bin/env bash
# Builds the libraries the Windows window and report programs link, for 64-bit
# Windows (mingw-w64, posix threads), statically, from Debian's own source
# packages at the host's versions:
#   Qt 6 (qt6-base: Core, Gui, Widgets), zlib, libzip.
# Everything goes into one prefix in a cache folder outside the work tree,
#   ${NOSTREL_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-~/.cache}/nostrel-qt-windows}/<key>
# whose key holds the versions, the compiler and every configure option below,
# so a machine builds it once and a changed option builds anew. The prefix is
# printed as the last line on standard output; the project is configured with
#   -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Qt6/qt.toolchain.cmake
# The first build takes about 40 processor-minutes (JEZGRE cores, default all).
# Any failure stops the script with a non-zero status: nothing is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
JEZGRE="${JEZGRE:-$(nproc)}"
MINGW=x86_64-w64-mingw32
log() { echo "qt-windows: $*" >&2; }

# The host's versions: the Windows libraries are the same code as the Linux ones.
verzija() { dpkg-query -W -f='${source:Version}' "$1"; }
QT_VERZIJA="$(verzija qt6-base-dev)"
ZLIB_VERZIJA="$(verzija zlib1g-dev)"
LIBZIP_VERZIJA="$(verzija libzip-dev)"
GCC_VERZIJA="$($MINGW-g++-posix -dumpfullversion) $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"

# The cross toolchain for the libraries (the project itself then uses Qt's
# qt.toolchain.cmake, which loads this one).
read -r -d '' TOOLCHAIN <<EOF || true
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $MINGW-gcc-posix)
set(CMAKE_CXX_COMPILER $MINGW-g++-posix)
set(CMAKE_RC_COMPILER $MINGW-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$MINGW \${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# Qt: static Core, Gui and Widgets against the host's Qt tools (moc, rcc, uic).
# Debian's source has no wintab.h, hence no tablet events; OpenGL stays on
# (dynamic), since the Windows platform plugin does not compile without it.
QT_OPCIJE=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_tabletevent=OFF
  -DINPUT_opengl=dynamic
)
# zlib's sources compiled one by one (Debian's source has no Windows makefile).
ZLIB_OPCIJE=(-O2 -D_LARGEFILE64_SOURCE=1)
ZLIB_IZVORI=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite
             infback inffast inflate inftrees trees uncompr zutil)
LIBZIP_OPCIJE=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF
  -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
)

KLJUC_TEKST="qt=$QT_VERZIJA zlib=$ZLIB_VERZIJA libzip=$LIBZIP_VERZIJA gcc=$GCC_VERZIJA
$TOOLCHAIN
qt: ${QT_OPCIJE[*]}
zlib: ${ZLIB_OPCIJE[*]} ${ZLIB_IZVORI[*]}
libzip: ${LIBZIP_OPCIJE[*]}"
KLJUC="qt-${QT_VERZIJA//[^0-9A-Za-z.]/_}-$(printf '%s' "$KLJUC_TEKST" | sha256sum | cut -c1-16)"
SPREMISTE="${NOSTREL_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/nostrel-qt-windows}"
PREFIKS="$SPREMISTE/$KLJUC"

if [ -f "$PREFIKS/gotovo" ]; then
  log "već izgrađen: $PREFIKS"
  echo "$PREFIKS"
  exit 0
fi

# Debian's source packages through a private apt configuration in the cache
# folder: a deb-src list for the archive the host installs from (the release,
# its updates and its security suite, where an installed version may come
# from) and its own package lists, so nothing under /etc changes.
APT_MAPA="$SPREMISTE/apt"
ARHIVA="$(grep -h -m1 -E '^URIs:.*debian/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null |
          head -1 | awk '{print $2}')"
SIGURNOST="$(grep -h -m1 -E '^URIs:.*debian-security/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null |
             head -1 | awk '{print $2}')"
IZDANJE="$(. /etc/os-release && echo "$VERSION_CODENAME")"
ARHIVA="${ARHIVA:-http://deb.debian.org/debian}"
SIGURNOST="${SIGURNOST:-http://deb.debian.org/debian-security}"
mkdir -p "$APT_MAPA/lists/partial" "$APT_MAPA/cache/archives/partial" "$APT_MAPA/sources.list.d"
printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main
' \
  "$ARHIVA" "$IZDANJE" "$ARHIVA" "$IZDANJE-updates" "$SIGURNOST" "$IZDANJE-security" \
  >"$APT_MAPA/sources.list"
APT_PRIVATNO=(-o Dir::Etc::SourceList="$APT_MAPA/sources.list"
              -o Dir::Etc::SourceParts="$APT_MAPA/sources.list.d"
              -o Dir::State::Lists="$APT_MAPA/lists" -o Dir::Cache="$APT_MAPA/cache"
              -o APT::Sandbox::User="$(id -un)")
log "izvorni paketi: $ARHIVA $IZDANJE, -updates, $SIGURNOST $IZDANJE-security (popisi u $APT_MAPA)"
apt-get "${APT_PRIVATNO[@]}" update -qq >&2

# Installed straight into the prefix (Qt's CMake files name it by path); the
# mark "gotovo" is written last, so an interrupted build is never taken as
# finished and the next run starts it over. Sources and objects in a private
# folder beside the cache, removed at the end.
mkdir -p "$SPREMISTE"
rm -rf "$PREFIKS"
mkdir -p "$PREFIKS"
RAD="$(mktemp -d "$SPREMISTE/.gradnja-XXXXXX")"
trap 'rm -rf "$RAD"' EXIT
ODREDISTE="$PREFIKS"
printf '%s\n' "$TOOLCHAIN" >"$PREFIKS/toolchain.cmake"
printf '%s\n' "$KLJUC_TEKST" >"$PREFIKS/kljuc.txt"
POCETAK=$SECONDS

izvor() {  # source package, version -> unpacked folder
  (cd "$RAD" && apt-get "${APT_PRIVATNO[@]}" source -qq --only-source "$1=$2" >&2)
  find "$RAD" -maxdepth 1 -mindepth 1 -type d -name "$3*" | head -1
}

log "Qt $QT_VERZIJA (Core, Gui, Widgets)"
QT_IZVOR="$(izvor qt6-base "$QT_VERZIJA" qt6-base-)"
cmake -S "$QT_IZVOR" -B "$RAD/qt-gradnja" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIKS/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$ODREDISTE" "${QT_OPCIJE[@]}" >&2
cmake --build "$RAD/qt-gradnja" -j"$JEZGRE" >&2
cmake --install "$RAD/qt-gradnja" >&2

log "zlib $ZLIB_VERZIJA"
ZLIB_IZVOR="$(izvor zlib "$ZLIB_VERZIJA" zlib-)"
mkdir -p "$RAD/zlib-gradnja" "$ODREDISTE/lib"
for c in "${ZLIB_IZVORI[@]}"; do
  $MINGW-gcc-posix "${ZLIB_OPCIJE[@]}" -c "$ZLIB_IZVOR/$c.c" -o "$RAD/zlib-gradnja/$c.o"
done
$MINGW-ar rcs "$ODREDISTE/lib/libz.a" "$RAD"/zlib-gradnja/*.o
install -D -m644 -t "$ODREDISTE/include" "$ZLIB_IZVOR/zlib.h" "$ZLIB_IZVOR/zconf.h"

log "libzip $LIBZIP_VERZIJA"
LIBZIP_IZVOR="$(izvor libzip "$LIBZIP_VERZIJA" libzip-)"
cmake -S "$LIBZIP_IZVOR" -B "$RAD/libzip-gradnja" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIKS/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$ODREDISTE" -DZLIB_ROOT="$ODREDISTE" "${LIBZIP_OPCIJE[@]}" >&2
cmake --build "$RAD/libzip-gradnja" -j"$JEZGRE" >&2
cmake --install "$RAD/libzip-gradnja" >&2

echo "izgrađeno za $((SECONDS - POCETAK)) s na $JEZGRE jezgri" >"$PREFIKS/gotovo"
log "gotovo za $((SECONDS - POCETAK)) s: $PREFIKS"
echo "$PREFIKS"
