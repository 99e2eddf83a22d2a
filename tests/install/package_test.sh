#!/bin/bash
# The Debian package `cpack -G DEB` makes: every file an installation needs,
# all under /usr and none under /usr/local, no build path in its programs,
# and dependencies on the shared libraries the programs link and on the data
# they read at run time.
#   package_test.sh BUILD_DIR
source "$(dirname "$0")/install_lib.sh"
build=$1
require cpack dpkg-deb dpkg-shlibdeps strings readelf apt-get
make_work_folder package
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/out/rovo_*.deb 2>/dev/null)
[ -n "$deb" ] || fail "cpack made no rovo_*.deb: $(ls "$work/out")"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
outside=$(grep -v '^usr/' "$work/contents" | grep -v '^$')
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
grep -q '^usr/local' "$work/contents" && fail "the package installs under /usr/local"
grep '^usr/' "$work/contents" | sed 's|^usr/||; s|/$||' >"$work/files"
check_listing "$work/files"
dpkg-deb -x "$deb" "$work/root"
check_binaries "$work/root" "$build"

# The libraries each program links, found by dpkg-shlibdeps, and the data
# packages named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libcups2 libespeak-ng1 \
  libmecab2 mecab-ipadic-utf8 fonts-ipafont-gothic espeak-ng-data qt6-translations-l10n; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = rovo ] || fail "the package is not called rovo"
# apt can install it: every dependency is a package it knows (simulated).
apt-get -s -q --no-install-recommends install "$deb" >"$work/apt.log" 2>&1 ||
  fail "apt cannot install the package: $(tail -5 "$work/apt.log")"
grep -q '^Conf rovo ' "$work/apt.log" || fail "apt would not set the package up: $(tail -5 "$work/apt.log")"
echo PASS
