#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a layer above its own, when a file outside
# the operating-system and display-and-input layers includes a system header, or when anything
# but its own folder includes a header of one system's implementation. The layers, from the top:
# the program, the match, the screens, the question file, the game state, the helpers, the
# display and input layer, the operating-system services, text.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
layers=(app match screens quiz state helpers platform system text)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done; echo -1; }

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}; line=${rest%%:*}
  included=$(sed -n 's/^#include "\(.*\)".*/\1/p' <<<"${rest#*:}")
  target=${included%%/*}
  relative=${file#"$src"/}
  own=${relative%%/*}
  folder=$(dirname "$relative")
  [ "$target" = "$included" ] && continue
  if [ "$(rank "$own")" -lt 0 ] || [ "$(rank "$target")" -lt 0 ]; then
    echo "$file:$line: folder '$own' or '$target' is in no layer" >&2; status=1
  elif [ "$(rank "$target")" -lt "$(rank "$own")" ]; then
    echo "$file:$line: '$own' includes '$target', a layer above it" >&2; status=1
  fi
  # system/posix/, platform/x11/ and the like belong to their own folder alone.
  included_folder=$(dirname "$included")
  if [ "$included_folder" != "$target" ] && [ "$included_folder" != "$folder" ]; then
    echo "$file:$line: includes $included, which only its own folder may use" >&2; status=1
  fi
done < <(grep -rn '^#include "' "$src")

# System headers: only the operating-system and display-and-input layers talk to the system, and
# there only the files of one system's folder (system/posix/, platform/x11/, ...).
system_headers='windows\.h|unistd\.h|fcntl\.h|sys/|X11/|fontconfig/|iconv\.h|SDL_syswm\.h|dirent\.h|pwd\.h|signal\.h'
while IFS= read -r hit; do
  file=${hit%%:*}
  relative=${file#"$src"/}
  folder=$(dirname "$relative")
  if [ "$folder" = "${relative%%/*}" ]; then
    rest=${hit#*:}
    echo "$file:${rest%%:*}: a system header outside a system's own folder" >&2; status=1
  fi
done < <(grep -rnE "^#include <($system_headers)" "$src" || true)
exit $status
