#!/usr/bin/env bash
# Installs what is missing, builds Quorbel and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default >/dev/null
exec build/default/bin/Quorbel "$@"
