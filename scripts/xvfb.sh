#!/usr/bin/env bash
# Starts an Xvfb display on a free number and prints "DISPLAY PID". The caller ends it.
# Without -noreset the server resets whenever its last client leaves, and refuses a connection that
# comes during the reset: a live display would then be "unable to open" for the next test.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" </dev/null >/dev/null 2>&1 &
pid=$!
read -r number <"$fifo"
rm -f "$fifo"
echo ":$number $pid"
