#pragma once

#include <string>

// Shows a failure that stops the game in a window of its own, in the game's Japanese face, and
// returns once the player has closed it (close box, Space, Enter or Escape).
void ShowErrorBox(const std::string& message);
