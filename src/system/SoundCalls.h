// The sound calls that each system makes its own way (Sound.cpp in posix/ and windows/). They
// open the device and play the bytes they are given, nothing more: which file, the alert tone in
// its place, the size bound and what each mode means are in Sound.cpp, the same on every system.
#pragma once

#include <string>

// How a wave plays: looped until the next one, once while the caller goes on, or once with the
// caller waiting for its end.
enum class WavePlay { Looped, Once, OnceAndWait };

// Opens the audio device on first use. False when there is none, and from then on for the run.
bool OpenSoundDevice();

// Stops the wave that plays, if any.
void StopWaveBytes();

// Plays the bytes of a wave file in place of the wave that plays, as `how` says. False when they
// cannot be played.
bool PlayWaveBytes(std::string bytes, WavePlay how);
