#!/usr/bin/env bash
# examples_test.sh LAYOUT ROOT PREFIX EXAMPLES SCRATCH: the programs of EXAMPLES, built and
# run as their users would, against the tree installed under ROOT: the C program compiled
# with the installed header, the Python one through ctypes, the shell pipeline with the
# installed pelmira, and a holiday CSV from python3-holidays imported and counted with.
# CFLAGS reach the C compiler; PRELOAD, when set, is preloaded for Python (a sanitized
# library needs its runtime first), whose own leaks at exit are not the library's.
set -euo pipefail
source "$1"
top=$(readlink -f "$2$3")
examples=$4 scratch=$5
library=$top/$libdir/libpelmira.so.$soversion
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
  echo "examples_test: $*" >&2
  exit 1
}
# expect NAME OUTPUT LINE...: every LINE is a whole line of OUTPUT.
expect() {
  local name=$1 output=$2
  shift 2
  for line; do
    grep -qxF -- "$line" <<<"$output" || fail "$name: no line \"$line\" in:"$'\n'"$output"
  done
}

# The installed command line, with its library named until its search knows LIBDIR.
export PATH=$top/$bindir:$PATH
[ -e "$top/$bindir/../lib/libpelmira.so.$soversion" ] || export PELMIRA_LIBRARY=$library

# C: opened by path, the catalogue listed, three calls and one failure.
# shellcheck disable=SC2086
cc ${CFLAGS:-} -I"$top/$includedir" "$examples/c/routines.c" -ldl -o "$scratch/routines"
c_out=$("$scratch/routines" "$library")
expect C "$c_out" "atEaster: 2025-04-20" "daNewMonth: 1995-04-30" "stAbrDOM: June 18th, 1995" \
  'siWeekNum: failed (status 1): siWeekNum: stWeekend "8" is not a week-ending day: expected "1" (Sunday) to "7" (Saturday)' \
  "atEaster      The date of Easter Sunday in a year of the Gregorian calendar."
[ "$(grep -c '^[a-zA-Z]* *[A-Z]' <<<"$c_out")" -ge 24 ] || fail "C: the catalogue is not listed"

# Python with ctypes.
python=(/usr/bin/python3)
[ -z "${PRELOAD:-}" ] ||
  python=(env LD_PRELOAD="$PRELOAD" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "${python[@]}")
py_out=$("${python[@]}" "$examples/python/routines.py" "$library")
expect Python "$py_out" "atEaster: 2025-04-20" "siWeekNum: 53" \
  "siWeekNum failed: siWeekNum: stWeekend \"8\" is not a week-ending day: expected \"1\" (Sunday) to \"7\" (Saturday)" \
  "ynHolsArray   Loads the working-day holidays of the holiday table for the counts of liWorkDays."
grep -qx 'stAbrDOM: Sunday, ' <<<"$py_out" || fail "Python: stAbrDOM ALL did not give two lines"

# The shell pipeline, in a folder without a holiday table.
mkdir "$scratch/shell"
shell_out=$(cd "$scratch/shell" && "$examples/shell/month_ends.sh" 2025)
expect shell "$shell_out" "last day"$'\t'"week"$'\t'"working days since 1 January" \
  "2025-01-31"$'\t'"5"$'\t'"23" "2025-02-28"$'\t'"9"$'\t'"43" "2025-12-31"$'\t'"1"$'\t'"261"
[ "$(wc -l <<<"$shell_out")" -eq 13 ] || fail "shell: not one line per month:"$'\n'"$shell_out"

# A holiday calendar for Germany's 2025, imported where liWorkDays reads it.
mkdir "$scratch/holidays"
cd "$scratch/holidays"
/usr/bin/python3 "$examples/holidays/make_holidays_csv.py" DE 2025 >de-2025.csv
expect holidays "$(cat de-2025.csv)" "date,description,status" "2025-12-25,Erster Weihnachtstag,W"
pelmira holidays import de-2025.csv >/dev/null
expect holidays "$(pelmira holidays list)" "2025-10-03,Tag der Deutschen Einheit,W"
december=$(pelmira liWorkDays 2025-12-01 2025-12-31 false)
[ "$december" = 20 ] || fail "holidays: December 2025 has $december working days after the 1st, not 20"
echo "examples_test: the C, Python, shell and holiday examples ran against $top"
