#include "helpers/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;  // 16-bit stereo, as the module opens the device.

fs::path ScratchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("yontaku-sound-test-" + std::to_string(getpid()));
  return dir;
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A square wave of +-amplitude, in the device's own format so that the samples reach the disk
// unchanged and their peak is exactly the amplitude.
fs::path WriteSquareWave(const std::string& name, int milliseconds, int16_t amplitude) {
  const uint32_t frames = static_cast<uint32_t>(kRate * milliseconds / 1000);
  std::vector<uint8_t> wav;
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  PutLE(wav, 36 + frames * kBytesPerFrame, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);  // PCM
  PutLE(wav, 2, 2);  // stereo
  PutLE(wav, kRate, 4);
  PutLE(wav, kRate * kBytesPerFrame, 4);
  PutLE(wav, kBytesPerFrame, 2);
  PutLE(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLE(wav, frames * kBytesPerFrame, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const int16_t v = (i / 50) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
    PutLE(wav, static_cast<uint16_t>(v), 2);
    PutLE(wav, static_cast<uint16_t>(v), 2);
  }
  const fs::path path = ScratchDir() / name;
  WriteBytes(path, wav);
  return path;
}

struct MidiEvent {
  uint32_t delta;  // milliseconds, since the tempo below makes one tick one millisecond
  std::vector<uint8_t> bytes;
};

// A format-0 standard MIDI file with a single track.
fs::path WriteMidi(const std::string& name, const std::vector<MidiEvent>& events) {
  std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};  // 500000 us a beat
  for (const MidiEvent& e : events) {
    // Delta times are big-endian base-128 with a continuation bit.
    std::vector<uint8_t> vlq = {static_cast<uint8_t>(e.delta & 0x7F)};
    for (uint32_t v = e.delta >> 7; v; v >>= 7)
      vlq.insert(vlq.begin(), static_cast<uint8_t>(0x80 | (v & 0x7F)));
    track.insert(track.end(), vlq.begin(), vlq.end());
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  // Format 0, one track, 500 ticks a beat.
  std::vector<uint8_t> smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xF4};
  smf.insert(smf.end(), {'M', 'T', 'r', 'k'});
  for (int shift = 24; shift >= 0; shift -= 8) smf.push_back(static_cast<uint8_t>(track.size() >> shift));
  smf.insert(smf.end(), track.begin(), track.end());
  const fs::path path = ScratchDir() / name;
  WriteBytes(path, smf);
  return path;
}

// A piano middle C that sounds `lengthMs` after `leadInMs` of silence, the song ending
// `tailMs` later.
fs::path WriteNote(const std::string& name, uint32_t leadInMs, uint32_t lengthMs, uint32_t tailMs) {
  return WriteMidi(name, {{0, {0xC0, 0x00}},
                          {leadInMs, {0x90, 60, 110}},
                          {lengthMs, {0x80, 60, 64}},
                          {tailMs, {0xFF, 0x2F, 0x00}}});
}

fs::path DiskFile() { return ScratchDir() / "out.raw"; }

// How much the disk driver has written so far. The driver keeps to the clock only roughly (it
// falls behind while it renders MIDI on a busy machine), so every window and every pause below
// is measured in the file from such a mark rather than by the clock. This also keeps the tests
// apart whether each runs in a fresh process or all share one.
uint64_t Mark() { return fs::file_size(DiskFile()); }

uint64_t Offset(uint64_t mark, uint32_t ms) { return mark + uint64_t{ms} * kRate / 1000 * kBytesPerFrame; }

// Waits until the driver has written `ms` past `mark`, or gives up after a generous while.
void WaitFor(uint64_t mark, uint32_t ms) {
  const uint32_t giveUp = SDL_GetTicks() + 2 * ms + 3000;
  while (Mark() < Offset(mark, ms) && SDL_GetTicks() < giveUp) SDL_Delay(10);
}

// The largest sample magnitude written between `fromMs` and `toMs` after `mark`.
int Peak(uint64_t mark, uint32_t fromMs, uint32_t toMs) {
  WaitFor(mark, toMs);
  const uint64_t begin = Offset(mark, fromMs);
  std::vector<int16_t> samples((Offset(mark, toMs) - begin) / 2);
  std::ifstream in(DiskFile(), std::ios::binary);
  in.seekg(static_cast<std::streamoff>(begin));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  EXPECT_EQ(static_cast<size_t>(in.gcount()), samples.size() * 2)
      << "the driver stopped before " << toMs << " ms";
  int peak = 0;
  for (int16_t v : samples) peak = std::max(peak, std::abs(int{v}));
  return peak;
}

// Milliseconds that a call took.
template <typename Call>
uint32_t Timed(Call call) {
  const uint32_t start = SDL_GetTicks();
  call();
  return SDL_GetTicks() - start;
}

class SoundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(ScratchDir());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", DiskFile().c_str(), 1);
  }

  void SetUp() override {
    // These also open the device on the first call and stop what an earlier test left playing;
    // the pause lets a buffer mixed before the stop reach the file.
    PlayWave("", 1);
    PlayMidi("");
    WaitFor(Mark(), 50);
  }
};

// Removes the scratch files once every test in the process has run.
class ScratchCleanup : public testing::Environment {
 public:
  void TearDown() override {
    PlayWave("", 1);
    PlayMidi("");
    std::error_code ignored;
    fs::remove_all(ScratchDir(), ignored);
  }
};
const auto* const kCleanup = testing::AddGlobalTestEnvironment(new ScratchCleanup);

TEST_F(SoundTest, DeviceHasTheFormatTheseTestsRead) {
  int frequency = 0, channels = 0;
  uint16_t format = 0;
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  EXPECT_EQ(frequency, kRate);
  EXPECT_EQ(format, AUDIO_S16LSB);
  EXPECT_EQ(channels, 2);
}

// Asynchronous calls start their sound as they return, so the mark is taken just after them;
// windows start a buffer or so later in case a buffer mixed before the call is written after.

TEST_F(SoundTest, WaveOnceIsHeardThenStops) {
  const fs::path wave = WriteSquareWave("once.wav", 400, 9000);
  EXPECT_LT(Timed([&] { PlayWave(wave.string(), 1); }), 300u) << "returns at once";
  const uint64_t mark = Mark();
  EXPECT_EQ(Peak(mark, 0, 350), 9000);
  EXPECT_EQ(Peak(mark, 470, 600), 0);
}

TEST_F(SoundTest, WaveLoopKeepsGoingPastItsLength) {
  const fs::path wave = WriteSquareWave("loop.wav", 100, 7000);
  EXPECT_LT(Timed([&] { PlayWave(wave.string(), 0); }), 300u) << "returns at once";
  const uint64_t mark = Mark();
  for (uint32_t from = 0; from < 500; from += 100) EXPECT_EQ(Peak(mark, from, from + 100), 7000) << from;
}

TEST_F(SoundTest, SynchronousWaveReturnsWhenItHasEnded) {
  const fs::path wave = WriteSquareWave("sync.wav", 300, 5000);
  const uint64_t mark = Mark();
  const uint32_t elapsed = Timed([&] { PlayWave(wave.string(), -1); });
  EXPECT_GE(elapsed, 250u);
  EXPECT_LT(elapsed, 1500u);
  EXPECT_EQ(Peak(mark, 30, 250), 5000);
}

TEST_F(SoundTest, NewWaveReplacesThePlayingOne) {
  const fs::path quiet = WriteSquareWave("quiet.wav", 100, 3000);
  const fs::path loud = WriteSquareWave("loud.wav", 150, 12000);
  PlayWave(quiet.string(), 0);
  const uint64_t first = Mark();
  WaitFor(first, 200);
  PlayWave(loud.string(), 1);
  const uint64_t second = Mark();
  EXPECT_EQ(Peak(first, 0, 170), 3000);
  // Mixed with the loop, the peak would reach 15000; after it, the loop would come back.
  EXPECT_EQ(Peak(second, 30, 120), 12000);
  EXPECT_EQ(Peak(second, 200, 350), 0);
}

// Files that cannot be played: missing, a directory, bytes that are no wave, and no name.
// A wave of silence past the 64 MiB that a sound effect may have: its header, then a hole.
fs::path HugeWave() {
  const fs::path huge = ScratchDir() / "huge.wav";
  const uint32_t dataBytes = (64u << 20) + 4;
  std::vector<uint8_t> wav{'R', 'I', 'F', 'F'};
  PutLE(wav, 36 + dataBytes, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  for (const auto& [value, bytes] : std::initializer_list<std::pair<uint32_t, int>>{
           {16, 4}, {1, 2}, {2, 2}, {kRate, 4}, {kRate * kBytesPerFrame, 4}, {kBytesPerFrame, 2}, {16, 2}}) {
    PutLE(wav, value, bytes);
  }
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLE(wav, dataBytes, 4);
  WriteBytes(huge, wav);
  fs::resize_file(huge, wav.size() + dataBytes);
  return huge;
}

std::vector<std::string> Unplayable() {
  const fs::path garbage = ScratchDir() / "garbage.wav";
  WriteBytes(garbage, {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'n', 'o', 'p', 'e'});
  return {(ScratchDir() / "missing.wav").string(), ScratchDir().string(), garbage.string(), ""};
}

// Besides: a FIFO that nobody writes to, which must not hold the game up, and a wave too large
// for a sound effect. Neither is read.
std::vector<std::string> UnplayableWaves() {
  const fs::path fifo = ScratchDir() / "fifo.wav";
  if (!fs::exists(fifo)) mkfifo(fifo.c_str(), 0600);
  std::vector<std::string> files = Unplayable();
  files.push_back(fifo.string());
  files.push_back(HugeWave().string());
  return files;
}

TEST_F(SoundTest, UnplayableWaveIsSilentWhenAsynchronous) {
  const uint64_t mark = Mark();
  for (int16_t mode : {int16_t{0}, int16_t{1}, int16_t{5}}) {
    for (const std::string& file : UnplayableWaves()) {
      EXPECT_LT(Timed([&] { PlayWave(file, mode); }), 150u) << file << " mode " << mode;
    }
  }
  EXPECT_EQ(Peak(mark, 0, 250), 0);
}

TEST_F(SoundTest, UnplayableWaveSoundsTheAlertWhenSynchronous) {
  for (const std::string& file : UnplayableWaves()) {
    const uint64_t mark = Mark();
    const uint32_t elapsed = Timed([&] { PlayWave(file, -1); });
    EXPECT_GE(elapsed, 150u) << file;
    EXPECT_LT(elapsed, 1500u) << file;
    EXPECT_GT(Peak(mark, 0, 200), 5000) << file;
  }
}

TEST_F(SoundTest, MidiRendersSound) {
  const fs::path song = WriteNote("note.mid", 0, 300, 3000);
  EXPECT_LT(Timed([&] { PlayMidi(song.string()); }), 2000u) << "returns before the song ends";
  EXPECT_GT(Peak(Mark(), 0, 300), 3000);
}

TEST_F(SoundTest, EachMidiCallStartsItsFileFromTheBeginning) {
  // The first song is silent for its first 500 ms; the second sounds only in its first 150.
  // Instruments fade for a few hundred milliseconds after their note ends, hence the margins.
  const fs::path late = WriteNote("late.mid", 500, 150, 100);
  const fs::path early = WriteNote("early.mid", 0, 150, 100);
  PlayMidi(late.string());
  const uint64_t first = Mark();
  WaitFor(first, 250);
  PlayMidi(early.string());
  const uint64_t second = Mark();
  WaitFor(second, 750);
  PlayMidi(early.string());
  const uint64_t third = Mark();
  EXPECT_LT(Peak(first, 0, 230), 50) << "the first song's lead-in";
  EXPECT_GT(Peak(second, 30, 150), 3000) << "the second song from its start";
  EXPECT_LT(Peak(second, 600, 730), 300) << "the second song has faded";
  EXPECT_GT(Peak(third, 30, 150), 3000) << "the same song again from its start";
}

TEST_F(SoundTest, EmptyOrUnplayableMidiStopsTheMusic) {
  const fs::path song = WriteNote("long.mid", 0, 2000, 100);
  for (const std::string& next : Unplayable()) {
    PlayMidi(song.string());
    const uint64_t playing = Mark();
    WaitFor(playing, 200);
    PlayMidi(next);
    const uint64_t stopped = Mark();
    EXPECT_GT(Peak(playing, 30, 180), 3000) << next;
    // Halted music stops at once, without the fade of a note that ends.
    EXPECT_LT(Peak(stopped, 30, 250), 50) << next;
  }
}

// Runs in a fresh process of its own, so that no earlier test has opened the device yet.
TEST(SoundWithoutDevice, EveryCallReturnsQuietly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        fs::create_directories(ScratchDir());
        const fs::path wave = WriteSquareWave("nodevice.wav", 300, 5000);
        const fs::path song = WriteNote("nodevice.mid", 0, 300, 100);
        const uint32_t elapsed = Timed([&] {
          for (int16_t mode : {int16_t{-1}, int16_t{0}, int16_t{1}}) {
            PlayWave(wave.string(), mode);
            PlayWave("", mode);
          }
          PlayMidi(song.string());
          PlayMidi("");
        });
        std::error_code ignored;
        fs::remove_all(ScratchDir(), ignored);
        std::exit(elapsed < 1000 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// ALSA reports a card it cannot find on stderr by itself; an empty configuration stands for a
// machine without a sound card wherever the test runs.
TEST(SoundWithoutDevice, NoSoundCardMeansSilenceAndNoMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        fs::create_directories(ScratchDir());
        const fs::path config = ScratchDir() / "asound.conf";
        WriteBytes(config, {});
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        const fs::path wave = WriteSquareWave("nocard.wav", 100, 5000);
        for (int i = 0; i < 3; ++i) PlayWave(wave.string(), 1);
        std::error_code ignored;
        fs::remove_all(ScratchDir(), ignored);
        std::exit(0);
      },
      testing::ExitedWithCode(0), testing::IsEmpty());
}

}  // namespace
