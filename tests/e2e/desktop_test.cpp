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
    Window found = 0;
    WaitFor(
        [&] {
          for (Window w : FindWindows(server.display(), kCaption)) {
            if (Viewable(server.display(), w)) found = w;
          }
          return found != 0;
        },
        10s);
    ASSERT_NE(found, 0u) << game.Stderr();
    XWindowAttributes a;
    XGetWindowAttributes(server.display(), found, &a);
    EXPECT_EQ(a.width, 640 * c.opened);
    EXPECT_EQ(a.height, 320 * c.opened);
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
