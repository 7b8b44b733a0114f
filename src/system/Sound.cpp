#include "system/Sound.h"

#include <vector>

#include "system/AlertTone.h"
#include "system/InputFile.h"
#include "system/SoundCalls.h"

namespace {

// Wave files larger than this are not sound effects; they are not read.
constexpr uint64_t kMaxWaveBytes = 64u << 20;

WavePlay PlayOf(int16_t mode) {
  if (mode == 0) return WavePlay::Looped;
  return mode > 0 ? WavePlay::Once : WavePlay::OnceAndWait;
}

}  // namespace

void PlayWave(const std::string& fileName, int16_t mode) {
  if (!OpenSoundDevice()) return;
  StopWaveBytes();
  std::string bytes;
  try {
    // The message is dropped: a sound that cannot be read just does not play.
    bytes = ReadInputFile(fileName, kMaxWaveBytes, {});
  } catch (const InputFileError&) {
    bytes.clear();
  }
  if (!bytes.empty() && PlayWaveBytes(std::move(bytes), PlayOf(mode))) return;
  // A caller that waits for its sound hears the alert tone in place of one that cannot play.
  if (mode < 0) {
    const std::vector<uint8_t> tone = AlertToneWave();
    PlayWaveBytes(std::string(tone.begin(), tone.end()), WavePlay::OnceAndWait);
  }
}
