#!/bin/bash
# Printing with the printing program missing, ending at once, and present:
# the editor looks beside itself first, then on PATH, and a failed start is
# a message box a screen reader reads, naming the program and the reason.
# Usage: companion_start_test.sh <path to rovo>   (under a window manager)
here=$(dirname "$0")
source "$here/atspi_lib.sh"
editor=
trap 'kill $editor $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

# The editor in a folder of its own, with nothing on its PATH.
mkdir -p "$home/bin" "$home/path"
cp "$1" "$home/bin/rovo"
book="$home/print.vka"
write_book "$book" "AB" "C"
PATH=$home/path "$home/bin/rovo" "$book" &
editor=$!
win=$(window_of "print.vka") || fail "the editor did not show the book"

print_says() { # expected text: Ctrl+F9, then the message box must read it
  local known reads
  known=$(visible_windows)
  focus "$win"
  xdotool key ctrl+F9
  # Read again while the box is still being put on the bus.
  for _ in $(seq 10); do
    reads=$(probe reads rovo "点字プリンタ印刷") || fail "no message after Ctrl+F9: $reads"
    grep -qF "$1" <<<"$reads" && break
    sleep 0.3
  done
  grep -qF "$1" <<<"$reads" || fail "the message reads: $reads; expected $1"
  grep -q "一時ファイル" <<<"$reads" && fail "the copy is blamed: $reads"
  press_return_in "$(new_window_since "$known")"
  sleep 0.3
}

print_says "rorerevが見つかりませんでした。"
# One that ends at once, beside the editor.
printf '#!/bin/sh\nexit 7\n' >"$home/bin/rorerev"
chmod 755 "$home/bin/rorerev"
print_says "rorerevは起動してすぐに異常終了しました（終了コード7）。"
# One that cannot run is passed over as the menu's greying passes it over.
chmod 644 "$home/bin/rorerev"
print_says "rorerevが見つかりませんでした。"
# A working one on PATH: started with the copy, nothing said.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/args"\n/bin/sleep 1\n' "$home" >"$home/path/rorerev"
chmod 755 "$home/path/rorerev"
focus "$win"
xdotool key ctrl+F9
for _ in $(seq 50); do [ -s "$home/args" ] && break; sleep 0.1; done
[ "$(head -1 "$home/args" 2>/dev/null)" = ROVO ] || fail "the printing program on PATH was not started"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name 点字プリンタ印刷 2>/dev/null)" ] ||
  fail "a message was shown for a good start"
echo PASS
