#include "app/ExtrasFiles.h"

#include <ctime>
#include <filesystem>

#include "app/RecordsFile.h"
#include "app/SettingsFile.h"
#include "system/FolderLock.h"
#include "system/InputFile.h"
#include "system/OutputFile.h"
#include "system/TableEncoding.h"
#include "system/UserDataFolder.h"
#include "text/SafeText.h"
#include "text/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

// Settings are a few lines, records a few lines per question file ever played.
constexpr uint64_t kMaxSettingsBytes = 64 * 1024;
constexpr uint64_t kMaxRecordsBytes = 16 * 1024 * 1024;

std::string InFolder(const std::string& folder, const char* name) {
  return folder.empty() ? std::string() : PathUtf8(Utf8Path(folder) / name);
}

// A name beside `path` that nothing has yet: path.set-aside-1, -2, ...
std::string SetAsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    const std::string name = path + ".set-aside-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(Utf8Path(name), ec))) return name;
  }
}

// A file that nobody may write to: the player made it read-only, and it is left as it is.
bool ReadOnlyFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(Utf8Path(path), ec);
  if (ec || !fs::is_regular_file(status)) return false;
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & write) == fs::perms::none;
}

// The file's own name, for the title's short line.
std::string NameOf(const std::string& path) { return Visible(PathUtf8(Utf8Path(path).filename())); }

}  // namespace

std::string SettingsPath() { return InFolder(UserConfigFolder(), "settings.ini"); }
std::string RecordsPath() { return InFolder(UserDataFolder(), "records.tsv"); }
std::string RecordsLockPath(const std::string& recordsPath) { return recordsPath + ".lock"; }

ExtrasFiles::ExtrasFiles(std::string settingsPath, std::string recordsPath, std::ostream& err)
    : settings_{std::move(settingsPath), "設定ファイル"},
      records_{std::move(recordsPath), "記録ファイル"},
      err_(err) {}

void ExtrasFiles::Say(const std::string& message, const std::string& brief) {
  err_ << "yontaku: " << message << "\n" << std::flush;
  if (!firstProblem_.empty()) return;
  firstProblem_ = message;
  notice_ = brief;
}

bool ExtrasFiles::SetAside(Kept& file, const std::string& why, const std::string& then) {
  // Set aside, never deleted: the player may want it back, or a later version may read it.
  const std::string aside = SetAsideName(file.path);
  std::error_code ec;
  fs::rename(Utf8Path(file.path), Utf8Path(aside), ec);
  const std::string head = std::string(file.what) + " " + Visible(file.path) + " を読めません（" + why + "）。";
  if (ec) {
    file.writable = false;
    Say(head + "別の名前にもできないので、今回は保存しません（" + ec.message() + "）。",
        NameOf(file.path) + " を読めず、別の名前にもできないので、保存しません。");
    return false;
  }
  Say(head + Visible(aside) + " に移して、" + then,
      NameOf(file.path) + " を読めないので、" + NameOf(aside) + " に移しました。");
  return true;
}

Extras ExtrasFiles::ReadSettings() {
  Extras defaults;
  defaults.on = true;
  Kept& file = settings_;
  if (file.path.empty()) return defaults;
  std::error_code ec;
  const bool link = fs::is_symlink(fs::symlink_status(Utf8Path(file.path), ec));
  const InputPlace place = LookAtInputPlace(file.path);
  if (place.kind == InputPlace::Kind::Missing && !link) return defaults;
  if (place.kind == InputPlace::Kind::Unreachable) {
    file.writable = false;
    Say("設定ファイル " + Visible(file.path) + " を開けません（" + place.cause +
            "）。既定の設定で遊び、設定は保存しません。",
        NameOf(file.path) + " を開けません（" + place.cause + "）。");
    return defaults;
  }
  // Writing follows a link to the file it names: a link is never taken for the game's own file.
  std::string why = link ? std::string("ほかのファイルへのリンクです") : std::string();
  if (why.empty()) {
    try {
      const TableText text = TableToUtf8(ReadInputFile(file.path, kMaxSettingsBytes, file.what));
      if (!text.fault.empty()) {
        why = text.fault;
      } else if (const int line = ForeignSettingsLine(text.utf8)) {
        why = std::to_string(line) + " 行目が「キー=値」の形ではありません";
      } else {
        if (ReadOnlyFile(file.path)) {
          file.writable = false;
          Say("設定ファイル " + Visible(file.path) + " は読み取り専用なので、設定を変えても保存しません。",
              NameOf(file.path) + " は読み取り専用なので、設定を保存しません。");
        }
        return ParseSettings(text.utf8, file.path, defaults, err_);
      }
    } catch (const GameError& e) {
      why = e.what();
    }
  }
  SetAside(file, why, "既定の設定で遊びます。");
  return defaults;
}

Records ExtrasFiles::LoadRecords(const Records& fallback) {
  Kept& file = records_;
  const InputPlace place = LookAtInputPlace(file.path);
  if (place.kind == InputPlace::Kind::Missing) return {};
  if (place.kind == InputPlace::Kind::Unreachable) {
    // The way to the file is what is wrong (a folder that cannot be entered): there is nothing
    // to set aside, and nothing could be written either.
    file.writable = false;
    Say("記録ファイル " + Visible(file.path) + " を開けません（" + place.cause + "）。今回は記録を残しません。",
        NameOf(file.path) + " を開けません（" + place.cause + "）。");
    return fallback;
  }
  std::string why;
  bool newer = false;
  try {
    const TableText text = TableToUtf8(ReadInputFile(file.path, kMaxRecordsBytes, file.what));
    ParsedRecords parsed = text.fault.empty() ? ParseRecords(text.utf8) : ParsedRecords{{}, text.fault};
    if (parsed.fault.empty()) {
      if (ReadOnlyFile(file.path)) {
        file.writable = false;
        Say("記録ファイル " + Visible(file.path) + " は読み取り専用なので、記録を書き足しません。",
            NameOf(file.path) + " は読み取り専用なので、記録を書き足しません。");
      }
      return std::move(parsed.records);
    }
    why = parsed.fault;
    newer = parsed.newer;
  } catch (const GameError& e) {
    why = e.what();
  }
  SetAside(file, why, std::string("新しい記録を始めます。") + (newer ? "新しい版のゲームなら読めます。" : ""));
  return fallback;
}

Records ExtrasFiles::ReadRecords() {
  if (records_.path.empty()) {
    records_.writable = false;
    return {};
  }
  // Held when it can be: a file set aside now is never one that another game has just written.
  // Without it (no folder yet, or one that cannot be written) there is nothing to wait for.
  const FolderLock lock(RecordsLockPath(records_.path));
  return LoadRecords({});
}

void ExtrasFiles::KeepSettings(const Extras& settings) {
  if (settings_.writable && !settings_.path.empty()) Keep(settings_, SettingsText(settings));
}

void ExtrasFiles::KeepRecords(Records& records, const std::function<void(Records&)>& add) {
  Kept& file = records_;
  if (!file.writable || file.path.empty()) {
    add(records);
    return;
  }
  const std::string folder = PathUtf8(Utf8Path(file.path).parent_path());
  std::string why = MakeUserFolder(folder);
  if (!why.empty()) why = "フォルダー " + Visible(folder) + " を作れません（" + why + "）。";
  if (why.empty()) {
    // Another game of this user may have added its matches since this one read the file: they
    // are read again under the lock and this match is added to them, never written over them.
    const FolderLock lock(RecordsLockPath(file.path));
    if (lock.Held()) {
      records = LoadRecords(records);
      add(records);
      if (file.writable) Keep(file, RecordsText(records));
      return;
    }
    why = "ほかのゲームと順に使うためのロック " + Visible(RecordsLockPath(file.path)) + " を取れません（" +
          lock.Why() + "）。";
  }
  add(records);
  if (!file.said)
    Say(Visible(file.path) + " を保存できません: " + why, NameOf(file.path) + " を保存できません。");
  file.said = true;
}

void ExtrasFiles::Keep(Kept& file, const std::string& text) {
  try {
    const std::string folder = PathUtf8(Utf8Path(file.path).parent_path());
    const std::string why = MakeUserFolder(folder);
    if (!why.empty()) throw GameError("フォルダー " + Visible(folder) + " を作れません（" + why + "）。");
    ReplaceFile(file.path, text);
  } catch (const GameError& e) {
    // The game plays on without the file; it is said once, not after every match.
    if (!file.said)
      Say(Visible(file.path) + " を保存できません: " + e.what(), NameOf(file.path) + " を保存できません。");
    file.said = true;
  }
}

std::string ExtrasFiles::Today() {
  const std::time_t now = std::time(nullptr);
  char text[16] = "";
  if (const std::tm* local = std::localtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d", local);
  return text;
}
