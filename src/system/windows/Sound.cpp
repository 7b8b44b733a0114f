#include "system/Sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "system/AlertTone.h"
#include "system/InputFile.h"
#include "system/windows/Wide.h"

namespace {

// sndPlaySound reads a sound from memory while it plays, so the bytes stay here until the next
// sound replaces it. Wave files larger than this are not sound effects.
constexpr uint64_t kMaxWaveBytes = 64u << 20;
std::string g_wave;
const wchar_t kMidiAlias[] = L"yontaku_midi";

bool Play(const std::string& bytes, UINT flags) {
  return sndPlaySoundW(reinterpret_cast<LPCWSTR>(bytes.data()), SND_MEMORY | SND_NODEFAULT | flags);
}

}  // namespace

void PlayWave(const std::string& fileName, int16_t mode) {
  sndPlaySoundW(nullptr, 0);  // the sound playing stops before its bytes are let go
  try {
    // The message is dropped: a sound that cannot be read just does not play.
    g_wave = ReadInputFile(fileName, kMaxWaveBytes, {});
  } catch (const InputFileError&) {
    g_wave.clear();
  }
  const UINT flags = mode == 0 ? SND_ASYNC | SND_LOOP : mode > 0 ? SND_ASYNC : SND_SYNC;
  if (!g_wave.empty() && Play(g_wave, flags)) return;
  if (mode < 0) {
    const std::vector<uint8_t> tone = AlertToneWave();
    g_wave.assign(tone.begin(), tone.end());
    Play(g_wave, SND_SYNC);
  }
}

void PlayMidi(const std::string& fileName) {
  mciSendStringW((std::wstring(L"close ") + kMidiAlias).c_str(), nullptr, 0, nullptr);
  if (fileName.empty()) return;
  const std::wstring open = L"open \"" + Widen(fileName) + L"\" type sequencer alias " + kMidiAlias;
  if (mciSendStringW(open.c_str(), nullptr, 0, nullptr) == 0) {
    mciSendStringW((std::wstring(L"play ") + kMidiAlias).c_str(), nullptr, 0, nullptr);
  }
}
