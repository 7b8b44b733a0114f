#!/bin/sh
# No bundled question wraps inside a phrase: tools/quizdata/phrase-wraps, with BudouX from the
# npm registry, against the game's own wrap as `yontaku-quizdata check --wraps` measures it. A
# small file with a known bad wrap shows that the check finds one and names its line.
#   phrase_wraps.sh QUIZDATA_TOOL BUNDLED_DAT SOURCE_DIR
# BudouX is fetched once from the npm registry into the user's cache, outside the game, and
# checked against the registry's own digest of the release; only its parser and model are used,
# so none of its dependencies is needed. When the registry cannot be reached the test is skipped
# (status 77) and says why.
set -u
tool=$1
bundled=$2
source=$3
version=0.9.2
integrity=WsKrvvTDKmqlIZLVv7sLfN9WmgFRriiwyngsKAQWhFarwQX+QLxkEC3S40flZmQJlUwxsQuSx8sHv951DIhXmQ==
cache=${XDG_CACHE_HOME:-$HOME/.cache}/yontaku/budoux-$version
if [ ! -f "$cache/node_modules/budoux/dist/parser.js" ]; then
  download=$(mktemp) || exit 1
  url=https://registry.npmjs.org/budoux/-/budoux-$version.tgz
  if ! log=$(curl -fsSL --retry 2 -o "$download" "$url" 2>&1); then
    rm -f "$download"
    echo "SKIPPED: could not fetch $url (is the npm registry reachable?):"
    echo "$log" | tail -5
    exit 77
  fi
  if [ "$(openssl dgst -sha512 -binary "$download" | base64 -w0)" != "$integrity" ]; then
    rm -f "$download"
    echo "$url is not the release it names: its SHA-512 differs from the registry's"
    exit 1
  fi
  mkdir -p "$cache/node_modules/budoux" &&
    tar -xzf "$download" -C "$cache/node_modules/budoux" --strip-components=1 --no-same-owner
  code=$?
  rm -f "$download"
  [ $code -eq 0 ] || exit 1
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
