// Draws the title screen off-screen, as the game draws it, and writes it as a BMP file; the
// face it drew with goes to stderr. The Linux and the Windows builds, given the same font
// file, must write the same picture.
//   title-picture OUT.bmp
#include <SDL.h>

#include <cstdio>

#include "ScriptedPlatform.h"
#include "platform/CanvasSurface.h"
#include "screens/TitleScreen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: title-picture OUT.bmp\n");
    return 2;
  }
  ScriptedPlatform io;
  io.Press(KEY_SPACE, 100, 200);
  ShowTitle(io);
  const FontFace& face = TestFace();
  std::fprintf(stderr, "%s %d%s\n", face.path.c_str(), face.index, face.syntheticBold ? " synthetic bold" : "");
  return SDL_SaveBMP(SurfaceOf(io.Window()), argv[1]) == 0 ? 0 : 1;
}
