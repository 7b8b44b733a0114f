#include "platform/ErrorBox.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FontLookup.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace {

// The message cut into lines that fit between x 16 and x 624.
std::vector<std::string> Lines(Canvas& canvas, const std::string& message) {
  std::vector<std::string> lines(1);
  int width = 0;
  for (char32_t c : Utf8ToChars(message)) {
    if (c == U'\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    const int advance = canvas.FontOf(14).Advance(c);
    if (width + advance > 608) {
      lines.emplace_back();
      width = 0;
    }
    lines.back() += CharToUtf8(c);
    width += advance;
  }
  return lines;
}

bool Closes(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return true;
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
  if (e.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  return key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
}

}  // namespace

void ShowErrorBox(const std::string& message) {
  constexpr const char* kTitle = "４択クイズプログラム";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no Mesa for a box of text
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  std::unique_ptr<Canvas> canvas;
  try {
    canvas = std::make_unique<Canvas>(FindJapaneseFace());
  } catch (const GameError&) {
    // Without a Japanese face the system's own box is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
    return;
  }
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Canvas::kWidth, Canvas::kHeight, 0);
  if (!window) return;
  canvas->SetTextStyle(14, Colour::White);
  int16_t y = 16;
  for (const std::string& line : Lines(*canvas, message)) {
    if (y > 250) break;
    canvas->PrintAt(16, y, line);
    y = static_cast<int16_t>(y + canvas->LineHeight());
  }
  canvas->SetTextColour(Colour::Yellow);
  canvas->PrintAt(16, 280, "【スペースキーで閉じる】");

  SDL_Event e;
  bool open = true;
  while (open && SDL_WaitEvent(&e)) {
    open = !Closes(e);
    if (SDL_Surface* screen = SDL_GetWindowSurface(window)) {
      SDL_BlitSurface(canvas->Surface(), nullptr, screen, nullptr);
      SDL_UpdateWindowSurface(window);
    }
  }
  SDL_DestroyWindow(window);
}
