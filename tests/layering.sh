#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a layer above its own, when a file outside
# the operating-system and display-and-input layers includes a system header, or when anything
# but its own folder includes a header of one system's implementation. The layers, from the top:
# the program, the conduct of a match, the match's rules, the screens, the question file, the
# helpers, the display and input layer, the operating-system services, the game state, text.
# The match's rules take values and return them: they include no screen and nothing of the
# display and input layer, which the conduct above them calls. The question-file tool needs
# neither the rules nor their conduct.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
# System headers: only the files of one system's own folder (system/posix/, platform/x11/, ...)
# talk to the system.
system_headers='^(windows\.h|unistd\.h|fcntl\.h|sys/|X11/|fontconfig/|iconv\.h|SDL_syswm\.h|dirent\.h|pwd\.h|signal\.h|emscripten)'
grep -rn '^#include [<"]' "$src" | awk -v src="$src/" -v sys="$system_headers" '
BEGIN {
  n = split("app conduct match screens quiz helpers platform system state text", names, " ")
  for (i = 1; i <= n; ++i) rank[names[i]] = i
  status = 0
}
{
  split($0, part, ":")
  file = part[1]; line = part[2]
  relative = substr(file, length(src) + 1)
  own = relative; sub(/\/.*/, "", own)
  folder = relative; sub(/\/[^\/]*$/, "", folder)
  if (match($0, /#include <[^>]*>/)) {
    header = substr($0, RSTART + 10, RLENGTH - 11)
    if (header ~ sys && folder == own) {
      printf "%s:%s: a system header outside a system'"'"'s own folder\n", file, line > "/dev/stderr"
      status = 1
    }
    next
  }
  match($0, /#include "[^"]*"/)
  included = substr($0, RSTART + 10, RLENGTH - 11)
  if (included !~ /\//) next
  target = included; sub(/\/.*/, "", target)
  if (!(own in rank) || !(target in rank)) {
    printf "%s:%s: folder '"'"'%s'"'"' or '"'"'%s'"'"' is in no layer\n", file, line, own, target > "/dev/stderr"
    status = 1
  } else if (rank[target] < rank[own]) {
    printf "%s:%s: '"'"'%s'"'"' includes '"'"'%s'"'"', a layer above it\n", file, line, own, target > "/dev/stderr"
    status = 1
  } else if (own == "match" && (target == "screens" || target == "platform")) {
    printf "%s:%s: the rules include '"'"'%s'"'"'; their conduct draws and reads the clock\n", file, line, included > "/dev/stderr"
    status = 1
  }
  # system/posix/, platform/x11/ and the like belong to their own folder alone.
  included_folder = included; sub(/\/[^\/]*$/, "", included_folder)
  # system/web/ (the browser) stands on posix/ for what the C library of emscripten has.
  if (included_folder != target && included_folder != folder &&
      !(folder == "system/web" && included_folder == "system/posix")) {
    printf "%s:%s: includes %s, which only its own folder may use\n", file, line, included > "/dev/stderr"
    status = 1
  }
}
END { exit status }'
tools="$(dirname "$src")/tools/quizdata"
if [ -d "$tools" ] && grep -rn '^#include "\(match\|conduct\)/' "$tools" >&2; then
  echo "the question-file tool includes the match (above)" >&2
  exit 1
fi
