#!/usr/bin/env bash
# The object code of the Windows Qt programs with their link commands, so that
# a user can relink them with a modified Qt (what the LGPL-3 asks of a program
# that links Qt statically):
#   bash scripts/paket-windows/objekti.sh BUILD_DIR QT_PREFIX KIT_DIR
# KIT_DIR gets gradnja/ (the programs' own objects and static libraries in the
# build tree's layout, the link commands with the Qt prefix as @QT@),
# povezi.sh and PROCITAJ.txt. Run by scripts/paket-windows.sh.
set -euo pipefail
GRADNJA="$(realpath "$1")"
QT="$(realpath "$2")"
KOMPLET="$(realpath -m "$3")"
CILJEVI=(app/CMakeFiles/nostrel.dir calc/CMakeFiles/nostrel-calc-qt.dir)
rm -rf "$KOMPLET"
mkdir -p "$KOMPLET/gradnja/bin" "$KOMPLET/gradnja/lib"

for c in "${CILJEVI[@]}"; do
  mapa="${c%%/CMakeFiles/*}"
  mkdir -p "$KOMPLET/gradnja/$c"
  for f in "$GRADNJA/$c/link.txt" "$GRADNJA/$c/linkLibs.rsp" "$GRADNJA/$c"/objects1*; do
    sed "s|$QT|@QT@|g" "$f" >"$KOMPLET/gradnja/$c/$(basename "$f").in"
  done
  # Every file the link names inside the build tree (the rest is Qt's or the
  # compiler's), copied to the same place relative to the target's folder.
  for d in $(cat "$GRADNJA/$c"/objects1* "$GRADNJA/$c/linkLibs.rsp" | tr ' ' '\n' |
             sed 's/^"//; s/"$//' | grep -v -e '^-' -e '^$'); do
    case "$d" in /*) continue ;; esac
    izvor="$(realpath -m "$GRADNJA/$mapa/$d")"
    case "$izvor" in "$GRADNJA"/*) ;; *) continue ;; esac
    [ -f "$izvor" ] || { echo "objekti: nema $izvor" >&2; exit 1; }
    odrediste="$KOMPLET/gradnja/${izvor#"$GRADNJA"/}"
    mkdir -p "$(dirname "$odrediste")"
    cp "$izvor" "$odrediste"
  done
done

cat >"$KOMPLET/povezi.sh" <<'EOF'
#!/bin/sh
# Relinks nostrel.exe and nostrel-calc-qt.exe with a Qt built for Windows
# (mingw-w64, static, the options in ../licence/PROCITAJ.txt) in QT_PREFIX:
#   sh povezi.sh QT_PREFIX        -> gradnja/bin/nostrel.exe, nostrel-calc-qt.exe
set -eu
QT=$(cd "$1" && pwd)
cd "$(dirname "$0")/gradnja"
EOF
for c in "${CILJEVI[@]}"; do
  mapa="${c%%/CMakeFiles/*}"
  cat >>"$KOMPLET/povezi.sh" <<EOF
for f in $c/*.in; do sed "s|@QT@|\$QT|g" "\$f" >"\${f%.in}"; done
(cd $mapa && sed "s|^/usr/bin/cmake -E rm -f|rm -f|" "CMakeFiles/${c##*/}/link.txt" | sh -e)
EOF
done
echo 'echo "gotovo: $(pwd)/bin"' >>"$KOMPLET/povezi.sh"
