#!/bin/bash
# The session ends under the editor (SIGTERM at shutdown, SIGHUP at logout):
# the typed change goes to a recovery copy in the user's state folder, the
# book itself stays as it was, and the editor leaves nothing on the bus.
# Usage: end_signals_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor 2>/dev/null; rm -rf "$home"' EXIT

book="$home/ending.vka"
write_book "$book" "AB" "CD"
original=$(md5sum <"$book")
recovery="$home/.local/state/rovo/recovery"
for signal in TERM HUP; do
  rm -rf "$recovery"
  "$rovo" "$book" &
  editor=$!
  win=$(window_of "ending.vka") || fail "the editor did not show the book"
  focus "$win"
  method_to "$win" R
  xdotool type --delay 60 "ka"
  sleep 0.5
  kill -$signal $editor
  for _ in $(seq 50); do kill -0 $editor 2>/dev/null || break; sleep 0.1; done
  kill -0 $editor 2>/dev/null && fail "SIG$signal did not end the editor"
  wait $editor
  status=$?
  [ $status -eq 0 ] || fail "SIG$signal: the editor ended with status $status"
  [ "$(md5sum <"$book")" = "$original" ] || fail "SIG$signal: the book itself was written"
  copy=$(ls "$recovery"/*ending.vka 2>/dev/null | head -1)
  [ -n "$copy" ] || fail "SIG$signal: no recovery copy in $recovery"
  body_of "$copy" | head -1 | grep -q '^\*AB' || fail "SIG$signal: the copy lacks the change: $(body_of "$copy")"
  left=$(ls "$XDG_RUNTIME_DIR/rovo/bus" | grep -E '\.(sock|win)$')
  [ -z "$left" ] || fail "SIG$signal: left on the bus: $left"
done
echo "PASS"
