// The game's X11 error handling in a real X server: what may fail harmlessly and what may not.
#include <gtest/gtest.h>
// After the test headers: Xlib defines macros (None, Bool) that they use as names.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "XSession.h"
#include "platform/WindowSystem.h"

namespace {

// A plain pointer: Xlib's report ends a child with exit(), which must not stop the server.
XServer* x = nullptr;

class WindowSystem : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { x = new XServer(); }
  static void TearDownTestSuite() { delete x; }
};

// In a child: a window made on one connection and destroyed, then `late` done to it on a second
// connection, whose failure Xlib reports when that connection closes; "survived" if it does not
// end the program.
void AfterTheWindowIsGone(void (*late)(Display*, Window)) {
  setenv("DISPLAY", x->Name().c_str(), 1);
  XSetErrorHandler(nullptr);  // Xlib's own, as the game starts with: the server's handler ignores all
  ToleratePostsToGoneWindows();
  Display* owner = XOpenDisplay(nullptr);
  const Window w = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
  XSync(owner, False);
  Display* other = XOpenDisplay(nullptr);
  XDestroyWindow(owner, w);
  XSync(owner, False);
  late(other, w);
  XCloseDisplay(other);
  std::fputs("survived\n", stderr);
  std::_Exit(0);
}

TEST_F(WindowSystem, AMessagePostedToAWindowJustDestroyedIsLostQuietly) {
  EXPECT_EXIT(AfterTheWindowIsGone([](Display* d, Window w) {
                XEvent message{};
                message.xclient.type = ClientMessage;
                message.xclient.format = 8;
                XSendEvent(d, w, False, NoEventMask, &message);
                XFlush(d);
              }),
              ::testing::ExitedWithCode(0), "survived");
}

TEST_F(WindowSystem, AnyOtherFailureStillEndsTheProgramWithXlibsReport) {
  EXPECT_EXIT(AfterTheWindowIsGone([](Display* d, Window w) {
                XMapWindow(d, w);
                XFlush(d);
              }),
              ::testing::ExitedWithCode(1), "BadWindow");
}

}  // namespace
