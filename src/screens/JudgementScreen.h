// The judgement drawn over a question's screen: every answer, the new tally and the result.
#pragma once

#include "screens/AnswerPanel.h"
#include "screens/PlayerTally.h"
#include "state/QuestionResult.h"

#include <string>

class Canvas;

// Shows the panel with every revealed answer, repaints the player's tally (the question number
// and "TIME:" stay), prints the result lines and the prompt. The rest of the question's screen
// is left as it is.
void DrawJudgement(Canvas& w, const PanelRows& panel, PlayerTally tally, const QuestionResult& result);

// The extras mode's correct answer: its choice line redrawn in green with a sign at the end of
// the choices box (so that the colour is not the only cue), the line cut with "…" short of the
// sign when it would run under it, and the line "正解：［２］支笏湖" where the prompt stood, cut
// with "…" where the screen ends, with the prompt moved below it.
void DrawCorrectAnswer(Canvas& w, int16_t correctChoice, const std::string& correctText);

// The correct choice's line, in its place in the choices box, redrawn in green with the sign at
// the box's end.
void DrawCorrectChoice(Canvas& w, int16_t correctChoice, const std::string& correctText);

// The sign beside the correct choice, where the line of the correct answer stands, and the
// prompt that goes below it then.
inline constexpr const char* kCorrectSign = "◎";
inline constexpr const char* kNextPrompt = "【スペースキーで次へ】";
constexpr int16_t kCorrectLineY = 272;
constexpr int16_t kPromptBelowY = 296;
