#include "system/posix/Mixer.h"

#include <dlfcn.h>

#include <optional>

namespace {

constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

template <typename Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

std::optional<MixerCalls> Load() {
  // Kept loaded for the rest of the run, as a linked library would be.
  void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  MixerCalls m{};
  const bool all =
      Find(library, "Mix_OpenAudio", m.OpenAudio) && Find(library, "Mix_SetTimidityCfg", m.SetTimidityCfg) &&
      Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Find(library, "Mix_FreeChunk", m.FreeChunk) &&
      Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
      Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_Playing", m.Playing) &&
      Find(library, "Mix_LoadMUS", m.LoadMUS) && Find(library, "Mix_FreeMusic", m.FreeMusic) &&
      Find(library, "Mix_PlayMusic", m.PlayMusic) && Find(library, "Mix_HaltMusic", m.HaltMusic);
  if (!all) return std::nullopt;
  return m;
}

}  // namespace

const MixerCalls* Mixer() {
  static const std::optional<MixerCalls> calls = Load();
  return calls ? &*calls : nullptr;
}
