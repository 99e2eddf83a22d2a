#!/bin/bash
# The editor and the symbol panel under a private X server: clicks on panel
# buttons of both sizes type their symbols into the editor in romaji, and
# the editor keeps its method, romaji or six-dot; F1 saves the cells.
# Usage: symbol_panel_test.sh <path to rovo> <path to rvkigou>   (run under xvfb-run -a)
rovo=$1
rvkigou=$2
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor $panel 2>/dev/null; rm -rf "$home"' EXIT

book="$home/symbols.vka"
# The book opens on its page line; Down reaches the empty body line.
write_book "$book" "#A" ""
"$rovo" "$book" &
editor=$!
win=$(window_of "symbols.vka") || fail "the editor did not show the book"
"$rvkigou" &
panel=$!
pwin=$(window_of "記号一覧") || fail "the panel did not show"
# Side by side, as without a window manager the raised editor would cover
# the panel and take its clicks.
xdotool windowsize "$win" 600 500 windowmove "$win" 0 0
xdotool windowmove "$pwin" 650 0
sleep 0.5

code() { input_method_code "$win"; }
# Clicks at a point of the panel's client area, as a pointer does.
click_panel() {
  eval "$(xdotool getwindowgeometry --shell "$pwin")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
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

save_with_f1 "$win" "$book"
# At the book's follow level the subheading mark brings the two blanks that
# follow it, ahead of the caret, as when its keys are typed.
expected=$'#A\n"14_XXLAA  '
actual=$(body_of "$book")
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"

# The small panel remembers itself: closing and starting again shows it.
click_panel $((2 + 290 + 31)) $((2 + 78 + 10))  # 閉じる
wait_gone $panel || fail "閉じる did not close the panel"
grep -q 'SelectPanel=1' "$XDG_CONFIG_HOME/rovo/ROVO.INI" || fail "the panel did not store its size"
echo PASS
