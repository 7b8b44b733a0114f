// Texts cut to the room a screen gives them.
#pragma once

#include <string>
#include <string_view>

class Canvas;

// `text` when it is at most `width` pixels wide in the canvas's current text style; otherwise
// as many of its first characters as fit together with a closing "…".
std::string FitText(Canvas& w, std::string_view text, int width);
