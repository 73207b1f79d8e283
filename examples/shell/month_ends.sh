#!/usr/bin/env bash
# month_ends.sh [YEAR]: for each month of YEAR (default 2025), its last day, that day's
# week number (weeks ending on Saturday) and the working days up to it, from one
# `pelmira --batch` run: one opening of the library answers every line.
#
# --batch --format=tsv writes one record per input line, in the order of the input:
# LINE, STATUS, the result (or the message), then the routine and arguments it answers.
# `cut -f3` keeps the results, and `paste` puts them back beside their questions.
set -eu
year=${1:-2025}
pelmira=${PELMIRA:-pelmira}
questions=$(mktemp)
trap 'rm -f "$questions"' EXIT

for month in 1 2 3 4 5 6 7 8 9 10 11 12; do
  printf 'daLastDOM\t%s-%02d-01\n' "$year" "$month"
done >"$questions"

last_days=$("$pelmira" --batch --format=tsv <"$questions" | cut -f3)
printf '%s\n' "$last_days" | awk -v y="$year" -F'\t' '{
  printf "siWeekNum\t%s\t7\n", $1
  printf "liWorkDays\t%s-01-01\t%s\ttrue\n", y, $1
}' | "$pelmira" --batch --format=tsv 2>/dev/null | cut -f3 | paste - - | paste <(printf '%s\n' "$last_days") - |
  awk -F'\t' 'BEGIN { print "last day\tweek\tworking days since 1 January" } { print }'
