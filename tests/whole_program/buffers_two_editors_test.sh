#!/bin/bash
# Two real editors share the buffers: a line memorised with F8 and a word
# taken with Ctrl+K G in one are inserted with Ctrl+Q I and recalled with F9
# in the other, which saves them.
# Usage: buffers_two_editors_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $first $second 2>/dev/null; rm -rf "$home"' EXIT

one="$home/one.vka"
two="$home/two.vka"
# Each book opens on its page line; Down reaches the first body line.
write_book "$one" "#A" "AB" "CD EF"
write_book "$two" "#A" "XY"

"$rovo" "$one" &
first=$!
win1=$(window_of "one.vka") || fail "the first editor did not show its book"
focus "$win1"
# F8 memorises "AB" and steps down onto "CD EF"; Ctrl+K G takes "CD".
xdotool key Down F8
sleep 0.3
ctrl_then k g

"$rovo" "$two" &
second=$!
win2=$(window_of "two.vka") || fail "the second editor did not show its book"
focus "$win2"
# Ctrl+Q I inserts the copy string, F9 recalls the line above the caret's.
xdotool key Down
ctrl_then q i
xdotool key F9
sleep 0.3

save_with_f1 "$win2" "$two"
expected=$'#A\nAB\nCDXY'
actual=$(body_of "$two")
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"
echo PASS
