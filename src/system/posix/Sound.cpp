#include "system/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "system/AlertTone.h"
#include "system/SoundDriver.h"

namespace {

// Wave files keep a channel of their own, so that a new one halts exactly the previous one.
constexpr int kWaveChannel = 0;
constexpr char kFreepatsConfig[] = "/etc/timidity/freepats.cfg";

bool g_audioOpen = false;
bool g_audioFailed = false;
Mix_Chunk* g_wave = nullptr;
Mix_Music* g_music = nullptr;

// Opens the audio device. A failure closes what was opened.
bool OpenAudio() {
  SilenceSoundDriverMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The mixer's built-in Timidity reads its instruments when the MIDI decoder opens, so the
  // freepats set must be named before that.
  if (SDL_RWops* cfg = SDL_RWFromFile(kFreepatsConfig, "rb")) {
    SDL_RWclose(cfg);
    Mix_SetTimidityCfg(kFreepatsConfig);
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Opens the audio device on first use. A failure is final for the run: on a machine without a
// device each try took 2 to 30 ms, too long for a sound that plays within the answer window.
bool StartAudio() {
  if (!g_audioOpen && !g_audioFailed) {
    g_audioOpen = OpenAudio();
    g_audioFailed = !g_audioOpen;
  }
  return g_audioOpen;
}

void StopWave() {
  Mix_HaltChannel(kWaveChannel);
  Mix_FreeChunk(g_wave);
  g_wave = nullptr;
}

void StopMusic() {
  if (!g_audioOpen) return;
  Mix_HaltMusic();
  Mix_FreeMusic(g_music);
  g_music = nullptr;
}

}  // namespace

void PlayWave(const std::string& fileName, int16_t mode) {
  if (!StartAudio()) return;
  StopWave();
  g_wave = Mix_LoadWAV(fileName.c_str());
  if (!g_wave && mode < 0) {
    const std::vector<uint8_t> tone = AlertToneWave();
    g_wave = Mix_LoadWAV_RW(SDL_RWFromConstMem(tone.data(), static_cast<int>(tone.size())), 1);
  }
  if (!g_wave) return;
  if (Mix_PlayChannel(kWaveChannel, g_wave, mode == 0 ? -1 : 0) < 0) return;
  if (mode < 0) {
    while (Mix_Playing(kWaveChannel)) SDL_Delay(5);
  }
}

void PlayMidi(const std::string& fileName) {
  StopMusic();
  if (fileName.empty() || !StartAudio()) return;
  g_music = Mix_LoadMUS(fileName.c_str());
  if (g_music) Mix_PlayMusic(g_music, 0);
}
