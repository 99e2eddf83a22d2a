#!/bin/bash
# The editor as a screen reader sees it over the accessibility bus: after
# typing, the editing area's text is the caret line's kana (kana display) or
# its braille patterns (braille display), the caret offset follows the caret,
# and the controls of the dialogs have names and roles.
# Usage: atspi_session_test.sh <path to rovo>   (run under xvfb-run -a)
# Starts its own session bus and accessibility bus and ends them; fails
# when they cannot start here.
rovo=$1
here=$(dirname "$0")
probe=$here/atspi_probe.py
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
command -v dbus-run-session >/dev/null || { echo "FAIL: dbus is not installed"; exit 1; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
if [ -z "${ROVO_OWN_SESSION_BUS:-}" ]; then
  # dbus-run-session ends the session bus when the script ends.
  ROVO_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$here/session_lib.sh"
"$launcher" --launch-immediately --a11y=1 &
bus=$!
editor=
trap 'kill $editor $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null && break
  sleep 0.1
done || true
/usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null ||
  { echo "FAIL: the accessibility bus did not start"; exit 1; }

book="$home/a11y.vka"
write_book "$book" "AB" "C"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$rovo" "$book" &
editor=$!
win=$(window_of "a11y.vka") || fail "the editor did not show the book"
focus "$win"

probe() { /usr/bin/python3 "$probe" "$@"; }
# Text, caret offset and description of the editing area, checked.
expect_line() {
  local got
  got=$(probe line rovo) || fail "no editing area on the accessibility bus: $got"
  [ "$(sed -n 1p <<<"$got")" = "$1" ] || fail "text $(sed -n 1p <<<"$got"), expected $1"
  [ "$(sed -n 2p <<<"$got")" = "$2" ] || fail "caret $(sed -n 2p <<<"$got") in $1, expected $2"
  [ -z "${3:-}" ] || grep -q "^$3" <<<"$(sed -n 3p <<<"$got")" ||
    fail "description $(sed -n 3p <<<"$got"), expected $3"
}
# The events of a key stroke hold the line and the caret offset.
expect_events() { # expected-lines command...
  local wanted=$1 got
  shift
  got=$(probe events rovo "$@")
  while read -r line; do
    grep -qx "$line" <<<"$got" || fail "no event '$line' after $*; heard: $got"
  done <<<"$wanted"
}
# Alt alone opens the first menu; Right reaches 編集, whose first two items
# are 点字表示 and かな表示.
display() { # braille | kana
  xdotool key alt
  sleep 0.3
  xdotool key Right
  [ "$1" = kana ] && xdotool key Down
  xdotool key Return
  sleep 0.5
}

# The kana display: romaji typed at the start of "AB".
expect_line "あい" 0 "1ページ 1行 1マス ローマ字"
expect_events $'insert かなあい\ncaret 2' xdotool type --delay 60 kana
expect_line "かなあい" 2 "1ページ 1行 3マス ローマ字"
expect_events "caret 3" xdotool key Right
# The braille display: the same line as dots, the caret where it was.
display braille
expect_line "⠡⠅⠁⠃" 3
# Down to the shorter line: its text, the caret clamped to its end.
expect_events $'insert ⠉\ncaret 1' xdotool key Down
expect_line "⠉" 1 "1ページ 2行"
display kana
expect_line "う" 1

# Dialogs: each control has a name and a role.
controls() { # title-part keys...; leaves the list in $out
  local title=$1
  shift
  focus "$win"
  xdotool key "$@"
  out=$(probe controls rovo "$title") || fail "controls of $title: $out"
  [ -n "$out" ] || fail "no controls in $title"
  printf '%s:\n%s\n' "$title" "$out"
  xdotool key Escape
  sleep 0.3
}
controls "ファイルを保存" F1
# Qt names a combo box by its current text on this desktop whatever name it
# is given; the label reaches the reader through the labelled-by relation.
for label in ファイルの場所 ファイルの種類; do
  grep -qP "^combo box\t.*\t$label\$" <<<"$out" || fail "no combo box labelled $label: $out"
done
controls "目録" ctrl+F7
controls "指定頁へ移動" F3
# A message box reads in full: Ctrl+K K keeps the line, Ctrl+K Y asks
# before clearing what was kept.
focus "$win"
for key in k y; do
  xdotool keydown ctrl key k keyup ctrl
  sleep 0.1
  xdotool key $key
  sleep 0.2
done
reads=$(probe reads rovo "行記憶バッファクリア") || fail "the message box: $reads"
grep -q "行記憶バッファをクリアしますか。" <<<"$reads" || fail "the message box reads: $reads"
xdotool key Escape
echo PASS
