#include "platform/VideoDriver.h"

#include <SDL.h>

#include <string>

#include "platform/WindowSystem.h"
#include "text/GameError.h"

namespace {

bool DrawsNowhere(const char* driver) {
  return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

}  // namespace

bool DriverShowsNothing() { return DrawsNowhere(SDL_GetCurrentVideoDriver()); }

bool UnseenFallbackDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!DrawsNowhere(driver)) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !(asked && SDL_strcasecmp(asked, driver) == 0);
}

void RequireVisibleDisplay() {
  if (!UnseenFallbackDriver()) return;
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  throw GameError(std::string("画面を開けませんでした: ディスプレイにつながりません（DISPLAY=") +
                  (display ? display : "なし") + "、WAYLAND_DISPLAY=" + (wayland ? wayland : "なし") +
                  "）。\nデスクトップの中で起動してください（ssh では X の転送が要ります）。");
}

void RequireWindowSurface(SDL_Window* window) {
  if (SDL_GetWindowSurface(window)) return;
  const std::string cause = SDL_GetError();
  const int depth = ScreenDepth(window);
  const std::string colours = depth > 0
                                  ? "この画面の色数（" + std::to_string(depth) + " ビット）では表示できません"
                                  : "この画面の色数では表示できません";
  throw GameError(colours + "（" + cause + "）。\n24 ビット（フルカラー）の画面で起動してください。");
}
