#!/bin/bash
# The real editor under a private X server, driven by a keyboard: romaji,
# a six-key chord, Ctrl+Q and Ctrl+K sequences, F10 through the input
# methods, then F1 saves and the saved bytes show every cell typed.
# Usage: keys_session_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor 2>/dev/null; rm -rf "$home"' EXIT

book="$home/keys.vka"
write_book "$book" "AB" "CD"
"$rovo" "$book" &
editor=$!
win=$(window_of "keys.vka") || fail "the editor did not show the book"
focus "$win"

method_to "$win" R

# Romaji at the start of the first line, inserting.
xdotool type --delay 60 "kya"
# Ctrl+Q S: the caret to the line start; then shi.
ctrl_then q s
xdotool type --delay 60 "shi"
# Down, Ctrl+Q S, nn at the start of the second line.
xdotool key Down
ctrl_then q s
xdotool type --delay 60 "nn"
# Ctrl+K then K memorises the line: the K must type nothing.
ctrl_then k k
# Two F10 from romaji reach six-dot; F and J together are dots 1 and 4.
xdotool key --delay 100 F10 F10
sleep 0.2
case $(input_method_code "$win") in T*) ;; *) fail "F10 did not reach six-dot: $(xdotool getwindowname "$win")" ;; esac
xdotool keydown f keydown j
sleep 0.1
xdotool keyup f keyup j
sleep 0.3

save_with_f1 "$win" "$book"
expected=$'\\@*AB\n0CCD'
actual=$(body_of "$book")
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"
echo PASS
