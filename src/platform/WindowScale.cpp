#include "platform/WindowScale.h"

#include <SDL.h>

#include <string>

#include "platform/Canvas.h"

int FittingScale(int asked, int usableWidth, int usableHeight) {
  int scale = asked;
  while (scale > 1 && (Canvas::kWidth * scale > usableWidth || Canvas::kHeight * scale > usableHeight)) --scale;
  return scale < 1 ? 1 : scale;
}

int ScaleForDisplay(int asked, std::ostream& notice) {
  // A centred window opens on the first display.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked < 1 ? 1 : asked;  // nothing known
  const int scale = FittingScale(asked, usable.w, usable.h);
  const bool oneFits = Canvas::kWidth <= usable.w && Canvas::kHeight <= usable.h;
  const auto window = [](int s) {
    return std::to_string(Canvas::kWidth * s) + " x " + std::to_string(Canvas::kHeight * s);
  };
  const std::string area = std::to_string(usable.w) + " x " + std::to_string(usable.h);
  if (oneFits && scale < asked) {
    notice << "yontaku: 倍率 " << asked << " のウィンドウ（" << window(asked) << "）は画面の使える範囲（"
           << area << "）に収まらないため、倍率 " << scale << " で開きます。" << std::endl;
  } else if (!oneFits) {
    // The window keeps its size: the picture is never drawn smaller than 640 x 320.
    notice << "yontaku: ";
    if (asked > 1) notice << "倍率 " << asked << " のウィンドウ（" << window(asked) << "）も、";
    notice << "倍率 1 のウィンドウ（" << window(1) << (asked > 1 ? "）も" : "）は") << "画面の使える範囲（"
           << area << "）に収まりません。はみ出したまま倍率 1 で開きます。" << std::endl;
  }
  return scale;
}
