// A game state with the roster and a small question table, on the scripted platform.
#pragma once

#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "match/Roster.h"
#include "state/GameState.h"

class MatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadOpponents(g);
    g.quizFile = "/games/quizdata.dat";
    for (int i = 0; i < 12; ++i) {
      g.quizQuestion.push_back("問題" + std::to_string(i + 1));
      g.quizChoices.push_back("正" + std::to_string(i + 1) + "/誤A/誤B/誤C");
      g.quizCategory.push_back(static_cast<int16_t>(i % 6));
      g.quizLine.push_back(i + 1);
    }
    g.quizLast = 11;
  }

  // Makes the current question row `row` of category `category`.
  void SetQuestion(int row, int16_t category) {
    g.questionOrder = {static_cast<int16_t>(row)};
    g.questionNo = 0;
    g.quizCategory[static_cast<size_t>(row)] = category;
  }

  // Opens an answer window whose correct choice is 1 and moves `elapsedMs` into it.
  void OpenWindow(uint64_t elapsedMs) {
    g.questionStart = static_cast<int32_t>(io.PeekTick());
    g.playerAnswer = -1;
    g.correctChoice = 1;
    io.Advance(elapsedMs);
    io.ClearLog();
  }

  GameState g;
  ScriptedPlatform io;
};

// A draw r that gives floor(r x n) = k.
inline double DrawFor(int k, int n) { return (k + 0.5) / n; }
