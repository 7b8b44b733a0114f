# The Windows build, cross-compiled with cmake/mingw-w64-x86_64.cmake: SDL2, SDL2_ttf and
# FreeType come static from scripts/deps-windows, CLI11's headers from the host, and every program
# links statically, so that each is one .exe with no DLL beside it.

if(NOT YONTAKU_WINDOWS_DEPS)
  message(FATAL_ERROR "Set YONTAKU_WINDOWS_DEPS to the folder that scripts/deps-windows prints.")
endif()

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)

# The same target names as the Linux build's pkg-config targets, so that the layers link alike.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE SDL2_ttf::SDL2_ttf-static)

# Every program has its own main; SDL2main's WinMain is not used, and the programs read their
# UTF-8 arguments from the wide command line themselves.
add_compile_definitions(SDL_MAIN_HANDLED UNICODE _UNICODE)

# CLI11 is headers only: its folder alone is put on the path, never the host's /usr/include.
find_path(YONTAKU_CLI11_HOST_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT YONTAKU_CLI11_HOST_INCLUDE)
  message(FATAL_ERROR "CLI11's headers are missing: install libcli11-dev.")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11/include)
file(CREATE_LINK ${YONTAKU_CLI11_HOST_INCLUDE}/CLI ${CMAKE_BINARY_DIR}/cli11/include/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11/include)

add_link_options(-static -static-libgcc -static-libstdc++)

# Programs built here run under Wine: the tests, and the tool that scrambles the bundled questions.
find_program(YONTAKU_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The version as Windows writes it: four numbers.
math(EXPR rc_major "${PROJECT_VERSION_MAJOR}")
math(EXPR rc_minor "${PROJECT_VERSION_MINOR}")
set(RC_VERSION_COMMAS "${rc_major},${rc_minor},0,0")
set(RC_VERSION_DOTS "${rc_major}.${rc_minor}.0.0")

# Gives a program its icon, version information and manifest.
function(yontaku_windows_resources target description extra_settings)
  set(RC_NAME ${target})
  set(RC_FILE ${target}.exe)
  set(RC_DESCRIPTION ${description})
  set(RC_EXTRA_SETTINGS ${extra_settings})
  set(RC_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/yontaku.ico)
  set(RC_MANIFEST ${CMAKE_BINARY_DIR}/resources/${target}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/manifest.in ${RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
                 ${CMAKE_BINARY_DIR}/resources/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/resources/${target}.rc)
  set_property(SOURCE ${CMAKE_BINARY_DIR}/resources/${target}.rc APPEND PROPERTY
               OBJECT_DEPENDS ${RC_ICON} ${RC_MANIFEST})
endfunction()
