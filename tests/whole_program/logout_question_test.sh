#!/bin/bash
# Logout through a real session manager: the editor asks the save question
# first. Cancel stops the logout and keeps the editor and the book as they
# were; No leaves the book and keeps the change in a recovery copy; Yes
# saves the book. After No or Yes the editor ends when the manager says so,
# without asking again.
# Usage: logout_question_test.sh <path to rovo> <path to the session manager>
rovo=$1
manager=$2
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor $sm 2>/dev/null; rm -rf "$home"' EXIT

log="$home/manager.log"
"$manager" >"$log" 2>&1 &
sm=$!
logged() { # waits up to 10 s for the manager to print the line after the last logout
  for _ in $(seq 100); do
    tac "$log" | sed '/^logout$/q' | grep -qx "$1" && return 0
    sleep 0.1
  done
  return 1
}
for _ in $(seq 50); do grep -q '^SESSION_MANAGER=' "$log" && break; sleep 0.1; done
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$log")
[ -n "$SESSION_MANAGER" ] || fail "the session manager did not start: $(cat "$log")"
export SESSION_MANAGER

book="$home/logout.vka"
write_book "$book" "AB" "CD"
original=$(md5sum <"$book")
recovery="$home/.local/state/rovo/recovery"

# The editor on the book, joined to the session, with "ka" typed in.
start_editing() {
  "$rovo" "$book" >/dev/null 2>&1 &
  editor=$!
  win=$(window_of "logout.vka") || fail "the editor did not show the book"
  logged registered || fail "the editor did not join the session: $(cat "$log")"
  method_to "$win" R
  xdotool type --delay 60 "ka"
  sleep 0.5
  known=$(visible_windows)
}

# The logout asked for; the save question it brings up gets the keys given.
log_out_answering() {
  kill -USR1 $sm
  question=$(new_window_since "$known") || fail "no save question at logout: $(cat "$log")"
  xdotool windowfocus --sync "$question" 2>/dev/null
  sleep 0.2
  xdotool key "$@"
}

ended_cleanly() {
  logged "interact-done cancel 0" || fail "the logout was not let go on: $(cat "$log")"
  logged "die" || fail "the editor did not finish saving itself: $(cat "$log")"
  wait_gone $editor || fail "the editor did not end at the end of the logout (asked again?)"
  wait $editor
  status=$?
  [ $status -eq 0 ] || fail "the editor ended with status $status"
}

start_editing
# Cancel: the logout is called off, nothing else changes.
log_out_answering Escape
logged "interact-done cancel 1" || fail "Cancel did not stop the logout: $(cat "$log")"
sleep 0.5
running $editor || fail "the editor ended after Cancel"
[ "$(md5sum <"$book")" = "$original" ] || fail "the book was written after Cancel"

# No: the book stays as it was, the editor ends without asking a second
# time, and what was typed waits in a recovery copy.
log_out_answering alt+n
ended_cleanly
[ "$(md5sum <"$book")" = "$original" ] || fail "the book was written after No"
copy=$(ls "$recovery"/*logout.vka 2>/dev/null | head -1)
[ -n "$copy" ] || fail "No at logout kept no recovery copy"
body_of "$copy" | head -1 | grep -q '^\*AB' || fail "the copy lacks the change: $(body_of "$copy")"
rm -rf "$recovery"

# Yes: saved through the file-select dialog, then the manager ends the editor.
start_editing
log_out_answering Return
dialog=$(window_of "ファイルを保存") || fail "Yes did not show the save dialog"
answer_until_saved "$book" "$original" "$known" "$dialog" || fail "the book was not saved"
ended_cleanly
# The second editor starts with the caret where the first left it, at column 1.
[ "$(body_of "$book" | head -1)" = "A*B" ] || fail "the saved book lacks the change: $(body_of "$book")"
[ -z "$(ls "$recovery" 2>/dev/null)" ] || fail "a recovery copy was kept for a saved book"
echo PASS
