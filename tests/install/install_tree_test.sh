#!/bin/bash
# `cmake --install` into a temporary DESTDIR holds every file an installation
# needs, with no build path in its programs; another program builds against
# the libraries through their pkg-config files; the desktop entry is valid,
# and a .vka file is of the MIME type whose default program is rovo.
#   install_tree_test.sh BUILD_DIR
source "$(dirname "$0")/install_lib.sh"
build=$1
require cmake strings readelf pkg-config cc desktop-file-validate update-mime-database update-desktop-database gio
make_work_folder install
root=$work/root
install_into "$build" "$root"

(cd "$root/usr" && find . \( -type f -o -type l \) | sed 's|^\./||') >"$work/files"
check_listing "$work/files"
grep -q '^local/' "$work/files" && fail "files under /usr/local: $(grep '^local/' "$work/files")"
check_binaries "$root" "$build"

# Each icon is a PNG of the size its folder names.
for png in "$root"/usr/share/icons/hicolor/*x*/*/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "${png#$root}: $(file -b "$png")"
done

# Someone else's program, built against the installed libraries.
export PKG_CONFIG_PATH=$root/usr/lib/pkgconfig
flags=$(pkg-config --cflags --libs librovo32 libpindor libhintora) || fail "pkg-config: $flags"
cc -o "$work/library_user" "$install_dir/library_user.c" $flags -Wl,-rpath,"$root/usr/lib" \
  2>"$work/cc.log" || fail "building against the installed libraries: $(cat "$work/cc.log")"
[ "$("$work/library_user")" = converted ] || fail "the installed librovo32 did not convert"

# The desktop: the entry is valid, shows the icon, and a .vka file is of the
# type whose default application is the editor's entry.
desktop-file-validate "$root/usr/share/applications/rovo.desktop" ||
  fail "the desktop entry is not valid"
grep -qx 'Icon=rovo' "$root/usr/share/applications/rovo.desktop" || fail "the desktop entry has no icon"
# What the package's triggers do on a desktop: the MIME and desktop databases.
export XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work
update-mime-database "$root/usr/share/mime" || fail "update-mime-database failed"
update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database failed"
printf '%504s00013225\r\n' '' >"$work/book.vka"
type=$(gio info -a standard::content-type "$work/book.vka" | sed -n 's/.*standard::content-type: //p')
[ "$type" = application/x-vka-braille ] || fail "a .vka file is of the type '$type'"
# A desktop lists an entry only when its program is on the PATH, as /usr/bin is.
default=$(PATH=$root/usr/bin:$PATH gio mime application/x-vka-braille | head -1)
[[ $default == *"Default application"*"rovo.desktop" ]] ||
  fail "rovo does not open application/x-vka-braille: $default"
echo PASS
