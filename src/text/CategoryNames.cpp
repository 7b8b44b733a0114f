#include "text/CategoryNames.h"

#include <array>

#include "text/GameCounts.h"
#include "text/Text.h"

std::string CategoryName(int category) {
  static constexpr std::array<const char*, kCategoryCount> kNames{"一般常識", "自然科学", "スポーツ",
                                                                  "歴史",     "地理",     "文学・芸術"};
  if (category >= 0 && category < kCategoryCount) return kNames[static_cast<size_t>(category)];
  return "分類" + ToWide(static_cast<long>(category));
}
