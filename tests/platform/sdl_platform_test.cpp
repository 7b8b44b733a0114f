// The SDL window layer on SDL's dummy video driver: the key query's memory of presses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "YontakuVersion.h"
#include "platform/SdlPlatform.h"

namespace {

class SdlPlatformTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

SDL_Event KeyDown(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.state = SDL_PRESSED;
  return e;
}

TEST_F(SdlPlatformTest, APressIsRememberedUntilTheNextQueryOfThatKey) {
  SdlPlatform io;
  EXPECT_EQ(io.GetAsyncKeyState(KEY_SPACE), 0);
  SDL_Event space = KeyDown(SDL_SCANCODE_SPACE);
  SDL_PushEvent(&space);
  EXPECT_EQ(io.GetAsyncKeyState(KEY_1), 0);      // another key's query does not take it
  EXPECT_NE(io.GetAsyncKeyState(KEY_SPACE), 0);  // pressed since the previous query
  EXPECT_EQ(io.GetAsyncKeyState(KEY_SPACE), 0);  // and forgotten once reported
}

TEST_F(SdlPlatformTest, AnswerKeysAreTheTopRowDigits) {
  SdlPlatform io;
  SDL_Event keypad = KeyDown(SDL_SCANCODE_KP_2);
  SDL_PushEvent(&keypad);
  EXPECT_EQ(io.GetAsyncKeyState(KEY_1 + 1), 0);
  SDL_Event top = KeyDown(SDL_SCANCODE_2);
  SDL_PushEvent(&top);
  EXPECT_NE(io.GetAsyncKeyState(KEY_1 + 1), 0);
  EXPECT_EQ(io.GetAsyncKeyState(65), 0);  // keys the game does not use read as up
}

// The key-release wait handles no window events: a close request that comes while it sleeps is
// kept, and the first pump after it ends the program.
TEST_F(SdlPlatformTest, TheKeyReleaseSleepKeepsACloseRequestForTheNextPump) {
  EXPECT_EXIT(
      {
        SdlPlatform io;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        io.SleepUntilKeyUp(30);
        std::fputs("kept\n", stderr);
        io.PumpEvents();
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "kept");
}

TEST_F(SdlPlatformTest, TheKeyReleaseSleepEndsWhenAKeyComesUp) {
  SdlPlatform io;
  SDL_Event up = KeyDown(SDL_SCANCODE_2);
  up.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  SDL_PushEvent(&up);
  const uint64_t start = SDL_GetTicks64();
  io.SleepUntilKeyUp(10000);
  EXPECT_LT(SDL_GetTicks64() - start, 5000u);
}

TEST_F(SdlPlatformTest, TheWindowIsHiddenUntilShownAndKeepsItsCaption) {
  SdlPlatform io;
  io.SetCaption("４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane");
  EXPECT_EQ(io.Caption(), "４択クイズプログラム Ver" YONTAKU_VERSION " by Morvane");
  SDL_Window* window = io.Handle();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 320);
  io.Show();
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
}

}  // namespace
