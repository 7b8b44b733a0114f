# The Windows packages: the portable zip and the NSIS installer hold the two programs, the
# bundled questions and sounds in data\, a README and the licences
# (packaging/windows/make-packages).

find_program(MAKENSIS makensis REQUIRED)
find_program(ZIP zip REQUIRED)
set(YONTAKU_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/yontaku-${PROJECT_VERSION}-windows-x64.zip)
set(YONTAKU_WINDOWS_SETUP ${CMAKE_BINARY_DIR}/yontaku-${PROJECT_VERSION}-setup.exe)
file(GLOB package_inputs ${CMAKE_SOURCE_DIR}/packaging/windows/*)
add_custom_command(
  OUTPUT ${YONTAKU_WINDOWS_ZIP} ${YONTAKU_WINDOWS_SETUP}
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/windows/make-packages ${CMAKE_BINARY_DIR}
          ${YONTAKU_WINDOWS_DEPS} ${PROJECT_VERSION} > /dev/null
  DEPENDS yontaku yontaku-quizdata ${CMAKE_BINARY_DIR}/quizdata.dat ${YONTAKU_SOUND_FILES} ${package_inputs}
          ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/LICENSE ${CMAKE_SOURCE_DIR}/data/template.csv
  COMMENT "Making the portable zip and the installer"
  VERBATIM)
add_custom_target(windows-packages ALL DEPENDS ${YONTAKU_WINDOWS_ZIP} ${YONTAKU_WINDOWS_SETUP})
# quizdata.dat and the sounds are made by their own targets only; two targets making them at
# once in a parallel build would race for the files.
add_dependencies(windows-packages quizdata sounds)
