# The Windows build, cross-compiled with cmake/mingw-w64-x86_64.cmake: SDL2, SDL2_ttf and
# FreeType come static from scripts/deps-windows, CLI11's headers from the host, and every program
# links statically, so that each is one .exe with no DLL beside it.

if(NOT YONTAKU_WINDOWS_DEPS)
  message(FATAL_ERROR "Set YONTAKU_WINDOWS_DEPS to the folder that scripts/deps-windows prints.")
endif()

include(cmake/StaticSdl.cmake)
yontaku_static_sdl(SDL2_ttf)

# Every program has its own main; SDL2main's WinMain is not used, and the programs read their
# UTF-8 arguments from the wide command line themselves.
add_compile_definitions(SDL_MAIN_HANDLED UNICODE _UNICODE)

include(cmake/HostCli11.cmake)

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
