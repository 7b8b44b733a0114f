#include "system/OutputFile.h"

#include <filesystem>

#include "system/FileCalls.h"
#include "system/FileWords.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "text/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

// Says what is wrong with the folder that is to hold the file, before anything is written.
void CheckFolder(const std::string& folder) {
  const std::string shown = Visible(folder);
  FileKind kind = FileKind::Folder;
  SystemFailure failure;
  if (!StatPath(folder, kind, failure)) {
    if (failure.cause == SystemFailure::Cause::Missing) {
      throw GameError("出力先のフォルダー " + shown + " がありません。先に作ってください。");
    }
    if (failure.cause != SystemFailure::Cause::NotFolder) {
      throw GameError("出力先のフォルダー " + shown + " を開けません（" + Reason(failure) + "）。");
    }
  }
  if (kind != FileKind::Folder || failure.cause == SystemFailure::Cause::NotFolder) {
    throw GameError("出力先の " + shown + " はフォルダーではありません。");
  }
}

// Why a file cannot be made in the folder, in the words a person needs.
std::string FolderFault(const std::string& shownFolder, const SystemFailure& failure) {
  const std::string why = "（" + Reason(failure) + "）。";
  switch (failure.cause) {
    case SystemFailure::Cause::Denied:
      return "出力先のフォルダー " + shownFolder + " に書き込む権限がありません" + why;
    case SystemFailure::Cause::ReadOnly:
      return "出力先のフォルダー " + shownFolder + " は読み取り専用です" + why;
    default: return "出力先のフォルダー " + shownFolder + " にファイルを作れません" + why;
  }
}

}  // namespace

std::string WriteTarget(const std::string& path) {
  fs::path target = Utf8Path(path);
  // As many links as Linux follows before it calls the chain a loop.
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return PathUtf8(target);
    if (hops == 40) throw GameError(Visible(path) + ": シンボリックリンクが循環しています。");
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) throw GameError(Visible(path) + ": リンクを読めません（" + ec.message() + "）。");
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
}

void ReplaceFile(const std::string& path, const std::string& text, const std::function<void()>& written) {
  const fs::path target = Utf8Path(WriteTarget(path));
  const std::string targetText = PathUtf8(target);
  const std::string shown = Visible(targetText);
  const std::string name = PathUtf8(target.filename());
  const std::string folder = target.has_parent_path() ? PathUtf8(target.parent_path()) : ".";
  if (name.empty() || name == "." || name == "..") throw GameError(shown + " はファイルの名前ではありません。");

  FileKind kind = FileKind::Regular;
  SystemFailure failure;
  if (StatPath(targetText, kind, failure) && kind != FileKind::Regular) {
    throw GameError(shown + " は" + FileKindName(kind) + "です。書き出せません。");
  }
  CheckFolder(folder);
  const Replacement done = WriteAndRename(
      folder, name, text, written,
      "yontaku-quizdata: 書き出しを中断しました。" + Excerpt(targetText, 200) + " は変わっていません。\n");
  switch (done.stage) {
    case Replacement::Stage::Done: return;
    case Replacement::Stage::FolderUnopened:
      throw GameError("出力先のフォルダー " + Visible(folder) + " を開けません（" + Reason(done.failure) +
                      "）。");
    case Replacement::Stage::FolderRefused: throw GameError(FolderFault(Visible(folder), done.failure));
    case Replacement::Stage::WriteFailed: break;
  }
  throw GameError(shown + ": 書き込めません（" + Reason(done.failure) + "）。元のファイルはそのままです。");
}
