#!/bin/bash
# The printing program removes the editor's print copy however it ends
# (closed, SIGTERM, SIGINT, SIGHUP), and at its start clears copies that no
# running printing program holds any more (one whose program was killed).
# Usage: print_copies_test.sh <rorerev>
set -u
rorerev=$1
work=$(mktemp -d /tmp/rovo-print-copies-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME/rovo/print"
chmod 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME/rovo" "$XDG_CACHE_HOME/rovo/print"
copies=$XDG_CACHE_HOME/rovo/print
book() { { printf '%504s00013204\r\n' ''; printf '%s\r\n' "AB CD" "X"; } >"$1"; }

# started <copy>: rorerev on the copy as the editor starts it, its window up.
started() {
  "$rorerev" ROVO "$1" 4 &
  pid=$!
  for _ in $(seq 100); do
    grep -q "$1" "/proc/$pid/cmdline" 2>/dev/null && [ -n "$(ls "/proc/$pid/fd" 2>/dev/null)" ] &&
      grep -qs "$(stat -c %i "$1" 2>/dev/null)" "/proc/locks" && break
    sleep 0.05
  done
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "rorerev did not stay up"
}

for signal in TERM INT HUP; do
  copy=$copies/_TmpVka20270105101010.vka
  book "$copy"
  started "$copy"
  kill -$signal $pid
  wait $pid 2>/dev/null
  pid=
  [ -e "$copy" ] && fail "SIG$signal left the print copy"
done

# A copy whose program was killed is cleared by the next start; the copy of a
# program still running is not.
left=$copies/_TmpVka20270105101011.vka
book "$left"
started "$left"
kill -9 $pid
wait $pid 2>/dev/null
[ -e "$left" ] || fail "kill -9 could not have removed the copy"
running=$copies/_TmpVka20270105101012.vka
book "$running"
started "$running"
first=$pid
next=$copies/_TmpVka20270105101013.vka
book "$next"
started "$next"
[ -e "$left" ] && fail "the copy of a killed rorerev was not cleared at the next start"
[ -e "$running" ] || fail "the copy of a running rorerev was cleared"
kill -TERM $pid $first
wait $pid $first 2>/dev/null
pid=
[ -e "$running" ] || [ -e "$next" ] && fail "copies left after their programs ended"
echo PASS
