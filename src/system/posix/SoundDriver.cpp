#include "system/SoundDriver.h"

#include <alsa/asoundlib.h>

namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

// The handler is the library's, which SDL loads as well: SDL's ALSA backend reports through it.
void SilenceSoundDriverMessages() { snd_lib_error_set_handler(IgnoreAlsaError); }
