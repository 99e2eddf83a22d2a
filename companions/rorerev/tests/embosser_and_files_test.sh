#!/bin/bash
# rorerev without a window, against a print service of its own: a book sent
# to an embosser queue arrives as exactly its BRF bytes; the BRF file holds
# the same; the PDF has a page per braille page with the dots where the
# cells put them. Usage: embosser_and_files_test.sh <path to rorerev>
set -u
rorerev=$1
work=$(mktemp -d /tmp/rorerev-test-XXXXXX)
cupsd_pid=
trap '[ -n "$cupsd_pid" ] && kill $cupsd_pid 2>/dev/null && wait $cupsd_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -f "$work/log/error_log" ] && tail -5 "$work/log/error_log"; exit 1; }

# A book of 32 cells and 4 lines per page, 6 lines: two pages.
book=$work/book.vka
{ printf '%504s00023204\r\n' ''; printf '%s\r\n' "  #A" "AB CD" "X" "" "  #B" "LAST"; } >"$book"
expected=$work/expected.brf
printf '  #A\r\nAB CD\r\nX\r\n\r\n\f  #B\r\nLAST\r\n' >"$expected"

# The print service: a private scheduler on a socket of its own, with the BRF
# type a braille-capable system declares and an "embosser" device that
# writes what it receives to a file.
mkdir -p "$work"/{spool,tmp,cache,state,log,out,bin/backend}
chmod 755 "$work"
chmod 1777 "$work/out"
cat >"$work/bin/backend/testfile" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct testfile "Unknown" "Test embosser"'; exit 0; }
out=${DEVICE_URI#testfile:}
if [ -n "${6:-}" ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi
mv "$out.part" "$out"
BACKEND
chmod 755 "$work/bin/backend/testfile"
ln -s /usr/lib/cups/daemon "$work/bin/daemon"  # the scheduler's own helpers
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin $work/bin
CONF
cp /usr/share/cups/mime/mime.types "$work/"
echo 'application/vnd.cups-brf brf' >"$work/braille.types"
echo 'application/vnd.cups-brf application/vnd.cups-raw 0 -' >"$work/braille.convs"
/usr/sbin/cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpadmin -p embosser -E -v "testfile:$work/out/embossed.brf" 2>/dev/null || fail "no queue"

"$rorerev" --print embosser "$book" || fail "the job was refused"
size=$(stat -c %s "$expected")
for _ in $(seq 100); do [ "$(stat -c %s "$work/out/embossed.brf" 2>/dev/null)" = "$size" ] && break; sleep 0.1; done
cmp "$work/out/embossed.brf" "$expected" || fail "the embosser got other bytes: $(od -c "$work/out/embossed.brf" | head)"

# A page range: only the second page.
"$rorerev" --brf "$work/second.brf" --from 2 --to 2 "$book" || fail "no BRF file"
printf '  #B\r\nLAST\r\n' | cmp - "$work/second.brf" || fail "the range's BRF differs"
"$rorerev" --brf "$work/all.brf" "$book" && cmp "$work/all.brf" "$expected" || fail "the BRF file differs"

# A queue that does not exist: a clear refusal, no hang.
"$rorerev" --print gone "$book" 2>"$work/err" && fail "a missing queue was taken"
[ -s "$work/err" ] || fail "no reason was given"

# PDF: two pages. At 254 dpi a millimetre is 10 pixels; the second line
# ("AB CD") stands 20 mm down, its first cell 10 mm in, its second 16 mm.
"$rorerev" --pdf "$work/book.pdf" "$book" || fail "no PDF"
pages=$(pdfinfo "$work/book.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 2 ] || fail "the PDF has $pages pages"
dark() { # darkest grey in a 6x6 square around (x, y) on page 1
  pdftoppm -f 1 -l 1 -r 254 -gray -x $(($1 - 3)) -y $(($2 - 3)) -W 6 -H 6 "$work/book.pdf" |
    tail -c 36 | od -An -v -tu1 | tr -s ' ' '\n' | grep . | sort -n | head -1
}
[ "$(dark 100 200)" -lt 100 ] || fail "no dot 1 of A at 10 mm, 20 mm"
[ "$(dark 100 225)" -gt 200 ] || fail "a dot 2 where A has none"
[ "$(dark 160 225)" -lt 100 ] || fail "no dot 2 of B at 16 mm, 22.5 mm"
echo PASS
