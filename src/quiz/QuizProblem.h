// A fault found in a question file, with the line it is on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/SafeText.h"

// A fatal one stops the game at start-up; the others only show in the tool's check.
struct QuizProblem {
  int64_t line = 0;
  std::string message;
  bool fatal = true;
};

// One byte of the file as a message shows it: 「x」, visible even when it is a control byte.
inline std::string ShownByte(char c) { return "「" + Visible(std::string_view(&c, 1)) + "」"; }
