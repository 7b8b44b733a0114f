#!/usr/bin/env bash
# A whole match in the extras mode under Wine, with the number keys and Space; the match's record
# reaches %APPDATA%\yontaku\records.tsv. Then the review after the results: → and ← turn its
# pages and a click on its → arrow turns it as the key does; Space goes back to the title, where
# R shows the records screen and Space leaves it again.
#   wine_extras_match.sh WINE_RUN ZIP FONT BUNDLED_TSV
set -uo pipefail
WINE_RUN=$1 zip=$2 font=$3 tsv=$4
. "$(dirname "$0")/wine_session.sh"
trap wine_session_end EXIT
wine_session_start

unzip -q "$zip" -d "$work" || fail "cannot unpack $zip"
game_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
cp "$font" "$game_dir/"
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/yontaku/records.tsv
start_game "$game_dir/yontaku.exe" "$(grep -c . "$tsv")" --extras
# The prefix is made by the first start.
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
records="$user_dir/AppData/Roaming/yontaku/records.tsv"
activate "$id"  # a click on the extras mode's title starts the match, as Space does
sleep 1

# Each question answered with 1, each judgement left with Space, until the results keep the record.
started=$(date +%s)
while ! grep -qE $'\tmatches\t1\r?$' "$records" 2> /dev/null; do
  [ $(( $(date +%s) - started )) -lt 240 ] || fail "no record of the match in $records"
  key 1
  sleep 1
  grep -qE $'\tmatches\t1\r?$' "$records" 2> /dev/null && break
  key space
done
echo "a whole match in $(( $(date +%s) - started )) s, kept in %APPDATA%\\yontaku\\records.tsv"

# A press held as a player's finger holds it: Space counts once it is seen down across two polls.
hold() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}

# The screen's checksum once it differs from $1 (or, with "=", equals $2), within 20 s; the last
# one seen otherwise. A busy machine draws later, never differently.
screen_after() {
  local now
  for _ in $(seq 40); do
    now=$(screen_sum)
    if [ "$1" = "=" ]; then [ "$now" = "$2" ] && break; else [ "$now" != "$1" ] && break; fi
    sleep 0.5
  done
  echo "$now"
}

# The screen once it has changed from $1 and then stood still for a second (some screens are drawn
# in more than one step); $1 itself when it did not change.
settled_after() {
  [ "$(screen_after "$1")" != "$1" ] || { echo "$1"; return; }
  sleep 1
  screen_sum
}

# The results: Space leads to the review, whose first page is the list of the ten questions.
sleep 1
results=$(screen_sum)
hold space
first=$(settled_after "$results")
[ "$first" != "$results" ] || fail "Space on the results showed nothing new"
hold Right
second=$(settled_after "$first")
[ "$second" != "$first" ] || fail "→ did not turn the review's page"
hold Left
[ "$(screen_after = "$first")" = "$first" ] || fail "← did not turn back to the review's first page"
xdotool mousemove --window "$id" 607 295 click 1  # the → arrow in the corner
[ "$(screen_after = "$second")" = "$second" ] || fail "a click on → did not turn the page as the key does"
echo "review: → ← and a click on the arrow turn its pages"

hold space
title=$(settled_after "$second")
[ "$title" != "$second" ] || fail "Space did not leave the review"
hold r
records=$(settled_after "$title")
[ "$records" != "$title" ] || fail "R on the title showed no records screen"
hold space
[ "$(screen_after = "$title")" = "$title" ] || fail "Space did not leave the records screen for the title"
echo "records: R on the title shows them, Space goes back"
close_game
