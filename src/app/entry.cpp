// The process entry: hands control to Main, and turns a failure that stops the game into a
// message on stderr (and in a box when there is a display) with exit status 1.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ExtrasFiles.h"
#include "app/Main.h"
#include "app/QuestionFilePlaces.h"
#include "app/SecondStart.h"
#include "app/SoundFolders.h"
#include "platform/ErrorBox.h"
#include "platform/SdlPlatform.h"
#include "state/GameState.h"
#include "system/Desktop.h"
#include "system/FileDescriptors.h"
#include "system/ProgramArguments.h"
#include "system/Signals.h"
#include "system/SingleInstance.h"
#include "text/GameError.h"

namespace {

constexpr const char* kProgramPrefix = "yontaku: ";

// Never throws: when even the message cannot be put together (no memory left), its two parts
// still reach stderr.
void Report(const char* message, const char* detail = "") noexcept {
  try {
    const std::string text = std::string(message) + detail;
    std::cerr << kProgramPrefix << text << std::endl;
    if (DesktopSession()) ShowErrorBox(text);
  } catch (...) {
    std::cerr << kProgramPrefix << message << detail << std::endl;
  }
}

// The command line's report of a file that is not there, without the program's name and the
// final line break that stderr wants.
std::string BoxText(std::string said) {
  if (said.rfind(kProgramPrefix, 0) == 0) said.erase(0, std::char_traits<char>::length(kProgramPrefix));
  while (!said.empty() && said.back() == '\n') said.pop_back();
  return said;
}

int Run(int argc, char** argv) {
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  std::vector<const char*> argp;
  for (const auto& a : args) argp.push_back(a.c_str());
  std::ostringstream mistakes;
  const CommandLine line =
      ReadCommandLine(static_cast<int>(argp.size()), argp.data(), std::getenv("YONTAKU_SCALE"), std::cout,
                      mistakes, std::getenv("YONTAKU_EXTRAS"));
  std::cerr << mistakes.str() << std::flush;
  if (line.exitNow) {
    // A missing file or a folder comes from a stale shortcut or a drop as often as from a
    // terminal: it gets the window that a broken file gets (on Windows the only thing seen).
    if (*line.exitNow == 1 && DesktopSession()) ShowErrorBox(BoxText(mistakes.str()));
    return *line.exitNow;
  }
  // A second instance ends with status 0, before any window exists; it asks the running game to
  // show its window in front. Where the system keeps the running game's note (Windows), another
  // file or the extras mode switched on or off is said in a message box; elsewhere it ends
  // silently. --help and --version answer before this.
  if (!AcquireSingleInstanceLock()) {
    TellRunningGameToComeToFront();
    const std::string said = SecondStartMessage(RunningGameNote(), line.options);
    if (!said.empty() && DesktopSession()) ShowNoticeBox(said);
    return 0;
  }
  LeaveRunningGameNote(RunningGameNoteOf(line.options));
  static GameState state;  // the one game state of the whole run
  SdlPlatform io(line.options.scale);
  const std::string questionFile =
      line.options.file.empty() ? FindQuestionFile(QuestionFilePlaces()) : line.options.file;
  const auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (!line.options.extras) Main(state, io, seed, questionFile);
  // Only the extras mode reads or writes the settings and the records.
  static ExtrasFiles files(SettingsPath(), RecordsPath(), std::cerr);
  static ExtrasPlay extras;
  extras.settings = files.ReadSettings();
  extras.records = files.ReadRecords();
  extras.keeper = &files;
  extras.sound = &GameCueSound();
  Main(state, io, seed, questionFile, &extras);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file: a launcher that closed stderr would otherwise hand its number
  // to the display connection, and the game's notices would be written into it.
  OpenClosedStandardStreams();
  LetStopSignalsEndTheGame();
  try {
    return Run(argc, argv);
  } catch (const GameError& e) {
    Report(e.what());
  } catch (const std::bad_alloc&) {
    Report("メモリが足りません。");
  } catch (const std::exception& e) {
    Report("内部エラー: ", e.what());
  }
  return 1;
}
