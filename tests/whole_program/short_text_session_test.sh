#!/bin/bash
# Short texts across two editors under a private X server: one registers
# きゃ under ｱ by typing in its registration window, the other recalls it
# from its recall window by the key and again with NONCONVERT held in the
# main window; the short-text file and the saved book hold the cells.
# Usage: short_text_session_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $first $second 2>/dev/null; rm -rf "$home"' EXIT

book1="$home/first.vka"
book2="$home/second.vka"
write_book "$book1" "AB" "CD"
write_book "$book2" "AB" "CD"
short_texts="$XDG_CONFIG_HOME/rovo/rovo.qpn"

"$rovo" "$book1" &
first=$!
win1=$(window_of "first.vka") || fail "the first editor did not show its book"
focus "$win1"
xdotool key shift+F8
register=$(visible_window_of "短文登録") || fail "Shift+F8 did not show the registration window"
focus "$register"
# Entry 1 is ｱ; romaji kya types @*.
xdotool key Down
xdotool type --delay 80 "kya"
record_of_a() { tail -c +$((25 * 4 + 4 + 1)) "$short_texts" 2>/dev/null | head -c 6; }
for _ in $(seq 50); do
  printf '\xb1 @*\r\n' | cmp -s - <(record_of_a) && break
  sleep 0.1
done
printf '\xb1 @*\r\n' | cmp -s - <(record_of_a) ||
  fail "record of ｱ: $(od -c "$short_texts" 2>&1 | head -12)"
[ "$(stat -c %s "$short_texts")" = $((73 * 4 + 2)) ] || fail "the file holds other records too"

"$rovo" "$book2" &
second=$!
win2=$(window_of "second.vka") || fail "the second editor did not show its book"
focus "$win2"
xdotool key shift+F9
recall=$(visible_window_of "短文呼出") || fail "Shift+F9 did not show the recall window"
focus "$recall"
# The key a (ｱ) recalls the short text at the caret of the second book.
xdotool type --delay 80 "a"
sleep 0.5
focus "$win2"
# NONCONVERT held: a types nothing, it recalls again.
xdotool keydown Muhenkan
xdotool type --delay 80 "a"
xdotool keyup Muhenkan
sleep 0.3
save_with_f1 "$win2" "$book2"
[ "$(body_of "$book2" | head -1)" = "@*@*AB" ] || fail "saved body: $(od -c "$book2" | tail -5)"
echo PASS
