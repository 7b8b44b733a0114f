// Judging one question: who was right, what each one earns, and the lines that say so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/QuestionResult.h"

// The result of a question from the answers given: the player's (-1 for none) and the
// opponents' planned answers, with the points that each answer earned when it was given.
QuestionResult ScoreQuestion(int16_t correctChoice, int16_t playerAnswer,
                             const std::array<int16_t, kParticipantCount>& cpuAnswer,
                             const std::array<int16_t, kParticipantCount>& gainedPoints,
                             const std::vector<std::string>& cpuName);

// Adds one correct answer and its points to every participant that the result credits.
void CreditQuestion(const QuestionResult& result, std::array<int16_t, kParticipantCount>& correctCount,
                    std::array<int16_t, kParticipantCount>& score);

// Who answered correctly: "あなた、太郎さん、正解です！", or the texts for all and for none.
std::string CorrectAnswerersText(const std::array<bool, kParticipantCount>& correct,
                                 const std::vector<std::string>& cpuName);
