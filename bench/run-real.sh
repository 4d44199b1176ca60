#!/usr/bin/env bash
# Builds Worldial and the reference programs, then measures them under Wine and Xvfb (bench/run_real.py;
# options: --quick, --startup-only, --pairs N, --repetitions N, --window SECONDS, --no-trace, --worldial PATH, --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" >/dev/null
exec python3 bench/run_real.py "$@"
