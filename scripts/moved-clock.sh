#!/usr/bin/env bash
# Runs a command, and every program it starts, with the clock moved to WHEN (read in the zone TZ
# names) and running on from there; the monotonic clock, which Wine's waits and timers use, stays
# real. libfaketime is preloaded with a fixed offset from the real clock rather than through the
# faketime wrapper: the wrapper shares its start time through a semaphore named by its process id,
# which a wrapper killed earlier leaves behind and a later one with the same id then fails on.
# WORLDIAL_MOVED_CLOCK holds WHEN: the one mark of a moved-clock run, by which its tests know that
# they must find the clock where they need it, and fail when they do not.
# Usage: moved-clock.sh WHEN COMMAND [ARGUMENTS...]
set -euo pipefail
when=$1
shift
library=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
offset=$(($(date -d "$when" +%s) - $(date +%s)))
export LD_PRELOAD="$library${LD_PRELOAD:+:$LD_PRELOAD}"
export FAKETIME="$(printf '%+d' "$offset")" FAKETIME_DONT_FAKE_MONOTONIC=1 WORLDIAL_MOVED_CLOCK=$when
exec "$@"
