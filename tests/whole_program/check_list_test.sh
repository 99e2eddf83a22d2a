#!/bin/bash
# The check list as a screen reader meets it: ツール → チェックリスト... lists
# every fault of the book in a table read row by row, each row one sentence;
# Down and Enter put the editor's caret on the second fault.
# Usage: check_list_test.sh <path to rovo>   (run under xvfb-run -a)
if [ -z "${ROVO_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is not installed"; exit 1; }
  ROVO_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
rovo=$1
here=$(dirname "$0")
source "$here/session_lib.sh"
source "$here/atspi_lib.sh"
editor=
trap 'kill $editor $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

# One blank of indent on line 2, a number sign before a kana on line 3.
book="$home/faults.vka"
write_book "$book" "  #A" " A" "  #K" "  AB"
"$rovo" "$book" &
editor=$!
win=$(window_of "faults.vka") || fail "the editor did not show the book"
focus "$win"

# The tool menu opens on its first item; Up wraps to its last, チェックリスト...
xdotool key alt+t
sleep 0.4
xdotool key Up Return
list=$(window_of "チェックリスト") || fail "the menu did not open the check list"
got=$(probe table rovo "チェックリスト") || fail "no check list table: $got"
expected="チェックリスト 誤り 2 件
1ページ 2行 1マス: 1マスだけ字下げされています
1ページ 3行 3マス: 数符の後が数字ではありません"
[ "$got" = "$expected" ] || fail "the check list reads
$got
expected
$expected"

# The list has the keyboard: Down to the second fault, Enter to go there.
focus "$list"
xdotool key Down Return
for _ in $(seq 30); do
  where=$(probe line rovo | sed -n 3p)
  grep -q "^1ページ 3行 3マス" <<<"$where" && break
  sleep 0.2
done
grep -q "^1ページ 3行 3マス" <<<"$where" || fail "Enter left the caret at: $where"
echo PASS
