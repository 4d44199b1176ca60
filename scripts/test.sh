#!/usr/bin/env bash
# Builds Worldial and runs every test: the format check, the core's unit tests natively (with
# sanitizers), a short run of each fuzz target, then the same unit tests, the Win32 tests and the
# end-to-end tests under Wine, split across as many Wine desktops (each a prefix, an Xvfb display and
# a wineserver) as there are cores. The Windows sources are also compiled by clang, a second
# compiler, so that what one compiler alone accepts shows here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
status=0
finished=false
# The last line says how it went: "all passed" only when every phase ran to its end and passed, never
# when a build or a signal (a time limit's SIGTERM, Ctrl+C, a closed terminal) stopped the run.
trap 'code=$?; if ! $finished || [ "$code" -ne 0 ] || [ "$status" -ne 0 ]; then echo "Worldial tests: FAILED"; exit 1; fi
      echo "Worldial tests: all passed"' EXIT
# Every process below PID, each parent before its children.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}
# CTest goes on to its next test on SIGINT, and SIGTERM ends it without its tests: a stopped run
# ends at once, with everything it started, CTest first so that it starts nothing more. A stopped
# CTest runs no clean-up of its own: the Wine desktops it had up end here.
stopped() {
  echo "== Stopped by SIG$1 (at ${SECONDS} s)"
  local started
  started=$(descendants $$)
  # shellcheck disable=SC2086
  [ -z "$started" ] || kill $started 2>/dev/null || true
  scripts/wine-desktops.sh clear build/windows/wine-desktops || true
  exit 1
}
for signal in TERM INT HUP; do
  trap "stopped $signal" "$signal"
done
phase() { echo "== $* (at ${SECONDS} s)"; }
# Runs CTest; a skipped test fails the run too, since a full run skips none.
run_tests() {
  local log
  log=$(mktemp)
  # In the background, so that a signal's trap runs at once rather than when CTest ends.
  (ctest "$@" 2>&1 | tee "$log") &
  wait $! || status=1
  if grep -q '\*\*\*Skipped' "$log"; then
    echo "Some tests were skipped (listed above): a full run skips none"
    status=1
  fi
  rm -f "$log"
}

phase "Format of the C++ files (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror || status=1
phase "Source folders include only the folders below them"; scripts/check-include-order.sh || status=1

phase "Native build (ASan, UBSan)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"

phase "Fuzz targets' build (clang, ASan, UBSan)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

phase "Windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

phase "Windows build by a second compiler (clang), compiled and linked, not run"
cmake --preset windows-clang >/dev/null
cmake --build --preset windows-clang -j "$jobs"

phase "Native unit tests"
run_tests --preset native -j "$jobs"

phase "Fuzz targets of the core, a short bounded run each"
run_tests --preset fuzz -j "$jobs"

phase "Tests under Wine, on ${WORLDIAL_WINE_DESKTOPS:-$jobs} desktops side by side"
run_tests --preset windows -j "$jobs"
phase "Done"
finished=true
