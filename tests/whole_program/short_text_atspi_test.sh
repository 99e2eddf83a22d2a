#!/bin/bash
# The short-text registration window as a screen reader reads it: its rows
# are list items named by key and kana, and the selected one follows Down.
# Usage: short_text_atspi_test.sh <rovo>   (under a window manager)
here=$(dirname "$0")
source "$here/atspi_lib.sh"
editor=
trap 'kill $editor $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

book="$home/short.vka"
write_book "$book" "AB"
"$1" "$book" &
editor=$!
win=$(window_of "short.vka") || fail "the editor did not show the book"
focus "$win"
xdotool key shift+F8
register=$(visible_window_of "短文登録") || fail "Shift+F8 did not show the registration window"
focus "$register"
rows=$(probe rows rovo "短文登録") || fail "the list exposes no rows: $rows"
[ "$(grep -c $'\tlist item\t\|^.list item' <<<"$rows")" -ge 2 ] || fail "too few list items: $rows"
first=$(sed -n 1p <<<"$rows")
[ "${first:0:1}" = "*" ] || fail "the first row is not the selected one: $rows"
xdotool key Down
sleep 0.5
rows=$(probe rows rovo "短文登録")
second=$(sed -n 2p <<<"$rows")
[ "${second:0:1}" = "*" ] || fail "Down did not move the selection to the second row: $rows"
grep -q "：" <<<"$second" || fail "the row is not named by its key and kana: $second"
echo PASS
