#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a layer above its own. The layers, from
# the top: the program, the match, the screens, the question file, the game state, the helpers,
# the display and input layer.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
layers=(app match screens quiz state helpers platform)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done; echo -1; }

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}; line=${rest%%:*}
  target=$(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' <<<"${rest#*:}")
  relative=${file#"$src"/}
  own=${relative%%/*}  # platform/x11/ belongs to platform
  [ -z "$target" ] && continue
  if [ "$(rank "$own")" -lt 0 ] || [ "$(rank "$target")" -lt 0 ]; then
    echo "$file:$line: folder '$own' or '$target' is in no layer" >&2; status=1
  elif [ "$(rank "$target")" -lt "$(rank "$own")" ]; then
    echo "$file:$line: '$own' includes '$target', a layer above it" >&2; status=1
  fi
done < <(grep -rn '^#include "' "$src")
exit $status
