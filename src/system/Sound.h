// Sound effects and background music, played by this system's own sound service (SDL_mixer on
// Linux, winmm on Windows). Audio starts with the first call; without an audio device every call
// quietly does nothing (a device that could not be opened is not tried again), and no failure
// reaches the caller.
#pragma once

#include <cstdint>
#include <string>

// Plays a wave file in place of the one playing. mode 0 loops it and returns at once; a mode
// above 0 plays it once and returns at once; a mode below 0 plays it once and returns when it
// has ended. A file that cannot be read plays nothing, except below 0, where a short alert tone
// plays in its place.
void PlayWave(const std::string& fileName, int16_t mode);

// Stops and closes the music playing, then, for a non-empty name, opens the MIDI file and plays
// it once from the start. An empty name only stops.
void PlayMidi(const std::string& fileName);
