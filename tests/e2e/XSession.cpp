#include "XSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Windows come and go while the tests look at them (the game's hidden window is destroyed when
// it stops); a request about a window that is gone is not a failure of the test.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XServer::XServer(int width, int height, int depth, int dotsPerInch) {
  // Xvfb picks a free display itself and writes its number to the pipe once it accepts clients.
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server goes with the test, however the test ends
    close(ready[0]);
    const int log = open(("/tmp/yontaku-xvfb-" + std::to_string(getpid()) + ".log").c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, 1);
    dup2(log, 2);
    const std::string fd = std::to_string(ready[1]);
    const std::string screen =
        std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
    const std::string dpi = std::to_string(dotsPerInch);
    if (dotsPerInch > 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-dpi", dpi.c_str(),
             "-nolisten", "tcp", nullptr);
    } else {
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             nullptr);
    }
    _exit(127);
  }
  close(ready[1]);
  // The number ends with a line break; closing the pipe before it has come kills the server.
  std::string number;
  char c = 0;
  ssize_t n = 0;
  while ((n = read(ready[0], &c, 1)) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (!number.empty() && c == '\n') {
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
  }
  if (!display_) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    const std::string log = "/tmp/yontaku-xvfb-" + std::to_string(pid_) + ".log";
    std::ifstream in(log);
    std::ostringstream said;
    said << in.rdbuf();
    throw std::runtime_error("could not start Xvfb (display \"" + number + "\"): " + said.str());
  }
  XSetErrorHandler(IgnoreErrors);
  unlink(("/tmp/yontaku-xvfb-" + std::to_string(pid_) + ".log").c_str());
}

XServer::~XServer() {
  XCloseDisplay(display_);
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

int Picture::Count(int x1, int y1, int x2, int y2, uint32_t rgb) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) == rgb ? 1 : 0;
  return n;
}

GameProcess::GameProcess(const XServer& x, const std::string& path, const std::string& runtimeDir)
    : GameProcess(x, Launch{path, {}, {}, {}}, runtimeDir) {}

GameProcess::GameProcess(const XServer& x, const Launch& launch, const std::string& runtimeDir) {
  stderrPath_ = runtimeDir + "/stderr.txt";
  stdoutPath_ = runtimeDir + "/stdout.txt";
  std::vector<char*> argv{const_cast<char*>(launch.path.c_str())};
  for (const auto& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string data = runtimeDir + "/data";
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("DISPLAY", x.Name().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    unsetenv("GDK_SCALE");  // the desktop's scale of the machine that runs the tests is not the server's
    for (const auto& [name, value] : launch.env) setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : launch.unset) unsetenv(name.c_str());
    if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) _exit(126);
    const int out = open(stdoutPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int err = open(stderrPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(out, 1);
    dup2(err, 2);
    execv(launch.path.c_str(), argv.data());
    _exit(127);
  }
  lastStarted_ = pid_;
}

GameProcess::~GameProcess() {
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool GameProcess::Running() {
  if (status_ != -1) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

int GameProcess::WaitExit(std::chrono::milliseconds timeout) {
  WaitFor([&] { return !Running(); }, timeout);
  return status_;
}

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string GameProcess::Stderr() const { return Slurp(stderrPath_); }

std::string GameProcess::Stdout() const { return Slurp(stdoutPath_); }

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout * kBusyMachineFactor;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

namespace {

// The scheduler's view of a thread: its state letter and how often it has given up or been
// taken off the processor. Empty state when the thread is gone.
struct ThreadRun {
  char state = 0;
  std::string switches;
  bool operator==(const ThreadRun&) const = default;
};

ThreadRun ReadThreadRun(pid_t pid) {
  const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
  ThreadRun run;
  std::ifstream stat(task + "/stat");
  std::string line;
  std::getline(stat, line);
  // The state follows the command name, which is in parentheses and may hold blanks.
  const size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return {};
  run.state = line[close + 2];
  std::ifstream status(task + "/status");
  while (std::getline(status, line)) {
    if (line.find("ctxt_switches") != std::string::npos) run.switches += line;
  }
  return run;
}

}  // namespace

bool WaitUntilWaitingForInput(pid_t pid) {
  if (pid <= 0) return false;
  const auto end = std::chrono::steady_clock::now() + 3s * kBusyMachineFactor;
  ThreadRun last;
  int stillSamples = 0;
  while (std::chrono::steady_clock::now() < end) {
    const ThreadRun now = ReadThreadRun(pid);
    if (now.state == 0 || now.state == 'Z') return false;
    // Asleep, and not woken since the last look, three looks 20 ms apart.
    stillSamples = now.state == 'S' && now == last ? stillSamples + 1 : 0;
    if (stillSamples == 3) return true;
    last = now;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

Window WaitForErrorWindow(Display* d, const std::function<bool()>& running) {
  const std::string title = "４択クイズプログラム";
  Window box = 0;
  WaitFor(
      [&] {
        for (Window w : FindWindows(d, title)) {
          if (Title(d, w) == title && Viewable(d, w)) box = w;
        }
        return box != 0 || !running();
      },
      10s);
  return box;
}

std::string Title(Display* d, Window w) {
  const Atom name = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return title;
}

std::vector<Window> FindWindows(Display* d, const std::string& prefix) {
  std::vector<Window> found;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  XSync(d, False);
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return found;
  for (unsigned int i = 0; i < n; ++i) {
    if (Title(d, children[i]).rfind(prefix, 0) == 0) found.push_back(children[i]);
  }
  if (children) XFree(children);
  return found;
}

bool Viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

Picture Grab(Display* d, Window w) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  Picture p;
  XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (!image) return p;
  p.width = a.width;
  p.height = a.height;
  p.pixels.resize(static_cast<size_t>(a.width * a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      p.pixels[static_cast<size_t>(y * a.width + x)] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

void RequestClose(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

void Focus(Display* d, Window w) {
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XFlush(d);
}

void ClickIn(Display* d, Window w, int x, int y) {
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XFlush(d);
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
}

void Tap(Display* d, unsigned long keysym, std::chrono::milliseconds hold) {
  const KeyCode code = XKeysymToKeycode(d, keysym);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XFlush(d);
  std::this_thread::sleep_for(hold);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XFlush(d);
}

void SavePng(const Picture& p, const std::string& path) {
  if (p.pixels.empty()) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p.pixels.data()), p.width, p.height,
                                                      32, p.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}
