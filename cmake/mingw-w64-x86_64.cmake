# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers. The posix thread model is
# the one whose C++ library has std::thread and std::mutex.
#
# YONTAKU_WINDOWS_DEPS (a CMake variable or an environment variable) names the folder where
# scripts/deps-windows installed SDL2, SDL2_ttf and FreeType; libraries and packages are looked
# for there and in the compiler's own folder only, never among the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT YONTAKU_WINDOWS_DEPS AND DEFINED ENV{YONTAKU_WINDOWS_DEPS})
  set(YONTAKU_WINDOWS_DEPS "$ENV{YONTAKU_WINDOWS_DEPS}")
endif()
# try_compile projects read this file again; they need the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES YONTAKU_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${YONTAKU_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
