#!/bin/bash
# The real editor under a private X server: open a book from the command line,
# type, save with F1 through the file-select dialog and check the bytes; a
# second editor for the same book raises the first and ends.
# Usage: cmdfile_instances_test.sh <path to rovo>   (run under xvfb-run -a)
set -u
rovo=$1
home=$(mktemp -d /tmp/rovo-whole-XXXXXX)
trap 'kill $first 2>/dev/null; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime HOME=$home
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
book="$home/my book.vka"
printf '%504s00013225\r\nAB\r\nCD\r\n' '' > "$book"

fail() { echo "FAIL: $*"; exit 1; }
window_of() {  # waits for a window whose title holds the text
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

"$rovo" "$book" &
first=$!
win=$(window_of "my book.vka") || fail "the editor did not show the book"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 0.5

# Typing: the alphanumeric-kana keys put the cells of their letters.
xdotool type --delay 50 "zz"
xdotool key F1
dialog=$(window_of "ファイルを保存") || fail "F1 did not show the save dialog"
xdotool key --window "$dialog" Return
sleep 0.5
# The overwrite question, when the setting asks it.
if question=$(xdotool search --name "^$" 2>/dev/null | head -1) && [ -n "$question" ]; then
  xdotool key y
fi
for _ in $(seq 50); do
  body=$(tail -c +515 "$book" | head -c 2 | od -An -c | tr -d ' ')
  [ "$body" != "AB" ] && break
  sleep 0.1
done
[ "$body" != "AB" ] || fail "the book was not saved"

# A second editor for the same book raises the first and ends at once.
timeout 10 "$rovo" "$book"
status=$?
[ $status -eq 0 ] || fail "the second editor did not end by itself ($status)"
kill -0 $first 2>/dev/null || fail "the first editor is gone"
[ "$(xdotool search --name "my book.vka" | wc -l)" -eq 1 ] || fail "two windows show the book"
echo PASS
