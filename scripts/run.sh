#!/usr/bin/env bash
# Builds Worldial and starts it under Wine: on your display, or on a new Xvfb display when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
# The programs that dist/ ships and nothing else: the tests are built by scripts/test.sh.
cmake --build --preset windows -j "$(nproc)" --target Worldial Kicklet

export WINEPREFIX=${WINEPREFIX:-$HOME/.wine-worldial}
export WINEDEBUG=${WINEDEBUG:--all}
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  read -r DISPLAY xvfb_pid < <(scripts/xvfb.sh)
  export DISPLAY
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  echo "No display found: Worldial runs on Xvfb $DISPLAY (screenshot: DISPLAY=$DISPLAY import -window root shot.png)"
fi
scripts/wine-prefix.sh init "$WINEPREFIX"
echo "Starting dist/Worldial.exe (prefix $WINEPREFIX)"
wine dist/Worldial.exe "$@"
