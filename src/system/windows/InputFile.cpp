#include "system/InputFile.h"

#include "system/windows/FileKind.h"
#include "system/windows/Wide.h"
#include "text/SafeText.h"

namespace {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// The place as an error of the system describes it.
InputPlace PlaceOfError(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {InputPlace::Kind::Missing, {}};
  return {InputPlace::Kind::Unreachable, SystemMessage(error)};
}

}  // namespace

InputPlace LookAtInputPlace(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PlaceOfError(GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {InputPlace::Kind::Folder, {}};
  return {};
}

std::string ReadInputFile(const std::string& path, uint64_t maxBytes, const std::string& what) {
  using Kind = InputFileError::Kind;
  const std::string named = what + " " + Visible(path);
  const auto notRegular = [&](const std::string& kind) {
    return InputFileError(Kind::NotRegular, named + " は" + kind + "です。通常のファイルを指定してください。");
  };
  const std::wstring wide = Widen(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw NoInputFile(what, path, {InputPlace::Kind::Folder, {}});
  }
  // Others may go on writing or renaming the file while it is read, as on Linux.
  Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) throw NoInputFile(what, path, PlaceOfError(GetLastError()));
  // A device (CON, COM1) or a pipe would read without end or wait for a writer.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) throw notRegular(HandleKindName(file.get()));

  const auto tooLarge = [&](uint64_t size) {
    return InputFileError(Kind::TooLarge, named + " は大きすぎます（" + std::to_string(size) +
                                              " バイト。読めるのは " + std::to_string(maxBytes) +
                                              " バイトまで）。");
  };
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) {
    throw InputFileError(Kind::CannotRead, named + " を読めません（" + SystemMessage(GetLastError()) + "）。");
  }
  if (static_cast<uint64_t>(size.QuadPart) > maxBytes) throw tooLarge(static_cast<uint64_t>(size.QuadPart));

  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char buf[1 << 16];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file.get(), buf, sizeof buf, &n, nullptr)) {
      throw InputFileError(Kind::CannotRead, named + " を読めません（" + SystemMessage(GetLastError()) + "）。");
    }
    if (n == 0) break;
    // The file may grow while it is read; the bound holds for what is read, not only the size.
    if (bytes.size() + n > maxBytes) throw tooLarge(bytes.size() + n);
    bytes.append(buf, n);
  }
  return bytes;
}
