#include "quiz/QuizKey.h"

const uint16_t kQuizKey = static_cast<uint16_t>(YONTAKU_QUIZ_KEY);
static_assert(YONTAKU_QUIZ_KEY >= 0 && YONTAKU_QUIZ_KEY <= 0xFFFF, "the key has 16 bits");
