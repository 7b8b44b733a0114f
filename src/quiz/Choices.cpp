#include "quiz/Choices.h"

std::vector<std::string> SplitChoices(std::string_view choices) {
  std::vector<std::string> pieces;
  while (pieces.size() + 1 < kChoiceCount) {
    const size_t slash = choices.find('/');
    if (slash == std::string_view::npos) break;
    pieces.emplace_back(choices.substr(0, slash));
    choices.remove_prefix(slash + 1);
  }
  pieces.emplace_back(choices);
  return pieces;
}

std::string JoinChoices(std::span<const std::string_view> pieces) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += '/';
    text += pieces[i];
  }
  return text;
}
