#include "helpers/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Wave files keep a channel of their own, so that a new one halts exactly the previous one.
constexpr int kWaveChannel = 0;
constexpr char kFreepatsConfig[] = "/etc/timidity/freepats.cfg";

bool g_audioOpen = false;
Mix_Chunk* g_wave = nullptr;
Mix_Music* g_music = nullptr;

// Opens the audio device on first use. A failure closes what was opened, so that a later call
// tries again from the start.
bool StartAudio() {
  if (g_audioOpen) return true;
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
  g_audioOpen = true;
  return true;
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

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 0.2 s 880 Hz tone, built as a WAV image so that the mixer converts it to the device format
// like any file.
Mix_Chunk* AlertTone() {
  constexpr uint32_t kRate = 22050;
  constexpr uint32_t kFrames = kRate / 5;
  std::vector<uint8_t> wav;
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  PutLE(wav, 36 + kFrames * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(wav, 16, 4);          // format chunk size
  PutLE(wav, 1, 2);           // PCM
  PutLE(wav, 1, 2);           // mono
  PutLE(wav, kRate, 4);       // frames per second
  PutLE(wav, kRate * 2, 4);   // bytes per second
  PutLE(wav, 2, 2);           // bytes per frame
  PutLE(wav, 16, 2);          // bits per sample
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLE(wav, kFrames * 2, 4);
  for (uint32_t i = 0; i < kFrames; ++i) {
    const double sample = 12000.0 * std::sin(2.0 * std::numbers::pi * 880.0 * i / kRate);
    PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(sample)), 2);
  }
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

void PlayWave(const std::string& fileName, int16_t mode) {
  if (!StartAudio()) return;
  StopWave();
  g_wave = Mix_LoadWAV(fileName.c_str());
  if (!g_wave && mode < 0) g_wave = AlertTone();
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
