#!/usr/bin/env bash
# The Windows tool, given a table whose name and folder are Japanese, writes the same bytes as
# the Linux tool, also when both names are in the "\\?\" form; its messages arrive as UTF-8.
#   tool_encode.sh WINE_RUN WINDOWS_TOOL LINUX_TOOL TABLE
set -euo pipefail
wine_run=$1 windows_tool=$2 linux_tool=$3 table=$4
export LC_ALL=C.UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/yontaku-tool.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/問題集"
cp "$table" "$work/問題集/自分の問題.tsv"
cd "$work"
"$linux_tool" encode "問題集/自分の問題.tsv" -o linux.dat
"$wine_run" "$windows_tool" encode "問題集/自分の問題.tsv" -o "問題集/出力ファイル.dat"
cmp linux.dat "問題集/出力ファイル.dat"
# Both names in the "\\?\" form, as Windows' own programs take them (Wine shows / as Z:\).
long_form() { printf '\\\\?\\Z:%s' "$(tr / '\\' <<< "$1")"; }
"$wine_run" "$windows_tool" encode "$(long_form "$work/問題集/自分の問題.tsv")" \
  -o "$(long_form "$work/問題集/長い形.dat")"
cmp linux.dat "問題集/長い形.dat"
# A missing file is named in the message, in readable Japanese.
set +e
message=$("$wine_run" "$windows_tool" check "問題集/ない問題.dat" 2>&1)
status=$?
set -e
echo "$message"
[ $status -eq 1 ]
grep -q "ない問題.dat" <<< "$message"
grep -q "がありません" <<< "$message"
# A missing output folder is named, as on Linux, and nothing is written.
set +e
message=$("$wine_run" "$windows_tool" encode "問題集/自分の問題.tsv" -o '無いフォルダー\x.dat' 2>&1)
status=$?
set -e
echo "$message"
[ $status -eq 1 ]
grep -q "無いフォルダー がありません" <<< "$message"
[ ! -e 無いフォルダー ]
# The wrong kind of input is told in one line with the command to use instead.
for run in "check 問題集/自分の問題.tsv|encode を使ってください" "encode linux.dat -o x.dat|decode を使ってください"; do
  set +e
  message=$("$wine_run" "$windows_tool" ${run%%|*} 2>&1)
  status=$?
  set -e
  echo "$message"
  [ $status -eq 1 ]
  grep -q "${run#*|}" <<< "$message"
done
