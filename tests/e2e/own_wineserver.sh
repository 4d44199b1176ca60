#!/usr/bin/env bash
# Runs a Windows test program on a Wine desktop of its own (a copy of the initialised prefix BASE,
# with an Xvfb display), with a wineserver started here. Under faketime the server must keep the
# programs' clock: waits and timers between a program and a server that disagree by months never
# end. Usage: own_wineserver.sh BASE DESKTOPS NAME PROGRAM [ARGUMENTS...]
set -euo pipefail
base=$1 desktops=$2 name=$3
shift 3
desktop_script="$(dirname "$0")/../../scripts/wine-desktops.sh"
trap '"$desktop_script" down "$desktops" "$name"' EXIT
"$desktop_script" up "$base" "$desktops" "$name"
WORLDIAL_WINE_DESKTOP=$name "$desktop_script" run "$desktops" "$@"
