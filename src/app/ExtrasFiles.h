// The extras mode's two files: settings.ini in the user's configuration folder and records.tsv
// in the user's data folder. Only the mode reads or writes them.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "match/ExtrasPlay.h"

class ExtrasFiles final : public ExtrasKeeper {
 public:
  // `err` hears of every file that cannot be read or written, once per file.
  ExtrasFiles(std::string settingsPath, std::string recordsPath, std::ostream& err);

  // The settings in the file (the mode on), or the defaults where it has none. A file that is
  // not one of this game's settings files (a line that is not key=value, a symbolic link,
  // not a regular file) is set aside under a new name, never deleted nor overwritten.
  Extras ReadSettings();
  // The records in the file. One that cannot be read is set aside under a new name, never
  // deleted; when even that fails, records are not kept in this run.
  Records ReadRecords();

  void KeepSettings(const Extras& settings) override;
  // Under the lock of the records' folder: reads the file afresh, adds the match, replaces it.
  void KeepRecords(Records& records, const std::function<void(Records&)>& add) override;
  std::string Today() override;

  // The first problem said about the files, without the program's name; empty when none.
  const std::string& FirstProblem() const { return firstProblem_; }
  // The same in a few words, with the file's name but not its folder, for the title.
  std::string Notice() override { return notice_; }

 private:
  struct Kept {
    std::string path;
    const char* what;      // "設定ファイル" or "記録ファイル", for messages
    bool writable = true;  // false: left alone for the rest of the run
    bool said = false;     // a problem with writing it has been said
  };
  Records LoadRecords(const Records& fallback);
  bool SetAside(Kept& file, const std::string& why, const std::string& then);
  bool MayWrite(Kept& file);
  void Keep(Kept& file, const std::string& text);
  void Say(const std::string& message, const std::string& brief);
  Kept settings_;
  Kept records_;
  std::ostream& err_;
  std::string firstProblem_;
  std::string notice_;
};

// The files of this user: $XDG_CONFIG_HOME/yontaku/settings.ini and
// $XDG_DATA_HOME/yontaku/records.tsv (%APPDATA%\yontaku\ on Windows); empty paths where the
// user has no such folder.
std::string SettingsPath();
std::string RecordsPath();

// The lock file beside the records that two games of one user take in turn.
std::string RecordsLockPath(const std::string& recordsPath);
