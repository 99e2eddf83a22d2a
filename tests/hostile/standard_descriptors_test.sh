#!/bin/bash
# Every program started with descriptors 0, 1 and 2 closed: they are open on
# /dev/null before it opens anything, so no file of its own takes their
# numbers, and a write meant for a closed standard output fails (exit 1).
# Usage: standard_descriptors_test.sh <rovoconv> <rovo> <rovotalker> <rovodic> <rorerev> <rvkigou>
set -u
rovoconv=$1 rovo=$2 rovotalker=$3 rovodic=$4 rorerev=$5 rvkigou=$6
work=$(mktemp -d /tmp/rovo-descriptors-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/wav" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$work" || exit 1
{ printf '%504s00013204\r\n' ''; printf '%s\r\n' "AB CD" "X"; } >b.vka

settings() { find "$XDG_CONFIG_HOME" -type f -exec md5sum {} + 2>/dev/null | sort; }

# rovoconv: the settings store must not become the output.
"$rovoconv" kana b.vka - --all >/dev/null || fail "kana to standard output failed"
before=$(settings)
[ -n "$before" ] || fail "rovoconv kept no settings store"
"$rovoconv" kana b.vka - --all >&- 2>/dev/null
[ $? = 1 ] || fail "kana to a closed standard output did not exit 1"
[ "$(settings)" = "$before" ] || fail "a closed standard output wrote into the settings"
"$rovoconv" --help >&- 2>/dev/null && fail "--help to a closed standard output exited 0"
"$rovoconv" kana b.vka - --all >/dev/full 2>/dev/null && fail "kana to a full disk exited 0"
# With 0 and 2 closed the output still goes where it is sent.
"$rovoconv" catalog b.vka <&- 2>&- >catalog.txt || fail "catalog with 0 and 2 closed failed"
[ "$(wc -l <catalog.txt)" = 10 ] || fail "catalog with 0 and 2 closed: $(cat catalog.txt)"
[ "$(settings)" = "$before" ] || fail "a closed standard error wrote into the settings"
"$rovotalker" --version >&- 2>/dev/null && fail "rovotalker --version to a closed output exited 0"
"$rvkigou" --version >&- 2>/dev/null && fail "rvkigou --version to a closed output exited 0"

# The programs with windows: while they run, 0..2 are /dev/null.
running_on_null() {
  local name=$1
  shift
  "$@" <&- >&- 2>&- &
  pid=$!
  local fd ok=
  for _ in $(seq 100); do
    ok=yes
    for fd in 0 1 2; do
      [ "$(readlink "/proc/$pid/fd/$fd" 2>/dev/null)" = /dev/null ] || ok=
    done
    [ -n "$ok" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  local seen
  seen=$(for fd in 0 1 2; do echo "$fd -> $(readlink "/proc/$pid/fd/$fd" 2>/dev/null)"; done)
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  pid=
  [ -n "$ok" ] || fail "$name with 0..2 closed: $seen"
}
running_on_null rovo "$rovo" b.vka
running_on_null rovotalker "$rovotalker" --wav-folder "$work/wav"
running_on_null rovodic "$rovodic"
running_on_null rorerev "$rorerev" b.vka
running_on_null rvkigou "$rvkigou"
echo PASS
