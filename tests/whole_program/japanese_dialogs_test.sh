#!/bin/bash
# Qt's stock dialogs speak Japanese in the programs around the editor: the
# save dialog of rorerev reads "ファイル名", not "File name" or "Look in".
# Usage: japanese_dialogs_test.sh <rorerev>   (under a window manager)
here=$(dirname "$0")
source "$here/atspi_lib.sh"
printer=
trap 'kill $printer $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

book="$home/print.vka"
write_book "$book" "AB" "C"
"$1" "$book" &
printer=$!
win=$(window_of "print.vka") || win=$(window_of "点字") || fail "rorerev did not show the book"
has_icon "$win" || fail "rorerev's window has no icon"
focus "$win"
# BRF ファイルに保存 (Alt+S), its page range asked first.
xdotool key alt+s
sleep 0.8
xdotool key Return
reads=
for _ in $(seq 20); do
  reads=$(probe reads rorerev "BRFファイルに保存" 2>/dev/null)
  grep -q "ファイル名" <<<"$reads" && break
  sleep 0.3
done
grep -q "ファイル名" <<<"$reads" || fail "the save dialog does not read ファイル名: $reads"
grep -qE "File name|Look in|Create New Folder" <<<"$reads" && fail "English in the save dialog: $reads"
echo PASS
