#include "system/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/posix/FileKind.h"
#include "text/SafeText.h"

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The place as an error of the system describes it.
InputPlace PlaceOfError(int err) {
  if (err == ENOENT) return {InputPlace::Kind::Missing, {}};
  return {InputPlace::Kind::Unreachable, std::strerror(err)};
}

}  // namespace

InputPlace LookAtInputPlace(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return PlaceOfError(errno);
  if (S_ISDIR(st.st_mode)) return {InputPlace::Kind::Folder, {}};
  return {};
}

std::string ReadInputFile(const std::string& path, uint64_t maxBytes, const std::string& what) {
  using Kind = InputFileError::Kind;
  const std::string named = what + " " + Visible(path);
  const auto notRegular = [&](unsigned mode) {
    if (S_ISDIR(mode)) return NoInputFile(what, path, {InputPlace::Kind::Folder, {}});
    return InputFileError(Kind::NotRegular, named + " は" + FileKindName(mode) +
                                                "です。通常のファイルを指定してください。");
  };
  // O_NONBLOCK: opening a FIFO or a terminal must not wait for a writer or a carrier.
  Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int err = errno;
    struct stat st {};
    // A socket cannot be opened at all; say what it is rather than "no such device".
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw notRegular(st.st_mode);
    throw NoInputFile(what, path, PlaceOfError(err));
  }
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) {
    throw InputFileError(Kind::CannotRead, named + " を読めません（" + std::strerror(errno) + "）。");
  }
  if (!S_ISREG(st.st_mode)) throw notRegular(st.st_mode);
  const auto tooLarge = [&](uint64_t size) {
    return InputFileError(Kind::TooLarge, named + " は大きすぎます（" + std::to_string(size) +
                                              " バイト。読めるのは " + std::to_string(maxBytes) +
                                              " バイトまで）。");
  };
  if (static_cast<uint64_t>(st.st_size) > maxBytes) throw tooLarge(static_cast<uint64_t>(st.st_size));

  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      throw InputFileError(Kind::CannotRead, named + " を読めません（" + std::strerror(errno) + "）。");
    }
    if (n == 0) break;
    // The file may grow while it is read; the bound holds for what is read, not only the size.
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) throw tooLarge(bytes.size() + static_cast<size_t>(n));
    bytes.append(buf, static_cast<size_t>(n));
  }
  return bytes;
}
