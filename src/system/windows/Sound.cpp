#include "system/Sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "system/SoundCalls.h"
#include "system/windows/Wide.h"

namespace {

// sndPlaySound reads a sound from memory while it plays, so the bytes stay here until the next
// sound replaces it.
std::string g_wave;
const wchar_t kMidiAlias[] = L"yontaku_midi";

}  // namespace

// winmm opens the device for each sound itself.
bool OpenSoundDevice() { return true; }

void StopWaveBytes() {
  sndPlaySoundW(nullptr, 0);  // the sound playing stops before its bytes are let go
  g_wave.clear();
}

bool PlayWaveBytes(std::string bytes, WavePlay how) {
  StopWaveBytes();
  g_wave = std::move(bytes);
  const UINT flags = how == WavePlay::Looped ? SND_ASYNC | SND_LOOP
                     : how == WavePlay::Once ? SND_ASYNC
                                             : SND_SYNC;
  return sndPlaySoundW(reinterpret_cast<LPCWSTR>(g_wave.data()), SND_MEMORY | SND_NODEFAULT | flags) != FALSE;
}

void PlayMidi(const std::string& fileName) {
  mciSendStringW((std::wstring(L"close ") + kMidiAlias).c_str(), nullptr, 0, nullptr);
  if (fileName.empty()) return;
  const std::wstring open = L"open \"" + Widen(fileName) + L"\" type sequencer alias " + kMidiAlias;
  if (mciSendStringW(open.c_str(), nullptr, 0, nullptr) == 0) {
    mciSendStringW((std::wstring(L"play ") + kMidiAlias).c_str(), nullptr, 0, nullptr);
  }
}
