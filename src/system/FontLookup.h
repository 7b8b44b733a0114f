// Finding the fixed-pitch Japanese face that every screen draws with.
#pragma once

#include <string>

struct FontFace {
  std::string path;
  int index = 0;
  std::string family;
  bool syntheticBold = false;  // the face has no bold weight of its own
};

// The first face that is really installed, in this order: MS Gothic, BIZ UDGothic Bold, any
// fixed-pitch Japanese face (drawn with synthetic bold). Throws GameError when there is none.
FontFace FindJapaneseFace();
