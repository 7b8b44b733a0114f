#!/usr/bin/env bash
# The Windows tool reads every spreadsheet fixture, in a folder and under a name that are
# Japanese, to the same question file as the Linux tool makes from the table it was saved from
# (the formulas' table for calc-formulas-*, the plain one for the rest); an empty table leaves
# the old file as it was.
#   wine_fixtures.sh WINE_RUN WINDOWS_TOOL LINUX_TOOL FIXTURES_DIR
set -euo pipefail
wine_run=$1 windows_tool=$2 linux_tool=$3 fixtures=$4
export LC_ALL=C.UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/yontaku-fixtures.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/表計算の問題"
cd "$work"
"$linux_tool" encode "$fixtures/plain.tsv" -o plain.dat 2> /dev/null
"$linux_tool" encode "$fixtures/formulas.tsv" -o formulas.dat 2> /dev/null
for fixture in "$fixtures"/calc-*; do
  name=$(basename "$fixture")
  cp "$fixture" "表計算の問題/問題表-$name"
  "$wine_run" "$windows_tool" encode "表計算の問題/問題表-$name" -o "表計算の問題/出力.dat" 2> /dev/null
  source=plain
  case $name in calc-formulas-*) source=formulas ;; esac
  cmp "$source.dat" "表計算の問題/出力.dat" || { echo "$name: not the $source table's file" >&2; exit 1; }
done
: > "表計算の問題/空.csv"
set +e
"$wine_run" "$windows_tool" encode "表計算の問題/空.csv" -o "表計算の問題/出力.dat"
status=$?
set -e
[ $status -eq 1 ]
cmp plain.dat "表計算の問題/出力.dat"
