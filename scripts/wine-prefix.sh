#!/usr/bin/env bash
# Sets up (up) or ends (down) the Wine prefix that one test run uses.
# up: a persistent wineserver, an initialised prefix, Wine's fonts, a virtual desktop (no 2 s waits
# on hide/minimize without a window manager) and no crash dialog. down: ends that wineserver.
set -euo pipefail
action=$1
export WINEPREFIX=$2
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

case "$action" in
  up)
    mkdir -p "$WINEPREFIX"
    wineserver -k >/dev/null 2>&1 </dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    if [ ! -f "$WINEPREFIX/.worldial-ready" ]; then
      wineboot -i </dev/null >/dev/null 2>&1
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
REG
      wine regedit /S "$(winepath -w "$regfile")" </dev/null >/dev/null 2>&1
      rm -f "$regfile"
      touch "$WINEPREFIX/.worldial-ready"
    fi
    ;;
  down)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 up|down PREFIX" >&2
    exit 2
    ;;
esac
