#!/usr/bin/env bash
# Installs what is missing, builds the default preset and runs the whole test suite.
# scripts/test.sh sanitize runs the same suite under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/setup.sh
bash scripts/build.sh "$preset"
ctest --preset "$preset"
