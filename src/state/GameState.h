// The one record of all state that more than one routine of the game uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/GameCounts.h"

// Participants 0 to 3 are the opponents in roster order; 4 is the human player.
constexpr int PLAYER = static_cast<int>(kOpponentCount);
// The player's name in the judgement and on the results.
inline constexpr const char* kPlayerName = "あなた";
constexpr int16_t TRUE_FLAG = -1;
constexpr int16_t FALSE_FLAG = 0;

struct GameState {
  // The question table, filled once at start-up.
  std::vector<std::string> quizQuestion;
  std::vector<std::string> quizChoices;
  std::vector<int16_t> quizCategory;

  // The opponent roster, filled once at start-up.
  std::vector<std::string> cpuName;
  std::vector<std::string> cpuSkill;
  std::vector<int16_t> cpuSpeed;

  // The current question and match.
  std::array<std::string, kChoiceCount> choiceText{};
  std::array<int16_t, kChoiceCount> choiceCorrect{};
  int16_t playerAnswer = 0;
  int16_t questionNo = 0;
  int32_t questionStart = 0;
  int16_t correctChoice = 0;
  std::array<int32_t, kParticipantCount> cpuAnswerTime{};
  std::array<int16_t, kParticipantCount> cpuAnswer{};
  std::array<int16_t, kParticipantCount> cpuAnswered{};
  std::array<int16_t, kParticipantCount> correctCount{};
  std::array<int16_t, kParticipantCount> score{};
  std::array<int16_t, kParticipantCount> gainedPoints{};
  std::vector<int16_t> questionOrder;
  // The index of the question table's last row (its row count less one; -1 when it is empty).
  int16_t quizLast = 0;

  // Where each question came from, so that a fault found during a match can name the file and
  // the line that holds the faulty record.
  std::string quizFile;
  std::vector<int64_t> quizLine;
};

// The rows of the question table: 0 to quizLast.
inline int QuizRows(const GameState& g) { return g.quizLast < 0 ? 0 : g.quizLast + 1; }
