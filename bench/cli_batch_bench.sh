#!/usr/bin/env bash
# Times `pelmira --batch` over 2 million daFirstDOM lines and prints the lines per second.
# Not run by CI. Measure a Release build:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j8
#   bench/cli_batch_bench.sh build-rel
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/normal}
program=$build/bin/pelmira
lines=${LINES_TO_RUN:-2000000}
[ -x "$program" ] || { echo "cli_batch_bench: no program at $program; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Dates spread over four centuries, so that the routine sees every month and leap rule.
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++)
    printf "daFirstDOM\t%04d-%02d-%02d\n", 1800 + i % 400, 1 + i % 12, 1 + i % 28
}' >"$work/input"

start=$(date +%s.%N)
status=0
"$program" --batch <"$work/input" >"$work/output" || status=$?
end=$(date +%s.%N)

answered=$(wc -l <"$work/output")
errors=$(grep -c '^error: ' "$work/output" || true)
if [ "$answered" -ne "$lines" ]; then
  echo "cli_batch_bench: $answered output lines for $lines input lines" >&2
  exit 1
fi
awk -v n="$lines" -v s="$start" -v e="$end" -v errors="$errors" -v status="$status" 'BEGIN {
  t = e - s
  printf "pelmira --batch: %d daFirstDOM lines in %.3f s: %.0f lines per second", n, t, n / t
  if (errors > 0) printf " (%d lines gave an error, exit %d)", errors, status
  printf "\n"
}'
