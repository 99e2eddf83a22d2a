#!/bin/bash
# A day's work by keys alone, under a private X server: a book opened, typed
# into in romaji, both six-dot methods and alphanumeric-kana, a short text
# registered and recalled, its pages numbered, a string replaced, its catalog filled in,
# the book saved, its kana exported, a page written out, printed to a BRF
# file through the printing program, and every editor closed from the file
# menu. Results are checked as bytes.
# Usage: keyboard_day_test.sh <path to rovo>   (run under xvfb-run -a)
rovo=$1
source "$(dirname "$0")/session_lib.sh"
trap 'kill $editor 2>/dev/null; pkill -P $$ rorerev 2>/dev/null; rm -rf "$home"' EXIT
# The editor starts the printing program from the PATH, as when installed.
export PATH=$(dirname "$rovo"):$PATH
command -v rorerev >/dev/null || { echo "FAIL: rorerev is not built"; exit 1; }

book="$home/day.vka"
# Two pages of 25 lines: the page lines AB and EF, body lines below each.
blank_lines=()
for _ in $(seq 23); do blank_lines+=(""); done
write_book "$book" "AB" "CD" "${blank_lines[@]}" "EF" "GH"
"$rovo" "$book" >/dev/null 2>&1 &
editor=$!
win=$(window_of "day.vka") || fail "the editor did not show the book"

# Romaji at the start of the book, then the caret to the next line's start.
method_to "$win" R
xdotool type --delay 60 "kya"
xdotool key Down
ctrl_then q s
# Six-dot: F and J together are dots 1 and 4.
method_to "$win" T
xdotool keydown f keydown j
sleep 0.1
xdotool keyup f keyup j
sleep 0.3
# The other six-dot method, 6点(ｶﾅ), chosen as the key input method in the
# settings (Alt+O, its first item; the dialog starts on that field; End is
# the last choice): F and D are dots 1 and 2. Shift+Esc then pairs it with
# alphanumeric-kana, which only that method does (6点(ﾛｰﾏ字) would become 6点(ｶﾅ)).
focus "$win"
xdotool key alt+o
sleep 0.4
xdotool key Return
settings=$(visible_window_of "環境設定") || fail "the settings menu did not show the settings"
xdotool windowfocus --sync "$settings" 2>/dev/null
sleep 0.2
xdotool key End Return
window_hidden "$settings" || fail "the settings dialog did not close"
[ "$(input_method_code "$win" | cut -c1)" = T ] ||
  fail "the settings did not give a six-dot method: $(xdotool getwindowname "$win")"
focus "$win"
xdotool keydown f keydown d
sleep 0.1
xdotool keyup f keyup d
sleep 0.3
xdotool key shift+Escape
sleep 0.3
[ "$(input_method_code "$win" | cut -c1)" = K ] ||
  fail "Shift+Esc did not pair 6点(ｶﾅ) with alphanumeric-kana: $(xdotool getwindowname "$win")"

# A short text: ｱ registered as "shi" in the registration window, recalled
# with NONCONVERT held in the main window, after the six-dot cell.
method_to "$win" R
xdotool key shift+F8
register=$(visible_window_of "短文登録") || fail "Shift+F8 did not show the registration window"
focus "$register"
xdotool key Down
xdotool type --delay 80 "shi"
sleep 0.5
xdotool key Escape
sleep 0.3
focus "$win"
xdotool keydown Muhenkan
xdotool type --delay 80 "a"
xdotool keyup Muhenkan
sleep 0.3
# Alphanumeric-kana at the end of the first line (Ctrl+Q D): letter keys
# type their letters' cells, with the foreign-letter and number signs the
# follow level adds.
xdotool key Up
ctrl_then q d
method_to "$win" K
xdotool type --delay 80 "ab1"
sleep 0.3
# Shift+F3 on that page line numbers the pages from its number (#A, 1):
# the next page line gets #B at the same column, both padded to the width.
known=$(visible_windows)
xdotool key shift+F3
question=$(new_window_since "$known") || fail "Shift+F3 did not ask about numbering"
press_return_in "$question"
sleep 0.5

# Shift+F6 replaces GH (romaji "reri") by * ("ka") all at once: Return
# after each string (BackSpace clears the search string offered again as
# the replacement), Return for Yes at "全部一度に置換しますか？". The
# dialogue starts only with a copy string: Ctrl+K G takes one first.
method_to "$win" R
ctrl_then k g
xdotool key shift+F6
sleep 0.3
xdotool type --delay 80 "reri"
xdotool key Return
sleep 0.3
xdotool key BackSpace BackSpace
xdotool type --delay 80 "ka"
known=$(visible_windows)
xdotool key Return
replace_question=$(new_window_since "$known") || fail "the replace did not ask how to replace"
press_return_in "$replace_question"
sleep 0.5

# Ctrl+F7: the catalog, its title and subtitle typed, Tab between them,
# Return for OK.
focus "$win"
xdotool key ctrl+F7
catalog=$(visible_window_of "目録入力") || fail "Ctrl+F7 did not show the catalog"
xdotool windowfocus --sync "$catalog" 2>/dev/null
sleep 0.2
xdotool type --delay 30 "Day Book"
xdotool key Tab
xdotool type --delay 30 "Part 2"
xdotool key Return
sleep 0.5

save_with_f1 "$win" "$book"
# The catalog's slots in the header: title at 10, subtitle at 60, 50 wide.
[ "$(head -c 110 "$book" | tail -c 100)" = "$(printf '%-50s%-50s' 'Day Book' 'Part 2')" ] ||
  fail "catalog: $(head -c 120 "$book" | od -c | head -8)"
# After kana the follow level puts a blank before the foreign-letter sign;
# the numbered page line is padded to the width.
expected=$(printf '%-32s\n%s' '@*AB ;AB#A' 'CB\CD')
actual=$(body_of "$book" | head -2)
[ "$actual" = "$expected" ] || fail "saved body: $(printf '%q' "$actual"), expected $(printf '%q' "$expected")"
second_page_line=$(body_of "$book" | sed -n 26p)
[ "$second_page_line" = "$(printf '%-8s#B%22s' EF '')" ] ||
  fail "second page line: $(printf '%q' "$second_page_line")"
replaced=$(body_of "$book" | sed -n 27p)
[ "$replaced" = "*" ] || fail "GH was not replaced: $(printf '%q' "$replaced")"
saved=$(md5sum <"$book")
# The short-text file holds the record of ｱ after the 25 voiced keys and ｰ.
printf '\xb1 \\\r\n' | cmp -s - <(tail -c +105 "$XDG_CONFIG_HOME/rovo/rovo.qpn" | head -c 5) ||
  fail "record of ｱ: $(od -c "$XDG_CONFIG_HOME/rovo/rovo.qpn" | head -8)"

# Esc K exports the kana: the file dialog offers day.TXT beside the book, then its settings.
focus "$win"
esc_then k
export_dialog=$(visible_window_of "かな書き出し") || fail "Esc K did not ask for the kana file"
press_return_in "$export_dialog"
export_settings=$(visible_window_of "かな書き出しの設定") || fail "no kana export settings"
press_return_in "$export_settings"
for _ in $(seq 50); do [ -s "$home/day.TXT" ] && break; sleep 0.1; done
# The body line after the page line, in kana padded to 32 columns.
kana_line=$(printf 'ういしうる%27s' '' | sed 's/ /　/g' | iconv -f UTF-8 -t CP932)
[ "$(head -c 66 "$home/day.TXT")" = "$kana_line"$'\r' ] ||
  fail "kana export: $(iconv -f CP932 -t UTF-8 "$home/day.TXT" 2>&1 | head -3)"

# Esc W writes a page range out: the file name typed into the file dialog,
# then pages 2 to 2 in the range dialog.
focus "$win"
esc_then w
write_dialog=$(visible_window_of "書き出しファイルの選択") || fail "Esc W did not ask for the file"
xdotool windowfocus --sync "$write_dialog" 2>/dev/null
sleep 0.2
xdotool type --delay 30 "part.vka"
xdotool key Return
range_dialog=$(visible_window_of "ファイルの書き出し") || fail "no page range to write out"
xdotool windowfocus --sync "$range_dialog" 2>/dev/null
sleep 0.2
xdotool type "2"
xdotool key Tab ctrl+a
xdotool type "2"
xdotool key Return
for _ in $(seq 50); do [ -s "$home/part.vka" ] && break; sleep 0.1; done
[ "$(body_of "$home/part.vka" | head -2)" = "$second_page_line"$'\n*' ] ||
  fail "page 2 written out: $(body_of "$home/part.vka" | head -3)"

# 点字印刷 of the file menu (Up from its first item past the recent book,
# 終了 and すべてのろーぼの終了): the printing program shows the book; Alt+S
# asks for the range (all pages by default), then for the file.
focus "$win"
xdotool key alt+f
sleep 0.4
xdotool key Up Up Up Up
sleep 0.2
xdotool key Return
printer=$(visible_window_of "ROREREV") || fail "点字印刷 did not start the printing program"
focus "$printer"
xdotool key alt+s
range=$(visible_window_of "BRFファイルに保存") || fail "Alt+S did not ask for the range"
press_return_in "$range"
sleep 0.5
file_dialog=$(xdotool search --onlyvisible --name "BRFファイルに保存" | grep -vx "$range" | tail -1)
[ -n "$file_dialog" ] || file_dialog=$(visible_window_of "BRFファイルに保存")
xdotool windowfocus --sync "$file_dialog" 2>/dev/null
sleep 0.3
xdotool type --delay 30 "$home/day.brf"
xdotool key Return
for _ in $(seq 50); do [ -s "$home/day.brf" ] && break; sleep 0.1; done
[ -s "$home/day.brf" ] || fail "no BRF file was written"
# The book's 27 lines as they are (a line without cells is two blanks in a
# book), CR LF after each, a form feed before the second page's first line.
{
  printf '%-32s\r\n' '@*AB ;AB#A'
  printf 'CB\\CD\r\n'
  for _ in $(seq 23); do printf '  \r\n'; done
  printf '\f%-8s#B%22s\r\n' EF ''
  printf '*\r\n'
} >"$home/expected.brf"
cmp -s "$home/day.brf" "$home/expected.brf" ||
  fail "the BRF differs from the book's: $(cmp "$home/day.brf" "$home/expected.brf"; od -c "$home/day.brf" | head -5)"
focus "$printer"
xdotool key alt+c

# The file menu: its first item, Up past the recent book and 終了 to
# すべてのろーぼの終了. Nothing is unsaved, so the editor ends at once.
focus "$win"
xdotool key alt+f
sleep 0.4
xdotool key Up Up Up
sleep 0.2
xdotool key Return
wait_gone $editor || fail "closing all did not end the editor"
[ "$(md5sum <"$book")" = "$saved" ] || fail "the book changed at the end"
echo PASS
