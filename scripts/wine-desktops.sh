#!/usr/bin/env bash
# Desktops for Windows test programs that run side by side: each one a copy of a single initialised
# prefix, with an Xvfb display and a persistent wineserver of its own, so that programs on two
# desktops share no window, focus, screen pixel, registry or file.
#   init BASE DIR       initialises the prefix BASE once; ends and removes the desktops in DIR
#   up BASE DIR K       makes desktop K in DIR afresh from BASE and starts its display and server
#   down DIR K          ends the wineserver and the display of desktop K
#   clear DIR           ends and removes every desktop in DIR
#   run DIR PROGRAM...  runs a Windows program on desktop $WORLDIAL_WINE_DESKTOP of DIR
# Wine says nothing of its own (WINEDEBUG=-all) unless WORLDIAL_WINEDEBUG gives another WINEDEBUG,
# such as -all,err+all to see Wine's own errors while a test hangs or a program does not start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=$1
export WINEDEBUG=${WORLDIAL_WINEDEBUG:--all}

# Ends what up started on this desktop: its wineserver (with every Windows process of its prefix)
# and its Xvfb, the very process up started. Wine takes no relative prefix: the path is made whole.
stop_desktop() {
  local desktop
  desktop=$(realpath -m "$1")
  if [ -d "$desktop/prefix" ]; then
    WINEPREFIX="$desktop/prefix" wineserver -k </dev/null >/dev/null 2>&1 || true
    WINEPREFIX="$desktop/prefix" wineserver -w </dev/null >/dev/null 2>&1 || true
  fi
  "$here/xvfb.sh" stop "$desktop/xvfb.pid"
}

clear_desktops() {
  local desktop
  for desktop in "$1"/*/; do
    [ -d "$desktop" ] || continue
    stop_desktop "${desktop%/}"
    rm -rf "$desktop"
  done
}

case "$action" in
  init)
    base=$(realpath -m "$2") dir=$3
    "$here/wine-prefix.sh" init "$base"
    # What an earlier run left, an interrupted one or one with more desktops, ends and goes.
    clear_desktops "$dir"
    ;;
  clear)
    clear_desktops "$2"
    ;;
  up)
    base=$(realpath -m "$2") desktop=$(realpath -m "$3/$4")
    stop_desktop "$desktop"
    rm -rf "$desktop"
    mkdir -p "$desktop/prefix"
    # A copy costs a fraction of a second where initialising costs many. The system's libraries and
    # programs, most of a prefix's 700 MB, are never written once the prefix is initialised: they
    # are shared as hard links; everything else, which Wine or a test may change in place, is copied.
    tar -C "$base" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$desktop/prefix" -xf -
    cp -al "$base/drive_c/windows/system32" "$desktop/prefix/drive_c/windows/"
    read -r display _ < <("$here/xvfb.sh" "$desktop/xvfb.pid")
    echo "$display" >"$desktop/display"
    DISPLAY=$display "$here/wine-prefix.sh" up "$desktop/prefix"
    DISPLAY=$display xdpyinfo >/dev/null
    ;;
  down)
    stop_desktop "$2/$3"
    ;;
  run)
    desktop=$(realpath -m "$2/${WORLDIAL_WINE_DESKTOP:-0}")
    shift 2
    if [ ! -f "$desktop/display" ]; then
      echo "No Wine desktop at $desktop: the test fixture wine_desktop_up_${WORLDIAL_WINE_DESKTOP:-0} makes it" >&2
      exit 1
    fi
    export WINEPREFIX=$desktop/prefix
    DISPLAY=$(cat "$desktop/display")
    export DISPLAY
    # Without its display every window of the test would fail for a reason the test cannot tell.
    if ! xdpyinfo >/dev/null 2>&1; then
      echo "The display $DISPLAY of the Wine desktop $desktop is gone" >&2
      exit 1
    fi
    # A desktop whose explorer ended (under load it has) leaves every window of the test without
    # its parent: bring it back, or fail here saying so.
    if ! "$here/wine-prefix.sh" desktop "$WINEPREFIX"; then
      echo "The Wine desktop $desktop had ended and could not be brought back" >&2
      exit 1
    fi
    # Not exec: a program that Wine could not start ends silently (WINEDEBUG=-all), so its status
    # is said here. The desktop's wineserver ends whatever a killed run leaves behind.
    status=0
    wine "$@" || status=$?
    [ "$status" -eq 0 ] || echo "$0: $1 on $desktop ended with status $status" >&2
    exit "$status"
    ;;
  *)
    echo "usage: $0 init BASE DIR | up BASE DIR K | down DIR K | clear DIR | run DIR PROGRAM [ARGUMENTS]" >&2
    exit 2
    ;;
esac
