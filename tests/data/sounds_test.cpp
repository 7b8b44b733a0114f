// The sounds that the build synthesises from data/sounds/sounds.txt, and the generator's report
// of a description it cannot use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTool.h"
#include "TempFolder.h"
#include "helpers/CueSound.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Wave {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
  int Ms() const { return rate ? static_cast<int>(samples.size() * 1000 / rate) : 0; }
};

uint32_t LE(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b.at(at + static_cast<size_t>(i)));
  return v;
}

// The format and samples of a RIFF WAVE file; a file that is none leaves the format 0.
Wave ReadWave(const fs::path& path) {
  const std::string b = ReadAll(path);
  Wave w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const uint32_t size = LE(b, at + 4, 4);
    if (at + 8 + size > b.size()) break;
    if (id == "fmt ") {
      w.format = static_cast<uint16_t>(LE(b, at + 8, 2));
      w.channels = static_cast<uint16_t>(LE(b, at + 10, 2));
      w.rate = LE(b, at + 12, 4);
      w.bits = static_cast<uint16_t>(LE(b, at + 22, 2));
    } else if (id == "data") {
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

TEST(BuiltSounds, EveryCueHasAShortQuietEdgedWaveIn16BitMonoPcm) {
  struct Case {
    Cue cue;
    int minMs, maxMs;
    int minPeak = 32767 / 5;  // loud enough to hear
  };
  // The tick comes three times a question and is kept quiet, yet audible.
  for (const Case& c :
       {Case{Cue::AnswerTaken, 30, 200}, Case{Cue::Correct, 150, 500}, Case{Cue::Wrong, 150, 500},
        Case{Cue::TimeOut, 300, 800}, Case{Cue::Tick, 20, 100, 32767 / 10}, Case{Cue::Flourish, 800, 1200}}) {
    const fs::path path = fs::path(SOUNDS_DIR) / CueWaveName(c.cue);
    const Wave w = ReadWave(path);
    EXPECT_EQ(w.format, 1) << path;
    EXPECT_EQ(w.channels, 1) << path;
    EXPECT_EQ(w.bits, 16) << path;
    EXPECT_EQ(w.rate, 22050u) << path;
    EXPECT_GE(w.Ms(), c.minMs) << path;
    EXPECT_LE(w.Ms(), c.maxMs) << path;
    EXPECT_LT(fs::file_size(path), 64u * 1024) << path;
    // Loud enough to hear, and starting and ending at silence so that it does not click.
    ASSERT_FALSE(w.samples.empty()) << path;
    EXPECT_GT(Peak(w.samples, 0, w.samples.size()), c.minPeak) << path;
    EXPECT_LT(std::abs(w.samples.front()), 32767 / 50) << path;
    EXPECT_LT(std::abs(w.samples.back()), 32767 / 50) << path;
  }
}

// The loudest stretch of 50 ms (1102 frames), as root mean square in dB below full scale: how
// loud a short sound is heard.
double LoudnessDb(const std::vector<int16_t>& s) {
  constexpr size_t kWindow = 1102;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i >= kWindow) sum -= static_cast<double>(s[i - kWindow]) * s[i - kWindow];
    loudest = std::max(loudest, sum);
  }
  // A sound shorter than the stretch is heard as followed by silence.
  return 10 * std::log10(loudest / kWindow / (32767.0 * 32767.0));
}

TEST(BuiltSounds, EachSoundKeepsItsPeakAndLoudnessAndTheTickIsTheQuietest) {
  // The figures of docs/sounds.md; a change to a sound changes them, and this table with them.
  struct Case {
    Cue cue;
    double peak;      // the loudest sample, as a share of full scale
    double loudness;  // LoudnessDb
  };
  const std::vector<Case> cases = {{Cue::AnswerTaken, 0.30, -13.6}, {Cue::Correct, 0.60, -11.7},
                                   {Cue::Wrong, 0.30, -13.9},       {Cue::TimeOut, 0.35, -13.7},
                                   {Cue::Tick, 0.12, -25.2},        {Cue::Flourish, 0.60, -13.5}};
  for (const Case& c : cases) {
    const Wave w = ReadWave(fs::path(SOUNDS_DIR) / CueWaveName(c.cue));
    ASSERT_FALSE(w.samples.empty()) << CueWaveName(c.cue);
    EXPECT_NEAR(Peak(w.samples, 0, w.samples.size()) / 32767.0, c.peak, 0.002) << CueWaveName(c.cue);
    EXPECT_NEAR(LoudnessDb(w.samples), c.loudness, 0.1) << CueWaveName(c.cue);
    // The tick comes three times a question: at least 10 dB below every other sound.
    if (c.cue != Cue::Tick) {
      EXPECT_GE(c.loudness - cases[4].loudness, 10.0) << CueWaveName(c.cue);
    }
  }
  // The time-out has a sound of its own, not the wrong answer's.
  EXPECT_NE(ReadAll(fs::path(SOUNDS_DIR) / CueWaveName(Cue::TimeOut)),
            ReadAll(fs::path(SOUNDS_DIR) / CueWaveName(Cue::Wrong)));
}

TEST(BuiltSounds, TheDescriptionGivesTheSameBytesEveryTime) {
  TempFolder temp;
  const ToolRun run = RunTool(MAKE_SOUNDS, std::string(SOUNDS_TXT) + " " + temp.Place("out"));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "");
  for (const auto& entry : fs::directory_iterator(SOUNDS_DIR)) {
    EXPECT_EQ(ReadAll(temp.Place("out/" + entry.path().filename().string())), ReadAll(entry.path()))
        << entry.path();
  }
}

TEST(SoundGenerator, ALineItCannotUseIsNamedWithItsFileAndLineAndNothingIsWritten) {
  const std::string good = "ok sine 0.5 1 1 A4/100\n";
  struct Case {
    std::string line;
    const char* said;
  };
  for (const Case& c : {
           Case{"bad sinus 0.5 1 1 A4/100", "wave \"sinus\" is none of sine, triangle, square, saw"},
           Case{"bad sine 0.5 1 1",
                "a sound needs a name, wave, volume, attack, release and at least one note"},
           Case{"Bad sine 0.5 1 1 A4/100", "\"Bad\" is no name"},
           Case{"ok sine 0.5 1 1 A4/100", "\"ok\" is described already on line 2"},
           Case{"bad sine loud 1 1 A4/100", "volume \"loud\" is not a number"},
           Case{"bad sine 0 1 1 A4/100", "volume 0 is not above 0 and at most 1"},
           Case{"bad sine 1.5 1 1 A4/100", "volume 1.5 is not above 0 and at most 1"},
           Case{"bad sine 0.5 1 1 H4/100", "\"H4\" is no note"},
           Case{"bad sine 0.5 1 1 Cb0/100", "\"Cb0\" lies outside C0 to B8"},
           Case{"bad sine 0.5 1 1 A4", "\"A4\" is no NOTE/MS"},
           Case{"bad sine 0.5 1 1 A4/0", "A4/0: length 0 is not at least 1 and at most 1500"},
           Case{"bad sine 0.5 60 60 A4/100", "A4/100 is shorter than its attack and release (120 ms)"},
           Case{"bad sine 0.5 1 1 A4/800 C5/800", "the notes last 1600 ms, more than 1500"},
           Case{"bad sine 0.5 1 1 rest/100", "the sound has only rests"},
       }) {
    TempFolder temp;
    const std::string description = temp.Write("sounds.txt", "# a comment\n" + good + c.line + "\n");
    const ToolRun run = RunTool(MAKE_SOUNDS, description + " " + temp.Place("out"));
    EXPECT_EQ(run.status, 1) << c.line;
    EXPECT_THAT(run.out, HasSubstr(description + ":3: " + c.said)) << c.line;
    EXPECT_FALSE(fs::exists(temp.Place("out/ok.wav"))) << c.line;
  }
}

TEST(SoundGenerator, AFileItCannotReadOrWriteIsNamed) {
  TempFolder temp;
  const std::string missing = temp.Place("missing.txt");
  const std::string empty = temp.Write("empty.txt", "# only a comment\n");
  const std::string latin1 = temp.Write("latin1.txt", "ok sine 0.5 1 1 A4/100\n# caf\xe9\n");
  for (const auto& [file, said] :
       {std::pair{missing, missing + ": cannot be read"}, std::pair{empty, empty + ": describes no sound"},
        std::pair{latin1, latin1 + ":2: not UTF-8 text"}}) {
    const ToolRun run = RunTool(MAKE_SOUNDS, file + " " + temp.Place("out"));
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_THAT(run.out, HasSubstr(said));
  }
  // An output folder below a file.
  const std::string below = temp.Place("empty.txt/out");
  const ToolRun run = RunTool(MAKE_SOUNDS, std::string(SOUNDS_TXT) + " " + below);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr(below + ": cannot be written"));
}

}  // namespace
