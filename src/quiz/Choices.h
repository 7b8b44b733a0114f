// A question's choices text: the correct answer and three wrong ones, "正解/誤答1/誤答2/誤答3".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/GameCounts.h"

// The pieces of a choices text, split at its first three "/": kChoiceCount pieces when it has
// three or more, the last keeping any further "/"; fewer pieces when it has fewer.
std::vector<std::string> SplitChoices(std::string_view choices);

// The choices text of its pieces, joined with "/".
std::string JoinChoices(std::span<const std::string_view> pieces);
