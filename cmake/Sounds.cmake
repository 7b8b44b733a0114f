# The extras mode's sound effects: tools/sounds/make-sounds synthesises them from
# data/sounds/sounds.txt into sounds/ of the build tree, where the game finds them beside itself.
# The generator is a python3 script of the standard library, so that every build (the Windows
# cross build too) runs it on the build machine itself.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(YONTAKU_SOUNDS_DESCRIPTION ${CMAKE_SOURCE_DIR}/data/sounds/sounds.txt)
set(YONTAKU_SOUNDS_GENERATOR ${CMAKE_SOURCE_DIR}/tools/sounds/make-sounds)
set(YONTAKU_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)

# The names come from the description itself; a change to it configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${YONTAKU_SOUNDS_DESCRIPTION}
                                                               ${YONTAKU_SOUNDS_GENERATOR})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${YONTAKU_SOUNDS_GENERATOR} --names ${YONTAKU_SOUNDS_DESCRIPTION}
  OUTPUT_VARIABLE sound_names
  ERROR_VARIABLE sound_error
  RESULT_VARIABLE sound_status)
if(NOT sound_status EQUAL 0)
  message(FATAL_ERROR "${sound_error}")
endif()
string(REGEX REPLACE "\n$" "" sound_names "${sound_names}")
string(REPLACE "\n" ";" sound_names "${sound_names}")
set(YONTAKU_SOUND_FILES ${sound_names})
list(TRANSFORM YONTAKU_SOUND_FILES PREPEND ${YONTAKU_SOUNDS_DIR}/)
list(TRANSFORM YONTAKU_SOUND_FILES APPEND .wav)

add_custom_command(
  OUTPUT ${YONTAKU_SOUND_FILES}
  COMMAND ${Python3_EXECUTABLE} ${YONTAKU_SOUNDS_GENERATOR} ${YONTAKU_SOUNDS_DESCRIPTION} ${YONTAKU_SOUNDS_DIR}
  DEPENDS ${YONTAKU_SOUNDS_DESCRIPTION} ${YONTAKU_SOUNDS_GENERATOR}
  COMMENT "Synthesising the sounds of data/sounds/sounds.txt"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${YONTAKU_SOUND_FILES})
