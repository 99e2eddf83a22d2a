#!/bin/bash
# Print to braille from the file menu, by keys alone: テキストの点訳取り込み...
# asks for the text with the file-select dialog, a new editor window opens
# with the braille book, and F1 there saves it; the bytes are checked.
# Usage: transcribe_text_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
second=
trap 'kill $first $second 2>/dev/null; rm -rf "$home"' EXIT
text="$home/text.txt"
printf '猫です。\n\n犬が走る。\n' >"$text"

# A path typed over the file name a file-select dialog offers, then Return.
type_path_into() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}

"$rovo" >/dev/null 2>&1 &
first=$!
win=$(window_of "NewVekaFile") || fail "the editor did not start"
focus "$win"
known=$(visible_windows)

# The file menu opens on 新規作成; two down is テキストの点訳取り込み...
xdotool key alt+f
sleep 0.4
xdotool key Down Down Return
dialog=$(visible_window_of "点訳するテキストの選択") || fail "the menu item did not ask for a text"
type_path_into "$dialog" "$text"
window_hidden "$dialog" || fail "the file-select dialog stayed"

# The new window is another editor's.
book_win=
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --name "NewVekaFile" 2>/dev/null); do
    [ "$id" != "$win" ] && book_win=$id
  done
  [ -n "$book_win" ] && break
  sleep 0.1
done
[ -n "$book_win" ] || fail "no new editor window showed the book"
second=$(xdotool getwindowpid "$book_win")
[ -n "$second" ] && [ "$second" != "$first" ] || fail "the book opened in the same editor"
running $first || fail "the first editor is gone"

# F1 saves the untitled book under a name typed into the dialog.
out="$home/out.vka"
focus "$book_win"
xdotool key F1
save=$(visible_window_of "ファイルを保存") || fail "F1 did not show the save dialog"
type_path_into "$save" "$out"
for _ in $(seq 100); do [ -s "$out" ] && break; sleep 0.1; done
[ -s "$out" ] || fail "the book was not saved"
# ねこです。 and いぬが はしる。, each a paragraph, after the page line.
expected=$'  \n  P["Q?4\n  BM"* U\\D4'
[ "$(body_of "$out")" = "$expected" ] || fail "saved body: $(body_of "$out")"
echo PASS
