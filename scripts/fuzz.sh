#!/usr/bin/env bash
# Long fuzzing runs of the core's libFuzzer targets.
#   scripts/fuzz.sh [seconds per target] [target ...]   (default: 3600 s, every target)
# Each target runs in parallel with the others; what it finds lands in build/fuzz/found/<target>,
# and a failing input as build/fuzz/found/<target>/crash-*. The repository's seeds stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${1:-3600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target fuzz/ holds, so that a new one is fuzzed without a change here.
  for source in fuzz/*_fuzzer.cpp; do
    name=$(basename "$source" _fuzzer.cpp)
    targets+=("$name")
  done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The sanitizers stay on; what they skip or keep smaller here makes the long runs two to three times
# faster: filling every allocation, keeping its stack for reports (a found input, run again by
# itself, reports in full), and holding 256 MB of freed memory back from reuse (16 MB still catch a use
# soon after its free).
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=0:quarantine_size_mb=16}
pids=()
for target in "${targets[@]}"; do
  found="build/fuzz/found/$target"
  mkdir -p "$found"
  (cd "$found" && exec ../../fuzz/worldial_${target}_fuzzer -max_total_time="$seconds" -timeout=10 \
     -print_final_stats=1 . "../../../../fuzz/corpus/$target" >fuzz.log 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -m1 -o 'Done [0-9]* runs' "build/fuzz/found/${targets[$i]}/fuzz.log")"
  else
    echo "${targets[$i]}: FOUND A FAULT, see build/fuzz/found/${targets[$i]}/fuzz.log"
    status=1
  fi
done
exit "$status"
