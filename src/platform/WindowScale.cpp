#include "platform/WindowScale.h"

#include <SDL.h>

#include "platform/Canvas.h"

int FittingScale(int asked, int usableWidth, int usableHeight) {
  int scale = asked;
  while (scale > 1 && (Canvas::kWidth * scale > usableWidth || Canvas::kHeight * scale > usableHeight)) --scale;
  return scale < 1 ? 1 : scale;
}

int ScaleForDisplay(int asked, std::ostream& notice) {
  if (asked <= 1) return 1;
  // A centred window opens on the first display.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;  // nothing known: as asked
  const int scale = FittingScale(asked, usable.w, usable.h);
  if (scale < asked) {
    notice << "yontaku: 倍率 " << asked << " のウィンドウ（" << Canvas::kWidth * asked << " x "
           << Canvas::kHeight * asked << "）は画面の使える範囲（" << usable.w << " x " << usable.h
           << "）に収まらないため、倍率 " << scale << " で開きます。" << std::endl;
  }
  return scale;
}
