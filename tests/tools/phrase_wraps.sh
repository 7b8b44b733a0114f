#!/bin/sh
# No bundled question wraps inside a phrase: tools/quizdata/phrase-wraps, with BudouX from the
# npm registry, against the game's own wrap as `yontaku-quizdata check --wraps` measures it. A
# small file with a known bad wrap shows that the check finds one and names its line.
#   phrase_wraps.sh QUIZDATA_TOOL BUNDLED_DAT SOURCE_DIR
# BudouX is installed once into the user's cache, outside the game; when npm cannot fetch it the
# test is skipped (status 77) and says why.
set -u
tool=$1
bundled=$2
source=$3
version=0.9.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/yontaku/budoux-$version
if [ ! -f "$cache/node_modules/budoux/package.json" ]; then
  mkdir -p "$cache" || exit 1
  if ! log=$(npm install --prefix "$cache" --no-audit --no-fund --no-save "budoux@$version" 2>&1); then
    echo "SKIPPED: npm could not install budoux@$version (is the npm registry reachable?):"
    echo "$log" | tail -5
    exit 77
  fi
fi
export NODE_PATH="$cache/node_modules" YONTAKU_QUIZDATA="$tool"
status=0

out=$("$source/tools/quizdata/phrase-wraps" "$bundled")
if [ $? -ne 0 ] || echo "$out" | grep -q "警告"; then
  echo "a bundled question wraps inside a phrase:"
  echo "$out"
  status=1
fi

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
# Line 1 wraps inside 「国は？」; line 2 is the same question with its back-quote.
printf '%s\n' \
  '4	2011年に南スーダンが分かれて以降、アフリカで面積が最大の国は？	アルジェリア	スーダン	コンゴ	リビア' \
  '4	2011年に南スーダンが分かれて以降、`アフリカで面積が最大の国は？	アルジェリア	スーダン	コンゴ	リビア' \
  >"$work/two.tsv"
"$tool" encode "$work/two.tsv" -o "$work/two.dat" >/dev/null 2>&1 || { echo "encode failed"; exit 1; }
out=$("$source/tools/quizdata/phrase-wraps" "$work/two.dat")
code=$?
expected="$work/two.dat:1: 警告: 折り返しが文節「国は？」を分けます: 「…で面積が最大の国｜は？」。改行したい所に「\`」を入れてください。
$work/two.dat: 2 問、文節を分ける折り返し 1 件"
if [ $code -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "the known bad wrap was not reported as expected (status $code):"
  echo "$out"
  status=1
fi
exit $status
