#!/usr/bin/env bash
# The editor opens a hit of the dictionary tool's external file search: the
# real rovodic searches a folder of books, Return on the first hit, and the
# running rovo opens that book. Usage: open_hit_test.sh rovo rovodic
rovo=$1 rovodic=$2
source "$(dirname "$0")/../../../tests/whole_program/session_lib.sh"
trap 'kill $editor $tool 2>/dev/null; rm -rf "$home"' EXIT

books=$home/books
mkdir -p "$books/old" "$XDG_CONFIG_HOME/rovo"
write_book "$books/old/first.vka" "AB" "[T\"U [3F0" "KL"  # ことば こーえん on line 2
# The folder the tool searches, as it remembers it.
printf '[外部ファイル検索]\r\nフォルダ数=1\r\nフォルダ1=%s\r\n' "$books" |
  iconv -f UTF-8 -t CP932 >"$XDG_CONFIG_HOME/rovo/rovodic.ini"

"$rovo" &
editor=$!
window_of "NewVekaFile" >/dev/null || fail "the editor did not start"

# What the tool shows comes on its standard error with ROVODIC_DEBUG.
shown=$home/shown.log
ROVODIC_DEBUG=1 "$rovodic" 1535 こーえん 2>"$shown" &
tool=$!
win=$(window_of "RovoDic") || fail "the dictionary tool did not start"
for _ in $(seq 300); do
  grep -q "^hit" "$shown" 2>/dev/null && break
  sleep 0.1
done
grep -q "^hit	$books/old/first.vka	1	2	" "$shown" || fail "no hit: $(cat "$shown")"

# The hit list has the focus once the search is done.
press_return_in "$win"
for _ in $(seq 50); do
  [ -f "$XDG_RUNTIME_DIR/rovo/__ROVO.TMP" ] && break
  sleep 0.1
done
iconv -f CP932 -t UTF-8 "$XDG_RUNTIME_DIR/rovo/__ROVO.TMP" | tr -d '\r' | grep -qx "ファイル名=$books/old/first.vka" ||
  fail "the tool did not leave the hit for the editor"
window_of "first.vka" >/dev/null || fail "the editor did not open the hit"
echo "PASS"
