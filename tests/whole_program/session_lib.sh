# Shared steps of the whole-program scripts: a private home, waiting for
# windows by title, and saving with F1 through the file-select dialog.
set -u
home=$(mktemp -d /tmp/rovo-whole-XXXXXX)
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime HOME=$home
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The desktop, not the offscreen platform of the other tests.
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*"
  exit 1
}

window_of() { # waits for a window whose title holds the text
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.3
}

# A book of the given body lines (CR LF after each) under the fixed header.
write_book() {
  local path=$1
  shift
  printf '%504s00013225\r\n' '' >"$path"
  for line in "$@"; do printf '%s\r\n' "$line" >>"$path"; done
}

# The body lines of a book, one a line, without CR.
body_of() {
  tail -c +515 "$1" | tr -d '\r'
}

# Return in a window: it takes the input focus first, since keys sent to a
# window that lacks it are ignored by the toolkit.
press_return_in() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  sleep 0.2
  xdotool key Return
}

visible_windows() { xdotool search --onlyvisible --name ".*" 2>/dev/null | sort; }

# F1 in the editor window: the file-select dialog, then answered until saved.
save_with_f1() {
  local win=$1 book=$2 before known dialog
  before=$(md5sum <"$book")
  known=$(visible_windows)
  focus "$win"
  xdotool key F1
  dialog=$(window_of "ファイルを保存") || fail "F1 did not show the save dialog"
  answer_until_saved "$book" "$before" "$known" "$dialog" || fail "the book was not saved"
}

# Return on the file name the save dialog offers, and yes to the overwrite
# question when the settings ask it: each second the newest question (or
# else the dialog) gets Return until the book's bytes differ from before.
answer_until_saved() {
  local book=$1 before=$2 known=$3 dialog=$4 question
  for i in $(seq 100); do
    [ "$(md5sum <"$book")" != "$before" ] && return 0
    if [ $((i % 10)) -eq 1 ]; then
      question=$(comm -13 <(echo "$known") <(visible_windows) | grep -vx "$dialog" | tail -1)
      if [ -n "$question" ]; then
        press_return_in "$question"
      elif visible_windows | grep -qx "$dialog"; then
        press_return_in "$dialog"
      fi
    fi
    sleep 0.1
  done
  return 1
}

# The window carries an icon for the desktop's task bar and window list.
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q "Icon (" ; }

running() { ps -o stat= -p "$1" 2>/dev/null | grep -qv Z; }

wait_gone() { # waits up to 8 s for the process to end
  for _ in $(seq 80); do running "$1" || return 0; sleep 0.1; done
  return 1
}

visible_window_of() { # a shown window whose title holds the text
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

window_hidden() { # waits up to 5 s for the window to be hidden or gone
  for _ in $(seq 50); do visible_windows | grep -qx "$1" || return 0; sleep 0.1; done
  return 1
}

new_window_since() { # the newest shown window not in the list given
  local known=$1 id
  for _ in $(seq 50); do
    id=$(comm -13 <(echo "$known") <(visible_windows) | tail -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Ctrl held over the first key and let go after it, as a hand does: the
# sequence opens on that key's release.
ctrl_then() { xdotool keydown ctrl key "$1" keyup ctrl; sleep 0.1; xdotool key "$2"; sleep 0.2; }

# Esc and a letter: the Esc table takes capital letters, and a Shift after
# Esc would drop the prefix, so Caps Lock is on for the letter.
esc_then() {
  xdotool key Caps_Lock
  sleep 0.2
  xdotool key Escape
  sleep 0.3
  xdotool key "$1"
  sleep 0.3
  xdotool key Caps_Lock
}

# The input-method code of the editor's title: K, R or T and what follows.
input_method_code() {
  xdotool getwindowname "$1" | grep -o ' [KRT][0-9a-z]\? ' | head -1 | tr -d ' '
}

# F10 steps romaji, alphanumeric-kana, six-dot in turn until the code starts
# with the letter.
method_to() {
  local win=$1 letter=$2
  focus "$win"
  for _ in 1 2 3; do
    [ "$(input_method_code "$win" | cut -c1)" = "$letter" ] && return 0
    xdotool key F10
    sleep 0.2
  done
  [ "$(input_method_code "$win" | cut -c1)" = "$letter" ] ||
    fail "F10 did not reach $letter: $(xdotool getwindowname "$win")"
}
