#!/usr/bin/env bash
# Reads the real window through AT-SPI: a session bus of its own (the
# accessibility bus and registry start on demand from it), a virtual X server
# and a client on the accessibility bus. Skips (77) where no bus can be started.
set -u
here=$(dirname "$0")
if ! command -v dbus-run-session >/dev/null || ! dbus-run-session -- true 2>/dev/null; then
  echo "SKIP: no D-Bus session bus can be started here"
  exit 77
fi
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
  echo "SKIP: the AT-SPI bus launcher is missing (bash scripts/setup.sh installs at-spi2-core)"
  exit 77
fi
# A program directory of our own with one banner in the list, so the banner
# panel's name must change from the default banner's caption to this one.
work=$2
data=$(dirname "$1")
rm -rf "$work" && mkdir -p "$work/bin" "$work/runtime" && chmod 700 "$work/runtime"
cp "$1" "$data/berechnung1.dat" "$data/berechnung13.dat" "$data/banner_sparen.jpg" "$work/bin/" || exit 1
printf '1;banner_sparen.jpg;https://www.example.org/sparen/;5000;0;Ein Banner zum Vorlesen;0;\n' >"$work/bin/banner1.txt"
# The accessibility bus keeps its socket in the runtime directory: a private
# one keeps runs beside each other (other worktrees, other tests) apart.
export XDG_RUNTIME_DIR=$work/runtime
exec dbus-run-session -- bash "$here/withxvfb.sh" /usr/bin/python3 "$here/atspi_check.py" "$work/bin/$(basename "$1")" "$work"
