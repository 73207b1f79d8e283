#!/usr/bin/env bash
# check_package.sh LAYOUT DEB: the Debian package's fields and listing are right, and the
# tree it unpacks into a scratch root passes check_tree.sh.
set -euo pipefail
source "$1"
deb=$2
here=$(dirname "$0")

fail() {
  echo "check_package: $*" >&2
  exit 1
}
field() {
  dpkg-deb -f "$deb" "$1"
}

[ "$(field Package)" = meridane ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version is $(field Version), not $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture is $(field Architecture)"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[[ $(field Maintainer) == *'<'*@*'>' ]] || fail "Maintainer has no address: $(field Maintainer)"
[[ $(field Description) == *$'\n '*libpelmira.so.$soversion* ]] ||
  fail "Description has no long text"
# dpkg-shlibdeps found every library the binaries link, each with a minimum version.
needed=(libc6 libstdc++6 libsqlite3-0)
[ "$gui" = ON ] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6)
for package in "${needed[@]}"; do
  [[ ", $(field Depends)," == *", $package (>= "* ]] ||
    fail "Depends lacks $package: $(field Depends)"
done
shlibs=$(dpkg-deb -I "$deb" shlibs)
[ "$shlibs" = "libpelmira $soversion meridane (>= $version-1)" ] ||
  fail "shlibs should declare libpelmira.so.$soversion alone: $shlibs"
dpkg-deb -I "$deb" postinst | grep -qx $'\tldconfig' || fail "postinst does not run ldconfig"

# Nothing outside /usr, nothing from the build machine.
outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' | grep -vx '\./') || true
[ -z "$outside" ] || fail "files outside /usr: $outside"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
"$here/check_tree.sh" "$1" "$root" /usr
