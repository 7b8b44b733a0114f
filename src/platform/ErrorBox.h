#pragma once

#include <string>

// Shows a failure that stops the game in a window of its own, in the game's Japanese face, and
// returns once the player has closed it (close box, or Space, Enter or Escape pressed after it
// opened). Shows nothing where SDL has no display to show it on.
void ShowErrorBox(const std::string& message);
