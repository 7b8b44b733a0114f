#!/usr/bin/env bash
# Fails when a relative link in README.md or docs/*.md names a file that is not there. Links to
# web pages and anchors within a page are left alone.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
status=0
for doc in "$root"/README.md "$root"/docs/*.md; do
  dir=$(dirname "$doc")
  # Every (target) that follows ] on a line: links and pictures alike.
  while IFS=: read -r line target; do
    target=${target%%#*}
    case "$target" in '' | http://* | https://* | mailto:*) continue ;; esac
    if [ ! -e "$dir/$target" ]; then
      echo "${doc#"$root"/}:$line: the link to $target leads nowhere" >&2
      status=1
    fi
  done < <(grep -no '\](\([^)]*\))' "$doc" | sed 's/:\](\(.*\))$/:\1/')
done
exit $status
