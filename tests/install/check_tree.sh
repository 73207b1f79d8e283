#!/usr/bin/env bash
# check_tree.sh LAYOUT ROOT PREFIX: the tree installed under ROOT (a DESTDIR, or an unpacked
# package) holds every deliverable where LAYOUT (packaging/layout.sh of the build) says, and
# its programs run from there: pelmira calls a routine, orlavo starts and opens the library
# named by its Orlavo.Ini, and every module finds its shared libraries.
set -euo pipefail
source "$1"
top=$(readlink -f "$2$3")
lib=$top/$libdir

fail() {
  echo "check_tree: $*" >&2
  exit 1
}
expect_files() {
  for f; do [ -e "$top/$f" ] || fail "missing: $top/$f"; done
}
expect_runpath() {
  readelf -d "$1" | grep -q 'RUNPATH.*\[\$ORIGIN\]' || fail "$1 has no RUNPATH \$ORIGIN"
  ! ldd "$1" | grep 'not found' || fail "$1 misses shared libraries"
}

expect_files "$bindir/pelmira" "$includedir/pelmira.h" "$includedir/pelmira_version.h" \
  "$libdir/libpelmira.so.$version" "$libdir/libpelmira.so.$soversion" "$libdir/libpelmira.so" \
  "$libdir/pkgconfig/pelmira.pc" "$libdir/cmake/Pelmira/PelmiraConfig.cmake" \
  "$libdir/cmake/Pelmira/PelmiraConfigVersion.cmake" \
  "$datadir/bash-completion/completions/pelmira" "$docdir/README.md" \
  "$libdir/libpelmira_sqlite.so" $extras

readelf -d "$lib/libpelmira.so.$version" | grep -q "SONAME.*\[libpelmira.so.$soversion\]" ||
  fail "libpelmira.so.$version has no SONAME libpelmira.so.$soversion"
[ "$(readlink "$lib/libpelmira.so.$soversion")" = "libpelmira.so.$version" ] ||
  fail "libpelmira.so.$soversion does not link to libpelmira.so.$version"
# The SQLite extension finds the library beside it.
expect_runpath "$lib/libpelmira_sqlite.so"
grep -q "#define PELMIRA_VERSION \"$version\"" "$top/$includedir/pelmira_version.h" ||
  fail "pelmira_version.h does not carry $version"

# The command line finds the library in LIBDIR, here as from its own directory.
pelmira=$top/$bindir/pelmira
easter=$(env -u PELMIRA_LIBRARY "$pelmira" atEaster 2025)
[ "$easter" = 2025-04-20 ] || fail "pelmira atEaster 2025 gave \"$easter\""
version_text=$(env -u PELMIRA_LIBRARY "$pelmira" --version)
[[ $version_text == "pelmira $version"$'\n'"libpelmira $version ($lib/libpelmira.so.$soversion)" ]] ||
  fail "pelmira --version said: $version_text"
for page in $extras; do
  [[ $page == */man1/pelmira.1.gz ]] || continue
  man=$(zcat "$top/$page")
  [[ $man == *'.TH PELMIRA "1"'*'\fB\-\-batch\fR'* ]] || fail "the man page lacks --batch"
  [[ $man == *'.SH ROUTINES'*'.B atEaster(siYear SmallInt) -> Date'* ]] ||
    fail "the man page lacks the routines"
done

[ "$gui" = ON ] || exit 0

expect_files "$bindir/orlavo" "$orlavodir/orlavo" "$orlavodir/libquisset.so" \
  "$orlavodir/libmeridane_forms.so.1" "$orlavodir/Orlavo.Ini"
private=$top/$orlavodir
ini=$'[ORLAVO]\nstPelmira=libpelmira.so.1\nstQuisset=libquisset.so'
[ "$(cat "$private/Orlavo.Ini")" = "$ini" ] ||
  fail "Orlavo.Ini does not name the two modules by bare name"
link=$(readlink "$private/libpelmira.so.1")
[[ $link != /* ]] || fail "the workbench's link to the library is absolute: $link"
[ "$private/libpelmira.so.1" -ef "$lib/libpelmira.so.$soversion" ] ||
  fail "the workbench's libpelmira.so.1 is not the installed library"
expect_runpath "$private/orlavo"
expect_runpath "$private/libquisset.so"

export QT_QPA_PLATFORM=offscreen
orlavo_version=$("$top/$bindir/orlavo" --version)
[ "$orlavo_version" = "orlavo $version" ] || fail "orlavo --version said: $orlavo_version"

# Started from a folder without Orlavo.Ini, the workbench reads the installed one and opens
# the library it names. It then waits for its user, so it is ended once the library is in.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && LD_DEBUG=files exec "$top/$bindir/orlavo" 2>"$scratch/loader.log") &
pid=$!
for _ in $(seq 300); do
  grep -q 'calling init: \./libpelmira\.so\.1$' "$scratch/loader.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
running=yes
kill -0 "$pid" 2>/dev/null || running=no
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ $running = yes ] || fail "orlavo ended on its own: $(grep -v '^ *[0-9]*:' "$scratch/loader.log")"
grep -q 'calling init: \./libpelmira\.so\.1$' "$scratch/loader.log" ||
  fail "orlavo did not open the library that its Orlavo.Ini names"
grep -q "calling init: $private/libmeridane_forms.so.1\$" "$scratch/loader.log" ||
  fail "orlavo did not take its form layer from $private"
