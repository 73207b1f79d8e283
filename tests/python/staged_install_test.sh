#!/bin/sh
# The module as installed: a staged install, run from elsewhere with only PYTHONPATH set,
# must find the staged library by itself.
#   staged_install_test.sh CMAKE BUILD_DIR STAGE_DIR PYTHON_DIR PYTHON
set -eu
cmake=$1 build=$2 stage=$3 python_dir=$4 python=$5
rm -rf "$stage"
"$cmake" --install "$build" --prefix "$stage" >/dev/null
cd "$stage"
run() { env -u PELMIRA_LIBRARY PYTHONPATH="$stage/$python_dir" "$python" -c "$1"; }
easter=$(run 'import pelmira, datetime; print(pelmira.atEaster(2025))')
[ "$easter" = 2025-04-20 ] || { echo "atEaster(2025) printed '$easter'" >&2; exit 1; }
library=$(run 'import pelmira._library as l; print(l._lib._name)')
case $library in
  "$stage"/*) ;;
  *) echo "the staged module loaded $library, not the staged library" >&2; exit 1 ;;
esac
echo "staged install: atEaster(2025) = $easter from $library"
