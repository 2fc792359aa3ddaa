#!/usr/bin/env bash
# Generates the locales a user's machine has (as root, needs the Debian package
# `locales`, installed by scripts/setup.sh): hr_HR.UTF-8, the users' own, and
# en_US.UTF-8 to compare with; C.UTF-8 is built into the C library. The tests
# run with them generated, as on a Croatian desktop, and also with them
# hidden (LOCPATH pointing at an empty folder). Running it again changes
# nothing.
set -euo pipefail
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
LOKALI=("hr_HR.UTF-8 UTF-8" "en_US.UTF-8 UTF-8")
generiraj=0
for lokal in "${LOKALI[@]}"; do
  if ! grep -qxF "$lokal" /etc/locale.gen 2>/dev/null; then
    if grep -qx "# *${lokal//./\\.}" /etc/locale.gen 2>/dev/null; then
      $SUDO sed -i "s/^# *${lokal//./\\.}\$/$lokal/" /etc/locale.gen
    else
      echo "$lokal" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    generiraj=1
  fi
  # locale -a names them hr_HR.utf8, en_US.utf8
  ime="${lokal%% *}"
  locale -a 2>/dev/null | grep -qix "${ime%%.*}\.utf-\?8" || generiraj=1
done
[ "$generiraj" -eq 0 ] || $SUDO locale-gen >/dev/null
