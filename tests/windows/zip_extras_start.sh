#!/usr/bin/env bash
# The zip carries a second way into the extras mode beside yontaku.exe: yontaku-extras.cmd, which
# cmd.exe runs on a double-click. It starts the game beside it with --extras and passes on what
# else it is given; cmd.exe wants it in ASCII, without a byte-order mark, with CRLF line ends.
#   zip_extras_start.sh ZIP
set -uo pipefail
zip=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
name=$(unzip -Z1 "$zip" | grep '/yontaku-extras\.cmd$') || fail "no yontaku-extras.cmd in $zip"
dir=${name%/yontaku-extras.cmd}
unzip -Z1 "$zip" | grep -qx "$dir/yontaku.exe" || fail "yontaku-extras.cmd is not beside yontaku.exe"
body=$(unzip -p "$zip" "$name" | od -An -c | tr -d ' \n')
script=$(unzip -p "$zip" "$name")
[[ $body != 357273277* ]] || fail "yontaku-extras.cmd starts with a byte-order mark"
LC_ALL=C grep -q '[^[:print:][:space:]]' <<< "$script" && fail "yontaku-extras.cmd holds a character that is not ASCII"
lines=$(printf '%s' "$script" | grep -c '')
crlf=$(printf '%s' "$script" | grep -c $'\r$')
[ "$lines" = "$crlf" ] || fail "yontaku-extras.cmd has $((lines - crlf)) line(s) without CRLF"
grep -qF 'start "" "%~dp0yontaku.exe" --extras %*' <<< "$script" ||
  fail "yontaku-extras.cmd does not start yontaku.exe beside it with --extras: $script"
echo "yontaku-extras.cmd: beside yontaku.exe, ASCII with CRLF, starts it with --extras"
