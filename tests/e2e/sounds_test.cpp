// The extras mode's sounds from the real game, through SDL's disk audio driver: written in the
// mode; with the mode off, muted or the sounds switched off the audio device is never opened.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "EndToEnd.h"

namespace {

using namespace e2e;

// The loudest sample that the disk driver has written (16-bit, as the game opens the device).
int Loudest(const fs::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  int peak = 0;
  for (char b[2]; in.read(b, 2);) {
    const auto v = static_cast<int16_t>(static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8);
    peak = std::max(peak, std::abs(int{v}));
  }
  return peak;
}

struct SoundCase {
  const char* name;
  std::vector<std::string> args;
  const char* settings;  // settings.ini, or null for none
  bool heard;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class Sounds : public EndToEnd, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(Sounds, OneQuestionAnsweredAndJudged) {
  const SoundCase& c = GetParam();
  const fs::path audio = dir / "audio.raw";
  const fs::path config = dir / "config";
  fs::create_directories(config / "yontaku");
  if (c.settings) std::ofstream(config / "yontaku" / "settings.ini") << c.settings;
  GameProcess game(*x,
                   Launch{GAME_PATH,
                          c.args,
                          {{"SDL_AUDIODRIVER", "disk"},
                           {"SDL_DISKAUDIOFILE", audio.string()},
                           {"XDG_CONFIG_HOME", config.string()}}},
                   dir.string());
  const Window w = OnTitle();
  ASSERT_NE(w, 0u) << game.Stderr();
  PressSpace();
  ASSERT_TRUE(WaitForScreen(w, Question, 5s));
  std::this_thread::sleep_for(1s);
  Tap(d(), XK_1);
  // The answer and the judgement's cue have both been asked for by then (no tick: answered).
  ASSERT_TRUE(WaitForScreen(w, c.args.empty() ? Judged : ExtrasJudged, 15s));
  std::this_thread::sleep_for(500ms);
  // The mixer library is loaded when sound first plays, and not at all without sound.
  std::ifstream maps("/proc/" + std::to_string(game.Pid()) + "/maps");
  const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  EXPECT_EQ(mapped.find("libSDL2_mixer") != std::string::npos, c.heard);
  if (c.heard) {
    EXPECT_GT(Loudest(audio), 3000);
  } else {
    EXPECT_FALSE(fs::exists(audio)) << "the audio device was opened";
    EXPECT_EQ(game.Stderr(), "");
  }
  RequestClose(d(), w);
  EXPECT_EQ(game.WaitExit(5s), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Sounds,
                         ::testing::Values(SoundCase{"InTheMode", {"--extras"}, nullptr, true},
                                           SoundCase{"ModeOff", {}, nullptr, false},
                                           SoundCase{"Muted", {"--extras"}, "muted=on\n", false},
                                           SoundCase{"SoundsSwitchedOff", {"--extras"}, "sounds=off\n", false}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
