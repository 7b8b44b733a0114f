// The extras mode's sound cues over whole matches on the scripted platform: which waves are
// asked for, in which order and where in the answer window; none with the mode off, muted or
// the sounds switched off; and the answer window's cycles as they are without sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "MatchDriver.h"
#include "MatchFixture.h"
#include "TempFolder.h"
#include "conduct/PlayMatch.h"
#include "helpers/CueSound.h"
#include "match/ExtrasPlay.h"
#include "match/Rank.h"

namespace {

namespace fs = std::filesystem;

// A wave asked for: its file's name ("" for the call that only opens the device), the
// question in play and the elapsed time of its answer window then.
struct Heard {
  std::string wave;
  int question;
  int32_t elapsed;
};

// The scripted platform, noting where in the match each wave was asked for.
class Listening : public ScriptedPlatform {
 public:
  explicit Listening(const GameState& g) : g_(g) {}
  void PlayWave(const std::string& fileName, int16_t mode) override {
    ScriptedPlatform::PlayWave(fileName, mode);
    heard.push_back({fs::path(fileName).filename().string(), g_.questionNo,
                     static_cast<int32_t>(PeekTick() - static_cast<uint32_t>(g_.questionStart))});
  }
  std::vector<Heard> heard;

 private:
  const GameState& g_;
};

// Answers by question: right at 1.5 s, wrong at 2.5 s, none; over and over.
MatchDriver::Answer Plan(const GameState& g) {
  const int right = g.correctChoice + 1;
  switch (g.questionNo % 3) {
    case 0: return {right, 1500};
    case 1: return {right % 4 + 1, 2500};
    default: return {0};
  }
}

class MatchSoundsTest : public MatchFixture {
 protected:
  // The mode with only its sounds, so that nothing else of it changes the match.
  ExtrasPlay SoundsOnly() {
    ExtrasPlay x;
    x.settings.on = true;
    for (const ExtraSwitch& s : kExtraSwitches) x.settings.*s.flag = s.flag == &Extras::sounds;
    x.sound = &sound;
    return x;
  }
  // Plays a whole match with Plan's answers.
  void Play(Listening& out, ExtrasPlay* x) {
    MatchDriver driver(g, out, Plan);
    PlayMatch(g, out, x);
  }
  void SetUp() override {
    MatchFixture::SetUp();
    fs::create_directory(temp.Place("sounds"));
  }

  TempFolder temp;
  int foldersAsked = 0;
  CueSound sound{[this] {
    ++foldersAsked;
    return std::vector<std::string>{temp.Place("sounds")};
  }};
};

TEST_F(MatchSoundsTest, AMatchAsksForEachCueInOrderAndInItsPollCycle) {
  Listening out(g);
  ExtrasPlay x = SoundsOnly();
  Play(out, &x);
  ASSERT_FALSE(out.heard.empty());
  // The device opens before the first answer window.
  EXPECT_EQ(out.heard[0].wave, "");
  size_t at = 1;
  const auto next = [&](const std::string& wave, int question, int32_t from, int32_t to) {
    ASSERT_LT(at, out.heard.size()) << wave << " of question " << question;
    const Heard& h = out.heard[at++];
    EXPECT_EQ(h.wave, wave) << "question " << question;
    EXPECT_EQ(h.question, question) << wave;
    EXPECT_GE(h.elapsed, from) << wave << " of question " << question;
    EXPECT_LT(h.elapsed, to) << wave << " of question " << question;
  };
  for (int q = 0; q < kQuestionsPerMatch; ++q) {
    // Each within the poll cycle (100 ms and a little) that reaches its moment.
    if (q % 3 == 0) next("answer.wav", q, 1500, 1610);
    if (q % 3 == 1) next("answer.wav", q, 2500, 2610);
    // Ticks only while the player has not answered.
    if (q % 3 == 2) {
      for (int32_t tick : {7000, 8000, 9000}) next("tick.wav", q, tick, tick + 110);
    }
    next(q % 3 == 0 ? "correct.wav" : q % 3 == 1 ? "wrong.wav" : "timeout.wav", q, 10000, 10200);
  }
  const bool first = RankParticipants(g.cpuName, g.score, g.correctCount)[0].participant == PLAYER;
  if (first) next("flourish.wav", kQuestionsPerMatch, INT32_MIN, INT32_MAX);
  EXPECT_EQ(at, out.heard.size());
  EXPECT_EQ(foldersAsked, 1);
  for (const auto& w : out.waves) EXPECT_EQ(w.mode, 1) << w.fileName;
}

TEST_F(MatchSoundsTest, AnAnswerInTheLastSecondsStopsTheTicks) {
  Listening out(g);
  ExtrasPlay x = SoundsOnly();
  MatchDriver driver(g, out, [](const GameState& s) { return MatchDriver::Answer{s.correctChoice + 1, 8500}; });
  PlayMatch(g, out, &x);
  for (int q = 0; q < kQuestionsPerMatch; ++q) {
    std::vector<int32_t> ticks;
    for (const Heard& h : out.heard) {
      if (h.question == q && h.wave == "tick.wav") ticks.push_back(h.elapsed / 1000);
    }
    // The ticks of 7 and 8 s, none after the answer at 8.5 s.
    EXPECT_EQ(ticks, (std::vector<int32_t>{7, 8})) << "question " << q;
  }
}

TEST_F(MatchSoundsTest, TheFlourishWhenThePlayerWins) {
  // Opponents that never answer in time: 三郎's category 6 answers at 10001 ms at the earliest.
  for (auto& c : g.quizCategory) c = 6;
  Listening out(g);
  ExtrasPlay x = SoundsOnly();
  Play(out, &x);
  ASSERT_EQ(RankParticipants(g.cpuName, g.score, g.correctCount)[0].participant, PLAYER);
  EXPECT_EQ(out.heard.back().wave, "flourish.wav");
}

TEST_F(MatchSoundsTest, NothingIsAskedForOrLookedForWithTheModeOffMutedOrTheSoundsOff) {
  struct Case {
    const char* name;
    bool extras, on, sounds, muted;
  };
  for (const Case& c :
       {Case{"the plain game", false, false, true, false}, Case{"the mode off", true, false, true, false},
        Case{"muted", true, true, true, true}, Case{"the sounds off", true, true, false, false}}) {
    Listening out(g);
    ExtrasPlay x = SoundsOnly();
    x.settings.on = c.on;
    x.settings.sounds = c.sounds;
    x.settings.muted = c.muted;
    Play(out, c.extras ? &x : nullptr);
    EXPECT_TRUE(out.heard.empty()) << c.name;
    EXPECT_EQ(foldersAsked, 0) << c.name;
  }
}

TEST_F(MatchSoundsTest, MutingDuringTheMatchSilencesTheRestAtOnce) {
  Listening out(g);
  ExtrasPlay x = SoundsOnly();
  out.onPump = [&] {
    if (g.questionNo == 4 && !x.settings.muted) x.ToggleMute();
  };
  Play(out, &x);
  // The first pump of question 4 comes in its answer window's first cycle, before any cue of it.
  ASSERT_FALSE(out.heard.empty());
  for (const Heard& h : out.heard) EXPECT_LE(h.question, 3) << h.wave << " after the mute";
}

TEST_F(MatchSoundsTest, TheAnswerWindowKeepsItsCyclesAndSleeps) {
  // The same match, the same draws and keys, with the sounds on and off.
  ExtrasPlay on = SoundsOnly();
  ExtrasPlay off = SoundsOnly();
  off.settings.sounds = false;
  GameState start = g;
  Listening quiet(g);
  Play(quiet, &off);
  const GameState afterQuiet = g;
  g = start;
  Listening loud(g);
  Play(loud, &on);
  EXPECT_EQ(loud.sleeps, quiet.sleeps);
  EXPECT_EQ(loud.pumps, quiet.pumps);
  EXPECT_EQ(loud.refreshes, quiet.refreshes);
  EXPECT_EQ(loud.idleLimits, quiet.idleLimits);
  EXPECT_EQ(g.score, afterQuiet.score);
  EXPECT_EQ(g.questionOrder, afterQuiet.questionOrder);
}

}  // namespace
