// SDL_mixer is linked into the browser's game: there is no library to load when sound first plays.
#include "system/posix/Mixer.h"

const MixerCalls* Mixer() {
  static const MixerCalls calls{
      .OpenAudio = &Mix_OpenAudio,
      .SetTimidityCfg = &Mix_SetTimidityCfg,
      .LoadWAV_RW = &Mix_LoadWAV_RW,
      .FreeChunk = &Mix_FreeChunk,
      .PlayChannelTimed = &Mix_PlayChannelTimed,
      .HaltChannel = &Mix_HaltChannel,
      .Playing = &Mix_Playing,
      .LoadMUS = &Mix_LoadMUS,
      .FreeMusic = &Mix_FreeMusic,
      .PlayMusic = &Mix_PlayMusic,
      .HaltMusic = &Mix_HaltMusic,
  };
  return &calls;
}
