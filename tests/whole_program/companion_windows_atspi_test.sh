#!/bin/bash
# The companion windows as a screen reader meets them: rovodic and rvkigou
# are announced as windows (not "filler"), and rovodic's status line is read
# by its words.
# Usage: companion_windows_atspi_test.sh <rovodic> <rvkigou>   (window manager)
rovodic=$1 rvkigou=$2
here=$(dirname "$0")
source "$here/atspi_lib.sh"
tool= panel=
trap 'kill $tool $panel $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

# A word no dictionary holds, looked up (request 0x5F8 = 1528).
"$rovodic" 1528 "ぬぬぬぬぬ" &
tool=$!
dic=$(visible_window_of "RovoDic") || fail "rovodic did not show its window"
has_icon "$dic" || fail "rovodic's window has no icon"
role=$(probe role rovodic "RovoDic") || fail "rovodic is not on the bus: $role"
[ "$role" != filler ] && [ -n "$role" ] || fail "rovodic's window has the role $role"
status=
for _ in $(seq 20); do
  status=$(probe reads rovodic "RovoDic")
  grep -qF "「ぬぬぬぬぬ」は辞書にありません。" <<<"$status" && break
  sleep 0.3
done
grep -qF "「ぬぬぬぬぬ」は辞書にありません。" <<<"$status" ||
  fail "the status is not read by its words: $status"

"$rvkigou" &
panel=$!
kigou=$(visible_window_of "記号一覧") || fail "rvkigou did not show its window"
has_icon "$kigou" || fail "rvkigou's window has no icon"
role=$(probe role rvkigou "記号一覧") || fail "rvkigou is not on the bus: $role"
[ "$role" != filler ] && [ -n "$role" ] || fail "rvkigou's window has the role $role"
echo PASS
