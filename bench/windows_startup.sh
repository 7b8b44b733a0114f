#!/usr/bin/env bash
# The Windows game under Wine against the Linux game, in one run on one private Xvfb server:
# time from start to the window on screen, and the share of one core used while the title
# waits for Space. Wine starts once before the measured starts, so that its prefix is warm.
#   bench/windows_startup.sh [SECONDS]      needs build/ and build-windows/ built
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
work=$(mktemp -d "${TMPDIR:-/tmp}/yontaku-bench.XXXXXX")
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
# A lock folder of its own: a game already running for this user would end the Linux start.
export XDG_RUNTIME_DIR=$work
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2> /dev/null || true
  WINEPREFIX=$WINEPREFIX wineserver -k 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb=$!
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
unzip -q build-windows/yontaku-*-windows-x64.zip -d "$work"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# measure NAME COMMAND...: prints the start-up time and the idle share of one core.
measure() {
  local name=$1 start end id t0 t1
  shift
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1 &
  game=$!
  id=$(xdotool search --sync --onlyvisible --pid $game | head -n1)
  end=$(date +%s.%N)
  sleep 2
  t0=$(ticks $game)
  sleep "$seconds"
  t1=$(ticks $game)
  printf '%-8s start-up %.2f s   idle on the title %.1f %% of one core\n' "$name" \
    "$(echo "$end - $start" | bc)" "$(echo "100 * ($t1 - $t0) / $hz / $seconds" | bc -l)"
  kill $game 2> /dev/null || true
  wait $game 2> /dev/null || true
  game=
}

/usr/lib/wine/wine64 cmd /c exit > /dev/null 2>&1 || true  # a warm Wine
measure linux build/yontaku
measure windows env WINEDEBUG=-all /usr/lib/wine/wine64 "$work"/yontaku-*-windows-x64/yontaku.exe
