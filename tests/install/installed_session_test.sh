#!/bin/bash
# The installed suite on its own: installed into a temporary DESTDIR, then
# run in a mount namespace where the build folder is an empty tmpfs, with
# neither the build folder nor the installed bin/ on PATH. The editor starts
# on a book, its print item is enabled and starts the installed rorerev, and
# help opens the installed pages (installed_session.sh does the session, its
# menu items read and pressed over an accessibility bus of its own).
#   installed_session_test.sh BUILD_DIR
source "$(dirname "$0")/install_lib.sh"
build=$(cd "$1" && pwd -P)
require cmake unshare mount xvfb-run xdotool dbus-run-session
make_work_folder installed
root=$work/root
install_into "$build" "$root"

# Root makes a mount namespace directly; anyone else through a user namespace.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount)
"${namespace[@]}" true 2>/dev/null || fail "no mount namespace can be made (${namespace[*]})"
"${namespace[@]}" bash -c 'mount -t tmpfs tmpfs "$1" || exit 99; shift; exec "$@"' hide "$build" \
  env PATH=/usr/bin:/bin \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$install_dir/installed_session.sh" "$root" "$build"
rc=$?
[ $rc -eq 99 ] && fail "the build folder could not be hidden"
exit $rc
