#!/usr/bin/env bash
# The zip's README.txt tells a Windows author what the Linux docs tell: the question table's
# columns in their order, every category number with its name, and the commands that make and
# check a question file.
#   zip_readme.sh ZIP QUESTIONS_DOC
set -uo pipefail
zip=$1 doc=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
readme=$(unzip -p "$zip" '*/README.txt' | tr -d '\r') || fail "no README.txt in $zip"
[ -n "$readme" ] || fail "no README.txt in $zip"
columns=$(grep -m1 -o '分類<TAB>.*' "$doc") || fail "no column line in $doc"
grep -qF "$columns" <<< "$readme" || fail "README.txt lacks the columns: $columns"
categories=$(grep -m1 'The categories are' "$doc" | grep -o '[0-9] [^,.]*')
[ "$(wc -l <<< "$categories")" -ge 6 ] || fail "no categories found in $doc"
while IFS= read -r category; do
  grep -qF "$category" <<< "$readme" || fail "README.txt lacks the category \"$category\""
done <<< "$categories"
for command in 'yontaku-quizdata.exe encode' 'yontaku-quizdata.exe check'; do
  grep -qF "$command" <<< "$readme" || fail "README.txt lacks \"$command\""
done
echo "README.txt: the columns, $(wc -l <<< "$categories") categories and the commands"
