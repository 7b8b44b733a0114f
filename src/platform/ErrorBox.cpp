#include "platform/ErrorBox.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/CanvasSurface.h"
#include "platform/GameIcon.h"
#include "platform/KeysDown.h"
#include "platform/SdlHints.h"
#include "platform/VideoDriver.h"
#include "platform/WindowSystem.h"
#include "system/FontLookup.h"
#include "text/GameTitle.h"
#include "text/Text.h"

namespace {

// The message cut into lines that fit between x 16 and x 624, at most maxLines of them: only the
// part that is shown is measured, however long the message.
std::vector<std::string> Lines(Canvas& canvas, const std::string& message, size_t maxLines) {
  std::vector<std::string> lines(1);
  int width = 0;
  for (size_t pos = 0; pos < message.size();) {
    const Utf8Char next = NextUtf8(message, pos);
    const char32_t c = next.fault == Utf8Fault::None ? next.c : U'\uFFFD';
    pos += next.length;
    const int advance = c == U'\n' ? 0 : canvas.FontOf(14).Advance(c);
    if (c == U'\n' || width + advance > 608) {
      if (lines.size() == maxLines) break;
      lines.emplace_back();
      width = 0;
      if (c == U'\n') continue;
    }
    AppendUtf8(lines.back(), c);
    width += advance;
  }
  return lines;
}

const std::vector<SDL_Keycode> kCloseKeys{SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE};

// The window closes on a key pressed after it opened. Key-downs that the keyboard repeats for a
// held key do not count, nor does a key that was already down when the window opened (Space
// from the screen before, usually) until it has come up: otherwise the player would never
// read the message. The close box counts at any time.
class CloseRule {
 public:
  explicit CloseRule(SDL_Window* window) : held_(KeysDownNow(window, kCloseKeys)) {}

  bool Closes(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    for (size_t i = 0; i < kCloseKeys.size(); ++i) {
      if (e.key.keysym.sym != kCloseKeys[i]) continue;
      if (e.type == SDL_KEYUP) {
        held_[i] = false;
        return false;
      }
      return e.key.repeat == 0 && !held_[i];
    }
    return false;
  }

 private:
  std::vector<bool> held_;
};

constexpr const char* kTitle = kGameTitle;

// The report in the game's own window; false where that window cannot be made (no Japanese
// face, a font that will not open, a screen that SDL cannot draw on), true once it is closed or
// where nothing can be shown at all.
bool ShowInGameWindow(const std::string& message) {
  SetGameHints();
  ToleratePostsToGoneWindows();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
  if (DriverShowsNothing()) return true;  // a window nobody sees would wait for ever
  // The text is laid out and drawn before the window opens, so that the window answers its
  // close box from the first event on.
  Canvas canvas(FindJapaneseFace());
  canvas.SetTextStyle(14, Colour::White);
  const auto maxLines = static_cast<size_t>((250 - 16) / canvas.LineHeight() + 1);
  int16_t y = 16;
  for (const std::string& line : Lines(canvas, message, maxLines)) {
    canvas.PrintAt(16, y, line);
    y = static_cast<int16_t>(y + canvas.LineHeight());
  }
  canvas.SetTextColour(Colour::Yellow);
  canvas.PrintAt(16, 280, "【スペースキーで閉じる】");
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Canvas::kWidth,
                                        Canvas::kHeight, SDL_WINDOW_HIDDEN);
  if (!window) return false;
  if (!SDL_GetWindowSurface(window)) {
    SDL_DestroyWindow(window);
    return false;
  }
  SetPlainTitle(window, kTitle);
  SetGameIcon(window);
  SDL_ShowWindow(window);

  CloseRule rule(window);
  SDL_Event e;
  bool open = true;
  while (open && SDL_WaitEvent(&e)) {
    open = !rule.Closes(e);
    if (SDL_Surface* screen = SDL_GetWindowSurface(window)) {
      SDL_BlitSurface(SurfaceOf(canvas), nullptr, screen, nullptr);
      SDL_UpdateWindowSurface(window);
    }
  }
  SDL_DestroyWindow(window);
  return true;
}

}  // namespace

void ShowErrorBox(const std::string& message) noexcept {
  try {
    if (ShowInGameWindow(message)) return;
  } catch (...) {
    // No face, no file or no memory left for the game's window: the system's box is all there is.
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
}

void ShowNoticeBox(const std::string& message) noexcept {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, message.c_str(), nullptr);
}
