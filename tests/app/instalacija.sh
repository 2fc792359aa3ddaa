#!/bin/sh
# `cmake --install` into a scratch prefix: the program, its desktop entry, its
# icon and the file type of design files, each well formed and naming the
# others, so that a .nostrel file opens in the program by a double click.
set -eu
BUILD="$1"
MAPA=$(mktemp -d)
trap 'rm -rf "$MAPA"' EXIT
cmake --install "$BUILD" --prefix "$MAPA" >/dev/null
test -x "$MAPA/bin/nostrel" || { echo "nema bin/nostrel"; exit 1; }
python3 - "$MAPA" <<'PY'
import configparser, sys, xml.etree.ElementTree as ET
p = sys.argv[1]
d = configparser.ConfigParser(interpolation=None)
d.optionxform = str
d.read(p + "/share/applications/nostrel.desktop", encoding="utf-8")
e = d["Desktop Entry"]
assert e["Type"] == "Application", e["Type"]
assert e["Exec"].split()[0] == "nostrel" and "%f" in e["Exec"], e["Exec"]
assert e["Icon"] == "nostrel"
assert "application/x-nostrel" in e["MimeType"].split(";")
ET.parse(p + "/share/icons/hicolor/scalable/apps/nostrel.svg")
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
t = ET.parse(p + "/share/mime/packages/nostrel.xml").getroot()
tip = t.find("m:mime-type", ns)
assert tip.get("type") == "application/x-nostrel"
assert tip.find("m:glob", ns).get("pattern") == "*.nostrel"
PY
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$MAPA/share/applications/nostrel.desktop"
fi
