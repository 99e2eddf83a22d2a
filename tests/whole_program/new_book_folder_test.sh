#!/bin/bash
# A new book's folder and a typed name in capitals, as a user meets them on
# the first day: the title's ~/VkaData is there and F1 saves into it; with
# Caps Lock on, a typed DAY1.VKA opens day1.vka and leaves no empty window.
# Usage: new_book_folder_test.sh <rovo>   (under a window manager)
source "$(dirname "$0")/session_lib.sh"
editor=
trap 'kill $editor 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

"$1" &
editor=$!
win=$(window_of "NewVekaFile1.vka") || fail "the new book did not show"
title=$(xdotool getwindowname "$win")
grep -qF "$home/VkaData/NewVekaFile1.vka" <<<"$title" || fail "the title names $title"
[ -d "$home/VkaData" ] || fail "the folder in the title is not there"
has_icon "$win" || fail "the editor's window has no icon"
# F1 on the new book: the dialog starts in that folder, so a typed name
# lands there.
focus "$win"
xdotool key F1
dialog=$(window_of "ファイルを保存") || fail "F1 did not show the save dialog"
focus "$dialog"
xdotool type --delay 50 "mybook"
xdotool key Return
for _ in $(seq 50); do [ -s "$home/VkaData/mybook.vka" ] && break; sleep 0.1; done
[ -s "$home/VkaData/mybook.vka" ] ||
  fail "the save did not land in VkaData: $(find "$home" -name 'mybook*')"

open_typed() { # window name: Esc+O there, the name typed over the offered one
  known=$(visible_windows)
  focus "$1"
  esc_then o
  dialog=$(window_of "ファイルを開く") || fail "Esc+O did not show the open dialog"
  focus "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 50 "$2"
  xdotool key Return
}

# A name typed with Caps Lock on.
write_book "$home/VkaData/day1.vka" "AB"
open_typed "$win" "DAY1.VKA"
day=$(window_of "day1.vka") || fail "DAY1.VKA did not open day1.vka"
sleep 1
# Editor windows only (the toolkit keeps unnamed helper windows of its own).
for id in $(comm -13 <(echo "$known") <(visible_windows) | grep -vx "$day"); do
  name=$(xdotool getwindowname "$id")
  grep -q "ろーぼ" <<<"$name" && fail "a window was left behind: $name"
done
# A name that matches nothing is said by this window, with no new one.
open_typed "$day" "NONE.VKA"
said=
for _ in $(seq 50); do
  for id in $(comm -13 <(echo "$known") <(visible_windows)); do
    [ "$id" != "$dialog" ] && grep -q "day1.vka" <<<"$(xdotool getwindowname "$id")" && said=$id
  done
  [ -n "$said" ] && break
  sleep 0.1
done
[ -n "$said" ] || fail "the missing NONE.VKA was not said by the open window"
sleep 1
for id in $(comm -13 <(echo "$known") <(visible_windows)); do
  name=$(xdotool getwindowname "$id")
  grep -q "NewVekaFile" <<<"$name" && fail "an empty window was left behind: $name"
done
press_return_in "$said"
echo PASS
