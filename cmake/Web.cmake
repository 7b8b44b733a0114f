# The browser build, with Debian's emscripten: SDL2, SDL2_ttf, SDL2_mixer and FreeType come static
# from scripts/deps-web (YONTAKU_WEB_DEPS), CLI11's headers from the host. The game is one
# .js and one .wasm that the page of cmake/WebPage.cmake loads; the tool and the test programs run
# under node on the build machine.

if(NOT YONTAKU_WEB_DEPS)
  message(FATAL_ERROR "Set YONTAKU_WEB_DEPS to the folder that scripts/deps-web prints.")
endif()
# Libraries and packages are looked for there and in emscripten's own folder only, never among
# the host's; pkg-config would otherwise hand out the host's x86-64 SDL2, fontconfig and X11.
list(PREPEND CMAKE_FIND_ROOT_PATH ${YONTAKU_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${YONTAKU_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

include(cmake/StaticSdl.cmake)
yontaku_static_sdl(SDL2_ttf SDL2_mixer)

include(cmake/HostCli11.cmake)

# The game's errors are C++ exceptions. emscripten's own WebAssembly exceptions would be smaller,
# but binaryen's Asyncify pass cannot handle them; the JavaScript ones work with it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The services that the browser has its own way of giving; the rest of system/ is taken from
# posix/, whose calls emscripten's C library has (files, standard streams, SDL_mixer's sound).
set(YONTAKU_WEB_SERVICES Cp932 Desktop ExecutableFolder FileDescriptors FileLock FontLookup Signals SingleInstance
    UserDataFolder)

# The code page 932 table, made from this machine's iconv when the game is built.
find_program(YONTAKU_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
function(yontaku_web_cp932_table target)
  set(table ${CMAKE_BINARY_DIR}/generated/Cp932Table.cpp)
  add_custom_command(OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${YONTAKU_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/cp932-table ${table}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/cp932-table ${CMAKE_SOURCE_DIR}/tools/web/glibc_cp932.py
    COMMENT "Writing the code page 932 table from this machine's iconv"
    VERBATIM)
  target_sources(${target} PRIVATE ${table})
endfunction()

# Programs that run under node on the build machine (the tool, the test programs) see its files
# as they are, make files with the build's file mode mask and end with their exit status.
find_program(YONTAKU_NODE node PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# emcmake names node with --experimental-wasm-threads, which node 18 and later refuse.
configure_file(${CMAKE_SOURCE_DIR}/cmake/node-run.in ${CMAKE_BINARY_DIR}/node-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(YONTAKU_NODE_RUN ${CMAKE_BINARY_DIR}/node-run)
set(CMAKE_CROSSCOMPILING_EMULATOR ${YONTAKU_NODE_RUN})
function(yontaku_web_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/system/web/NodeFileMask.cpp)
endfunction()
