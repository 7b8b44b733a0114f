// A private Xvfb server, the game process, and what a player does and sees on that display.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class XServer {
 public:
  // Starts Xvfb on a free display with a screen of the given size and colour depth, and of the
  // given dots per inch (0: Xvfb's own, 100).
  explicit XServer(int width = 1024, int height = 768, int depth = 24, int dotsPerInch = 0);
  ~XServer();
  const std::string& Name() const { return name_; }
  Display* display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  int Count(int x1, int y1, int x2, int y2, uint32_t rgb) const;
};

// How to start a program: its arguments, environment variables set beside DISPLAY,
// XDG_RUNTIME_DIR and XDG_DATA_HOME, the folder it starts in (empty: the test's own), and
// variables taken out of its environment.
struct Launch {
  std::string path;
  std::vector<std::string> args = {};
  std::vector<std::pair<std::string, std::string>> env = {};
  std::string cwd = {};
  std::vector<std::string> unset = {};
};

class GameProcess {
 public:
  // Runs the binary at `path` on the display, with its own runtime directory for the lock and
  // `runtimeDir`/data as its XDG_DATA_HOME, so that no question file of the user's own counts.
  GameProcess(const XServer& x, const std::string& path, const std::string& runtimeDir);
  GameProcess(const XServer& x, const Launch& launch, const std::string& runtimeDir);
  ~GameProcess();
  pid_t Pid() const { return pid_; }
  // The process of the GameProcess made last, which the tests' key presses are meant for.
  static pid_t LastStarted() { return lastStarted_; }
  // The exit status once the process has ended within the timeout; -1 otherwise.
  int WaitExit(std::chrono::milliseconds timeout);
  bool Running();
  std::string Stderr() const;
  std::string Stdout() const;

 private:
  pid_t pid_ = -1;
  static inline pid_t lastStarted_ = 0;
  std::string stderrPath_, stdoutPath_;
  int status_ = -1;
};

// Writes the picture as a PNG file, to look at when a test fails.
void SavePng(const Picture& p, const std::string& path);

// How many times the time an event takes on an idle machine the tests wait for it: on a busy
// machine of two cores a window is mapped or a screen drawn that much later, and every wait
// ends as soon as its event comes, so the margin costs nothing when things work.
inline constexpr int kBusyMachineFactor = 6;

// Waits until `done` holds, checking every 20 ms. `timeout` is what the event takes at most on
// an idle machine; the wait gives up, false, only after kBusyMachineFactor times that.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Waits until the process sleeps in a wait for input: its main thread asleep and not woken for
// 60 ms (a poll of a few milliseconds wakes it sooner). A key pressed then is seen as a new
// press, however late the process came to its wait. False when it did not come to rest within
// a few seconds or has ended.
bool WaitUntilWaitingForInput(pid_t pid);

// Top-level windows whose UTF-8 title starts with `prefix`.
std::vector<Window> FindWindows(Display* d, const std::string& prefix);
std::string Title(Display* d, Window w);
bool Viewable(Display* d, Window w);
// The game's own error window (titled just "４択クイズプログラム") once it is on screen; 0 when
// none came within ten seconds (on an idle machine, see WaitFor) or `running` turned false first.
Window WaitForErrorWindow(Display* d, const std::function<bool()>& running);
Picture Grab(Display* d, Window w);
// Sends the close request that a window manager sends when the close box is clicked.
void RequestClose(Display* d, Window w);
// Gives the window the keyboard focus, as clicking on it would.
void Focus(Display* d, Window w);
// Clicks the main mouse button at (x, y) of the window through the XTest extension.
void ClickIn(Display* d, Window w, int x, int y);
// Presses and releases a key (an X keysym) through the XTest extension.
void Tap(Display* d, unsigned long keysym, std::chrono::milliseconds hold = std::chrono::milliseconds(120));
