# The icon that the game's windows carry: packaging/yontaku.svg rendered at 64 x 64 and built
# into the display layer, decoded with libpng (which FreeType brings along anyway).
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(window_icon_png ${CMAKE_BINARY_DIR}/generated/window-icon.png)
set(window_icon_cpp ${CMAKE_BINARY_DIR}/generated/GameIconPng.cpp)
add_custom_command(OUTPUT ${window_icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${RSVG_CONVERT} -w 64 -h 64 ${CMAKE_SOURCE_DIR}/packaging/yontaku.svg -o ${window_icon_png}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/yontaku.svg VERBATIM)
add_custom_command(OUTPUT ${window_icon_cpp}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${window_icon_png} -DOUTPUT=${window_icon_cpp}
          -DNAME=kGameIconPng -DHEADER=platform/GameIcon.h -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${window_icon_png} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake VERBATIM)
target_sources(yontaku_platform PRIVATE ${window_icon_cpp} src/platform/GameIcon.cpp)
target_link_libraries(yontaku_platform PRIVATE PkgConfig::LIBPNG)
