#!/bin/bash
# The paths a blind transcriber takes by keyboard alone, under a window
# manager: keys after a closed menu or dialog reach the book, two-key
# sequences survive a modifier let go first, Esc then Shift+letter runs the
# Esc command, word jumps move without speech, Alt+P opens the page menu,
# Ctrl+F9 prints, a changed speech device takes effect in a running window,
# and any key but the period stops a reading.
# Usage: keyboard_paths_test.sh <rovo> <rovotalker> <set_setting>
rovo=$1 talker_program=$2 set_setting=$3
source "$(dirname "$0")/session_lib.sh"
editor='' talker=''
trap 'kill $editor $talker 2>/dev/null; pkill -f "rorerev.*$home" 2>/dev/null; rm -rf "$home"' EXIT

"$set_setting" 37 0 || fail "the speech device could not be set"
book="$home/paths.vka"
write_book "$book" "ABC DEF GHI" "JKL MNO" $(for i in $(seq 40); do echo AIUEO; done)
"$rovo" "$book" &
editor=$!
win=$(window_of "paths.vka") || fail "the editor did not show the book"
focus "$win"
method_to "$win" R

caret_is() { # line:column as the title shows them, counted from 1
  local want=$1 why=$2 now
  for _ in $(seq 20); do
    now=$(caret_of "$win")
    [ "$now" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$why: the caret is at $now, expected $want ($(xdotool getwindowname "$win"))"
}
caret_of() { xdotool getwindowname "$1" | grep -o '[0-9]\+: *[0-9]\+' | head -1 | tr -d ' '; }
line_start() { # Ctrl held over Q as a hand holds it, then S
  ctrl_then q s
  caret_is "${1:-1}:1" "Ctrl+Q S"
}
# A window whose title holds the text appeared, or none did in 2 s.
appears() { xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1 & local s=$!
  for _ in $(seq 20); do kill -0 $s 2>/dev/null || { wait $s; return $?; }; sleep 0.1; done
  kill $s 2>/dev/null; return 1; }
no_notice() { ! xdotool search --onlyvisible --name "No\.[0-9]" >/dev/null 2>&1 ||
  fail "$1 showed a not-available notice"; }

line_start

# Word jumps with speech off.
xdotool key ctrl+f
caret_is 1:5 "Ctrl+F with speech off"
xdotool key ctrl+a
caret_is 1:1 "Ctrl+A with speech off"

# A menu opened by its mnemonic or by Alt alone and closed by Escape.
for opener in alt+e alt+s Alt_L; do
  focus "$win"
  known=$(visible_windows)
  xdotool key "$opener"
  sleep 0.4
  [ "$opener" = Alt_L ] || new_window_since "$known" >/dev/null || fail "$opener opened no menu"
  xdotool key Escape
  sleep 0.3
  xdotool key --delay 80 Right Right Right Right
  caret_is 1:5 "Right after $opener and Escape"
  line_start
done

# Ctrl let go before the letter, as xdotool's ctrl+q does: the sequence
# still opens and the next letter is no text.
xdotool key ctrl+q
sleep 0.1
xdotool key d
caret_is 1:13 "Ctrl+Q then D (line end: a blank cell after the last)"
xdotool key ctrl+q
sleep 0.1
xdotool key s
caret_is 1:1 "Ctrl+Q then S (line start)"
xdotool key ctrl+k
sleep 0.1
xdotool key c
appears "頁削除の設定" || fail "Ctrl+K then C did not ask which pages to delete"
sleep 0.3
xdotool key Escape
sleep 0.5
# The Escape that closed the dialog leaves nothing pending in the editor.
xdotool key --delay 80 Right Right
caret_is 1:3 "Right after the page-delete dialog"
line_start

# Esc then Shift+O opens without Caps Lock.
xdotool key Escape
sleep 0.2
xdotool key shift+o
appears "ファイルを開く" || fail "Esc then Shift+O did not open the open dialog"
sleep 0.3
xdotool key Escape
sleep 0.5
xdotool key --delay 80 Right Right
caret_is 1:3 "Right after the open dialog"
line_start

# Alt+P opens the page menu, not a notice.
known=$(visible_windows)
xdotool key alt+p
sleep 0.5
no_notice "Alt+P"
new_window_since "$known" >/dev/null || fail "Alt+P opened no menu"
xdotool key Escape
sleep 0.3
xdotool key Right
caret_is 1:2 "Right after Alt+P and Escape"
line_start

# Ctrl+F9 hands the book to the printing program.
xdotool key ctrl+F9
sleep 0.5
no_notice "Ctrl+F9"
printer=$(window_of "ROREREV") || fail "Ctrl+F9 did not start the printing program"
xdotool windowclose "$printer" 2>/dev/null || xdotool key --window "$printer" alt+F4
focus "$win"

# The document is unchanged: no letter of a sequence was typed into it.
case $(xdotool getwindowname "$win") in *\**) fail "a key typed into the book: $(xdotool getwindowname "$win")" ;; esac

# Speech: the talker chosen while the editor runs; the window follows when it
# is active again (as after the settings dialog's OK).
mkdir -p "$home/wav"
"$talker_program" --wav-folder "$home/wav" &
talker=$!
talker_win=$(window_of "RovoTalker") || fail "the talker did not show its window"
"$set_setting" 37 1 || fail "the speech device could not be set"
focus "$talker_win"
focus "$win"
wavs() { find "$home/wav" -name 'speech-*.wav' | wc -l; }
xdotool key ctrl+5
for _ in $(seq 50); do [ "$(wavs)" -ge 1 ] && break; sleep 0.1; done
[ "$(wavs)" -ge 1 ] || fail "Ctrl+5 spoke nothing after the talker was chosen"

# A reading to the end is stopped by Right, which moves the caret too.
xdotool key ctrl+9
sleep 0.3
xdotool key Right
sleep 0.3
case $(caret_of "$win") in *:2) ;; *) fail "Right during a reading did not move the caret: $(caret_of "$win")" ;; esac
before=$(wavs)
sleep 3
[ "$(wavs)" -le $((before + 1)) ] || fail "the reading went on after Right: $before then $(wavs) texts"
echo PASS
