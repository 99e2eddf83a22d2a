#!/bin/bash
# Speech nobody can hear is said, once, and a continuous reading stops: the
# talker with no sound device (ALSA given no device at all), then a
# command-line speaker that ends with an error. Both read as a screen reader
# reads them; the talker's window shows its last error.
# Usage: speech_failure_test.sh <rovo> <rovotalker> <set_setting>   (window manager)
rovo=$1 talker_program=$2 set_setting=$3
here=$(dirname "$0")
source "$here/atspi_lib.sh"
editor= talker=
trap 'kill $editor $talker $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
# No sound device whatever the machine has; no speech service to fall back on.
: >"$home/no-devices.conf"
export ALSA_CONFIG_PATH=$home/no-devices.conf PULSE_SERVER=none
unset SPEECHD_ADDRESS

book="$home/speech.vka"
# ⠁ (あ) first, then lines of ⠃ (い): a reading that raced on ends on い.
write_book "$book" "A" "B" "B" "B" "B" "B"

# A message box reading the text appears once for the reading; returns its id.
message_reads() { # text
  local reads id
  for _ in $(seq 15); do
    reads=$(probe reads rovo "ろーぼ")
    grep -qF "$1" <<<"$reads" && break
    sleep 0.3
  done
  grep -qF "$1" <<<"$reads" || fail "no message reading $1: $reads"
  id=$(xdotool search --onlyvisible --name "^ろーぼ\$" | head -1)
  [ -n "$id" ] || fail "the message box is not shown"
  press_return_in "$id"
  sleep 2
  [ -z "$(xdotool search --onlyvisible --name "^ろーぼ\$")" ] || fail "the failure was said again"
}

# The talker, started by the editor, with no sound device.
cp "$rovo" "$home/rovo" && cp "$talker_program" "$home/rovotalker"
"$set_setting" 37 1 || fail "the speech device could not be set"
"$home/rovo" "$book" &
editor=$!
win=$(window_of "speech.vka") || fail "the editor did not show the book"
talker_window=$(window_of "RovoTalker") || fail "the editor did not start the talker"
talker=$(xdotool getwindowpid "$talker_window")
focus "$win"
xdotool key ctrl+8
message_reads "読み上げができません。rovotalkerがサウンドデバイスを開けませんでした。"
# The reading stopped at the first line: the talker was handed nothing more.
spoken=$(probe text rovotalker "読み上げ中のテキスト")
[ "$spoken" = "あ" ] || fail "the reading went on after the failure: the talker got $spoken"
state=$(probe reads rovotalker "RovoTalker")
grep -q "最後のエラー：サウンドデバイスを開けませんでした" <<<"$state" ||
  fail "the talker's window does not show its error: $state"
kill $editor
wait $editor 2>/dev/null

# A speaker that logs each start and fails.
printf '#!/bin/sh\necho "$1" >>"%s/starts"\nexit 3\n' "$home" >"$home/speaker"
chmod 755 "$home/speaker"
"$set_setting" 37 2 114 "$home/speaker" || fail "the speaker could not be set"
"$home/rovo" "$book" &
editor=$!
win=$(window_of "speech.vka") || fail "the editor did not show the book again"
focus "$win"
xdotool key ctrl+8
message_reads "読み上げができません。$home/speakerがエラーで終了しました。"
[ "$(wc -l <"$home/starts")" = 1 ] || fail "the speaker was started for more lines: $(cat "$home/starts")"
echo PASS
