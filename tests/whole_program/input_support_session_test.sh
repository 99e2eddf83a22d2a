#!/bin/bash
# The input-support list in the real editor under a private X server: the
# word file's phrases for the word before the caret on Ctrl+Space, Down to
# the second, Return to insert it (the list keeps the keyboard with the
# editor, so F1 then saves the book with the phrase and no broken line).
# Usage: input_support_session_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor 2>/dev/null; rm -rf "$home"' EXIT

mkdir -p "$XDG_CONFIG_HOME/rovo"
printf 'rovo-wrd 1\r\nKAIGI\r\nKAISHA\r\nKARE\r\n' >"$XDG_CONFIG_HOME/rovo/Rovo.wrd"
book="$home/phrases.vka"
write_book "$book" "KAI" "  NO"
"$rovo" "$book" &
editor=$!
win=$(window_of "phrases.vka") || fail "the editor did not show the book"
focus "$win"

xdotool key --delay 100 Right Right Right
xdotool key --delay 100 ctrl+space
sleep 0.5
xdotool key --delay 150 Down Return
sleep 0.3

save_with_f1 "$win" "$book"
expected=$'KAISHA\n  NO'
actual=$(body_of "$book")
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"
echo PASS
