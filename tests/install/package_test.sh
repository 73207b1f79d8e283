#!/usr/bin/env bash
# package_test.sh CPACK CONFIG LAYOUT OUT: makes this build's Debian package into OUT with
# CPack and checks it with check_package.sh.
set -euo pipefail
rm -rf "$4"
"$1" --config "$2" -B "$4" >"$4.log" 2>&1 || {
  cat "$4.log" >&2
  exit 1
}
"$(dirname "$0")/check_package.sh" "$3" "$4"/meridane_*.deb
