#!/usr/bin/env bash
# Times `pelmira --batch` and prints lines per second for four files: daFirstDOM lines, a mix
# of the routines, tmMTtoCT lines that fail ("1430") and the same routine succeeding
# ("14:30"), whose ratio is the cost of a failing line. Each figure is the median of RUNS
# runs (default 3), pinned to core BENCH_CORE when it is set. Not run by CI. Measure a
# Release build:
#   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release && cmake --build build/rel -j6
#   BENCH_CORE=11 bench/cli_batch_bench.sh build/rel
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/normal}
program=$build/bin/pelmira
lines=${LINES_TO_RUN:-2000000}
runs=${RUNS:-3}
[ -x "$program" ] || { echo "cli_batch_bench: no program at $program; build it first" >&2; exit 1; }
pin=()
[ -n "${BENCH_CORE:-}" ] && pin=(taskset -c "$BENCH_CORE")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A holiday table, so that the working-day routines count holidays rather than show a box.
"$program" holidays import "$repo/data/holidays-sample.csv" --db "$work/holidays.db" >/dev/null

# Dates spread over four centuries, so that the routines see every month and leap rule.
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++)
    printf "daFirstDOM\t%04d-%02d-%02d\n", 1800 + i % 400, 1 + i % 12, 1 + i % 28
}' >"$work/daFirstDOM"
# Every routine in turn, with arguments that it accepts; all but ynHolsArray, which reads the
# holiday table from its file on every call and so measures the disk, not the batch.
awk -v n="$lines" 'BEGIN {
  split("atEaster daFirstDOM daFirstDOQ daFirstDOY daLastDOM daLastDOQ daLastDOY daNewMonth " \
        "daNewYear nuTimeToNum liWorkDays nuCTtoDT nuMTtoDT nuTimeDiff siDaysRem siWeekNum " \
        "stAbrDOM stAbrYear stCTtoMT stDTtoMT tmDTtoCT tmMTtoCT Documentation " \
        "liWorkDaysMask daAddWorkDays siIsoWeek siIsoYear atEasterOrthodox", r, " ")
  for (i = 0; i < n; i++) {
    k = i % 28 + 1
    d = sprintf("%04d-%02d-%02d", 1800 + i % 400, 1 + i % 12, 1 + i % 28)
    e = sprintf("%d/%d/%d", 1 + i % 12, 1 + i % 28, 1900 + i % 200)
    t = sprintf("%02d:%02d:%02d", i % 24, i % 60, i % 59)
    s = i % 27 - 13
    printf "%s", r[k]
    if (k == 1 || k == 28) printf "\t%d", 1600 + i % 2000
    else if (k == 3 || k == 6 || k == 8 || k == 9) printf "\t%s\t%d", d, s
    else if (k == 10) printf "\t%s\tM\t2", t
    else if (k == 11) printf "\t%s\t%s\ttrue", d, e
    else if (k == 12) printf "\t%s\t3", t
    else if (k == 13) printf "\t%d:%02d\t2", i % 30, i % 60
    else if (k == 14) printf "\t%s\t%02d:%02d\tH\t2", t, i % 24, i % 59
    else if (k == 16) printf "\t%s\t%d", d, 1 + i % 7
    else if (k == 17) printf "\t%s\t%s", d, (i % 2 ? "ALL" : "MTH")
    else if (k == 19) printf "\t%s", t
    else if (k == 20 || k == 21) printf "\t%.3f\tH", (i % 2400) / 100
    else if (k == 22) printf "\t%02d:%02d", i % 24, i % 60
    else if (k == 24) printf "\t%s\t%s\tfalse\t1111100", d, e
    else if (k == 25) printf "\t%s\t%d\t1111100", d, i % 200 - 100
    else if (k != 23) printf "\t%s", d
    printf "\n"
  }
}' >"$work/mixed"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "tmMTtoCT\t1430" }' >"$work/failing"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "tmMTtoCT\t14:30" }' >"$work/succeeding"

# Prints the median lines per second of `runs` runs over file $1, after checking that every
# line was answered.
measure() {
  local input=$work/$1 rates=() start end answered
  for ((run = 0; run < runs; run++)); do
    # Removed first, so that no run is timed truncating the one before it.
    rm -f "$work/output"
    start=$(date +%s.%N)
    "${pin[@]}" "$program" --holidays "$work/holidays.db" --batch <"$input" >"$work/output" || true
    end=$(date +%s.%N)
    answered=$(wc -l <"$work/output")
    if [ "$answered" -ne "$lines" ]; then
      echo "cli_batch_bench: $answered output lines for $lines lines of $1" >&2
      exit 1
    fi
    rates+=("$(awk -v n="$lines" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", n / (e - s) }')")
  done
  printf '%s\n' "${rates[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }'
}

echo "pelmira --batch, $lines lines a file, median of $runs runs${BENCH_CORE:+ on core $BENCH_CORE}:"
declare -A rate
for file in daFirstDOM mixed failing succeeding; do
  rate[$file]=$(measure "$file")
  printf '  %-11s %12s lines per second\n' "$file" "${rate[$file]}"
done
awk -v f="${rate[failing]}" -v s="${rate[succeeding]}" \
  'BEGIN { printf "  a failing tmMTtoCT line costs %.2f times a succeeding one\n", s / f }'
