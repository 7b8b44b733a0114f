#include "system/FontSearch.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool HasFamily(FcPattern* match, const std::string& wanted) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (Lower(reinterpret_cast<const char*>(family)) == Lower(wanted)) return true;
  }
  return false;
}

// A face that draws kana and gives every full-width character the same advance.
bool IsJapaneseFixedPitch(FcPattern* match) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) != FcResultMatch ||
      !FcCharSetHasChar(charset, 0x3042)) {
    return false;
  }
  int spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(match, FC_SPACING, 0, &spacing);
  return spacing == FC_MONO || spacing == FC_DUAL;
}

// fontconfig always answers with some face, so the answer is checked against what was asked.
std::optional<FontFace> Match(const char* query, const std::string& family, bool wantBold) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
  if (!pattern) return std::nullopt;
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  if (!family.empty() && !HasFamily(match.get(), family)) return std::nullopt;
  if (!IsJapaneseFixedPitch(match.get())) return std::nullopt;

  FontFace face;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  face.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
  FcChar8* name = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch) {
    face.family = reinterpret_cast<const char*>(name);
  }
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  face.syntheticBold = wantBold && weight < FC_WEIGHT_BOLD;
  return face;
}

}  // namespace

bool OfferJapaneseFaces(const std::function<bool(const FontFace&)>& take) {
  if (!FcInit()) return false;
  const char* const queries[][2] = {
      {"ＭＳ ゴシック:bold", "ＭＳ ゴシック"},
      {"MS Gothic:bold", "MS Gothic"},
      {"BIZ UDGothic:bold", "BIZ UDGothic"},
      {"monospace:lang=ja:bold", ""},
  };
  for (const auto& q : queries) {
    if (auto f = Match(q[0], q[1], true); f && take(*f)) break;
  }
  return true;
}

// Linux programs take their fonts from the system's font folders only.
std::optional<std::string> FontFolderBesideProgram() { return std::nullopt; }
