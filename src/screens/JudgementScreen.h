// The judgement drawn over a question's screen: every answer, the new tally and the result.
#pragma once

#include "screens/AnswerPanel.h"
#include "screens/PlayerTally.h"
#include "state/QuestionResult.h"

class Canvas;

// Shows the panel with every revealed answer, repaints the player's tally (the question number
// and "TIME:" stay), prints the result lines and the prompt. The rest of the question's screen
// is left as it is.
void DrawJudgement(Canvas& w, const PanelRows& panel, PlayerTally tally, const QuestionResult& result);
