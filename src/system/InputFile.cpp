#include "system/InputFile.h"

#include "system/FileCalls.h"
#include "system/FileWords.h"
#include "text/SafeText.h"

namespace {

// The place as a failure of the system describes it.
InputPlace PlaceOf(const SystemFailure& failure) {
  if (failure.cause == SystemFailure::Cause::Missing) return {InputPlace::Kind::Missing, {}};
  return {InputPlace::Kind::Unreachable, Reason(failure)};
}

}  // namespace

InputPlace LookAtInputPlace(const std::string& path) {
  FileKind kind = FileKind::Regular;
  SystemFailure failure;
  if (!StatPath(path, kind, failure)) return PlaceOf(failure);
  if (kind == FileKind::Folder) return {InputPlace::Kind::Folder, {}};
  return {};
}

std::string ReadInputFile(const std::string& path, uint64_t maxBytes, const std::string& what) {
  using Kind = InputFileError::Kind;
  const std::string named = what + " " + Visible(path);
  const auto notRegular = [&](FileKind kind) {
    if (kind == FileKind::Folder) return NoInputFile(what, path, {InputPlace::Kind::Folder, {}});
    return InputFileError(Kind::NotRegular,
                          named + " は" + FileKindName(kind) + "です。通常のファイルを指定してください。");
  };
  const auto cannotRead = [&](const SystemFailure& failure) {
    return InputFileError(Kind::CannotRead, named + " を読めません（" + Reason(failure) + "）。");
  };
  const auto tooLarge = [&](uint64_t size) {
    return InputFileError(Kind::TooLarge, named + " は大きすぎます（" + std::to_string(size) +
                                              " バイト。読めるのは " + std::to_string(maxBytes) +
                                              " バイトまで）。");
  };

  ReadingFile file;
  SystemFailure failure;
  if (!file.Open(path, failure)) {
    FileKind kind = FileKind::Regular;
    SystemFailure ignored;
    // A socket, and on Windows a folder, cannot be opened at all: say what it is rather than
    // "no such device" or "access denied".
    if (StatPath(path, kind, ignored) && kind != FileKind::Regular) throw notRegular(kind);
    throw NoInputFile(what, path, PlaceOf(failure));
  }
  FileKind kind = FileKind::Regular;
  if (!file.Kind(kind, failure)) throw cannotRead(failure);
  if (kind != FileKind::Regular) throw notRegular(kind);
  uint64_t size = 0;
  if (!file.Size(size, failure)) throw cannotRead(failure);
  if (size > maxBytes) throw tooLarge(size);

  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  char buf[1 << 16];
  for (;;) {
    const int64_t n = file.Read(buf, sizeof buf, failure);
    if (n < 0) throw cannotRead(failure);
    if (n == 0) break;
    // The file may grow while it is read; the bound holds for what is read, not only the size.
    if (bytes.size() + static_cast<uint64_t>(n) > maxBytes)
      throw tooLarge(bytes.size() + static_cast<uint64_t>(n));
    bytes.append(buf, static_cast<size_t>(n));
  }
  return bytes;
}
