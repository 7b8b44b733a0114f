// The final results: the five participants in their ranking, then the way back to the title.
#pragma once

#include <cstdint>

#include "state/Ranking.h"

class Canvas;

#include <string>

void DrawResults(Canvas& w, const Ranking& ranking);

// The same screen in the extras mode: the player's row in yellow when `markPlayer`.
void DrawResults(Canvas& w, const Ranking& ranking, bool markPlayer);

// The extras mode's line of records under the ranking: "自己ベスト更新！" when the match beat
// the best, and the best so far with its date.
void DrawRecordLine(Canvas& w, bool bestBeaten, int64_t best, const std::string& bestDate);
// "自己ベスト　８５点（2026-12-13）": the best score and its date, as the title and the results
// show it; "自己ベスト更新！　…" when this match has just set it (`beaten`).
std::string BestScoreText(int64_t best, const std::string& bestDate, bool beaten = false);
constexpr int16_t kRecordLineY = 232;

// The extras mode's key under the prompt: "R：成績を見る".
void DrawResultsKeys(Canvas& w);
