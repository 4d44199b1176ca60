#!/usr/bin/env bash
# The first program of a freshly prepared prefix runs inside Wine's virtual desktop, as every later
# one does: its X window is a child of the desktop's window, not a top-level window of the display.
# Usage: first_run_desktop.sh PREFIX (the prefix is made afresh and removed afterwards).
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all
rm -rf "$prefix"
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
"$here/../../scripts/wine-prefix.sh" init "$prefix"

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
