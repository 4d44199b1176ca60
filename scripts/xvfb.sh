#!/usr/bin/env bash
# Starts an Xvfb display on a free number and prints "DISPLAY PID". The caller ends it.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
pid=$!
read -r number <"$fifo"
rm -f "$fifo"
echo ":$number $pid"
