#!/usr/bin/env bash
# Takes the help page's pictures from the real program, so that they show what it shows now:
# builds Worldial, starts it under Wine in a prefix of its own on an Xvfb display of its own with a
# few example panes, and writes main-window.png, options.png, about.png and planner.png into
# src/resources/help/, from where the build copies them beside the help page in dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target Worldial worldial_help_screenshot_poser

export WINEPREFIX="$PWD/build/help-screenshots/wineprefix"
export WINEDEBUG=-all
# The example panes count from London.
export TZ=Europe/London
read -r DISPLAY xvfb_pid < <(scripts/xvfb.sh)
export DISPLAY
cleanup() {
  scripts/wine-prefix.sh down "$WINEPREFIX"
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
scripts/wine-prefix.sh up "$WINEPREFIX"

pictures=src/resources/help
declare -A file_of=([main]=main-window.png [options]=options.png [about]=about.png [planner]=planner.png)
coproc poser { wine build/windows/tests/e2e/worldial_help_screenshot_poser.exe; }
poser_pid=$poser_PID
# The poser names each window with its rectangle on the (virtual) desktop, which fills the screen,
# and waits until the picture is taken.
while read -r name left top right bottom <&"${poser[0]}"; do
  bottom=${bottom%$'\r'}
  file="$pictures/${file_of[$name]}"
  import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip \
    -define png:compression-level=9 "$file"
  echo "Wrote $file"
  echo taken >&"${poser[1]}"
done
wait "$poser_pid"
