#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder above it, or when a folder has no place
# in the order. The folders from the ground up: each includes only the ones before it.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(common resources wingui winservices errors places zones pane settings planner about mainwindow)

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  [[ -n ${rank[$folder]+placed} ]] || { echo "src/$folder/ has no place in the order of $0"; status=1; }
done
while IFS=: read -r file line include; do
  from=${file#src/} && from=${from%%/*}
  to=${include#*\"} && to=${to%%/*}
  [[ -n ${rank[$from]+placed} && -n ${rank[$to]+placed} ]] || continue
  if ((rank[$to] > rank[$from])); then
    echo "$file:$line: $from/ includes $to/, which stands above it"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' src)
exit "$status"
