// ReadCommandLine of the game in the browser. The page starts the game with no arguments but
// --extras, when its switch for おまけモード is on: the questions come from the player's folder or
// the bundle, as the user's file and the installed file do on the desktop, and the page sizes
// the picture itself. Without a command line to read, the browser's game leaves out CLI11, a
// sixth of its size.
#include <string_view>

#include "app/CommandLine.h"
#include "app/ModeSwitch.h"

CommandLine ReadCommandLine(int argc, const char* const* argv, const char*, std::ostream&, std::ostream& err,
                            const char* envExtras) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == kExtrasOption) {
      line.options.extras = true;
    } else {
      err << kPageArgumentsMessage;
      line.exitNow = 2;
    }
  }
  // As on the desktop, the switch wins over the variable, which is read only without it.
  if (!line.options.extras) {
    const auto fromEnvironment = ExtrasFromEnvironment(envExtras, err);
    if (fromEnvironment) {
      line.options.extras = *fromEnvironment;
    } else {
      line.exitNow = 2;
    }
  }
  return line;
}
