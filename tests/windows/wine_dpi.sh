#!/usr/bin/env bash
# The game under Wine on a screen of 1920 x 1080 whose system DPI (the LogPixels value) asks for
# a larger picture: without --scale the window takes the largest whole-number scale that the DPI
# asks for and that fits (192: 2, 144: 1, 96: 1); --scale 1 keeps 640 x 320.
#   wine_dpi.sh WINE_RUN GAME FONT QUIZDATA
set -uo pipefail
WINE_RUN=$1 game=$2 font=$3 quizdata=$4
screen=1920x1080x24
. "$(dirname "$0")/wine_session.sh"
set_dpi() {
  # Wine reads the user's value; older versions the machine's.
  "$WINE_RUN" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  "$WINE_RUN" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  # The value is read when Wine's session starts.
  wineserver -k 2> /dev/null || true
  wineserver -w 2> /dev/null || true
}
trap 'set_dpi 96; wine_session_end' EXIT
wine_session_start

dir="$work/game"
mkdir -p "$dir"
cp "$game" "$font" "$dir/"
cd "$work"
for case in "192 - 1280x640" "192 1 640x320" "144 - 640x320" "96 - 640x320"; do
  read -r dpi scale size <<< "$case"
  set_dpi "$dpi"
  args=("$quizdata")
  [ "$scale" = - ] || args+=(--scale "$scale")
  "$WINE_RUN" "$dir/$(basename "$game")" "${args[@]}" &
  game_pid=$!
  id=$(wait_window "４択クイズプログラム Ver" 90) || fail "no window at $dpi DPI"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "${WIDTH}x${HEIGHT}" = "$size" ] ||
    fail "at $dpi DPI with --scale $scale the window is ${WIDTH}x${HEIGHT}, not $size"
  close_game
  echo "$dpi DPI, --scale $scale: $size"
done
