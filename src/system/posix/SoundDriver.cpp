#include "system/SoundDriver.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without XDG_RUNTIME_DIR, PulseAudio looks for the user's server under a folder "pulse" of the
// configuration folder, made when missing. Where it cannot be made (a read-only disk, a file in
// the way) no server can be there either, yet the library says so on stderr in its own words.
bool PulseCannotMakeItsFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") || std::getenv("PULSE_RUNTIME_PATH")) return false;
  std::string folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    folder = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::string(home) + "/.config";
  } else {
    return false;
  }
  folder += "/pulse";
  // The nearest folder that exists is where it would be made.
  for (;;) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) return !S_ISDIR(st.st_mode) || access(folder.c_str(), W_OK) != 0;
    if (errno == ENOTDIR) return true;
    const auto slash = folder.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return false;
    folder.erase(slash);
  }
}

}  // namespace

QuietSoundDriver::QuietSoundDriver() {
  // The handler is the library's, which SDL loads as well: SDL's ALSA backend reports through it.
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (!PulseCannotMakeItsFolder()) return;
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  savedStderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (savedStderr_ >= 0) dup2(null, STDERR_FILENO);
  close(null);
}

QuietSoundDriver::~QuietSoundDriver() {
  if (savedStderr_ < 0) return;
  dup2(savedStderr_, STDERR_FILENO);
  close(savedStderr_);
}
