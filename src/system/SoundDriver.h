// The sound driver's own messages. Without an audio device the game is silent and says nothing.
#pragma once

// Keeps the drivers below SDL from writing to stderr while the audio device is opened, for as
// long as it lives: ALSA's failures when there is no sound card, and PulseAudio's line about a
// folder it cannot make in a read-only configuration folder.
class QuietSoundDriver {
 public:
  QuietSoundDriver();
  ~QuietSoundDriver();
  QuietSoundDriver(const QuietSoundDriver&) = delete;
  QuietSoundDriver& operator=(const QuietSoundDriver&) = delete;

 private:
  [[maybe_unused]] int savedStderr_ = -1;  // stderr while it is pointed elsewhere (none in the browser)
};
