// The game's command line: `yontaku [--scale N] [--extras] [FILE]`, --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <string>

struct Options {
  std::string file;     // empty: look in the usual places
  int scale = 0;        // the window shows the picture this many times larger; 0: as the desktop asks
  bool extras = false;  // おまけモード: --extras, or YONTAKU_EXTRAS=1
};

// Either the options to start the game with, or the status to end with at once: 0 after --help
// or --version, 2 for a command line that cannot be used, 1 for a FILE that is not there.
struct CommandLine {
  Options options;
  std::optional<int> exitNow;
};

constexpr int kMinScale = 1;
constexpr int kMaxScale = 4;

// Reads the arguments; `envScale` is YONTAKU_SCALE (null when unset), which --scale overrides,
// and `envExtras` YONTAKU_EXTRAS ("1" on, "0" or empty off). Help and the version go to `out`,
// mistakes to `err`.
CommandLine ReadCommandLine(int argc, const char* const* argv, const char* envScale, std::ostream& out,
                            std::ostream& err, const char* envExtras = nullptr);
