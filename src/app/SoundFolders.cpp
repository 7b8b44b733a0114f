/*
 * Builds the ordered list of folders where sound waves are searched for, from the executable's
 * folder and build-time settings, and holds the process's single CueSound.
 */
#include "app/SoundFolders.h"

#include "helpers/CueSound.h"
#include "helpers/M_Function.h"
#include "text/Utf8Path.h"

std::vector<std::string> SoundFolders(const std::string& appPath, const std::string& bundled, bool flat) {
  if (appPath.empty()) return {};
  const std::filesystem::path exe = Utf8Path(appPath);
  // As for the bundled questions: the executable's folder has no links left in it.
  std::vector<std::string> folders{PathUtf8(exe / "sounds"),
                                   PathUtf8((exe / Utf8Path(bundled)).lexically_normal())};
  if (flat) folders.push_back(PathUtf8(exe.parent_path()));
  return folders;
}

std::vector<std::string> SoundFolders() {
  return SoundFolders(AppPath(), YONTAKU_BUNDLED_SOUNDS, YONTAKU_FLAT_SOUNDS != 0);
}

CueSound& GameCueSound() {
  // A function-local static, made on the first call. It gets a callable rather than the list, so
  // the folders are not worked out here.
  static CueSound sound([] { return SoundFolders(); });
  return sound;
}
