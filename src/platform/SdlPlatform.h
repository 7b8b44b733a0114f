// The display and input layer on an SDL window.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/WindowScale.h"

class SdlPlatform final : public Platform {
 public:
  // Creates the fixed window, hidden, with its 640 x 320 surface and fonts. The window is
  // `scale` times larger (0: as many times as the desktop asks) and shows the surface enlarged,
  // pixel by pixel.
  explicit SdlPlatform(int scale = 1);
  ~SdlPlatform() override;

  Canvas& Window() override { return *canvas_; }
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void Show() override;
  void Refresh() override;
  void PumpEvents() override;
  void PumpEventsWithin(int32_t maxIdleMs) override;
  int16_t GetAsyncKeyState(int32_t key) override;
  std::optional<Click> TakeClick() override;
  uint32_t GetTickCount() override;
  void SleepUntilKeyUp(int32_t maxMs) override;
  [[noreturn]] void EndProcess() override;

  SDL_Window* Handle() const { return window_; }

 private:
  // Everything after SDL_Init: the display checked, the window made, the canvas with its fonts.
  void Open();
  static int Watch(void* self, SDL_Event* event);
  // A close request from outside the program, for the window that is open now.
  static void CloseFromOutside();
  void Handle(const SDL_Event& event);
  void Present(Canvas::Area area);
  // Asked by a later start of the game: the window comes up in front of the others.
  void BringToFront();
  // Called from the lock's thread when a later start asks: ends a pump's wait for an event.
  static void WakeUp();

  static inline SdlPlatform* current_ = nullptr;
  static inline Uint32 wakeType_ = static_cast<Uint32>(-1);
  int scale_ = 1;
  // Where the picture is shown in the window, for the window's size when last drawn.
  Placement placement_;
  int shownWidth_ = -1, shownHeight_ = -1;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  // A key-down seen since the previous query of that key.
  std::array<bool, SDL_NUM_SCANCODES> pressedSince_{};
  // The first click since the previous TakeClick.
  std::optional<Click> click_;
  // Window events that arrived while SleepUntilKeyUp slept, for the next pump.
  std::vector<SDL_Event> held_;
};
