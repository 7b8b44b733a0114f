#!/usr/bin/env bash
# The Windows game from its portable zip, unpacked into a folder with a Japanese name, under Wine
# in its own Xvfb server: the caption shows the bundled count; a whole match is played with the
# number keys and Space, back to the title; closing the window ends it with status 0; a second
# start ends silently with status 0 while the first runs, and says in a message box when it asks
# for the extras mode or another file; a broken question file, a file that is
# not there and a folder each show the error window and end with status 1. A file named in the
# "\\?\" form is played. With --extras a click
# leaves the title and M during a question mutes, kept in %APPDATA%\yontaku\settings.ini. With only a
# proportional face beside it, the game refuses it in a message box and ends with status 1; the
# message ends in an English line and names no vertical (@) face.
#   wine_e2e.sh WINE_RUN ZIP FONT BUNDLED_TSV PROPORTIONAL_FONT
set -uo pipefail
WINE_RUN=$1 zip=$2 font=$3 tsv=$4 proportional=$5
. "$(dirname "$0")/wine_session.sh"
trap wine_session_end EXIT
wine_session_start

dir="$work/ゲーム フォルダー"
mkdir -p "$dir"
unzip -q "$zip" -d "$dir" || fail "cannot unpack $zip"
game_dir=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1)
# Wine brings no Japanese face; the game takes a font file that lies beside it.
cp "$font" "$game_dir/"
cd "$work"
start_game "$game_dir/yontaku.exe" "$(grep -c . "$tsv")"
echo "caption: $name"

# A second start while the first runs: silent, status 0, no second window.
"$WINE_RUN" "$game_dir/yontaku.exe" &
second=$!
wait_exit $second 60 || fail "the second start did not end"
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
[ "$(xdotool search --onlyvisible --name "^４択クイズプログラム Ver" | wc -l)" -eq 1 ] || fail "a second window opened"
echo "second start: silent, status 0"

# A second start that asks for what the running game does not play, the extras mode or another
# file, says so in a message box, and ends with status 0 once it is closed; the game plays on.
for asked in --extras "$game_dir/data/bundled-quizdata.dat"; do
  "$WINE_RUN" "$game_dir/yontaku.exe" "$asked" &
  second=$!
  box=$(wait_window "４択クイズプログラム$" 60) || fail "a second start with $asked said nothing"
  close_message_box "$box" $second || fail "the second start's message box did not close"
  [ "$status" -eq 0 ] || fail "the second start with $asked ended with status $status"
  kill -0 $game_pid 2> /dev/null || fail "the running game ended"
  echo "second start with $asked: a message box, status 0"
done

# A whole match: the title's picture comes back only after the results screen.
activate "$id"
sleep 1
title=$(screen_sum)
key space
started=$(date +%s)
back=0
while [ $(( $(date +%s) - started )) -lt 240 ]; do
  key 1
  sleep 1
  # The title shows until Space is pressed: look before pressing.
  if [ $(( $(date +%s) - started )) -gt 100 ] && [ "$(screen_sum)" = "$title" ]; then back=1; break; fi
  key space
done
[ $back -eq 1 ] || fail "the match did not come back to the title"
echo "a whole match in $(( $(date +%s) - started )) s"

close_game
echo "closed: status 0"

# A file named in the "\\?\" form, as Windows' own programs take it (Wine shows / as Z:\).
long_form=$(printf '\\\\?\\Z:%s' "$(tr / '\\' <<< "$game_dir/data/bundled-quizdata.dat")")
start_game "$game_dir/yontaku.exe" "$(grep -c . "$tsv")" "$long_form"
close_game
echo "$long_form: played"

# The extras mode: the click that activates the window leaves the title (a click goes on there),
# and M during the question is kept at once in the settings file under %APPDATA%.
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
settings="$user_dir/AppData/Roaming/yontaku/settings.ini"
rm -f "$settings"
"$WINE_RUN" "$game_dir/yontaku.exe" --extras &
game_pid=$!
id=$(wait_window "４択クイズプログラム Ver" 90) || fail "--extras shows no window"
sleep 1
title=$(screen_sum)
activate "$id"
sleep 2
[ "$(screen_sum)" != "$title" ] || fail "a click did not leave the extras mode's title"
key m
for _ in $(seq 50); do [ -f "$settings" ] && break; sleep 0.2; done
grep -q '^muted=on' "$settings" 2> /dev/null || fail "M during a question left no muted=on in $settings"
close_game
echo "extras mode: a click leaves the title, M is kept in %APPDATA%\yontaku\settings.ini"

# A broken question file: the error window, closed with Space, and status 1.
printf 'not a question file\n' > "$work/壊れた.dat"
"$WINE_RUN" "$game_dir/yontaku.exe" "$work/壊れた.dat" &
game_pid=$!
err=$(wait_window "４択クイズプログラム$" 90) || fail "no error window"
activate "$err"
press_until_exit space $game_pid 30 || fail "the error window did not close"
[ "$status" -eq 1 ] || fail "a broken file gave status $status"
game_pid=
echo "broken file: error window, status 1"

# What a stale shortcut or a drop can give the game: a file that is not there, or a folder. Each
# shows the same error window as a broken file, closed with Space, and status 1.
mkdir -p "$work/フォルダー"
for named in 'C:\nothere.dat' "$work/フォルダー"; do
  "$WINE_RUN" "$game_dir/yontaku.exe" "$named" &
  game_pid=$!
  err=$(wait_window "４択クイズプログラム$" 90) || fail "no error window for $named"
  activate "$err"
  press_until_exit space $game_pid 30 || fail "the error window for $named did not close"
  [ "$status" -eq 1 ] || fail "$named gave status $status"
  game_pid=
  echo "$named: error window, status 1"
done

# Only a proportional face beside the program: its columns would not line up, so it is refused
# with a message that asks for a fixed-pitch font, in a message box that needs no font.
# Wine lists the host's fonts as installed ones: they are taken out of its list, and an empty
# fontconfig setup keeps Wine from finding them again, so that only the font beside the game is left.
fonts_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
{
  printf 'REGEDIT4\n\n[%s]\n' "$fonts_key"
  "$WINE_RUN" reg query "$fonts_key" 2> /dev/null | tr -d '\r' |
    sed -n 's/^    \(.*\)    REG_SZ    Z:\\.*/"\1"=-/p'
} > "$work/hide-host-fonts.reg"
"$WINE_RUN" regedit /S "$work/hide-host-fonts.reg" 2> /dev/null
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$work/no-fonts.conf"
rm -f "$game_dir"/*.ttf
cp "$proportional" "$game_dir/"
# The same face installed for the user, listed with its vertical twin as Windows' list names them.
user_fonts_key='HKEY_CURRENT_USER\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
windows_font=$("$WINE_RUN" winepath -w "$game_dir/$(basename "$proportional")" 2> /dev/null | tr -d '\r')
"$WINE_RUN" reg add "$user_fonts_key" /v "BIZ UDPGothic & @BIZ UDPGothic (TrueType)" /t REG_SZ \
  /d "$windows_font" /f > /dev/null 2>&1 || fail "cannot list the proportional font for the user"
FONTCONFIG_FILE="$work/no-fonts.conf" "$WINE_RUN" "$game_dir/yontaku.exe" 2> "$work/stderr" &
game_pid=$!
err=$(wait_window "４択クイズプログラム$" 90) || fail "no message box for a proportional font"
close_message_box "$err" $game_pid || fail "the message box for a proportional font did not close"
[ "$status" -eq 1 ] || fail "a proportional font gave status $status"
game_pid=
grep -q "等幅ではないため使えません" "$work/stderr" || fail "the refusal does not say why: $(cat "$work/stderr")"
grep -q "@BIZ" "$work/stderr" && fail "the refusal lists a vertical face: $(cat "$work/stderr")"
grep -q "^No Japanese fixed-pitch font was found" "$work/stderr" ||
  fail "the refusal has no English line: $(cat "$work/stderr")"
"$WINE_RUN" reg delete "$user_fonts_key" /v "BIZ UDPGothic & @BIZ UDPGothic (TrueType)" /f > /dev/null 2>&1
echo "proportional font: refused in a message box, status 1"
