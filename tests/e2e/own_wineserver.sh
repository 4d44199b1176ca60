#!/usr/bin/env bash
# Runs a Windows test program in a prefix and on an Xvfb display of its own, with a wineserver
# started here. Under faketime the server must keep the programs' clock: waits and timers between a
# program and a server that disagree by months never end. Usage: own_wineserver.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
prefix=$1
shift
scripts="$(dirname "$0")/../../scripts"
read -r display xvfb_pid < <("$scripts/xvfb.sh")
export DISPLAY=$display
trap '"$scripts/wine-prefix.sh" down "$prefix"; kill "$xvfb_pid" 2>/dev/null || true' EXIT
"$scripts/wine-prefix.sh" up "$prefix"
WINEPREFIX=$prefix WINEDEBUG=-all wine "$@"
