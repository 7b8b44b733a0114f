#include "platform/SdlPlatform.h"

#include <cstdlib>

#include "platform/CanvasSurface.h"
#include "platform/VideoDriver.h"
#include "platform/WindowClose.h"
#include "system/FontLookup.h"
#include "text/GameError.h"

namespace {

// When no event is waiting, the pump waits this long for one, so that the game's polling waits
// do not spin a core; a key press ends the wait at once.
constexpr int kIdleWaitMs = 5;

SDL_Scancode ScancodeOf(int32_t key) {
  switch (key) {
    case KEY_SPACE: return SDL_SCANCODE_SPACE;
    case KEY_1: return SDL_SCANCODE_1;  // the top-row keys, whatever the keyboard layout
    case KEY_1 + 1: return SDL_SCANCODE_2;
    case KEY_1 + 2: return SDL_SCANCODE_3;
    case KEY_1 + 3: return SDL_SCANCODE_4;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

}  // namespace

SdlPlatform::SdlPlatform(int scale) : scale_(scale) {
  // Without this SDL loads Mesa for the window surface: about 90 MB more resident memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw GameError(std::string("画面を開けませんでした: ") + SDL_GetError());
  }
  // A failure below leaves SDL as it was found before the report is shown.
  struct QuitUnlessDone {
    bool done = false;
    ~QuitUnlessDone() {
      if (!done) SDL_Quit();
    }
  } quit;
  RequireVisibleDisplay();
  FontFace face = FindJapaneseFace();
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Canvas::kWidth * scale_, Canvas::kHeight * scale_, SDL_WINDOW_HIDDEN);
  if (!window_) throw GameError(std::string("ウィンドウを作れませんでした: ") + SDL_GetError());
  canvas_ = std::make_unique<Canvas>(face);
  SDL_AddEventWatch(&SdlPlatform::Watch, this);
  quit.done = true;
}

SdlPlatform::~SdlPlatform() {
  SDL_DelEventWatch(&SdlPlatform::Watch, this);
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

std::string SdlPlatform::Caption() const { return SDL_GetWindowTitle(window_); }

void SdlPlatform::Show() { SDL_ShowWindow(window_); }

void SdlPlatform::Refresh() {
  canvas_->TakeChanged();
  Present();
}

void SdlPlatform::Present() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  if (scale_ == 1) {
    SDL_BlitSurface(SurfaceOf(*canvas_), nullptr, screen, nullptr);
  } else {
    // Only the presentation is enlarged (SDL scales blits nearest-neighbour); everything is
    // drawn and measured at 640 x 320.
    SDL_Rect whole{0, 0, Canvas::kWidth * scale_, Canvas::kHeight * scale_};
    SDL_BlitScaled(SurfaceOf(*canvas_), nullptr, screen, &whole);
  }
  SDL_UpdateWindowSurface(window_);
}

void SdlPlatform::PumpEvents() { PumpEventsWithin(kIdleWaitMs); }

void SdlPlatform::PumpEventsWithin(int32_t maxIdleMs) {
  // The window repaints itself from the surface when something was drawn since the last time.
  if (canvas_->TakeChanged()) Present();
  SDL_Event event;
  bool any = SDL_PollEvent(&event) != 0;
  const int idle = maxIdleMs < kIdleWaitMs ? maxIdleMs : kIdleWaitMs;
  if (!any && idle > 0) any = SDL_WaitEventTimeout(&event, idle) != 0;
  while (any) {
    Handle(event);
    any = SDL_PollEvent(&event) != 0;
  }
}

void SdlPlatform::Handle(const SDL_Event& event) {
  const bool closeRequest =
      event.type == SDL_QUIT ||
      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
  if (closeRequest) {
    int16_t cancel = 0;
    Form_QueryUnload(*this, cancel, 0);  // 0: the request came from outside the program
  } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                               event.window.event == SDL_WINDOWEVENT_SHOWN)) {
    Present();
  }
}

int SdlPlatform::Watch(void* self, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN) {
    static_cast<SdlPlatform*>(self)->pressedSince_[event->key.keysym.scancode] = true;
  }
  return 0;
}

int16_t SdlPlatform::GetAsyncKeyState(int32_t key) {
  const SDL_Scancode code = ScancodeOf(key);
  if (code == SDL_SCANCODE_UNKNOWN) return 0;
  SDL_PumpEvents();  // gathers input; a close request waits in the queue for the event pump
  // SDL's keyboard state follows the focus: keys typed into other programs are never seen here.
  const bool down = SDL_GetKeyboardState(nullptr)[code] != 0;
  const bool since = pressedSince_[code];
  pressedSince_[code] = false;
  return down ? static_cast<int16_t>(-32768) : since ? 1 : 0;
}

uint32_t SdlPlatform::GetTickCount() { return static_cast<uint32_t>(SDL_GetTicks64()); }

void SdlPlatform::Sleep(uint32_t milliseconds) { SDL_Delay(milliseconds); }

void SdlPlatform::EndProcess() { std::_Exit(0); }
