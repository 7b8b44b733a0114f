#include "platform/SdlPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/CanvasSurface.h"
#include "platform/GameIcon.h"
#include "platform/SdlHints.h"
#include "platform/VideoDriver.h"
#include "platform/WindowClose.h"
#include "platform/WindowScale.h"
#include "platform/WindowSystem.h"
#include "system/FileDescriptors.h"
#include "system/FontLookup.h"
#include "system/SingleInstance.h"
#include "text/GameError.h"

namespace {

SDL_Scancode ScancodeOf(int32_t key) {
  // The top-row digit keys, whatever the keyboard layout; SDL numbers them 1 to 9 in a row.
  if (key >= KEY_1 && key <= KEY_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - KEY_1));
  switch (key) {
    case KEY_SPACE: return SDL_SCANCODE_SPACE;
    case KEY_M: return SDL_SCANCODE_M;
    case KEY_S: return SDL_SCANCODE_S;
    case KEY_R: return SDL_SCANCODE_R;
    case KEY_LEFT: return SDL_SCANCODE_LEFT;
    case KEY_RIGHT: return SDL_SCANCODE_RIGHT;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// With too few files left to open, the display connections, fontconfig's files and the font
// fail with words that hide the cause (no display, no Japanese face): it is named instead. SDL
// opens two connections to an X display and closes the first when the second fails, so one
// free file is not yet enough; four are.
void RequireFilesLeft() {
  constexpr int kEnough = 4;
  if (FreeFileDescriptors(kEnough) < kEnough) {
    throw GameError(
        "画面を開けませんでした: 開いているファイルが多すぎます（このプロセスが開けるファイルの数の"
        "上限に近づいています）。\n上限（ulimit -n）を上げてから起動してください。");
  }
}

}  // namespace

SdlPlatform::SdlPlatform(int scale) : scale_(scale) {
  SetGameHints();
  ToleratePostsToGoneWindows();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    RequireFilesLeft();
    throw GameError(std::string("画面を開けませんでした: ") + SDL_GetError());
  }
  // A failure below leaves SDL as it was found before the report is shown.
  struct QuitUnlessDone {
    bool done = false;
    ~QuitUnlessDone() {
      if (!done) SDL_Quit();
    }
  } quit;
  try {
    Open();
  } catch (const GameError&) {
    // Looked at before SDL_Quit closes the display connection and so frees a file.
    RequireFilesLeft();
    throw;
  }
  quit.done = true;
}

void SdlPlatform::Open() {
  RequireVisibleDisplay();
  scale_ = ScaleForDisplay(scale_, std::cerr);
  FontFace face = FindJapaneseFace();
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Canvas::kWidth * scale_,
                             Canvas::kHeight * scale_, SDL_WINDOW_HIDDEN);
  placement_ = {0, 0, scale_};
  if (!window_) throw GameError(std::string("ウィンドウを作れませんでした: ") + SDL_GetError());
  RequireWindowSurface(window_);
  canvas_ = std::make_unique<Canvas>(face);
  SetGameIcon(window_);
  current_ = this;
  WatchForDestroyedWindow(window_, &SdlPlatform::CloseFromOutside);
  wakeType_ = SDL_RegisterEvents(1);
  SetComeToFrontWakeUp(&SdlPlatform::WakeUp);
  SDL_AddEventWatch(&SdlPlatform::Watch, this);
}

SdlPlatform::~SdlPlatform() {
  SDL_DelEventWatch(&SdlPlatform::Watch, this);
  StopWatchingWindow();
  SetComeToFrontWakeUp(nullptr);
  current_ = nullptr;
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::SetCaption(const std::string& caption) {
  SDL_SetWindowTitle(window_, caption.c_str());
  SetPlainTitle(window_, caption);
}

std::string SdlPlatform::Caption() const { return SDL_GetWindowTitle(window_); }

void SdlPlatform::Show() { SDL_ShowWindow(window_); }

void SdlPlatform::Refresh() { Present(canvas_->TakeChanged()); }

// Copies an area of the surface to the window; the rest of the window already shows the rest.
void SdlPlatform::Present(Canvas::Area area) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  if (screen->w != shownWidth_ || screen->h != shownHeight_) {
    // The window manager resized the window (full screen, or a maximise that ignores the fixed
    // size): the picture goes in the middle, as large as whole pixels allow, with black around it.
    shownWidth_ = screen->w;
    shownHeight_ = screen->h;
    placement_ = CentredPlacement(screen->w, screen->h);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    area = {0, 0, Canvas::kWidth, Canvas::kHeight};
    ShowWindowSurface(window_, {0, 0, screen->w, screen->h});
  }
  if (area.Empty()) return;
  SDL_Rect from{area.x, area.y, area.w, area.h};
  // Only the presentation is enlarged (SDL scales blits nearest-neighbour); everything is drawn
  // and measured at 640 x 320.
  const int s = placement_.scale;
  SDL_Rect to{placement_.x + area.x * s, placement_.y + area.y * s, area.w * s, area.h * s};
  if (s == 1) {
    SDL_BlitSurface(SurfaceOf(*canvas_), &from, screen, &to);
  } else {
    SDL_BlitScaled(SurfaceOf(*canvas_), &from, screen, &to);
  }
  ShowWindowSurface(window_, to);
}

void SdlPlatform::PumpEvents() { PumpEventsWithin(0); }

void SdlPlatform::PumpEventsWithin(int32_t maxIdleMs) {
  // The window repaints itself from the surface when something was drawn since the last time.
  Present(canvas_->TakeChanged());
  if (ToldToComeToFront()) BringToFront();  // a request that came before the wake-up was set
  // Events that came while the key-release wait slept are handled first, in their order.
  const bool held = !held_.empty();
  for (const SDL_Event& e : std::exchange(held_, {})) Handle(e);
  SDL_Event event;
  bool any = SDL_PollEvent(&event) != 0;
  // The wait sleeps in the system (poll on the X connection, a message wait on Windows, a timer
  // in the browser) until an event comes or the time is up.
  if (!any && !held && maxIdleMs != 0) any = WaitForEvent(event, maxIdleMs < 0 ? -1 : maxIdleMs);
  while (any) {
    Handle(event);
    any = SDL_PollEvent(&event) != 0;
  }
}

void SdlPlatform::SleepUntilKeyUp(int32_t maxMs) {
  const uint64_t end = SDL_GetTicks64() + static_cast<uint64_t>(maxMs > 0 ? maxMs : 0);
  SDL_Event event;
  for (uint64_t now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    if (!WaitForEvent(event, static_cast<int>(end - now))) return;
    if (event.type == SDL_KEYUP) return;
    // The pump ignores keys, text and the mouse (the event watch has already noted key-downs);
    // the rest waits for it. One of each kind is enough: a close is a close, a repaint a repaint.
    if (event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) continue;
    const bool kept = std::any_of(held_.begin(), held_.end(), [&](const SDL_Event& e) {
      return e.type == event.type && (e.type != SDL_WINDOWEVENT || e.window.event == event.window.event);
    });
    if (!kept) held_.push_back(event);
  }
}

void SdlPlatform::Handle(const SDL_Event& event) {
  const bool closeRequest =
      event.type == SDL_QUIT ||
      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
      IsWindowGone(event, window_);  // another program destroyed the window: a close as well
  if (closeRequest) {
    CloseFromOutside();
  } else if (event.type == SDL_WINDOWEVENT &&
             (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN)) {
    // The whole window, with the black around the picture when the window is larger than it.
    shownWidth_ = -1;
    Present({0, 0, Canvas::kWidth, Canvas::kHeight});
  } else if (event.type == wakeType_ && ToldToComeToFront()) {
    BringToFront();
  }
}

void SdlPlatform::WakeUp() {
  if (wakeType_ == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = wakeType_;
  SDL_PushEvent(&event);  // safe from any thread; ends the pump's wait for an event
}

void SdlPlatform::BringToFront() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);  // a window not shown yet comes up in front when it is shown
}

void SdlPlatform::CloseFromOutside() {
  if (Form_QueryUnload(kUnloadFromOutside)) current_->EndProcess();
}

int SdlPlatform::Watch(void* self, SDL_Event* event) {
  auto* platform = static_cast<SdlPlatform*>(self);
  if (event->type == SDL_KEYDOWN) {
    platform->pressedSince_[event->key.keysym.scancode] = true;
  } else if (event->type == SDL_MOUSEBUTTONDOWN && event->button.button == SDL_BUTTON_LEFT &&
             !platform->click_) {
    // SDL turns a tap into a press of the main button too. The window shows the surface
    // enlarged, perhaps with a black border; a click on the border lies outside the picture.
    const Placement& at = platform->placement_;
    const auto inPicture = [&](int windowPixel, int offset) {
      const int d = windowPixel - offset;
      return d >= 0 ? d / at.scale : -1 - (-1 - d) / at.scale;  // rounded down
    };
    platform->click_ = Click{inPicture(event->button.x, at.x), inPicture(event->button.y, at.y)};
  }
  return 0;
}

std::optional<Click> SdlPlatform::TakeClick() {
  SDL_PumpEvents();  // gathers input; the event watch notes the click
  return std::exchange(click_, std::nullopt);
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

void SdlPlatform::EndProcess() { std::_Exit(0); }
