// The process entry: hands control to Main, and turns a failure that stops the game into a
// message on stderr (and in a box when there is a display) with exit status 1.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/QuestionFilePlaces.h"
#include "platform/ErrorBox.h"
#include "platform/SdlPlatform.h"
#include "state/GameState.h"
#include "system/Desktop.h"
#include "system/ProgramArguments.h"
#include "system/Signals.h"
#include "system/SingleInstance.h"
#include "text/GameError.h"

namespace {

void Report(const std::string& message) {
  std::cerr << "yontaku: " << message << std::endl;
  if (DesktopSession()) {
    ShowErrorBox(message);
  }
}

}  // namespace

int main(int argc, char** argv) {
  LetStopSignalsEndTheGame();
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  std::vector<const char*> argp;
  for (const auto& a : args) argp.push_back(a.c_str());
  const CommandLine line = ReadCommandLine(static_cast<int>(argp.size()), argp.data(),
                                           std::getenv("YONTAKU_SCALE"), std::cout, std::cerr);
  if (line.exitNow) return *line.exitNow;
  // A second instance ends silently, before any window exists, even when it names another file
  // or scale; it only asks the running game to show its window in front. --help and --version
  // answer before this.
  if (!AcquireSingleInstanceLock()) {
    TellRunningGameToComeToFront();
    return 0;
  }
  try {
    static GameState state;  // the one game state of the whole run
    SdlPlatform io(line.options.scale);
    const std::string questionFile =
        line.options.file.empty() ? FindQuestionFile(QuestionFilePlaces()) : line.options.file;
    const auto seed = static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    Main(state, io, seed, questionFile);
  } catch (const GameError& e) {
    Report(e.what());
  } catch (const std::exception& e) {
    Report(std::string("内部エラー: ") + e.what());
  }
  return 1;
}
