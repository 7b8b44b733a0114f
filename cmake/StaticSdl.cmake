# SDL2 and the SDL libraries that a cross build takes static from its own folder, under the same
# target names as the Linux build's pkg-config targets (PkgConfig::SDL2, PkgConfig::SDL2_TTF, …),
# so that the layers link alike on every system.
#   yontaku_static_sdl(SDL2_ttf [SDL2_mixer])
macro(yontaku_static_sdl)
  find_package(SDL2 CONFIG REQUIRED)
  add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)
  foreach(yontaku_sdl_lib ${ARGN})
    find_package(${yontaku_sdl_lib} CONFIG REQUIRED)
    string(TOUPPER ${yontaku_sdl_lib} yontaku_sdl_alias)
    add_library(PkgConfig::${yontaku_sdl_alias} INTERFACE IMPORTED)
    target_link_libraries(PkgConfig::${yontaku_sdl_alias} INTERFACE ${yontaku_sdl_lib}::${yontaku_sdl_lib}-static)
  endforeach()
endmacro()
