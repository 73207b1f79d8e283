# Shared by scripts/run and scripts/test: install what is missing, configure and build.
# Sourced, not run.

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${MERIDANE_JOBS:-$(nproc 2>/dev/null || echo 2)}  # MERIDANE_JOBS=6 on a shared machine

# Debian packages the build and the tests need. fonts-dejavu-core gives Qt a font on machines
# without a desktop; xauth and xvfb let the workbench be looked at on a machine with no
# display (xvfb-run -a scripts/run), and libxcb1-dev lets a test read the titles that an X
# server shows. help2man writes the man page; dpkg-dev (dpkg-shlibdeps), file (which CPack's
# Debian generator runs), pkgconf and binutils (readelf) make and check the install and the
# Debian package. python3-numpy is the oracle that the extra routines' working days are
# checked against. The Python module is tested with the system's python3 and numpy, its
# cluster path with dask's data frames (pandas) on a local distributed cluster. clang and its
# runtime libraries build the fuzz targets (scripts/fuzz). python3-holidays gives the holiday
# example a country's calendar.
packages=(cmake make g++ qt6-base-dev libsqlite3-dev sqlite3 libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core xvfb xauth libxcb1-dev help2man dpkg-dev file
          pkgconf binutils python3 python3-numpy python3-pandas python3-dask
          python3-distributed clang libclang-rt-14-dev python3-holidays)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "$0: installing packages needs root or sudo: $*" >&2
    return 1
  fi
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "== installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# build_tree DIR [cmake options...]: configure once, then build everything.
build_tree() {
  local dir=$1
  shift
  cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir.configure.log" 2>&1 || {
    cat "$dir.configure.log" >&2
    return 1
  }
  cmake --build "$dir" -j "$jobs"
}
