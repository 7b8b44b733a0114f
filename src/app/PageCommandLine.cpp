// ReadCommandLine of the game in the browser. The page starts the game with no arguments but
// --extras, when its switch for おまけモード is on: the questions come from the player's folder or
// the bundle, as the user's file and the installed file do on the desktop, and the page sizes
// the picture itself. Without a command line to read, the browser's game leaves out CLI11, a
// sixth of its size.
#include <string_view>

#include "app/CommandLine.h"

CommandLine ReadCommandLine(int argc, const char* const* argv, const char*, std::ostream&, std::ostream& err,
                            const char* envExtras) {
  CommandLine line;
  line.options.extras = envExtras && std::string_view(envExtras) == "1";
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--extras") {
      line.options.extras = true;
    } else {
      err << "yontaku: ブラウザーで遊ぶゲームが受け取る引数は --extras だけです。\n";
      line.exitNow = 2;
    }
  }
  return line;
}
