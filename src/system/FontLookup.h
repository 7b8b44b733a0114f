// Finding the fixed-pitch Japanese face that every screen draws with.
#pragma once

#include <string>

struct FontFace {
  std::string path;
  int index = 0;
  std::string family;
  bool syntheticBold = false;  // the face has no bold weight of its own
};

// The first face that is really installed, in this order: MS Gothic, BIZ UDGothic, any
// fixed-pitch Japanese face. Bold is asked for each time; whichever face matches without a bold
// weight of its own is drawn with synthetic bold. Throws GameError when there is none.
FontFace FindJapaneseFace();
