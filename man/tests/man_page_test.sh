#!/bin/bash
# A manual page renders without a warning from man and groff, and names every
# option and command the program's own usage text names.
#   man_page_test.sh PAGE.1 [PROGRAM]   (PROGRAM: one that prints its usage)
set -u
page=$1
program=${2:-}
fail() {
  echo "FAIL: $*"
  exit 1
}
command -v man >/dev/null || fail "man is not installed"
rendered=$(mktemp)
warnings=$(mktemp)
trap 'rm -f "$rendered" "$warnings"' EXIT
LANG=C.UTF-8 MANWIDTH=80 man --warnings -P cat -l "$page" >"$rendered" 2>"$warnings" ||
  fail "man could not render $page"
[ -s "$warnings" ] && fail "$page renders with warnings: $(cat "$warnings")"
grep -q '^名前' "$rendered" || fail "$page has no 名前 section"
grep -q '^書式' "$rendered" || fail "$page has no 書式 section"
[ -z "$program" ] && { echo PASS; exit 0; }

name=$(basename "$program")
# The usage text: --help's, or what a refused --help prints on standard error.
usage=$(timeout 10 "$program" --help 2>&1)
[ -n "$usage" ] || fail "$name printed no usage"
# Its options, and the words that follow the program's name at the start of
# a usage line (rovoconv's commands, rovodic's request numbers): each of those
# is an entry of its own in the page, at the start of a line.
options=$( (grep -o -- '--[a-z][a-z-]*' <<<"$usage"
            grep -o -- '\(^\|[ |]\)-[a-zA-Z]\b' <<<"$usage" | tr -d ' |') | sort -u)
commands=$(grep -o "^ *$name [a-z0-9][a-z0-9]*" <<<"$usage" | awk '{print $2}' | sort -u)
[ -n "$options" ] || fail "no option found in the usage of $name"
missing=()
for option in $options; do
  grep -qF -- "$option" "$rendered" || missing+=("$option")
done
for command in $commands; do
  grep -qE "^ +$command( |$)" "$rendered" || missing+=("command $command")
done
[ ${#missing[@]} -eq 0 ] || fail "man $name does not name: ${missing[*]}"
words="$options $commands"
echo "PASS ($(wc -w <<<"$words") options and commands)"
