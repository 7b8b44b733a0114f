// The game among other programs on the desktop: the names and the icon that docks and window
// lists read, the window's size on a small screen, a window destroyed by another program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <X11/Xatom.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "Commands.h"
#include "EndToEnd.h"

namespace {

using namespace e2e;
using ::testing::HasSubstr;
using ::testing::Not;

// The value of `key` in the desktop entry; empty when it has none.
std::string DesktopValue(const fs::path& file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

// What xprop says of one property of the window, in a UTF-8 locale.
std::string Xprop(const XServer& server, Window w, const std::string& property,
                  const std::string& format = "") {
  return RunCommand("LC_ALL=C.UTF-8 DISPLAY=" + server.Name() + " xprop -notype -id " + std::to_string(w) +
                    (format.empty() ? "" : " -f " + property + " " + format) + " " + property)
      .output;
}

// The numbers of an xprop line "NAME = 1, 2, 3".
std::vector<uint32_t> Numbers(const std::string& line) {
  std::vector<uint32_t> numbers;
  std::istringstream in(line.substr(line.find('=') + 1));
  for (std::string n; std::getline(in, n, ',');) numbers.push_back(static_cast<uint32_t>(std::stoul(n)));
  return numbers;
}

TEST_F(EndToEnd, TheWindowClassTitleAndIconAgreeWithTheDesktopEntry) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  const fs::path entry = DESKTOP_ENTRY;
  const std::string id = entry.stem().string();

  // Docks match the window to its launcher by the class: the entry's own name and StartupWMClass.
  EXPECT_EQ(DesktopValue(entry, "StartupWMClass"), id);
  EXPECT_EQ(Xprop(*x, w, "WM_CLASS"), "WM_CLASS = \"" + id + "\", \"" + id + "\"\n");

  // The old-style title reads as the caption, as the new-style one does.
  const std::string caption = kCaption + " （収録問題数：" + std::to_string(BundledCount()) + "）";
  EXPECT_EQ(Xprop(*x, w, "_NET_WM_NAME"), "_NET_WM_NAME = \"" + caption + "\"\n");
  EXPECT_EQ(Xprop(*x, w, "WM_NAME"), "WM_NAME = \"" + caption + "\"\n");
  EXPECT_EQ(RunCommand("DISPLAY=" + x->Name() + " xdotool search --name " + ShellQuote("収録問題数")).output,
            std::to_string(w) + "\n");

  // The icon is the entry's icon as the build renders it: width, height, then ARGB pixels.
  const fs::path png = dir / "icon.png";
  const fs::path svg = fs::path(PACKAGING_DIR) / (DesktopValue(entry, "Icon") + ".svg");
  ASSERT_EQ(
      RunCommand("rsvg-convert -w 64 -h 64 " + ShellQuote(svg.string()) + " -o " + ShellQuote(png.string()))
          .status,
      0);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  const std::vector<uint32_t> icon = Numbers(Xprop(*x, w, "_NET_WM_ICON", "32c"));
  ASSERT_EQ(icon.size(), 2u + 64 * 64);
  EXPECT_EQ(icon[0], 64u);
  EXPECT_EQ(icon[1], 64u);
  int differ = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint32_t want = static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
      differ += icon[2 + static_cast<size_t>(y * 64 + x)] != want ? 1 : 0;
    }
  }
  SDL_FreeSurface(argb);
  EXPECT_EQ(differ, 0);
  EXPECT_TRUE(game->Running());
}

TEST_F(EndToEnd, AWindowDestroyedByAnotherProgramEndsTheGameAsACloseDoes) {
  auto game = Start();
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game->Stderr();
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, Question, 5s));  // the window is being drawn on
  EXPECT_EQ(RunCommand("DISPLAY=" + x->Name() + " xdotool windowclose " + std::to_string(w)).status, 0);
  EXPECT_EQ(game->WaitExit(2s), 0);
  EXPECT_EQ(game->Stderr(), "");
}

// The game's window on the server once it is shown; 0 when none came within ten seconds.
Window ShownGameWindow(const XServer& server) {
  Window found = 0;
  WaitFor(
      [&] {
        for (Window w : FindWindows(server.display(), kCaption)) {
          if (Viewable(server.display(), w)) found = w;
        }
        return found != 0;
      },
      10s);
  return found;
}

// The game's window is shown, 640 x 320 times the scale.
void ExpectShownAtScale(const XServer& server, const GameProcess& game, int scale) {
  const Window found = ShownGameWindow(server);
  ASSERT_NE(found, 0u) << game.Stderr();
  XWindowAttributes a;
  XGetWindowAttributes(server.display(), found, &a);
  EXPECT_EQ(a.width, 640 * scale);
  EXPECT_EQ(a.height, 320 * scale);
}

// A screen of the given size, the scale asked for, the window that opens and what stderr says.
struct SmallScreen {
  int width, height, asked, opened;
};

class Scale : public ::testing::TestWithParam<SmallScreen> {};

TEST_P(Scale, IsTheLargestUpToTheAskedThatFitsTheScreen) {
  const SmallScreen& c = GetParam();
  XServer server(c.width, c.height);
  const fs::path dir = fs::temp_directory_path() / ("yontaku-e2e-scale-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    GameProcess game(server, Launch{GAME_PATH, {"--scale", std::to_string(c.asked)}}, dir.string());
    ExpectShownAtScale(server, game, c.opened);
    if (c.opened < c.asked) {
      EXPECT_THAT(game.Stderr(), HasSubstr("倍率 " + std::to_string(c.opened) + " で開きます"));
    } else {
      EXPECT_EQ(game.Stderr(), "");
    }
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, Scale,
                         ::testing::Values(SmallScreen{1280, 1024, 4, 2}, SmallScreen{800, 600, 3, 1},
                                           SmallScreen{1920, 1080, 3, 3}),
                         [](const ::testing::TestParamInfo<SmallScreen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "AsksFor" + std::to_string(info.param.asked);
                         });

}  // namespace

namespace {

// A screen of the given size and dots per inch, GDK_SCALE (empty: unset), --scale (empty: not
// given) and the scale the window opens at.
struct Desktop {
  const char* name;
  int width, height, dpi;
  std::string gdkScale, asked;
  int opened;
};

class DesktopScale : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopScale, WithoutAScaleTheWindowTakesTheDesktopsLargestWholeScaleThatFits) {
  const Desktop& c = GetParam();
  XServer server(c.width, c.height, 24, c.dpi);
  const fs::path dir = fs::temp_directory_path() / ("yontaku-e2e-dpi-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    Launch launch{GAME_PATH};
    if (!c.asked.empty()) launch.args = {"--scale", c.asked};
    if (!c.gdkScale.empty()) launch.env = {{"GDK_SCALE", c.gdkScale}};
    GameProcess game(server, launch, dir.string());
    ExpectShownAtScale(server, game, c.opened);
    EXPECT_EQ(game.Stderr(), "");  // a desktop scale lowered to fit is no news to the player
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, DesktopScale,
                         ::testing::Values(Desktop{"Dpi96", 1920, 1080, 96, "", "", 1},
                                           Desktop{"Dpi144", 1920, 1080, 144, "", "", 1},
                                           Desktop{"Dpi192", 1920, 1080, 192, "", "", 2},
                                           Desktop{"Dpi192ScaleOne", 1920, 1080, 192, "", "1", 1},
                                           Desktop{"Dpi288", 1920, 1080, 288, "", "", 3},
                                           Desktop{"Dpi384OnASmallScreen", 1920, 1080, 384, "", "", 3},
                                           Desktop{"GdkScale2", 1920, 1080, 96, "2", "", 2},
                                           Desktop{"GdkScaleNotANumber", 1920, 1080, 96, "x", "", 1}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

// Resizes the window to the whole screen and then moves it to the top-left corner, as a window
// manager does when the player asks for full screen (_NET_WM_STATE_FULLSCREEN). Between the two,
// part of the window lies off the screen: what comes into view must be drawn again.
void MakeFullScreen(Display* d, Window w, int width, int height) {
  XResizeWindow(d, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(d, False);
  std::this_thread::sleep_for(300ms);
  XMoveWindow(d, w, 0, 0);
  XSync(d, False);
}

TEST(FullScreen, ShowsThePictureCentredAtTheLargestWholeScaleWithBlackAround) {
  XServer server(1920, 1080);
  const fs::path dir = fs::temp_directory_path() / ("yontaku-e2e-full-" + std::to_string(getpid()));
  fs::create_directories(dir);
  {
    GameProcess game(server, Launch{GAME_PATH}, dir.string());
    Display* d = server.display();
    const Window w = ShownGameWindow(server);
    ASSERT_NE(w, 0u) << game.Stderr();
    const auto titleAt = [](const Picture& p, int x, int y, int s) {
      // The caption line and the prompt of the title, scaled and moved.
      return p.Count(x + 216 * s, y + 24 * s, x + 430 * s, y + 45 * s, kCyan) > 100 * s * s &&
             p.Count(x + 176 * s, y + 272 * s, x + 460 * s, y + 293 * s, kYellow) > 100 * s * s;
    };
    ASSERT_TRUE(WaitFor([&] { return titleAt(Grab(d, w), 0, 0, 1); }, 10s));
    MakeFullScreen(d, w, 1920, 1080);
    // 1920 x 1080 holds the picture three times larger, 960 pixels high: 60 black rows above and below.
    Picture p;
    const bool centred = WaitFor(
        [&] {
          p = Grab(d, w);
          return p.width == 1920 && p.height == 1080 && titleAt(p, 0, 60, 3);
        },
        10s);
    if (!centred) SavePng(p, (fs::temp_directory_path() / "yontaku-e2e-full-screen.png").string());
    ASSERT_TRUE(centred) << "the picture is not centred at scale 3";
    EXPECT_EQ(p.Count(0, 0, 1919, 59, 0x000000), 1920 * 60);       // black above
    EXPECT_EQ(p.Count(0, 1020, 1919, 1079, 0x000000), 1920 * 60);  // and below
    // Still the game: Space goes on to the first question, drawn in the middle as well.
    Focus(d, w);
    std::this_thread::sleep_for(150ms);
    Tap(d, XK_space);
    EXPECT_TRUE(WaitFor(
        [&] {
          const Picture q = Grab(d, w);
          return q.At(0, 59) == 0 && q.At(4 * 3, 60 + 28 * 3) == kWhite && q.At(635 * 3, 60 + 77 * 3) == kWhite;
        },
        10s));
    // Back to the window's own size: the picture fills it again from its corner.
    MakeFullScreen(d, w, 640, 320);
    EXPECT_TRUE(WaitFor(
        [&] {
          const Picture q = Grab(d, w);
          return q.width == 640 && q.At(4, 28) == kWhite && q.At(635, 77) == kWhite;
        },
        10s));
  }
  fs::remove_all(dir);
}

}  // namespace
