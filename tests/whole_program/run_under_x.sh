#!/bin/bash
# Runs a whole-program script under a private X server:
#   run_under_x.sh [--window-manager] script [args...]
# With --window-manager, openbox manages the windows as on a desktop (focus,
# stacking, activation); the script runs once it has taken the screen.
# A missing tool is a failure: ./test installs every one of them.
wm=no
if [ "${1:-}" = --window-manager ]; then
  wm=yes
  shift
fi
tools=(xvfb-run xdotool)
[ $wm = yes ] && tools+=(openbox)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
if [ $wm = no ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cfg=$(mktemp -d /tmp/rovo-openbox-XXXXXX)
  wm=
  # The window manager and its folder go on every way out, a timeout too.
  trap '"'"'[ -n "$wm" ] && kill $wm 2>/dev/null && wait $wm 2>/dev/null; rm -rf "$cfg"'"'"' EXIT
  trap '"'"'exit 143'"'"' TERM INT HUP
  openbox --sm-disable --config-file /dev/null >"$cfg/log" 2>&1 &
  wm=$!
  # openbox owns the screen once it has set its supporting-window property.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$@"
' run_under_wm "$@"
