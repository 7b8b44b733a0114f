#!/usr/bin/env bash
# Fails when a file of one system's own folder (system/posix/, platform/x11/, ...) holds Japanese
# text in a string: the messages are written once, in the shared files above those folders. Font
# family names (FontLookup.cpp) are names the system knows the fonts by, not messages. The files
# outside those folders that one system alone builds are held to the same rule.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
found=$(grep -rnP '"[^"]*[\x{3000}-\x{30ff}\x{4e00}-\x{9fff}\x{ff00}-\x{ffef}][^"]*"' \
  "$src"/system/*/ "$src"/platform/*/ "$src"/app/PageCommandLine.cpp "$src"/platform/SdlOwnWindow.cpp \
  --include='*.cpp' --include='*.h' | grep -v '/FontLookup\.cpp:' || true)
if [ -n "$found" ]; then
  echo "Japanese text in a system's own folder; put the message in the shared file above it:" >&2
  echo "$found" >&2
  exit 1
fi
