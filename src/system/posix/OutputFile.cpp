#include "system/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>

#include "system/posix/FileKind.h"
#include "text/GameError.h"
#include "text/SafeText.h"

namespace {

namespace fs = std::filesystem;

// What a signal handler needs while the new file exists: the folder, the temporary name when
// the file has one, and the message to write. Set before the handlers are armed.
int gDir = -1;
char gTemp[64];
char gMessage[1024];
size_t gMessageLength = 0;
volatile sig_atomic_t gHaveTemp = 0;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM,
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
  struct sigaction old_[std::size(kSignals)] {};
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

std::string Reason(int error) { return std::strerror(error); }

// Why a file cannot be made in the folder, in the words a person needs.
std::string FolderFault(const std::string& shownDir, int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "出力先のフォルダー " + shownDir + " に書き込む権限がありません（" + Reason(error) + "）。";
    case EROFS: return "出力先のフォルダー " + shownDir + " は読み取り専用です（" + Reason(error) + "）。";
    default: return "出力先のフォルダー " + shownDir + " にファイルを作れません（" + Reason(error) + "）。";
  }
}

// Opens the folder that will hold the file, or says what is wrong with it.
int OpenFolder(const std::string& dir) {
  const std::string shown = Visible(dir);
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) return fd;
  const int error = errno;
  struct stat st {};
  if (error == ENOENT) throw GameError("出力先のフォルダー " + shown + " がありません。先に作ってください。");
  if (error == ENOTDIR || (stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))) {
    throw GameError("出力先の " + shown + " はフォルダーではありません。");
  }
  throw GameError("出力先のフォルダー " + shown + " を開けません（" + Reason(error) + "）。");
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
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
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
    for (int tries = 0; tries < 100 && !named; ++tries) {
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

std::string WriteTarget(const std::string& path) {
  fs::path target(path);
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return target.string();
    if (hops == 40) throw GameError(Visible(path) + ": シンボリックリンクが循環しています。");
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) throw GameError(Visible(path) + ": リンクを読めません（" + ec.message() + "）。");
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void ReplaceFile(const std::string& path, const std::string& text,
                 const std::function<void()>& written) {
  const fs::path target(WriteTarget(path));
  const std::string shown = Visible(target.string());
  const std::string name = target.filename().string();
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  if (name.empty() || name == "." || name == "..") throw GameError(shown + " はファイルの名前ではありません。");

  mode_t mode = NewFileMode();
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      throw GameError(shown + " は" + FileKindName(st.st_mode) + "です。書き出せません。");
    }
    mode = st.st_mode & 0777;
  }
  const int dirFd = OpenFolder(dir);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closeDir{dirFd};
  SignalGuard guard(dirFd, "yontaku-quizdata: 書き出しを中断しました。" + Excerpt(target.string(), 200) +
                               " は変わっていません。\n");

  // Unnamed while it is written, where the file system allows it; under a hidden name where it
  // does not, or where the unnamed file cannot be given a name (no /proc).
  NewFile made = WriteNew(dirFd, text, mode, written, true);
  if (made.noUnnamed) made = WriteNew(dirFd, text, mode, written, false);
  if (made.folderFault) throw GameError(FolderFault(Visible(dir), made.error));
  int error = made.error;
  if (error == 0) {
    AllBlocked blocked;
    if (renameat(dirFd, made.temp.c_str(), dirFd, name.c_str()) != 0) {
      error = errno;
      unlinkat(dirFd, made.temp.c_str(), 0);
    }
    gHaveTemp = 0;
  }
  if (error != 0) throw GameError(shown + ": 書き込めません（" + Reason(error) + "）。元のファイルはそのままです。");
}

void TakeFileSizeLimitAsWriteError() { signal(SIGXFSZ, SIG_IGN); }
