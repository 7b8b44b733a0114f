#!/usr/bin/env bash
# The portable zip unpacked without its folders (unzip -j, or a tool that drops them), under Wine:
# the game still plays its bundled questions, the player's own %APPDATA%\yontaku\quizdata.dat
# comes before them, and the sounds lie beside the game where it finds them.
#   wine_flat_zip.sh WINE_RUN ZIP FONT BUNDLED_TSV
set -uo pipefail
WINE_RUN=$1 zip=$2 font=$3 tsv=$4
. "$(dirname "$0")/wine_session.sh"
trap wine_session_end EXIT
wine_session_start

game_dir="$work/平らな フォルダー"
mkdir -p "$game_dir"
unzip -q -j "$zip" -d "$game_dir" || fail "cannot unpack $zip"
[ -e "$game_dir/quizdata.dat" ] && fail "a flat zip leaves quizdata.dat, the player's own name, beside the game"
ls "$game_dir"/*.wav > /dev/null 2>&1 || fail "the flat zip has no sounds beside the game"
cp "$font" "$game_dir/"
cd "$work"

# Nothing of the player's: the bundled questions, from beside the game.
start_game "$game_dir/yontaku.exe" "$(grep -c . "$tsv")"
close_game
echo "flat, no file of the player's: the bundled $(grep -c . "$tsv") questions"

# The player's own file in %APPDATA% comes first, as it does with the folders kept.
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
mkdir -p "$user_dir/AppData/Roaming/yontaku"
head -n 12 "$tsv" > "$work/own.tsv"
"$WINE_RUN" "$game_dir/yontaku-quizdata.exe" encode own.tsv -o own.dat > /dev/null 2>&1 ||
  fail "the flat zip's tool cannot encode"
cp "$work/own.dat" "$user_dir/AppData/Roaming/yontaku/quizdata.dat"
start_game "$game_dir/yontaku.exe" 12
close_game
rm -f "$user_dir/AppData/Roaming/yontaku/quizdata.dat"
echo "flat, with %APPDATA%\\yontaku\\quizdata.dat: the player's 12 questions"
