# Shared steps of the installation tests: a tree installed into a temporary
# DESTDIR, the files an installation must hold, and no build path in any of
# its programs and libraries.
set -u
install_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$install_dir/../.." && pwd)

fail() {
  echo "FAIL: $*"
  exit 1
}

# require TOOL...: a missing tool is a failure (./test installs every one).
require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
}

# Sets work to a fresh folder of the given name, removed when the test ends.
make_work_folder() {
  work=$(mktemp -d "/tmp/rovo-$1-XXXXXX") || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
}

# install_into BUILD ROOT: `cmake --install` of BUILD for the prefix /usr, put under ROOT.
install_into() {
  DESTDIR=$2 cmake --install "$1" --prefix /usr >"$2.log" 2>&1 ||
    fail "cmake --install failed: $(tail -5 "$2.log")"
}

# check_listing FILE: every expected path (relative to the prefix) is a line
# of FILE, which lists an installation's paths relative to its prefix.
check_listing() {
  local missing
  missing=$(grep -v '^#' "$install_dir/installed_files.txt" | grep -v '^$' | sort |
    comm -23 - <(sort -u "$1"))
  [ -z "$missing" ] || fail "not installed: $(echo $missing)"
}

# check_binaries ROOT BUILD: no ELF file under ROOT names the build or the
# source folder or /usr/local, and each finds its libraries relative to itself.
check_binaries() {
  local root=$1 build elf found=0
  build=$(cd "$2" && pwd -P)
  while IFS= read -r -d '' elf; do
    [ "$(head -c 4 "$elf")" = $'\x7fELF' ] || continue
    found=$((found + 1))
    local baked
    baked=$(strings -a "$elf" | grep -F -e "$build" -e "$source_dir" -e /usr/local | head -3)
    [ -z "$baked" ] || fail "${elf#$root} holds a build path: $baked"
    if readelf -d "$elf" | grep -qE 'NEEDED.*lib(selvane|rovo32|pindor|hintora)'; then
      readelf -d "$elf" | grep -q 'R.*PATH.*\[\$ORIGIN' ||
        fail "${elf#$root} does not find our libraries beside itself: $(readelf -d "$elf" | grep PATH)"
    fi
  done < <(find "$root" -type f -print0)
  [ "$found" -ge 11 ] || fail "only $found programs and libraries under $root"
}
