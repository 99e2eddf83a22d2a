#!/bin/bash
# The editor and the symbol panel under openbox, as a keyboard user and a
# pointer user meet them: the editor's command brings the panel to the front
# on its top left button, the arrows follow the buttons on screen, Space
# types the symbol and hands the focus back to the editor, and the command
# brings the panel back on the button used last. The panel stays above the
# editor it overlaps, so each click lands on the panel. Clicks on buttons of
# both sizes type their symbols in romaji, and the editor keeps its method,
# romaji or six-dot; F1 saves the cells.
# Usage: symbol_panel_test.sh <path to rovo> <path to rvkigou>
#   (run under xvfb-run -a with openbox)
rovo=$1
rvkigou=$2
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor $panel 2>/dev/null; wait; rm -rf "$home"' EXIT
# Named windows only: openbox's frame pieces have no name, and the save
# dialog's question would otherwise be looked for among them.
visible_windows() { xdotool search --onlyvisible --name "." 2>/dev/null | sort; }

book="$home/symbols.vka"
# The book opens on its page line; Down reaches the empty body line.
write_book "$book" "#A" ""
"$rovo" "$book" &
editor=$!
win=$(window_of "symbols.vka") || fail "the editor did not show the book"
"$rvkigou" &
panel=$!
pwin=$(window_of "記号一覧") || fail "the panel did not show"
# The panel lies over the editor's right part.
xdotool windowsize "$win" 900 700 windowmove "$win" 0 0
xdotool windowmove "$pwin" 500 40
sleep 0.5

active_is() { # waits up to 3 s for the window to be the active one
  for _ in $(seq 30); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
# The panel comes after the editor in openbox's bottom-to-top order.
panel_above_editor() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | xargs printf '%d\n')
  [ "$(echo "$order" | grep -nx "$pwin" | cut -d: -f1)" -gt "$(echo "$order" | grep -nx "$win" | cut -d: -f1)" ]
}
# ツール → 記号入力パネル, Up from the menu's first item past チェックリスト,
# 入力支援語句編集 and 入力支援, typed in whichever window has the focus.
panel_command() {
  xdotool key alt+t
  sleep 0.4
  xdotool key Up Up Up Up
  sleep 0.2
  xdotool key Return
  active_is "$pwin" || fail "the editor's command did not bring the panel to the front"
}

code() { input_method_code "$win"; }
# Clicks at a point of the panel's client area, as a pointer does. The
# client's place comes from the X server itself: xdotool counts openbox's
# title bar twice for a window placed by its program.
click_panel() {
  local x y
  x=$(xwininfo -id "$pwin" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$pwin" | sed -n 's/.*Absolute upper-left Y: *//p')
  xdotool mousemove $((x + $1)) $((y + $2)) click 1
  sleep 0.5
}
# Places of buttons: panel + group + button, to the button's middle.
large_second_subheading() { click_panel $((232 + 105 + 50)) $((216 + 18 + 12)); }  # ″1
large_full_stop() { click_panel $((0 + 4 + 37)) $((-6 + 14 + 12)); }              # 4
small_blank_box() { click_panel $((2 - 2 + 70 + 32)) $((2 - 6 + 54 + 10)); }      # _XXL
small_first_dot() { click_panel $((2 + 272 + 3 + 22)) $((2 - 6 + 12 + 10)); }     # A
to_small() { click_panel $((138 + 224 + 36)) $((372 + 182 + 14)); }


focus "$win"
xdotool key Down
method_to "$win" R

# By keyboard alone. From the top left 句点: Right along the top row past
# 疑問符 and 感嘆符 to 読点, Down to 波線, Left to 点線 (111).
panel_command
xdotool key Right Right Right Down Left space
active_is "$win" || fail "Space left the focus away from the editor"
panel_above_editor || fail "the activated editor covers the panel"
# The command from the editor again: Space types 点線 once more.
panel_command
xdotool key space
active_is "$win" || fail "Space left the focus away from the editor"
[ "$(code | cut -c1)" = R ] || fail "the editor left romaji: $(xdotool getwindowname "$win")"

# By pointer: each click raises the editor, and the next still lands on the
# panel above it.
large_second_subheading
large_full_stop
[ "$(code | cut -c1)" = R ] || fail "the editor left romaji: $(xdotool getwindowname "$win")"

to_small
small_blank_box
small_first_dot
[ "$(code | cut -c1)" = R ] || fail "the editor left romaji: $(xdotool getwindowname "$win")"

# In a six-dot method the panel types through romaji all the same, and the
# editor is back in six-dot after it.
method_to "$win" T
small_first_dot
[ "$(code | cut -c1)" = T ] || fail "the editor left six-dot: $(xdotool getwindowname "$win")"

# The small panel remembers itself: closing and starting again shows it.
click_panel $((2 + 290 + 31)) $((2 + 78 + 10))  # 閉じる
wait_gone $panel || fail "閉じる did not close the panel"
grep -q 'SelectPanel=1' "$XDG_CONFIG_HOME/rovo/ROVO.INI" || fail "the panel did not store its size"

save_with_f1 "$win" "$book"
# At the book's follow level the subheading mark brings the two blanks that
# follow it, ahead of the caret, as when its keys are typed.
expected=$'#A\n111111"14_XXLAA  '
actual=$(body_of "$book")
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"

echo PASS
