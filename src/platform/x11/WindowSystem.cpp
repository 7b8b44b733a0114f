#include "platform/WindowSystem.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xresource.h>

#include <cstdlib>

#include "platform/WindowScale.h"

namespace {

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

X11Window X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

Window watched = 0;
void (*onGone)() = nullptr;
XErrorHandler earlier = nullptr;

// Requests about a window that another program destroyed fail with BadWindow or BadDrawable;
// Xlib's own handler would print them and end the game with status 1.
int OnError(Display* display, XErrorEvent* error) {
  if (watched != 0 && error->resourceid == watched &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    onGone();
  }
  return earlier ? earlier(display, error) : 0;
}

XErrorHandler xlibDefault = nullptr;

// A message posted to a window that no longer exists is lost, and nothing waits for it; every
// other failure goes on to Xlib's own report, which ends the program as before.
int OnPostToGoneWindow(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return xlibDefault(display, error);
}

}  // namespace

void ToleratePostsToGoneWindows() {
  if (xlibDefault != nullptr) return;
  XSetErrorHandler(nullptr);  // puts Xlib's own handler back, so that the next call returns it
  xlibDefault = XSetErrorHandler(OnPostToGoneWindow);
}

void SetPlainTitle(SDL_Window* window, const std::string& title) {
  const X11Window x = X11Of(window);
  if (!x.display) return;
  const Atom utf8 = XInternAtom(x.display, "UTF8_STRING", False);
  XChangeProperty(x.display, x.window, XA_WM_NAME, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XFlush(x.display);
}

void WatchForDestroyedWindow(SDL_Window* window, void (*gone)()) {
  const X11Window x = X11Of(window);
  if (!x.display) return;
  watched = x.window;
  onGone = gone;
  earlier = XSetErrorHandler(OnError);
  // SDL passes the window system's own events on only when asked to.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void StopWatchingWindow() {
  if (watched == 0) return;
  watched = 0;
  XSetErrorHandler(earlier);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

bool IsWindowGone(const SDL_Event& event, SDL_Window* window) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = event.syswm.msg->msg.x11.event;
  return e.type == DestroyNotify && e.xdestroywindow.window == X11Of(window).window;
}

void ShowWindowSurface(SDL_Window* window, const SDL_Rect& rect) {
  SDL_UpdateWindowSurfaceRects(window, &rect, 1);
}

// SDL sleeps in poll on the X connection until an event or the time-out.
bool WaitForEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs) != 0; }

int ScreenDepth(SDL_Window* window) {
  const X11Window x = X11Of(window);
  XWindowAttributes attributes;
  if (!x.display || !XGetWindowAttributes(x.display, x.window, &attributes)) return 0;
  return attributes.depth;
}

namespace {

// GDK_SCALE as the desktop sets it for its programs: a whole number from 1; 0 when unset or not one.
int GdkScale() {
  const char* text = std::getenv("GDK_SCALE");
  if (!text || *text < '1' || *text > '9' || text[1] != '\0') return 0;
  return *text - '0';
}

// The dots per inch that the desktop asks for: the Xft.dpi resource, which desktops set for
// their programs, else the screen's own size; 0 when neither says.
double ServerDotsPerInch(Display* display) {
  if (const char* resources = XResourceManagerString(display)) {
    XrmInitialize();
    if (XrmDatabase db = XrmGetStringDatabase(resources)) {
      char* type = nullptr;
      XrmValue value{};
      double dpi = 0;
      if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) dpi = std::atof(value.addr);
      XrmDestroyDatabase(db);
      if (dpi > 0) return dpi;
    }
  }
  const int screen = DefaultScreen(display);
  const int millimetres = DisplayWidthMM(display, screen);
  return millimetres > 0 ? DisplayWidth(display, screen) * 25.4 / millimetres : 0;
}

}  // namespace

int DesktopScale() {
  if (const int scale = GdkScale()) return scale;
  // A connection of its own: SDL names its display only through a window, and the scale
  // decides the window's size.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const double dpi = ServerDotsPerInch(display);
  XCloseDisplay(display);
  return ScaleForDotsPerInch(dpi);
}
