# Shared by the Windows end-to-end scripts (sourced): an Xvfb server of the test's own, Wine
# through the build's wine-run, windows found by their captions, screenshots and keys.
# Needs WINE_RUN; the caller's trap calls wine_session_end.

# Our own X server, of the size that `screen` says (1024x768x24 when unset); -displayfd picks a
# free display number.
wine_session_start() {
  export WINEPREFIX=${WINEPREFIX:-$(dirname "$WINE_RUN")/wineprefix}
  work=$(mktemp -d "${TMPDIR:-/tmp}/yontaku-wine-e2e.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${screen:-1024x768x24}" -nolisten tcp 3> "$work/display" 2> /dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  # Wine turns command-line bytes into Windows text through the locale.
  export LC_ALL=C.UTF-8
}

wine_session_end() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2> /dev/null
  # Everything still running in the test's prefix ends with it.
  wineserver -k 2> /dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2> /dev/null
  [ -n "${work:-}" ] && rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $2 seconds for a visible window whose caption starts with $1; prints its id.
wait_window() {
  local id
  for _ in $(seq $(( $2 * 5 ))); do
    id=$(xdotool search --onlyvisible --name "^$1" 2> /dev/null | head -n1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end; sets `status` to its exit status.
wait_exit() {
  for _ in $(seq $(( $2 * 10 ))); do
    if ! kill -0 "$1" 2> /dev/null; then
      status=0
      wait "$1" || status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Presses key $1 once a second until process $2 ends, at most $3 seconds; sets `status`. A
# window that closes on a new press may show before it takes keys, later on a busy machine:
# each press is a new one, and the first that comes once it listens closes it.
press_until_exit() {
  for _ in $(seq "$3"); do
    key "$1"
    wait_exit "$2" 1 && return 0
  done
  return 1
}

# Starts the game EXE under Wine (with ARGS) and waits for its window: sets game_pid, id (the
# window) and name (its caption), which must show COUNT questions.
#   start_game EXE COUNT [ARGS...]
start_game() {
  "$WINE_RUN" "$1" "${@:3}" &
  game_pid=$!
  id=$(wait_window "４択クイズプログラム Ver" 90) || fail "$1 shows no window"
  name=$(xdotool getwindowname "$id")
  [[ "$name" == *"（収録問題数：$2）" ]] || fail "caption '$name' does not show $2 questions"
}

# Closes the game's window with Alt+F4, as a Windows player does; the game must end with 0.
close_game() {
  activate "$id"
  xdotool key alt+F4
  wait_exit "$game_pid" 30 || fail "the game did not end after Alt+F4"
  [ "$status" -eq 0 ] || fail "closing the window gave status $status"
  game_pid=
}

# The picture of the whole screen, as a checksum.
screen_sum() { import -window root rgb:- 2> /dev/null | md5sum | cut -d' ' -f1; }

# Closes the system's message box BOX of process PID with Return, pressed again until the process
# ends (the box may show before it takes keys); sets `status`. False when it did not end.
close_message_box() {
  local WIDTH HEIGHT X Y SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  for _ in $(seq 10); do
    # A click on the box's text, which is smaller than the game's window, gives it the keys.
    xdotool mousemove --window "$1" $((WIDTH / 2)) $((HEIGHT / 4)) click 1
    sleep 0.5
    key Return
    wait_exit "$2" 3 && return 0
  done
  return 1
}

# Without a window manager Wine makes a window active, and gives it the keys, when it is clicked.
activate() {
  xdotool mousemove --window "$1" 320 160 click 1
  sleep 0.5
}

key() { xdotool key --clearmodifiers "$1"; }
