#!/usr/bin/env bash
# Prepares and ends Wine prefixes.
# init: an initialised prefix with Wine's own fonts (Debian's Wine does not load them), a virtual
#   desktop (no 2 s waits on hide/minimize without a window manager, and a taskbar with the tray),
#   no crash dialog, no Linux menu entries for Windows shortcuts, and user folders of its own instead of links to the Linux home folder.
# up: init, then a persistent wineserver with the services and the desktop for a test run.
# desktop: starts the prefix's desktop on $DISPLAY unless it shows there already.
# down: ends that wineserver, and with it every Windows process of the prefix.
set -euo pipefail
action=$1
export WINEPREFIX=$2
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Runs a set-up step quietly; when it fails, says which step and what it printed. The output goes
# to a file, not a pipe: the servers a step starts keep what they inherit open long after it.
step() {
  local log status=0
  log=$(mktemp)
  "$@" </dev/null >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$0: '$*' failed with $status for $WINEPREFIX:" >&2
    cat "$log" >&2
  fi
  rm -f "$log"
  return "$status"
}

# The virtual desktop's window on $DISPLAY, named after the desktop set up below.
desktop_shows() {
  xwininfo -root -children 2>/dev/null | grep -qF '"Default - Wine desktop"'
}

# Started on demand by a test's first window, the desktop's explorer would inherit that test's
# environment (a moved clock included) and output pipe, and end about a second after the prefix's
# last Windows process, just as the next test starts. One explorer of its own keeps the desktop for
# the prefix's whole life: in a session of its own, with a clean environment and no inherited
# streams. The wineserver ends it with everything else.
start_desktop() {
  desktop_shows && return 0
  setsid env -i PATH="$PATH" HOME="$HOME" ${LANG:+LANG="$LANG"} ${TMPDIR:+TMPDIR="$TMPDIR"} \
    WINEPREFIX="$WINEPREFIX" WINEDEBUG="$WINEDEBUG" WINEDLLOVERRIDES="$WINEDLLOVERRIDES" DISPLAY="$DISPLAY" \
    wine explorer.exe /desktop=Default </dev/null >/dev/null 2>&1 &
  # A loaded machine takes seconds to start Wine's programs.
  local waited
  for waited in $(seq 1 1200); do
    desktop_shows && return 0
    sleep 0.1
  done
  echo "$0: the Wine desktop of $WINEPREFIX did not show on $DISPLAY within 120 s" >&2
  return 1
}

case "$action" in
  init|up)
    mkdir -p "$WINEPREFIX"
    # The marker's name changes with the set-up below, so that older prefixes get it too.
    ready="$WINEPREFIX/.worldial-ready-2"
    if [ ! -f "$ready" ]; then
      step wineboot -i
      # Wine links the user's Desktop, Documents and the like to the Linux home folder: make them
      # folders of the prefix, so that nothing a test creates there (a shortcut) leaves the prefix.
      for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$folder" ]; then
          rm "$folder"
          mkdir "$folder"
        fi
      done
      mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
      cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
      regfile=$(mktemp --suffix=.reg)
      cat >"$regfile" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

; No Linux menu entries for the shortcuts that a test creates.
[HKEY_CURRENT_USER\Software\Wine\DllOverrides]
"winemenubuilder.exe"=""
REG
      step wine regedit /S "$(winepath -w "$regfile")"
      rm -f "$regfile"
      touch "$ready"
      # The server that ran the set-up keeps the desktop it started with, without the settings
      # above: end it, so that the first program of this prefix finds the virtual desktop in force
      # as every later one does.
      wineserver -k </dev/null >/dev/null 2>&1 || true
      wineserver -w </dev/null >/dev/null 2>&1 || true
    fi
    # Wine compares the prefix with its own files at every start and updates it when they look
    # newer; under faketime (the daylight-saving tests) the comparison misfires and an update starts
    # in the middle of a test. A test prefix is made again when its set-up changes, never updated.
    # Written only when it differs: a prefix being copied for a desktop must not change meanwhile.
    [ "$(cat "$WINEPREFIX/.update-timestamp" 2>/dev/null)" = disable ] || echo disable >"$WINEPREFIX/.update-timestamp"
    if [ "$action" = up ]; then
      # Start Wine's services and the virtual desktop now, detached: started on demand by a test
      # program they would inherit the test runner's output pipe and keep it open after the test.
      # A server still running from before ends first.
      wineserver -k </dev/null >/dev/null 2>&1 || true
      step wineserver -p
      step wine wineboot
      start_desktop
    fi
    ;;
  desktop)
    if ! desktop_shows; then
      echo "$0: the Wine desktop of $WINEPREFIX on $DISPLAY had ended: starting it again" >&2
      start_desktop
    fi
    ;;
  down)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 init|up|desktop|down PREFIX" >&2
    exit 2
    ;;
esac
