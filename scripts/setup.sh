#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorbel need,
# and only those that are missing, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  libjpeg62-turbo-dev
  # The dialogs' font (Liberation Sans, widths of the common Windows sans-serif face).
  fonts-liberation2
  libgtest-dev libbenchmark-dev
  # Peers the tests compare against: djpeg -bmp and ImageMagick's convert.
  libjpeg-turbo-progs imagemagick
  # The fuzz preset's compiler, with libFuzzer.
  clang
  # The Debian package: CPack's DEB generator (dpkg-shlibdeps, file) and its checks.
  dpkg-dev file lintian desktop-file-utils appstream
  # The window asks the X server through libxcb whether it answers before Qt starts;
  # our XDND drop target for the desktop tests is a libxcb client too.
  pkg-config libxcb1-dev
  # Qt's own German texts for the standard menus and buttons.
  qt6-translations-l10n
  # The desktop tests: a virtual X server and a pointer driver.
  xvfb xauth xdotool
  # The screen-reader test: a session bus, the AT-SPI bus and registry, and a
  # client reading the window's accessible tree.
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installiere fehlende Pakete: ${missing[*]}" >&2
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
