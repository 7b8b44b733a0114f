#include "match/Scoring.h"

#include "state/GameState.h"
#include "text/Text.h"

QuestionResult ScoreQuestion(int16_t correctChoice, int16_t playerAnswer,
                             const std::array<int16_t, kParticipantCount>& cpuAnswer,
                             const std::array<int16_t, kParticipantCount>& gainedPoints,
                             const std::vector<std::string>& cpuName) {
  QuestionResult r;
  r.correctChoice = correctChoice;
  r.playerAnswer = playerAnswer;
  r.correct[PLAYER] = playerAnswer == correctChoice;
  // Opponents are credited on their planned answer, shown or not.
  for (size_t i = 0; i < kOpponentCount; ++i) r.correct[i] = cpuAnswer[i] == correctChoice;
  for (size_t p = 0; p < kParticipantCount; ++p) r.points[p] = r.correct[p] ? gainedPoints[p] : int16_t{0};

  if (playerAnswer == -1) {
    r.resultLine = "時間切れ！";
  } else if (r.correct[PLAYER]) {
    r.resultLine = "正解！　" + ToWide(gainedPoints[PLAYER]) + "点を獲得しました。";
  } else {
    r.resultLine = "不正解！";
  }
  r.answerersLine = CorrectAnswerersText(r.correct, cpuName);
  return r;
}

void CreditQuestion(const QuestionResult& result, std::array<int16_t, kParticipantCount>& correctCount,
                    std::array<int16_t, kParticipantCount>& score) {
  for (size_t p = 0; p < kParticipantCount; ++p) {
    if (!result.correct[p]) continue;
    ++correctCount[p];
    score[p] = static_cast<int16_t>(score[p] + result.points[p]);
  }
}

std::string CorrectAnswerersText(const std::array<bool, kParticipantCount>& correct,
                                 const std::vector<std::string>& cpuName) {
  std::string text;
  size_t count = 0;
  if (correct[PLAYER]) {
    text = std::string(kPlayerName) + "、";
    ++count;
  }
  for (size_t i = 0; i < kOpponentCount; ++i) {
    if (!correct[i]) continue;
    text += (i < cpuName.size() ? cpuName[i] : std::string()) + "さん、";
    ++count;
  }
  text += "正解です！";
  if (count == kParticipantCount) return "おみごと、全員正解です！";
  if (count == 0) return "正解者はいませんでした。";
  return text;
}
