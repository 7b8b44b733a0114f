#include "platform/WindowScale.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Canvas.h"
#include "platform/WindowSystem.h"

int FittingScale(int asked, int usableWidth, int usableHeight) {
  int scale = asked;
  while (scale > 1 && (Canvas::kWidth * scale > usableWidth || Canvas::kHeight * scale > usableHeight)) --scale;
  return scale < 1 ? 1 : scale;
}

int ScaleForDotsPerInch(double dotsPerInch) {
  constexpr double kPlain = 96, kSlack = 4;
  if (!(dotsPerInch > 0) || dotsPerInch > 100 * kPlain) return 1;  // nothing sensible said
  return std::max(1, static_cast<int>((dotsPerInch + kSlack) / kPlain));
}

Placement CentredPlacement(int width, int height) {
  const int scale = std::max(1, std::min(width / Canvas::kWidth, height / Canvas::kHeight));
  // A window smaller than the picture shows its top-left part, as a window of scale 1 always did.
  return {std::max(0, (width - Canvas::kWidth * scale) / 2),
          std::max(0, (height - Canvas::kHeight * scale) / 2), scale};
}

int ScaleForDisplay(int asked, std::ostream& notice) {
  // A centred window opens on the first display.
  SDL_Rect usable{};
  if (asked < 1) {
    const int desktop = DesktopScale();
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;  // nothing known of the screen
    return FittingScale(desktop, usable.w, usable.h);
  }
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;  // nothing known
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
