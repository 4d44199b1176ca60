#!/usr/bin/env bash
# The first program of a freshly prepared prefix runs inside Wine's virtual desktop, as every later
# one does: its X window is a child of the desktop's window, not a top-level window of the display.
# Usage: first_run_desktop.sh PREFIX (the prefix is made afresh and removed afterwards; it runs on a
# display of its own).
set -euo pipefail
prefix=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all
rm -rf "$prefix"
read -r DISPLAY xvfb_pid < <("$scripts/xvfb.sh")
export DISPLAY
trap 'wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; rm -rf "$prefix"; kill "$xvfb_pid"' EXIT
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
