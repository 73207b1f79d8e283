#!/usr/bin/env bash
# pkg_config_test.sh LAYOUT ROOT PREFIX SOURCE OUT: builds the consumer with the flags that
# pkg-config reads from the staged pelmira.pc, and runs it. CC and CFLAGS as for any build.
set -euo pipefail
source "$1"
root=$2 top=$2$3 source=$4 out=$5
export PKG_CONFIG_LIBDIR=$top/$libdir/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root
[ "$(pkg-config --modversion pelmira)" = "$version" ] || {
  echo "pkg_config_test: pelmira.pc says version $(pkg-config --modversion pelmira)" >&2
  exit 1
}
pkg-config --atleast-version=1.0 pelmira
mkdir -p "$out"
# shellcheck disable=SC2046,SC2086  # the flags are words
${CC:-cc} ${CFLAGS:-} $(pkg-config --cflags pelmira) "$source" -o "$out/consumer" \
  $(pkg-config --libs pelmira)
LD_LIBRARY_PATH=$top/$libdir "$out/consumer"
