// Plays the extras mode's sound cues through the helper module's wave playback.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "helpers/Cue.h"

class Platform;

// The wave file of a cue ("answer.wav"), as tools/sounds/make-sounds names it.
const char* CueWaveName(Cue cue);

class CueSound {
 public:
  // No folder: every cue is silent.
  CueSound() = default;
  // `folders` gives the folders in order of preference; the first that exists holds the waves.
  // It is called, and the folders looked at, only at the first cue (or Prepare), so that a game
  // whose cues never play looks at no file.
  explicit CueSound(std::function<std::vector<std::string>()> folders);

  // Looks for the folder of waves and opens the audio device, so that the first cue of an answer
  // window waits for neither. Cheap once done.
  void Prepare(Platform& io);

  // Starts the cue's wave and returns at once, replacing a wave still playing. Without a folder
  // of waves, or without an audio device, nothing is heard and nothing is said.
  void Play(Platform& io, Cue cue);

 private:
  // The folder of waves, looked for once; empty when there is none.
  const std::string& Folder();

  std::function<std::vector<std::string>()> folders_;
  std::optional<std::string> folder_;  // empty once looked for in vain
};
