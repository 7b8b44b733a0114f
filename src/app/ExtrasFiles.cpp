#include "app/ExtrasFiles.h"

#include <ctime>
#include <filesystem>

#include "app/RecordsFile.h"
#include "app/SettingsFile.h"
#include "system/InputFile.h"
#include "system/OutputFile.h"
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

}  // namespace

std::string SettingsPath() { return InFolder(UserConfigFolder(), "settings.ini"); }
std::string RecordsPath() { return InFolder(UserDataFolder(), "records.tsv"); }

ExtrasFiles::ExtrasFiles(std::string settingsPath, std::string recordsPath, std::ostream& err)
    : settingsPath_(std::move(settingsPath)), recordsPath_(std::move(recordsPath)), err_(err) {}

Extras ExtrasFiles::ReadSettings() {
  Extras defaults;
  defaults.on = true;
  if (settingsPath_.empty()) return defaults;
  if (LookAtInputPlace(settingsPath_).kind == InputPlace::Kind::Missing) return defaults;
  try {
    return ParseSettings(ReadInputFile(settingsPath_, kMaxSettingsBytes, "設定ファイル"), settingsPath_,
                         defaults, err_);
  } catch (const GameError& e) {
    err_ << "yontaku: " << e.what() << " 既定の設定で遊びます。\n";
    return defaults;
  }
}

Records ExtrasFiles::ReadRecords() {
  if (recordsPath_.empty()) {
    recordsKept_ = false;
    return {};
  }
  const InputPlace place = LookAtInputPlace(recordsPath_);
  if (place.kind == InputPlace::Kind::Missing) return {};
  if (place.kind == InputPlace::Kind::Unreachable) {
    // The way to the file is what is wrong (a folder that cannot be entered): there is nothing
    // to set aside, and nothing could be written either.
    recordsKept_ = false;
    err_ << "yontaku: 記録ファイル " << Visible(recordsPath_) << " を開けません（" << place.cause
         << "）。今回は記録を残しません。\n";
    return {};
  }
  std::string why;
  bool newer = false;
  Records records;
  try {
    ParsedRecords parsed = ParseRecords(ReadInputFile(recordsPath_, kMaxRecordsBytes, "記録ファイル"));
    if (parsed.fault.empty()) return std::move(parsed.records);
    why = parsed.fault;
    newer = parsed.newer;
  } catch (const GameError& e) {
    why = e.what();
  }
  // Set aside, never deleted: the player may want it back, or a later version may read it.
  const std::string aside = SetAsideName(recordsPath_);
  std::error_code ec;
  fs::rename(Utf8Path(recordsPath_), Utf8Path(aside), ec);
  if (ec) {
    recordsKept_ = false;
    err_ << "yontaku: 記録ファイル " << Visible(recordsPath_) << " を読めません（" << why
         << "）。別の名前にもできないので、今回は記録を残しません（" << ec.message() << "）。\n";
  } else {
    err_ << "yontaku: 記録ファイル " << Visible(recordsPath_) << " を読めません（" << why << "）。"
         << Visible(aside) << " に移して、新しい記録を始めます。"
         << (newer ? "新しい版のゲームなら読めます。" : "") << "\n";
  }
  return {};
}

void ExtrasFiles::KeepSettings(const Extras& settings) {
  if (!settingsPath_.empty()) Keep(settingsPath_, SettingsText(settings), saidSettings_);
}

void ExtrasFiles::KeepRecords(const Records& records) {
  if (recordsKept_ && !recordsPath_.empty()) Keep(recordsPath_, RecordsText(records), saidRecords_);
}

void ExtrasFiles::Keep(const std::string& path, const std::string& text, bool& said) {
  try {
    const std::string folder = PathUtf8(Utf8Path(path).parent_path());
    const std::string why = MakeUserFolder(folder);
    if (!why.empty()) throw GameError("フォルダー " + Visible(folder) + " を作れません（" + why + "）。");
    ReplaceFile(path, text);
  } catch (const GameError& e) {
    // The game plays on without the file; it is said once, not after every match.
    if (!said) err_ << "yontaku: " << Visible(path) << " を保存できません: " << e.what() << "\n";
    said = true;
  }
}

std::string ExtrasFiles::Today() {
  const std::time_t now = std::time(nullptr);
  char text[16] = "";
  if (const std::tm* local = std::localtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d", local);
  return text;
}
