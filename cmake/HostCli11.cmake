# CLI11 for a cross build: it is headers only, so the host's copy serves. Its folder alone is put
# on the path, never the host's /usr/include.
find_path(YONTAKU_CLI11_HOST_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT YONTAKU_CLI11_HOST_INCLUDE)
  message(FATAL_ERROR "CLI11's headers are missing: install libcli11-dev.")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11/include)
file(CREATE_LINK ${YONTAKU_CLI11_HOST_INCLUDE}/CLI ${CMAKE_BINARY_DIR}/cli11/include/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11/include)
