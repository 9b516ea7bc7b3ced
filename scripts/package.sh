#!/usr/bin/env bash
# Builds the Debian package quorbel_<version>_amd64.deb at the top of the clone:
# a Release tree in build/package, compiled with Debian's hardening flags and
# without the tests, packed by CPack's DEB generator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
tree=build/package
if [[ ! -f $tree/build.ninja ]]; then
  flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUORBEL_INSTALL_PROGRAM_DIR=lib/quorbel \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
fi
cmake --build "$tree" -j 2
rm -rf "$tree/deb"
cpack --config "$tree/CPackConfig.cmake" -B "$tree/deb" >"$tree/cpack.log" || { cat "$tree/cpack.log" >&2; exit 1; }
rm -f quorbel_*_amd64.deb
cp "$tree"/deb/quorbel_*_amd64.deb .
ls quorbel_*_amd64.deb
