#!/bin/bash
# The session of installed_session_test.sh, under its X server with the build
# folder hidden: installed_session.sh ROOT BUILD_DIR
root=$1
build=$2
here=$(dirname "$0")
# Runs the script again under a session bus of its own, then gives it the
# private home and the accessibility bus.
source "$here/../whole_program/atspi_lib.sh"
trap 'kill $editor $companions $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
menu_item() { /usr/bin/python3 "$here/menu_item.py" "$@"; }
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

# 点字印刷 is enabled (greyed when no printing program is found) and starts
# the installed one.
state=$(menu_item state rovo 点字印刷) || fail "no print item: $state"
[ "$state" = enabled ] || fail "the print item is $state"

# started_program ITEM TITLE PROGRAM: ITEM of the menus shows the window
# TITLE of the installed PROGRAM; its process id goes to $companions.
companions=
started_program() {
  local window pid
  menu_item press rovo "$1" || fail "the menu item $1 could not be pressed"
  window=$(visible_window_of "$2") || fail "$1 did not start $3: $(cat "$home/editor.log")"
  pid=$(xdotool getwindowpid "$window")
  companions="$companions $pid"
  [ "$(readlink /proc/$pid/exe)" = "$prefix/bin/$3" ] ||
    fail "$1 started $(readlink /proc/$pid/exe), not the installed $3"
}
started_program 点字印刷 ROREREV rorerev
# The dictionary tool and the symbol panel, found beside the editor as well.
started_program 辞書検索文字列の入力 RovoDic rovodic
started_program 記号入力パネル 記号一覧 rvkigou
kill $companions

# ヘルプ: 目次 and 記号入力一覧 show the installed pages in the help window. A
# mark only the installed contents page holds tells it from the source's
# copy; kigou.html is made by the build, so only the installed one is there.
help=$prefix/share/rovo/help
mark="インストールされた目次"
sed -i "s|</body>|<p>$mark</p></body>|" "$help/index.html"
grep -qF "$mark" "$help/index.html" || fail "the installed contents page could not be marked"
for page in index.html:目次 kigou.html:記号入力一覧; do
  file=${page%%:*} item=${page#*:}
  title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$help/$file")
  [ -n "$title" ] || fail "the installed $file has no title"
  menu_item press rovo "$item" || fail "the help item $item could not be pressed"
  visible_window_of "$title" >/dev/null || fail "$item did not show a help window titled $title"
  text=$(probe text rovo "ヘルプの本文") || fail "the help text is not readable: $text"
  if [ "$file" = index.html ]; then
    grep -qF "$mark" <<<"$text" || fail "目次 did not show the installed page: $(head -3 <<<"$text")"
  fi
done
echo PASS
