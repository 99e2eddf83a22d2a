#!/bin/bash
# Reading aloud in the real editor: the talker writes its speech into WAV
# files, Ctrl+5 reads the caret line, the WAV holds Japanese speech (sox
# measures it), and closing the last editor closes the talker.
# Usage: speech_session_test.sh <rovo> <rovotalker> <set_setting>
rovo=$1 talker_program=$2 set_setting=$3
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor $talker 2>/dev/null; rm -rf "$home"' EXIT
command -v sox >/dev/null || { echo "FAIL: sox is not installed"; exit 1; }

"$set_setting" 37 1 || fail "the speech device could not be set"
mkdir -p "$home/wav"
"$talker_program" --wav-folder "$home/wav" &
talker=$!
window_of "RovoTalker" >/dev/null || fail "the talker did not show its window"

book="$home/speech.vka"
write_book "$book" "AIUEO" "KAKI"
"$rovo" "$book" &
editor=$!
win=$(window_of "speech.vka") || fail "the editor did not show the book"
focus "$win"

xdotool key ctrl+5
wav="$home/wav/speech-0001.wav"
for _ in $(seq 100); do
  # The header's sizes are written when the text has been spoken.
  [ -s "$wav" ] && [ "$(od -An -tu4 -j40 -N4 "$wav" | tr -d ' ')" != 0 ] && break
  sleep 0.1
done
[ -s "$wav" ] || fail "Ctrl+5 produced no speech"
stats=$(sox "$wav" -n stat 2>&1)
seconds=$(echo "$stats" | awk '/^Length/ {print $3}')
rms=$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')
awk -v s="$seconds" -v r="$rms" 'BEGIN { exit !(s > 0.3 && r > 0.02) }' ||
  fail "the WAV holds no speech: $seconds s, RMS $rms"

# Esc then Q (a capital, by Caps Lock) closes the unmodified book; the
# talker goes with the last editor.
focus "$win"
xdotool key --delay 100 Caps_Lock Escape q Caps_Lock
for _ in $(seq 100); do
  kill -0 "$talker" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$editor" 2>/dev/null && fail "the editor did not close"
kill -0 "$talker" 2>/dev/null && fail "the talker stayed after the last editor closed"
echo PASS
