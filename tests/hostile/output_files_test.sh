#!/bin/bash
# An output that is the input (by any name), a FIFO or a device is refused
# with a reason, and the input, the FIFO and the device stay what they were.
# Usage: output_files_test.sh <rovoconv> <rorerev>
set -u
rovoconv=$1
rorerev=$2
work=$(mktemp -d /tmp/rovo-outputs-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cd "$work" || exit 1
{ printf '%504s00013204\r\n' ''; printf '%s\r\n' "AB CD" "X"; } >b.vka
printf 'AB CD\r\nX\r\n' >x.brf
ln -s b.vka link.vka
ln b.vka hard.vka
ln -s x.brf link.brf
cp b.vka b.orig && cp x.brf x.orig

# refused <what it is> <command...>: exit 1, a reason, the input unchanged.
refused() {
  local what=$1
  shift
  timeout 20 "$@" 2>err
  local status=$?
  [ $status = 1 ] || fail "$what: exit $status for $*"
  [ -s err ] || fail "$what: no reason given for $*"
  cmp -s b.vka b.orig || fail "$what: $* changed the book"
  cmp -s x.brf x.orig || fail "$what: $* changed the BRF"
}

for out in b.vka link.vka hard.vka; do
  refused "output = input" "$rovoconv" kana b.vka "$out" --all
  refused "output = input" "$rovoconv" brf b.vka "$out"
  refused "output = input" "$rovoconv" pef b.vka "$out"
  refused "output = input" "$rorerev" --brf "$out" b.vka
done
refused "output = input" "$rovoconv" brf link.vka b.vka
refused "output = input" "$rovoconv" braille x.brf link.brf
refused "output = input" "$rovoconv" vka x.brf x.brf --cells 32 --lines 4
refused "output = input" "$rovoconv" vka x.brf link.brf --cells 32 --lines 4
grep -q "同じファイル" err || fail "the reason does not say the output is the input: $(cat err)"
# Standard output opened on the input itself (>> keeps it whole).
timeout 20 "$rovoconv" kana b.vka - --all >>b.vka 2>err
[ $? = 1 ] || fail "kana to a standard output that is the input was taken"
cmp -s b.vka b.orig || fail "kana appended the book's kana to the book"

# A FIFO nobody reads: refused at once, never opened (that would block).
mkfifo out.fifo
for cmd in "kana b.vka out.fifo --all" "brf b.vka out.fifo" "pef b.vka out.fifo" "braille x.brf out.fifo" "vka x.brf out.fifo --cells 32 --lines 4"; do
  # shellcheck disable=SC2086
  refused "FIFO" "$rovoconv" $cmd
  [ -p out.fifo ] || fail "rovoconv $cmd replaced the FIFO"
done
refused "FIFO" "$rorerev" --brf out.fifo b.vka
refused "FIFO" "$rorerev" --pdf out.fifo b.vka
[ -p out.fifo ] || fail "rorerev replaced the FIFO"
grep -q "FIFO" err || fail "the reason does not name a FIFO: $(cat err)"

# A device: never replaced by a file (as root, /dev/null itself).
refused "device" "$rovoconv" brf b.vka /dev/null
refused "device" "$rorerev" --brf /dev/null b.vka
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# A page range that ends before it begins is refused, nothing written.
timeout 20 "$rorerev" --brf range.brf --from 5 --to 2 b.vka 2>err && fail "--from 5 --to 2 was taken"
[ -s err ] || fail "no reason for --from 5 --to 2"
[ -e range.brf ] && fail "--from 5 --to 2 wrote a file"

# Input that never ends or never comes: refused at once.
for input in out.fifo /dev/zero; do
  timeout 10 "$rovoconv" check "$input" 2>err
  [ $? = 1 ] || fail "rovoconv check $input did not refuse it at once"
  grep -q "通常のファイルではない" err || fail "check $input: $(cat err)"
  timeout 10 "$rovoconv" vka "$input" from-special.vka --cells 32 --lines 4 2>err
  [ $? = 1 ] || fail "rovoconv vka $input did not refuse it at once"
done
[ -p out.fifo ] || fail "reading the FIFO changed it"

# A megabyte of form feeds is a million pages: refused at the book's page
# limit, in little memory and time, with no book written.
head -c 1000000 /dev/zero | tr '\0' '\f' >feeds.brf
(
  ulimit -v 300000
  timeout 20 "$rovoconv" vka feeds.brf feeds.vka --cells 32 --lines 25 2>err
)
[ $? = 1 ] || fail "the form-feed BRF was not refused"
grep -q "9999" err || fail "the refusal does not name the page limit: $(cat err)"
[ -e feeds.vka ] && fail "a book was written from the form-feed BRF"

# What is allowed still works: a new file, and a pipe as standard output.
"$rovoconv" brf b.vka new.brf || fail "a new output was refused"
cmp -s new.brf x.orig || fail "the BRF differs: $(od -c new.brf | head -3)"
"$rovoconv" brf b.vka - | cmp -s - x.orig || fail "BRF to a pipe differs"
echo PASS
