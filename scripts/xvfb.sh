#!/usr/bin/env bash
# Test displays.
#   xvfb.sh [PIDFILE]     starts an Xvfb display on a free number and prints "DISPLAY PID"; with
#                         PIDFILE, also writes down which process it is, for a later stop
#   xvfb.sh stop PIDFILE  ends that display and removes PIDFILE
# A process id alone does not name a process for long: on a busy machine the id of a display that
# ended is soon another's, another test run's display among them. The file keeps the id with the
# process's start time, and stop ends only the process that has both.
set -euo pipefail

# The start time of a process, in clock ticks since boot (field 22 of its stat, read past the name,
# which may hold spaces), or nothing when there is no such process.
started() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo "${20}"
}

if [ "${1:-}" = stop ]; then
  file=$2
  if [ -f "$file" ]; then
    read -r pid start <"$file" || true
    if [ -n "${pid:-}" ] && [ -n "${start:-}" ] && [ "$(started "$pid")" = "$start" ]; then
      kill "$pid" 2>/dev/null || true
    fi
    rm -f "$file"
  fi
  exit 0
fi

fifo=$(mktemp -u)
mkfifo "$fifo"
# Without -noreset the server resets whenever its last client leaves, and refuses a connection that
# comes during the reset: a live display would then be "unable to open" for the next test.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" </dev/null >/dev/null 2>&1 &
pid=$!
read -r number <"$fifo"
rm -f "$fifo"
[ -z "${1:-}" ] || echo "$pid $(started "$pid")" >"$1"
echo ":$number $pid"
