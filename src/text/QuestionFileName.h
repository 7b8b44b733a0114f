// The name of the question file that the game looks for and the tool's messages suggest.
#pragma once

inline constexpr const char* kQuestionFileName = "quizdata.dat";
