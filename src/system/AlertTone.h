// The short tone that plays when a wave file to be waited for cannot be played.
#pragma once

#include <cstdint>
#include <vector>

// A 0.2 s 880 Hz tone as the bytes of a WAV file (16-bit mono PCM at 22050 Hz), so that the
// sound service plays it like any file.
std::vector<uint8_t> AlertToneWave();
