#pragma once

#include <string>

// Shows a failure that stops the game in a window of its own, in the game's Japanese face, and
// returns once the player has closed it (close box, or Space, Enter or Escape pressed after it
// opened). Where that window cannot be made (no face, no file or memory left, a screen SDL
// cannot draw on) SDL's own message box shows it instead, if it can. Shows nothing where SDL
// has no display to show it on. Never throws: it runs while the game is already failing.
void ShowErrorBox(const std::string& message) noexcept;

// Shows a notice in the system's own message box, which draws with the system's UI font, and
// returns once the player has closed it. Shows nothing where SDL has no display to show it on.
void ShowNoticeBox(const std::string& message) noexcept;
