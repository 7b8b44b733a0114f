#!/usr/bin/env bash
# Runs a fuzz target once over every file in the given folders (folders that do not exist are
# passed over): its seeds and every input that once made it fail.
set -euo pipefail
target=$1
shift
files=()
for dir in "$@"; do
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$dir" -type f ! -name '.*' -print0 | sort -z)
done
[ ${#files[@]} -eq 0 ] && exit 0
exec "$target" "${files[@]}"
