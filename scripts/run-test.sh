#!/usr/bin/env bash
# Runs chosen tests of one Windows test program on a Wine desktop of their own, as CTest would run
# them but without its groups and shards, then ends that desktop, whatever the tests' end.
#   run-test.sh [--clock WHEN] PROGRAM FILTER [GOOGLETEST OPTIONS...]
# PROGRAM is a test program of the Windows build (worldial_e2e_tests, worldial_win32_tests, ...) and
# FILTER a GoogleTest filter. --clock runs the program with the clock moved to WHEN, as the
# moved-clock groups do (scripts/moved-clock.sh; the zone is TZ, UTC unless given). Needs a Windows
# build (cmake --build --preset windows).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build/windows
launcher=()
if [ "${1:-}" = --clock ]; then
  launcher=("$here/moved-clock.sh" "$2")
  export TZ=${TZ:-UTC}
  shift 2
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--clock WHEN] PROGRAM FILTER [GOOGLETEST OPTIONS...]" >&2
  exit 2
fi
program=$(find "$build/tests" -name "$1.exe" -print -quit 2>/dev/null)
filter=$2
shift 2
[ -n "$program" ] || { echo "$1 is not built: cmake --build --preset windows" >&2; exit 2; }

desktops=$(mktemp -d "$build/one-test.XXXXXX")
trap '"$here/wine-desktops.sh" clear "$desktops"; rm -rf "$desktops"' EXIT
trap 'exit 1' TERM INT HUP
"$here/wine-desktops.sh" init "$build/wineprefix" "$desktops"
"$here/wine-desktops.sh" up "$build/wineprefix" "$desktops" 0
WORLDIAL_WINE_DESKTOP=0 "${launcher[@]}" "$here/wine-desktops.sh" run "$desktops" "$program" \
  "--gtest_filter=$filter" "$@"
