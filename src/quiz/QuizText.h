// The scrambled texts of a question file: each character's code-page-932 code XORed with the key,
// as four hex digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/QuizKey.h"
#include "quiz/QuizProblem.h"

// DecodeQuizText (of modQuizdata): descrambles one half of a record's text: groups of four hex
// digits, XORed with the key, each turned into its code-page-932 character by itself. A code that
// names no character reads "?".
std::string DecodeQuizText(std::string_view text, uint16_t key = kQuizKey);

// The same, also telling what is wrong with the half: a character that is no hex digit (fatal)
// and codes that name no character (not fatal). `half` names the half in messages.
std::string DecodeChecked(std::string_view text, uint16_t key, int64_t line, const char* half,
                          std::vector<QuizProblem>& problems);

// The reverse, for writing files: each character's code XOR the key as four upper-case hex
// digits. Throws GameError for a character that code page 932 cannot hold.
std::string ScrambleQuizText(std::string_view text, uint16_t key = kQuizKey);
