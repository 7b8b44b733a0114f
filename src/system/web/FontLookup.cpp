// The page brings its own face: BIZ UDGothic Bold, cut down to the characters of JIS X 0208,
// ASCII and the half-width katakana, in the bundle's fonts/ folder.
#include <sys/stat.h>

#include "system/FontSearch.h"
#include "system/web/WebFolders.h"

bool OfferJapaneseFaces(const std::function<bool(const FontFace&)>& take) {
  FontFace face;
  face.path = std::string(kBundleFolder) + "/fonts/" YONTAKU_WEB_FONT_FILE;
  face.family = "BIZ UDGothic";
  struct stat st;
  if (stat(face.path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) take(face);
  return true;
}

// The bundle is the only place a face comes from.
std::optional<std::string> FontFolderBesideProgram() { return std::nullopt; }
