#!/bin/bash
# The editor killed outright (kill -9, as a crash or a power cut would end
# it): the typed change was already in the recovery copy, written a few
# seconds after the typing paused, the book itself untouched; the next start
# on the book offers the change, Yes brings it back, and once the book is
# saved no copy is left.
# Usage: crash_recovery_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill -9 $editor 2>/dev/null; rm -rf "$home"' EXIT

book="$home/crashing.vka"
write_book "$book" "AB" "CD"
original=$(md5sum <"$book")
recovery="$home/.local/state/rovo/recovery"

"$rovo" "$book" &
editor=$!
win=$(window_of "crashing.vka") || fail "the editor did not show the book"
focus "$win"
method_to "$win" R
xdotool type --delay 60 "ka"
copy=
for _ in $(seq 100); do
  copy=$(ls "$recovery"/*crashing.vka 2>/dev/null | head -1)
  [ -n "$copy" ] && body_of "$copy" | head -1 | grep -q '^\*AB' && break
  sleep 0.1
done
[ -n "$copy" ] || fail "no recovery copy in $recovery ten seconds after the typing"
body_of "$copy" | head -1 | grep -q '^\*AB' || fail "the copy lacks the change: $(body_of "$copy")"
kill -9 $editor
wait $editor 2>/dev/null
[ "$(md5sum <"$book")" = "$original" ] || fail "the book itself was written"

known=$(visible_windows)
"$rovo" "$book" &
editor=$!
question=$(new_window_since "$known") || fail "the next start offered nothing"
press_return_in "$question"
win=$(window_of "crashing.vka") || fail "the editor did not show the book after the offer"
window_hidden "$question" || fail "the offer stayed open"
sleep 0.5
save_with_f1 "$win" "$book"
body_of "$book" | head -1 | grep -q '^\*AB' || fail "the saved book lacks the change: $(body_of "$book")"
for _ in $(seq 50); do
  ls "$recovery"/*crashing.vka >/dev/null 2>&1 || break
  sleep 0.1
done
ls "$recovery"/*crashing.vka >/dev/null 2>&1 && fail "a copy stayed after the save"
echo "PASS"
