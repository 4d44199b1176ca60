#!/usr/bin/env bash
# Builds Worldial and runs every test: the core's unit tests natively (with sanitizers), a short run
# of each fuzz target, then the same unit tests, the Win32 tests and the end-to-end tests under Wine,
# split across as many Wine desktops (each a prefix, an Xvfb display and a wineserver) as there are cores.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
status=0

echo "== Native build and unit tests (ASan, UBSan)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs" || status=1

echo "== Fuzz targets of the core, a short bounded run each (clang, ASan, UBSan)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs" || status=1

echo "== Windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

echo "== Tests under Wine, on ${WORLDIAL_WINE_DESKTOPS:-$(nproc)} desktops side by side"
ctest --preset windows -j "$jobs" || status=1

if [ "$status" -eq 0 ]; then
  echo "Worldial tests: all passed"
else
  echo "Worldial tests: FAILED"
fi
exit "$status"
