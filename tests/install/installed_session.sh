#!/bin/bash
# The session of installed_session_test.sh, under its X server with the build
# folder hidden: installed_session.sh ROOT WORK BUILD_DIR
root=$1
work=$2
build=$3
source "$(dirname "$0")/../whole_program/session_lib.sh"
trap 'kill $editor $printer 2>/dev/null; rm -rf "$home"' EXIT
printer=
prefix=$root/usr
[ -z "$(ls -A "$build")" ] || fail "the build folder is in reach: $(ls "$build" | head -3)"
case ":$PATH:" in *":$prefix/bin:"* | *":$build"*) fail "PATH holds a program folder: $PATH" ;; esac

book=$home/book.vka
write_book "$book" "AB" "CD"
"$prefix/bin/rovo" "$book" >"$home/editor.log" 2>&1 &
editor=$!
win=$(window_of "book.vka") || fail "the installed editor did not show the book: $(cat "$home/editor.log")"
[ "$(readlink /proc/$editor/exe)" = "$prefix/bin/rovo" ] || fail "the editor is $(readlink /proc/$editor/exe)"
grep -q " $prefix/lib/libselvane.so$" /proc/$editor/maps ||
  fail "the editor did not load the installed libselvane: $(grep -o '/[^ ]*libselvane[^ ]*' /proc/$editor/maps | head -1)"

# 点字印刷, the ninth item of the file menu: Down skips greyed items, so the
# printing program starts only if the item is enabled.
focus "$win"
xdotool key alt+f
sleep 0.4
xdotool key Down Down Down Down Down Down Down Down
sleep 0.2
xdotool key Return
printer_window=$(visible_window_of "ROREREV") ||
  fail "点字印刷 did not start the printing program: $(cat "$home/editor.log")"
printer=$(xdotool getwindowpid "$printer_window")
[ "$(readlink /proc/$printer/exe)" = "$prefix/bin/rorerev" ] ||
  fail "the printing program is $(readlink /proc/$printer/exe), not the installed one"
xdotool windowclose "$printer_window" 2>/dev/null || xdotool key --window "$printer_window" alt+F4
wait_gone "$printer" || kill "$printer"

# ヘルプ: 目次, then 記号入力一覧, open the installed pages.
for item in 1 2; do
  focus "$win"
  xdotool key alt+h
  sleep 0.4
  [ $item -eq 2 ] && xdotool key Down
  xdotool key Return
  for _ in $(seq 50); do [ "$(wc -l <"$work/opened" 2>/dev/null)" = $item ] && break; sleep 0.1; done
done
expected="file://$prefix/share/rovo/help/index.html
file://$prefix/share/rovo/help/kigou.html"
[ "$(cat "$work/opened" 2>/dev/null)" = "$expected" ] ||
  fail "help opened $(cat "$work/opened" 2>/dev/null), not the installed pages"
for page in index.html kigou.html; do
  [ -s "$prefix/share/rovo/help/$page" ] || fail "$page is not installed"
done
echo PASS
