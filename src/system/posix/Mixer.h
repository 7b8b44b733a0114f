// SDL_mixer's calls, as the sound service makes them. The library is loaded when sound first
// plays: linked to the game, it and what it needs (FluidSynth, JACK, GLib and more, 14 libraries)
// would load at every start, though the game plays sound only in the extras mode.
#pragma once

#include <SDL_mixer.h>

struct MixerCalls {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_SetTimidityCfg) SetTimidityCfg;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
};

// The calls, loaded on first use; null when the library is not there (no sound then).
const MixerCalls* Mixer();
