#include "match/Judge.h"

#include "helpers/WaitForSpace.h"
#include "match/Opponents.h"
#include "platform/Platform.h"
#include "screens/AnswerPanel.h"
#include "state/GameState.h"
#include "text/Text.h"

std::string CorrectAnswerersText(const GameState& g) {
  std::string text;
  int correct = 0;
  if (g.playerAnswer == g.correctChoice) {
    text = "あなた、";
    ++correct;
  }
  for (size_t i = 0; i < 4; ++i) {
    if (g.cpuAnswer[i] == g.correctChoice) {
      text += g.cpuName[i] + "さん、";
      ++correct;
    }
  }
  text += "正解です！";
  if (correct == 5) return "おみごと、全員正解です！";
  if (correct == 0) return "正解者はいませんでした。";
  return text;
}

void JudgeQuestion(GameState& g, Platform& io) {
  Canvas& w = io.Window();
  w.SetTextStyle(16, Colour::White);
  DrawAnswerPanel(g, io, true);

  std::string result;
  if (g.playerAnswer == -1) {
    result = "時間切れ！";
  } else if (g.playerAnswer == g.correctChoice) {
    result = "正解！　" + ToWide(g.gainedPoints[PLAYER]) + "点を獲得しました。";
    ++g.correctCount[PLAYER];
    g.score[PLAYER] = static_cast<int16_t>(g.score[PLAYER] + g.gainedPoints[PLAYER]);
  } else {
    result = "不正解！";
  }
  // Opponents are credited on their planned answer, shown or not.
  for (size_t i = 0; i < 4; ++i) {
    if (g.cpuAnswer[i] == g.correctChoice) {
      ++g.correctCount[i];
      g.score[i] = static_cast<int16_t>(g.score[i] + g.gainedPoints[i]);
    }
  }

  // Only the score and the count are repainted; the question number and "TIME:" stay.
  w.FillBox(96, 0, 375, 24, Colour::Black);
  w.SetTextStyle(16, Colour::White);
  w.PrintAt(96, 4, "得点：" + NumberField(g.score[PLAYER], 3));
  w.PrintAt(236, 4, "正解数：" + NumberField(g.correctCount[PLAYER], 2));
  w.SetTextStyle(14, Colour::White);
  w.PrintAt(8, 224, result);
  // Who else was right, in the same style, on the free line below the result.
  w.PrintAt(8, 248, CorrectAnswerersText(g));
  w.SetTextColour(Colour::Yellow);
  w.PrintAt(8, 272, "【スペースキーで次へ】");
  WaitForSpace(io);
}
