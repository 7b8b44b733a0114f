#include "system/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>

#include "system/FileCalls.h"
#include "system/posix/Failure.h"

namespace {

// What a signal handler needs while the new file exists: the folder, the temporary name when
// the file has one, and the message to write. Set before the handlers are armed.
int gDir = -1;
char gTemp[64];
char gMessage[1024];
size_t gMessageLength = 0;
volatile sig_atomic_t gHaveTemp = 0;
constexpr int kSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM,
                            SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

extern "C" void RemoveTempAndDie(int sig) {
  if (gHaveTemp) unlinkat(gDir, gTemp, 0);
  if (write(STDERR_FILENO, gMessage, gMessageLength) < 0) {
    // Nothing more can be said.
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

// Catches the signals for as long as the new file exists, then puts the old handlers back.
class SignalGuard {
 public:
  SignalGuard(int dir, const std::string& message) {
    gDir = dir;
    gMessageLength = std::min(message.size(), sizeof gMessage);
    std::memcpy(gMessage, message.data(), gMessageLength);
    struct sigaction action {};
    action.sa_handler = RemoveTempAndDie;
    sigfillset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &old_[i]);
  }
  ~SignalGuard() {
    gHaveTemp = 0;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }

 private:
  struct sigaction old_[std::size(kSignals)]{};
};

// Blocks every signal for a few system calls that must not be cut apart.
class AllBlocked {
 public:
  AllBlocked() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~AllBlocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text, int& error) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A short hidden name that no file in the folder has yet; short, so that the longest legal
// output name still leaves room for it.
std::string FreshName() {
  static std::mt19937_64 random{std::random_device{}()};
  char name[sizeof gTemp];
  std::snprintf(name, sizeof name, ".yontaku-quizdata-%016llx", static_cast<unsigned long long>(random()));
  return name;
}

// Gives the hidden name to a file and tells the signal handler; signals are blocked meanwhile.
bool Name(const std::string& temp) {
  std::snprintf(gTemp, sizeof gTemp, "%s", temp.c_str());
  gHaveTemp = 1;
  return true;
}

// The new file, written whole and under a hidden name in the folder, or why not.
struct NewFile {
  std::string temp;
  int error = 0;
  bool folderFault = false;  // the folder refused a new file
  bool noUnnamed = false;    // an unnamed file cannot be made or named here
};

NewFile WriteNew(int dirFd, const std::string& text, mode_t mode, const std::function<void()>& written,
                 bool unnamed) {
  NewFile made;
  int fd = -1;
  if (unnamed) {
    fd = openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) {
      made.noUnnamed = true;
      return made;
    }
  } else {
    AllBlocked blocked;
    for (int tries = 0; tries < kTemporaryNameTries && fd < 0; ++tries) {
      made.temp = FreshName();
      fd = openat(dirFd, made.temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd >= 0) Name(made.temp);
  }
  if (fd < 0) {
    made.error = errno;
    made.folderFault = true;
    return made;
  }
  const auto fail = [&](int error) {
    made.error = error;
    close(fd);
    AllBlocked blocked;
    if (gHaveTemp) unlinkat(dirFd, made.temp.c_str(), 0);
    gHaveTemp = 0;
    return made;
  };
  if (!WriteAll(fd, text, made.error)) return fail(made.error);
  if (fchmod(fd, mode) != 0 || fsync(fd) != 0) return fail(errno);
  if (written) written();
  if (unnamed) {
    AllBlocked blocked;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    bool named = false;
    for (int tries = 0; tries < kTemporaryNameTries && !named; ++tries) {
      made.temp = FreshName();
      named = linkat(fd, "", dirFd, made.temp.c_str(), AT_EMPTY_PATH) == 0 ||
              linkat(AT_FDCWD, self.c_str(), dirFd, made.temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
      if (!named && errno != EEXIST) break;
    }
    if (!named) {
      close(fd);
      made.noUnnamed = true;
      return made;
    }
    Name(made.temp);
  }
  if (close(fd) != 0) {
    fd = -1;
    made.error = errno;
    AllBlocked blocked;
    unlinkat(dirFd, made.temp.c_str(), 0);
    gHaveTemp = 0;
  }
  return made;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

Replacement WriteAndRename(const std::string& folder, const std::string& name, const std::string& text,
                           const std::function<void()>& written, const std::string& interrupted) {
  Replacement done;
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    done.stage = Replacement::Stage::FolderUnopened;
    done.failure = FailureOf(errno);
    return done;
  }
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closeDir{dirFd};
  mode_t mode = NewFileMode();
  struct stat st {};
  if (fstatat(dirFd, name.c_str(), &st, 0) == 0) mode = st.st_mode & 0777;
  SignalGuard guard(dirFd, interrupted);

  // Unnamed while it is written, where the file system allows it; under a hidden name where it
  // does not, or where the unnamed file cannot be given a name (no /proc).
  NewFile made = WriteNew(dirFd, text, mode, written, true);
  if (made.noUnnamed) made = WriteNew(dirFd, text, mode, written, false);
  int error = made.error;
  if (error == 0) {
    AllBlocked blocked;
    if (renameat(dirFd, made.temp.c_str(), dirFd, name.c_str()) != 0) {
      error = errno;
      unlinkat(dirFd, made.temp.c_str(), 0);
    }
    gHaveTemp = 0;
  }
  if (error != 0) {
    done.stage = made.folderFault ? Replacement::Stage::FolderRefused : Replacement::Stage::WriteFailed;
    done.failure = FailureOf(error);
  }
  return done;
}

void TakeFileSizeLimitAsWriteError() { signal(SIGXFSZ, SIG_IGN); }
