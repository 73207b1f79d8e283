#!/usr/bin/env bash
# check_abi_page.sh MAP PAGE: every entry point that the version script MAP exports has its
# row in the ABI reference PAGE.
set -euo pipefail
missing=0
for name in $(sed -n 's/^ *\(pelmira_[a-z_]*\);$/\1/p' "$1"); do
  grep -q "$name(" "$2" || { echo "check_abi_page: $2 does not describe $name" >&2; missing=1; }
done
exit $missing
