#!/bin/bash
# Help on a machine without a web browser: Alt+H then 目次 opens the pages in
# the editor's own help window, which a screen reader reads, where Tab and
# Enter follow a link, and which honours the help folder setting.
# Usage: help_window_test.sh <rovo> <set_setting>   (under a window manager)
rovo=$1 set_setting=$2
here=$(dirname "$0")
source "$here/atspi_lib.sh"
editor=
trap 'kill $editor $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

book="$home/help.vka"
write_book "$book" "AB"
start_editor() {
  # No browser and no desktop opener on the editor's PATH.
  mkdir -p "$home/path"
  PATH=$home/path "$rovo" "$book" &
  editor=$!
  win=$(window_of "help.vka") || fail "the editor did not show the book"
  focus "$win"
}
help_item() { # 1 for 目次, 2 for 記号入力一覧: Alt+H opens the help menu
  focus "$win"
  xdotool key alt+h
  sleep 0.4
  [ "$1" = 2 ] && xdotool key Down
  xdotool key Return
}
page_reads() { # title text: the help window shows the page and reads its text
  local help text
  help=$(visible_window_of "$1") || fail "no help window titled $1: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
  text=$(probe text rovo "ヘルプの本文") || fail "the help text is not readable: $text"
  grep -qF "$2" <<<"$text" || fail "the help reads: $(head -3 <<<"$text"); expected $2"
  echo "$help"
}

start_editor
help_item 1
help=$(page_reads "目次 - ろーぼ ヘルプ" "ろーぼ ヘルプ 目次")
# The keyboard is in the page: Tab reaches the first link, Enter follows it.
xdotool key Tab Return
page_reads "キー操作の基本 - ろーぼ ヘルプ" "キー操作の基本" >/dev/null
xdotool key Escape
window_hidden "$help" || fail "Escape did not close the help window"
help_item 2
page_reads "記号" "記号" >/dev/null
kill $editor
wait $editor 2>/dev/null

# The help folder setting names a folder of one's own.
mkdir -p "$home/myhelp"
printf '<html><head><meta charset="utf-8"><title>私のヘルプ</title></head><body><h1>手元の説明</h1></body></html>' \
  >"$home/myhelp/index.html"
"$set_setting" 116 "$home/myhelp/" || fail "the help folder could not be set"
start_editor
help_item 1
page_reads "私のヘルプ" "手元の説明" >/dev/null
echo PASS
