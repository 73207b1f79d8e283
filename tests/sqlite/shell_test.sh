#!/usr/bin/env bash
# shell_test.sh EXTENSION PELMIRA: the extension in the sqlite3 shell, as a user loads it:
# by its path without ".so", under the entry point SQLite derives from the file name. Results
# on standard output, a failure as the shell's error, and the library's boxes nowhere.
# $SQLITE3_PRELOAD, when set, is preloaded into the shell alone: a sanitizer's runtime, which a
# sanitized extension needs in a program built without it.
set -euo pipefail
extension=$1
pelmira=$2

shell() {
  if [ -n "${SQLITE3_PRELOAD:-}" ]; then
    LD_PRELOAD=$SQLITE3_PRELOAD sqlite3 "$@"
  else
    sqlite3 "$@"
  fi
}

fail() {
  echo "shell_test: $*" >&2
  exit 1
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# run SQL...: the shell's standard output; its standard error and status in $err and $status.
run() {
  status=0
  out=$(shell :memory: ".load $extension" "$@" 2>"$scratch/err") || status=$?
  err=$(cat "$scratch/err")
}

run "SELECT daNewMonth('2024-01-31', 1)"
[ "$out" = 2024-02-29 ] && [ -z "$err" ] && [ $status = 0 ] ||
  fail "daNewMonth('2024-01-31', 1) gave \"$out\" ($err, status $status)"

run "SELECT atEaster(2025), atEaster(1500) IS NULL, nuTimeDiff('08:00', '17:30', 'H', 2)"
[ "$out" = "2025-04-20|1|9.5" ] && [ -z "$err" ] ||
  fail "atEaster and nuTimeDiff gave \"$out\" ($err): a box must not be shown"

run "SELECT daNewMonth('2024-02-30', 1)"
[ $status != 0 ] && [ -z "$out" ] || fail "a date that does not exist gave \"$out\", status $status"
[[ $err == *"daNewMonth: argument daDate: '2024-02-30' is not a Date: February 2024 has no day 30"* ]] ||
  fail "the error does not say what is wrong: $err"

# Two holiday tables written by the holidays tool; the connection counts with the one it names.
printf '1995-06-20,a,W\n' >one.csv
printf '1995-06-21,b,W\n1995-06-22,c,W\n' >two.csv
"$pelmira" holidays import one.csv --db one.db >/dev/null
"$pelmira" holidays import two.csv --db SYCFHOLS.DB >/dev/null
count="SELECT liWorkDays('1995-06-16', '1995-06-30', 0)"
run "$count" "SELECT pelmira_holidays('one.db')" "$count" "SELECT pelmira_holidays(NULL)" "$count"
[ "$out" = $'8\none.db\n9\nSYCFHOLS.DB\n8' ] && [ -z "$err" ] ||
  fail "the counts with the two tables gave \"$out\" ($err)"

# Loaded as the C call's caller would name it, with the entry point spelled out.
status=0
out=$(shell :memory: ".load $extension.so sqlite3_pelmirasqlite_init" \
  "SELECT stAbrDOM('1995-06-18', 'MTH')" 2>&1) || status=$?
[ "$out" = "June 18th, 1995" ] && [ $status = 0 ] || fail "loading by full name gave \"$out\""
