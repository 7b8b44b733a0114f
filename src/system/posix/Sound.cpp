#include "system/Sound.h"

#include <SDL.h>

#include "system/SoundCalls.h"
#include "system/SoundDriver.h"
#include "system/posix/Mixer.h"

namespace {

// Wave files keep a channel of their own, so that a new one halts exactly the previous one.
constexpr int kWaveChannel = 0;
constexpr char kFreepatsConfig[] = "/etc/timidity/freepats.cfg";

// SDL_mixer's calls once the audio device is open, else null.
const MixerCalls* g_mix = nullptr;
bool g_audioFailed = false;
Mix_Chunk* g_wave = nullptr;
Mix_Music* g_music = nullptr;

// Opens the audio device. A failure closes what was opened.
bool OpenAudio(const MixerCalls& mix) {
  const QuietSoundDriver quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The mixer's built-in Timidity reads its instruments when the MIDI decoder opens, so the
  // freepats set must be named before that.
  if (SDL_RWops* cfg = SDL_RWFromFile(kFreepatsConfig, "rb")) {
    SDL_RWclose(cfg);
    mix.SetTimidityCfg(kFreepatsConfig);
  }
  if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Loads the mixer and opens the audio device on first use. A failure is final for the run: on a
// machine without a device each try took 2 to 30 ms, too long for a sound that plays within the
// answer window.
bool StartAudio() {
  if (!g_mix && !g_audioFailed) {
    const MixerCalls* mix = Mixer();
    if (mix && OpenAudio(*mix)) g_mix = mix;
    g_audioFailed = !g_mix;
  }
  return g_mix != nullptr;
}

void StopMusic() {
  if (!g_mix) return;
  g_mix->HaltMusic();
  g_mix->FreeMusic(g_music);
  g_music = nullptr;
}

}  // namespace

bool OpenSoundDevice() { return StartAudio(); }

void StopWaveBytes() {
  if (!g_mix) return;
  g_mix->HaltChannel(kWaveChannel);
  g_mix->FreeChunk(g_wave);
  g_wave = nullptr;
}

bool PlayWaveBytes(std::string bytes, WavePlay how) {
  if (!g_mix) return false;
  StopWaveBytes();
  // The mixer decodes the bytes into a chunk of its own at once.
  g_wave = g_mix->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!g_wave) return false;
  if (g_mix->PlayChannelTimed(kWaveChannel, g_wave, how == WavePlay::Looped ? -1 : 0, -1) < 0) return false;
  if (how == WavePlay::OnceAndWait) {
    while (g_mix->Playing(kWaveChannel)) SDL_Delay(5);
  }
  return true;
}

void PlayMidi(const std::string& fileName) {
  StopMusic();
  if (fileName.empty() || !StartAudio()) return;
  g_music = g_mix->LoadMUS(fileName.c_str());
  if (g_music) g_mix->PlayMusic(g_music, 0);
}
