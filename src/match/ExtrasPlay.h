// What the game works with in the extras mode: the switches, the records, the questions of the
// match in play, and whoever keeps the settings and records files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/AskedQuestion.h"
#include "state/Extras.h"
#include "state/Records.h"

class CueSound;

// Keeps the mode's files; the program supplies one that writes them, tests their own.
class ExtrasKeeper {
 public:
  virtual ~ExtrasKeeper() = default;
  virtual void KeepSettings(const Extras& settings) = 0;
  // Adds a finished match to the records with `add`, applied to the records as kept now (read
  // afresh where another game may have changed them), and keeps the result, which `records`
  // then holds.
  virtual void KeepRecords(Records& records, const std::function<void(Records&)>& add) = 0;
  // The date of today, YYYY-MM-DD, for a new best score.
  virtual std::string Today() = 0;
  // The first problem with the files, short enough for a line on the title; empty when none.
  virtual std::string Notice() { return {}; }
};

struct ExtrasPlay {
  Extras settings;
  Records records;
  std::string quizId;    // the hash of the question file in play: its key in the records
  std::string quizFile;  // where it was read from, for the records screen
  ExtrasKeeper* keeper = nullptr;
  // Plays the sound cues; none is silent.
  CueSound* sound = nullptr;
  // The match in play, question by question.
  std::vector<AskedQuestion> asked;
  // How the last match went for the records: the best before it and whether it was beaten.
  int64_t bestBefore = -1;
  bool bestBeaten = false;

  bool On() const { return settings.on; }
  bool Has(bool Extras::*flag) const { return Plays(settings, flag); }
  // The records of the question file in play.
  FileRecord& Record() { return records[quizId]; }
  // M on any screen: turns the sound off or on again and keeps the choice.
  void ToggleMute();
};
