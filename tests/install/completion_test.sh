#!/usr/bin/env bash
# completion_test.sh LAYOUT ROOT PREFIX: the installed bash completion offers what the
# installed pelmira lists: its options, its routines, the holidays commands.
set -euo pipefail
source "$1"
top=$2$3
source "$top/$datadir/bash-completion/completions/pelmira"
pelmira=$top/$bindir/pelmira
library=$top/$libdir/libpelmira.so.$soversion
unset PELMIRA_LIBRARY  # the program finds the installed library itself

failures=0
# expect LINE WORD...: completing LINE (the cursor at its end) offers exactly the WORDs.
expect() {
  local line=$1
  shift
  COMP_LINE="pelmira $line" COMP_POINT=$((${#line} + 8))
  COMPREPLY=()
  _pelmira "$pelmira" >/dev/null 2>&1
  local got="${COMPREPLY[*]}" want="$*"
  if [ "$got" != "$want" ]; then
    echo "completing \"pelmira $line\": got \"$got\", want \"$want\"" >&2
    failures=$((failures + 1))
  fi
}

expect "atE" atEaster atEasterOrthodox
expect "siIso" siIsoWeek siIsoYear
expect "daFirstDO" daFirstDOM daFirstDOQ daFirstDOY
expect "--li" --list --library
expect "--library $library --b" --batch
expect "--library=$library daLastDOY" daLastDOY
expect "--str" --strict
expect "--batch --q" --quiet
expect "-" $("$pelmira" --help | awk '/^  -/ {
  for (i = 1; i <= NF && $i ~ /^-/; i++) { sub(/,$/, "", $i); sub(/=.*/, "=", $i); print $i }
}')
expect "ho" holidays
expect "he" help
expect "help daNew" daNewMonth daNewYear
expect "help atEaster "
expect "holidays " import list
expect "holidays import data.csv --" --db
expect "atEaster 20"
expect "--help " help holidays $("$pelmira" --list | sed -n 's/(.*//p')

exit $((failures > 0))
