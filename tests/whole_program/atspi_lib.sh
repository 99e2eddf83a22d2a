# A private accessibility bus for a whole-program script, started here and
# ended when the script ends, and the probe that reads programs over it.
# Sourced first: the script runs again under a session bus of its own, then
# gets session_lib.sh's private home. Sets $bus; fails when the bus cannot
# start.
if [ -z "${ROVO_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is not installed"; exit 1; }
  # dbus-run-session ends the session bus when the script ends.
  ROVO_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/session_lib.sh"
probe_script=$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed"
"$launcher" --launch-immediately --a11y=1 &
bus=$!
for _ in $(seq 50); do
  /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null && break
  sleep 0.1
done
/usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null ||
  fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
probe() { /usr/bin/python3 "$probe_script" "$@"; }
