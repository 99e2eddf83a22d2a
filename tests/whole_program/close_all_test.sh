#!/bin/bash
# Closing every editor at once from the file menu, by keys alone: three real
# editors, one with an unsaved change. Cancel at its question keeps it (and
# only it) open with the shared buffers; the second time Yes saves it, and
# the last editor to go deletes the buffer files.
# Usage: close_all_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $a $b $c 2>/dev/null; rm -rf "$home"' EXIT

buffer_files() { find "$XDG_RUNTIME_DIR" -name '__*.TMP' 2>/dev/null; }

for name in a b c; do write_book "$home/$name.vka" "#A" "AB"; done
# Started outside a command substitution, so that no editor holds its pipe.
"$rovo" "$home/a.vka" >/dev/null 2>&1 &
a=$!
win_a=$(window_of "a.vka") || fail "editor a did not start"
"$rovo" "$home/b.vka" >/dev/null 2>&1 &
b=$!
win_b=$(window_of "b.vka") || fail "editor b did not start"
"$rovo" "$home/c.vka" >/dev/null 2>&1 &
c=$!
window_of "c.vka" >/dev/null || fail "editor c did not start"
# Apart, so that no window covers the one a key goes to.
xdotool windowmove "$win_b" 500 400

# b changes: a blank at the start of its body line; F8 memorises the line,
# which writes the shared buffer files.
focus "$win_b"
xdotool key Down space F8
sleep 0.5
[ -n "$(buffer_files)" ] || fail "no buffer file was written"

# The file menu opens on its first item; Up wraps round past the three
# recent books and 終了 to すべてのろーぼの終了.
close_all_from() {
  focus "$1"
  xdotool key alt+f
  sleep 0.4
  xdotool key Up Up Up Up Up
  sleep 0.2
  xdotool key Return
}

known=$(visible_windows)
close_all_from "$win_a"
# The save question of b is the one new window.
question=$(new_window_since "$known") || fail "b did not ask about its change"
xdotool windowfocus --sync "$question" 2>/dev/null
sleep 0.2
xdotool key Escape
wait_gone $a || fail "a did not close"
wait_gone $c || fail "c did not close"
sleep 0.5
running $b || fail "Cancel did not keep b open"
[ -n "$(buffer_files)" ] || fail "the buffer files went while b is open"
[ "$(body_of "$home/b.vka")" = $'#A\nAB' ] || fail "b was saved without being asked"

# Again from b itself: Yes saves through the file-select dialog.
before=$(md5sum <"$home/b.vka")
known=$(visible_windows)
close_all_from "$win_b"
question=$(new_window_since "$known") || fail "b did not ask the second time"
press_return_in "$question"
for i in $(seq 100); do
  [ "$(md5sum <"$home/b.vka")" != "$before" ] && break
  # The file-select dialog offers b's own name: Return takes it, and the
  # overwrite question when the settings ask it.
  if [ $((i % 10)) -eq 1 ]; then
    dialog=$(comm -13 <(echo "$known") <(visible_windows) | tail -1)
    [ -n "$dialog" ] && press_return_in "$dialog"
  fi
  sleep 0.1
done
wait_gone $b || fail "b did not close after saving"
[ "$(body_of "$home/b.vka")" = $'#A\n AB' ] || fail "b saved: $(body_of "$home/b.vka")"
[ -z "$(buffer_files)" ] || fail "the last editor left its buffer files: $(buffer_files)"
for name in a c; do
  [ "$(body_of "$home/$name.vka")" = $'#A\nAB' ] || fail "$name changed"
done
echo PASS
