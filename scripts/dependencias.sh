#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is missing.
set -euo pipefail
PACOTES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
         libsqlite3-dev libsqlitecpp-dev libgtest-dev libgmock-dev libbenchmark-dev
         xvfb xauth x11-utils xdotool strace sqlite3 poppler-utils locales fonts-liberation2 fonts-dejavu-core)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
FALTAM=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FALTAM+=("$p")
done
if ((${#FALTAM[@]})); then
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${FALTAM[@]}"
fi
# The report tests write the same bytes under these locales.
for l in en_US pt_BR; do
  locale -a | grep -qix "$l\.utf-\?8" || $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
