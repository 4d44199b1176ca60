#!/usr/bin/env bash
# The first program of a freshly prepared prefix runs inside Wine's virtual desktop, as every later
# one does: its X window is a child of the desktop's window, not a top-level window of the display.
# Usage: first_run_desktop.sh PREFIX (the prefix is made afresh and removed afterwards; it runs on a
# display of its own). first_run_desktop.sh PREFIX clean ends and removes what a run killed by a time
# limit, which runs no trap, left behind.
set -euo pipefail
prefix=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all
xvfb_file=$prefix.xvfb-pid

clean() {
  if [ -d "$prefix" ]; then
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
  fi
  "$scripts/xvfb.sh" stop "$xvfb_file"
  rm -rf "$prefix"
}
if [ "${2:-}" = clean ]; then
  clean
  exit 0
fi

clean
read -r DISPLAY _ < <("$scripts/xvfb.sh" "$xvfb_file")
export DISPLAY
trap clean EXIT
"$scripts/wine-prefix.sh" init "$prefix"

wine notepad </dev/null >/dev/null 2>&1 &
caption='"Untitled - Notepad"'
for _ in $(seq 1 600); do
  if xwininfo -root -tree 2>/dev/null | grep -qF "$caption"; then
    if xwininfo -root -children | grep -qF "$caption"; then
      echo "Notepad is a top-level window of the display: the virtual desktop is not in force" >&2
      exit 1
    fi
    echo "Notepad runs inside the virtual desktop"
    exit 0
  fi
  sleep 0.1
done
echo "Notepad did not appear" >&2
exit 1
