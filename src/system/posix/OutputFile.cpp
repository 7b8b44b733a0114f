#include "system/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "system/posix/FileKind.h"
#include "text/GameError.h"
#include "text/SafeText.h"

namespace {

// The temporary file that a signal handler removes; set only while it exists.
char gTemp[4096];
volatile sig_atomic_t gHaveTemp = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTempAndDie(int sig) {
  if (gHaveTemp) unlink(gTemp);
  signal(sig, SIG_DFL);
  raise(sig);
}

// Catches the signals for as long as the temporary file exists, then puts the old handlers back.
class TempGuard {
 public:
  explicit TempGuard(const std::string& temp) {
    std::snprintf(gTemp, sizeof gTemp, "%s", temp.c_str());
    struct sigaction action {};
    action.sa_handler = RemoveTempAndDie;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &old_[i]);
  }
  void Armed() { gHaveTemp = 1; }
  ~TempGuard() {
    gHaveTemp = 0;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }

 private:
  struct sigaction old_[std::size(kSignals)] {};
};

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void ReplaceFile(const std::string& path, const std::string& text,
                 const std::function<void()>& written) {
  const std::string shown = Visible(path);
  mode_t mode = NewFileMode();
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      throw GameError(shown + " は" + FileKindName(st.st_mode) + "です。書き出せません。");
    }
    mode = st.st_mode & 0777;
  }
  const std::filesystem::path target(path);
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string temp = dir + "/." + target.filename().string() + ".XXXXXX";
  if (temp.size() >= sizeof gTemp) throw GameError(shown + ": パスが長すぎます。");

  TempGuard guard(temp);
  // Signals are caught before the file exists, and its name is known to the handler at once.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  const int fd = mkstemp(temp.data());
  const int createError = errno;
  if (fd >= 0) {
    std::memcpy(gTemp, temp.c_str(), temp.size() + 1);
    guard.Armed();
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) throw GameError(shown + ": 一時ファイルを作れません（" + std::strerror(createError) + "）。");

  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok && written) written();
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temp.c_str());
    throw GameError(shown + ": 書き込めません（" + reason + "）。");
  }
}
