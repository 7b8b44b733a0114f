// ReadCommandLine of the game in the browser. The page starts the game with no arguments: the
// questions come from the player's folder or the bundle, as the user's file and the installed
// file do on the desktop, and the page sizes the picture itself. Without a command line to read,
// the browser's game leaves out CLI11, a sixth of its size.
#include "app/CommandLine.h"

CommandLine ReadCommandLine(int argc, const char* const*, const char*, std::ostream&, std::ostream& err) {
  CommandLine line;
  if (argc > 1) {
    err << "yontaku: ブラウザーで遊ぶゲームは引数を受け取りません。\n";
    line.exitNow = 2;
  }
  return line;
}
