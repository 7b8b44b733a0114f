// How one question ended: the rules decide it, the judgement screen shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/GameCounts.h"

struct QuestionResult {
  int16_t correctChoice = 0;
  // The choice 0 to 3 that the player gave, or -1 when the window closed without an answer.
  int16_t playerAnswer = -1;
  // Per participant (the opponents in roster order, then the player): whether the answer was
  // right, and the points that it adds to the score (0 when it was not).
  std::array<bool, kParticipantCount> correct{};
  std::array<int16_t, kParticipantCount> points{};
  // "時間切れ！", "正解！　８点を獲得しました。" or "不正解！".
  std::string resultLine;
  // Who answered correctly, "あなた、太郎さん、正解です！", or the texts for all and for none.
  std::string answerersLine;
};
