#!/usr/bin/env bash
# Runs a command on a fresh virtual X server of its own. Xvfb picks a free
# display number itself (-displayfd), so runs beside other X servers never
# collide; the server ends with the command.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "withxvfb.sh: Xvfb is missing (bash scripts/setup.sh installs it)" >&2
  exit 1
fi
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null; }
xvfb_pid=$XVFB_PID
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
if ! read -r -t 60 number <&"${XVFB[0]}"; then
  echo "withxvfb.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
"$@"
