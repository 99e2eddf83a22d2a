#!/usr/bin/env bash
# A companion program answers --help, -h, --version and a mistyped option
# on its own, with no display to open: help and version on standard output
# and status 0, a usage error on standard error and status 2.
# Usage: command_line_test.sh PROGRAM VERSION WORD... (words the help must show)
program=$1 version=$2
shift 2
name=$(basename "$program")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $name $*" >&2
  exit 1
}

# run ARG...: the status, with the streams in $dir/out and $dir/err.
run() {
  timeout 20 "$program" "$@" >"$dir/out" 2>"$dir/err"
}

for help in --help -h; do
  run "$help"
  status=$?
  [ "$status" = 0 ] || fail "$help: status $status, $(cat "$dir/err")"
  [ -s "$dir/err" ] && fail "$help: wrote on standard error: $(cat "$dir/err")"
  grep -qF "使い方: $name" "$dir/out" || fail "$help: no usage line"
  for word in "$@"; do
    grep -qF -e "$word" "$dir/out" || fail "$help: $word missing from the help"
  done
done

run --version
status=$?
[ "$status" = 0 ] || fail "--version: status $status, $(cat "$dir/err")"
[ "$(cat "$dir/out")" = "$name $version" ] || fail "--version printed: $(cat "$dir/out")"

run --no-such-option
status=$?
[ "$status" = 2 ] || fail "--no-such-option: status $status"
[ -s "$dir/out" ] && fail "--no-such-option: wrote on standard output"
[ "$(wc -l <"$dir/err")" = 2 ] || fail "--no-such-option: not one error and one hint: $(cat "$dir/err")"
grep -qF -e "--no-such-option" "$dir/err" || fail "--no-such-option: the error does not name it"
grep -qF "$name --help" "$dir/err" || fail "--no-such-option: no --help hint"
echo "PASS"
