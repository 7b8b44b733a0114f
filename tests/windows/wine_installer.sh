#!/usr/bin/env bash
# The installer under Wine, run silently (/S): the files land in the user's programs folder, the
# Start-menu entry "４択クイズ" points at the game (and "４択クイズ（おまけつき）" at the game with
# --extras), which starts from there with a font installed
# for this user only and finds its bundled questions; the uninstaller, run silently, removes every
# file the installer put down and its entry in the list of programs, and leaves the player's own
# %APPDATA%\yontaku\quizdata.dat alone. While the game runs, the installer and the uninstaller
# change nothing: run silently (every form of the uninstaller, the registered quiet command too)
# they end with status 2, asked they stop on Cancel. Another folder is refused with status 3, and
# so is an uninstaller with no game beside it.
#   wine_installer.sh WINE_RUN SETUP ZIP FONT BUNDLED_TSV
set -uo pipefail
WINE_RUN=$1 setup=$2 zip=$3 font=$4 tsv=$5
. "$(dirname "$0")/wine_session.sh"
# The font this test installs for the user goes with it: the other Wine tests share the prefix.
remove_user_font() {
  [ -n "${fonts_dir:-}" ] || return 0
  "$WINE_RUN" reg delete 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
    /v 'BIZ UDGothic Bold (TrueType)' /f > /dev/null 2>&1
  rm -f "$fonts_dir/$(basename "$font")"
}
trap 'remove_user_font; wine_session_end' EXIT
wine_session_start

prefix=$WINEPREFIX
user_dir=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1)
[ -n "$user_dir" ] || { "$WINE_RUN" cmd /c exit > /dev/null 2>&1; user_dir=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n1); }
install_dir="$user_dir/AppData/Local/Programs/Yontaku"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/４択クイズ.lnk"
extras_shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/４択クイズ（おまけつき）.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Yontaku'
own_dir="$user_dir/AppData/Roaming/yontaku"
# A player's file left by an earlier run in the same prefix would be played instead.
rm -rf "$own_dir"

"$WINE_RUN" "$setup" /S || fail "the installer failed"
wineserver -w
# Every file of the zip is installed, and nothing else but the uninstaller.
expected=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
installed=$(cd "$install_dir" 2> /dev/null && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the zip:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
# A shell link keeps its target's full path.
strings -a "$shortcut" | grep -qi 'Programs\\Yontaku\\yontaku\.exe$' ||
  fail "the Start-menu entry does not point at the installed yontaku.exe"
[ -f "$extras_shortcut" ] || fail "no Start-menu entry for the extras mode at $extras_shortcut"
# A shell link keeps its arguments as 8-bit or as UTF-16 text, as its flags say.
{ strings -a "$extras_shortcut"; strings -a -el "$extras_shortcut"; } | grep -q -- '--extras' ||
  fail "the extras Start-menu entry does not pass --extras"
"$WINE_RUN" reg query "$uninstall_key" /v UninstallString > /dev/null 2>&1 ||
  fail "no uninstaller in the list of programs"
echo "installed: $(echo "$installed" | wc -l) files, Start-menu entry, uninstaller registered"

# A font installed for this user only, as Windows 10 and later do it: the game finds it in the
# user's font list.
fonts_dir="$user_dir/AppData/Local/Microsoft/Windows/Fonts"
mkdir -p "$fonts_dir"
cp "$font" "$fonts_dir/"
"$WINE_RUN" reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'BIZ UDGothic Bold (TrueType)' /d "C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Microsoft\\Windows\\Fonts\\$(basename "$font")" /f > /dev/null 2>&1

cd "$work"
start_game "$install_dir/yontaku.exe" "$(grep -c . "$tsv")"
echo "installed game: $name"

# While the game runs, neither the installer nor the uninstaller replaces or removes anything:
# run silently they end with a non-zero status, and asked they stop on Cancel.
files_now() { (cd "$install_dir" && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
installed_files=$(files_now)
unchanged() {
  [ "$(files_now)" = "$installed_files" ] || fail "$1 changed the installed files"
  [ -f "$shortcut" ] || fail "$1 removed the Start-menu entry"
  "$WINE_RUN" reg query "$uninstall_key" > /dev/null 2>&1 || fail "$1 removed the registration"
}
uninstaller="$install_dir/uninstall.exe"
# _?= runs the uninstaller where it is, and so gives its own status instead of its copy's.
here="_?=C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Yontaku"
# Runs "$@" under Wine to its end; sets `status`.
run_to_end() {
  "$WINE_RUN" "$@" &
  local pid=$!
  wait_exit $pid 120 || fail "$* did not end"
}
run_to_end "$setup" /S
[ "$status" -ne 0 ] || fail "a silent install over the running game ended with status 0"
unchanged "a silent install over the running game"
# The uninstaller in every form that a player or a tool starts it: silent with and without _?=,
# and the list of programs' own quiet command.
reg_value() {
  "$WINE_RUN" reg query "$uninstall_key" /v "$1" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"
}
quiet=$(reg_value QuietUninstallString)
eval "quiet_command=($quiet)"  # a quoted program name and its arguments
[ "${quiet_command[1]:-}" = /S ] || fail "QuietUninstallString is not silent: $quiet"
refused_while_running() {
  run_to_end "$@"
  [ "$status" -eq 2 ] || fail "$* under the running game ended with status $status, not 2"
  unchanged "$* under the running game"
}
refused_while_running "$uninstaller" /S
refused_while_running "$uninstaller" /S "$here"
refused_while_running "${quiet_command[@]}"
echo "silent install and uninstall (every form) while the game runs: status 2, nothing changed"
# Asked, the player presses Cancel (Escape) in the question.
uninstall=$(reg_value UninstallString)
eval "uninstall_command=($uninstall)"
for program in "$setup" "$uninstaller" "${uninstall_command[0]}"; do
  args=()
  [ "$program" = "$uninstaller" ] && args=("$here")
  "$WINE_RUN" "$program" "${args[@]}" &
  pid=$!
  box=$(wait_window "４択クイズ \(Yontaku\)" 90) || fail "$program asked nothing while the game runs"
  xdotool mousemove --window "$box" 10 10 click 1
  sleep 0.5
  key Escape
  wait_exit $pid 60 || fail "$program did not end on Cancel"
  [ "$status" -ne 0 ] || fail "$program ended with status 0 on Cancel"
  unchanged "$program, cancelled"
done
echo "asked while the game runs: Cancel ends with status non-zero, nothing changed"
close_game

# Another folder while the game is installed: refused with status 3, nothing written there, the
# first install kept with its entry.
run_to_end "$setup" /S '/D=C:\yontaku-elsewhere'
[ "$status" -eq 3 ] || fail "a silent install into another folder ended with status $status, not 3"
[ -e "$prefix/drive_c/yontaku-elsewhere" ] && fail "an install into another folder wrote there"
unchanged "a silent install into another folder"
# An uninstaller with no game in its folder removes nothing and says so with status 3.
mkdir -p "$work/empty"
cp "$uninstaller" "$work/empty/"
run_to_end "$work/empty/uninstall.exe" /S
[ "$status" -eq 3 ] || fail "an uninstaller beside no game ended with status $status, not 3"
unchanged "an uninstaller beside no game"
echo "another folder: status 3; an uninstaller beside no game: status 3; nothing changed"

# The player's own questions stay when the game goes.
mkdir -p "$own_dir"
printf 'own\n' > "$own_dir/quizdata.dat"
run_to_end "$install_dir/uninstall.exe" /S
[ "$status" -eq 0 ] || fail "the silent uninstall ended with status $status"
# A copy of the uninstaller removes it once it has ended; wait for that.
wineserver -w
for _ in $(seq 50); do [ -e "$install_dir" ] || break; sleep 0.2; done
[ -e "$install_dir" ] && fail "left behind: $(find "$install_dir")"
[ -e "$shortcut" ] && fail "the Start-menu entry is left"
[ -e "$extras_shortcut" ] && fail "the extras Start-menu entry is left"
"$WINE_RUN" reg query "$uninstall_key" > /dev/null 2>&1 && fail "the program list still has the game"
[ "$(cat "$own_dir/quizdata.dat" 2> /dev/null)" = own ] || fail "the player's own question file is gone"
rm -rf "$own_dir"
echo "uninstalled: every file, the entry and the registration; the player's file stays"
