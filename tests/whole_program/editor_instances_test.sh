#!/bin/bash
# The real editor under a private X server: open a book from the command line,
# type, save with F1 through the file-select dialog and check the bytes; a
# second editor for the same book raises the first and ends.
# Usage: editor_instances_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $first 2>/dev/null; rm -rf "$home"' EXIT
book="$home/my book.vka"
write_book "$book" "AB" "CD"

"$rovo" "$book" &
first=$!
win=$(window_of "my book.vka") || fail "the editor did not show the book"
focus "$win"

# Whatever the input method, a space types a blank cell.
xdotool key space
save_with_f1 "$win" "$book"
[ "$(body_of "$book" | head -1)" = " AB" ] || fail "saved body: $(body_of "$book")"

# A second editor for the same book raises the first and ends at once.
timeout 10 "$rovo" "$book"
status=$?
[ $status -eq 0 ] || fail "the second editor did not end by itself ($status)"
kill -0 $first 2>/dev/null || fail "the first editor is gone"
[ "$(xdotool search --name "my book.vka" | wc -l)" -eq 1 ] || fail "two windows show the book"
echo PASS
