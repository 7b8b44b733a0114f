// The name of the question file that the game looks for and the tool's messages suggest.
#pragma once

#include "GameFacts.h"

inline constexpr const char* kQuestionFileName = YONTAKU_QUESTION_FILE_NAME;
