// The extras mode's two files: settings.ini in the user's configuration folder and records.tsv
// in the user's data folder. Only the mode reads or writes them.
#pragma once

#include <ostream>
#include <string>

#include "match/ExtrasPlay.h"

class ExtrasFiles final : public ExtrasKeeper {
 public:
  // `err` hears of every file that cannot be read or written, once per file.
  ExtrasFiles(std::string settingsPath, std::string recordsPath, std::ostream& err);

  // The settings in the file (the mode on), or the defaults where it has none.
  Extras ReadSettings();
  // The records in the file. One that cannot be read is set aside under a new name, never
  // deleted; when even that fails, records are not kept in this run.
  Records ReadRecords();

  void KeepSettings(const Extras& settings) override;
  void KeepRecords(const Records& records) override;
  std::string Today() override;

 private:
  void Keep(const std::string& path, const std::string& text, bool& said);
  std::string settingsPath_;
  std::string recordsPath_;
  std::ostream& err_;
  bool recordsKept_ = true;
  bool saidSettings_ = false;
  bool saidRecords_ = false;
};

// The files of this user: $XDG_CONFIG_HOME/yontaku/settings.ini and
// $XDG_DATA_HOME/yontaku/records.tsv (%APPDATA%\yontaku\ on Windows); empty paths where the
// user has no such folder.
std::string SettingsPath();
std::string RecordsPath();
