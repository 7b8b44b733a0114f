#include "helpers/CueSound.h"

#include <utility>

#include "platform/Platform.h"
#include "system/InputFile.h"
#include "text/Utf8Path.h"

namespace {
// The helper module's mode that plays a wave once and returns at once.
constexpr int16_t kPlayOnce = 1;
}  // namespace

const char* CueWaveName(Cue cue) {
  switch (cue) {
    case Cue::AnswerTaken: return "answer.wav";
    case Cue::Correct: return "correct.wav";
    case Cue::Wrong: return "wrong.wav";
    case Cue::TimeOut: return "timeout.wav";
    case Cue::Tick: return "tick.wav";
    case Cue::Flourish: return "flourish.wav";
  }
  return "";
}

CueSound::CueSound(std::function<std::vector<std::string>()> folders) : folders_(std::move(folders)) {}

const std::string& CueSound::Folder() {
  if (!folder_) {
    folder_ = "";
    for (const std::string& folder : folders_ ? folders_() : std::vector<std::string>{}) {
      if (LookAtInputPlace(folder).kind == InputPlace::Kind::Folder) {
        folder_ = folder;
        break;
      }
    }
  }
  return *folder_;
}

void CueSound::Prepare(Platform& io) {
  // The first call opens the device, which took up to 30 ms; without a file it plays nothing.
  if (!Folder().empty()) io.PlayWave("", kPlayOnce);
}

void CueSound::Play(Platform& io, Cue cue) {
  if (Folder().empty()) return;
  // One wave at a time, as the helper module plays them: a cue cuts the one still playing.
  io.PlayWave(PathUtf8(Utf8Path(Folder()) / CueWaveName(cue)), kPlayOnce);
}
