// The sound start-up writes nothing of the drivers' own to stderr, even where PulseAudio cannot
// make its folder in the user's configuration folder.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "TempFolder.h"
#include "system/Sound.h"

namespace {

// What `start` writes to stderr in a child whose configuration folder lies under a file, so
// that no folder can be made there, not even by root, and with no runtime folder.
std::string StderrOfAudioStart(const TempFolder& dir, const std::function<void()>& start) {
  const std::string file = dir.Write("file", "not a folder");
  const std::string out = dir.Place("stderr.txt");
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_CONFIG_HOME", (file + "/config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("PULSE_RUNTIME_PATH");
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    start();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SoundStart, PulseAudiosLineAboutAFolderItCannotMakeStaysOffStderr) {
  TempFolder dir;
  // Without the game's care the library does write its line here.
  const std::string bare = StderrOfAudioStart(dir, [] { SDL_InitSubSystem(SDL_INIT_AUDIO); });
  if (bare.find("pulse") == std::string::npos) GTEST_SKIP() << "PulseAudio's library says nothing here";
  EXPECT_EQ(StderrOfAudioStart(dir, [&] { PlayWave(dir.Place("none.wav"), 1); }), "");
}

}  // namespace
