// The extras mode on the scripted platform: the match fixture with the mode on and a keeper that
// holds the settings and records in memory.
#pragma once

#include "MatchFixture.h"
#include "match/ExtrasPlay.h"

class MemoryKeeper : public ExtrasKeeper {
 public:
  void KeepSettings(const Extras& settings) override {
    kept = settings;
    ++settingsKept;
  }
  void KeepRecords(Records& records, const std::function<void(Records&)>& add) override {
    add(records);
    keptRecords = records;
    ++recordsKept;
  }
  std::string Today() override { return "2026-12-13"; }
  std::string Notice() override { return notice; }

  Extras kept;
  Records keptRecords;
  int settingsKept = 0;
  int recordsKept = 0;
  std::string notice;
};

class ExtrasFixture : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    x.settings.on = true;
    x.quizId = "0123456789abcdef";
    x.keeper = &keeper;
  }

  MemoryKeeper keeper;
  ExtrasPlay x;
};
